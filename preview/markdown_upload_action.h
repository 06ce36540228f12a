#pragma once

#include "preview/markdown_upload.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QToolButton;

// The preview widget's "Create OTL Document" action: uploads the shown
// document's Markdown on a thread of its own, reports progress and outcome
// in the widget's popup and puts the new document's link on the clipboard.
// Lives on the GUI thread; the preview widget owns one.
class OtlUploadAction : public QObject {
    Q_OBJECT

public:
    // What the action needs of the widget; every hook runs on the GUI thread.
    struct Hooks {
        // PreviewWidget::updateToolbarState.
        std::function<void()> updateToolbarState;
        // PreviewWidget::showPopup with the brand row hidden.
        std::function<void(const QString& message, const QString& link)> showPopup;
        // PreviewWidget::materializedCopyMarkdown.
        std::function<QString()> materializedMarkdown;
    };
    // Runs on the upload's worker thread.
    using Uploader = std::function<bool(const QString& titleHint, const QString& markdown, OtlUploadResult* result,
                                        QString* error)>;

    // button may be null; the default uploader is OtlMarkdownUploader::uploadMarkdown.
    OtlUploadAction(QToolButton* button, Hooks hooks, QObject* parent = nullptr, Uploader uploader = Uploader());

    // Object name, tooltip, accessible name, icon size and cursor of the toolbar button.
    static void configureButton(QToolButton* button);
    // Offered only with Markdown and a Chinese interface language.
    static bool buttonVisible(bool markdownAvailable, const QString& language);
    static bool buttonEnabled(bool markdownAvailable, bool inProgress);
    // For PreviewWidget::updateToolbarState: shows and enables the button.
    void updateButton(bool markdownAvailable, const QString& language) const;

    // PreviewWidget::uploadMarkdownToOtl: starts an upload of the shown
    // document unless it has no Markdown or an upload runs.
    void trigger(const QString& currentPath, const QString& currentMarkdown);

    bool inProgress() const { return inProgress_; }
    int serial() const { return serial_; }

    // PreviewWidget::setOtlUploadInProgress.
    void setInProgress(bool inProgress);
    // PreviewWidget::handleOtlUploadFinished; outcomes of older uploads are ignored.
    void handleFinished(int serial, bool ok, const QString& link, const QString& error);

private:
    QPointer<QToolButton> button_;
    Hooks hooks_;
    Uploader uploader_;
    bool inProgress_ = false;
    int serial_ = 0;
};
