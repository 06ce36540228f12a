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

int usage()
{
    std::fprintf(stderr,
                 "usage: GlimraSurrogate [--handler <library>] [--txt] [--size WxH] <file>\n"
                 "       GlimraSurrogate --resolve [--size WxH] <file>\n"
                 "       GlimraSurrogate [--handler <library>] --bench [--runs N]\n"
                 "commands on standard input: rect L T R B | file <path> | preview | focus | key <vk> [up] |\n"
                 "  queryfocus | unload | new [path] | release | shot <png> | quit\n");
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
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QLatin1String("--handler") && !arguments.isEmpty()) {
            library = QFileInfo(arguments.takeFirst()).absoluteFilePath();
        } else if (argument == QLatin1String("--bench")) {
            bench = true;
        } else if (argument == QLatin1String("--resolve")) {
            resolve = true;
        } else if (argument == QLatin1String("--txt")) {
            txt = true;
        } else if (argument == QLatin1String("--runs") && !arguments.isEmpty()) {
            runs = std::max(1, arguments.takeFirst().toInt());
        } else if (argument == QLatin1String("--size") && !arguments.isEmpty()) {
            const QStringList size = arguments.takeFirst().split(QLatin1Char('x'));
            width = size.value(0).toInt();
            height = size.value(1).toInt();
            if (width < 1 || height < 1)
                return usage();
        } else if (!argument.startsWith(QLatin1String("--")) && file.isEmpty()) {
            file = QFileInfo(argument).absoluteFilePath();
        } else {
            return usage();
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
