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
    default: return QByteArray();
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
    return !out->isEmpty();
}

} // namespace code_page
