/*
 * Builds the Explorer preview page and keeps it in step with the association states. The
 * constructor creates the widgets from top to bottom, connects them, recovers the change journal
 * and then calls refresh(), which reads the states into `states` and derives the counts, the
 * enabled buttons, the unreadable-files banner and the format tree from them. Button clicks lead
 * to batches, examples or dialogs, and refresh() is the way back to a current display. Styling is
 * separate: applyTheme() fills a style sheet template with colours and then lays out the header
 * and columns again, as resizing does.
 */
#include "associations/page/preview_association_page.h"

#include "associations/unreadable_files.h"
#include "core/settings_store.h"
#include "core/svg_icons.h"
#include "settings/custom_format_store.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

// The page's examples are compiled into a static library; naming the
// resource here links them in (outside any namespace, as Qt asks).
static void initAssociationSamples()
{
    // The static initializer makes registration happen once, however often this is called. Both
    // the page constructor and sampleResourcePath() call it, so samples can be looked up without a
    // page having been created.
    static const bool initialised = [] {
        Q_INIT_RESOURCE(association_samples);
        return true;
    }();
    Q_UNUSED(initialised);
}

namespace {

const QString kMiddleDot = QStringLiteral(" \u00b7 ");

// Fixes the order of the groups in the tree. The names double as lookup keys in
// rebuildFormatTree(), so each must equal what formatGroupName() returns; a group missing from
// this list would not be shown. The translation context is therefore the one tr() uses in the page
// class. The list is filled on the first call, so the translator has to be installed by then.
const QStringList& associationGroupOrder()
{
    static const QStringList order = {
        QCoreApplication::translate("PreviewAssociationPage", "Word Documents"),
        QCoreApplication::translate("PreviewAssociationPage", "Excel and Tables"),
        QCoreApplication::translate("PreviewAssociationPage", "PowerPoint Presentations"),
        QStringLiteral("PDF"),
        QCoreApplication::translate("PreviewAssociationPage", "Images"),
        QStringLiteral("Markdown"),
        QCoreApplication::translate("PreviewAssociationPage", "E-books"),
        QCoreApplication::translate("PreviewAssociationPage", "Code and Scripts"),
        QCoreApplication::translate("PreviewAssociationPage", "Configuration and Data"),
        QCoreApplication::translate("PreviewAssociationPage", "Text and Logs"),
        QCoreApplication::translate("PreviewAssociationPage", "Custom Formats"),
    };
    return order;
}

// Puts familiar extensions first within a group. The position is the rank: ".docx" is 0 and
// ".toml" is 14, while an unlisted extension gets 15 in rebuildFormatTree() and follows them.
const QStringList& extensionDisplayPriority()
{
    static const QStringList priority = {QStringLiteral(".docx"), QStringLiteral(".doc"),  QStringLiteral(".xlsx"),
                                         QStringLiteral(".xls"),  QStringLiteral(".pptx"), QStringLiteral(".ppt"),
                                         QStringLiteral(".png"),  QStringLiteral(".jpg"),  QStringLiteral(".py"),
                                         QStringLiteral(".js"),   QStringLiteral(".ts"),   QStringLiteral(".cpp"),
                                         QStringLiteral(".json"), QStringLiteral(".yaml"), QStringLiteral(".toml")};
    return priority;
}

// One style sheet token with its replacement for a dark and for a light window.
struct PaletteEntry {
    const char* placeholder;
    const char* dark;
    const char* light;
};

// The @ at both ends keeps tokens apart when they are replaced one by one: "@PRIMARY@" does not
// match inside "@PRIMARY_TEXT@". No replacement contains an @, so the order of the entries has no
// effect. In the two icon rows the dark theme takes the light chevron and the light theme the dark
// one.
constexpr PaletteEntry kPagePalette[] = {
    {"@BG@", "#1c2128", "#f4f6fa"},
    {"@SURFACE@", "#232a33", "#ffffff"},
    {"@HOVER@", "#293648", "#e9f1fd"},
    {"@LINE@", "#36414e", "#dbe2eb"},
    {"@TEXT@", "#edf2fa", "#182438"},
    {"@CONTROL@", "#29323e", "#f6f8fc"},
    {"@DISABLED@", "#8491a1", "#73839a"},
    {"@MUTED@", "#afbdce", "#506079"},
    {"@ACCENT@", "#adcfff", "#1b54a1"},
    {"@READY@", "#9bd8b5", "#216143"},
    {"@REPAIR@", "#f5c58a", "#8b4c18"},
    {"@PRIMARY@", "#97c2ff", "#205aaa"},
    {"@PRIMARY_TEXT@", "#132a48", "#ffffff"},
    {"@PRIMARY_HOVER@", "#adcfff", "#174888"},
    {"@RIGHT@", ":/settings/icons/chevron-right-light.svg", ":/settings/icons/chevron-right-dark.svg"},
    {"@DOWN@", ":/settings/icons/chevron-down-light.svg", ":/settings/icons/chevron-down-dark.svg"},
};

// The selectors depend on the object names set while the page is built, so a renamed widget loses
// its style without any error. The main button's colours apply only while it is enabled; when
// disabled it falls back to the general disabled rule. Tokens between @ signs come from
// kPagePalette.
constexpr const char* kPageRules[] = {
    "QWidget#previewAssociationPage { background:@BG@; }",
    "QLabel#associationTitle { font-size:25px; font-weight:700; }",
    "QLabel#associationSubtitle { color:@MUTED@; }",
    "QLabel#associationSectionTitle { font-size:16px; font-weight:700; }",
    "QLabel#associationCount { font-size:26px; font-weight:600; }",
    "QLabel[associationMetric=\"0\"] { color:@READY@; }",
    "QLabel[associationMetric=\"1\"] { color:@ACCENT@; }",
    "QLabel[associationMetric=\"3\"] { color:@REPAIR@; }",
    "QFrame#associationCard { background:@SURFACE@; border:1px solid @LINE@; border-radius:7px; }",
    "QFrame#associationGuide { background:@HOVER@; border:1px solid @LINE@; border-radius:6px; }",
    "QPushButton { color:@TEXT@; background:@CONTROL@; border:1px solid @LINE@; border-radius:5px; }",
    "QPushButton:hover { background:@HOVER@; }",
    "QPushButton:disabled { color:@DISABLED@; background:@SURFACE@; }",
    "QPushButton#associationPrimary:enabled { background:@PRIMARY@; color:@PRIMARY_TEXT@; border-color:@PRIMARY@; "
    "font-weight:600; }",
    "QPushButton#associationPrimary:hover { background:@PRIMARY_HOVER@; border-color:@PRIMARY_HOVER@; }",
    "QPushButton:focus { border:1px solid @ACCENT@; }",
    "QPushButton#associationLink { background:transparent; color:@ACCENT@; border:1px solid transparent; padding:1px "
    "4px; text-align:left; }",
    "QPushButton#associationLink:hover { background:@HOVER@; }",
    "QPushButton#associationLink:focus { border-color:@ACCENT@; }",
    "QTreeWidget#associationFormats { border:0; background:@SURFACE@; }",
    "QTreeWidget#associationFormats::item { min-height:31px; border-bottom:1px solid @LINE@; }",
    "QTreeWidget#associationFormats::item:hover { background:@HOVER@; }",
    "QTreeWidget#associationFormats::item:selected { background:@HOVER@; color:@TEXT@; }",
    "QTreeWidget#associationFormats::branch { background:@SURFACE@; }",
    "QTreeWidget#associationFormats::branch:closed:has-children { image:url(@RIGHT@); }",
    "QTreeWidget#associationFormats::branch:open:has-children { image:url(@DOWN@); }",
    "QTreeWidget#associationFormats QHeaderView::section { background:@HOVER@; border-right:0; }",
};


QPushButton* makeButton(const QString& text, QWidget* parent, const QString& objectName = QString())
{
    auto* button = new QPushButton(text, parent);
    if (!objectName.isEmpty())
        button->setObjectName(objectName);
    return button;
}

} // namespace

