// GlimraSurrogate's command line: the usage on request, and every fault
// refused at once with 2 and a line naming it, before any display is needed.
#include "tests/handler/handler_test_support.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(SurrogateCommandLine, HelpAndFaults)
{
    const struct {
        QStringList arguments;
        int exitCode;
        QByteArray said;  // on standard error; for --help on standard output
    } cases[] = {
        {{"--help"}, 0, "usage: GlimraSurrogate"},
        {{"--bogus-option"}, 2, "unknown option --bogus-option"},
        {{"--bench", "--runs", "abc"}, 2, "--runs: expected a number"},
        {{"--size", "0x0", "a.txt"}, 2, "--size: expected WxH"},
        {{"--handler"}, 2, "--handler: expected a path"},
        {{"a.txt", "b.txt"}, 2, "unexpected argument b.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess process;
        process.start(handler_test::builtSurrogateProgram(), c.arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), c.exitCode);
        EXPECT_TRUE((c.exitCode == 0 ? process.readAllStandardOutput() : process.readAllStandardError()).contains(c.said));
    }
}

} // namespace
