/*
 * Carries out the user's actions on the association page: trying an example, choosing formats to
 * change, undoing, restoring and removing. Actions that change associations get an
 * AssociationChangeResult, call refresh() and hand the result to showAssociationResult(). That
 * method fills the banner and stores the result in the lastResult members, from which
 * showResultDetails() later builds its list. The retry button depends on failedExtensions instead,
 * so that list must be up to date before a result is shown.
 */
#include "associations/page/preview_association_page.h"

#include "associations/handler_registration.h"
#include "associations/unreadable_files.h"
#include "associations/page/file_selector.h"
#include "platform/file.h"
#include "settings/custom_format_store.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kMiddleDot = QStringLiteral(" \u00b7 ");

// Order of preference for tryExample(): with .txt and .pdf both ready, .pdf is tried first because
// it stands earlier here. A ready extension that is not in the list gets no bundled example and
// leads to the file dialog.
const QStringList& sampleOrder()
{
    static const QStringList order = {QStringLiteral(".docx"), QStringLiteral(".pdf"), QStringLiteral(".xlsx"),
                                      QStringLiteral(".pptx"), QStringLiteral(".md"),  QStringLiteral(".svg"),
                                      QStringLiteral(".txt"),  QStringLiteral(".py"),  QStringLiteral(".csv"),
                                      QStringLiteral(".log")};
    return order;
}

// Calls the page's tr() because a free function has none of its own, which keeps these texts in
// the page's translation context. An unknown reason gives an empty text, so the details line still
// shows the extension and code.
QString failureReasonText(int reason)
{
    switch (reason) {
    case Rejected:
        return PreviewAssociationPage::tr("Windows rejected the change.");
    case Changed:
        return PreviewAssociationPage::tr("The association changed. Review the current previewer and try again.");
    case NotSelected:
        return PreviewAssociationPage::tr("Windows did not select Glimra after applying the change.");
    case RestoreFailed:
        return PreviewAssociationPage::tr("The previous association could not be restored.");
    default:
        return QString();
    }
}

// Copies an example out of the resources; empty when any step fails. A
// partly written copy never replaces an earlier one.
QString copySample(const QString& extension)
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                               .filePath(QStringLiteral("preview-samples"));
    // The folder has to exist before QSaveFile can create its temporary file in it.
    if (!platform::makePrivateFolder(folder))
        return QString();
    QFile resource(sampleResourcePath(extension));
    if (!resource.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = resource.readAll();
    const QString target = QDir(folder).filePath(QStringLiteral("Glimra example") + extension);
    QSaveFile file(target);
    if (!platform::openOwnerOnly(&file))
        return QString();
    // Comparing with resource.size() catches a short read as well as a short or failed write.
    // QSaveFile writes to a temporary file, so returning before commit() succeeds leaves the
    // target as it was.
    if (file.write(bytes) != resource.size() || !file.commit())
        return QString();
    return target;
}

} // namespace

// An empty extension accepts any format that is ready; otherwise only that one counts. A bundled
// example is preferred, and the user is asked for a file when none can be supplied.
void PreviewAssociationPage::tryExample(const QString& extension)
{
    dismissGuide();
    QStringList ready;
    // Reads the associations anew instead of using the page's states, which may be older than the
    // registry.
    for (const AssociationState& state : readAssociationStates()) {
        if (state.status == Ready && (extension.isEmpty() || state.extension == extension))
            ready.append(state.extension);
    }
    if (ready.isEmpty()) {
        refresh();
        return;
    }
    QString chosen;
    // Only the first ready candidate with a resource is copied. If that copy fails, chosen stays
    // empty and the file dialog follows, without trying the next candidate.
    for (const QString& candidate : sampleOrder()) {
        if (ready.contains(candidate) && !sampleResourcePath(candidate).isEmpty()) {
            chosen = copySample(candidate);
            break;
        }
    }
    if (chosen.isEmpty()) {
        QStringList patterns;
        for (const QString& readyExtension : ready)
            patterns.append(QLatin1Char('*') + readyExtension);
        const QString filter = tr("Preview files (%1)").arg(patterns.join(QLatin1Char(' ')));
        const QString path = QFileDialog::getOpenFileName(this, tr("Choose a File to Preview in Explorer"), QString(), filter);
        if (path.isEmpty())
            return;
        // The dialog's filter is no guarantee, since a name can be typed in, so the choice is
        // checked again. suffix() takes the part after the last dot: "Report.v2.PDF" is looked up
        // as ".pdf".
        if (!ready.contains(QLatin1Char('.') + QFileInfo(path).suffix().toLower())) {
            QMessageBox::information(this, tr("Try an Example"), tr("Choose a file that currently uses Glimra."));
            return;
        }
        chosen = path;
    }
    // Shown before the request because selecting the file can block for a few seconds. A failure
    // then only has to replace the text of the banner already on screen.
    showBannerText(tr("The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed."));
    const HRESULT outcome = selectFileInFileManager(QDir::toNativeSeparators(chosen));
    if (FAILED(outcome))
        statusBannerLabel->setText(tr("Could not select the file in Explorer (%1).").arg(hresultText(static_cast<std::uint32_t>(outcome))));
}