// In a right-to-left interface a left-to-right mark (U+200E) goes in front, which keeps the
// leading dot on the left of the letters. The result is for display only: it no longer equals the
// plain extension, so lookups must use the original.
QString displayedExtension(const QString& extension)
{
    return QGuiApplication::isRightToLeft() ? QChar(0x200E) + extension : extension;
}

// An empty result means that the state offers no action, as with Unavailable. Callers rely on this
// to leave out a button or a row.
QString associationActionText(int status)
{
    switch (status) {
    case Ready:
        return PreviewAssociationPage::tr("Try");
    case OtherPreviewer:
        return PreviewAssociationPage::tr("Switch to Glimra");
    case Unassociated:
        return PreviewAssociationPage::tr("Enable Preview");
    case NeedsRepair:
        return PreviewAssociationPage::tr("Repair");
    default:
        return QString();
    }
}

// Plain text is forced because Qt would otherwise detect markup, and labels also show text from
// outside the page, such as file lines. The object name selects the style sheet rule.
QLabel* makePageLabel(const QString& text, QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setObjectName(objectName);
    return label;
}

// Makes Cancel the answer to the Enter key, so that a change needs a deliberate click. Returns the
// accept button so that the caller can adjust it further.
QPushButton* addConfirmButtons(QDialog* dialog, QVBoxLayout* layout, const QString& acceptText)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    QPushButton* accept = box->addButton(acceptText, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
    // Without auto-default the accept button does not become the default when it receives focus.
    // Cancel has to be set explicitly, because QDialogButtonBox otherwise promotes its first
    // accept button when the dialog is shown.
    accept->setAutoDefault(false);
    accept->setDefault(false);
    cancel->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(box);
    return accept;
}

// Pads the code with zeros to eight hexadecimal digits, so 5 gives the digits 00000005. The
// unsigned parameter keeps a failure code from being printed with a minus sign.
QString hresultText(std::uint32_t code)
{
    return QStringLiteral("0x%1").arg(code, 8, 16, QLatin1Char('0')).toUpper();
}

