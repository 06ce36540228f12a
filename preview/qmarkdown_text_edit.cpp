/*
 * Shows Markdown source in a plain-text editor, coloured by a highlighter attached to its document
 * and numbered by a child widget at the left edge. A new text, block count, size or font leads to
 * updateGutter, which reserves a left margin and lays the number widget over it; scrolls and
 * repaints of the text are passed on to that widget. A palette change goes to the highlighter
 * instead, which is told whether the theme is dark.
 */
#include "preview/qmarkdown_text_edit.h"

#include "core/appearance.h"
#include "preview/markdown_highlighter.h"
#include "preview/preview_style.h"
#include "views/line_number_area.h"

#include <QEvent>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>

QMarkdownTextEdit::QMarkdownTextEdit(QWidget* parent, bool initHighlighter)
    : QPlainTextEdit(parent)
{
    // Without a highlighter the pointer stays null, so each later use tests it first.
    if (initHighlighter)
        markdownHighlighter = new MarkdownHighlighter(document());
    // Must exist before the connections and the updateGutter call below, which use it without a
    // null test.
    lineNumberArea = new LineNumberArea<QMarkdownTextEdit>(this);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateGutter(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (!lineNumbers)
            return;
        // A non-zero dy means the text scrolled, so the numbers already painted move along with
        // it; otherwise just the strip beside the changed rectangle is repainted.
        if (dy)
            lineNumberArea->scroll(0, dy);
        else
            lineNumberArea->update(0, rect.y(), lineNumberArea->width(), rect.height());
    });
    followPalette();
    updateGutter();
}

QMarkdownTextEdit::~QMarkdownTextEdit() = default;

void QMarkdownTextEdit::setPlainText(const QString& text)
{
    if (markdownHighlighter) {
        // Detached while the text changes, so a huge text is never coloured and
        // a normal one is coloured once, from a clean state.
        markdownHighlighter->setDocument(nullptr);
        QPlainTextEdit::setPlainText(text);
        // A text of exactly the limit is still coloured. A longer one leaves the highlighter
        // detached, so isHighlighting returns false until a shorter text is set.
        if (text.size() <= kMaxHighlightedChars)
            markdownHighlighter->setDocument(document());
    } else {
        QPlainTextEdit::setPlainText(text);
    }
    updateGutter();
}

bool QMarkdownTextEdit::isHighlighting() const
{
    return markdownHighlighter && markdownHighlighter->document() == document();
}

void QMarkdownTextEdit::setLineNumberEnabled(bool enabled)
{
    lineNumbers = enabled;
    updateGutter();
}

int QMarkdownTextEdit::lineNumberAreaWidth() const
{
    if (!lineNumbers)
        return 0;
    // Counts the digits of the highest line number: 120 blocks go 120, 12, 1 and give 3.
    int digits = 1;
    for (int n = std::max(1, blockCount()); n >= 10; n /= 10)
        ++digits;
    // Of the 16 spare pixels, paintLineNumbers leaves 8 free to the right of the number.
    return digits * fontMetrics().horizontalAdvance(QLatin1Char('9')) + 16;
}

void QMarkdownTextEdit::updateGutter()
{
    const int width = lineNumberAreaWidth();
    setViewportMargins(width, 0, 0, 0);
    lineNumberArea->setVisible(lineNumbers);
    const QRect cr = contentsRect();
    lineNumberArea->setGeometry(cr.left(), cr.top(), width, cr.height());
}

void QMarkdownTextEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    updateGutter();
}

void QMarkdownTextEdit::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
    else if (event->type() == QEvent::FontChange)
        updateGutter();
}

void QMarkdownTextEdit::followPalette()
{
    if (markdownHighlighter)
        markdownHighlighter->setDarkTheme(!isLightPalette(palette()));
}

void QMarkdownTextEdit::paintLineNumbers(QPaintEvent* event)
{
    const bool light = isLightPalette(palette());
    QPainter painter(lineNumberArea);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setPen(light ? QColor(110, 119, 129) : QColor(139, 148, 158));
    const int width = lineNumberArea->width();
    const int lineHeight = fontMetrics().height();
    QTextBlock block = firstVisibleBlock();
    // The first visible block can start above the viewport, so top may be negative; the content
    // offset turns document positions into viewport ones.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, width - 8, lineHeight, Qt::AlignRight, QString::number(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
    }
}

void QMarkdownTextEdit::applyPreviewTheme(const QPalette& palette, const QFont& font)
{
    static const char sheet[] =
        "QMarkdownTextEdit {  background: %1;  color: %2;  border: 0;  selection-background-color: %3;  selection-color: "
        "%2;  font-family: Menlo, monospace;  font-size: %4pt;}QMarkdownTextEdit QWidget { background: %1; }";
    const bool light = isLightPalette(palette);
    setPalette(palette);
    viewport()->setPalette(palette);
    setFont(font);
    // The four-argument arg fills all places in one pass, and %1 and %2 each occur more than once
    // in the sheet.
    setStyleSheet(QLatin1String(sheet).arg(palette.color(QPalette::Base).name(), palette.color(QPalette::Text).name(),
                                           scrollBarColours(light).hover,
                                           QString::number(preview_style::pointSize(font), 'f', 1))
                  + preview_style::textViewScrollBars(QStringLiteral("QMarkdownTextEdit"), light));
}
