#include "host/host_command.h"
#include "host/host_options.h"
#include "host/host_protocol.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Records what the server's commands asked for.
class RecordingOperations : public HostServerOperations {
public:
    // The fixed id lets a test recognise this result as the reply, and an empty path stands for a
    // creation that fails.
    std::uint64_t createHostedPreview(const CreatePreviewRequest& request) override
    {
        created.push_back(request);
        return request.filePath.isEmpty() ? 0 : 0x2a00001;
    }
    // Records first and answers afterwards, so a request for an unknown container still leaves its
    // trace. Close and focus do the same.
    bool setHostedPreviewRect(std::uint64_t container, int left, int top, int width, int height) override
    {
        rects.push_back({container, left, top, width, height});
        return container == known;
    }
    bool closeHostedPreview(std::uint64_t container) override
    {
        closed.push_back(container);
        return container == known;
    }
    bool focusHostedPreview(std::uint64_t container, bool reverse) override
    {
        focused.push_back({container, reverse});
        return container == known;
    }
    // Key events depend on this answer: handleForwardedKey below records without checking, yet a
    // key for container 78 must not be recorded.
    bool hasPreviewWidget(std::uint64_t container) const override { return container == known; }
    void handleForwardedKey(std::uint64_t container, int virtualKey) override { keys.push_back({container, virtualKey}); }
    QString describeWindow(std::uint64_t window) const override { return QString::number(window); }
    QString describeParentChain(std::uint64_t window) const override { return QString::number(window); }

    // The only container that the recorder accepts.
    std::uint64_t known = 77;
    std::vector<CreatePreviewRequest> created;
    std::vector<SetRectRequest> rects;
    std::vector<std::uint64_t> closed;
    std::vector<std::pair<std::uint64_t, bool>> focused;
    std::vector<std::pair<std::uint64_t, int>> keys;
};

std::int64_t send(RecordingOperations& operations, std::uint64_t code, const QString& text)
{
    return handleServerCopyData(operations, code, encodeHostPayload(text));
}

} // namespace

TEST(HostCommand, CodesAreWholeSixtyFourBitValues)
{
    RecordingOperations operations;
    const std::uint64_t create = std::uint64_t(HostCommand::Create);
    EXPECT_EQ(create, 0x474C5343u) << "GLSC";
    // The payload is a complete create request, so only the code can be the reason for the 0. Cut
    // to 32 bits, the code would equal Create and a request would be recorded.
    EXPECT_EQ(send(operations, create | (1ull << 32), QStringLiteral("5\n1\n0\n0\n1\n1\n\n/f")), 0);
    EXPECT_TRUE(operations.created.empty());
    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::SetFile), QStringLiteral("source\n/f")), 0)
        << "SetFile goes to a preview window, not the server";
    // The text names the known container, so an unknown code treated as a close would show up in
    // the closed list.
    EXPECT_EQ(send(operations, 0x12345678, QStringLiteral("77")), 0);
    EXPECT_TRUE(operations.closed.empty());
}

TEST(HostCommand, CreateFieldsAndDefaults)
{
    struct Case {
        const char* name;
        QString text;
        std::uint64_t parent;
        std::uint32_t owner;
        struct {
            int x, y, width, height;
        } rect;
        int mode;
        QString file;
        QString display;
    };
    // The lines are parent, owner, left, top, width, height, mode, file and display path. Empty or
    // missing numbers take the defaults 0, 0, 0, 0, 1, 1, but a line with text and no digits gives
    // 0, so "w" makes the width 0 and not 1. Reading stops at the first character that is not a
    // digit: "  9x" is 9. Too large values stop at the limit of their type, so 2147483648 becomes
    // INT_MAX. The mode ignores case but not blanks, which is why " sOuRcE" stays 0.
    const Case cases[] = {
        {"single number", QStringLiteral("123"), 123, 0, {0, 0, 1, 1}, 0, QString(), QString()},
        {"all nine", QStringLiteral("4000\n42\n-5\n7\n640\n480\nSOURCE\n/a b.md\n/shown.md"), 4000, 42,
         {-5, 7, 640, 480}, 1, QStringLiteral("/a b.md"), QStringLiteral("/shown.md")},
        {"empty display", QStringLiteral("1\n2\n3\n4\n5\n6\nrendered\n/f\n"), 1, 2, {3, 4, 5, 6}, 0,
         QStringLiteral("/f"), QStringLiteral("/f")},
        {"lines kept whole", QStringLiteral("  9x\n+3\n\n\n\n\n sOuRcE\n/f\r"), 9, 3, {0, 0, 1, 1}, 0,
         QStringLiteral("/f\r"), QStringLiteral("/f\r")},
        {"no numbers", QStringLiteral("abc\nx\ny\nz\nw\nv\nsource\n/f"), 0, 0, {0, 0, 0, 0}, 1,
         QStringLiteral("/f"), QStringLiteral("/f")},
        {"saturated", QStringLiteral("99999999999999999999999\n1\n-99999999999\n99999999999\n2147483648\n3"),
         UINT64_MAX, 1, {INT_MIN, INT_MAX, INT_MAX, 3}, 0, QString(), QString()},
        {"minus wraps like the C runtime", QStringLiteral("-1"), UINT64_MAX, 0, {0, 0, 1, 1}, 0, QString(),
         QString()},
    };
    for (const Case& c : cases) {
        const CreatePreviewRequest r = parseCreatePreviewRequest(c.text);
        EXPECT_EQ(r.parentWindow, c.parent) << c.name;
        EXPECT_EQ(r.ownerPid, c.owner) << c.name;
        EXPECT_EQ(r.left, c.rect.x) << c.name;
        EXPECT_EQ(r.top, c.rect.y) << c.name;
        EXPECT_EQ(r.width, c.rect.width) << c.name;
        EXPECT_EQ(r.height, c.rect.height) << c.name;
        EXPECT_EQ(r.markdownMode, c.mode) << c.name;
        EXPECT_EQ(r.filePath, c.file) << c.name;
        EXPECT_EQ(r.displayPath, c.display) << c.name;
    }
}