// rows holds the extension rows and not their groups, so ticking a group of three adds three to
// the count, not four. With nothing ticked the button is disabled and an empty selection cannot be
// accepted.
void updateReviewSelectionButton(QPushButton* button, const QVector<QTreeWidgetItem*>& rows)
{
    int checked = 0;
    for (QTreeWidgetItem* row : rows) {
        if (row && row->checkState(0) == Qt::Checked)
            ++checked;
    }
    button->setText(PreviewAssociationPage::tr("Review Selection (%1)").arg(checked));
    button->setEnabled(checked > 0);
}

// Lets the user pick from candidates and returns the picked ones in their original order, or an
// empty list on cancel. In switchMode rows are grouped by the current previewer's class id,
// otherwise by format group. Nothing is changed here; the caller acts on the returned list.
QVector<AssociationState> PreviewAssociationPage::reviewSelection(const QVector<AssociationState>& candidates,
                                                                  bool switchMode)
{
    QDialog dialog(this);
    dialog.setWindowTitle(switchMode ? tr("Switch Formats to Glimra") : tr("Enable Unassociated Formats"));
    dialog.resize(630, 490);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(makePageLabel(switchMode ? tr("Select current previewers or individual extensions to switch.")
                                               : tr("Select file types or individual extensions to enable."),
                                    &dialog, QStringLiteral("associationSubtitle")));
    auto* tree = new QTreeWidget(&dialog);
    tree->setObjectName(QStringLiteral("reviewSelectionTree"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("File Type or Extension"), tr("Current Previewer")});
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setUniformRowHeights(true);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(true);
    layout->addWidget(tree, 1);

    // Switching replaces a previewer that is in use, so each row needs a deliberate tick.
    // Unassociated formats have none to lose and start ticked.
    const Qt::CheckState initial = switchMode ? Qt::Unchecked : Qt::Checked;
    QMap<QString, QTreeWidgetItem*> groups;
    // rows runs parallel to candidates: rows[i] is the tree row of candidates[i]. The final loop
    // relies on this to turn ticks back into states, so neither may be reordered or filtered
    // alone.
    QVector<QTreeWidgetItem*> rows(candidates.size(), nullptr);
    for (int i = 0; i < candidates.size(); ++i) {
        const AssociationState& candidate = candidates.at(i);
        const QString key = switchMode ? candidate.previewerClsid : formatGroupName(candidate);
        const QString label = switchMode ? associationStatusText(candidate) : formatGroupName(candidate);
        // A key not seen before gives a null pointer, which creates the group. Later candidates
        // with the same key join it, and the label stays that of the first.
        QTreeWidgetItem* group = groups.value(key);
        if (!group) {
            group = new QTreeWidgetItem(tree, {label});
            // With auto-tristate, ticking the group ticks all its rows, and a group with only some
            // rows ticked shows as partly checked.
            group->setFlags(group->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            group->setCheckState(0, initial);
            groups.insert(key, group);
        }
        auto* row = new QTreeWidgetItem(group, {displayedExtension(candidate.extension), associationStatusText(candidate)});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, initial);
        rows[i] = row;
        group->setExpanded(switchMode);
    }
    QPushButton* accept = addConfirmButtons(&dialog, layout, tr("Review Selection"));
    // Connected after the tree is filled, so the handler does not run for every row added. That is
    // why the button needs one explicit update afterwards. The lambda holds its own copy of the
    // row pointers, while the tree owns the items.
    connect(tree, &QTreeWidget::itemChanged, &dialog, [accept, rows] { updateReviewSelectionButton(accept, rows); });
    updateReviewSelectionButton(accept, rows);

    QVector<AssociationState> chosen;
    if (dialog.exec() != QDialog::Accepted)
        return chosen;
    for (int i = 0; i < candidates.size(); ++i) {
        if (rows.at(i)->checkState(0) == Qt::Checked)
            chosen.append(candidates.at(i));
    }
    return chosen;
}

