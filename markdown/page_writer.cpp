#include "markdown/page_writer.h"

#include "platform/memory.h"

#include <QChar>
#include <QtAlgorithms>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markdown {

namespace {

// Output gathered before it is decoded: small enough to stay in cache, large
// enough that the decoder runs in long stretches between md4c's many tiny
// chunks.
constexpr qsizetype kStagedBytes = 64 * 1024;
// Bytes kept back at each block's end, so that a tag starting before the
// block ends can be read whole (the longest is 31 bytes) and no character is
// cut in two.
constexpr qsizetype kLookahead = 32;
// QString counts in int; a page past half of that is refused.
constexpr qsizetype kMaxPageUnits = std::numeric_limits<int>::max() / 2;
// Pages at least this large live in their own mapping (malloc maps blocks of
// 32 MiB and more itself), fresh from the kernel: each of its memory pages
// costs a fault on its first write. Where the kernel offers huge pages they
// cut that work to a small part; everywhere, a helper thread maps the pages
// ahead of md4c's output (the faults then cost the writer nothing), up to the
// length an ordinary page comes to.
constexpr qsizetype kHugePageBytes = qsizetype(32) * 1024 * 1024;

// 2 to 4 for a lead byte, else 0.
int sequenceLength(uchar lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

enum class TagMatch { No, Yes };

TagMatch compareTag(const uchar* text, qsizetype left, const char* tag, bool anyCase)
{
    for (qsizetype i = 0; tag[i]; ++i) {
        if (i >= left)
            return TagMatch::No;
        const uchar c = anyCase && text[i] >= 'A' && text[i] <= 'Z' ? uchar(text[i] + 32) : text[i];
        if (c != uchar(tag[i]))
            return TagMatch::No;
    }
    return TagMatch::Yes;
}

} // namespace

PageWriter::PageWriter(QString& page, qsizetype expectedUnits)
    : page_(page), size_(page.size()), start_(page.size()), staged_(std::size_t(kStagedBytes))
{
    reserve(expectedUnits);
}

PageWriter::~PageWriter()
{
    waitForPreparation();
}

void PageWriter::prepareAhead(qsizetype units)
{
    const qsizetype bytes = units * qsizetype(sizeof(ushort));
    if (bytes < kHugePageBytes)
        return;
    platform::adviseHugePages(data_ + size_, std::size_t(bytes));
    try {
        ushort* from = data_ + size_;
        preparing_ = std::async(std::launch::async, [from, bytes] { platform::populateForWriting(from, std::size_t(bytes)); });
    } catch (const std::system_error&) {
        // No thread to spare: the pages are mapped as they are written.
    }
}

void PageWriter::waitForPreparation()
{
    if (preparing_.valid())
        preparing_.wait();
    preparing_ = std::future<void>();
}

void PageWriter::append(const char* text, unsigned size, void* userdata)
{
    if (size > 0)
        static_cast<PageWriter*>(userdata)->write(text, qsizetype(size));
}

void PageWriter::write(const char* text, qsizetype size)
{
    if (size > qsizetype(staged_.size()) - stagedSize_) {
        flush(false);
        if (size > qsizetype(staged_.size()) - stagedSize_)
            staged_.resize(std::size_t(stagedSize_ + size));
    }
    std::memcpy(staged_.data() + stagedSize_, text, std::size_t(size));
    stagedSize_ += size;
}

void PageWriter::dropTrailingLineBreak()
{
    if (stagedSize_ > 0) {
        if (staged_[std::size_t(stagedSize_ - 1)] == '\n')
            --stagedSize_;
    } else if (size_ > start_ && data_[size_ - 1] == u'\n') {
        --size_;
    }
}

bool PageWriter::finish(QLatin1String tail)
{
    flush(true);
    if (failed_ || !reserve(tail.size()))
        return false;
    for (char c : tail)
        data_[size_++] = uchar(c);
    waitForPreparation();
    page_.resize(int(size_));
    page_.squeeze();
    return true;
}

bool PageWriter::reserve(qsizetype units)
{
    if (capacity_ - size_ >= units)
        return true;
    if (units > kMaxPageUnits - size_) {
        failed_ = true;
        return false;
    }
    const qsizetype wanted = std::max(size_ + units, std::min(2 * capacity_, kMaxPageUnits));
    waitForPreparation();
    // Shrinking to the written part first lets the reallocation move only
    // that part (a block of its own mapping is remapped, not copied).
    page_.resize(int(size_));
    page_.reserve(int(wanted));
    page_.resize(int(wanted));
    data_ = reinterpret_cast<ushort*>(page_.data());
    capacity_ = wanted;
    // Ordinary pages come out at most about two and a half times as long as
    // their Markdown (the caller reserves more): only that part is mapped ahead.
    prepareAhead(std::min(wanted - size_, (wanted - size_) * 5 / 6));
    return true;
}

void PageWriter::flush(bool last)
{
    const qsizetype available = stagedSize_;
    const qsizetype until = last ? available : available - kLookahead;
    // A UTF-8 byte makes at most one UTF-16 unit; the last character may
    // run up to three bytes past `until`.
    if (until <= 0 || failed_ || !reserve(std::min(until + 3, available)))
        return;
    const qsizetype done = decode(until, available);
    stagedSize_ = available - done;
    std::memmove(staged_.data(), staged_.data() + done, std::size_t(stagedSize_));
}

// Decodes the staged bytes from the start to `until` (or the end of the
// character there) using bytes up to `available`; returns where it stopped.
qsizetype PageWriter::decode(qsizetype until, qsizetype available)
{
    const auto* s = reinterpret_cast<const uchar*>(staged_.data());
    ushort* out = data_ + size_;
    qsizetype i = 0;
    while (i < until) {
#if defined(__SSE2__)
        // Sixteen ASCII bytes at a time; a tag starts at a '<' followed by
        // 'x', 'c' or 'i' in any case, which is rare enough to check alone.
        const __m128i zero = _mm_setzero_si128();
        while (i + 16 <= until && i + 17 <= available) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            if (_mm_movemask_epi8(bytes))
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
            // Space, tab, line feed and carriage return end a run of bytes.
            const __m128i blank = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
            const auto blanks = uint(_mm_movemask_epi8(blank));
            if (blanks) {
                longestRun_ = std::max(longestRun_, run_ + qCountTrailingZeroBits(blanks));
                run_ = 15 - (31 - qCountLeadingZeroBits(blanks));
            } else {
                run_ += 16;
            }
            if (scanning_) {
                const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 1));
                const __m128i second =
                    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('x')),
                                              _mm_cmpeq_epi8(next, _mm_set1_epi8('c'))),
                                 _mm_cmpeq_epi8(_mm_or_si128(next, _mm_set1_epi8(0x20)), _mm_set1_epi8('i')));
                auto candidates = uint(_mm_movemask_epi8(
                    _mm_and_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')), second)));
                while (candidates) {
                    matchTag(i + qCountTrailingZeroBits(candidates), available);
                    candidates &= candidates - 1;
                }
            }
            i += 16;
            out += 16;
        }
        if (i >= until)
            break;
