/*
 * Shows a text file as read-only, coloured source with a gutter of line numbers and, when
 * something was left out, a notice above the text. setCodeFile drives it: it reads the head of the
 * file, cuts that at a line end, shortens overlong lines, picks the highlighter's language, then
 * sets the text and the notice. Gutter and notice are child widgets laid over margins kept free
 * around the viewport, so a change of line count, font or notice has to go through
 * updateGutterMargins. The shown font size is baseFontPointSize times the zoom factor, both when
 * zooming and on a theme change.
 */
#include "views/code_preview_widget.h"

#include "core/appearance.h"
#include "core/convert_error.h"
#include "core/log.h"
#include "core/menu_style.h"
#include "views/code_syntax_highlighter.h"
#include "views/line_number_area.h"
#include "views/preview_file_io.h"
#include "views/zoom_input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDefaultPointSize = 10.5;

QFont codeFont()
{
    QFont font(QStringLiteral("Consolas"), -1, -1, false);
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    // pointSizeF is -1 for a font whose size was set in pixels, and without an application object
    // there is no font to ask; both cases end at the default size.
    double size = qApp ? QApplication::font().pointSizeF() : kDefaultPointSize;
    if (size <= 0)
        size = kDefaultPointSize;
    font.setPointSizeF(size);
    return font;
}

// The text with each line past kMaxShownLineChars cut there.
QString withLinesCut(const QString& text, bool* cut)
{
    // *cut must be false on entry, because it also decides at the end whether the text was changed
    // at all.
    const int limit = CodePreviewWidget::kMaxShownLineChars;
    QString out;
    int copied = 0;
    for (int start = 0; start < text.size();) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        // Copies up to the limit and moves copied to the line's end, so the line break itself
        // survives. With a limit of 5, "abcdefgh\nxy" appends "abcde", sets copied to 8 and later
        // appends "\nxy".
        if (end - start > limit) {
            if (out.isEmpty())
                out.reserve(text.size());
            out.append(text.midRef(copied, start + limit - copied));
            copied = end;
            *cut = true;
        }
        start = end + 1;
    }
    // Nothing was cut, so the shared string goes back without a copy of its characters.
    if (!*cut)
        return text;
    out.append(text.midRef(copied));
    return out;
}

// Counts by dividing by ten: 1234 goes 123, 12, 1 and gives 4. Zero gives 1; n must not be
// negative.
int decimalDigits(int n)
{
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// Cuts a head of a longer file back to its last complete line, or at least to a
// whole UTF-8 character, so the view never ends in half a line or a broken glyph.
void cutToCompleteText(QByteArray* bytes)
{
    // Both kinds of line break count, so text with lone carriage returns is cut at a line end too.
    const int lastBreak = std::max(bytes->lastIndexOf('\n'), bytes->lastIndexOf('\r'));
    if (lastBreak > 0) {
        bytes->truncate(lastBreak + 1);
        return;
    }
    // No usable line break: step back over the trailing continuation bytes (10xxxxxx) to the byte
    // that leads them. For "a" E2 82 that is E2, and the text is cut to "a". A last multi-byte
    // character is dropped whether or not it was complete; plain ASCII at the end stays.
    int end = bytes->size();
    int back = 0;
    while (end > 0 && back < 4 && (static_cast<unsigned char>(bytes->at(end - 1)) & 0xC0) == 0x80) {
        --end;
        ++back;
    }
    if (end > 0 && static_cast<unsigned char>(bytes->at(end - 1)) >= 0xC0)
        bytes->truncate(end - 1);
}

// Whole mebibytes print without a decimal, others with one: 4194304 gives "4", 1572864 gives
// "1.5". A head cut back by a few bytes reads "4.0".
QString mebibytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', bytes % (1024 * 1024) ? 1 : 0);
}

} // namespace

CodePreviewWidget::CodePreviewWidget(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // The document is the highlighter's parent and deletes it; the gutter is a child of this
    // widget.
    highlighter = new CodeSyntaxHighlighter(document());
    lineNumberArea = new LineNumberArea<CodePreviewWidget>(this);
    baseFontPointSize = kDefaultPointSize;
    zoom.reset();

    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // Wrapping at the widget's width, even inside a word, keeps long code lines readable without
    // scrolling sideways.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setUndoRedoEnabled(false);
    setAutoFillBackground(true);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(true);

    // The font comes before the first margin update, since the gutter's width is measured with it.
    setFont(codeFont());
    baseFontPointSize = font().pointSizeF();
    document()->setDocumentMargin(12);

    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateGutterMargins(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) { updateGutter(rect, dy); });
    // The gutter paints the cursor's line number in a stronger colour, so it is repainted when the
    // cursor moves.
    connect(this, &QPlainTextEdit::cursorPositionChanged, lineNumberArea, [this] { lineNumberArea->update(); });

    updateGutterMargins();
    applyTheme();
}