// The restored flag changes only the wording. The retry button reads failedExtensions and not
// result.failures, so a caller must clear or fill that list first, or the button reflects an
// earlier change.
void PreviewAssociationPage::showAssociationResult(const AssociationChangeResult& result, bool restored)
{
    lastResultExtensions = result.extensions;
    lastResultFailures = result.failures;
    lastResultCode = result.code;
    lastBatchId = result.batchId;
    QStringList lines;
    if (!result.extensions.isEmpty())
        lines.append((restored ? tr("Restored %1") : tr("Verified %1")).arg(result.extensions.size()));
    if (!result.failures.isEmpty()) {
        // One extension can fail more than once, for example as Rejected and then RestoreFailed.
        // The set counts it once, so those two entries read as "Could not update 1".
        QSet<QString> distinct;
        for (const AssociationFailure& failure : result.failures)
            distinct.insert(failure.extension);
        lines.append(tr("Could not update %1").arg(distinct.size()));
    }
    if (FAILED(result.code))
        lines.append(tr("Unable to finish the change (%1)").arg(hresultText(static_cast<std::uint32_t>(result.code))));
    // Parts that apply are joined, as in "Verified 3 · Could not update 1". A result with no
    // extensions, failures or error code leaves no lines and gets the fallback text.
    statusBannerLabel->setText(lines.isEmpty() ? tr("No preview associations changed.") : lines.join(kMiddleDot));
    detailsButton->setVisible(!result.failures.isEmpty() || FAILED(result.code));
    retryFailedButton->setVisible(!failedExtensions.isEmpty());
    undoButton->setVisible(canUndoAssociationChange());
    statusBanner->show();
}

// Works from the members that showAssociationResult() stored last, so it describes the most recent
// result shown, even if the associations have changed since.
void PreviewAssociationPage::showResultDetails()
{
    QStringList lines;
    if (lastResultCode < 0)
        lines.append(tr("Unable to finish the change (%1)").arg(hresultText(static_cast<std::uint32_t>(lastResultCode))));
    for (const AssociationFailure& failure : lastResultFailures)
        lines.append(tr("%1 \u00b7 %2 (%3)")
                         .arg(failure.extension, failureReasonText(failure.reason),
                              hresultText(static_cast<std::uint32_t>(failure.code))));
    // A damaged registry or journal file fails every change: name it here too.
    lines.append(unreadableAssociationFileLines(QGuiApplication::isRightToLeft()));
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Preview Association Details"));
    dialog.resize(650, 350);
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("associationDetailsList"));
    list->setWordWrap(true);
    list->addItems(lines);
    layout->addWidget(list);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(box);
    dialog.exec();
}

void PreviewAssociationPage::undoLastChange()
{
    // Cleared before the result is shown; otherwise the retry button would offer extensions that
    // failed in the change being undone or an earlier one.
    failedExtensions.clear();
    const AssociationChangeResult result = undoLastAssociationChange();
    refresh();
    showAssociationResult(result, true);
}