// Expects the extension with its dot: ".csv" looks for ":/association-samples/sample.csv". Returns
// an empty string if there is no such resource.
QString sampleResourcePath(const QString& extension)
{
    initAssociationSamples();
    const QString path = QStringLiteral(":/association-samples/sample") + extension;
    return QFile::exists(path) ? path : QString();
}

// The text still contains the @ tokens and is not a usable style sheet until applyTheme() has
// replaced them.
QString PreviewAssociationPage::associationPageStyleTemplate()
{
    QString text;
    for (const char* rule : kPageRules)
        text += QLatin1String(rule);
    return text;
}

PreviewAssociationPage::PreviewAssociationPage(const QString& dllPath, QWidget* parent)
    : QWidget(parent)
    , handlerDllPath(dllPath)
{
    initAssociationSamples();
    setObjectName(QStringLiteral("previewAssociationPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    buildHeader(layout);
    buildUnreadableFilesBanner(layout);
    buildOverview(layout);
    buildStatusBanner(layout);
    buildFormatsCard(layout);
    // Has to follow the build steps, since it connects the buttons and the tree that they create.
    connectActions();

    // Recovery runs before the first refresh so that the page shows the states it leaves behind.
    // The refresh in turn must come before the check below, because it fills the unreadable-files
    // banner that unreadableFilesText() looks at.
    const HRESULT recovered = recoverAssociationJournal();
    refresh();
    // A damaged file is named by its own banner; nothing was changed, so no
    // change is reported as unfinished.
    if (FAILED(recovered) && unreadableFilesText().isEmpty()) {
        AssociationChangeResult failure;
        failure.code = recovered;
        showAssociationResult(failure, true);
    } else if (canUndoAssociationChange()) {
        showBannerText(tr("The last preview association change can be undone."));
    }
}

void PreviewAssociationPage::buildHeader(QVBoxLayout* layout)
{
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(makePageLabel(tr("Explorer Preview"), this, QStringLiteral("associationTitle")));
    titles->addWidget(makePageLabel(tr("Manage the previewers used by the Windows preview pane."), this,
                                    QStringLiteral("associationSubtitle")));
    header->addLayout(titles, 1);
    refreshButton_ = makeButton(tr("Refresh Status"), this, QStringLiteral("refreshStatusButton"));
    diagnosticsButton_ = makeButton(tr("Diagnostics"), this, QStringLiteral("diagnosticsButton"));
    header->addWidget(refreshButton_, 0, Qt::AlignTop);
    header->addWidget(diagnosticsButton_, 0, Qt::AlignTop);
    layout->addLayout(header);

    guideBanner = new QFrame(this);
    guideBanner->setObjectName(QStringLiteral("associationGuide"));
    auto* guide = new QHBoxLayout(guideBanner);
    guide->setContentsMargins(14, 8, 14, 8);
    guide->addWidget(makePageLabel(tr("Preview files by selecting them in Explorer. Review the current previewers or try "
                                      "an example."),
                                   guideBanner, QStringLiteral("associationSubtitle")),
                     1);
    viewStatusButton_ = makeButton(tr("View Preview Status"), guideBanner, QStringLiteral("viewPreviewStatusButton"));
    laterButton_ = makeButton(tr("Later"), guideBanner, QStringLiteral("laterButton"));
    guide->addWidget(viewStatusButton_);
    guide->addWidget(laterButton_);
    {
        // The guide appears until it has been dismissed once; a missing setting counts as not
        // dismissed. dismissGuide() writes the same key.
        QSettings settings = openSettings();
        guideBanner->setVisible(!settings.value(QLatin1String(settings_keys::kPreviewAssociationsGuideDismissed), false).toBool());
    }
    layout->addWidget(guideBanner);
}

// Creates the four count tiles and the main buttons. The counts stay empty here and are filled in
// by refresh().
void PreviewAssociationPage::buildOverview(QVBoxLayout* layout)
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("associationCard"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 10, 14, 10);
    cardLayout->setSpacing(9);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(1);
    // The order must follow the numeric status values, because refresh() writes the count for
    // status i into label i. Unavailable, the fifth status, has no tile and shows up only in the
    // group summaries.
    const QString captions[] = {tr("Glimra Ready"), tr("Other Previewers"), tr("Unassociated"), tr("Needs Repair")};
    // A label aligns by its own text's direction: a number (or a caption
    // that starts with a Latin word) would sit on the left in a right-to-left
    // page, under the neighbouring caption. Both follow the page instead.
    const Qt::Alignment leadingEdge = Qt::AlignAbsolute | Qt::AlignVCenter
        | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    for (int i = 0; i < 4; ++i) {
        QLabel* caption = makePageLabel(captions[i], card, QStringLiteral("associationSubtitle"));
        caption->setProperty("associationMetric", i);
        caption->setAlignment(leadingEdge);
        grid->addWidget(caption, 0, i);
        auto* count = new QLabel(card);
        count->setAlignment(leadingEdge);
        count->setObjectName(QStringLiteral("associationCount"));
        // A bare number says nothing to a screen reader, so it is announced with its caption.
        count->setAccessibleName(captions[i]);
        grid->addWidget(count, 1, i);
        grid->setColumnStretch(i, 1);
        countLabels[static_cast<std::size_t>(i)] = count;
    }
    cardLayout->addLayout(grid);
    auto* row = new QHBoxLayout;
    setAllButton = makeButton(tr("Set All to Glimra"), card, QStringLiteral("associationPrimary"));
    tryExampleButton = makeButton(tr("Try an Example"), card, QStringLiteral("tryExampleButton"));
    tryExampleButton->setToolTip(tr("Open a selected example in Explorer. Press Alt+P to show the preview pane."));
    row->addWidget(setAllButton);
    row->addWidget(tryExampleButton);
    row->addStretch(1);
    cardLayout->addLayout(row);
    layout->addWidget(card);
}

// Starts hidden; refresh() sets the text and shows the banner while there are unreadable files to
// report. It is separate from the status banner, so a message about a change does not push it out.
void PreviewAssociationPage::buildUnreadableFilesBanner(QVBoxLayout* layout)
{
    unreadableFilesBanner = new QFrame(this);
    unreadableFilesBanner->setObjectName(QStringLiteral("associationGuide"));
    unreadableFilesBanner->hide();
    auto* banner = new QHBoxLayout(unreadableFilesBanner);
    banner->setContentsMargins(14, 6, 14, 6);
    unreadableFilesLabel = makePageLabel(QString(), unreadableFilesBanner, QStringLiteral("associationSubtitle"));
    // Lets the user select and copy the reported lines.
    unreadableFilesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    banner->addWidget(unreadableFilesLabel, 1);
    layout->addWidget(unreadableFilesBanner);
}

// Holds the outcome of the last action. The text and the Details and Retry buttons follow each
// message, whereas the Undo button's visibility is set by refresh() and is seen only while the
// banner itself is shown.
void PreviewAssociationPage::buildStatusBanner(QVBoxLayout* layout)
{
    statusBanner = new QFrame(this);
    statusBanner->setObjectName(QStringLiteral("associationGuide"));
    statusBanner->hide();
    auto* banner = new QHBoxLayout(statusBanner);
    banner->setContentsMargins(14, 6, 14, 6);
    statusBannerLabel = makePageLabel(QString(), statusBanner, QStringLiteral("associationSubtitle"));
    banner->addWidget(statusBannerLabel, 1);
    detailsButton = makeButton(tr("Details"), statusBanner, QStringLiteral("detailsButton"));
    retryFailedButton = makeButton(tr("Retry Failed"), statusBanner, QStringLiteral("retryFailedButton"));
    undoButton = makeButton(tr("Undo Last Change"), statusBanner, QStringLiteral("undoButton"));
    banner->addWidget(detailsButton);
    banner->addWidget(retryFailedButton);
    banner->addWidget(undoButton);
    layout->addWidget(statusBanner);
}

void PreviewAssociationPage::buildFormatsCard(QVBoxLayout* layout)
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("associationCard"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);

    formatHeaderGrid = new QGridLayout;
    formatHeaderGrid->setContentsMargins(14, 9, 14, 9);
    formatHeaderGrid->setHorizontalSpacing(10);
    formatHeaderGrid->setVerticalSpacing(6);
    formatHeaderGrid->setColumnStretch(0, 1);
    manageFormatsTitle = makePageLabel(tr("Manage Formats"), card, QStringLiteral("associationSectionTitle"));
    formatHeaderGrid->addWidget(manageFormatsTitle, 0, 0);
    // The three buttons sit in a widget of their own so that updateFormatHeaderLayout() can move
    // them as one piece below the title when the page is narrow.
    formatActionStrip = new QWidget(card);
    auto* strip = new QHBoxLayout(formatActionStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    enableUnassociatedButton = makeButton(tr("Enable Unassociated Formats"), formatActionStrip,
                                          QStringLiteral("enableUnassociatedButton"));
    switchFormatsButton = makeButton(tr("Switch Formats to Glimra"), formatActionStrip, QStringLiteral("switchFormatsButton"));
    addFormatButton_ = new QPushButton(formatActionStrip);
    addFormatButton_->setObjectName(QStringLiteral("addCustomFormatButton"));
    setupWindowControlButton(addFormatButton_, QStringLiteral("add"), QSize(14, 14), false);
    addFormatButton_->setText(tr("Add Custom Format"));
    strip->addWidget(enableUnassociatedButton);
    strip->addWidget(switchFormatsButton);
    strip->addWidget(addFormatButton_);
    formatHeaderGrid->addWidget(formatActionStrip, 0, 1, Qt::AlignRight);
    cardLayout->addLayout(formatHeaderGrid);

    formatTree = new QTreeWidget(card);
    formatTree->setObjectName(QStringLiteral("associationFormats"));
    formatTree->setAccessibleName(tr("Preview formats by file type"));
    formatTree->setColumnCount(4);
    formatTree->setHeaderLabels({tr("File Type"), tr("Extensions"), tr("Current Previewer / Status"), tr("Actions")});
    formatTree->setRootIsDecorated(true);
    formatTree->setIndentation(17);
    // Spares the view from measuring each row, which is valid only while all rows have the same
    // height.
    formatTree->setUniformRowHeights(true);
    // A single click already opens or closes a group (see connectActions), so the built-in
    // double-click toggle would get in its way.
    formatTree->setExpandsOnDoubleClick(false);
    formatTree->setFrameShape(QFrame::NoFrame);
    formatTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    formatTree->setTextElideMode(Qt::ElideRight);
    formatTree->setMinimumHeight(340);
    formatTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The status column absorbs the spare width. With the last section stretching as well, the
    // action column would not keep the width that updateFormatColumnWidths() gives it.
    formatTree->header()->setStretchLastSection(false);
    formatTree->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The window's style sheet draws the captions at weight 600; measured in
    // that weight, a caption too long for its column ends in "…" instead of
    // being cut off. Size and family still follow the page's font.
    QFont captionFont;
    captionFont.setWeight(QFont::DemiBold);
    formatTree->header()->setFont(captionFont);
    formatTree->header()->setTextElideMode(Qt::ElideRight);
    cardLayout->addWidget(formatTree, 1);
    layout->addWidget(card, 1);

}

void PreviewAssociationPage::connectActions()
{
    connect(refreshButton_, &QPushButton::clicked, this, [this] { refresh(); });
    connect(diagnosticsButton_, &QPushButton::clicked, this, [this] { showDiagnostics(); });
    connect(viewStatusButton_, &QPushButton::clicked, this, [this] {
        // After the guide closes, focus moves to the main button, or to the example button if
        // there is nothing to change, since a disabled button cannot take focus.
        dismissGuide();
        (setAllButton->isEnabled() ? setAllButton : tryExampleButton)->setFocus(Qt::OtherFocusReason);
    });
    connect(laterButton_, &QPushButton::clicked, this, [this] { dismissGuide(); });
    connect(setAllButton, &QPushButton::clicked, this, [this] { startAssociationBatch(SetAll, QStringList()); });
    connect(tryExampleButton, &QPushButton::clicked, this, [this] { tryExample(QString()); });
    connect(detailsButton, &QPushButton::clicked, this, [this] { showResultDetails(); });
    // The list is passed by reference and is rewritten later in the same call, so
    // startAssociationBatch() must finish filtering before it clears it.
    connect(retryFailedButton, &QPushButton::clicked, this, [this] { startAssociationBatch(RetryFailed, failedExtensions); });
    connect(undoButton, &QPushButton::clicked, this, [this] { undoLastChange(); });
    connect(enableUnassociatedButton, &QPushButton::clicked, this,
            [this] { startAssociationBatch(EnableUnassociated, QStringList()); });
    connect(switchFormatsButton, &QPushButton::clicked, this,
            [this] { startAssociationBatch(SwitchOtherPreviewers, QStringList()); });
    connect(addFormatButton_, &QPushButton::clicked, this, [this] { showAddCustomFormatDialog(); });
    connect(formatTree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showFormatContextMenu(pos); });
    // An opened or closed group shows or hides its action buttons.
    connect(formatTree, &QTreeWidget::itemExpanded, this, [this] { updateFormatColumnWidths(); });
    connect(formatTree, &QTreeWidget::itemCollapsed, this, [this] { updateFormatColumnWidths(); });
    // Only group rows have children, so a click on an extension row does nothing here.
    connect(formatTree, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* item, int) {
        if (item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
    });
}

