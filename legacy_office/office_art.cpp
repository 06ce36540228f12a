/*
 * Finds pictures in OfficeArt records and returns them as image file bytes. Two walkers step
 * through the records by their 8-byte headers and go down into containers: one takes the PNG or
 * JPEG embedded in a BLIP, the other also converts bitmaps and reports metafiles. A Word picture
 * is found by its place in the Data stream, where a header and an optional name are skipped before
 * the second walker runs. Both walkers rely on the same search for PNG and JPEG signatures.
 */
#include "legacy_office/office_art.h"

#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_text.h"

#include <algorithm>

using namespace legacy_bytes;
using namespace legacy_limits;

namespace {

const QByteArray& pngSignature()
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}

const QByteArray& jpegStart()
{
    static const QByteArray start("\xFF\xD8\xFF", 3);
    return start;
}

const QByteArray& jpegEnd()
{
    static const QByteArray end("\xFF\xD9", 2);
    return end;
}

// Walks the markers of a JPEG candidate; true at a start-of-frame.
bool reachesStartOfFrame(const char* data, int size)
{
    const auto* u = reinterpret_cast<const unsigned char*>(data);
    // Starts behind the two bytes FF D8. A segment's length counts its own two bytes but not the
    // marker code: with FF at 2, code E0 at 3 and length 16, the next FF is expected at 3 + 1 + 16
    // = 20.
    std::int64_t g = 2;
    while (g + 8 < size) {
        if (u[g] != 0xFF) {
            ++g;
            continue;
        }
        while (g < size && u[g] == 0xFF)
            ++g;
        if (g >= size)
            return false;
        const unsigned char m = u[g];
        if (m >= 0xC0 && m <= 0xC3)
            return true;
        // These markers stand alone without a length field, so only the code byte is passed.
        if (m >= 0xD0 && m <= 0xD9) {
            ++g;
            continue;
        }
        if (g + 3 > size)
            return false;
        const int length = u[g + 1] << 8 | u[g + 2];
        if (length < 2 || g + 1 + length > size)
            return false;
        g += 1 + length;
    }
    return false;
}

struct RecordHeader {
    std::uint8_t version = 0;
    std::uint16_t type = 0;
    std::uint32_t length = 0;
};

RecordHeader readHeader(const QByteArray& bytes, std::int64_t pos)
{
    RecordHeader header;
    header.version = u16(bytes, pos) & 0x0F;
    header.type = u16(bytes, pos + 2);
    header.length = u32(bytes, pos + 4);
    return header;
}

bool walkable(const QByteArray& bytes, int begin, int end, int depth)
{
    // The depth limit ends the recursion into nested containers, and an empty range counts as not
    // walkable.
    return depth <= kMaxBlipDepth && begin >= 0 && end <= bytes.size() && begin < end;
}

bool oddNameByte(unsigned char c)
{
    return (c < 0x20 && c != 0x00 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0x7F;
}

} // namespace

QByteArray extractEmbeddedImage(const QByteArray& bytes)
{
    // A PNG wins even when a JPEG start comes earlier in the bytes.
    const int png = bytes.indexOf(pngSignature());
    if (png >= 0)
        return bytes.mid(png);
    // A crafted run of FF D8 FF starts would make every start walk to the
    // same far end marker; a few failed candidates are enough for real data.
    int s = 0;
    for (int failed = 0; failed < kMaxJpegCandidates; ++failed) {
        s = bytes.indexOf(jpegStart(), s);
        if (s < 0)
            return QByteArray();
        const int e = bytes.indexOf(jpegEnd(), s + 3);
        // With no end marker behind this start there is none behind a later one either, so the
        // search ends here.
        if (e < 0)
            return QByteArray();
        const int size = e + 2 - s;
        if (reachesStartOfFrame(bytes.constData() + s, size))
            return bytes.mid(s, size);
        s += 3;
    }
    return QByteArray();
}

void collectBlipImages(const QByteArray& bytes, int begin, int end, int depth, std::vector<QByteArray>* out)
{
    if (!out || !walkable(bytes, begin, end, depth))
        return;
    std::int64_t pos = begin;
    while (pos + 8 <= end) {
        const RecordHeader header = readHeader(bytes, pos);
        // A record longer than the rest of its range leaves no way to find the next header; images
        // found so far stay in the list.
        if (std::int64_t(header.length) > end - (pos + 8))
            return;
        const std::int64_t next = pos + 8 + header.length;
        if (header.type >= 0xF018 && header.type <= 0xF117) {
            const QByteArray image = extractEmbeddedImage(bytes.mid(int(pos + 8), int(header.length)));
            if (!image.isEmpty())
                out->push_back(image);
        } else if (header.type == 0xF007 && header.length > 36) {
            // The nested BLIP follows 36 bytes of fields, so it starts at pos + 8 + 36 = pos + 44,
            // not right behind the header as in the containers below.
            collectBlipImages(bytes, int(pos + 44), int(next), depth + 1, out);
        } else if (header.version == 0xF) {
            collectBlipImages(bytes, int(pos + 8), int(next), depth + 1, out);
        }
        pos = next;
    }
}

