/*
 * Turns 8-bit text into Unicode in two steps: a charset byte or language id from a document maps
 * to a code page, and toUnicode() decodes the bytes with the Qt codec named for that page. The
 * mappings are plain tables, and the only state is a per-thread cache of codecs. A page without a
 * codec name makes decoding fail instead of falling back to another page.
 */
#include "platform/code_page.h"

#include <QTextCodec>

#include <unordered_map>

namespace code_page {

QByteArray codecName(int codePage)
{
    switch (codePage) {
    case 874: return QByteArrayLiteral("windows-874");
    case 932: return QByteArrayLiteral("Shift_JIS");
    case 936: return QByteArrayLiteral("GBK");
    case 949: return QByteArrayLiteral("windows-949");
    case 950: return QByteArrayLiteral("Big5");
    case 1250: return QByteArrayLiteral("windows-1250");
    case 1251: return QByteArrayLiteral("windows-1251");
    case 1252: return QByteArrayLiteral("windows-1252");
    case 1253: return QByteArrayLiteral("windows-1253");
    case 1254: return QByteArrayLiteral("windows-1254");
    case 1255: return QByteArrayLiteral("windows-1255");
    case 1256: return QByteArrayLiteral("windows-1256");
    case 1257: return QByteArrayLiteral("windows-1257");
    case 1258: return QByteArrayLiteral("windows-1258");
    // The Mac code pages older RTF writers name; Japanese is Shift_JIS there.
    case 10000: return QByteArrayLiteral("macintosh");
    case 10001: return QByteArrayLiteral("Shift_JIS");
    default: return QByteArray();
    }
}

// The result may be a page that codecName() has no entry for: 130 gives 1361, 254 gives 437 and
// 255 gives 850, and toUnicode() returns false for these.
int forCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 78: return 10001;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

int ansiCodePageForLanguage(std::uint16_t lid)
{
    // The whole id is matched, not just its low byte: 0x0404 and 0x0804 share 04 there, yet need
    // 950 and 936.
    switch (lid) {
    case 0x0401: return 1256;
    case 0x0404: return 950;
    case 0x0408: return 1253;
    case 0x040D: return 1255;
    case 0x0411: return 932;
    case 0x0412: return 949;
    case 0x0419: return 1251;
    case 0x041E: return 874;
    case 0x041F: return 1254;
    case 0x042A: return 1258;
    case 0x0804: return 936;
    case 0x0C04: return 950;
    case 0x1004: return 936;
    case 0x1404: return 950;
    default: return kAnsiCodePage;
    }
}

namespace {

// Looking a codec up by name walks every codec the system knows; a document
// decodes thousands of pieces in one page, so each thread keeps its lookups.
QTextCodec* codecFor(int codePage)
{
    thread_local std::unordered_map<int, QTextCodec*> known;
    const auto hit = known.find(codePage);
    if (hit != known.end())
        return hit->second;
    const QByteArray name = codecName(codePage);
    QTextCodec* codec = name.isEmpty() ? nullptr : QTextCodec::codecForName(name);
    // A null result is stored too, so an unknown page is looked up once per thread. Qt owns the
    // codecs; the map must not delete them.
    known.emplace(codePage, codec);
    return codec;
}

} // namespace

bool toUnicode(int codePage, const QByteArray& bytes, QString* out)
{
    if (bytes.isEmpty() || !out)
        return false;
    QTextCodec* codec = codecFor(codePage <= 0 ? kAnsiCodePage : codePage);
    if (!codec)
        return false;
    *out = codec->toUnicode(bytes);
    // Bytes that yield no characters count as a failure too, although out has been assigned by
    // then.
    return !out->isEmpty();
}

} // namespace code_page