// Shows a plain message. Details and Retry belong to the result of a batch and are hidden, so that
// they do not appear to refer to this text.
void PreviewAssociationPage::showBannerText(const QString& text)
{
    statusBannerLabel->setText(text);
    detailsButton->hide();
    retryFailedButton->hide();
    statusBanner->show();
}

// Empty while the banner is hidden. isVisibleTo() asks whether the banner would show if the page
// did, so the answer is right even before the page is on screen; the cast is needed because it
// takes a non-const widget.
QString PreviewAssociationPage::statusText() const
{
    return statusBanner->isVisibleTo(const_cast<PreviewAssociationPage*>(this)) ? statusBannerLabel->text() : QString();
}

// Works like statusText(). The constructor calls it before the page is shown, when plain
// isVisible() would still be false.
QString PreviewAssociationPage::unreadableFilesText() const
{
    return unreadableFilesBanner->isVisibleTo(const_cast<PreviewAssociationPage*>(this)) ? unreadableFilesLabel->text()
                                                                                          : QString();
}

// Reads the states again and updates everything derived from them, but leaves the status banner's
// message alone. With counts of 40, 3, 0, 1 and 2 the tiles show 40, 3, 0 and 1, Set All is
// enabled because 3 + 0 + 1 is above zero, Switch is enabled and Enable Unassociated is not. The
// two unavailable formats enable nothing.
void PreviewAssociationPage::refresh()
{
    states = readAssociationStates();
    std::array<int, 5> counts {};
    for (const AssociationState& state : states) {
        if (state.status >= 0 && state.status < 5)
            ++counts[static_cast<std::size_t>(state.status)];
    }
    for (int i = 0; i < 4; ++i)
        countLabels[static_cast<std::size_t>(i)]->setNum(counts[static_cast<std::size_t>(i)]);
    setAllButton->setEnabled(counts[OtherPreviewer] + counts[Unassociated] + counts[NeedsRepair] > 0);
    tryExampleButton->setEnabled(counts[Ready] > 0);
    enableUnassociatedButton->setEnabled(counts[Unassociated] > 0);
    switchFormatsButton->setEnabled(counts[OtherPreviewer] > 0);
    // The button exists even when there is nothing to undo, so its visibility is decided anew on
    // each refresh.
    undoButton->setVisible(canUndoAssociationChange());
    const QStringList unreadable = unreadableAssociationFileLines(QGuiApplication::isRightToLeft());
    unreadableFilesLabel->setText(unreadable.join(QLatin1Char('\n')));
    unreadableFilesBanner->setVisible(!unreadable.isEmpty());
    // Comes after `states` has been replaced, because the tree is built from that member.
    rebuildFormatTree();
}

