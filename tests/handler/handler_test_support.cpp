/*
 * Supplies what the handler tests run against: a scripted host server, a message window that takes
 * WM_CLOSE, and a private copy of the handler library loaded with dlopen. The two window classes
 * keep their windows on a WindowThread, so a test thread blocked in a send can still be answered.
 * StubHost passes the messages of its server and preview windows to respond, which records them
 * and picks the reply from a State shared with the test thread under a mutex. HandlerTest installs
 * short waits, a module path and scripted keys before a test and resets them afterwards.
 */
#include "tests/handler/handler_test_support.h"

#include "handler/class_factory.h"
#include "handler/handler_classes.h"
#include "handler/handler_module.h"
#include "platform/key_events.h"
#include "platform/message_window.h"
#include "platform/process.h"
#include "platform/program_files.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QtTest/QTest>

#include <condition_variable>
#include <map>

#include <dlfcn.h>

namespace handler_test {
namespace {

// A thread with an event loop that owns message windows; `run` executes a
// call there and waits for it.
class WindowThread {
public:
    WindowThread()
    {
        context_ = new QObject();
        // The context object must live on the new thread, since calls queued to it run in the
        // event loop of the thread it belongs to. A call queued before the loop is up waits until
        // it is.
        context_->moveToThread(&thread_);
        thread_.start();
    }
    ~WindowThread()
    {
        // Deleted on its own thread while the loop still runs. Calls posted to it that have not
        // run yet are dropped with it, so none runs after the owner's state is gone.
        run([this] { delete context_; });
        thread_.quit();
        thread_.wait();
    }
    // Must not be called from the window thread itself: a blocking queued call to the own thread
    // deadlocks. Since it returns only when the call is done, the caller can read what the call
    // wrote without a lock.
    void run(const std::function<void()>& call)
    {
        QMetaObject::invokeMethod(context_, call, Qt::BlockingQueuedConnection);
    }
    // Later on the window thread (never inside the caller's stack).
    void post(std::function<void()> call) { QTimer::singleShot(0, context_, std::move(call)); }

private:
    QThread thread_;
    QObject* context_ = nullptr;
};

// Turns a recorded code into the name that tests compare. A code missing from the table comes back
// as bare hex digits without a prefix, for example 255 as "ff".
QString commandName(std::uint64_t code)
{
    static const std::map<std::uint64_t, QString> names = {
        {std::uint64_t(HostCommand::Create), QStringLiteral("Create")},
        {std::uint64_t(HostCommand::SetRect), QStringLiteral("SetRect")},
        {std::uint64_t(HostCommand::Close), QStringLiteral("Close")},
        {std::uint64_t(HostCommand::FocusIn), QStringLiteral("FocusIn")},
        {std::uint64_t(HostCommand::KeyEvent), QStringLiteral("KeyEvent")},
        {std::uint64_t(HostCommand::SetFile), QStringLiteral("SetFile")},
        {0x54445843, QStringLiteral("TDXC")},
        {0x54445852, QStringLiteral("TDXR")},
        {0x5444584C, QStringLiteral("TDXL")},
        {platform::kWmClose, QStringLiteral("WM_CLOSE")},
    };
    const auto found = names.find(code);
    return found != names.end() ? found->second : QString::number(code, 16);
}

} // namespace

QStringList handlerLog(const QString& category)
{
    return glimra_test::logLines(platform::processId(), category);
}

// Counts lines, not occurrences: a line that holds the text twice adds one. The match is case
// sensitive.
int countLines(const QStringList& lines, const QString& needle)
{
    return int(lines.filter(needle).size());
}

// Shared between the test thread, which scripts and reads it, and the window thread, which runs
// respond. The window callbacks hold it as a raw pointer, so the window thread must end before the
// State does.
struct StubHost::State {
    mutable std::mutex mutex;
    std::vector<Call> calls;
    CreateReply createReply = CreateReply::Window;
    std::function<HWND()> createWindow;
    std::map<std::uint64_t, std::int64_t> replies;
    // 0 means that no command hangs.
    std::uint64_t hangs = 0;
    bool closesOnWmClose = true;
    std::condition_variable released;
    bool releasing = false;
    // Touched on the window thread only.
    std::unique_ptr<platform::MessageWindow> server;
    std::vector<std::unique_ptr<platform::MessageWindow>> previews;
    std::vector<HWND> created;
    std::unique_ptr<WindowThread> thread;
};

// Creates the server window on the window thread. Only the product class with an empty title gets
// the title made from this process's id; any other combination keeps the title as passed.
StubHost::StubHost(const QString& className, const QString& title) : state_(std::make_shared<State>())
{
    state_->thread = std::make_unique<WindowThread>();
    const QString serverTitle = title.isEmpty() && className == QLatin1String("GlimraHostServer")
        ? QStringLiteral("GlimraHost Server %1").arg(platform::processId())
        : title;
    State* state = state_.get();
    state->thread->run([state, className, serverTitle] {
        state->server = platform::MessageWindow::create(className, serverTitle);
        if (!state->server)
            return;
        const HWND server = state->server->handle();
        state->server->setHandler(
            [state, server](const platform::WindowMessage& message) { return respond(state, server, message); });
    });
    // Read without the lock, as run has already returned. It stays 0 if the window could not be
    // created.
    server_ = state_->server ? state_->server->handle() : 0;
}

// On the window thread: records the message and answers it.
std::int64_t StubHost::respond(State* state, HWND target, const platform::WindowMessage& message)
{
    // WM_CLOSE carries no command, so the message number itself stands as the code; for anything
    // else dwData does. Tests can thus compare both kinds in one list.
    const Call call {target, message.message == platform::kWmClose ? platform::kWmClose : message.dwData,
                     serverPayloadText(message.data)};
    // A unique_lock, because the wait for a hung command has to give the mutex up. While the
    // window thread hangs, the test can still read calls() and change the script.
    std::unique_lock<std::mutex> lock(state->mutex);
    state->calls.push_back(call);
    if (call.code == platform::kWmClose) {
        // Posted: the window goes on a later pass, outside its own handler.
        if (state->closesOnWmClose && state->server && target == state->server->handle())
            state->thread->post([state] {
                state->previews.clear();
                state->server.reset();
            });
        return 0;
    }
    if (state->hangs != 0 && call.code == state->hangs) {
        // Blocks the whole window thread, so no other request to this stub is answered either
        // until the destructor sets releasing. The predicate also covers a release that came
        // before the wait began.
        state->released.wait(lock, [state] { return state->releasing; });
        return 0;
    }
    if (call.code == std::uint64_t(HostCommand::Create) || call.code == 0x54445843) {
        if (state->createReply == CreateReply::Zero)
            return 0;
        HWND window = 0;
        // The supplied function runs on the window thread with the mutex held, so it must not call
        // back into the StubHost, whose setters and getters lock the same mutex.
        if (state->createWindow) {
            window = state->createWindow();
        } else if (auto preview = platform::MessageWindow::create(QStringLiteral("GlimraHostContainer"), QString())) {
            window = preview->handle();
            // Previews answer through the same function with their own handle as target, which
            // puts the requests to all windows into one ordered list.
            preview->setHandler(
                [state, window](const platform::WindowMessage& message) { return respond(state, window, message); });
            state->previews.push_back(std::move(preview));
        }
        // A window that could not be made is recorded as 0 and also answered as 0, which the
        // sender sees as a failed create.
        state->created.push_back(window);
        return std::int64_t(window);
    }
    if (call.code == std::uint64_t(HostCommand::Close) || call.code == 0x5444584C) {
        // The first line of the payload is the window handle in decimal. Text that is no number
        // gives 0 and matches no preview, and the request is still answered below.
        const HWND closing = call.text.section(QLatin1Char('\n'), 0, 0).toULongLong();
        for (auto it = state->previews.begin(); it != state->previews.end(); ++it) {
            if ((*it)->handle() == closing) {
                state->previews.erase(it);
                break;
            }
        }
    }
    // Reached only by commands that did not return above, so a reply set for Create, for WM_CLOSE
    // or for the hanging code has no effect.
    const auto reply = state->replies.find(call.code);
    return reply != state->replies.end() ? reply->second : 1;
}

// The order matters: a hung respond call has to be released first, because stop() runs a blocking
// call on that same thread and would otherwise wait forever. The thread goes last, once its
// windows are destroyed.
StubHost::~StubHost()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->releasing = true;
    }
    state_->released.notify_all();
    stop();
    state_->thread.reset();
}

