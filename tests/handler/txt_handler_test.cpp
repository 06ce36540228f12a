// The plain-text demonstration handler against a scripted demonstration host
// and, for its start, the stub program beside the library.
#include "handler/handler_classes.h"
#include "handler/handler_module.h"
#include "platform/message_window.h"
#include "platform/process.h"
#include "platform/program_files.h"
#include "tests/handler/handler_test_support.h"
#include "tests/support/test_environment.h"

#include <QFile>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace handler_test;

namespace {

const QString kServerClass = QStringLiteral("GlimraTxtNoFocusHostServer");

class TxtHandlerTest : public HandlerTest {
protected:
    // Each test starts with the handler already initialised on a fresh file but without a parent
    // window, so it must call SetWindow before DoPreview can succeed. A fatal failure here makes
    // googletest skip the test body, so the bodies use the handler without testing it again.
    void SetUp() override
    {
        HandlerTest::SetUp();
        file = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/notes.txt"), "notes\n");
        handler = createHandler(kTxtDemoClsid);
        ASSERT_TRUE(handler);
        initialize(handler.get(), file);
    }
    QString file;
    Ref<IPreviewHandler> handler;
    MessageOnlyWindow pane {QStringLiteral("TestPane")};
};

} // namespace

TEST_F(TxtHandlerTest, OneCreateThenOnlyRectsAndAnEmptyPaneGivesAnEmptyRect)
{
    StubHost host(kServerClass, QString());
    EXPECT_EQ(handler->DoPreview(), E_FAIL); // no parent
    // No rect, and the pane has no area: its 0 x 0 client rect is used as it is.
    handler->SetWindow(pane.handle(), nullptr);
    EXPECT_EQ(handler->DoPreview(), S_OK);
    EXPECT_EQ(handler->DoPreview(), S_OK);
    const RECT rect = rectOf(1, 2, 31, 42);
    EXPECT_EQ(handler->SetRect(&rect), S_OK);
    EXPECT_EQ(handler->SetRect(nullptr), E_INVALIDARG);
    // The first DoPreview that succeeds sends the create and then a rect, the second sends only a
    // rect, and SetRect adds one more. The DoPreview without a parent and the SetRect with null
    // leave no message at all.
    EXPECT_EQ(host.callNames(), (QStringList {QStringLiteral("TDXC"), QStringLiteral("TDXR"), QStringLiteral("TDXR"),
                                              QStringLiteral("TDXR")}));
    const auto calls = host.calls();
    // A create carries the parent, left, top, width, height and path, one to a line; the four
    // zeros come from the pane's empty client rect.
    EXPECT_EQ(calls[0].text, QStringLiteral("%1\n0\n0\n0\n0\n").arg(pane.handle()) + file);
    const HWND preview = host.createdWindows().at(0);
    // The message holds a size, not the far edges: 31 - 1 gives 30 and 42 - 2 gives 40.
    EXPECT_EQ(calls[3].text, QStringLiteral("%1\n1\n2\n30\n40").arg(preview));
}

TEST_F(TxtHandlerTest, ANewFileClosesThePreviewAndTheNextDoPreviewCreatesAgain)
{
    StubHost host(kServerClass, QString());
    const RECT rect = rectOf(0, 0, 200, 100);
    handler->SetWindow(pane.handle(), &rect);
    ASSERT_EQ(handler->DoPreview(), S_OK);
    const HWND first = host.createdWindows().at(0);
    const QString next = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/next.txt"), "n\n");
    initialize(handler.get(), next);
    // The close is sent by the new initialisation itself, before any further DoPreview, and names
    // the old preview window.
    EXPECT_EQ(host.callNames().back(), QStringLiteral("TDXL"));
    EXPECT_EQ(host.calls().back().text, QString::number(first));
    ASSERT_EQ(handler->DoPreview(), S_OK);
    // The create is the last message but one, because a rect follows it.
    EXPECT_EQ(host.calls()[host.calls().size() - 2].text, QStringLiteral("%1\n0\n0\n200\n100\n").arg(pane.handle()) + next);
}

