/*
 * Changes preview associations in batches and adds custom formats. A batch starts from a fresh
 * read of the states, is filtered by mode, may be reviewed and confirmed, then goes to the apply
 * call, a refresh and the result display; declining the confirmation ends it before anything is
 * applied. Adding a format runs a modal dialog whose save handler checks the input and closes the
 * dialog only on success. The batch also leaves behind the list of failed extensions from which a
 * later retry starts.
 */
#include "associations/page/preview_association_page.h"

#include "settings/custom_format_store.h"
#include "settings/settings_combo_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace {

const QString kMiddleDot = QStringLiteral(" \u00b7 ");

// Ready and Unavailable are left out: the first needs no change, and the second has no action text
// in associationActionText() either.
bool changeable(const AssociationState& state)
{
    return state.status == OtherPreviewer || state.status == Unassociated || state.status == NeedsRepair;
}


} // namespace

// The `extensions` list counts only for SelectedExtensions and RetryFailed; the other modes select
// by status. States are read anew instead of taken from `states`, so an extension that became
// Ready since the last refresh drops out of the batch.
void PreviewAssociationPage::startAssociationBatch(int mode, const QStringList& extensions)
{
    dismissGuide();
    QVector<AssociationState> batch;
    for (const AssociationState& state : readAssociationStates()) {
        if (!changeable(state))
            continue;
        bool matches = false;
        switch (mode) {
        case EnableUnassociated:
            matches = state.status == Unassociated;
            break;
        case SwitchOtherPreviewers:
            matches = state.status == OtherPreviewer;
            break;
        case SelectedExtensions:
        case RetryFailed:
            matches = extensions.contains(state.extension);
            break;
        // SetAll ends up here and takes whatever passed changeable().
        default:
            matches = true;
            break;
        }
        if (matches)
            batch.append(state);
    }
    // An empty batch can mean that the page was showing outdated states, so it is refreshed along
    // with the message.
    if (batch.isEmpty()) {
        refresh();
        showBannerText(tr("There are no matching preview associations to change."));
        return;
    }
    // These two modes choose formats by status, so the user gets to narrow the list first. The
    // returned list replaces the batch, and an empty one ends the run without a message.
    if (mode == EnableUnassociated || mode == SwitchOtherPreviewers) {
        batch = reviewSelection(batch, mode == SwitchOtherPreviewers);
        if (batch.isEmpty())
            return;
    }
    bool anyOther = false;
    for (const AssociationState& state : batch)
        anyOther = anyOther || state.status == OtherPreviewer;
    // SetAll skips the question while no other previewer would be replaced: three Unassociated and
    // one NeedsRepair go straight to the apply call, but a single OtherPreviewer among them brings
    // up the dialog. The other modes ask each time.
    if (!(mode == SetAll && !anyOther) && !confirmAssociationChanges(batch, mode))
        return;

    const QString batchId = mode == RetryFailed ? lastBatchId : QString();
    const AssociationChangeResult result = applyPreviewAssociations(batch, handlerDllPath, batchId);
    // On a retry `extensions` refers to this very list (see connectActions), so it must not be
    // cleared before the filter loop above has finished reading it.
    failedExtensions.clear();
    for (const AssociationFailure& failure : result.failures) {
        if (!failedExtensions.contains(failure.extension))
            failedExtensions.append(failure.extension);
    }
    // A failing overall code counts against the whole batch, not just the extensions listed as
    // failures, so a retry covers them all. Those that did become Ready are dropped by
    // changeable() when the retry starts.
    if (FAILED(result.code)) {
        for (const AssociationState& state : batch) {
            if (!failedExtensions.contains(state.extension))
                failedExtensions.append(state.extension);
        }
    }
    refresh();
    showAssociationResult(result, false);
}

// Returns true only if the dialog was accepted; it changes no association itself. The heading adds
// up the batch by kind of change, leaving out kinds with a zero count.
bool PreviewAssociationPage::confirmAssociationChanges(const QVector<AssociationState>& batch, int mode)
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("confirmAssociationChanges"));
    dialog.setWindowTitle(mode == SetAll ? tr("Set All to Glimra") : tr("Confirm Preview Changes"));
    dialog.resize(640, batch.size() > 5 ? 510 : 340);
    auto* layout = new QVBoxLayout(&dialog);
    std::array<int, 5> counts {};
    for (const AssociationState& state : batch) {
        // The status serves as an array index, so values outside 0 to 4 are skipped instead of
        // being written past the end.
        if (state.status >= 0 && state.status < 5)
            ++counts[static_cast<std::size_t>(state.status)];
    }
    QStringList parts;
    if (counts[Unassociated] > 0)
        parts.append(tr("Enable %1").arg(counts[Unassociated]));
    if (counts[OtherPreviewer] > 0)
        parts.append(tr("Switch %1").arg(counts[OtherPreviewer]));
    if (counts[NeedsRepair] > 0)
        parts.append(tr("Repair %1").arg(counts[NeedsRepair]));
    layout->addWidget(makePageLabel(parts.join(kMiddleDot), &dialog, QStringLiteral("associationSectionTitle")));
    layout->addWidget(makePageLabel(tr("These changes apply to the Explorer preview pane."), &dialog,
                                    QStringLiteral("associationSubtitle")));
    auto* tree = new QTreeWidget(&dialog);
    tree->setColumnCount(3);
    tree->setHeaderLabels({tr("Extension"), tr("Current Previewer"), tr("Action")});
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setUniformRowHeights(true);
    tree->setRootIsDecorated(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(true);
    for (const AssociationState& state : batch) {
        // Ready has the caption "Try", which is not a change, so it is blanked here. A state
        // without action text gets no row.
        const QString action = state.status == Ready ? QString() : associationActionText(state.status);
        if (action.isEmpty())
            continue;
        const QString status = associationStatusText(state);
        auto* row = new QTreeWidgetItem(tree, {displayedExtension(state.extension), status, action});
        row->setToolTip(1, status);
    }
    layout->addWidget(tree, 1);
    addConfirmButtons(&dialog, layout, mode == SetAll ? tr("Confirm All Changes") : tr("Apply Changes"));
    return dialog.exec() == QDialog::Accepted;
}

