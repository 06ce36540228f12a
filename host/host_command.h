#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

// The wire format between the preview handler and the host: WM_COPYDATA
// messages whose dwData is a four-letter command code and whose payload is
// UTF-16LE text, one field per line. Pure parsing; no windows here.

// Four ASCII letters read big-endian. The whole 64-bit dwData is compared.
enum class HostCommand : std::uint64_t {
    Create = 0x474C5343,   // "GLSC" to the server
    SetRect = 0x474C5352,  // "GLSR" to the server or a preview window
    Close = 0x474C534C,    // "GLSL" to the server
    FocusIn = 0x474C5349,  // "GLSI" to the server
    KeyEvent = 0x474C534B, // "GLSK" to the server
    SetFile = 0x474C5346,  // "GLSF" to a preview window
};

// The payload as UTF-16LE text plus one NUL, as the sender builds it.
QByteArray encodeHostPayload(const QString& text);
// Server form: the characters up to the first NUL, at most cbData / 2 of
// them; empty for fewer than 2 bytes.
QString serverPayloadText(const QByteArray& data);
// Preview-window form: exactly cbData / 2 characters, one trailing NUL
// removed; nothing for fewer than 2 bytes (the message is not handled).
std::optional<QString> contentPayloadText(const QByteArray& data);

// Reads the payload line by line. A missing line reads as empty.
class PayloadStream {
public:
    explicit PayloadStream(const QString& text) : text_(text) {}
    QString readLine();

private:
    QString text_;
    int position_ = 0; // past the end once the last line was read
};

QString readPayloadLine(PayloadStream& stream);
// The line's leading decimal number as the C runtime's unsigned 64-bit
// conversion reads it: white space skipped, a sign allowed (a minus wraps),
// overflow saturates at 2^64 - 1; 0 when there is no number.
std::uint64_t readPayloadUInt64(PayloadStream& stream);
// A missing or empty line gives the default; otherwise the leading decimal
// integer (white space, sign, digits), saturated to int's range; 0 when the
// line does not begin with a number.
int readPayloadInt(PayloadStream& stream, int defaultValue);

// 1 (source) when the lower-cased text is "source", else 0 (rendered).
int markdownModeFromText(const QString& text);

struct CreatePreviewRequest {
    std::uint64_t parentWindow = 0;
    std::uint32_t ownerPid = 0;
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    int markdownMode = 0;
    QString filePath;
    QString displayPath; // filePath when the line is empty or missing
};
CreatePreviewRequest parseCreatePreviewRequest(const QString& text);

struct SetRectRequest {
    std::uint64_t previewWindow = 0;
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
};
SetRectRequest parseSetRectRequest(const QString& text);

std::uint64_t parseClosePreviewRequest(const QString& text);

struct FocusInRequest {
    std::uint64_t previewWindow = 0;
    bool reverse = false;
};
FocusInRequest parseFocusInRequest(const QString& text);

struct KeyEventRequest {
    std::uint64_t previewWindow = 0;
    int virtualKey = 0;
    QString keyLine; // as received, for the log
};
// Strict: both lines must hold a number that fits (64 and 32 bits).
std::optional<KeyEventRequest> parseKeyEventRequest(const QString& text);

// "x,y,width,height", each a whole decimal integer, width and height >= 1.
std::optional<QRect> parseContentRectRequest(const QString& text);

struct SetFileRequest {
    QString modeText;
    QString filePath;
    QString displayPath; // filePath when empty or missing
};
// Needs a non-empty first line and something after its line feed.
std::optional<SetFileRequest> parseSetFileRequest(const QString& text);
// SetFile's own mode rule: exactly "source" (case included) gives source
// mode, anything else the saved mode.
int setFileMarkdownMode(const QString& modeText, int savedMode);
