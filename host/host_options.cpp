/*
 * Turns the argument list into a HostOptions in one pass, taking an option and its value together,
 * then checks that the result names a mode to run in. Conversion helpers return an empty optional
 * for text they refuse, and the parser turns that into a message in the problem field instead of
 * failing. The caller has to look at help and problem before it uses the other fields, since these
 * keep their defaults where a value was refused.
 */
#include "host/host_options.h"

#include "host/host_command.h"

#include <optional>

namespace {

// A window id as a script has it: decimal, or hexadecimal with "0x" as
// xwininfo prints it. 0 names no window.
std::optional<std::uint64_t> windowId(const QString& text)
{
    bool ok = false;
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    // The prefix is cut off before the conversion: "0x1A" is read as "1A" in base 16 and gives 26,
    // while "26" gives the same id in base 10.
    const std::uint64_t id = hex ? text.mid(2).toULongLong(&ok, 16) : text.toULongLong(&ok, 10);
    // Qt's conversion accepts a leading plus sign, so that is refused separately.
    if (!ok || id == 0 || text.startsWith(QLatin1Char('+')) || (hex && text.size() == 2))
        return std::nullopt;
    return id;
}

// 0 is refused because HostOptions uses it for "no owner given"; a number beyond 32 bits fails in
// the conversion.
std::optional<std::uint32_t> processId(const QString& text)
{
    bool ok = false;
    const std::uint32_t pid = text.toUInt(&ok, 10);
    return ok && pid != 0 ? std::optional<std::uint32_t>(pid) : std::nullopt;
}

// Negative numbers pass, as a position may need them; no range is checked here.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

HostOptions parseHostOptions(const QStringList& arguments, const QByteArray& markdownModeVariable, int savedMode)
{
    HostOptions options;
    options.markdownMode = savedMode == 1 ? 1 : 0;
    bool modeGiven = false;
    // The first fault is kept and later ones are dropped. Parsing goes on after a fault, so a
    // "--help" further along is still seen.
    auto refuse = [&options](const QString& problem) {
        if (options.problem.isEmpty())
            options.problem = problem;
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        static const QStringList known = {QStringLiteral("--parent"), QStringLiteral("--server-owner"),
                                          QStringLiteral("--x"),      QStringLiteral("--y"),
                                          QStringLiteral("--w"),      QStringLiteral("--h"),
                                          QStringLiteral("--file"),   QStringLiteral("--markdown-mode")};
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            options.help = true;
            continue;
        }
        if (!known.contains(option)) {
            refuse(option.startsWith(QLatin1Char('-')) ? QStringLiteral("unknown option ") + option
                                                       : QStringLiteral("unexpected argument ") + option);
            continue;
        }
        const bool given = i + 1 < arguments.size();
        const QString value = given ? arguments.at(i + 1) : QString();
        // The value is consumed even when it looks like an option. With "--x --y 5", "--y" becomes
        // the value of "--x" and is refused, then "5" is a stray argument; the message kept is the
        // one about "--x".
        ++i;
        const auto number = [&](int* field) {
            // A missing value arrives here as an empty string, which fails the conversion and so
            // is refused like any other malformed number.
            if (const auto v = wholeNumber(value))
                *field = *v;
            else
                refuse(option + QStringLiteral(": expected a number"));
        };
        // The indexes follow the order of the list above, so a new option goes at its end with a
        // branch of its own before the final else, which takes what is left: "--markdown-mode".
        if (option == known[0]) {
            if (const auto id = windowId(value))
                options.parentWindow = *id;
            else
                refuse(QStringLiteral("--parent: not a window id: ") + value);
        } else if (option == known[1]) {
            if (const auto pid = processId(value))
                options.serverOwnerPid = *pid;
            else
                refuse(QStringLiteral("--server-owner: not a process id: ") + value);
        } else if (option == known[2]) {
            number(&options.x);
        } else if (option == known[3]) {
            number(&options.y);
        } else if (option == known[4]) {
            number(&options.width);
        } else if (option == known[5]) {
            number(&options.height);
        } else if (option == known[6]) {
            options.filePath = value;
            if (!given)
                refuse(QStringLiteral("--file: expected a path"));
        } else {
            options.markdownMode = markdownModeFromText(value);
            modeGiven = true;
        }
    }
    // Neither mode asked for: a server without an owner would serve nobody
    // and never end.
    if (options.parentWindow != 0 && options.filePath.isEmpty())
        refuse(QStringLiteral("--parent: needs --file <path>"));
    else if (options.parentWindow == 0 && options.serverOwnerPid == 0)
        refuse(QStringLiteral("GlimraHost: give --server-owner <pid>, or --parent <window id> and --file <path>"));
    // A variable of 32 or more bytes is ignored as if unset, which leaves the saved mode in place.
    if (!modeGiven && !markdownModeVariable.isEmpty() && markdownModeVariable.size() <= kMaxMarkdownModeVariable)
        options.markdownMode = markdownModeFromText(QString::fromLocal8Bit(markdownModeVariable));
    return options;
}

QString hostUsage()
{
    return QStringLiteral(
        "usage: GlimraHost --server-owner <pid>\n"
        "       GlimraHost --parent <window id> --file <path> [--x N --y N --w N --h N] [--markdown-mode source]\n"
        "The server serves the preview handler of process <pid>; --parent embeds one preview into the X11\n"
        "window (decimal or 0x... as xwininfo prints it). Unknown options and malformed values end the run\n"
        "with 2; a window that does not exist with 4; an unusable runtime folder with 5.\n");
}