void PreviewAssociationPage::showDiagnostics()
{
    const PreviewHandlerRegistration registration = readPreviewHandlerRegistration();
    // Passing all five texts to one arg() call replaces the markers in a single pass, so a path
    // that happens to contain "%2" is shown as it is.
    const QString text = tr("DLL: %1\nHost: %2\nAppID: %3\nRegistered: %4\nListed: %5")
                             .arg(QString::fromStdWString(registration.dllPath), QString::fromStdWString(registration.hostPath),
                                  QString::fromStdWString(registration.appId),
                                  registration.registered ? tr("Yes") : tr("No"), registration.listed ? tr("Yes") : tr("No"));
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Preview Association Details"));
    auto* layout = new QVBoxLayout(&dialog);
    QLabel* label = makePageLabel(text, &dialog, QStringLiteral("associationSubtitle"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton* remove = box->addButton(tr("Remove Glimra Associations"), QDialogButtonBox::ActionRole);
    remove->setObjectName(QStringLiteral("removeGlimraAssociationsButton"));
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A button with ActionRole does not close the dialog by itself. Tying it to accept() makes
    // Accepted mean that removal was asked for, while Close goes through reject() and ends the
    // method.
    connect(remove, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(box);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (QMessageBox::question(this, tr("Remove Glimra Associations"),
                              tr("Restore previous previewers for formats currently associated with Glimra?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The list is built after the confirmation, so it reflects the associations at that moment and
    // not when the dialog was opened. NeedsRepair is included because such a format is treated as
    // still associated with Glimra.
    QStringList extensions;
    for (const AssociationState& state : readAssociationStates()) {
        if (state.status == Ready || state.status == NeedsRepair)
            extensions.append(state.extension);
    }
    const AssociationChangeResult result = restoreAssociations(extensions);
    failedExtensions.clear();
    refresh();
    showAssociationResult(result, true);
}

void PreviewAssociationPage::showFormatContextMenu(const QPoint& pos)
{
    QTreeWidgetItem* item = formatTree->itemAt(pos);
    if (!item)
        return;
    // An item without this data, such as one that stands for no single extension, gives an empty
    // string and leaves the method below without a menu.
    const QString extension = item->data(0, Qt::UserRole).toString();
    const AssociationState* found = nullptr;
    for (const AssociationState& state : states) {
        if (state.extension == extension) {
            found = &state;
            break;
        }
    }
    if (!found || extension.isEmpty())
        return;
    // A copy is taken because found points into states. The menu and the message boxes run event
    // loops and refresh() follows, so the pointer might not outlast a change to that list.
    const AssociationState state = *found;
    QMenu menu(this);
    // An action that does not apply stays null. The test for a null picked further down must come
    // before the comparisons, or a dismissed menu would match a null removeAction and start a
    // removal.
    QAction* removeAction = state.custom ? menu.addAction(tr("Remove Custom Format")) : nullptr;
    QAction* stopAction = state.status == Ready || state.status == NeedsRepair ? menu.addAction(tr("Stop Using Glimra")) : nullptr;
    if (menu.isEmpty())
        return;
    QAction* picked = menu.exec(formatTree->viewport()->mapToGlobal(pos));
    if (!picked)
        return;
    if (picked == removeAction) {
        removeCustomFormat(state);
        return;
    }
    if (picked == stopAction
        && QMessageBox::question(this, tr("Stop Using Glimra"), tr("Restore the previous preview association for %1?").arg(state.extension),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes) {
        failedExtensions.clear();
        const AssociationChangeResult result = restoreAssociations({state.extension});
        refresh();
        showAssociationResult(result, true);
    }
}

// Restores the earlier previewer first and removes the format only afterwards. Once the format has
// left the catalog, registrableExtensions() no longer lists its extension, and unregisterServer()
// would leave its selection behind.
void PreviewAssociationPage::removeCustomFormat(const AssociationState& state)
{
    if (QMessageBox::question(this, tr("Remove Custom Format"), tr("Remove the custom extension %1?").arg(state.extension),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const AssociationChangeResult result = restoreAssociations({state.extension});
    bool restoreFailed = FAILED(result.code);
    // Only a failed result code or a RestoreFailed entry keeps the format. With S_OK and a single
    // Changed entry, restoreFailed stays false and the format is still removed.
    for (const AssociationFailure& failure : result.failures)
        restoreFailed = restoreFailed || failure.reason == RestoreFailed;
    if (restoreFailed) {
        refresh();
        showAssociationResult(result, true);
        return;
    }
    // Names just this one extension, so others stored under the same renderer are not part of the
    // request. If it fails, the association has already been restored and is not put back.
    if (!removeCustomFormatExtensions(state.rendererName.toStdWString(), {state.extension.toStdWString()}))
        QMessageBox::warning(this, tr("Remove Custom Format"), tr("The custom format could not be removed."));
    refresh();
}
