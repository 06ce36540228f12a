// Message pages, the Markdown mode and source view, copying Markdown, the
// popup notices, and starting the settings program.

#include "preview/preview_widget.h"

#include "core/html_safety.h"
#include "core/log.h"
#include "core/menu_style.h"
#include "core/shared_file_reader.h"
#include "markdown/markdown_renderer.h"
#include "platform/process.h"
#include "platform/program_files.h"
#include "preview/floating_scroll_bar.h"
#include "preview/preview_style.h"
#include "preview/qmarkdown_text_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Category under which the log lines and the timing spans below are written.
constexpr wchar_t kCategory[] = L"GlimraHost";
// Both launch paths use this program: without extra arguments as the settings program, with
// --viewer as the standalone preview window.
constexpr char kSettingsProgram[] = "GlimraSettings.exe";

// The ${...} names here must match the keys that messagePageHtml puts in its hash. A name without
// a key is not dropped: it shows on the page, braces included.
const QString& messagePageTemplate()
{
    static const QString text = QStringLiteral(
        "<html><body style=\"font-family:'${fontFamily}';font-size:${fontSize};background:${background};"
        "padding:24px;color:${text};\"><h3 style=\"margin-top:0;\">${title}</h3><p>${message}</p></body></html>");
    return text;
}

// Fills every ${name} in one pass, so a value that itself reads like a
// placeholder (a file name "${message}.txt") stays as it is.
QString fillTemplate(const QString& text, const QHash<QString, QString>& values)
{
    QString out;
    out.reserve(text.size() + 256);
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf(QLatin1String("${"), i);
        if (open < 0) {
            out += text.midRef(i);
            break;
        }
        // The search for the brace starts after the two characters of "${". If the placeholder
        // never closes, the rest of the text is copied as it stands and the loop ends.
        const int close = text.indexOf(QLatin1Char('}'), open + 2);
        if (close < 0) {
            out += text.midRef(i);
            break;
        }
        const QString name = text.mid(open + 2, close - open - 2);
        out += text.midRef(i, open - i);
        // An unknown name is put back whole. With only "title" in the hash, "${title} ${x}" gives
        // the title followed by "${x}".
        const auto found = values.constFind(name);
        out += found != values.cend() ? *found : text.mid(open, close + 1 - open);
        // The scan goes on in the template and never looks at what was added to out. That is what
        // keeps inserted values from being expanded.
        i = close + 1;
    }
    return out;
}

// Does nothing without a clipboard. Where the platform also has a mouse selection, that gets the
// same text, so a middle-click paste matches a normal one.
void putOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

} // namespace

QString messagePageHtml(const QString& title, const QString& message, const QPalette& palette, const QFont& font)
{
    const double pointSize = preview_style::pointSize(font);
    // The family sits in a quoted CSS string inside a quoted attribute.
    const QString family = html::escape(preview_style::cssFamily(font));
    // Title and message are escaped here because fillTemplate inserts values untouched; a file
    // name holding "<b>" has to show as text. The size is written with one decimal and its unit,
    // so 9 points become "9.0pt".
    const QHash<QString, QString> values {
        {QStringLiteral("fontFamily"), family},
        {QStringLiteral("fontSize"), QString::number(pointSize, 'f', 1) + QStringLiteral("pt")},
        {QStringLiteral("background"), palette.color(QPalette::Base).name()},
        {QStringLiteral("text"), palette.color(QPalette::Text).name()},
        {QStringLiteral("title"), html::escape(title)},
        {QStringLiteral("message"), html::escape(message)},
    };
    return fillTemplate(messagePageTemplate(), values);
}

// ---- Markdown mode and the source view ----

void PreviewWidget::setMarkdownMode(int mode)
{
    TraceSpan span(kCategory, L"PreviewWidget.setMarkdownMode");
    // Any value other than 1 counts as 0, the rendered view. The mode is stored before the check
    // for the view stack, so a choice made before the stack is built is kept.
    markdownViewMode = mode == 1 ? 1 : 0;
    if (!viewStack)
        return;
    if (markdownViewMode == 1) {
        // Has to come first, because the lines below use sourceEdit without a check and the editor
        // is not built until it is needed.
        ensureSourceEdit();
        // The editor always shows the document on show, never an earlier one.
        if (sourceEditStale) {
            // The editor takes the same text that copying hands out, so pending local images are
            // embedded at this point at the latest. Setting the text leaves the flag to be cleared
            // here, and switching back and forth then does not fill the editor again.
            sourceEdit->setPlainText(materializedCopyMarkdown());
            sourceEdit->moveCursor(QTextCursor::Start);
            sourceEditStale = false;
        }
        viewStack->setCurrentWidget(sourceEdit);
    } else {
        viewStack->setCurrentWidget(textBrowser);
    }
    // The view under the find bar has just changed, so a visible bar searches again and its result
    // belongs to the new view.
    if (findBar && findBar->isVisible())
        runFind(false);
    setScrollBarHovered(false);
}

