/*
 * Feeds short argument lists to the option parser and checks the fields it fills in. The lists go
 * through a helper that puts a program name in front, except for one bare list which shows that
 * the first entry is skipped. Bad input never stops the parsing: a fault becomes text in
 * `problem`, the first one stays, and the options after it are still read.
 */
#include "viewer/quicklook_options.h"

#include <gtest/gtest.h>

using quicklook::parseQuickLookOptions;
using quicklook::QuickLookOptions;

namespace {

QuickLookOptions parse(std::initializer_list<const char*> arguments)
{
    QStringList list {QStringLiteral("GlimraQuickLook")};
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    return parseQuickLookOptions(list);
}

TEST(QuickLookOptions, DefaultsAndFlags)
{
    const QuickLookOptions none = parse({});
    EXPECT_TRUE(none.file.isEmpty());
    // These defaults matter below, since an unreadable value falls back to them; -1 cannot be
    // confused with a given exit time, which is at least 100.
    EXPECT_EQ(none.screenshotAfterMs, 1300);
    EXPECT_EQ(none.exitAfterMs, -1);
    EXPECT_FALSE(none.allowInjectedKeys);
    EXPECT_FALSE(none.trayCheck);

    // Both --unknown and -x are faults, yet the self-test file behind them is still taken.
    const QuickLookOptions flags =
        parse({"--tray-check", "--allow-injected-keys-for-testing", "--unknown", "-x", "--self-test-file", "a b.txt"});
    EXPECT_TRUE(flags.trayCheck);
    EXPECT_TRUE(flags.allowInjectedKeys);
    EXPECT_EQ(flags.selfTestFile, QStringLiteral("a b.txt"));
    EXPECT_EQ(flags.problem, QStringLiteral("unknown option --unknown")) << "the first fault is the one told";
    // The program's own name is never an option, and names are case-sensitive.
    EXPECT_FALSE(parseQuickLookOptions({QStringLiteral("--tray-check")}).trayCheck);
    EXPECT_FALSE(parse({"--Tray-Check"}).trayCheck);
}

TEST(QuickLookOptions, MillisecondsAreClampedAndBadValuesKeepTheDefault)
{
    struct Case {
        const char* value;
        int screenshotAfterMs;
    };
    // Numbers are pulled into 100 to 120000: 5 and -40 become 100, 999999 becomes 120000. Text
    // that is no number, the empty one included, leaves 1300.
    const Case cases[] = {{"5", 100}, {"999999", 120000}, {"2500", 2500}, {"abc", 1300}, {"", 1300}, {"-40", 100}};
    for (const Case& c : cases)
        EXPECT_EQ(parse({"--screenshot-after-ms", c.value}).screenshotAfterMs, c.screenshotAfterMs) << c.value;
    EXPECT_EQ(parse({"--screenshot-after-ms"}).screenshotAfterMs, 1300) << "no value";
    EXPECT_EQ(parse({"--exit-after-ms", "0"}).exitAfterMs, 100);
    EXPECT_EQ(parse({"--exit-after-ms", "later"}).exitAfterMs, -1);
}

TEST(QuickLookOptions, ValuesTakeTheNextArgumentAndTheLaterOptionWins)
{
    EXPECT_TRUE(parse({"--file"}).file.isEmpty()) << "the last argument has no value";
    // The value is taken as is, even when it looks like an option.
    EXPECT_EQ(parse({"--file", "--tray-check"}).file, QStringLiteral("--tray-check"));
    // The word was used up as the path, so it does not set the flag as well.
    EXPECT_FALSE(parse({"--file", "--tray-check"}).trayCheck);

    // Paths are simply replaced by the later option, while the delay goes from 400 to "x" and
    // stays at 400.
    const QuickLookOptions twice =
        parse({"--file", "a.md", "--screenshot", "one.png", "--file", "b.md", "--screenshot-after-ms", "400",
               "--screenshot", "two.png", "--screenshot-after-ms", "x"});
    EXPECT_EQ(twice.file, QStringLiteral("b.md"));
    EXPECT_EQ(twice.screenshotPath, QStringLiteral("two.png"));
    EXPECT_EQ(twice.screenshotAfterMs, 400) << "an unparsable later value keeps the earlier one";
}

TEST(QuickLookOptions, FaultsAreNamed)
{
    // An empty problem means that the line is accepted. The need for --file is judged over the
    // whole list, and --self-test-file meets it too.
    const struct {
        std::initializer_list<const char*> arguments;
        const char* problem;
    } cases[] = {
        {{"--bogus-option"}, "unknown option --bogus-option"},
        {{"--exit-after-ms", "later"}, "--exit-after-ms: expected milliseconds"},
        {{"--file"}, "--file: expected a path"},
        {{"a.pdf"}, "unexpected argument a.pdf (a file is given with --file)"},
        {{"--screenshot", "ok.png"}, "--screenshot: no window is shown without --file"},
        {{"--file", "a.pdf", "--screenshot", "ok.png", "--exit-after-ms", "500"}, ""},
        {{"--self-test-file", "a.pdf", "--screenshot", "ok.png"}, ""},
    };
    for (const auto& c : cases) {
        const QuickLookOptions o = parse(c.arguments);
        EXPECT_EQ(o.problem.toStdString(), c.problem);
    }
    EXPECT_TRUE(parse({"--help"}).help);
}

} // namespace