CodePreviewWidget::~CodePreviewWidget() = default;

// The 18 extra pixels are the space beside the digits: paintLineNumbers leaves 8 of them on the
// right. With 1200 lines and a 9 that is 8 pixels wide, the width is 4 * 8 + 18 = 50.
int CodePreviewWidget::lineNumberAreaWidth() const
{
    const int digits = decimalDigits(std::max(1, blockCount()));
    return digits * fontMetrics().horizontalAdvance(QLatin1Char('9')) + 18;
}

QString CodePreviewWidget::noticeText() const
{
    // isHidden tells whether the notice itself was hidden, so the answer is right even before the
    // window is shown, when isVisible would still be false.
    return notice && !notice->isHidden() ? notice->text() : QString();
}

// Reserves the space first and then places the widgets in it. The top margin is zero without a
// notice, so the text moves up again when the notice goes.
void CodePreviewWidget::updateGutterMargins()
{
    const int top = notice && !notice->isHidden() ? notice->sizeHint().height() : 0;
    setViewportMargins(lineNumberAreaWidth(), top, 0, 0);
    layoutOverlays();
}

void CodePreviewWidget::layoutOverlays()
{
    const QRect cr = contentsRect();
    const int top = notice && !notice->isHidden() ? notice->sizeHint().height() : 0;
    if (top)
        notice->setGeometry(cr.left(), cr.top(), cr.width(), top);
    // The gutter starts below the notice, level with the viewport, so block positions in the
    // viewport can be used unchanged as gutter positions.
    lineNumberArea->setGeometry(cr.left(), cr.top() + top, lineNumberAreaWidth(), cr.height() - top);
}

void CodePreviewWidget::updateGutter(const QRect& rect, int dy)
{
    // A non-zero dy means the text scrolled: the gutter's pixels are moved along with it and just
    // the uncovered strip is painted anew.
    if (dy)
        lineNumberArea->scroll(0, dy);
    else
        lineNumberArea->update(0, rect.y(), lineNumberAreaWidth(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateGutterMargins();
}

void CodePreviewWidget::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    // The margins do not depend on the widget's size, so placing the overlays again is enough.
    layoutOverlays();
}

// Paints on lineNumberArea, not on this widget, so it may run only while that area handles its own
// paint event.
void CodePreviewWidget::paintLineNumbers(QPaintEvent* event)
{
    const bool light = isLightPalette(palette());
    const QColor background = light ? QColor(246, 248, 250) : QColor(26, 26, 26);
    const QColor number = light ? QColor(87, 96, 106) : QColor(142, 145, 150);
    const QColor current = light ? QColor(36, 41, 47) : QColor(189, 193, 198);

    QPainter painter(lineNumberArea);
    painter.fillRect(event->rect(), background);
    // Starts at the first visible block and adds up block heights from there, so the cost depends
    // on what is on screen and not on the length of the file.
    QTextBlock block = firstVisibleBlock();
    int blockNumber = block.blockNumber();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    const int currentNumber = textCursor().blockNumber();
    const int lineHeight = QFontMetrics(font()).height();
    const int width = lineNumberAreaWidth();
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.setPen(blockNumber == currentNumber ? current : number);
            // The text box is one line high at the block's top, so a wrapped line gets its number
            // once, beside its first row. Block numbers count from 0, shown numbers from 1.
            painter.drawText(0, top, width - 8, lineHeight, Qt::AlignRight, QString::number(blockNumber + 1));
        }
        block = block.next();
        if (!block.isValid())
            break;
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
        ++blockNumber;
    }
}

void CodePreviewWidget::zoomIn()
{
    zoom.zoomIn();
    applyZoom();
}

void CodePreviewWidget::zoomOut()
{
    zoom.zoomOut();
    applyZoom();
}

int CodePreviewWidget::zoomPercent() const
{
    return zoom.percent();
}

void CodePreviewWidget::applyZoom()
{
    // The size is computed from the unzoomed base, not from the current font, so repeated zooming
    // does not pile up rounding: base 10.5 at factor 2 is 21 points. Digits change width with the
    // font, hence the margin update.
    QFont zoomed = font();
    zoomed.setPointSizeF(baseFontPointSize * zoom.factor());
    setFont(zoomed);
    updateGutterMargins();
    emit zoomChanged();
}

void CodePreviewWidget::wheelEvent(QWheelEvent* event)
{
    // A wheel turn that zoomByWheel does not take scrolls the text as usual.
    if (!event || !zoom_input::zoomByWheel(event, *this))
        QPlainTextEdit::wheelEvent(event);
}

