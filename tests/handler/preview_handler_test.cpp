// The product's preview handler object against a scripted host server.
#include "handler/handler_classes.h"
#include "tests/handler/handler_test_support.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace handler_test;

namespace {

constexpr std::uint64_t kSetFile = std::uint64_t(HostCommand::SetFile);
constexpr std::uint64_t kFocusIn = std::uint64_t(HostCommand::FocusIn);
constexpr std::uint64_t kKeyEvent = std::uint64_t(HostCommand::KeyEvent);

// Pairs one handler of the product's class with a stub host that records each call and answers as
// scripted. Tests drive the handler through its COM interfaces and then read the recorded calls,
// the windows the stub created and the handler's log.
class PreviewHandlerTest : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        file = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/Report.md"), "# hello\n");
        handler = createHandler(kProductClsid);
        ASSERT_TRUE(handler);
    }
    // Path, pane (a window without an area) and an 800 x 600 rect, then DoPreview.
    HRESULT showInPane(const RECT& rect = rectOf(0, 0, 800, 600))
    {
        // Path and parent both have to be set before DoPreview, which fails if either is missing.
        initialize(handler.get(), file);
        handler->SetWindow(pane.handle(), &rect);
        return handler->DoPreview();
    }
    // Relies on the two lists running in parallel: the name at index i belongs to the call at
    // index i. The calls found keep the order in which they arrived.
    std::vector<StubHost::Call> callsNamed(const QString& name) const
    {
        std::vector<StubHost::Call> found;
        const auto all = host.calls();
        const QStringList names = host.callNames();
        for (int i = 0; i < names.size(); ++i) {
            if (names[i] == name)
                found.push_back(all[std::size_t(i)]);
        }
        return found;
    }

    // The host is declared before the handler, so it is destroyed after it. A handler that still
    // has a live preview closes it on its last release, and the stub is then still there to take
    // the call.
    StubHost host;
    MessageOnlyWindow pane {QStringLiteral("TestPane")};
    QString file;
    Ref<IPreviewHandler> handler;
};

} // namespace

TEST_F(PreviewHandlerTest, DoPreviewNeedsAPathAndAParentAndAsksNoHostOtherwise)
{
    // Three ways to be incomplete: first neither path nor parent, then a parent without a path,
    // then a path without a parent.
    EXPECT_EQ(handler->DoPreview(), E_FAIL);
    const RECT rect = rectOf(0, 0, 100, 100);
    handler->SetWindow(pane.handle(), &rect);
    EXPECT_EQ(handler->DoPreview(), E_FAIL); // no path yet
    Ref<IPreviewHandler> other = createHandler(kProductClsid);
    initialize(other.get(), file);
    EXPECT_EQ(other->DoPreview(), E_FAIL); // no parent yet
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(PreviewHandlerTest, AnEmptyRectDefersTheLaunchToTheFirstUsableSetRect)
{
    // The pane has no area either, so the effective rect is 1 x 1.
    EXPECT_EQ(showInPane(rectOf(0, 0, 0, 0)), S_OK);
    EXPECT_EQ(countLines(handlerLog(), QStringLiteral("DoPreview deferred for empty preview rect")), 1);
    EXPECT_TRUE(host.calls().empty());

    // A null rect is refused and must not start the deferred launch; the single Create counted
    // below comes from the valid rect that follows.
    EXPECT_EQ(handler->SetRect(nullptr), E_INVALIDARG);
    const RECT rect = rectOf(0, 0, 800, 600);
    EXPECT_EQ(handler->SetRect(&rect), S_OK);
    const auto creates = callsNamed(QStringLiteral("Create"));
    ASSERT_EQ(creates.size(), 1u);
    const CreatePreviewRequest request = parseCreatePreviewRequest(creates[0].text);
    EXPECT_EQ(request.parentWindow, pane.handle());
    EXPECT_EQ(request.ownerPid, std::uint32_t(QCoreApplication::applicationPid()));
    // The request carries a width and a height, not right and bottom edges.
    EXPECT_EQ(QRect(request.left, request.top, request.width, request.height), QRect(0, 0, 800, 600));
    EXPECT_EQ(request.filePath, file);
    EXPECT_EQ(request.displayPath, file);
}

TEST_F(PreviewHandlerTest, ALivePreviewIsMovedAndReloadedOnlyOnARealFileSwitch)
{
    ASSERT_EQ(showInPane(), S_OK);
    ASSERT_EQ(host.createdWindows().size(), 1u);
    const HWND container = host.createdWindows()[0];

    // The host gets the position and the size: left 10, top 20, width 410 - 10 = 400, height 320 -
    // 20 = 300.
    const RECT moved = rectOf(10, 20, 410, 320);
    EXPECT_EQ(handler->SetRect(&moved), S_OK);
    const auto rects = callsNamed(QStringLiteral("SetRect"));
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects.back().target, host.server());
    EXPECT_EQ(rects.back().text, QStringLiteral("%1\n10\n20\n400\n300").arg(container));

    // The same path in other letters is no switch.
    initialize(handler.get(), file.toUpper());
    EXPECT_EQ(countLines(handlerLog(), QStringLiteral("Initialize detected file switch")), 0);

    const QString next = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/next.md"), "next\n");
    // With a preview live, a new path is only noted here. The DoPreview that follows hands it to
    // the existing container with SetFile, so no second window is created.
    initialize(handler.get(), next);
    EXPECT_EQ(countLines(handlerLog(), QStringLiteral("Initialize detected file switch")), 1);
    EXPECT_EQ(handler->DoPreview(), S_OK);
    const auto files = callsNamed(QStringLiteral("SetFile"));
    ASSERT_EQ(files.size(), 1u);
    // SetFile goes straight to the preview's container, whereas SetRect above went to the server
    // window and named the container in its text.
    EXPECT_EQ(files[0].target, container);
    EXPECT_EQ(files[0].text, QStringLiteral("rendered\n") + next + QLatin1Char('\n') + next);
    EXPECT_EQ(host.createdWindows().size(), 1u);
}

