/*
 * Builds a modal message box whose title bar is an ordinary widget handed to the QWK window agent.
 * The constructor does nearly all the work: it sets up the agent, then stacks title bar, message
 * row and button row in one layout. Each click handler stores its answer in clickedButton_ before
 * it closes the dialog, so the answer is ready when the caller regains control. Palette events
 * later pass through event() to keep the native frame in step with the theme.
 */
#include "settings/custom_message_dialog.h"

#include "core/svg_icons.h"
#include "viewer/qwk/widget_window_agent.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Kinds other than Warning and Question, Critical included, get the info icon.
QString iconNameForKind(QMessageBox::Icon kind)
{
    if (kind == QMessageBox::Warning)
        return QStringLiteral("warning");
    if (kind == QMessageBox::Question)
        return QStringLiteral("question");
    return QStringLiteral("info");
}

} // namespace

CustomMessageDialog::CustomMessageDialog(QWidget* parent, const QString& title, const QString& message,
                                         QMessageBox::Icon kind, QMessageBox::StandardButtons buttons)
    : QDialog(parent)
{
    // The style sheet finds the dialog and its parts by object name (this one through
    // QDialog#customDialog), so a name changed here must be changed in the rules too, or the
    // styling is silently lost.
    setObjectName(QStringLiteral("customDialog"));
    setWindowFlags(Qt::Dialog);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setModal(true);
    setMinimumWidth(420);
    windowAgent_ = new QWK::WidgetWindowAgent(this);
    // The agent must be attached to the window before the title bar, the close button and the
    // dark-mode attribute are handed to it below.
    windowAgent_->setup(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    titleBar_ = new QWidget(this);
    titleBar_->setObjectName(QStringLiteral("dialogTitleBar"));
    titleBar_->setFixedHeight(40);
    auto* titleLayout = new QHBoxLayout(titleBar_);
    titleLayout->setContentsMargins(14, 0, 0, 0);
    titleLayout->setSpacing(0);
    auto* titleLabel = new QLabel(title, titleBar_);
    titleLabel->setObjectName(QStringLiteral("dialogTitle"));
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleLayout->addWidget(titleLabel, 1);
    closeButton_ = new QPushButton(titleBar_);
    setupWindowControlButton(closeButton_, QStringLiteral("close"), QSize(16, 16), true);
    closeButton_->setObjectName(QStringLiteral("dialogCloseButton"));
    closeButton_->setFixedSize(46, 40);
    closeButton_->setFlat(true);
    closeButton_->setFocusPolicy(Qt::NoFocus);
    titleLayout->addWidget(closeButton_, 0);
    outer->addWidget(titleBar_);

    windowAgent_->setTitleBar(titleBar_);
    windowAgent_->setSystemButton(QWK::WindowAgentBase::Close, closeButton_);
    // Without this the button would count as part of the draggable title bar and would not get its
    // mouse clicks.
    windowAgent_->setHitTestVisible(closeButton_, true);
    updateDarkMode();

    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(22, 20, 22, 18);
    bodyLayout->setSpacing(18);

    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    auto* icon = new QLabel(body);
    // The updater takes its icon name and size from these properties, so they are set before it is
    // installed.
    icon->setProperty("svgIconName", iconNameForKind(kind));
    icon->setProperty("svgIconSize", QSize(30, 30));
    installSvgIconUpdater(icon);
    icon->setObjectName(QStringLiteral("dialogIcon"));
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    icon->setFixedWidth(34);
    row->addWidget(icon, 0);
    // The label needs no parent here: the scroll area takes ownership in setWidget.
    auto* text = new QLabel(message);
    text->setObjectName(QStringLiteral("dialogMessage"));
    // Plain text keeps markup characters in a message, such as those in a file name, visible as
    // typed.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* scroll = new QScrollArea(body);
    scroll->setObjectName(QStringLiteral("dialogMessageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(text);
    const QScreen* screen = this->screen();
    const int available = screen ? screen->availableGeometry().height() : 720;
    const int wanted = text->heightForWidth(420);
    // The height follows the wrapped text, from 60 pixels up to the screen height less 220, a
    // limit that itself never drops below 120. On a screen with 1040 usable pixels, text of 300
    // gets 300, text of 20 gets 60 and text of 2000 gets 820 and scrolls.
    scroll->setFixedHeight(std::min(std::max(available - 220, 120), std::max(wanted, 60)));
    row->addWidget(scroll, 1);
    // At width 520 the message column gets 520 - 44 (margins) - 34 (icon) - 14 (spacing) = 428
    // pixels, slightly more than the 420 used for measuring.
    resize(520, height());
    bodyLayout->addLayout(row);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(8);
    buttonRow->addStretch(1);
    // The order of this table, not of the mask, sets the order from left to right. A flag without
    // a row here produces no button. QT_TR_NOOP only marks the texts; tr() translates them in the
    // loop.
    const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } offered[] = {{QMessageBox::Yes, QT_TR_NOOP("Yes")},
                   {QMessageBox::No, QT_TR_NOOP("No")},
                   {QMessageBox::Ok, QT_TR_NOOP("OK")},
                   {QMessageBox::Cancel, QT_TR_NOOP("Cancel")}};
    for (const auto& entry : offered) {
        if (!buttons.testFlag(entry.button))
            continue;
        auto* button = new QPushButton(tr(entry.text), body);
        button->setMinimumSize(76, 34);
        const QMessageBox::StandardButton value = entry.button;
        connect(button, &QPushButton::clicked, this, [this, value] {
            clickedButton_ = value;
            accept();
        });
        buttonRow->addWidget(button);
    }
    bodyLayout->addLayout(buttonRow);
    outer->addWidget(body);

    // clickedButton_ starts as Cancel, so pressing Escape before any button was clicked gives the
    // same answer without passing through here.
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        clickedButton_ = QMessageBox::Cancel;
        reject();
    });
}

CustomMessageDialog::~CustomMessageDialog() = default;

void CustomMessageDialog::updateDarkMode()
{
    // The pointer is null until the constructor creates the agent, so an earlier palette event
    // changes nothing. Lightness runs from 0 to 255; a window colour of (30, 30, 30) gives 30 and
    // counts as dark.
    if (windowAgent_)
        windowAgent_->setWindowAttribute(QStringLiteral("dark-mode"), palette().color(QPalette::Window).lightness() < 128);
}

bool CustomMessageDialog::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        updateDarkMode();
    // The event is passed on in every case, so QDialog still does its own palette handling.
    return QDialog::event(event);
}