void CodePreviewWidget::applyTheme()
{
    // The code font follows the application font; the current zoom stays applied,
    // so the shown size and zoomPercent always agree.
    const QFont base = codeFont();
    baseFontPointSize = base.pointSizeF();
    QFont shown = base;
    shown.setPointSizeF(baseFontPointSize * zoom.factor());
    setFont(shown);
    updateGutterMargins();

    const QPalette pal = palette();
    const QString baseColour = pal.color(QPalette::Base).name();
    const QString textColour = pal.color(QPalette::Text).name();
    const bool light = isLightPalette(pal);
    const ScrollBarColours colours = scrollBarColours(light);

    const QString editor = QStringLiteral("QPlainTextEdit {  background:%1;  color:%2;  border:0;}"
                                          "QPlainTextEdit QWidget { background:%1; }")
                               .arg(baseColour, textColour);
    const QString bars = QStringLiteral("QPlainTextEdit QAbstractScrollArea::corner { background:%1; }").arg(colours.track)
        + scrollBarStyleSheet(ScrollBarStyle::solid(QStringLiteral("QPlainTextEdit"), colours.track, colours));
    const QString noticeRule = QStringLiteral("QPlainTextEdit QLabel#codeNotice { background:%1; color:%2;"
                                              " padding:6px 12px; border:0; border-bottom:1px solid %3; }")
                                   .arg(light ? QStringLiteral("#fff8e1") : QStringLiteral("#3a3220"),
                                        textColour, colours.handle);
    setStyleSheet(editor + bars + noticeRule);
    // This rebuilds the rules and colours the whole document again, since formats already applied
    // keep their old colours. The gutter picks its colours while painting and needs just an
    // update.
    highlighter->applyPalette(pal);
    lineNumberArea->update();
}

void CodePreviewWidget::contextMenuEvent(QContextMenuEvent* event)
{
    execContextMenu(createStandardContextMenu(event->pos()), event->globalPos());
}

void CodePreviewWidget::setNotice(const QString& text)
{
    if (text.isEmpty()) {
        if (notice)
            notice->hide();
    } else {
        if (!notice) {
            notice = new QLabel(this);
            // The notice rule in applyTheme's style sheet selects the label by this name; with
            // another name it would lose its colours and padding.
            notice->setObjectName(QStringLiteral("codeNotice"));
            notice->setTextFormat(Qt::PlainText);
            notice->setWordWrap(false);
        }
        notice->setText(text);
        notice->show();
    }
    // Showing and hiding both change the top margin, and a new text may change the label's height.
    updateGutterMargins();
}

// Returns false when reading fails, before anything shown has been touched: the earlier text,
// language and notice stay.
bool CodePreviewWidget::setCodeFile(const QString& path, QString* error)
{
    TraceSpan span(L"GlimraHost", L"CodePreviewWidget.setCodeFile", QStringLiteral("path=") + path);
    QByteArray bytes;
    bool truncated = false;
    {
        TraceSpan readSpan(L"GlimraHost", L"CodePreviewWidget.readFile");
        if (!preview_file_io::readHead(path, kMaxShownBytes, &bytes, &truncated, error))
            return false;
    }
    QString noticeMessage;
    if (truncated) {
        // Cut before the notice is worded, so the notice and the log give the size that is really
        // shown.
        cutToCompleteText(&bytes);
        const QString detail = QCoreApplication::translate("CodePreviewWidget", "showing the first %1 MiB of %2 MiB")
                                   .arg(mebibytes(bytes.size()), mebibytes(QFileInfo(path).size()));
        noticeMessage = ConvertError::resourceLimitExceeded(QStringLiteral("codeViewBytes"), detail).message();
        writeLog(L"GlimraHost", QStringLiteral("CodePreviewWidget.setCodeFile truncated=1 shownBytes=%1 path=%2")
                                    .arg(bytes.size())
                                    .arg(path));
    }
    bool linesCut = false;
    // NUL bytes do not end the text.
    const QString text = withLinesCut(QString::fromUtf8(bytes.constData(), bytes.size()), &linesCut);
    // Gives back up to 4 MiB before the document is built from the decoded text.
    bytes.clear();
    if (linesCut) {
        const QString cut = ConvertError::contentLimitWarning();
        // A file can be too long and have overlong lines too; then both messages share the one
        // notice line.
        noticeMessage = noticeMessage.isEmpty() ? cut : noticeMessage + QLatin1Char(' ') + cut;
        writeLog(L"GlimraHost", QStringLiteral("CodePreviewWidget.setCodeFile linesCut=1 path=%1").arg(path));
    }

    // The order matters: rebuildRules reads language, and setPlainText below colours with whatever
    // rules exist at that moment.
    highlighter->language = languageForPath(path);
    highlighter->rebuildRules();
    // Setting the text highlights it with the new rules; a separate
    // rehighlight of the old text first would only double the work.
    setPlainText(text);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    // An empty message hides the notice left by an earlier file.
    setNotice(noticeMessage);
    return true;
}