TEST(HostCommand, ServerCommandsReachTheirOperations)
{
    RecordingOperations operations;
    // A create without a path still reaches the operation; the 0 is the recorder's own answer and
    // not a refusal by the parser.
    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::Create), QStringLiteral("123")), 0);
    ASSERT_EQ(operations.created.size(), 1u);
    EXPECT_EQ(operations.created[0].parentWindow, 123u);
    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::Create), QStringLiteral("123\n1\n0\n0\n1\n1\n\n/f")),
              0x2a00001);

    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::SetRect), QStringLiteral("77\n1\n2\n0\n-4")), 1);
    // Container 78 is unknown, hence the 0, but the request is passed on and recorded with its
    // default values.
    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::SetRect), QStringLiteral("78")), 0);
    ASSERT_EQ(operations.rects.size(), 2u);
    EXPECT_EQ(operations.rects[0].width, 0) << "server form accepts width 0; the preview makes it 1";
    EXPECT_EQ(operations.rects[0].height, -4);
    EXPECT_EQ(operations.rects[1].width, 1) << "missing lines take their defaults";

    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::Close), QStringLiteral("77")), 1);
    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::Close), QStringLiteral("5")), 0);
    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::FocusIn), QStringLiteral("77\n1")), 1);
    EXPECT_EQ(send(operations, std::uint64_t(HostCommand::FocusIn), QStringLiteral("77")), 1);
    ASSERT_EQ(operations.focused.size(), 2u);
    // The second line decides the direction: 1 means reverse, and a missing line means forward.
    EXPECT_TRUE(operations.focused[0].second);
    EXPECT_FALSE(operations.focused[1].second);
}

TEST(HostCommand, KeyEventIsStrict)
{
    struct Case {
        QString text;
        std::int64_t reply;
        int key;
    };
    // Unlike the create fields, nothing is replaced by a default or a limit here. Blanks, a plus
    // sign and text after the digits are accepted, but a line without digits or beyond its type is
    // refused. The key has 32 bits: 4294967295 fits and reads as -1 when signed, while 4294967296
    // does not fit. The container has 64 bits, so 18446744073709551616, which is 2^64, is refused
    // too.
    const Case cases[] = {
        {QStringLiteral("77\n67"), 1, 0x43},
        {QStringLiteral(" +77\n 67tail"), 1, 0x43},
        {QStringLiteral("77\n4294967295"), 1, -1},
        {QStringLiteral("abc\n67"), 0, 0},
        {QStringLiteral("77\nC"), 0, 0},
        {QStringLiteral("77"), 0, 0},
        {QStringLiteral("77\n-"), 0, 0},
        {QStringLiteral("77\n4294967296"), 0, 0},
        {QStringLiteral("18446744073709551616\n67"), 0, 0},
        {QStringLiteral("78\n67"), 0, 0}, // not registered
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so that a key from an earlier row cannot count for this
        // one.
        RecordingOperations operations;
        EXPECT_EQ(send(operations, std::uint64_t(HostCommand::KeyEvent), c.text), c.reply) << c.text.toStdString();
        if (c.reply) {
            ASSERT_EQ(operations.keys.size(), 1u);
            EXPECT_EQ(operations.keys[0].second, c.key);
        } else {
            EXPECT_TRUE(operations.keys.empty());
        }
    }
}

