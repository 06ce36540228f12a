/*
 * Plays the shell's part towards a preview handler library. The library is loaded and a pane
 * window made first; after that openHandler creates objects that all draw in that one pane and are
 * kept as a stack, where commands go to the newest. Commands arrive from standard input through
 * the event loop, and calls made through timed print their result and duration. The benchmark runs
 * without the event loop, calls the handler directly, and judges by the pane's pixels when a
 * preview is really visible.
 */
#include "handler/surrogate/surrogate.h"

#include "handler/handler_classes.h"
#include "platform/message_window.h"
#include "platform/process.h"
#include "platform/shell_association.h"
#include "platform/x11_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

namespace x11 = platform::x11;

namespace {

// How long a benchmark run may wait for the pixels, and its sampling step.
constexpr int kPixelWaitMs = 20000;
constexpr int kPixelPollMs = 2;
// Every fourth pixel each way is looked at: a 640 by 480 pane gives 160 * 120 = 19200 samples
// instead of 307200.
constexpr int kSampleStep = 4;

// The site the shell hands a handler: it answers IUnknown and nothing else.
class Site final : public IUnknown {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid != IID_IUnknown)
            return E_NOINTERFACE;
        *out = static_cast<IUnknown*>(this);
        // The caller gets a reference of its own, as COM requires, and gives it back with Release.
        // Release only counts and deletes nothing, because the one Site is a static object.
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override { return --references_; }

private:
    ULONG references_ = 1; // the surrogate's own, never given back
};

// One site serves all handlers. Being static, it outlives the Surrogate in main, so a handler may
// hold the pointer until it is released.
Site& site()
{
    static Site value;
    return value;
}

void printLine(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    // Output to a pipe is buffered in blocks, so without the flush a program driving this one
    // would wait for a line already printed.
    std::fflush(stdout);
}

QString hr(HRESULT value)
{
    return platform::com::hresultText(value);
}

// Takes a copy, so the sort leaves the caller's values in run order for the report. An even count
// gives the mean of the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. No values give
// 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

Surrogate::Surrogate() = default;

Surrogate::~Surrogate()
{
    // The handlers go before the pane, since they were given it as their parent window.
    // releaseHandler returns false once the stack is empty, which ends the loop.
    while (releaseHandler()) {
    }
    if (pane_)
        x11::destroyWindow(pane_);
    // The library stays loaded: a host may still be finishing requests it made.
}

// Goes from extension to class id to library path, each lookup only after the one before it
// succeeded. When the last one fails, *clsid has already been written, so the outputs count only
// on success.
HRESULT Surrogate::resolveHandler(const QString& path, CLSID* clsid, QString* library)
{
    // A name without an extension, or one whose "extension" would name a
    // registry path, has no association (E_INVALIDARG).
    const QString suffix = QFileInfo(path).suffix();
    // Only the last suffix counts: a.tar.gz is looked up as .gz. An unusable suffix leaves this
    // empty, and the query below turns that into the error.
    QString extension;
    if (!suffix.isEmpty() && !suffix.contains(QLatin1Char('\\')))
        extension = QLatin1Char('.') + suffix;
    QString text;
    HRESULT result = platform::shell::queryShellExtension(extension, platform::com::stringFromGuid(IID_IPreviewHandler), &text);
    if (SUCCEEDED(result))
        result = platform::com::clsidFromString(text, clsid);
    if (SUCCEEDED(result))
        result = platform::shell::inprocServerPath(platform::com::stringFromGuid(*clsid), library);
    return result;
}

