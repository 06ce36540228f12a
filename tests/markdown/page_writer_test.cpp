/*
 * Feeds UTF-8 bytes to PageWriter in pieces of many sizes and checks that the page equals what
 * QString::fromUtf8 makes of the whole input. Most checks go through writeInChunks, which starts
 * with a page holding "head", passes the chunks to the append callback with the writer as its user
 * pointer, and calls finish with "tail" before it reads the page and the flags. Neither the text
 * nor the flags for math, diagrams and images may depend on where a chunk or a 64 KiB staging
 * block ends. The last test calls write directly and takes back line breaks between writes.
 */
#include "markdown/page_writer.h"
#include "tests/markdown/markdown_test_helpers.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using markdown::PageWriter;

namespace {

// What one run leaves behind: the finished page and the two flags, copied out because the writer
// is gone when the helper returns.
struct Written {
    QString page;
    bool mathOrDiagrams = false;
    bool images = false;
};

// Feeds the bytes in chunks of the given sizes (repeated), after a prefix.
Written writeInChunks(const QByteArray& bytes, const std::vector<int>& sizes, qsizetype expectedUnits = 16)
{
    Written result;
    result.page = QStringLiteral("head");
    // The default of 16 expected units is far too low for the long inputs, so the page has to grow
    // beyond its first estimate.
    PageWriter writer(result.page, expectedUnits);
    int at = 0;
    // The sizes are used in turn: {5, 1, 7} cuts 15 bytes into 5, 1, 7 and 2. The list must not be
    // empty and needs positive sizes, because a zero alone would never move forward.
    for (std::size_t n = 0; at < bytes.size(); ++n) {
        const int size = std::min(sizes[n % sizes.size()], bytes.size() - at);
        PageWriter::append(bytes.constData() + at, unsigned(size), &writer);
        at += size;
    }
    EXPECT_TRUE(writer.finish(QLatin1String("tail")));
    result.mathOrDiagrams = writer.hasMathOrDiagrams();
    result.images = writer.hasImages();
    return result;
}

} // namespace

TEST(PageWriter, DecodesLikeQtWhereverTheChunksSplit)
{
    // Valid characters of every length and malformed input of every kind:
    // stray continuation bytes, truncated and overlong sequences, encoded
    // surrogates, code points past U+10FFFF, bytes that never start one.
    const char* pieces[] = {"a",        "<",        "\xc3\xa9", "\xe4\xb8\xad", "\xf0\x9f\x98\x80", "\x80",
                            "\xbf",     "\xc3",     "\xe4\xb8", "\xf0\x9f\x98", "\xc0\xaf",         "\xe0\x80\xaf",
                            "\xed\xa0\x80", "\xed\xbf\xbf", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xf8\x88\x80\x80\x80",
                            "\xfe",     "\xff",     "\xef\xbb\xbf", "\xef\xbf\xbe", "\x00"};
    // A fixed seed gives the same inputs on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    // Size 1 cuts every multi-byte character at each possible place. 100000 is more than any input
    // here, at most 79 pieces after the first byte, so it hands over everything at once.
    const std::vector<std::vector<int>> splits = {{1}, {2}, {3}, {5, 1, 7}, {64}, {100000}};
    for (int round = 0; round < 400; ++round) {
        // Qt drops a byte-order mark that starts the text; md4c's output
        // starts with a tag.
        QByteArray bytes("<");
        const int count = random.bounded(1, 80);
        for (int k = 0; k < count; ++k) {
            const char* piece = pieces[random.bounded(int(sizeof pieces / sizeof *pieces))];
            // The "\x00" piece looks empty as a C string, so it is added as one explicit NUL byte.
            bytes += *piece ? QByteArray(piece) : QByteArray(1, '\0');
        }
        // The length is passed because the bytes may contain NUL, which would otherwise end the
        // text early.
        const QString expected = QStringLiteral("head") + QString::fromUtf8(bytes.constData(), bytes.size()) + QStringLiteral("tail");
        for (const auto& sizes : splits)
            ASSERT_EQ(writeInChunks(bytes, sizes).page, expected) << bytes.toHex().constData();
    }
}