void StubHost::setCreateReply(CreateReply reply)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->createReply = reply;
}

void StubHost::setCreateWindow(std::function<HWND()> make)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->createWindow = std::move(make);
}

void StubHost::setReply(std::uint64_t code, std::int64_t reply)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->replies[code] = reply;
}

// Holds a single code, so a second call replaces the first. Passing 0 turns hanging off for later
// requests, but does not wake one that already waits.
void StubHost::setHangs(std::uint64_t code)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->hangs = code;
}

void StubHost::setClosesOnWmClose(bool closes)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->closesOnWmClose = closes;
}

// Returns a copy taken under the lock, so the caller can walk it while the window thread records
// more.
std::vector<StubHost::Call> StubHost::calls() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->calls;
}

QStringList StubHost::callNames() const
{
    QStringList names;
    for (const Call& call : calls())
        names.append(commandName(call.code));
    return names;
}

std::vector<HWND> StubHost::createdWindows() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->created;
}

// Windows are destroyed on the thread that made them. server() keeps returning the old handle
// afterwards, and a second call, such as the destructor's, finds nothing left to destroy.
void StubHost::stop()
{
    State* state = state_.get();
    state->thread->run([state] {
        state->previews.clear();
        state->server.reset();
    });
}

struct MessageOnlyWindow::State {
    // Atomic because the window thread sets it while the test thread polls it through closed().
    std::atomic<bool> closed {false};
    std::unique_ptr<platform::MessageWindow> window;
    std::unique_ptr<WindowThread> thread;
};

