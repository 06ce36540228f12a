// The upload button of the preview widget against a local document service.

#include "tests/preview/preview_test_support.h"
#include "tests/support/test_environment.h"

#include "core/settings_store.h"
#include "tests/preview/support/fake_mcp_server.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace preview_test;
using glimra_test::FakeDocumentService;
using glimra_test::FakeHttpRequest;
using P = PreviewWidgetProbe;

namespace {

const QString kShareLink = QStringLiteral("https://docs.invalid/s/abc");

class PreviewUpload : public PreviewTest {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        setLanguage("zh_CN");
        w = std::make_unique<PreviewWidget>();
        w->resize(800, 600);
        w->show();
        w->setRequestDelay(0);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void TearDown() override
    {
        w.reset();
        PreviewTest::TearDown();
    }
    static void setLanguage(const char* code)
    {
        openSettings().setValue(QStringLiteral("languageMode"), QLatin1String(code));
    }
    void useService(FakeDocumentService& service)
    {
        setEnv("GLIMRA_DOCS_HOST", service.address().toUtf8());
        setEnv("KDOC_TOKEN", "widget-token");
    }
    QToolButton* uploadButton() const { return w->findChild<QToolButton*>(QStringLiteral("uploadOtlButton")); }
    QString popupText() const
    {
        return P::popupPanel(*w) && P::popupPanel(*w)->isVisible() ? P::popupLabel(*w)->text() : QString();
    }

    std::unique_ptr<PreviewWidget> w;
};

} // namespace

TEST_F(PreviewUpload, ButtonShowsWithMarkdownAndAChineseInterfaceOnly)
{
    const struct {
        const char* language;
        const char* file;
        QByteArray bytes;
        bool visible;
    } cases[] = {
        {"zh_CN", "notes.md", "# Notes", true},
        {"zh_TW", "notes.md", "# Notes", true},
        {"en_US", "notes.md", "# Notes", false},
        {"ja_JP", "notes.md", "# Notes", false},
        {"zh_CN", "code.cpp", "int x;\n", false},
    };
    for (const auto& c : cases) {
        setLanguage(c.language);
        ASSERT_TRUE(showFile(*w, fixture(QLatin1String(c.file), c.bytes))) << c.language << c.file;
        EXPECT_EQ(uploadButton()->isVisible(), c.visible) << c.language << c.file;
        EXPECT_EQ(uploadButton()->isEnabled(), !P::currentMarkdown(*w).isEmpty()) << c.language << c.file;
    }

    setLanguage("zh_CN");
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("again.md"), "text")));
    EXPECT_EQ(uploadButton()->toolTip(), QStringLiteral("Create OTL Document"));
    EXPECT_EQ(uploadButton()->accessibleName(), QStringLiteral("Create OTL Document"));
    EXPECT_FALSE(uploadButton()->icon().isNull());
    // While an upload runs the button stays in view but cannot be pressed.
    P::setUploadInProgress(*w, true);
    EXPECT_TRUE(uploadButton()->isVisible());
    EXPECT_FALSE(uploadButton()->isEnabled());
    EXPECT_EQ(uploadButton()->toolTip(), QStringLiteral("Uploading OTL..."));
    P::setUploadInProgress(*w, false);
    EXPECT_TRUE(uploadButton()->isEnabled());
}

TEST_F(PreviewUpload, ClickUploadsWithoutBlockingAndCopiesTheLink)
{
    FakeDocumentService service;
    service.setReplyDelay(150);
    useService(service);
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("q3.report.md"), "Quarterly figures\n")));
    ASSERT_TRUE(uploadButton()->isVisible());

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    uploadButton()->click();
    EXPECT_TRUE(P::uploadInProgress(*w));
    EXPECT_FALSE(uploadButton()->isEnabled());
    EXPECT_EQ(popupText(), QStringLiteral("Uploading OTL document..."));
    EXPECT_FALSE(P::popupBrand(*w)->isVisible());
    EXPECT_FALSE(P::popupLink(*w)->isVisible());

    // The user moves on to another file; the upload goes on and reports over it.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("next.cpp"), "int y;\n")));
    EXPECT_TRUE(P::uploadInProgress(*w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !P::uploadInProgress(*w); }, 20000));
    // Several replies of 150 ms each: the GUI thread kept running meanwhile.
    EXPECT_GE(ticks, 20);

    EXPECT_EQ(P::uploadSerial(*w), 1);
    EXPECT_EQ(popupText(), QStringLiteral("OTL document created. The link has been copied to the clipboard."));
    EXPECT_TRUE(P::popupLink(*w)->isVisible());
    EXPECT_EQ(P::popupLink(*w)->text(), kShareLink);
    EXPECT_TRUE(P::popupCopy(*w)->isVisible());
    EXPECT_FALSE(P::popupBrand(*w)->isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), kShareLink);
    EXPECT_EQ(uploadButton()->toolTip(), QStringLiteral("Create OTL Document"));

    ASSERT_EQ(service.server().count(QStringLiteral("create_file")), 1);
    for (const FakeHttpRequest& request : service.server().requests()) {
        if (request.toolName() == QLatin1String("create_file")) {
            EXPECT_EQ(request.toolArguments().value(QLatin1String("name")).toString(), QStringLiteral("q3.report.otl"));
        }
    }
}

TEST_F(PreviewUpload, WidgetDeletedDuringAnUploadDropsTheOutcome)
{
    FakeDocumentService service;
    service.setReplyDelay(100);
    useService(service);
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("doomed.md"), "# Doomed\n\nbody\n")));
    ApplicationCallCounter outcomes;
    uploadButton()->click();
    ASSERT_TRUE(P::uploadInProgress(*w));
    w.reset();

    // The upload runs to its end on its own thread; its outcome arrives and nobody is told.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.server().count(QStringLiteral("share_file")) >= 1; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.calls() >= 1; }, 20000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("before"));
}