// Builds the source view on first use and returns at once afterwards. A document that is never
// shown as source therefore costs no editor.
void PreviewWidget::ensureSourceEdit()
{
    if (sourceEdit)
        return;
    TraceSpan span(kCategory, L"PreviewWidget.ensureSourceEdit");
    sourceEdit = new QMarkdownTextEdit(this, true);
    // Neither the editor nor its viewport may take the focus. Both need the setting, as the
    // viewport is a widget of its own.
    sourceEdit->setFocusPolicy(Qt::NoFocus);
    sourceEdit->setReadOnly(true);
    sourceEdit->setLineNumberEnabled(false);
    sourceEdit->setFrameShape(QFrame::NoFrame);
    sourceEdit->setAutoFillBackground(true);
    sourceEdit->viewport()->setAutoFillBackground(true);
    sourceEdit->viewport()->setFocusPolicy(Qt::NoFocus);
    // Without this policy Qt would not emit customContextMenuRequested, and the editor would open
    // its built-in menu instead of the one from showTextContextMenu.
    sourceEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sourceEdit, &QWidget::customContextMenuRequested, this, &PreviewWidget::showTextContextMenu);
    adoptView(sourceEdit);
    // Colours the new editor. False is passed because no page has to be rendered again just
    // because a view was added.
    applyTheme(false);
}

// Shows a file as plain source. If it cannot be read, the method returns false before switching
// modes, so the view and currentMarkdown stay as they were, but messageShown is already cleared.
bool PreviewWidget::showSourceFile(const QString& path, QString* error)
{
    TraceSpan span(kCategory, L"PreviewWidget.showSourceFile");
    messageShown = false;
    QString text;
    {
        TraceSpan read(kCategory, L"PreviewWidget.readSourceFile", QStringLiteral("path=") + path);
        if (!SharedFileReader::readText(path, &text, error))
            return false;
    }
    // Given a view stack, this creates the editor that is used without a check below. Whatever
    // text the switch loads for a stale editor is replaced by the file's own text right after.
    setMarkdownMode(1);
    {
        TraceSpan fill(kCategory, L"PreviewWidget.setPlainText", QStringLiteral("chars=") + QString::number(text.size()));
        sourceEdit->setPlainText(text);
        sourceEdit->moveCursor(QTextCursor::Start);
    }
    resetScrollAfterRender();
    // The two texts differ on purpose: the editor shows the file as read, while currentMarkdown
    // holds the version with local images embedded, resolved against the file's folder. The
    // pending flag and base folder are reset with it, otherwise materializedCopyMarkdown would
    // embed a second time.
    currentMarkdown = MarkdownRenderer::embedLocalImages(text, QFileInfo(path).absolutePath());
    markdownImageBaseDir.clear();
    markdownImagesPending = false;
    // The editor was filled directly, so it counts as current. Left stale, the next switch to
    // source mode would replace the file's text with the embedded version.
    sourceEditStale = false;
    updateToolbarState();
    return true;
}

// ---- Message pages ----

void PreviewWidget::showMessage(const QString& title, const QString& message)
{
    writeLog(kCategory, QStringLiteral("PreviewWidget.showMessage title=") + title + QStringLiteral(" message=") + message);
    // Noted first: the font change below restyles the widget, and a restyle
    // rebuilds the message page instead of rendering the failed file again.
    messageShown = true;
    // A restyle calls this method with these two members as its arguments. The assignments then
    // copy a string onto itself, which QString allows.
    messageTitle = title;
    messageText = message;
    clearMarkdown();
    setMarkdownMode(0);
    viewStack->setCurrentWidget(textBrowser);
    scrollTarget = textBrowser;
    adoptFloatingScrollBar();
    positionFloatingScrollBar();
    setScrollBarHovered(false);
    // If the font really changes, the event runs applyTheme, which may call this method again.
    // That inner call finds the font already equal, so it goes no deeper, and the outer call then
    // simply sets the same page once more.
    setFont(QApplication::font());

    enableTextLinks();
    // Built after setFont, so font() already returns the application font that the page should
    // use.
    textBrowser->setHtml(messagePageHtml(title, message, QGuiApplication::palette(), font()));
    viewStack->setCurrentWidget(textBrowser);
    textBrowser->viewport()->update();
    textBrowser->update();
    // With the text browser current: a message page shows no zoom controls,
    // whatever view showed the failed file.
    updateToolbarState();
}

// ---- Copying Markdown ----

