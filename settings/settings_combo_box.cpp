/*
 * Builds a drop-down from a checkable push button and a separate popup window holding a list.
 * Text, data and list row share one index, and addItem() adds to all three together. A click on
 * the button goes to showPopup() or hidePopup(); a click on a row goes through setCurrentIndex(),
 * which moves the check mark, changes the button's text and emits currentIndexChanged(). The popup
 * can also close by itself, so its Hide event is watched to uncheck the button.
 */
#include "settings/settings_combo_box.h"

#include "core/svg_icons.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kControlHeight = 34;
constexpr int kMinimumWidth = 142;
constexpr int kTextPadding = 72;

// The nearest widget up the chain with an opaque Window colour decides.
bool hasDarkBackground(const QWidget* widget)
{
    // A colour that is not fully opaque is passed over for the parent's. Lightness 127 counts as
    // dark, 128 as light.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QColor window = w->palette().color(QPalette::Window);
        if (window.alpha() == 255)
            return window.lightness() < 128;
    }
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace

SettingsComboBox::SettingsComboBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("settingsComboBox"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    triggerButton_ = new QPushButton(this);
    triggerButton_->setObjectName(QStringLiteral("settingsComboTrigger"));
    triggerButton_->setCursor(Qt::PointingHandCursor);
    triggerButton_->setCheckable(true);
    triggerButton_->setFocusPolicy(Qt::NoFocus);
    // Right to left puts the chevron the style sheet sets to the right of the text.
    triggerButton_->setLayoutDirection(Qt::RightToLeft);
    triggerButton_->setIconSize(QSize(12, 12));
    triggerButton_->setAutoDefault(false);
    triggerButton_->setFixedHeight(kControlHeight);
    triggerButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(triggerButton_);

    // Created without a parent, so Qt does not delete it with this widget; the destructor does.
    popupHost_ = new QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint);
    popupHost_->setObjectName(QStringLiteral("settingsComboPopupHost"));
    popupHost_->setAttribute(Qt::WA_TranslucentBackground);
    popupHost_->setAttribute(Qt::WA_NoSystemBackground);
    auto* hostLayout = new QVBoxLayout(popupHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(0);
    popupFrame_ = new QFrame(popupHost_);
    popupFrame_->setObjectName(QStringLiteral("settingsComboPopup"));
    hostLayout->addWidget(popupFrame_);
    auto* frameLayout = new QVBoxLayout(popupFrame_);
    frameLayout->setContentsMargins(8, 8, 8, 8);
    frameLayout->setSpacing(0);
    itemList_ = new QListWidget(popupFrame_);
    itemList_->setObjectName(QStringLiteral("settingsComboList"));
    itemList_->setIconSize(QSize(16, 16));
    itemList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    itemList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    itemList_->setTextElideMode(Qt::ElideRight);
    itemList_->setWordWrap(false);
    itemList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    itemList_->setSelectionMode(QAbstractItemView::SingleSelection);
    itemList_->setFrameShape(QFrame::NoFrame);
    frameLayout->addWidget(itemList_);

    // The click has already toggled the checked state when this runs, so the popup's visibility
    // decides, and showPopup() or hidePopup() then sets the checked state to match.
    connect(triggerButton_, &QPushButton::clicked, this, [this] {
        if (popupHost_->isVisible())
            hidePopup();
        else
            showPopup();
    });
    connect(itemList_, &QListWidget::itemClicked, this, &SettingsComboBox::onRowClicked);
    connect(qApp, &QApplication::focusChanged, this, &SettingsComboBox::onFocusChanged);
    // The window system may close the popup by itself (a click outside, Escape).
    popupHost_->installEventFilter(this);
}

SettingsComboBox::~SettingsComboBox()
{
    // The frame and the list are children of the popup and go with it. Here the base class has not
    // yet deleted the button, so triggerButton_ is still valid if a Hide event reaches
    // eventFilter().
    delete popupHost_;
}

// The first row added becomes current at once and emits currentIndexChanged(0), so a slot
// connected before the control is filled hears of it. Later rows leave the choice alone.
void SettingsComboBox::addItem(const QString& text, const QVariant& data)
{
    itemTexts_.append(text);
    itemData_.append(data);
    auto* row = new QListWidgetItem(text, itemList_);
    row->setData(Qt::UserRole, text);
    if (currentIndex_ < 0 && itemList_->count() > 0) {
        currentIndex_ = 0;
        itemList_->setCurrentRow(0);
        refreshItems();
        updateTriggerText();
        emit currentIndexChanged(0);
    } else {
        refreshItems();
    }
    updateWidthConstraints();
}

int SettingsComboBox::count() const
{
    return itemList_->count();
}

QVariant SettingsComboBox::currentData() const
{
    if (currentIndex_ < 0 || currentIndex_ >= itemData_.size())
        return QVariant();
    return itemData_.at(currentIndex_);
}

QString SettingsComboBox::currentText() const
{
    return itemTexts_.value(currentIndex_);
}

// With equal data in several rows the first one wins; -1 means no match, which setCurrentIndex()
// ignores.
int SettingsComboBox::findData(const QVariant& value) const
{
    for (int i = 0; i < itemData_.size(); ++i) {
        if (itemData_.at(i) == value)
            return i;
    }
    return -1;
}

// An index out of range changes nothing, and choosing the current row again only refreshes the
// rows without a signal. Index, list and button text are updated before the signal, so a slot sees
// the new choice.
void SettingsComboBox::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    if (index == currentIndex_) {
        refreshItems();
        return;
    }
    currentIndex_ = index;
    itemList_->setCurrentRow(index);
    refreshItems();
    updateTriggerText();
    emit currentIndexChanged(index);
}