TEST_F(PreviewHandlerTest, APreviewThatWillNotReloadIsClosedBeforeItsSuccessor)
{
    // A zero reply means the container did not take the file, so the handler has to give it up.
    host.setReply(kSetFile, 0);
    ASSERT_EQ(showInPane(), S_OK);
    const HWND first = host.createdWindows().at(0);
    EXPECT_EQ(handler->DoPreview(), S_OK);
    ASSERT_EQ(host.createdWindows().size(), 2u);
    const QStringList names = host.callNames();
    // Cutting the list at the last SetFile and comparing all that is left fixes the order and also
    // shows that nothing follows the Create. The old preview is closed first, so two never share
    // the pane.
    const int setFile = int(names.lastIndexOf(QStringLiteral("SetFile")));
    ASSERT_GE(setFile, 0);
    EXPECT_EQ(names.mid(setFile), (QStringList {QStringLiteral("SetFile"), QStringLiteral("Close"), QStringLiteral("Create")}));
    EXPECT_EQ(callsNamed(QStringLiteral("Close")).back().text, QString::number(first));
}

TEST_F(PreviewHandlerTest, UnloadClosesThePreviewAndTheNextDoPreviewMakesANewOne)
{
    ASSERT_EQ(showInPane(), S_OK);
    const HWND first = host.createdWindows().at(0);
    EXPECT_EQ(handler->Unload(), S_OK);
    EXPECT_EQ(callsNamed(QStringLiteral("Close")).back().text, QString::number(first));
    // Path and parent survive Unload, so no new Initialize or SetWindow is needed. Only the
    // container is forgotten, which is why the call leads to Create and not to SetFile.
    EXPECT_EQ(handler->DoPreview(), S_OK);
    ASSERT_EQ(host.createdWindows().size(), 2u);
    EXPECT_NE(host.createdWindows()[1], first);
    EXPECT_TRUE(callsNamed(QStringLiteral("SetFile")).empty());
    // The last reference closes what is live.
    handler.reset();
    EXPECT_EQ(callsNamed(QStringLiteral("Close")).back().text, QString::number(host.createdWindows()[1]));
}

TEST_F(PreviewHandlerTest, SetFocusSendsTheShiftStateAndFailsWithoutAPreviewOrAnAnswer)
{
    EXPECT_EQ(handler->SetFocus(), E_FAIL);
    ASSERT_EQ(showInPane(), S_OK);
    const HWND container = host.createdWindows().at(0);
    // The shift state is read anew at each call and travels as 1 or 0 after the container's
    // number.
    for (const bool shift : {true, false}) {
        setKeys(shift, false);
        EXPECT_EQ(handler->SetFocus(), S_OK);
        EXPECT_EQ(callsNamed(QStringLiteral("FocusIn")).back().text,
                  QStringLiteral("%1\n%2").arg(container).arg(shift ? 1 : 0));
    }
    host.setReply(kFocusIn, 0);
    EXPECT_EQ(handler->SetFocus(), E_FAIL);
}