QString PreviewWidget::materializedCopyMarkdown()
{
    if (currentMarkdown.isEmpty())
        return QString();
    // Embedding is put off until somebody needs the text, and the result replaces currentMarkdown.
    // The first call does the work and clears the flag; a second call returns the stored string at
    // once. With no base folder the text goes out unchanged.
    if (markdownImagesPending && !markdownImageBaseDir.isEmpty()) {
        TraceSpan span(kCategory, L"PreviewWidget.materializedCopyMarkdown");
        currentMarkdown = MarkdownRenderer::embedLocalImages(currentMarkdown, markdownImageBaseDir);
        markdownImagesPending = false;
        markdownImageBaseDir.clear();
    }
    return currentMarkdown;
}

void PreviewWidget::copyMarkdown()
{
    // The clipboard is checked before the images are embedded, so that work is not done when there
    // is nowhere to put the result.
    if (currentMarkdown.isEmpty() || !QGuiApplication::clipboard())
        return;
    const QString markdown = materializedCopyMarkdown();
    // Checked again after embedding, so an empty result leaves the clipboard's contents alone.
    if (!markdown.isEmpty())
        putOnClipboard(markdown);
}

// Has to run as a slot: the view is found through sender(), which lets several views share this
// one handler. Called directly, or from a sender that is no PreviewView, it finds no view and
// returns without a menu.
void PreviewWidget::showTextContextMenu(const QPoint& position)
{
    auto* source = dynamic_cast<PreviewView*>(sender());
    QMenu* menu = source ? source->createTextContextMenu(position) : nullptr;
    if (!menu)
        return;
    QAbstractScrollArea* view = source->scrollArea();
    // The flags are passed along because setParent with a parent alone resets the window type, and
    // the menu would then become an ordinary child widget instead of a popup.
    menu->setParent(view, menu->windowFlags());
    if (!currentMarkdown.isEmpty()) {
        menu->addSeparator();
        QAction* copy = menu->addAction(tr("Copy Markdown"));
        connect(copy, &QAction::triggered, this, [this] { copyMarkdown(); });
    }
    // A scroll area reports the position in viewport coordinates, so the viewport, not the view,
    // has to map it to the screen.
    execContextMenu(menu, view->viewport()->mapToGlobal(position));
}

// ---- The settings program ----

void PreviewWidget::launchSettingsApp(const QStringList& arguments)
{
    // Checking for the file first lets the user tell a missing program from one that failed to
    // start, as each has its own notice.
    const QString path = platform::siblingFilePath(QLatin1String(kSettingsProgram));
    if (!QFileInfo(path).isFile()) {
        showPopup(tr("Settings application was not found."), QString(), false);
        return;
    }
    if (!platform::startDetached(path, arguments))
        showPopup(tr("Settings application could not be opened."), QString(), false);
}

void PreviewWidget::openSettingsProgram()
{
    launchSettingsApp(QStringList());
}

void PreviewWidget::openInStandaloneWindow()
{
    const QString path = platform::siblingFilePath(QLatin1String(kSettingsProgram));
    if (!QFileInfo(path).isFile()) {
        showPopup(tr("Settings application was not found."), QString(), false);
        return;
    }
    // displayPath wins over currentPath when it is set. With displayPath empty and currentPath
    // "C:/a b.md", the list is --viewer, --file, C:/a b.md; with both empty it is just --viewer,
    // and the window opens without a file.
    QStringList arguments {QStringLiteral("--viewer")};
    const QString file = !displayPath.isEmpty() ? displayPath : currentPath;
    if (!file.isEmpty())
        arguments << QStringLiteral("--file") << file;
    if (!platform::startDetached(path, arguments))
        showPopup(tr("Standalone preview window could not be opened."), QString(), false);
}

// ---- Popup panel ----