void PreviewAssociationPage::showAddCustomFormatDialog()
{
    dismissGuide();
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("addCustomFormatDialog"));
    dialog.setWindowTitle(tr("Add Custom Format"));
    dialog.resize(480, 225);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(makePageLabel(tr("Choose a previewer that understands the file contents. For example, use Text and "
                                       "Code for plain-text .trace files."),
                                    &dialog, QStringLiteral("associationSubtitle")));
    auto* form = new QFormLayout;
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("customFormatExtensions"));
    edit->setPlaceholderText(tr(".trace, .rpt"));
    auto* combo = new SettingsComboBox(&dialog);
    combo->setControlWidth(236);
    combo->setFixedHeight(34);
    combo->setPopupFitsContents(true);
    form->addRow(tr("File Extensions"), edit);
    form->addRow(tr("Preview Type"), combo);
    layout->addLayout(form);
    layout->addWidget(makePageLabel(tr("Separate multiple extensions with spaces or commas. Save the format before enabling "
                                       "its preview."),
                                    &dialog, QStringLiteral("associationSubtitle")));
    QLabel* error = makePageLabel(QString(), &dialog, QStringLiteral("associationSubtitle"));
    error->setProperty("customFormatError", true);
    error->hide();
    layout->addWidget(error);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* save = box->addButton(tr("Save Format"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveFormatButton"));
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The accept button leads to saveCustomFormat() instead of QDialog::accept, so bad input
    // leaves the dialog open with its message. The captured dialog and widgets outlive the
    // connection's use, because exec() returns before they go out of scope.
    connect(box, &QDialogButtonBox::accepted, &dialog, [this, edit, error, combo, &dialog] {
        saveCustomFormat(edit, error, combo, &dialog);
    });
    layout->addWidget(box);
    for (const std::wstring& name : catalogRendererNames()) {
        const QString renderer = QString::fromStdWString(name);
        // The user sees the translated label, while the raw renderer name travels as item data and
        // is what saveCustomFormat() reads back.
        combo->addItem(previewTypeLabel(renderer), renderer);
        if (renderer == QLatin1String("CodeRenderer"))
            combo->setCurrentIndex(combo->count() - 1);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The tree must be rebuilt before the search, or a first custom format would have no group to
    // find. Comparing by text works because formatGroupName() builds the name with the same tr()
    // call.
    refresh();
    for (int i = 0; i < formatTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = formatTree->topLevelItem(i);
        if (item->text(0) == tr("Custom Formats")) {
            item->setExpanded(true);
            formatTree->scrollToItem(item, QAbstractItemView::EnsureVisible);
            break;
        }
    }
    showBannerText(tr("Custom formats saved. Review their current previewers in the list."));
}

// Saves all the extensions or none: each one is validated and compared with the catalog before the
// single call that stores them. Any failure shows its message and leaves the dialog open.
void PreviewAssociationPage::saveCustomFormat(QLineEdit* edit, QLabel* errorLabel, SettingsComboBox* combo, QDialog* dialog)
{
    auto fail = [errorLabel](const QString& message) {
        errorLabel->setText(message);
        errorLabel->show();
    };
    // A run of separators counts as one, so ".trace,, .rpt" gives ".trace" and ".rpt". The two
    // escapes are the fullwidth comma and semicolon, which East Asian input methods produce.
    static const QRegularExpression separators(QStringLiteral("[,;\uff0c\uff1b\\s]+"));
    const QStringList raw = edit->text().split(separators, Qt::SkipEmptyParts);
    if (raw.isEmpty()) {
        fail(tr("Enter at least one file extension."));
        return;
    }
    QStringList parts;
    for (const QString& part : raw) {
        const QString normalized = QString::fromStdWString(normalizeExtension(part.toStdWString()));
        if (!isValidExtension(normalized)) {
            fail(tr("Invalid file extension: %1").arg(normalized));
            return;
        }
        // Duplicates are judged after normalization, so two spellings with the same normalized
        // form are stored once.
        if (!parts.contains(normalized))
            parts.append(normalized);
    }
    for (const FormatCatalogEntry& row : formatCatalogWithCustomFormats()) {
        for (const std::wstring& extension : row.extensions) {
            // Catalog spellings are lowercased before they are compared with the normalized input;
            // the first clash stops the save and is named in the message.
            const QString lower = QString::fromStdWString(extension).toLower();
            if (parts.contains(lower)) {
                fail(tr("%1 is already in the format list.").arg(lower));
                return;
            }
        }
    }
    std::vector<std::wstring> extensions;
    for (const QString& part : parts)
        extensions.push_back(part.toStdWString());
    if (addCustomFormatExtensions(combo->currentData().toString().toStdWString(), extensions))
        dialog->accept();
    else
        fail(tr("The custom formats could not be saved."));
}
