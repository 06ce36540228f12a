// Members only the host program calls: its panes are resized from outside,
// and it hands the widget the Ctrl shortcuts it takes over a preview.
#include "preview/preview_widget.h"

#include "core/log.h"
#include "platform/key_events.h"
#include "preview/qmarkdown_text_edit.h"
#include "views/code_preview_widget.h"
#include "views/image_preview_widget.h"
#include "views/pdf_preview_widget.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTimer>

namespace {

constexpr int kCopyNoticeMs = 1500;

} // namespace

namespace vk = platform::vk;

bool PreviewWidget::notifyNativeBoundsChanged()
{
    if (size() != lastNativeSize) {
        lastNativeSize = size();
        writeLog(L"GlimraHost", QStringLiteral("PreviewWidget.notifyNativeBoundsChanged size=%1x%2")
                                    .arg(lastNativeSize.width())
                                    .arg(lastNativeSize.height()));
    }
    centerPopup();
    positionFindBar();
    positionFloatingScrollBar();
    syncFloatingScrollBar();
    const bool paged = isPagedOfficeDocumentShown();
    if (paged && rasterRefreshTimer)
        rasterRefreshTimer->start();
    return paged;
}

bool PreviewWidget::isFindBarVisible() const
{
    return findBar && findBar->isVisible() && findEdit;
}

void PreviewWidget::showTransientNotice(const QString& text, int ms)
{
    if (!transientNotice) {
        transientNotice = new QLabel(this);
        transientNotice->setAlignment(Qt::AlignCenter);
        transientNotice->setStyleSheet(QStringLiteral(
            "background-color: rgba(0,0,0,180); color: #ffffff; border-radius: 6px; padding: 6px 16px; font-size: 13px;"));
        transientNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
        transientNoticeTimer = new QTimer(this);
        transientNoticeTimer->setSingleShot(true);
        connect(transientNoticeTimer, &QTimer::timeout, transientNotice, &QWidget::hide);
    }
    transientNotice->setText(text);
    transientNotice->adjustSize();
    transientNotice->move((width() - transientNotice->width()) / 2, height() - transientNotice->height() - 32);
    transientNotice->raise();
    transientNotice->show();
    transientNoticeTimer->start(ms);
}

void PreviewWidget::handleForwardedKey(int virtualKey)
{
    const QString copied = QStringLiteral("已复制");
    switch (virtualKey) {
    case vk::kDigit0:
    case vk::kNumpad0:
        if (pdfView && isCurrent(pdfView))
            pdfView->zoomToFitPage();
        else if (imageView && isCurrent(imageView))
            imageView->zoomToActualSize();
        updateZoomControls();
        return;
    case vk::kA:
        if (codeView && isCurrent(codeView))
            codeView->selectAll();
        else if (sourceEdit && isCurrent(sourceEdit))
            sourceEdit->selectAll();
        else if (isCurrent(textBrowser))
            textBrowser->selectAll();
        return;
    case vk::kC: {
        QPlainTextEdit* plain = codeView && isCurrent(codeView) ? static_cast<QPlainTextEdit*>(codeView)
            : sourceEdit && isCurrent(sourceEdit)                ? static_cast<QPlainTextEdit*>(sourceEdit)
                                                                 : nullptr;
        if (plain) {
            plain->copy();
            if (plain->textCursor().hasSelection())
                showTransientNotice(copied, kCopyNoticeMs);
        } else if (isCurrent(textBrowser)) {
            if (textBrowser->textCursor().hasSelection()) {
                textBrowser->copy();
                showTransientNotice(copied, kCopyNoticeMs);
            }
        } else if (pdfView && isCurrent(pdfView) && !pdfView->selectedText().isEmpty()) {
            pdfView->copySelection();
            showTransientNotice(copied, kCopyNoticeMs);
        }
        return;
    }
    case vk::kF:
        showFindBar();
        return;
    case vk::kAdd:
    case vk::kOemPlus:
        zoomIn();
        return;
    case vk::kSubtract:
    case vk::kOemMinus:
        zoomOut();
        return;
    default:
        return;
    }
}
