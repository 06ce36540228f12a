#include "preview/markdown_upload_action.h"

#include "tests/preview/preview_test_support.h"
#include "tests/preview/support/fake_mcp_server.h"
#include "tests/support/qt_print.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using glimra_test::FakeDocumentService;
using glimra_test::FakeHttpReply;
using glimra_test::FakeHttpRequest;

namespace {

struct Notice {
    QString message;
    QString link;
};

// A toolbar with the button, and the notices the widget would show.
struct WidgetStandIn {
    QWidget toolbar;
    QToolButton* button = new QToolButton(&toolbar);
    QList<Notice> notices;
    QString markdown = QStringLiteral("body");
    QString language = QStringLiteral("zh_CN");
    std::unique_ptr<OtlUploadAction> action;

    explicit WidgetStandIn(OtlUploadAction::Uploader uploader)
    {
        OtlUploadAction::configureButton(button);
        OtlUploadAction::Hooks hooks;
        hooks.updateToolbarState = [this] { action->updateButton(!markdown.isEmpty(), language); };
        hooks.showPopup = [this](const QString& message, const QString& link) { notices.append({message, link}); };
        hooks.materializedMarkdown = [this] { return markdown; };
        action = std::make_unique<OtlUploadAction>(button, hooks, nullptr, std::move(uploader));
        action->updateButton(!markdown.isEmpty(), language);
    }
};

OtlUploadAction::Uploader fixedOutcome(bool ok, const QString& link, const QString& error)
{
    return [ok, link, error](const QString&, const QString&, OtlUploadResult* result, QString* errorOut) {
        result->linkUrl = link;
        *errorOut = error;
        return ok;
    };
}

} // namespace

TEST(UploadAction, ButtonFollowsLanguageMarkdownAndProgress)
{
    struct Case {
        bool markdown;
        const char* language;
        bool inProgress;
        bool visible;
        bool enabled;
    };
    const Case cases[] = {
        {true, "zh_CN", false, true, true},  {true, "zh_TW", false, true, true},
        {true, "zh", true, true, false},     {false, "zh_CN", false, false, false},
        {true, "en", false, false, true},    {true, "ZH_CN", false, false, true},
        {true, "", false, false, true},      {true, "de_zh", false, false, true},
    };
    WidgetStandIn widget(fixedOutcome(true, QString(), QString()));
    EXPECT_EQ(widget.button->objectName(), QStringLiteral("uploadOtlButton"));
    EXPECT_EQ(widget.button->toolTip(), QStringLiteral("Create OTL Document"));
    EXPECT_EQ(widget.button->accessibleName(), QStringLiteral("Create OTL Document"));
    EXPECT_EQ(widget.button->iconSize(), QSize(18, 18));
    EXPECT_EQ(widget.button->focusPolicy(), Qt::NoFocus);
    for (const Case& c : cases) {
        widget.action->setInProgress(c.inProgress);
        widget.action->updateButton(c.markdown, QString::fromUtf8(c.language));
        EXPECT_EQ(!widget.button->isHidden(), c.visible) << c.language;
        EXPECT_EQ(widget.button->isEnabled(), c.enabled) << c.language;
        EXPECT_EQ(widget.button->toolTip(),
                  c.inProgress ? QStringLiteral("Uploading OTL...") : QStringLiteral("Create OTL Document"));
    }
}

