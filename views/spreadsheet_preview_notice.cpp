#include "views/spreadsheet_preview_widget.h"

#include "core/appearance.h"
#include "core/log.h"
#include "core/reader_warnings.h"

#include <QApplication>
#include <QLabel>

// What a reader left out of a workbook is said in a strip between the grid
// and the sheet tabs, in the colours of the page notices, for as long as the
// workbook is shown.

QString SpreadsheetPreviewWidget::noticeText() const
{
    return noticeLabel && !noticeLabel->isHidden() ? noticeLabel->text() : QString();
}

void SpreadsheetPreviewWidget::updateNotice()
{
    QStringList warnings = workbook.warnings;
    for (const SpreadsheetSheet& sheet : workbook.sheets)
        warnings.append(sheet.warnings);
    const QString text = reader_warnings::shown(warnings).join(QLatin1Char('\n'));
    if (text == noticeText())
        return;
    if (!noticeLabel && !text.isEmpty()) {
        noticeLabel = new QLabel(this);
        noticeLabel->setObjectName(QStringLiteral("sheetNotice"));
        noticeLabel->setTextFormat(Qt::PlainText);
        noticeLabel->setWordWrap(true);
        noticeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        noticeLabel->setFocusPolicy(Qt::NoFocus);
        styleNotice(isLightPalette(QApplication::palette()));
    }
    if (!noticeLabel)
        return;
    noticeLabel->setText(text);
    noticeLabel->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.notice text=") + text);
    updateGeometries();
}

int SpreadsheetPreviewWidget::noticeHeight() const
{
    if (!noticeLabel || noticeLabel->isHidden())
        return 0;
    // Wrapped at the view's width: the label's own size hint wraps far narrower.
    return std::max(noticeLabel->heightForWidth(std::max(width(), 1)), noticeLabel->fontMetrics().height());
}

void SpreadsheetPreviewWidget::placeNotice(int tabBarTop)
{
    if (!noticeLabel || noticeLabel->isHidden())
        return;
    const int height = noticeHeight();
    noticeLabel->setGeometry(0, std::max(0, tabBarTop - height), width(), height);
    noticeLabel->raise();
}

void SpreadsheetPreviewWidget::styleNotice(bool light)
{
    if (!noticeLabel)
        return;
    // The page notices' bar and fill; a deep fill of the same hue in the dark theme.
    noticeLabel->setStyleSheet(light ? QStringLiteral("QLabel#sheetNotice { background:#fdf3e1; color:#3b2f12; "
                                                      "border:0; border-left:4px solid #d69200; padding:4px 8px; }")
                                     : QStringLiteral("QLabel#sheetNotice { background:#3a3020; color:#f3e6c8; "
                                                      "border:0; border-left:4px solid #d69200; padding:4px 8px; }"));
}