MessageOnlyWindow::MessageOnlyWindow(const QString& className) : state_(std::make_shared<State>())
{
    state_->thread = std::make_unique<WindowThread>();
    State* state = state_.get();
    state->thread->run([state, className] {
        state->window = platform::MessageWindow::create(className, QString());
        if (state->window)
            state->window->setHandler([state](const platform::WindowMessage& message) -> std::int64_t {
                // WM_CLOSE is only noted; the window stays until the destructor, so its handle
                // remains valid for the test.
                if (message.message == platform::kWmClose)
                    state->closed = true;
                return 0;
            });
    });
    handle_ = state->window ? state->window->handle() : 0;
}

MessageOnlyWindow::~MessageOnlyWindow()
{
    State* state = state_.get();
    // The window is destroyed on its own thread, which therefore has to be still running.
    state->thread->run([state] { state->window.reset(); });
    state->thread.reset();
}

bool MessageOnlyWindow::closed() const
{
    return state_->closed;
}

// Builds a fresh folder with a copy of the library and, as the options ask, links to the host
// programs beside it. If the copy or the load fails, loaded() is false and the function pointers
// stay null, so tests should check it first.
HandlerLibrary::HandlerLibrary(Options options)
{
    folder_ = glimra_test::makeTempDir(QStringLiteral("handler-library"));
    path_ = folder_ + QStringLiteral("/libGlimraHandler.so");
    if (!QFile::copy(builtHandlerLibrary(), path_))
        return;
    if (options.withHost)
        QFile::link(builtHostProgram(), folder_ + QLatin1Char('/') + platform::platformFileName(QStringLiteral("GlimraHost.exe")));
    if (options.withTxtHost)
        QFile::link(builtTxtHostStub(),
                    folder_ + QLatin1Char('/') + platform::platformFileName(QStringLiteral("GlimraTxtNoFocusHost.exe")));
    // RTLD_NOW makes a missing symbol fail the load here instead of at some later call. RTLD_LOCAL
    // keeps the library's exports out of the global scope, so they are looked up through this
    // handle.
    library_ = ::dlopen(QFile::encodeName(path_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library_)
        return;
    getClassObject = reinterpret_cast<DllGetClassObjectFunction>(symbol("DllGetClassObject"));
    canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(symbol("DllCanUnloadNow"));
    registerServer = reinterpret_cast<DllRegisterServerFunction>(symbol("DllRegisterServer"));
    unregisterServer = reinterpret_cast<DllUnregisterServerFunction>(symbol("DllUnregisterServer"));
}

// The library stays loaded: its static objects may be registered with Qt,
// and the test process ends soon anyway.
HandlerLibrary::~HandlerLibrary() = default;

// Null both when the library is not loaded and when it does not export the name.
void* HandlerLibrary::symbol(const char* name) const
{
    return library_ ? ::dlsym(library_, name) : nullptr;
}

QString builtHandlerLibrary()
{
    return QStringLiteral(GLIMRA_HANDLER_LIBRARY);
}

QString builtHostProgram()
{
    return QStringLiteral(GLIMRA_HOST_PROGRAM);
}

QString builtSurrogateProgram()
{
    return QStringLiteral(GLIMRA_SURROGATE_PROGRAM);
}

QString builtTxtHostStub()
{
    return QStringLiteral(GLIMRA_TXT_HOST_STUB);
}

// PNG is written whatever extension the name has, and being lossless it keeps the exact colour for
// pixel checks. An empty name becomes colour.png.
QString writeColourImage(std::uint32_t colour, int width, int height, const QString& name)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(colour));
    const QString path = glimra_test::makeTempDir(QStringLiteral("image")) + QLatin1Char('/')
        + (name.isEmpty() ? QStringLiteral("colour.png") : name);
    image.save(path, "PNG");
    return path;
}

