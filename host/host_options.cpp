#include "host/host_options.h"

#include "host/host_command.h"

namespace {

// A whole-line number as the options read it: leading digits, 0 otherwise.
std::uint64_t unsignedOption(const QString& text)
{
    PayloadStream stream(text);
    return readPayloadUInt64(stream);
}

int intOption(const QString& text)
{
    PayloadStream stream(text);
    return readPayloadInt(stream, 0);
}

} // namespace

HostOptions parseHostOptions(const QStringList& arguments, const QByteArray& markdownModeVariable, int savedMode)
{
    HostOptions options;
    options.markdownMode = savedMode == 1 ? 1 : 0;
    bool modeGiven = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        static const QStringList known = {QStringLiteral("--parent"), QStringLiteral("--server-owner"),
                                          QStringLiteral("--x"),      QStringLiteral("--y"),
                                          QStringLiteral("--w"),      QStringLiteral("--h"),
                                          QStringLiteral("--file"),   QStringLiteral("--markdown-mode")};
        if (!known.contains(option))
            continue;
        const QString value = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        ++i;
        if (option == known[0])
            options.parentWindow = unsignedOption(value);
        else if (option == known[1])
            options.serverOwnerPid = std::uint32_t(unsignedOption(value));
        else if (option == known[2])
            options.x = intOption(value);
        else if (option == known[3])
            options.y = intOption(value);
        else if (option == known[4])
            options.width = intOption(value);
        else if (option == known[5])
            options.height = intOption(value);
        else if (option == known[6])
            options.filePath = value;
        else {
            options.markdownMode = markdownModeFromText(value);
            modeGiven = true;
        }
    }
    if (!modeGiven && !markdownModeVariable.isEmpty() && markdownModeVariable.size() <= kMaxMarkdownModeVariable)
        options.markdownMode = markdownModeFromText(QString::fromLocal8Bit(markdownModeVariable));
    return options;
}
