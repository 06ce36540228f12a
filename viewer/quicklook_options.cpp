/*
 * Turns the command line into a QuickLookOptions value and holds the usage text. One pass walks
 * the arguments with an index that the helper lambdas also advance, so an option's value is
 * consumed with it and never examined as an option itself. A fault does not stop the walk: the
 * parser neither prints nor exits, it records the problem and goes on, and the result carries both
 * the options and the fault.
 */
#include "viewer/quicklook_options.h"

#include <QtGlobal>

namespace quicklook {

QuickLookOptions parseQuickLookOptions(const QStringList& arguments)
{
    QuickLookOptions options;
    // Only the first fault is kept: "--foo --bar" leaves a problem that names --foo.
    auto refuse = [&options](const QString& problem) {
        if (options.problem.isEmpty())
            options.problem = problem;
    };
    // An option's value is always the next argument; missing, it is empty
    // and the option is refused.
    auto value = [&arguments, &refuse](int* index, const char* form) {
        // Read before the index moves on, because the message must name the option and not its
        // value.
        const QString option = arguments.at(*index);
        ++*index;
        if (*index >= arguments.size()) {
            refuse(QStringLiteral("%1: expected %2").arg(option, QLatin1String(form)));
            return QString();
        }
        // The value is taken as it stands, even with a leading dash: "--file --help" sets file to
        // "--help" and leaves help false.
        return arguments.at(*index);
    };
    auto milliseconds = [&arguments, &value, &refuse](int* index, int* field) {
        const QString option = arguments.at(*index);
        bool ok = false;
        // Clamping applies only to text that parses as an int: 50 becomes 100 and 200000 becomes
        // 120000, while "2s" or a number too large for int is refused and the field keeps its
        // default.
        const int parsed = value(index, "milliseconds").toInt(&ok, 10);
        if (ok)
            *field = qBound(kMinOptionMs, parsed, kMaxOptionMs);
        else
            refuse(option + QStringLiteral(": expected milliseconds"));
    };
    // Index 0 is the program's own name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--file"))
            options.file = value(&i, "a path");
        else if (argument == QLatin1String("--self-test-file"))
            options.selfTestFile = value(&i, "a path");
        else if (argument == QLatin1String("--screenshot"))
            options.screenshotPath = value(&i, "a path");
        else if (argument == QLatin1String("--screenshot-after-ms"))
            milliseconds(&i, &options.screenshotAfterMs);
        else if (argument == QLatin1String("--exit-after-ms"))
            milliseconds(&i, &options.exitAfterMs);
        else if (argument == QLatin1String("--allow-injected-keys-for-testing"))
            options.allowInjectedKeys = true;
        else if (argument == QLatin1String("--tray-check"))
            options.trayCheck = true;
        else if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            options.help = true;
        else if (argument.startsWith(QLatin1Char('-')))
            refuse(QStringLiteral("unknown option ") + argument);
        else
            refuse(QStringLiteral("unexpected argument %1 (a file is given with --file)").arg(argument));
    }
    // Without a file, or the self-test's Space, no window ever shows.
    if (!options.screenshotPath.isEmpty() && options.file.isEmpty() && options.selfTestFile.isEmpty())
        refuse(QStringLiteral("--screenshot: no window is shown without --file"));
    return options;
}

QString quickLookUsage()
{
    return QStringLiteral(
        "usage: GlimraQuickLook [--file <path>] [--screenshot <png> [--screenshot-after-ms MS]]\n"
        "                       [--self-test-file <path>] [--tray-check] [--exit-after-ms MS]\n"
        "                       [--allow-injected-keys-for-testing]\n"
        "Runs the session's quick-look agent: Space on a file selected in the file manager shows it.\n"
        "--file shows a file at start; --screenshot saves the window (needs --file or --self-test-file)\n"
        "and ends the run; MS values are clamped to 100..120000. Unknown options and malformed values\n"
        "end the run with 2.\n");
}

} // namespace quicklook