// Returns an empty Ref if either step fails, so callers test it before use. The factory is
// released on return, leaving the handler as the only object made here.
Ref<IPreviewHandler> createHandler(const CLSID& clsid)
{
    Ref<IClassFactory> factory;
    Ref<IPreviewHandler> handler;
    if (SUCCEEDED(DllGetClassObject(clsid, IID_IClassFactory, factory.out())))
        factory->CreateInstance(nullptr, IID_IPreviewHandler, handler.out());
    return handler;
}

// Any failure to get the interface is reported as E_NOINTERFACE; otherwise the result is that of
// Initialize. The handler must not be null.
HRESULT initialize(IPreviewHandler* handler, const QString& path)
{
    Ref<IInitializeWithFile> init;
    if (FAILED(handler->QueryInterface(IID_IInitializeWithFile, init.out())))
        return E_NOINTERFACE;
    // Kept in a variable because the pointer from c_str() must stay valid through the call.
    const std::wstring wide = path.toStdWString();
    return init->Initialize(wide.c_str(), 0);
}

// Takes edges, not a size: rectOf(5, 6, 105, 56) is 100 wide and 50 high.
RECT rectOf(int left, int top, int right, int bottom)
{
    RECT rect;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    return rect;
}

void HandlerTest::SetUp()
{
    // A reference to the module's shared settings, so a test may shorten the waits further and
    // TearDown undoes that as well.
    handler_module::Timings& timings = handler_module::timings();
    timings.createSendMs = 3000;
    timings.sendMs = 3000;
    timings.serverWaitMs = 300;
    timings.oldServerWaitMs = 100;
    timings.txtServerWaitMs = 3000;
    timings.pollMs = 5;
    moduleFolder = glimra_test::makeTempDir(QStringLiteral("module"));
    handler_module::setModuleFilePathForTesting(moduleFolder + QStringLiteral("/libGlimraHandler.so"));
    // The callback captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Keys other than Shift and Ctrl read as up.
    handler_module::setKeyStateForTesting([this](int key) {
        return (key == platform::vk::kShift && shift_) || (key == platform::vk::kControl && ctrl_);
    });
}

void HandlerTest::TearDown()
{
    handler_module::setKeyStateForTesting(nullptr);
    handler_module::setModuleFilePathForTesting(QString());
    handler_module::timings() = handler_module::Timings();
}

void HandlerTest::setKeys(bool shift, bool ctrl)
{
    shift_ = shift;
    ctrl_ = ctrl;
}

void endHostsOf(std::int64_t ownerPid)
{
    const QString owner = QString::number(ownerPid);
    std::vector<platform::ProcessId> ended;
    for (const platform::ProcessEntry& process : platform::listProcesses()) {
        // The flag and its value are separate arguments, as in "--server-owner", "4242". If the
        // flag comes last, value() gives an empty string, which matches no owner.
        const int at = process.commandLine.indexOf(QStringLiteral("--server-owner"));
        if (at >= 0 && process.commandLine.value(at + 1) == owner && platform::endProcess(process.pid))
            ended.push_back(process.pid);
    }
    for (const platform::ProcessId pid : ended)
        (void)QTest::qWaitFor([pid] { return !platform::isProcessAlive(pid); }, 10000);
}

} // namespace handler_test