// The first matching rule wins, so the order matters. Custom formats go to their own group
// whatever their renderer. Presentations and ".epub" are picked out by extension before the Office
// renderer check, which would otherwise file them under Word. Whatever matches no rule counts as
// code. The returned name must also appear in associationGroupOrder().
QString PreviewAssociationPage::formatGroupName(const AssociationState& state)
{
    static const QSet<QString> presentations = {QStringLiteral(".ppt"), QStringLiteral(".pptx"), QStringLiteral(".pptm"),
                                                QStringLiteral(".pps"), QStringLiteral(".pot")};
    static const QSet<QString> configuration = {QStringLiteral(".json"), QStringLiteral(".xml"),  QStringLiteral(".yml"),
                                                QStringLiteral(".yaml"), QStringLiteral(".toml"), QStringLiteral(".ini"),
                                                QStringLiteral(".cfg"),  QStringLiteral(".conf")};
    const QString& renderer = state.rendererName;
    const QString& extension = state.extension;
    if (state.custom)
        return tr("Custom Formats");
    if (renderer == QLatin1String("ImageRenderer"))
        return tr("Images");
    if (renderer == QLatin1String("MarkdownRenderer"))
        return QStringLiteral("Markdown");
    if (renderer == QLatin1String("PdfRenderer"))
        return QStringLiteral("PDF");
    if (renderer == QLatin1String("CsvRenderer") || renderer == QLatin1String("LegacySpreadsheetRenderer")
        || extension == QLatin1String(".xlsx") || extension == QLatin1String(".xlsm"))
        return tr("Excel and Tables");
    if (presentations.contains(extension))
        return tr("PowerPoint Presentations");
    if (extension == QLatin1String(".epub"))
        return tr("E-books");
    if (renderer == QLatin1String("OfficeRenderer") || renderer == QLatin1String("LegacyOfficeRenderer"))
        return tr("Word Documents");
    if (extension == QLatin1String(".txt") || extension == QLatin1String(".log"))
        return tr("Text and Logs");
    if (configuration.contains(extension))
        return tr("Configuration and Data");
    return tr("Code and Scripts");
}

