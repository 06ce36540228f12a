// GlimraSurrogate: the shell's preview pane in miniature, for tests and as a
// demonstration. No file manager here loads preview handlers, so this program
// does what the shell would: it loads libGlimraHandler.so (the one beside it,
// or --handler), makes a pane window, hands a handler object the file, the
// pane and a rectangle, calls DoPreview, then runs commands read from
// standard input, one per line. With --resolve the class and the library
// are the ones the registry names for the file's extension, as the shell
// finds them, so a selection shown as Glimra's is tried for real.
//
//   GlimraSurrogate [--handler <library>] [--txt] [--size WxH] <file>
//   GlimraSurrogate --resolve [--size WxH] <file>
//   GlimraSurrogate [--handler <library>] --bench [--runs N]
#include "handler/handler_classes.h"
#include "handler/surrogate/surrogate.h"
#include "platform/program_files.h"
#include "platform/x11_window.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
constexpr int kDefaultBenchRuns = 10;

const char kUsage[] =
    "usage: GlimraSurrogate [--handler <library>] [--txt] [--size WxH] <file>\n"
    "       GlimraSurrogate --resolve [--size WxH] <file>\n"
    "       GlimraSurrogate [--handler <library>] --bench [--runs N]\n"
    "commands on standard input: rect L T R B | file <path> | preview | focus | key <vk> [up] |\n"
    "  queryfocus | unload | new [path] | release | shot <png> | quit\n";

// A refused command line: the fault, then the usage, and 2.
int usage(const QString& problem = QString())
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString library = platform::siblingFilePath(QStringLiteral("GlimraHandler.dll"));
    QString file;
    bool bench = false;
    bool txt = false;
    bool resolve = false;
    int runs = kDefaultBenchRuns;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    auto valueOf = [&arguments](QString* value) {
        if (arguments.isEmpty())
            return false;
        *value = arguments.takeFirst();
        return true;
    };
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        QString value;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (argument == QLatin1String("--handler")) {
            if (!valueOf(&value))
                return usage(QStringLiteral("--handler: expected a path"));
            library = QFileInfo(value).absoluteFilePath();
        } else if (argument == QLatin1String("--bench")) {
            bench = true;
        } else if (argument == QLatin1String("--resolve")) {
            resolve = true;
        } else if (argument == QLatin1String("--txt")) {
            txt = true;
        } else if (argument == QLatin1String("--runs")) {
            bool ok = false;
            runs = valueOf(&value) ? value.toInt(&ok, 10) : 0;
            if (!ok || runs < 1)
                return usage(QStringLiteral("--runs: expected a number"));
        } else if (argument == QLatin1String("--size")) {
            const QStringList size = valueOf(&value) ? value.split(QLatin1Char('x')) : QStringList();
            width = size.size() == 2 ? size[0].toInt() : 0;
            height = size.size() == 2 ? size[1].toInt() : 0;
            if (width < 1 || height < 1)
                return usage(QStringLiteral("--size: expected WxH"));
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return usage(QStringLiteral("unknown option ") + argument);
        } else if (file.isEmpty()) {
            file = QFileInfo(argument).absoluteFilePath();
        } else {
            return usage(QStringLiteral("unexpected argument ") + argument);
        }
    }
    if ((!bench && file.isEmpty()) || (resolve && bench))
        return usage();
    CLSID clsid = txt ? kTxtDemoClsid : kProductClsid;
    if (resolve) {
        const HRESULT resolved = Surrogate::resolveHandler(file, &clsid, &library);
        if (FAILED(resolved)) {
            std::fprintf(stderr, "GlimraSurrogate: no preview handler for %s hr=%s\n", file.toLocal8Bit().constData(),
                         platform::com::hresultText(resolved).toLatin1().constData());
            return 1;
        }
        std::fprintf(stdout, "resolved clsid=%s library=%s\n",
                     platform::com::stringFromGuid(clsid).toLatin1().constData(), library.toLocal8Bit().constData());
    }
    if (!platform::x11::available()) {
        std::fprintf(stderr, "GlimraSurrogate needs an X display\n");
        return 1;
    }

    Surrogate surrogate;
    if (!surrogate.load(library))
        return 1;
    if (!surrogate.createPane(width, height)) {
        std::fprintf(stderr, "GlimraSurrogate: cannot create the pane window\n");
        return 1;
    }
    if (bench)
        return surrogate.runBenchmark(runs);
    std::fprintf(stdout, "pane=%llu\n", static_cast<unsigned long long>(surrogate.pane()));
    std::fflush(stdout);
    RECT rect;
    rect.right = width;
    rect.bottom = height;
    surrogate.openHandler(clsid, file, rect);
    surrogate.readCommandsFromStdin();
    return QCoreApplication::exec();
}