TEST_F(PreviewHandlerTest, TranslateAcceleratorPassesOnlyCtrlACFKeyDownsTheHostTakes)
{
    ASSERT_EQ(showInPane(), S_OK);
    const HWND container = host.createdWindows().at(0);
    // The reply is what the host would answer, and the last field tells whether it is asked at
    // all. Rows that aren't sent keep a reply of 1, so their S_FALSE can only come from the
    // handler's own filter.
    struct Case {
        const char* name;
        bool ctrl;
        UINT message;
        WPARAM key;
        std::int64_t hostReply;
        HRESULT expected;
        bool sent;
    } cases[] = {
        {"Ctrl+A", true, WM_KEYDOWN, 0x41, 1, S_OK, true},
        {"Ctrl+C", true, WM_KEYDOWN, 0x43, 1, S_OK, true},
        {"Ctrl+F", true, WM_KEYDOWN, 0x46, 1, S_OK, true},
        {"Ctrl+C refused by the host", true, WM_KEYDOWN, 0x43, 0, S_FALSE, true},
        {"Ctrl+V", true, WM_KEYDOWN, 0x56, 1, S_FALSE, false},
        {"Ctrl+A released", true, WM_KEYUP, 0x41, 1, S_FALSE, false},
        {"A without Ctrl", false, WM_KEYDOWN, 0x41, 1, S_FALSE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message has no field for Ctrl; the handler takes it from the key state set here.
        setKeys(false, c.ctrl);
        host.setReply(kKeyEvent, c.hostReply);
        // Recorded calls pile up over the rows, so each row compares with the count just before
        // it.
        const std::size_t before = callsNamed(QStringLiteral("KeyEvent")).size();
        MSG message;
        message.message = c.message;
        message.wParam = c.key;
        EXPECT_EQ(handler->TranslateAccelerator(&message), c.expected);
        const auto keys = callsNamed(QStringLiteral("KeyEvent"));
        ASSERT_EQ(keys.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(keys.back().text, QStringLiteral("%1\n%2").arg(container).arg(c.key));
        }
    }
    EXPECT_EQ(handler->TranslateAccelerator(nullptr), S_FALSE);
}

TEST_F(PreviewHandlerTest, WindowSiteAndFocusQueriesWithoutAPreview)
{
    // A value that is no answer: the failing GetWindow has to overwrite it with 0.
    HWND window = 123;
    Ref<IOleWindow> ole = handler.query<IOleWindow>(IID_IOleWindow);
    EXPECT_EQ(ole->GetWindow(&window), E_FAIL);
    EXPECT_EQ(window, 0u);
    EXPECT_EQ(ole->GetWindow(nullptr), E_POINTER);
    EXPECT_EQ(ole->ContextSensitiveHelp(1), E_NOTIMPL);
    EXPECT_EQ(handler->QueryFocus(nullptr), E_POINTER);
    EXPECT_EQ(handler->QueryFocus(&window), E_FAIL);
    // A null rect does not stop the parent from being stored, as the next GetWindow shows.
    handler->SetWindow(pane.handle(), nullptr);
    EXPECT_EQ(ole->GetWindow(&window), S_OK);
    EXPECT_EQ(window, pane.handle());

    Ref<IObjectWithSite> withSite = handler.query<IObjectWithSite>(IID_IObjectWithSite);
    // Starts as a non-null pointer so that the failing GetSite is seen to clear it.
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(withSite->GetSite(IID_IUnknown, &out), E_FAIL);
    EXPECT_EQ(out, nullptr);
    // Any COM object will do as a site; it is held with one reference.
    Ref<IPreviewHandler> site = createHandler(kTxtDemoClsid);
    EXPECT_EQ(withSite->SetSite(site.get()), S_OK);
    Ref<IUnknown> got;
    EXPECT_EQ(withSite->GetSite(IID_IUnknown, got.out()), S_OK);
    // GetSite passes on the site's own answer to the interface query, and a preview handler is no
    // class factory.
    EXPECT_EQ(withSite->GetSite(IID_IClassFactory, &out), E_NOINTERFACE);
    EXPECT_EQ(withSite->SetSite(nullptr), S_OK);
    // This reference came from GetSite and counts too; it must go before the count is taken below.
    got.reset();
    EXPECT_EQ(site->AddRef(), 2u); // ours and this one: the handler let go
    site->Release();
}