// Another previewer is shown by its own name, with a general caption when that name is empty.
QString PreviewAssociationPage::associationStatusText(const AssociationState& state)
{
    switch (state.status) {
    case Ready:
        return QStringLiteral("Glimra");
    case OtherPreviewer:
        return state.previewerName.isEmpty() ? tr("Other Previewer") : state.previewerName;
    case Unassociated:
        return tr("No Previewer");
    case NeedsRepair:
        return tr("Glimra \u00b7 Needs Repair");
    case Unavailable:
        return tr("Status Unavailable");
    default:
        return QString();
    }
}

// Supplies the label both for the type list in the custom format dialog and for custom rows in the
// tree. Renderers without a special wording here get their name from the format catalog.
QString PreviewAssociationPage::previewTypeLabel(const QString& rendererName)
{
    if (rendererName == QLatin1String("CodeRenderer"))
        return tr("Text and Code");
    if (rendererName == QLatin1String("CsvRenderer"))
        return tr("CSV / TSV Tables");
    if (rendererName == QLatin1String("ImageRenderer"))
        return tr("Images");
    if (rendererName == QLatin1String("OfficeRenderer"))
        return tr("Office Documents");
    if (rendererName == QLatin1String("LegacyOfficeRenderer"))
        return tr("Legacy Word and PowerPoint");
    if (rendererName == QLatin1String("LegacySpreadsheetRenderer"))
        return tr("Legacy Excel");
    return QString::fromStdWString(formatDisplayNameForRenderer(rendererName.toStdWString()));
}