void PreviewWidget::ensurePopup()
{
    // The panel is built once and reused, and its parts live as long as it does. They are created
    // together, which is why showPopup uses them without checks.
    if (popupPanel)
        return;
    popupPanel = new QFrame(this);
    popupPanel->setObjectName(QStringLiteral("previewPopupWidget"));
    popupPanel->setFrameShape(QFrame::NoFrame);
    // A child that was not hidden explicitly would appear as soon as its parent is shown.
    popupPanel->hide();
    auto* layout = new QVBoxLayout(popupPanel);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    popupBrandIcon = new QLabel(popupPanel);
    popupBrandIcon->setObjectName(QStringLiteral("previewPopupBrandIcon"));
    popupBrandIcon->setFixedSize(18, 18);
    popupBrandIcon->setPixmap(QIcon(QStringLiteral(":/preview/icons/app-icon.ico")).pixmap(18, 18));
    popupBrandIcon->setAlignment(Qt::AlignCenter);
    popupBrandIcon->hide();
    header->addWidget(popupBrandIcon, 0, Qt::AlignVCenter);
    popupBrandLabel = new QLabel(QStringLiteral("Glimra"), popupPanel);
    popupBrandLabel->setObjectName(QStringLiteral("previewPopupBrandLabel"));
    popupBrandLabel->hide();
    header->addWidget(popupBrandLabel, 0, Qt::AlignVCenter);
    header->addStretch(1);
    popupCloseButton = new QToolButton(popupPanel);
    popupCloseButton->setObjectName(QStringLiteral("previewPopupCloseButton"));
    popupCloseButton->setToolTip(tr("Close"));
    popupCloseButton->setAutoRaise(true);
    popupCloseButton->setFixedSize(24, 24);
    popupCloseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Closing hides the panel and does not delete it, so the pointers to its parts stay valid for
    // the next notice.
    connect(popupCloseButton, &QToolButton::clicked, popupPanel, &QWidget::hide);
    header->addWidget(popupCloseButton, 0, Qt::AlignTop);
    layout->addLayout(header);

    popupLabel = new QLabel(popupPanel);
    popupLabel->setObjectName(QStringLiteral("previewPopupLabel"));
    popupLabel->setWordWrap(true);
    popupLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Notices carry file names and service replies: never rich text.
    popupLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(popupLabel);

    popupLinkEdit = new QLineEdit(popupPanel);
    popupLinkEdit->setObjectName(QStringLiteral("previewPopupLink"));
    popupLinkEdit->setReadOnly(true);
    popupLinkEdit->setMinimumHeight(32);
    popupLinkEdit->hide();
    layout->addWidget(popupLinkEdit);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch(1);
    popupCopyButton = new QPushButton(tr("Copy Link"), popupPanel);
    popupCopyButton->setObjectName(QStringLiteral("previewPopupCopyButton"));
    popupCopyButton->setMinimumHeight(32);
    popupCopyButton->hide();
    connect(popupCopyButton, &QPushButton::clicked, this, [this] { copyPopupLink(); });
    buttonRow->addWidget(popupCopyButton);
    layout->addLayout(buttonRow);

    // Must stay last: applyTheme skips the popup until panel and label exist, and it supplies the
    // colours, the fonts and the close button's icon.
    applyTheme(false);
}

void PreviewWidget::showPopup(const QString& message, const QString& link, bool showBrand)
{
    ensurePopup();
    popupBrandIcon->setVisible(showBrand);
    popupBrandLabel->setVisible(showBrand);
    popupLabel->setText(message);
    popupLinkEdit->setText(link);
    popupLinkEdit->setVisible(!link.isEmpty());
    // copyPopupLink leaves the button reading "Copied", so each new notice has to restore the
    // caption.
    popupCopyButton->setText(tr("Copy Link"));
    popupCopyButton->setVisible(!link.isEmpty());
    // A widget 500 wide gives 452 for the panel, 368 for the message and at least 424 for the
    // link; the 28 taken off for the link are the layout's two side margins of 14. At 1000 wide
    // the panel stops at 680.
    const int content = std::clamp(width() - 48, 280, 680);
    // The width is fixed before adjustSize because the height of a word-wrapped label depends on
    // it.
    popupLabel->setFixedWidth(std::max(content - 84, 260));
    popupLinkEdit->setMinimumWidth(content - 28);
    popupPanel->setFixedWidth(content);
    popupPanel->adjustSize();
    popupPanel->show();
    popupPanel->raise();
    centerPopup();
}

// Also called by applyTheme, since a new font changes the panel's size. If the panel is larger
// than the widget, the offset stops at 0: 200 wide with a panel of 280 would give -40, so the left
// edge stays in view.
void PreviewWidget::centerPopup()
{
    if (!popupPanel)
        return;
    popupPanel->adjustSize();
    popupPanel->move(std::max(0, (width() - popupPanel->width()) / 2), std::max(0, (height() - popupPanel->height()) / 2));
}

void PreviewWidget::copyPopupLink()
{
    if (!popupLinkEdit || popupLinkEdit->text().isEmpty())
        return;
    putOnClipboard(popupLinkEdit->text());
    // Stays until the next showPopup, even if the panel is closed in between.
    popupCopyButton->setText(tr("Copied"));
}

// The empty link hides the link field and its copy button; the last argument turns on the icon and
// name in the header.
void PreviewWidget::showAbout()
{
    showPopup(tr("A lightweight preview pane for Windows Explorer.\nPreview files quickly without opening extra "
                 "applications.\n\nStore builds do not silently take over existing preview associations. Use Settings "
                 "to set or remove user bindings for formats you want Glimra to handle."),
              QString(), true);
}