TEST_F(TxtHandlerTest, WithoutItsServerUnloadPostsTheCloseToThePreviewItself)
{
    MessageOnlyWindow preview(QStringLiteral("GlimraTxtNoFocusPreview"));
    StubHost host(kServerClass, QString());
    host.setCreateWindow([&] { return preview.handle(); });
    const RECT rect = rectOf(0, 0, 200, 100);
    handler->SetWindow(pane.handle(), &rect);
    ASSERT_EQ(handler->DoPreview(), S_OK);
    // The server must be gone before Unload; while it runs, the close goes to it as a TDXL message
    // instead.
    host.stop();
    EXPECT_EQ(handler->Unload(), S_OK);
    // The close is posted, not sent, so it only arrives while this wait runs the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview.closed(); }, 5000));
}

TEST_F(TxtHandlerTest, FocusIsNeverTakenNorKeysPassed)
{
    StubHost host(kServerClass, QString());
    const RECT rect = rectOf(0, 0, 200, 100);
    handler->SetWindow(pane.handle(), &rect);
    ASSERT_EQ(handler->DoPreview(), S_OK);
    const std::size_t before = host.calls().size();
    setKeys(false, true);
    MSG message;
    message.message = WM_KEYDOWN;
    message.wParam = 0x43; // Ctrl+C
    EXPECT_EQ(handler->TranslateAccelerator(&message), S_FALSE);
    EXPECT_EQ(handler->SetFocus(), S_OK);
    EXPECT_EQ(countLines(handlerLog(QStringLiteral("TxtNoFocusPreviewHandler")), QStringLiteral("SetFocus ignored")), 2);
    HWND focus = 1;
    EXPECT_EQ(handler->QueryFocus(nullptr), E_POINTER);
    EXPECT_EQ(handler->QueryFocus(&focus), S_OK);
    // An unchanged count shows that neither the key nor the focus calls reached the host.
    EXPECT_EQ(host.calls().size(), before);
}

TEST_F(TxtHandlerTest, TheHostBesideTheLibraryIsStartedOnceAndFoundByClass)
{
    const RECT rect = rectOf(0, 0, 200, 100);
    handler->SetWindow(pane.handle(), &rect);
    // Nothing beside the library yet.
    EXPECT_EQ(handler->DoPreview(), hresultFromWin32(2));

    // The stub is linked in under the host's file name. The same handler object then succeeds, so
    // the earlier failure is not remembered.
    ASSERT_TRUE(QFile::link(builtTxtHostStub(), moduleFolder + QLatin1Char('/')
                                                    + platform::platformFileName(QStringLiteral("GlimraTxtNoFocusHost.exe"))));
    EXPECT_EQ(handler->DoPreview(), S_OK);
    const HWND server = platform::findWindowOfClass(kServerClass);
    ASSERT_NE(server, 0u);
    const auto info = platform::messageWindowInfo(server);
    ASSERT_TRUE(info);
    const QStringList log = handlerLog(QStringLiteral("TxtNoFocusPreviewHandler"));
    EXPECT_EQ(countLines(log, QStringLiteral("started reusable txt host process")), 1);
    EXPECT_EQ(countLines(log, QStringLiteral("preview window created by reusable host")), 1);
    // A second object finds the running host.
    Ref<IPreviewHandler> other = createHandler(kTxtDemoClsid);
    initialize(other.get(), file);
    other->SetWindow(pane.handle(), &rect);
    EXPECT_EQ(other->DoPreview(), S_OK);
    EXPECT_EQ(countLines(handlerLog(QStringLiteral("TxtNoFocusPreviewHandler")),
                         QStringLiteral("started reusable txt host process")),
              1);
    handler.reset();
    other.reset();
    // 5444584c is TDXL in ASCII. Each of the two objects closes its own preview when its last
    // reference goes, hence two lines.
    EXPECT_EQ(glimra_test::logLines(info->pid, QStringLiteral("GlimraTxtNoFocusHost")).filter(QStringLiteral("command=5444584c")).size(), 2);
    // The handler started this process, not the test, so the pid comes from the server window. The
    // wait keeps the process from outliving the test.
    platform::endProcess(info->pid);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::isProcessAlive(info->pid); }, 10000));
}
