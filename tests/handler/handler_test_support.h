#pragma once

#include "host/host_command.h"
#include "platform/com.h"
#include "platform/message_window.h"
#include "tests/support/log_lines.h"
#include "tests/support/qt_print.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace handler_test {

// This process's "GlimraHandler" (or other category's) log lines.
QStringList handlerLog(const QString& category = QStringLiteral("GlimraHandler"));
// How many lines contain the text.
int countLines(const QStringList& lines, const QString& needle);

// A host server window of this process, scripted: it records every request
// (server and preview windows alike) and answers as told. Its windows live
// on a thread of their own, so the handler's blocking sends from the test's
// thread reach them.
class StubHost {
public:
    enum class CreateReply { Window, Zero };
    struct Call {
        std::uint64_t target = 0;
        std::uint64_t code = 0; // a HostCommand or TxtHostCommand, or kWmClose
        QString text;
    };

    // className and title of the server window; empty title = the product
    // host's for this process.
    explicit StubHost(const QString& className = QStringLiteral("GlimraHostServer"), const QString& title = QString());
    ~StubHost();

    HWND server() const { return server_; }
    // What Create answers, and the reply of the other commands (default 1).
    void setCreateReply(CreateReply reply);
    // Create answers this window instead of making one (X11 tests).
    void setCreateWindow(std::function<HWND()> make);
    void setReply(std::uint64_t code, std::int64_t reply);
    // Requests with this code are never answered (the stub's thread waits
    // until the stub ends), as by a hung host.
    void setHangs(std::uint64_t code);
    // Whether WM_CLOSE ends the server window (default true).
    void setClosesOnWmClose(bool closes);

    std::vector<Call> calls() const;
    // Command names in order: "Create", "SetRect", "Close", "FocusIn",
    // "KeyEvent", "SetFile", "WM_CLOSE", or the code in hex.
    QStringList callNames() const;
    std::vector<HWND> createdWindows() const;
    // Ends the server window (and its previews), as a crashed host would.
    void stop();

private:
    struct State;
    static std::int64_t respond(State* state, HWND target, const platform::WindowMessage& message);
    std::shared_ptr<State> state_;
    QThread thread_;
    HWND server_ = 0;
};

// A message window on a thread of its own that takes WM_CLOSE: a pane or
// preview window without an X11 window.
class MessageOnlyWindow {
public:
    explicit MessageOnlyWindow(const QString& className);
    ~MessageOnlyWindow();
    HWND handle() const { return handle_; }
    bool closed() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    QThread thread_;
    HWND handle_ = 0;
};

// A copy of libGlimraHandler.so in a folder of its own, loaded with dlopen,
// optionally with GlimraHost and a demonstration host stub beside it.
class HandlerLibrary {
public:
    struct Options {
        bool withHost = false;
        bool withTxtHost = false;
    };
    explicit HandlerLibrary(Options options);
    HandlerLibrary() : HandlerLibrary(Options()) {}
    ~HandlerLibrary();
    bool loaded() const { return library_ != nullptr; }
    QString path() const { return path_; }
    QString folder() const { return folder_; }
    void* symbol(const char* name) const;

    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;
    DllRegisterServerFunction registerServer = nullptr;
    DllUnregisterServerFunction unregisterServer = nullptr;

private:
    QString folder_;
    QString path_;
    void* library_ = nullptr;
};

QString builtHandlerLibrary();
QString builtHostProgram();
QString builtSurrogateProgram();
QString builtTxtHostStub();

// A small PNG of one colour (0xRRGGBB) in a fresh folder.
QString writeColourImage(std::uint32_t colour, int width = 320, int height = 240, const QString& name = QString());

// Ends every process whose command line asks for a server for this process
// (the hosts a test started) and waits until they are gone.
void endHostsOf(std::int64_t ownerPid);

// An interface pointer that gives its reference back.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* pointer) : pointer_(pointer) {}
    ~Ref() { reset(); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other) {
            reset();
            pointer_ = other.pointer_;
            other.pointer_ = nullptr;
        }
        return *this;
    }
    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    void** out()
    {
        reset();
        return reinterpret_cast<void**>(&pointer_);
    }
    void reset()
    {
        if (pointer_)
            pointer_->Release();
        pointer_ = nullptr;
    }
    template <class U>
    Ref<U> query(REFIID iid) const
    {
        Ref<U> other;
        if (pointer_)
            pointer_->QueryInterface(iid, other.out());
        return other;
    }

private:
    T* pointer_ = nullptr;
};

// A handler object of the statically linked server: kind 0 (product) or 1
// (demonstration), through its class factory.
Ref<IPreviewHandler> createHandler(const CLSID& clsid);
HRESULT initialize(IPreviewHandler* handler, const QString& path);
RECT rectOf(int left, int top, int right, int bottom);

// Tests of the statically linked server: short waits, a module folder of
// their own without a host beside it (so nothing real is started), and key
// states they script.
class HandlerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shift and Ctrl as GetKeyState would report them.
    void setKeys(bool shift, bool ctrl);
    QString moduleFolder;
    bool shift_ = false;
    bool ctrl_ = false;
};

} // namespace handler_test