TEST(HostCommand, PayloadTextRules)
{
    // Server form: up to the first NUL, at most cbData / 2 characters.
    QByteArray unterminated = encodeHostPayload(QStringLiteral("abc"));
    // Takes off the two bytes of the closing NUL and leaves six bytes for three characters.
    unterminated.chop(2);
    EXPECT_EQ(serverPayloadText(unterminated), QStringLiteral("abc"));
    EXPECT_EQ(serverPayloadText(unterminated + QByteArray("d")), QStringLiteral("abc")) << "odd byte ignored";
    EXPECT_EQ(serverPayloadText(encodeHostPayload(QStringLiteral("ab")) + encodeHostPayload(QStringLiteral("zz"))),
              QStringLiteral("ab"));
    // One byte is half a character: 1 / 2 = 0 characters gives an empty text here, whereas the
    // preview form below refuses it.
    EXPECT_EQ(serverPayloadText(QByteArray("a")), QString());
    // Preview form: exactly cbData / 2, one trailing NUL dropped.
    EXPECT_EQ(contentPayloadText(unterminated), std::optional<QString>(QStringLiteral("abc")));
    EXPECT_EQ(contentPayloadText(encodeHostPayload(QStringLiteral("abc"))), std::optional<QString>(QStringLiteral("abc")));
    EXPECT_EQ(contentPayloadText(QByteArray("a")), std::nullopt);
    // Two zero bytes are a single NUL. Once it is dropped the text is empty but still valid, which
    // is not the same as nullopt.
    EXPECT_EQ(contentPayloadText(QByteArray(2, '\0')), std::optional<QString>(QString()));
    // U+4E2D goes out low byte first, followed by a NUL of two bytes. The length 4 is given
    // because the literal itself contains zeros.
    EXPECT_EQ(encodeHostPayload(QStringLiteral("\u4e2d")), QByteArray("\x2d\x4e\0\0", 4));
}