#endif
        const uchar c = s[i];
        if (c < 0x80) {
            *out++ = c;
            if (c == '<' && scanning_)
                matchTag(i, available);
            if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
                longestRun_ = std::max(longestRun_, run_);
                run_ = 0;
            } else {
                ++run_;
            }
            ++i;
            continue;
        }
        ++run_; // one for the character, however many bytes it takes
        const int length = sequenceLength(c);
        uint code = c & (0x7Fu >> length);
        bool valid = length > 0 && available - i >= length;
        for (int k = 1; valid && k < length; ++k) {
            valid = (s[i + k] & 0xC0) == 0x80;
            code = (code << 6) | (s[i + k] & 0x3Fu);
        }
        static const uint minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || code < minimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            *out++ = QChar::ReplacementCharacter;
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            *out++ = QChar::highSurrogate(code);
            *out++ = QChar::lowSurrogate(code);
        } else {
            *out++ = ushort(code);
        }
        i += length;
    }
    size_ = out - data_;
    longestRun_ = std::max(longestRun_, run_);
    return i;
}

// ASCII decodes to itself, so the tags are found in the bytes as they are.
void PageWriter::matchTag(qsizetype at, qsizetype available)
{
    const auto* text = reinterpret_cast<const uchar*>(staged_.data()) + at;
    const qsizetype left = available - at;
    if (left < 2)
        return;
    if ((text[1] | 0x20) == 'i') {
        if (!hasImages_ && compareTag(text, left, "<img", true) == TagMatch::Yes)
            hasImages_ = true;
    } else if (!hasMathOrDiagrams_
               && compareTag(text, left, text[1] == 'x' ? "<x-equation" : "<code class=\"language-mermaid\">", false)
                   == TagMatch::Yes) {
        hasMathOrDiagrams_ = true;
    }
    scanning_ = !(hasImages_ && hasMathOrDiagrams_);
}

} // namespace markdown