TEST(PageWriter, LongOutputGrowsThePageAndStaysExact)
{
    // Several staging blocks, characters cut at every block boundary.
    QByteArray bytes;
    // The running number changes the line length, so characters of two, three and four bytes meet
    // the block ends at different places.
    for (int n = 0; bytes.size() < 600 * 1024; ++n)
        bytes += QStringLiteral("<p>line %1 \u00e9\u4e2d\U0001F600 text</p>\n").arg(n).toUtf8();
    // Ends the input inside a three-byte character. No later chunk completes it, so finish has to
    // deal with the leftover bytes the way Qt does.
    bytes += "\xe4\xb8";
    const QString expected = QStringLiteral("head") + QString::fromUtf8(bytes.constData(), bytes.size()) + QStringLiteral("tail");
    // 1 << 20 is larger than the whole input, which therefore arrives in one chunk spanning many
    // staging blocks.
    for (const auto& sizes : std::vector<std::vector<int>>{{7}, {4096}, {1 << 20}, {13, 1, 2}}) {
        const Written written = writeInChunks(bytes, sizes);
        EXPECT_EQ(written.page, expected);
        EXPECT_FALSE(written.images);
        EXPECT_FALSE(written.mathOrDiagrams);
    }
}

TEST(PageWriter, NotesTheMarkupThePassesChange)
{
    // An image is noted from "<img" on, in either case, while the mermaid class counts only with
    // its closing bracket. Escaped tags are text and must set neither flag, and a tag cut short
    // must not either.
    const struct {
        const char* markup;
        bool mathOrDiagrams;
        bool images;
    } cases[] = {
        {"<x-equation>x</x-equation>", true, false},
        {"<x-equation type=\"display\">", true, false},
        {"<pre><code class=\"language-mermaid\">graph", true, false},
        {"<img src=\"a.png\">", false, true},
        {"<IMG SRC=a.png>", false, true},
        {"<iMg", false, true},
        {"<x-wikilink data-target=\"x\">", false, false},
        {"<code class=\"language-cpp\">", false, false},
        {"<code>", false, false},
        {"<input type=\"checkbox\">", false, false},
        {"&lt;img&gt; &lt;x-equation&gt;", false, false},
        {"<im", false, false},
        {"<x-equatio", false, false},
        {"<code class=\"language-mermaid\"", false, false},
        {"<pre><code class=\"language-mermaid\"><img>", true, true},
    };
    // At the start, in the middle of a block and straddling the end of the
    // first staging block (64 KiB), in small and large chunks.
    const int offsets[] = {0, 1000, 65536 - 40, 65536 - 33, 65536 - 32, 65536 - 20, 65536 - 2, 65536};
    // At offset 65534, for example, "<i" ends the first staging block and "mg" starts the next, so
    // a search within single blocks would miss it.
    for (const auto& c : cases) {
        for (int offset : offsets) {
            for (const auto& sizes : std::vector<std::vector<int>>{{1}, {3, 11}, {70000}}) {
                const QByteArray markup(c.markup);
                const QByteArray bytes = QByteArray(offset, 'a') + markup + QByteArray(100, 'b');
                const Written written = writeInChunks(bytes, sizes);
                EXPECT_EQ(written.mathOrDiagrams, c.mathOrDiagrams) << c.markup << " at " << offset;
                EXPECT_EQ(written.images, c.images) << c.markup << " at " << offset;
                // Also when the markup ends the output.
                const Written atEnd = writeInChunks(QByteArray(offset, 'a') + markup, sizes);
                EXPECT_EQ(atEnd.mathOrDiagrams, c.mathOrDiagrams) << c.markup << " ending at " << offset;
                EXPECT_EQ(atEnd.images, c.images) << c.markup << " ending at " << offset;
            }
        }
    }
}

TEST(PageWriter, TakesBackOnlyATrailingLineBreak)
{
    struct Case {
        QByteArray before;
        QByteArray after;
        QString expected;
    };
    // The line break then sits at byte 71680, after a full block has already gone through the
    // writer, which must still find and remove it.
    const QByteArray long1 = QByteArray("x").repeated(70 * 1024); // past one staging block
    const Case cases[] = {
        {"code\n", "</code>", QStringLiteral("headcode</code>tail")},
        {"code", "</code>", QStringLiteral("headcode</code>tail")},
        {"", "</code>", QStringLiteral("head</code>tail")},
        {long1 + "\n", "end", QStringLiteral("head") + QString::fromLatin1(long1) + QStringLiteral("endtail")},
    };
    for (const Case& c : cases) {
        QString page = QStringLiteral("head");
        PageWriter writer(page, 16);
        writer.write(c.before.constData(), c.before.size());
        // Takes back the line break just written, if there is one. Without it, as in "code" or an
        // empty write, nothing may be lost.
        writer.dropTrailingLineBreak();
        writer.write(c.after.constData(), c.after.size());
        ASSERT_TRUE(writer.finish(QLatin1String("tail")));
        EXPECT_EQ(page, c.expected) << c.before.left(20).constData();
    }
    // Never what the page held before the writer.
    QString page = QStringLiteral("head\n");
    PageWriter writer(page, 16);
    writer.dropTrailingLineBreak();
    ASSERT_TRUE(writer.finish(QLatin1String("tail")));
    EXPECT_EQ(page, QStringLiteral("head\ntail"));
}