TEST(UploadAction, UploadAgainstASlowServiceKeepsTheGuiRunning)
{
    FakeDocumentService service;
    service.setReplyDelay(150);
    qputenv("GLIMRA_DOCS_HOST", service.address().toUtf8());
    qputenv("KDOC_TOKEN", "action-token");
    WidgetStandIn widget([](const QString& hint, const QString& markdown, OtlUploadResult* result, QString* error) {
        document_service::McpTiming timing;
        timing.requestTimeoutMs = 5000;
        timing.retryPauseMs = 0;
        return OtlMarkdownUploader::uploadMarkdown(hint, markdown, result, error, timing);
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    widget.action->trigger(QStringLiteral("/docs/q3.report.docx"), widget.markdown);
    EXPECT_TRUE(widget.action->inProgress());
    EXPECT_EQ(widget.action->serial(), 1);
    EXPECT_FALSE(widget.button->isEnabled());
    EXPECT_EQ(widget.button->toolTip(), QStringLiteral("Uploading OTL..."));
    ASSERT_EQ(widget.notices.size(), 1);
    EXPECT_EQ(widget.notices.at(0).message, QStringLiteral("Uploading OTL document..."));
    EXPECT_TRUE(widget.notices.at(0).link.isEmpty());

    // A second click while the upload runs does nothing.
    widget.action->trigger(QStringLiteral("/docs/other.md"), widget.markdown);
    EXPECT_EQ(widget.action->serial(), 1);
    EXPECT_EQ(widget.notices.size(), 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.action->inProgress(); }, 20000));
    // Eight replies of 150 ms each: the GUI thread went on working meanwhile.
    EXPECT_GE(ticks, 20);
    ASSERT_EQ(widget.notices.size(), 2);
    EXPECT_EQ(widget.notices.at(1).message,
              QStringLiteral("OTL document created. The link has been copied to the clipboard."));
    EXPECT_EQ(widget.notices.at(1).link, QStringLiteral("https://docs.invalid/s/abc"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("https://docs.invalid/s/abc"));
    if (QGuiApplication::clipboard()->supportsSelection()) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("https://docs.invalid/s/abc"));
    }
    EXPECT_TRUE(widget.button->isEnabled());
    EXPECT_EQ(widget.button->toolTip(), QStringLiteral("Create OTL Document"));
    EXPECT_EQ(service.server().count(QStringLiteral("create_file")), 1);
    for (const FakeHttpRequest& request : service.server().requests()) {
        if (request.toolName() == QLatin1String("create_file")) {
            EXPECT_EQ(request.toolArguments().value(QLatin1String("name")).toString(), QStringLiteral("q3.report.otl"));
        }
    }
    qunsetenv("GLIMRA_DOCS_HOST");
    qunsetenv("KDOC_TOKEN");
}

TEST(UploadAction, OutcomeNotices)
{
    struct Case {
        bool ok;
        const char* link;
        const char* error;
        const char* message;
        bool linkShownAndCopied;
    };
    const Case cases[] = {
        {true, "https://docs.invalid/s/2", "", "OTL document created. The link has been copied to the clipboard.", true},
        {true, "", "ignored", "OTL document created.", false},
        {false, "https://docs.invalid/s/3", "  Request failed: Connection refused \n", "OTL upload failed: Request failed: Connection refused",
         false},
        {false, "", " \t ", "OTL upload failed.", false},
    };
    for (const Case& c : cases) {
        WidgetStandIn widget(fixedOutcome(c.ok, QString::fromUtf8(c.link), QString::fromUtf8(c.error)));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        widget.action->trigger(QStringLiteral("/docs/a.md"), widget.markdown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.action->inProgress(); }, 10000));
        ASSERT_EQ(widget.notices.size(), 2);
        EXPECT_EQ(widget.notices.at(1).message, QString::fromUtf8(c.message));
        EXPECT_EQ(widget.notices.at(1).link, c.linkShownAndCopied ? QString::fromUtf8(c.link) : QString());
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  c.linkShownAndCopied ? QString::fromUtf8(c.link) : QStringLiteral("before"));
    }
}

TEST(UploadAction, NothingToUploadGivesNoReaction)
{
    WidgetStandIn widget(fixedOutcome(true, QString(), QString()));
    widget.action->trigger(QStringLiteral("/docs/a.pdf"), QString());
    // The Markdown may still come out empty once its images are embedded.
    widget.markdown.clear();
    widget.action->trigger(QStringLiteral("/docs/a.pdf"), QStringLiteral("shown"));
    EXPECT_EQ(widget.action->serial(), 0);
    EXPECT_FALSE(widget.action->inProgress());
    EXPECT_TRUE(widget.notices.isEmpty());
}

TEST(UploadAction, StaleAndOrphanedOutcomesAreDropped)
{
    WidgetStandIn widget(fixedOutcome(true, QString(), QString()));
    widget.action->setInProgress(true);
    widget.action->handleFinished(7, true, QStringLiteral("https://x"), QString());
    EXPECT_TRUE(widget.action->inProgress());
    EXPECT_TRUE(widget.notices.isEmpty());
    widget.action->setInProgress(false);

    // The widget goes away while its upload runs: the upload ends, its outcome is dropped.
    auto release = std::make_shared<QSemaphore>();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    int notices = 0;
    preview_test::ApplicationCallCounter outcomes;
    {
        WidgetStandIn doomed([release, finished](const QString&, const QString&, OtlUploadResult*, QString*) {
            release->acquire();
            finished->store(true);
            return true;
        });
        doomed.action->trigger(QStringLiteral("/docs/a.md"), doomed.markdown);
        notices = doomed.notices.size();
    }
    EXPECT_EQ(notices, 1);
    release->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished->load(); }, 10000));
    // The outcome still arrives, to no one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcomes.calls() >= 1; }, 10000));
}
