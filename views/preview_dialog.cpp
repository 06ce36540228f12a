/*
 * Builds a frameless modal dialog with its own title row and uses it either to show a message or
 * to ask for a password. The static functions create it on the heap, run it with exec() and delete
 * it afterwards. The constructor lays out the widgets and then calls applyStyle, which changeEvent
 * calls again when the palette changes; the restyling flag keeps those calls from nesting. Since
 * there is no system title bar, mousePressEvent starts window moves itself.
 */
#include "views/preview_dialog.h"

#include "core/appearance.h"
#include "core/svg_icons.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Height of the strip at the top of the dialog that acts as the title bar for dragging.
constexpr int kTitleDragHeight = 48;
// Narrower than the 420 pixels left between the side margins at the dialog's width of 460, so the
// measured text height errs on the tall side.
constexpr int kMessageWidthForHeight = 400;

// Placeholders: %1 background, %2 text, %3 border, %4 button, %5 hover. The colour table in
// applyStyle has its rows in this order; the focus colour is the same in both themes.
const QString& dialogStyleTemplate()
{
    static const QString text = QStringLiteral(
        "QDialog#previewDialog { background:%1; color:%2; border:1px solid %3; }"
        "QLabel, QScrollArea, QScrollArea > QWidget > QWidget { background:%1; color:%2; border:0; }"
        "QLineEdit { background:%1; color:%2; border:1px solid %3; border-radius:6px; padding:8px; }"
        "QLineEdit:focus { border-color:#60a5fa; }"
        "QPushButton { background:%4; color:%2; border:1px solid %3; border-radius:6px; padding:7px 16px;"
        " min-width:52px; }"
        "QPushButton:hover, QToolButton:hover { background:%5; }"
        "QPushButton:focus { border-color:#60a5fa; }"
        "QToolButton { background:transparent; color:%2; border:0; border-radius:4px; }");
    return text;
}

} // namespace

PreviewDialog::PreviewDialog(QWidget* parent, const QString& title, const QString& text, bool withPassword)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("previewDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setModal(true);
    setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 20);
    layout->setSpacing(16);

    auto* titleRow = new QHBoxLayout;
    auto* titleLabel = new QLabel(this);
    // A label guesses the format by default; plain text shows any markup in the title literally.
    // The message below gets the same treatment.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setText(title);
    QFont titleFont = titleLabel->font();
    titleFont.setWeight(QFont::Bold);
    titleLabel->setFont(titleFont);
    titleRow->addWidget(titleLabel, 1);
    auto* closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("previewDialogClose"));
    closeButton->setAccessibleName(QCoreApplication::translate("QDialog", "Close"));
    setupWindowControlButton(closeButton, QStringLiteral("close"), QSize(16, 16), false);
    closeButton->setFixedSize(30, 30);
    // Keeps the keyboard focus on the content and the dialog buttons.
    closeButton->setFocusPolicy(Qt::NoFocus);
    // Closing counts as a rejection, so getPassword reports it like Cancel.
    connect(closeButton, &QToolButton::clicked, this, &QDialog::reject);
    titleRow->addWidget(closeButton);
    layout->addLayout(titleRow);

    auto* message = new QLabel(this);
    message->setTextFormat(Qt::PlainText);
    message->setText(text);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("previewDialogMessage"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The message follows the viewport's width and wraps there, which is why the horizontal bar
    // can stay off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(message);
    const QScreen* screen = this->screen();
    const int available = screen ? screen->availableGeometry().height() : 720;
    const int textHeight = message->heightForWidth(kMessageWidthForHeight);
    // The text gets its own height, at least 40, capped at the screen height less 240 for the
    // rest, the cap being at least 100. With 1040 available, a text of 300 stays 300 and one of
    // 2000 is cut to 800 and scrolls.
    scroll->setFixedHeight(std::min(std::max(available - 240, 100), std::max(textHeight, 40)));
    layout->addWidget(scroll);

    if (withPassword) {
        passwordEdit = new QLineEdit(this);
        passwordEdit->setEchoMode(QLineEdit::Password);
        // The prompt is a separate label, so the field carries its text for screen readers.
        passwordEdit->setAccessibleName(text);
        layout->addWidget(passwordEdit);
    }

    auto* buttons = new QDialogButtonBox(
        withPassword ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
        ok->setDefault(true);
    layout->addWidget(buttons);

    // Styled before sizeHint() is read, because padding and borders change the size.
    applyStyle();
    resize(460, sizeHint().height());
    if (passwordEdit)
        passwordEdit->setFocus(Qt::OtherFocusReason);
}

// Returns an empty string unless the dialog was accepted. Confirming an empty field also gives an
// empty string, so only `accepted` tells the two apart.
QString PreviewDialog::getPassword(QWidget* parent, const QString& title, const QString& text, bool* accepted)
{
    // On the heap: destroying the parent while the dialog runs deletes it, and
    // the guard tells us so instead of a second destruction on return.
    QPointer<PreviewDialog> dialog = new PreviewDialog(parent, title, text, true);
    const int result = dialog->exec();
    // exec() runs an event loop in which the dialog may be destroyed, so the guard is tested
    // before any member is read.
    const bool ok = dialog && result == QDialog::Accepted;
    const QString password = ok && dialog->passwordEdit ? dialog->passwordEdit->text() : QString();
    // The text was copied out above; deleting null is harmless if the parent already removed the
    // dialog.
    delete dialog.data();
    if (accepted)
        *accepted = ok;
    return password;
}

void PreviewDialog::showMessage(QWidget* parent, const QString& title, const QString& text)
{
    QPointer<PreviewDialog> dialog = new PreviewDialog(parent, title, text, false);
    dialog->exec();
    delete dialog.data();
}

void PreviewDialog::applyStyle()
{
    // Setting a style sheet can itself raise a palette change, which would come back here through
    // changeEvent.
    if (restyling)
        return;
    const QScopedValueRollback<bool> guard(restyling, true);

    // Lightness runs from 0 to 255; the window colour decides between the light and the dark
    // column.
    const bool light = palette().color(QPalette::Window).lightness() >= 128;
    const char* const colours[5][2] = {
        {"#ffffff", "#25272d"}, {"#1f2328", "#e8eaed"}, {"#d0d7de", "#444a55"},
        {"#f3f4f6", "#343943"}, {"#e5eaf0", "#3f4652"}};
    const int column = light ? 0 : 1;
    // The message's bar: a thumb in the border colour, nothing else.
    ScrollBarStyle bars;
    bars.horizontal = false;
    bars.minimumLength = 24;
    bars.handle = QLatin1String(colours[2][column]);
    // The scroll bar rules are appended after the substitution, so arg() never touches them.
    setStyleSheet(dialogStyleTemplate()
                      .arg(QLatin1String(colours[0][column]), QLatin1String(colours[1][column]),
                           QLatin1String(colours[2][column]), QLatin1String(colours[3][column]),
                           QLatin1String(colours[4][column]))
                  + scrollBarStyleSheet(bars));
}

void PreviewDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyStyle();
}

void PreviewDialog::mousePressEvent(QMouseEvent* event)
{
    // Presses that a child widget accepts, such as on the close button, do not arrive here.
    // windowHandle() is null until the native window exists; the platform carries out the move
    // from here on.
    if (event->button() == Qt::LeftButton && event->pos().y() <= kTitleDragHeight && windowHandle())
        windowHandle()->startSystemMove();
    QDialog::mousePressEvent(event);
}