bool Surrogate::load(const QString& libraryPath)
{
    // RTLD_NOW makes an unresolved symbol fail here, with a message, and not in the middle of a
    // later call. RTLD_LOCAL keeps the library's symbols from being used to resolve those of
    // libraries loaded later.
    library_ = ::dlopen(libraryPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
        std::fprintf(stderr, "GlimraSurrogate: cannot load %s: %s\n", libraryPath.toLocal8Bit().constData(),
                     ::dlerror());
        return false;
    }
    getClassObject_ = reinterpret_cast<DllGetClassObjectFunction>(::dlsym(library_, "DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<DllCanUnloadNowFunction>(::dlsym(library_, "DllCanUnloadNow"));
    if (!getClassObject_ || !canUnloadNow_) {
        std::fprintf(stderr, "GlimraSurrogate: %s lacks the server exports\n", libraryPath.toLocal8Bit().constData());
        return false;
    }
    return true;
}

std::uint64_t Surrogate::createPane(int width, int height)
{
    pane_ = x11::createWindow(0, QRect(0, 0, width, height), QStringLiteral("GlimraSurrogatePane"), kPaneColour);
    if (pane_) {
        x11::mapWindow(pane_);
        // The window has to exist on the X server before its id is handed on, because the preview
        // host that receives it is another process.
        x11::sync();
    }
    return pane_;
}

// Hands the call's result through unchanged, so callers can test it as if they had made the call
// directly. With quiet_ set it prints nothing.
HRESULT Surrogate::timed(const QString& name, const std::function<HRESULT()>& call, const QString& extra)
{
    QElapsedTimer clock;
    clock.start();
    const HRESULT result = call();
    if (!quiet_)
        printLine(name + QStringLiteral(" hr=") + hr(result) + QStringLiteral(" ms=") + QString::number(clock.elapsed())
                  + extra);
    return result;
}

// The pointer leads into handlers_, so fetch it again after a handler is opened or released.
Surrogate::Handler* Surrogate::current()
{
    return handlers_.empty() ? nullptr : &handlers_.back();
}

bool Surrogate::openHandler(const CLSID& clsid, const QString& path, const RECT& rect)
{
    // Remembered before anything can fail, so a later "new" command can try again with the same
    // class, file and rect.
    clsid_ = clsid;
    filePath_ = path;
    rect_ = rect;
    IClassFactory* factory = nullptr;
    if (FAILED(timed(QStringLiteral("DllGetClassObject"), [&] {
            return getClassObject_(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
        })))
        return false;
    Handler handler;
    const HRESULT created = timed(QStringLiteral("CreateInstance"), [&] {
        return factory->CreateInstance(nullptr, IID_IPreviewHandler, reinterpret_cast<void**>(&handler.preview));
    });
    // The factory is needed for one object only and is released whether or not that succeeded.
    factory->Release();
    if (FAILED(created))
        return false;
    // This interface is optional. Without it initialize stays null, Initialize is skipped here and
    // the "file" command is not accepted.
    handler.preview->QueryInterface(IID_IInitializeWithFile, reinterpret_cast<void**>(&handler.initialize));
    // From here the stack owns both references, so releaseHandler gives them back even if a call
    // below fails. Such failures show only in the printed lines; the return value says that an
    // object was made.
    handlers_.push_back(handler);
    const std::wstring wide = path.toStdWString();
    if (handler.initialize)
        timed(QStringLiteral("Initialize"), [&] { return handler.initialize->Initialize(wide.c_str(), 0); });
    IObjectWithSite* withSite = nullptr;
    if (SUCCEEDED(handler.preview->QueryInterface(IID_IObjectWithSite, reinterpret_cast<void**>(&withSite)))) {
        timed(QStringLiteral("SetSite"), [&] { return withSite->SetSite(&site()); });
        withSite->Release();
    }
    // The pane and the file must both be known before DoPreview, which PreviewHandler refuses
    // without them.
    timed(QStringLiteral("SetWindow"), [&] { return handler.preview->SetWindow(pane_, &rect_); });
    timed(QStringLiteral("DoPreview"), [&] { return handler.preview->DoPreview(); });
    return true;
}

bool Surrogate::releaseHandler()
{
    if (handlers_.empty())
        return false;
    // Taken off the stack before the releases, so that current() cannot return an object that is
    // already gone.
    Handler handler = handlers_.back();
    handlers_.pop_back();
    // This reference goes first, which leaves the timed Release below as the surrogate's last one.
    // The count is then 0 unless someone else holds the object, and the time includes its
    // destruction.
    if (handler.initialize)
        handler.initialize->Release();
    QElapsedTimer clock;
    clock.start();
    const ULONG count = handler.preview->Release();
    if (!quiet_)
        printLine(QStringLiteral("Release count=%1 ms=%2").arg(count).arg(clock.elapsed()));
    return true;
}

// Returns false only for "quit". A command that is unknown or has the wrong arguments prints a
// line and the session goes on.
bool Surrogate::runCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    const QString command = words.first();
    // Everything after the first space, so a path may contain spaces: in "file /a/my pic.png" the
    // argument is /a/my pic.png, although words has three entries.
    const QString argument = line.section(QLatin1Char(' '), 1).trimmed();
    Handler* handler = current();
    if (command == QLatin1String("quit")) {
        printLine(QStringLiteral("quit"));
        return false;
    }
    if (command == QLatin1String("new")) {
        // The new object is put on top of the current one, which stays alive in the same pane
        // until the newer is released.
        openHandler(clsid_, argument.isEmpty() ? filePath_ : argument, rect_);
        return true;
    }
    if (command == QLatin1String("shot")) {
        const x11::WindowPixels pixels = x11::captureWindow(pane_);
        // QImage does not copy these bytes, so pixels must live until the save is done. Each row
        // is width * 4 bytes.
        QImage image(reinterpret_cast<const uchar*>(pixels.bgrx.constData()), pixels.width, pixels.height,
                     pixels.width * 4, QImage::Format_RGB32);
        const bool saved = !pixels.bgrx.isEmpty() && image.save(argument, "PNG");
        printLine(QStringLiteral("shot ok=%1 path=").arg(saved ? 1 : 0) + argument);
        return true;
    }
    if (!handler) {
        printLine(command + QStringLiteral(" skipped: no handler object"));
        return true;
    }
    IPreviewHandler* preview = handler->preview;
    // Numbers that do not parse become 0. With a wrong count of words the line falls through to
    // the unknown command message.
    if (command == QLatin1String("rect") && words.size() == 5) {
        rect_.left = words.at(1).toInt();
        rect_.top = words.at(2).toInt();
        rect_.right = words.at(3).toInt();
        rect_.bottom = words.at(4).toInt();
        timed(QStringLiteral("SetRect"), [&] { return preview->SetRect(&rect_); });
    } else if (command == QLatin1String("file") && !argument.isEmpty() && handler->initialize) {
        filePath_ = argument;
        const std::wstring wide = argument.toStdWString();
        timed(QStringLiteral("Initialize"), [&] { return handler->initialize->Initialize(wide.c_str(), 0); });
        // The same object gets the new file, so this exercises the handler's reuse of its window.
        timed(QStringLiteral("DoPreview"), [&] { return preview->DoPreview(); });
    } else if (command == QLatin1String("preview")) {
        timed(QStringLiteral("DoPreview"), [&] { return preview->DoPreview(); });
    } else if (command == QLatin1String("focus")) {
        timed(QStringLiteral("SetFocus"), [&] { return preview->SetFocus(); });
    } else if (command == QLatin1String("key") && words.size() >= 2) {
        MSG message;
        message.hwnd = pane_;
        message.message = words.value(2) == QLatin1String("up") ? WM_KEYUP : WM_KEYDOWN;
        // The key code is read as decimal: "key 67" sends 67, while "key 0x43" would send 0.
        message.wParam = words.at(1).toULongLong();
        timed(QStringLiteral("TranslateAccelerator"), [&] { return preview->TranslateAccelerator(&message); });
    } else if (command == QLatin1String("queryfocus")) {
        HWND focus = 0;
        // Called ahead of timed because the window number goes into the text passed to it; the
        // lambda only hands the result back.
        const HRESULT result = preview->QueryFocus(&focus);
        timed(QStringLiteral("QueryFocus"), [&] { return result; }, QStringLiteral(" hwnd=%1").arg(focus));
    } else if (command == QLatin1String("unload")) {
        timed(QStringLiteral("Unload"), [&] { return preview->Unload(); });
    } else if (command == QLatin1String("release")) {
        // After this, handler and preview are no longer valid, and nothing below uses them.
        releaseHandler();
    } else {
        printLine(QStringLiteral("unknown command: ") + line);
    }
    return true;
}

// Only sets up the notifier. Nothing is read until the event loop runs, which main starts
// afterwards.
void Surrogate::readCommandsFromStdin()
{
    stdinNotifier_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    connect(stdinNotifier_.get(), &QSocketNotifier::activated, this, &Surrogate::readStdin);
}

void Surrogate::readStdin()
{
    char buffer[4096];
    // One read for each activation, as a second could block with no input waiting.
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // End of input and a read error both end the program. A last line without a newline is not
    // run.
    if (got <= 0) {
        stdinNotifier_->setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    stdinBuffer_.append(buffer, int(got));
    // One read may bring several commands or part of one. After "focus\nun" the first is run and
    // "un" stays in the buffer until its newline comes.
    for (int end = stdinBuffer_.indexOf('\n'); end >= 0; end = stdinBuffer_.indexOf('\n')) {
        const QString line = QString::fromLocal8Bit(stdinBuffer_.left(end)).trimmed();
        stdinBuffer_.remove(0, end + 1);
        if (!runCommand(line)) {
            // Lines that came after "quit" are not run.
            stdinNotifier_->setEnabled(false);
            QCoreApplication::quit();
            return;
        }
    }
}

std::int64_t Surrogate::hostServerPid()
{
    // The name ends in this process's id, so in process 4321 it is "GlimraHost Server 4321" and
    // another surrogate's host is not matched. Without such a window the result is 0.
    const auto server = platform::findWindow(QStringLiteral("GlimraHostServer"),
                                             QStringLiteral("GlimraHost Server %1").arg(platform::processId()));
    const auto info = platform::messageWindowInfo(server);
    return info ? info->pid : 0;
}

bool Surrogate::paneShows(std::uint32_t colour) const
{
    const x11::WindowPixels pixels = x11::captureWindow(pane_);
    int samples = 0;
    int matches = 0;
    for (int y = 0; y < pixels.height; y += kSampleStep) {
        for (int x = 0; x < pixels.width; x += kSampleStep) {
            ++samples;
            matches += pixels.rgbAt(x, y) == colour;
        }
    }
    // A quarter of the samples is enough, so the picture need not fill the pane: 4800 of 19200 at
    // 640 by 480. An empty capture has no samples and counts as not showing.
    return samples > 0 && matches * 4 >= samples;
}

// Measures three cases: cold opens with the host process ended first, warm opens where nothing
// here ends it, and file switches on one live object.
int Surrogate::runBenchmark(int runs)
{
    constexpr std::uint32_t kColours[] = {0xc02020, 0x2040c0};
    QTemporaryDir folder;
    QString files[2];
    for (int i = 0; i < 2; ++i) {
        // Each fixture is a single plain colour, and PNG keeps it exactly, so paneShows can
        // compare pixels for equality and tell the two files apart.
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(kColours[i]));
        files[i] = folder.filePath(QStringLiteral("fixture-%1.png").arg(i));
        if (!image.save(files[i])) {
            std::fprintf(stderr, "GlimraSurrogate: cannot write the fixtures\n");
            return 1;
        }
    }
    RECT rect;
    rect.right = 640;
    rect.bottom = 480;
    quiet_ = true;
    // The condition is tried before the first sleep, so one that already holds costs no wait. It
    // gives up after kPixelWaitMs.
    const auto waitFor = [&](auto condition) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > kPixelWaitMs)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(kPixelPollMs));
        }
        return true;
    };
    // Waits for the process to end and then for its server window to be gone; only the second wait
    // decides the result. With no host running it succeeds at once.
    const auto endHost = [&] {
        if (const std::int64_t pid = hostServerPid()) {
            platform::endProcess(pid);
            waitFor([pid] { return !platform::isProcessAlive(pid); });
        }
        return waitFor([] { return hostServerPid() == 0; });
    };
    std::vector<double> cold;
    std::vector<double> warm;
    std::vector<double> switched;
    bool ok = true;
    const auto measureOpen = [&](std::vector<double>* into) {
        IClassFactory* factory = nullptr;
        getClassObject_(kProductClsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
        Handler handler;
        if (!factory || FAILED(factory->CreateInstance(nullptr, IID_IPreviewHandler,
                                                       reinterpret_cast<void**>(&handler.preview)))) {
            if (factory)
                factory->Release();
            return false;
        }
        factory->Release();
        handler.preview->QueryInterface(IID_IInitializeWithFile, reinterpret_cast<void**>(&handler.initialize));
        const std::wstring wide = files[0].toStdWString();
        handler.initialize->Initialize(wide.c_str(), 0);
        handler.preview->SetWindow(pane_, &rect);
        handlers_.push_back(handler);
        // The clock starts after creation, Initialize and SetWindow, so the figure covers
        // DoPreview up to the first sample that shows the colour.
        const auto start = std::chrono::steady_clock::now();
        const bool shown = SUCCEEDED(handler.preview->DoPreview()) && waitFor([&] { return paneShows(kColours[0]); });
        into->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return shown;
    };
    const auto closeAll = [&] {
        while (releaseHandler()) {
        }
        // The pane must lose both colours before the next run, or that run would find the old
        // pixels and stop its clock at once.
        return waitFor([&] { return !paneShows(kColours[0]) && !paneShows(kColours[1]); });
    };

    // The first step that fails clears ok, which skips the remaining runs here and in the later
    // groups.
    for (int run = 0; run < runs && ok; ++run)
        ok = endHost() && measureOpen(&cold) && closeAll();
    for (int run = 0; run < runs && ok; ++run)
        ok = measureOpen(&warm) && closeAll();
    if (ok && measureOpen(&warm)) {
        // This open only provides the object for the switches. Its time is dropped, so warm keeps
        // one figure for each of its runs.
        warm.pop_back();
        for (int run = 0; run < runs && ok; ++run) {
            // The open above showed file 0, so run 0 goes to 1, run 1 back to 0 and so on. The
            // colour awaited is then never the one already on show.
            const int next = (run + 1) % 2;
            const std::wstring wide = files[next].toStdWString();
            Handler* handler = current();
            // Unlike the opens, a switch counts Initialize in its time.
            const auto start = std::chrono::steady_clock::now();
            handler->initialize->Initialize(wide.c_str(), 0);
            ok = SUCCEEDED(handler->preview->DoPreview()) && waitFor([&] { return paneShows(kColours[next]); });
            switched.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // Reached after a failure too, so no handler stays open and the host is asked to end before
    // the report.
    closeAll();
    endHost();
    const auto report = [](const char* name, const std::vector<double>& values) {
        QStringList each;
        for (double value : values)
            each.append(QString::number(value, 'f', 1));
        // Two runs of 10.0 and 15.0 print as "cold median=12.5 ms runs=2 [10.0 15.0]". After a
        // failure the list holds what was measured until then, the failed wait included.
        printLine(QStringLiteral("%1 median=%2 ms runs=%3 [%4]")
                      .arg(QLatin1String(name))
                      .arg(median(values), 0, 'f', 1)
                      .arg(values.size())
                      .arg(each.join(QLatin1Char(' '))));
    };
    report("cold", cold);
    report("warm", warm);
    report("switch", switched);
    if (!ok)
        std::fprintf(stderr, "GlimraSurrogate: a run did not show its fixture\n");
    return ok ? 0 : 1;
}
