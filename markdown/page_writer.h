#pragma once

#include <QString>

#include <future>
#include <vector>

namespace markdown {

// Collects md4c's HTML output straight into the page QString: the UTF-8
// chunks are gathered in a small buffer that stays in cache and decoded to
// UTF-16 a block at a time, so a page of tens of megabytes is converted once,
// with no byte copy of the whole output. Decodes as QString::fromUtf8 does (a
// malformed byte becomes U+FFFD), whatever the chunk boundaries. On the way it
// notes whether the page holds markup that the post-processing passes change,
// so a page without any needs no further scan.
class PageWriter {
public:
    // Writes after what `page` already holds; `expectedUnits` sizes the page
    // up front (it grows when the output is longer).
    PageWriter(QString& page, qsizetype expectedUnits);
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    // md4c's output callback; userdata is the writer.
    static void append(const char* text, unsigned size, void* userdata);
    void write(const char* text, qsizetype size);

    // Takes back a line break that ends what was written so far, if any.
    void dropTrailingLineBreak();

    // Decodes the rest and ends the page with `tail`; false when the page
    // outgrew what a QString can hold.
    bool finish(QLatin1String tail);

    // "<x-equation" or "<code class="language-mermaid">" in the output.
    bool hasMathOrDiagrams() const { return hasMathOrDiagrams_; }
    // "<img" in any case in the output.
    bool hasImages() const { return hasImages_; }
    // The most characters written between two ASCII blanks (space, tab,
    // line feed, carriage return), tags included: a bound for the longest
    // run of characters without a break opportunity.
    qsizetype longestRun() const { return longestRun_; }

private:
    void flush(bool last);
    qsizetype decode(qsizetype until, qsizetype available);
    void matchTag(qsizetype at, qsizetype available);
    bool reserve(qsizetype units);
    void prepareAhead(qsizetype units);
    void waitForPreparation();

    QString& page_;
    ushort* data_ = nullptr;
    qsizetype size_ = 0;
    qsizetype start_ = 0; // what the page held before the writer
    qsizetype capacity_ = 0;
    std::vector<char> staged_;
    // Maps a large page's memory on a helper thread while md4c writes it.
    std::future<void> preparing_;
    qsizetype stagedSize_ = 0;
    bool failed_ = false;
    bool scanning_ = true;
    bool hasMathOrDiagrams_ = false;
    bool hasImages_ = false;
    qsizetype run_ = 0;
    qsizetype longestRun_ = 0;
};

} // namespace markdown