// A positive width replaces the measured one in sizeHint() and updateWidthConstraints(), so rows
// added later no longer widen the control.
void SettingsComboBox::setControlWidth(int width)
{
    fixedWidth_ = width;
    setFixedWidth(width);
    triggerButton_->setFixedWidth(width);
    updateGeometry();
}

void SettingsComboBox::setPopupFitsContents(bool fits)
{
    popupFitsContents_ = fits;
}

// The check icon depends on a light or dark background, so this has to run again when that may
// have changed: on palette changes and just before the popup opens.
void SettingsComboBox::refreshItems()
{
    if (itemList_->count() == 0)
        return;
    const bool dark = hasDarkBackground(this);
    const QIcon check = svgIcon(QStringLiteral("check"), dark);
    const QIcon blank(QStringLiteral(":/preview/icons/empty.svg"));
    for (int i = 0; i < itemList_->count(); ++i) {
        QListWidgetItem* row = itemList_->item(i);
        row->setText(itemTexts_.value(i));
        row->setIcon(i == currentIndex_ ? check : blank);
    }
}

void SettingsComboBox::updateTriggerText()
{
    triggerButton_->setText(currentIndex_ >= 0 && currentIndex_ < itemTexts_.size() ? itemTexts_.at(currentIndex_)
                                                                                     : QString());
}

int SettingsComboBox::preferredWidth() const
{
    const QFontMetrics metrics(triggerButton_->font());
    int widest = 0;
    for (const QString& text : itemTexts_)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // A widest text of 100 gives 100 + 72 = 172; one of 60 gives 132 and is raised to 142.
    return std::max(kMinimumWidth, widest + kTextPadding);
}

QSize SettingsComboBox::sizeHint() const
{
    return QSize(fixedWidth_ > 0 ? fixedWidth_ : preferredWidth(), kControlHeight);
}

QSize SettingsComboBox::minimumSizeHint() const
{
    return QSize(fixedWidth_ > 0 ? fixedWidth_ : std::min(preferredWidth(), kMinimumWidth), kControlHeight);
}

void SettingsComboBox::updateWidthConstraints()
{
    if (fixedWidth_ > 0) {
        triggerButton_->setFixedWidth(fixedWidth_);
    } else {
        const int width = preferredWidth();
        setMinimumWidth(width);
        triggerButton_->setMinimumWidth(width);
    }
    updateGeometry();
}

void SettingsComboBox::showPopup()
{
    if (count() == 0)
        return;
    triggerButton_->setChecked(true);
    refreshItems();

    int popupWidth = width();
    // With this option the popup is at least 20 wider than the control: for a control of 142 and a
    // widest text of 100, max(142, 164) + 20 gives 184. Without it both are equally wide.
    if (popupFitsContents_) {
        itemList_->doItemsLayout();
        const QFontMetrics metrics(itemList_->font());
        int widest = width();
        for (const QString& text : itemTexts_)
            widest = std::max(widest, metrics.horizontalAdvance(text) + 64);
        popupWidth = 20 + widest;
    }
    int popupHeight = 0;
    const int rows = std::min(maxVisibleRows_, count());
    // A row counts for at least 34, and rows past maxVisibleRows_ add nothing: ten rows of 34 give
    // 8 * 34 + 18 = 290.
    for (int i = 0; i < rows; ++i)
        popupHeight += std::max(itemList_->sizeHintForRow(i), kControlHeight);
    popupHeight += 18;
    popupHost_->resize(popupWidth, popupHeight);

    QPoint position = triggerButton_->mapToGlobal(QPoint(0, triggerButton_->height() + 4));
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Past the right edge the popup moves left, but not beyond the area's left edge: with
        // area.right() 1919 and a width of 184, x 1800 becomes 1735.
        if (position.x() + popupWidth > area.right())
            position.setX(std::max(area.left(), area.right() - popupWidth));
        // When it would reach too low, it goes above the button with the same gap of 4.
        if (position.y() + popupHeight > area.bottom())
            position.setY(triggerButton_->mapToGlobal(QPoint(0, 0)).y() - popupHeight - 4);
    }
    popupHost_->move(position);
    popupHost_->show();
    popupHost_->raise();
}

void SettingsComboBox::hidePopup()
{
    popupHost_->hide();
    triggerButton_->setChecked(false);
}

void SettingsComboBox::onRowClicked(QListWidgetItem* item)
{
    // The signal goes out while the popup is still open. A click on the current row emits nothing
    // but still closes the popup.
    setCurrentIndex(itemList_->row(item));
    hidePopup();
}

void SettingsComboBox::onFocusChanged(QWidget* old, QWidget* now)
{
    Q_UNUSED(old);
    if (!popupHost_->isVisible())
        return;
    // When the focus leaves the application, now is null; neither this test nor the next one
    // holds, and the popup closes.
    if (now && (now == popupHost_ || popupHost_->isAncestorOf(now)))
        return;
    if (now == triggerButton_)
        return;
    hidePopup();
}

void SettingsComboBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        refreshItems();
}

bool SettingsComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // A popup the window system closed (a click outside, Escape) leaves the trigger open otherwise.
    if (watched == popupHost_ && event->type() == QEvent::Hide)
        triggerButton_->setChecked(false);
    return QWidget::eventFilter(watched, event);
}
