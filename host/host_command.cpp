/*
 * Converts message text to UTF-16LE bytes and back, and parses decoded text into request
 * structures. Most parsers pull their fields from a PayloadStream, whose position moves on with
 * each read, so the order of the read calls is the field order on the wire. Numbers read from the
 * stream share one scanner that notes sign, digits and overflow. Create, SetRect, Close and
 * FocusIn requests fall back on defaults or 0 for bad fields, while key, content rectangle and
 * SetFile requests are refused with an empty optional.
 */
#include "host/host_command.h"

#include <QStringList>

#include <climits>
#include <limits>

namespace {

bool isCSpace(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

// Leading white space, an optional sign and the digits after it, as the C
// runtime's conversions read them. The magnitude saturates at 2^64 - 1.
struct LeadingNumber {
    // Tells a line without a number from one that holds 0.
    bool digits = false;
    bool negative = false;
    bool overflow = false;
    // Keeps the last value that fitted once overflow is set, so check that flag first.
    std::uint64_t magnitude = 0;
};

LeadingNumber readLeadingNumber(const QString& line)
{
    LeadingNumber number;
    int i = 0;
    while (i < line.size() && isCSpace(line.at(i)))
        ++i;
    if (i < line.size() && (line.at(i) == QLatin1Char('+') || line.at(i) == QLatin1Char('-'))) {
        number.negative = line.at(i) == QLatin1Char('-');
        ++i;
    }
    for (; i < line.size() && line.at(i) >= QLatin1Char('0') && line.at(i) <= QLatin1Char('9'); ++i) {
        number.digits = true;
        const std::uint64_t digit = std::uint64_t(line.at(i).unicode() - '0');
        // Tests before multiplying, as the product could wrap. With 1844674407370955161 read so
        // far, a further 5 still fits and gives 2^64 - 1, but a 6 sets overflow. The flag then
        // blocks later digits, even a small one that would pass the test.
        if (number.magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            number.overflow = true;
        else if (!number.overflow)
            number.magnitude = number.magnitude * 10 + digit;
    }
    return number;
}

std::uint64_t toUInt64(const LeadingNumber& number)
{
    // Overflow gives 2^64 - 1 whatever the sign; "-1" reaches the same value by wrapping.
    if (number.overflow)
        return std::numeric_limits<std::uint64_t>::max();
    return number.negative ? std::uint64_t(0) - number.magnitude : number.magnitude;
}

int toSaturatedInt(const LeadingNumber& number)
{
    if (!number.negative)
        return number.overflow || number.magnitude > std::uint64_t(INT_MAX) ? INT_MAX : int(number.magnitude);
    // The negative side reaches one further: a magnitude of 2147483648 is allowed and negated in
    // 64 bits, where it fits, giving INT_MIN.
    return number.overflow || number.magnitude > std::uint64_t(INT_MAX) + 1 ? INT_MIN
                                                                            : int(-std::int64_t(number.magnitude));
}

} // namespace

// Splits each character by hand, so the low byte comes first on any machine: "A" becomes the bytes
// 41 00 00 00, the last two being the NUL.
QByteArray encodeHostPayload(const QString& text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    bytes.append('\0');
    bytes.append('\0');
    return bytes;
}

namespace {

// The caller must make sure that data holds at least 2 * characters bytes, as the loop does not
// check.
QString utf16Text(const QByteArray& data, int characters)
{
    QString text(characters, Qt::Uninitialized);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    for (int i = 0; i < characters; ++i)
        text[i] = QChar(ushort(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    return text;
}

} // namespace

QString serverPayloadText(const QByteArray& data)
{
    if (data.size() < 2)
        return QString();
    // An odd last byte is dropped: 3 bytes give one character.
    const QString text = utf16Text(data, data.size() / 2);
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

std::optional<QString> contentPayloadText(const QByteArray& data)
{
    if (data.size() < 2)
        return std::nullopt;
    QString text = utf16Text(data, data.size() / 2);
    // Inner NULs stay. Two zero bytes give an empty text, which is not the same as no value.
    if (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

QString PayloadStream::readLine()
{
    // A position beyond the size marks the end; one equal to it still has an empty last line to
    // give. For "a\n" the first read gives "a" and moves to 2, the second gives an empty line and
    // moves to 3.
    if (position_ > text_.size())
        return QString();
    const int end = text_.indexOf(QLatin1Char('\n'), position_);
    if (end < 0) {
        const QString line = text_.mid(position_);
        position_ = text_.size() + 1;
        return line;
    }
    const QString line = text_.mid(position_, end - position_);
    position_ = end + 1;
    return line;
}

QString readPayloadLine(PayloadStream& stream)
{
    return stream.readLine();
}

std::uint64_t readPayloadUInt64(PayloadStream& stream)
{
    return toUInt64(readLeadingNumber(stream.readLine()));
}

int readPayloadInt(PayloadStream& stream, int defaultValue)
{
    const QString line = stream.readLine();
    // An empty width line thus gives its default of 1, but "abc" goes on to the scanner and gives
    // 0.
    if (line.isEmpty())
        return defaultValue;
    return toSaturatedInt(readLeadingNumber(line));
}

int markdownModeFromText(const QString& text)
{
    return text.toLower() == QLatin1String("source") ? 1 : 0;
}

CreatePreviewRequest parseCreatePreviewRequest(const QString& text)
{
    PayloadStream stream(text);
    CreatePreviewRequest request;
    request.parentWindow = readPayloadUInt64(stream);
    request.ownerPid = std::uint32_t(readPayloadInt(stream, 0));
    request.left = readPayloadInt(stream, 0);
    request.top = readPayloadInt(stream, 0);
    request.width = readPayloadInt(stream, 1);
    request.height = readPayloadInt(stream, 1);
    request.markdownMode = markdownModeFromText(readPayloadLine(stream));
    request.filePath = readPayloadLine(stream);
    request.displayPath = readPayloadLine(stream);
    if (request.displayPath.isEmpty())
        request.displayPath = request.filePath;
    return request;
}

SetRectRequest parseSetRectRequest(const QString& text)
{
    PayloadStream stream(text);
    SetRectRequest request;
    request.previewWindow = readPayloadUInt64(stream);
    request.left = readPayloadInt(stream, 0);
    request.top = readPayloadInt(stream, 0);
    request.width = readPayloadInt(stream, 1);
    request.height = readPayloadInt(stream, 1);
    return request;
}

std::uint64_t parseClosePreviewRequest(const QString& text)
{
    PayloadStream stream(text);
    return readPayloadUInt64(stream);
}

FocusInRequest parseFocusInRequest(const QString& text)
{
    PayloadStream stream(text);
    FocusInRequest request;
    request.previewWindow = readPayloadUInt64(stream);
    request.reverse = readPayloadInt(stream, 0) != 0;
    return request;
}

std::optional<KeyEventRequest> parseKeyEventRequest(const QString& text)
{
    PayloadStream stream(text);
    const LeadingNumber window = readLeadingNumber(readPayloadLine(stream));
    const QString keyLine = readPayloadLine(stream);
    const LeadingNumber key = readLeadingNumber(keyLine);
    // The range test looks at the magnitude without its sign, so key "-1" passes and becomes -1
    // after the 32-bit wrap. Text after the digits is ignored: "67x" is key 67.
    if (!window.digits || window.overflow || !key.digits || key.overflow || key.magnitude > UINT32_MAX)
        return std::nullopt;
    KeyEventRequest request;
    request.previewWindow = toUInt64(window);
    request.virtualKey = int(std::uint32_t(toUInt64(key)));
    request.keyLine = keyLine;
    return request;
}

std::optional<QRect> parseContentRectRequest(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Empty parts are kept, so "1,,3,4" has four parts and fails at the second conversion.
    if (parts.size() != 4)
        return std::nullopt;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
    }
    if (values[2] <= 0 || values[3] < 1)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

std::optional<SetFileRequest> parseSetFileRequest(const QString& text)
{
    const int feed = text.indexOf(QLatin1Char('\n'));
    // Refuses a missing feed (-1), an empty mode line (0) and a feed that ends the text.
    if (feed < 1 || feed + 1 >= text.size())
        return std::nullopt;
    SetFileRequest request;
    request.modeText = text.left(feed);
    const QString rest = text.mid(feed + 1);
    const int second = rest.indexOf(QLatin1Char('\n'));
    request.filePath = second < 0 ? rest : rest.left(second);
    // Takes all the rest, later line feeds included, unlike the Create parser, which stops at the
    // next one.
    request.displayPath = second < 0 ? QString() : rest.mid(second + 1);
    if (request.filePath.isEmpty())
        return std::nullopt;
    if (request.displayPath.isEmpty())
        request.displayPath = request.filePath;
    return request;
}

int setFileMarkdownMode(const QString& modeText, int savedMode)
{
    // "Source" keeps the saved mode here, though markdownModeFromText takes it as source mode.
    return modeText == QLatin1String("source") ? 1 : savedMode;
}