// Sums up a group in one line and leaves out zero counts: two formats with other previewers and
// one needing repair give "Other Previewers 2 · Needs Repair 1". The order of the texts must match
// the numeric status values.
QString PreviewAssociationPage::metricsSummary(const QVector<AssociationState>& group)
{
    std::array<int, 5> counts {};
    for (const AssociationState& state : group) {
        if (state.status >= 0 && state.status < 5)
            ++counts[static_cast<std::size_t>(state.status)];
    }
    const QString formats[] = {tr("Glimra %1"), tr("Other Previewers %1"), tr("Unassociated %1"), tr("Needs Repair %1"),
                               tr("Unavailable %1")};
    QStringList parts;
    for (int i = 0; i < 5; ++i) {
        if (counts[static_cast<std::size_t>(i)] > 0)
            parts.append(formats[i].arg(counts[static_cast<std::size_t>(i)]));
    }
    return parts.join(kMiddleDot);
}

void PreviewAssociationPage::rebuildFormatTree()
{
    // Clearing the tree loses which groups were open, so their names are remembered and applied
    // again to the new items. On the first build nothing is remembered and all groups start
    // closed.
    QSet<QString> expanded;
    for (int i = 0; i < formatTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = formatTree->topLevelItem(i);
        if (item->isExpanded())
            expanded.insert(item->text(0));
    }
    formatTree->clear();

    QMap<QString, QVector<AssociationState>> groups;
    for (const AssociationState& state : states)
        groups[formatGroupName(state)].append(state);

    const QStringList& priority = extensionDisplayPriority();
    QFont groupFont = font();
    groupFont.setWeight(QFont::DemiBold);
    for (const QString& name : associationGroupOrder()) {
        auto found = groups.find(name);
        if (found == groups.end() || found->isEmpty())
            continue;
        QVector<AssociationState> group = found.value();
        auto rank = [&priority](const AssociationState& state) {
            const int index = priority.indexOf(state.extension);
            return index < 0 ? priority.size() : index;
        };
        // The stable sort keeps extensions of equal rank in the order in which they were read. For
        // example ".h", ".cpp", ".py" becomes ".py" (8), ".cpp" (11), ".h" (15).
        std::stable_sort(group.begin(), group.end(),
                         [&rank](const AssociationState& a, const AssociationState& b) { return rank(a) < rank(b); });
        QStringList all;
        for (const AssociationState& state : group)
            all.append(displayedExtension(state.extension));
        // At most four extensions are listed. From five on the total is added, not the remainder:
        // a group of seven shows four and then "and more (7)". The tooltip carries the full list.
        QString extensionsText = all.mid(0, 4).join(kMiddleDot);
        if (group.size() >= 5)
            extensionsText = tr("%1 and more (%2)").arg(extensionsText).arg(group.size());
        const QString summary = metricsSummary(group);
        auto* item = new QTreeWidgetItem(formatTree, {name, extensionsText, summary});
        item->setFont(0, groupFont);
        item->setToolTip(1, all.join(QStringLiteral(", ")));
        item->setToolTip(2, summary);

        for (const AssociationState& state : group) {
            const QString status = associationStatusText(state);
            auto* child = new QTreeWidgetItem(item, {displayedExtension(state.extension), state.custom ? previewTypeLabel(state.rendererName) : QString(),
                                                     status});
            // Keeps the plain extension with the row, since the visible text may begin with a
            // direction mark.
            child->setData(0, Qt::UserRole, state.extension);
            child->setToolTip(2, status);
            const QString action = associationActionText(state.status);
            if (action.isEmpty())
                continue;
            auto* button = new QPushButton(action);
            button->setObjectName(QStringLiteral("associationLink"));
            // Many rows share the same caption, so the accessible name adds the extension to tell
            // the buttons apart.
            button->setAccessibleName(tr("%1 \u00b7 %2").arg(action, state.extension));
            // The tree takes ownership of the button and deletes it together with the row.
            formatTree->setItemWidget(child, 3, button);
            // The loop variable refers into a local list that is gone by the time of a click, so
            // the handler holds its own copy. Its status is the one from when the tree was built;
            // startAssociationBatch() reads the current state again before it changes anything.
            const AssociationState copy = state;
            connect(button, &QPushButton::clicked, this, [this, copy] {
                // The action rebuilds the tree, which destroys this button: run it after the click.
                QTimer::singleShot(0, this, [this, copy] {
                    if (copy.status == Ready)
                        tryExample(copy.extension);
                    else
                        startAssociationBatch(SelectedExtensions, QStringList {copy.extension});
                });
            });
        }
        item->setExpanded(expanded.contains(name));
    }
    // Needed even though opening a group triggers the same update, because no such signal comes
    // when all groups stay closed.
    updateFormatColumnWidths();
}