void collectWordBlipImages(const QByteArray& bytes, int begin, int end, int depth, std::vector<QByteArray>* out,
                           bool* sawMetafile)
{
    if (!out || !walkable(bytes, begin, end, depth) || std::int64_t(begin) + 8 > end)
        return;
    std::int64_t pos = begin;
    for (;;) {
        const RecordHeader header = readHeader(bytes, pos);
        if (std::int64_t(header.length) > end - (pos + 8))
            return;
        const std::int64_t next = pos + 8 + header.length;
        if (header.type >= 0xF01A && header.type <= 0xF01C) {
            if (sawMetafile)
                *sawMetafile = true;
        } else if ((header.type >= 0xF01D && header.type <= 0xF01F) || header.type == 0xF029 || header.type == 0xF02A) {
            const QByteArray image = wordBlipImage(bytes, int(pos), int(next), header.type, u8(bytes, pos));
            if (!image.isEmpty())
                out->push_back(image);
        } else if (header.type == 0xF007 && header.length > 36) {
            collectWordBlipImages(bytes, int(pos + 44), int(next), depth + 1, out, sawMetafile);
        } else if (header.version == 0xF) {
            collectWordBlipImages(bytes, int(pos + 8), int(next), depth + 1, out, sawMetafile);
        }
        if (next + 8 > end)
            return;
        pos = next;
    }
}

QByteArray wordBlipImage(const QByteArray& bytes, int recordStart, int recordEnd, quint16 recType, quint8 firstByte)
{
    const std::int64_t contentStart = std::int64_t(recordStart) + 8;
    if (recordStart < 0 || contentStart >= recordEnd || recordEnd > bytes.size())
        return QByteArray();
    const QByteArray content = bytes.mid(int(contentStart), int(recordEnd - contentStart));
    if (recType != 0xF01F)
        return extractEmbeddedImage(content);
    const int headerLength = (firstByte & 0x10) || (firstByte & 0x01) ? 33 : 17;
    if (headerLength >= content.size())
        return QByteArray();
    const QByteArray dib = content.mid(headerLength);
    const std::uint32_t dibHeader = u32(dib, 0);
    // A first field outside 12 to 124 is not taken for a bitmap header size, so a PNG or JPEG is
    // looked for first; the bitmap conversion remains the last try.
    if (dib.size() < 4 || dibHeader < 12 || dibHeader > 124) {
        const QByteArray image = extractEmbeddedImage(content);
        if (!image.isEmpty())
            return image;
    }
    return dibToPng(dib);
}

QByteArray extractWordPicture(const QByteArray& dataStream, int picLocation, bool* sawMetafile)
{
    const std::int64_t streamSize = dataStream.size();
    if (picLocation < 0 || std::int64_t(picLocation) + 68 > streamSize)
        return QByteArray();
    std::int64_t lcb = i32(dataStream, picLocation);
    // A length that leaves nothing behind a 68-byte header, or that runs past the stream, is
    // replaced by the rest of the stream up to a cap.
    if (lcb < 69 || std::int64_t(picLocation) + lcb > streamSize)
        lcb = std::min<std::int64_t>(streamSize - picLocation, kMaxPicfBytes);
    const QByteArray pic = dataStream.mid(picLocation, int(lcb));

    std::int64_t h = u16(pic, 4);
    if (h < 8 || h > pic.size())
        h = 68;
    h = std::min<std::int64_t>(h, pic.size());
    const std::int16_t mm = pic.size() >= 8 ? i16(pic, 6) : 0;

    if (h < pic.size()) {
        const int n = u8(pic, h);
        // A length byte and a name may stand before the records. Without a name this byte already
        // belongs to a record header: 0F 00 04 F0 would read as a name of 15 bytes, but the 04 in
        // it is an odd byte, so nothing is skipped. With 0x0066 in the header the name is skipped
        // whatever bytes it holds.
        if (n > 2 && h + 1 + n <= pic.size()) {
            bool odd = false;
            for (int i = 0; i < n && !odd; ++i)
                odd = oddNameByte(u8(pic, h + 1 + i));
            if (!odd || mm == 0x0066)
                h += 1 + n;
        }
    }

    std::vector<QByteArray> images;
    collectWordBlipImages(pic, int(h), pic.size(), 0, &images, sawMetafile);
    // Only the first image is used; the plain signature search serves data whose records gave
    // none.
    if (!images.empty())
        return images.front();
    return extractEmbeddedImage(pic.mid(int(h)));
}