TEST(HostCommand, ContentRectNeedsFourWholeNumbersAndASize)
{
    struct Case {
        QString text;
        std::optional<QRect> rect;
    };
    // This form is stricter than the server's SetRect, which passes on width 0 and height -4.
    // Positions may be negative, but both sizes must be at least 1. An empty part such as in
    // "1,,30,40" is not skipped, trailing text spoils a number, and 99999999999 is too large for
    // an int.
    const Case cases[] = {
        {QStringLiteral("1,2,30,40"), QRect(1, 2, 30, 40)},
        {QStringLiteral("-1,-2,1,1"), QRect(-1, -2, 1, 1)},
        {QStringLiteral("1,2,30"), std::nullopt},
        {QStringLiteral("1,2,30,40,5"), std::nullopt},
        {QStringLiteral("1,2,0,40"), std::nullopt},
        {QStringLiteral("1,2,30,0"), std::nullopt},
        {QStringLiteral("1,2,30x,40"), std::nullopt},
        {QStringLiteral("1,,30,40"), std::nullopt},
        {QStringLiteral("1,2,30,99999999999"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseContentRectRequest(c.text), c.rect) << c.text.toStdString();
}

TEST(HostCommand, SetFileSplitsAndModeRules)
{
    struct Case {
        QString text;
        bool accepted;
        QString mode;
        QString file;
        QString display;
    };
    // Only the first two line feeds separate fields; whatever follows belongs to the display path,
    // as in "/shown\nmore". An empty or missing display path becomes the file path. An empty mode
    // or file refuses the whole request, while an unknown mode such as "x" is accepted here and
    // judged later.
    const Case cases[] = {
        {QStringLiteral("source\n/a.md"), true, QStringLiteral("source"), QStringLiteral("/a.md"), QStringLiteral("/a.md")},
        {QStringLiteral("x\n/a.md\n/shown"), true, QStringLiteral("x"), QStringLiteral("/a.md"), QStringLiteral("/shown")},
        {QStringLiteral("x\n/a.md\n/shown\nmore"), true, QStringLiteral("x"), QStringLiteral("/a.md"),
         QStringLiteral("/shown\nmore")},
        {QStringLiteral("x\n/a.md\n"), true, QStringLiteral("x"), QStringLiteral("/a.md"), QStringLiteral("/a.md")},
        {QStringLiteral("\n/a.md"), false, {}, {}, {}},
        {QStringLiteral("source\n"), false, {}, {}, {}},
        {QStringLiteral("source"), false, {}, {}, {}},
        {QStringLiteral("x\n\n/shown"), false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto request = parseSetFileRequest(c.text);
        ASSERT_EQ(request.has_value(), c.accepted) << c.text.toStdString();
        if (!request)
            continue;
        EXPECT_EQ(request->modeText, c.mode);
        EXPECT_EQ(request->filePath, c.file);
        EXPECT_EQ(request->displayPath, c.display);
    }
    // Create lower-cases its mode line; SetFile compares exactly and otherwise keeps the saved mode.
    EXPECT_EQ(markdownModeFromText(QStringLiteral("SOURCE")), 1);
    EXPECT_EQ(setFileMarkdownMode(QStringLiteral("SOURCE"), 0), 0);
    // "rendered" does not switch back: every text but the exact "source" leaves the saved mode,
    // here 1, as it is.
    EXPECT_EQ(setFileMarkdownMode(QStringLiteral("rendered"), 1), 1);
    EXPECT_EQ(setFileMarkdownMode(QStringLiteral("source"), 0), 1);
}

TEST(HostOptions, CommandLineAndEnvironment)
{
    // Puts the program name in front, as in a real argument list. The environment text and the
    // saved mode are passed in as values, so the tests do not depend on the machine's settings.
    auto parse = [](QStringList args, const QByteArray& env = QByteArray(), int saved = 0) {
        args.prepend(QStringLiteral("GlimraHost"));
        return parseHostOptions(args, env, saved);
    };
    const HostOptions single = parse({QStringLiteral("--parent"), QStringLiteral("4194305"), QStringLiteral("--file"),
                                      QStringLiteral("/a.md"), QStringLiteral("--server-owner"), QStringLiteral("9"),
                                      QStringLiteral("--w"), QStringLiteral("300"), QStringLiteral("--x"),
                                      QStringLiteral("-4")});
    EXPECT_TRUE(single.singlePreview()) << "--parent and --file win over --server-owner";
    EXPECT_EQ(single.parentWindow, 4194305u);
    EXPECT_EQ(single.serverOwnerPid, 9u);
    EXPECT_EQ(single.width, 300);
    EXPECT_EQ(single.x, -4);

    EXPECT_TRUE(single.problem.isEmpty()) << single.problem.toStdString();
    EXPECT_EQ(parse({QStringLiteral("--parent"), QStringLiteral("0x7fffff"), QStringLiteral("--file"), QStringLiteral("a")})
                  .parentWindow,
              0x7fffffu)
        << "hexadecimal as xwininfo prints it";

    EXPECT_FALSE(parse({QStringLiteral("--parent"), QStringLiteral("5")}).singlePreview());
    // A last option without a value leaves the owner at 0 instead of reading past the end of the
    // list.
    EXPECT_EQ(parse({QStringLiteral("--server-owner")}).serverOwnerPid, 0u);
    // "--file" is used up as the value of --server-owner, so no file option remains to be read.
    EXPECT_EQ(parse({QStringLiteral("--server-owner"), QStringLiteral("--file")}).filePath, QString())
        << "an option's value is taken whatever it is";

    // Every fault is told, the first one only.
    const struct {
        QStringList arguments;
        const char* problem;
    } faults[] = {
        {{}, "GlimraHost: give --server-owner <pid>, or --parent <window id> and --file <path>"},
        {{"--parent", "0x7fffff"}, "--parent: needs --file <path>"},
        {{"--parent", "window", "--file", "a"}, "--parent: not a window id: window"},
        {{"--parent", "0x", "--file", "a"}, "--parent: not a window id: 0x"},
        {{"--parent"}, "--parent: not a window id: "},
        {{"--server-owner", "x"}, "--server-owner: not a process id: x"},
        {{"--SERVER-OWNER", "3"}, "unknown option --SERVER-OWNER"},
        {{"--server-owner", "3", "stray"}, "unexpected argument stray"},
        {{"--server-owner", "3", "--w", "wide"}, "--w: expected a number"},
    };
    // Compares the whole text, so a second fault added to the message would fail the row.
    for (const auto& c : faults)
        EXPECT_EQ(parse(c.arguments).problem.toStdString(), c.problem) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(parse({QStringLiteral("--help")}).help);

    EXPECT_EQ(parse({QStringLiteral("--markdown-mode")}, "source").markdownMode, 0)
        << "a last --markdown-mode is rendered and the environment is not read";
    // The environment value is compared without regard to case, unlike the mode text of a SetFile
    // command.
    EXPECT_EQ(parse({}, "Source").markdownMode, 1);
    EXPECT_EQ(parse({}, QByteArray(31, 'x')).markdownMode, 0);
    EXPECT_EQ(parse({}, QByteArray("source") + QByteArray(26, ' '), 0).markdownMode, 0) << "32 characters: ignored";
    // The same 32 characters, 6 + 26, with the saved mode 1: the result follows the saved mode,
    // which proves that the value is ignored and not read as rendered.
    EXPECT_EQ(parse({}, QByteArray("source") + QByteArray(26, ' '), 1).markdownMode, 1);
    EXPECT_EQ(parse({}, QByteArray(), 1).markdownMode, 1) << "the saved mode by default";
}