// Returns true if the guide was already hidden, and false if this call hid it. The choice is
// stored, so the guide stays away the next time the page is built.
bool PreviewAssociationPage::dismissGuide()
{
    if (guideBanner->isHidden())
        return true;
    {
        QSettings settings = openSettings();
        settings.setValue(QLatin1String(settings_keys::kPreviewAssociationsGuideDismissed), true);
    }
    guideBanner->hide();
    return false;
}

void PreviewAssociationPage::applyTheme()
{
    // A window lightness below half of the 0 to 255 range counts as dark: #1c2128 has a lightness
    // of 34, #f4f6fa one of 247.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QString sheet = associationPageStyleTemplate();
    for (const PaletteEntry& entry : kPagePalette)
        sheet.replace(QLatin1String(entry.placeholder), QLatin1String(dark ? entry.dark : entry.light));
    setStyleSheet(sheet);
    // A new style sheet can change fonts and padding and with them the size hints, so the header
    // and the columns are measured again afterwards.
    updateFormatHeaderLayout();
    updateFormatColumnWidths();
}

void PreviewAssociationPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateFormatHeaderLayout();
    // Waits for the event loop instead of measuring in the middle of the resize, because moving
    // the button strip above can still change the layout.
    QTimer::singleShot(0, this, [this] { updateFormatColumnWidths(); });
}

// Puts the button strip beside the title if there is room and below it otherwise. With a strip of
// 520 and a title of 130 pixels the limit is 700: at 699 the strip moves down.
void PreviewAssociationPage::updateFormatHeaderLayout()
{
    if (!formatActionStrip || !manageFormatsTitle || !formatHeaderGrid)
        return;
    const bool compact = width() < formatActionStrip->sizeHint().width() + manageFormatsTitle->sizeHint().width() + 50;
    // Avoids taking the strip out and putting it back on each resize step. The flag has to agree
    // with where the strip really is; buildFormatsCard() starts it beside the title.
    if (compact == compactFormatHeader)
        return;
    compactFormatHeader = compact;
    // Only detaches the strip from the layout; the widget lives on and is placed in its new cell
    // right after.
    formatHeaderGrid->removeWidget(formatActionStrip);
    if (compact)
        formatHeaderGrid->addWidget(formatActionStrip, 1, 0, 1, 2, Qt::AlignLeft);
    else
        formatHeaderGrid->addWidget(formatActionStrip, 0, 1, 1, 1, Qt::AlignRight);
}

// Shares the viewport among the columns; the status column stretches over whatever is left, so no
// width is set for it. The column hint is asked for through the base class because QTreeView makes
// that method protected.
void PreviewAssociationPage::updateFormatColumnWidths()
{
    if (!formatTree)
        return;
    const int width = formatTree->viewport()->width();
    // The percentages are starting shares with a floor for narrow windows: 900 pixels give 207 for
    // names and 225 for extensions.
    const int names = std::max(128, width * 23 / 100);
    const int extensions = std::max(130, width * 25 / 100);
    // The actions take what their caption and the buttons of the open groups
    // need, no more; the room they leave lets the file type names show whole
    // before the status column (which keeps its caption whole) takes the rest.
    QHeaderView* header = formatTree->header();
    int actions = header->sectionSizeHint(3);
    for (QTreeWidgetItemIterator it(formatTree); *it; ++it) {
        const QWidget* button = formatTree->itemWidget(*it, 3);
        // Buttons in closed groups are ignored, so the column is no wider than what can be seen.
        // This is why opening or closing a group calls this method again.
        if (button && (!(*it)->parent() || (*it)->parent()->isExpanded()))
            actions = std::max(actions, button->sizeHint().width() + 8);
    }
    // Caps the column at roughly the width of one long caption, whatever the button or header
    // hints ask for.
    actions = std::min(actions, QFontMetrics(font()).horizontalAdvance(tr("Switch to Glimra")) + 25);
    // The extensions list is elided anyway: it gives way to the names first,
    // down to its own minimum and caption.
    const int wantedNames =
        std::max(static_cast<QAbstractItemView*>(formatTree)->sizeHintForColumn(0), header->sectionSizeHint(0));
    // What names and extensions may share once the actions and the status caption have their
    // space. With 600 pixels, 150 for actions and 180 for the caption, 270 remain.
    const int room = width - actions - header->sectionSizeHint(2);
    const int fewestExtensions = std::max(130, header->sectionSizeHint(1));
    const int shownExtensions = std::max(fewestExtensions, std::min(extensions, room - wantedNames));
    // Names take the width they want if the room allows, but at least their share. With room 270,
    // wanted names 260 and a minimum of 130 for extensions, extensions get 130 and names max(138,
    // min(260, 140)) = 140, which leaves the status column exactly its 180. With 900 pixels and
    // the same hints, names get their full 260 and extensions 225.
    formatTree->setColumnWidth(0, std::max(names, std::min(wantedNames, room - shownExtensions)));
    formatTree->setColumnWidth(1, shownExtensions);
    formatTree->setColumnWidth(3, actions);
}
