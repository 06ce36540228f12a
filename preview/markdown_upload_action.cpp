/*
 * Runs one upload at a time off the GUI thread and brings its outcome back to the widget. The
 * trigger takes a new serial, marks the upload as running and starts a worker thread, which calls
 * the uploader and posts the result to the application object. There handleFinished compares the
 * serial, clears the running mark and shows the outcome. The mark and the serial are touched on
 * the GUI thread alone, so they need no lock.
 */
#include "preview/markdown_upload_action.h"

#include "core/application_guard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>
#include <QToolButton>

namespace {

// The action's texts belong to the preview widget.
struct WidgetTexts {
    Q_DECLARE_TR_FUNCTIONS(PreviewWidget)
};

QString idleTooltip()
{
    return WidgetTexts::tr("Create OTL Document");
}

} // namespace

OtlUploadAction::OtlUploadAction(QToolButton* button, Hooks hooks, QObject* parent, Uploader uploader)
    : QObject(parent)
    , button_(button)
    , hooks_(std::move(hooks))
    , uploader_(std::move(uploader))
{
    // With a default in place, the worker can call the uploader without testing it. The lambda
    // picks the four-argument overload, which the bare function name would leave ambiguous.
    if (!uploader_) {
        uploader_ = [](const QString& titleHint, const QString& markdown, OtlUploadResult* result, QString* error) {
            return OtlMarkdownUploader::uploadMarkdown(titleHint, markdown, result, error);
        };
    }
}

// Unlike the constructor, this needs a non-null button.
void OtlUploadAction::configureButton(QToolButton* button)
{
    button->setObjectName(QStringLiteral("uploadOtlButton"));
    button->setToolTip(idleTooltip());
    button->setAccessibleName(idleTooltip());
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
}

bool OtlUploadAction::buttonVisible(bool markdownAvailable, const QString& language)
{
    // A prefix test, so "zh_CN" and "zh" both match; "ZH" does not.
    return markdownAvailable && language.startsWith(QLatin1String("zh"), Qt::CaseSensitive);
}

bool OtlUploadAction::buttonEnabled(bool markdownAvailable, bool inProgress)
{
    return markdownAvailable && !inProgress;
}

void OtlUploadAction::updateButton(bool markdownAvailable, const QString& language) const
{
    if (!button_)
        return;
    button_->setVisible(buttonVisible(markdownAvailable, language));
    button_->setEnabled(buttonEnabled(markdownAvailable, inProgress_));
}

void OtlUploadAction::setInProgress(bool inProgress)
{
    // Set before the hook runs, because a toolbar update that reaches updateButton reads this flag
    // to enable or disable the button.
    inProgress_ = inProgress;
    if (hooks_.updateToolbarState)
        hooks_.updateToolbarState();
    if (button_)
        button_->setToolTip(inProgress ? WidgetTexts::tr("Uploading OTL...") : idleTooltip());
}

void OtlUploadAction::trigger(const QString& currentPath, const QString& currentMarkdown)
{
    if (currentMarkdown.isEmpty() || inProgress_)
        return;
    // Drops the last suffix only: "notes.v2.md" gives "notes.v2".
    const QString titleHint = QFileInfo(currentPath).completeBaseName();
    // The hook's text takes precedence over the argument and may be empty, hence the second test.
    // Returning there leaves serial and progress untouched.
    const QString markdown = hooks_.materializedMarkdown ? hooks_.materializedMarkdown() : currentMarkdown;
    if (markdown.isEmpty())
        return;

    const int serial = ++serial_;
    setInProgress(true);
    if (hooks_.showPopup)
        hooks_.showPopup(WidgetTexts::tr("Uploading OTL document..."), QString());

    // The job holds copies only; the outcome comes back through the
    // application object and reaches this action only while it lives.
    QPointer<OtlUploadAction> guard(this);
    // A local copy lets the worker call the uploader without reaching into this object, which may
    // be destroyed meanwhile.
    const Uploader uploader = uploader_;
    QThread* thread = QThread::create([guard, serial, titleHint, markdown, uploader] {
        OtlUploadResult result;
        QString error;
        const bool ok = uploader(titleHint, markdown, &result, &error);
        const QString link = result.linkUrl;
        // Dropped when the application is already gone or going.
        postToApplication([guard, serial, ok, link, error] {
            if (guard)
                guard->handleFinished(serial, ok, link, error);
        });
    });
    // The thread has no parent and deletes itself through this connection, made before the start
    // so that the signal can't be missed.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void OtlUploadAction::handleFinished(int serial, bool ok, const QString& link, const QString& error)
{
    // setInProgress is public, so clearing the mark early allows a second upload while the first
    // still runs. If serial 1 reports after serial 2 was issued, it must neither clear the mark
    // nor replace the popup.
    if (serial != serial_)
        return;
    setInProgress(false);

    QString message;
    QString shownLink;
    if (ok && !link.isEmpty()) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->setText(link, QClipboard::Clipboard);
            // Platforms with a separate mouse selection, such as X11, get the link there too, for
            // middle-click pasting.
            if (clipboard->supportsSelection())
                clipboard->setText(link, QClipboard::Selection);
        }
        message = WidgetTexts::tr("OTL document created. The link has been copied to the clipboard.");
        shownLink = link;
    } else if (ok) {
        message = WidgetTexts::tr("OTL document created.");
    } else {
        const QString reason = error.trimmed();
        message = reason.isEmpty() ? WidgetTexts::tr("OTL upload failed.")
                                   : WidgetTexts::tr("OTL upload failed: %1").arg(reason);
    }
    if (hooks_.showPopup)
        hooks_.showPopup(message, shownLink);
}
