/*
 * Drives the preview association page through its own widgets and compares what it shows with what
 * ends up in the registry, the journal, the settings and the copied examples. The fixture prepares
 * a registry and swaps the Explorer selection for a recorder; a test then builds a page, finds
 * buttons and rows by object name or text, and clicks them. Dialogs run inside the call that opens
 * them, so a test queues its answer with onNextModal before the click and checks the captured
 * values afterwards. Process-wide switches such as the layout direction, the write fault, the file
 * selector and the umask are put back at the end, because later tests share the process.
 */
#include "tests/associations/association_test_support.h"

#include "associations/page/file_selector.h"
#include "associations/page/preview_association_page.h"
#include "core/settings_store.h"
#include "settings/custom_format_store.h"
#include "settings/settings_combo_box.h"
#include "tests/support/dialog_driver.h"
#include "viewer/qwk/style_agent.h"

#include <QDialog>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace association_test;
using glimra_test::clickButton;
using glimra_test::onNextModal;

namespace {

// What valueText gives for .pdf while the other previewer owns it. Tests compare against it after
// a cancel or a removal to show that the earlier previewer was kept or came back.
const QString kOther = otherPreviewer();

// googletest builds a new fixture object for each test, so the recorded paths start empty and the
// selector starts out succeeding, whatever an earlier test did.
class AssociationPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before a page can be made, since makePage hands the DLL path of this folder to the
        // page.
        handler_ = preparedRegistry();
        // The stub captures this, so it must not outlive the fixture. It reads selectResult_ at
        // the time of the call, which lets a test switch from success to failure halfway through.
        setFileSelectorForTesting([this](const QString& path) {
            selected_.append(path);
            return selectResult_;
        });
    }
    // Removes the stub before the fixture is destroyed; otherwise the selector would hold a
    // dangling pointer. Pages are locals of the test body and are already gone by now.
    void TearDown() override { setFileSelectorForTesting(nullptr); }

    // The page is shown, not just built, because isVisible() is false for a child of a hidden
    // window and many checks rely on it. The caller owns the page.
    std::unique_ptr<PreviewAssociationPage> makePage()
    {
        auto page = std::make_unique<PreviewAssociationPage>(handler_.dll);
        page->resize(1000, 700);
        page->show();
        return page;
    }

    static QTreeWidget* tree(PreviewAssociationPage& page)
    {
        return page.findChild<QTreeWidget*>(QStringLiteral("associationFormats"));
    }
    // Returns null when no top-level item has that text in column 0. Tests call it again after a
    // refresh instead of keeping the old item.
    static QTreeWidgetItem* group(PreviewAssociationPage& page, const QString& name)
    {
        QTreeWidget* formats = tree(page);
        for (int i = 0; i < formats->topLevelItemCount(); ++i) {
            if (formats->topLevelItem(i)->text(0) == name)
                return formats->topLevelItem(i);
        }
        return nullptr;
    }
    // Searches one level below the groups, whether these are open or not, for an exact match that
    // includes the dot. Null means the page does not list the extension.
    static QTreeWidgetItem* row(PreviewAssociationPage& page, const QString& extension)
    {
        QTreeWidget* formats = tree(page);
        for (int i = 0; i < formats->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = formats->topLevelItem(i);
            for (int j = 0; j < top->childCount(); ++j) {
                if (top->child(j)->text(0) == extension)
                    return top->child(j);
            }
        }
        return nullptr;
    }
    // Column 3 holds the action. Null can mean a missing row, a row without an action or a widget
    // that is not a push button, so a test that expects null checks the row's text as well.
    static QPushButton* rowButton(PreviewAssociationPage& page, const QString& extension)
    {
        QTreeWidgetItem* item = row(page, extension);
        return item ? qobject_cast<QPushButton*>(tree(page)->itemWidget(item, 3)) : nullptr;
    }
    static QPushButton* button(PreviewAssociationPage& page, const QString& objectName)
    {
        return page.findChild<QPushButton*>(objectName);
    }
    // value(0) turns an empty search result into null instead of reading past the end of the list.
    static QFrame* guide(PreviewAssociationPage& page)
    {
        return page.findChildren<QFrame*>(QStringLiteral("associationGuide")).value(0);
    }
    // The texts come in child order, which is ready, other previewer, unassociated, needs repair.
    // Tests rely on these positions: value(1) is the count of other previewers.
    static QStringList counts(PreviewAssociationPage& page)
    {
        QStringList texts;
        for (QLabel* label : page.findChildren<QLabel*>(QStringLiteral("associationCount")))
            texts.append(label->text());
        return texts;
    }

    HandlerFolder handler_;
    // Paths handed to the selector stub, in call order. A path is recorded even when the stub then
    // reports failure.
    QStringList selected_;
    HRESULT selectResult_ = S_OK;
};

TEST_F(AssociationPageTest, FirstStartCountsGroupsAndRows)
{
    // Sums the page's own states and expects the four labels to agree, so the catalog may grow
    // without a change here. Only the single ready type (.md) and the single foreign one (.pdf)
    // are fixed by the prepared registry.
    auto page = makePage();
    const QVector<AssociationState>& states = page->currentStates();
    int ready = 0, other = 0, unassociated = 0, repair = 0;
    for (const AssociationState& state : states) {
        // A comparison adds 0 or 1. An Unavailable state matches none of the four, so the sums may
        // come to less than the number of rows.
        ready += state.status == Ready;
        other += state.status == OtherPreviewer;
        unassociated += state.status == Unassociated;
        repair += state.status == NeedsRepair;
    }
    EXPECT_EQ(counts(*page), (QStringList {QString::number(ready), QString::number(other), QString::number(unassociated),
                                           QString::number(repair)}));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(guide(*page)->isVisible());
    EXPECT_TRUE(page->statusText().isEmpty());

    QTreeWidget* formats = tree(*page);
    QStringList order;
    for (int i = 0; i < formats->topLevelItemCount(); ++i) {
        // Group order is fixed and groups start closed. No "Custom Formats" group appears, as none
        // has been saved yet.
        order.append(formats->topLevelItem(i)->text(0));
        EXPECT_FALSE(formats->topLevelItem(i)->isExpanded());
    }
    EXPECT_EQ(order, (QStringList {"Word Documents", "Excel and Tables", "PowerPoint Presentations", "PDF", "Images",
                                   "Markdown", "E-books", "Code and Scripts", "Configuration and Data", "Text and Logs"}));

    QTreeWidgetItem* word = group(*page, QStringLiteral("Word Documents"));
    // Fatal, because the lines below dereference the group.
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->child(0)->text(0), QStringLiteral(".docx"));
    EXPECT_EQ(word->child(1)->text(0), QStringLiteral(".doc"));
    EXPECT_EQ(word->child(2)->text(0), QStringLiteral(".docm"));  // then catalog order
    // A long group shows its first four extensions and then the total of its rows, while the
    // tooltip goes on with commas. Markdown has just two, so its text below lists both and has no
    // "and more" part.
    EXPECT_EQ(word->text(1), QStringLiteral("%1 and more (%2)")
                                 .arg(QStringLiteral(".docx \u00b7 .doc \u00b7 .docm \u00b7 .rtf"))
                                 .arg(word->childCount()));
    EXPECT_TRUE(word->toolTip(1).startsWith(QStringLiteral(".docx, .doc, .docm, ")));
    QTreeWidgetItem* markdown = group(*page, QStringLiteral("Markdown"));
    EXPECT_EQ(markdown->text(1), QStringLiteral(".md \u00b7 .markdown"));
    // Statuses with no rows are left out: .md is ready and .markdown is unassociated, so the text
    // names those two and says nothing of other viewers or repairs.
    EXPECT_EQ(markdown->text(2), QStringLiteral("Glimra 1 \u00b7 Unassociated 1"));
    QTreeWidgetItem* text = group(*page, QStringLiteral("Text and Logs"));
    EXPECT_EQ(text->childCount(), 2);

    EXPECT_EQ(row(*page, QStringLiteral(".cpp"))->text(2), QStringLiteral("Status Unavailable"));
    // A row whose status cannot be told offers no action at all, not a disabled button.
    EXPECT_EQ(rowButton(*page, QStringLiteral(".cpp")), nullptr);
    // The caption follows the status: ready gives Try, another previewer gives Switch to Glimra,
    // unassociated gives Enable Preview. The accessible name adds the extension, since many rows
    // share one caption.
    EXPECT_EQ(rowButton(*page, QStringLiteral(".md"))->text(), QStringLiteral("Try"));
    EXPECT_EQ(rowButton(*page, QStringLiteral(".pdf"))->text(), QStringLiteral("Switch to Glimra"));
    EXPECT_EQ(row(*page, QStringLiteral(".pdf"))->text(2), QStringLiteral("Other Viewer"));
    EXPECT_EQ(rowButton(*page, QStringLiteral(".png"))->accessibleName(), QStringLiteral("Enable Preview \u00b7 .png"));

    // A group row toggles on click, and a refresh keeps it open.
    emit formats->itemClicked(markdown, 2);
    EXPECT_TRUE(markdown->isExpanded());
    page->refresh();
    EXPECT_TRUE(group(*page, QStringLiteral("Markdown"))->isExpanded());
    EXPECT_FALSE(group(*page, QStringLiteral("PDF"))->isExpanded());
}

TEST_F(AssociationPageTest, RowActionsRunAfterTheClickAndAskFirst)
{
    auto page = makePage();
    QPushButton* enable = rowButton(*page, QStringLiteral(".png"));
    bool asked = false;
    // Queued before the click because the confirmation blocks its caller until it is answered.
    // asked stays false if no dialog comes up or its title differs.
    onNextModal([&asked](QWidget* dialog) {
        asked = dialog->windowTitle() == QLatin1String("Confirm Preview Changes");
        clickButton(dialog, QStringLiteral("Apply Changes"));
    });
    enable->click();
    // Deferred: nothing has changed when the click returns.
    EXPECT_FALSE(currentValue(QStringLiteral(".png")).isProductClsid());
    // Runs the event loop so that the deferred action can open its dialog and write; it gives up
    // after ten seconds. Fatal, since the banner checks that follow need the change to have
    // happened.
    ASSERT_TRUE(QTest::qWaitFor([] { return currentValue(QStringLiteral(".png")).isProductClsid(); }, 10000));
    EXPECT_TRUE(asked);
    EXPECT_EQ(page->statusText(), QStringLiteral("Verified 1"));
    EXPECT_FALSE(guide(*page)->isVisible());
    // Details belongs to failures and this change had none, while Undo is offered because there is
    // something to take back.
    EXPECT_FALSE(button(*page, QStringLiteral("detailsButton"))->isVisible());
    EXPECT_TRUE(button(*page, QStringLiteral("undoButton"))->isVisible());

    // Undo from the banner.
    button(*page, QStringLiteral("undoButton"))->click();
    // Undo works before click() returns, so no wait is needed. The whole key has to be gone, not
    // just its value, because .png had no key before the change.
    EXPECT_FALSE(currentValue(QStringLiteral(".png")).keyExists);
    EXPECT_EQ(page->statusText(), QStringLiteral("Restored 1"));
}

TEST_F(AssociationPageTest, SetAllAsksOnlyWhenAnotherPreviewerWouldBeReplaced)
{
    auto page = makePage();
    QString title;
    QString acceptText;
    int height = 0;
    // The values are copied out while the dialog is alive, as it may be gone once the click
    // returns. If no dialog appears, title stays empty and the first check below fails.
    onNextModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        height = dialog->height();
        acceptText = glimra_test::buttonWithText(dialog, QStringLiteral("Confirm All Changes")) ? QStringLiteral("found") : QString();
        QTest::keyClick(dialog, Qt::Key_Return);  // Enter cancels
    });
    button(*page, QStringLiteral("associationPrimary"))->click();
    EXPECT_EQ(title, QStringLiteral("Set All to Glimra"));
    EXPECT_EQ(acceptText, QStringLiteral("found"));
    EXPECT_EQ(height, 510);
    // Cancelling must leave both kinds of row alone: the foreign .pdf keeps its previewer and the
    // unassociated .png still has no value.
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), kOther);
    EXPECT_FALSE(currentValue(QStringLiteral(".png")).present);

    // Without another previewer it applies at once.
    reg::deleteTree(reg::Hive::CurrentUser, handler_registration::extensionKey(QStringLiteral(".pdf")));
    // .cpp starts as "Status Unavailable". With the product's id written here it counts as set
    // before the batch runs, and the button can be expected to be disabled afterwards.
    selectPreviewer(QStringLiteral(".cpp"), productClsid());
    // No answer is queued this time. With the foreign .pdf entry gone there is nothing to replace,
    // so the click has to apply the change without a question.
    button(*page, QStringLiteral("associationPrimary"))->click();
    EXPECT_TRUE(currentValue(QStringLiteral(".pdf")).isProductClsid());
    EXPECT_TRUE(page->statusText().startsWith(QStringLiteral("Verified ")));
    EXPECT_FALSE(button(*page, QStringLiteral("associationPrimary"))->isEnabled());
    EXPECT_EQ(counts(*page).value(1), QStringLiteral("0"));
}

TEST_F(AssociationPageTest, ReviewSelectionCountsAndCancels)
{
    auto page = makePage();
    QStringList texts;
    // Starts as true so that the check fails if the dialog never opens.
    bool enabledAtZero = true;
    onNextModal([&](QWidget* dialog) {
        auto* selection = dialog->findChild<QTreeWidget*>(QStringLiteral("reviewSelectionTree"));
        QAbstractButton* accept = nullptr;
        for (QAbstractButton* candidate : dialog->findChildren<QAbstractButton*>()) {
            // Matched by prefix, because the rest of the caption is the changing count.
            if (candidate->text().startsWith(QLatin1String("Review Selection")))
                accept = candidate;
        }
        texts.append(accept->text());
        // Unticking just the top-level items must bring the count to 0 and disable the accept
        // button, so an empty selection cannot be submitted.
        for (int i = 0; i < selection->topLevelItemCount(); ++i)
            selection->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        texts.append(accept->text());
        enabledAtZero = accept->isEnabled();
        clickButton(dialog, QStringLiteral("Cancel"));
    });
    button(*page, QStringLiteral("enableUnassociatedButton"))->click();
    // Counted after the cancel, which is fine because nothing was changed. It shows that the
    // dialog opens with each unassociated type ticked.
    int unassociated = 0;
    for (const AssociationState& state : page->currentStates())
        unassociated += state.status == Unassociated;
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0), QStringLiteral("Review Selection (%1)").arg(unassociated));
    EXPECT_EQ(texts.at(1), QStringLiteral("Review Selection (0)"));
    EXPECT_FALSE(enabledAtZero);
    EXPECT_FALSE(currentValue(QStringLiteral(".png")).present);
    EXPECT_TRUE(page->statusText().isEmpty());
}

TEST_F(AssociationPageTest, BannerDetailsAndRetry)
{
    auto page = makePage();
    AssociationChangeResult failures;
    // Two reasons for .a and one for .b: the banner counts extensions and says 2, while Details
    // below lists all three entries.
    failures.failures = {{QStringLiteral(".a"), Rejected, static_cast<HRESULT>(0x80070005u)},
                         {QStringLiteral(".a"), NotSelected, static_cast<HRESULT>(0x80070483u)},
                         {QStringLiteral(".b"), Changed, static_cast<HRESULT>(0x800704D5u)}};
    // The result is passed in directly with no batch behind it. Details appears, but Retry Failed
    // stays hidden; the real batch further down shows both.
    page->showAssociationResult(failures, false);
    EXPECT_EQ(page->statusText(), QStringLiteral("Could not update 2"));
    EXPECT_TRUE(button(*page, QStringLiteral("detailsButton"))->isVisible());
    EXPECT_FALSE(button(*page, QStringLiteral("retryFailedButton"))->isVisible());
    QStringList lines;
    onNextModal([&lines](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("associationDetailsList"));
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        clickButton(dialog, QStringLiteral("Close"));
    });
    button(*page, QStringLiteral("detailsButton"))->click();
    EXPECT_EQ(lines, (QStringList {QStringLiteral(".a \u00b7 Windows rejected the change. (0X80070005)"),
                                   QStringLiteral(".a \u00b7 Windows did not select Glimra after applying the change. (0X80070483)"),
                                   QStringLiteral(".b \u00b7 The association changed. Review the current previewer and try "
                                                  "again. (0X800704D5)")}));

    // An empty result must also clear what the last one left behind, so Details disappears again.
    page->showAssociationResult(AssociationChangeResult(), false);
    EXPECT_EQ(page->statusText(), QStringLiteral("No preview associations changed."));
    EXPECT_FALSE(button(*page, QStringLiteral("detailsButton"))->isVisible());

    // A write Windows refuses: Details and Retry Failed, and the retry joins the batch.
    setExtensionWriteFaultForTesting([](const std::wstring& extension) {
        // Refuses .png alone and lets .jpg through, which gives a batch that half succeeds: one
        // verified, one failed.
        return extension == L".png" ? static_cast<HRESULT>(0x80070005u) : S_OK;
    });
    onNextModal([](QWidget* dialog) { clickButton(dialog, QStringLiteral("Apply Changes")); });
    page->startAssociationBatch(PreviewAssociationPage::SelectedExtensions, {QStringLiteral(".png"), QStringLiteral(".jpg")});
    // The batch is finished when the call returns, so the fault can go now. Left in place it would
    // make the retry fail as well and reach into later tests.
    setExtensionWriteFaultForTesting(nullptr);
    EXPECT_EQ(page->statusText(), QStringLiteral("Verified 1 \u00b7 Could not update 1"));
    // The extension is kept so that Retry Failed knows what to run again; .jpg must not be in it.
    EXPECT_EQ(page->failedExtensionList(), QStringList {QStringLiteral(".png")});
    EXPECT_TRUE(button(*page, QStringLiteral("retryFailedButton"))->isVisible());
    onNextModal([](QWidget* dialog) { clickButton(dialog, QStringLiteral("Apply Changes")); });
    button(*page, QStringLiteral("retryFailedButton"))->click();
    EXPECT_TRUE(currentValue(QStringLiteral(".png")).isProductClsid());
    AssociationJournal journal;
    loadAssociationJournal(&journal);
    // The first batch recorded .jpg and the retry added .png. Had the retry begun a new batch, the
    // journal would hold .png alone and Undo could no longer take back .jpg.
    EXPECT_EQ(journal.undo.keys(), (QStringList {QStringLiteral(".jpg"), QStringLiteral(".png")}));

    // Once they are ready, there is nothing left to retry.
    page->startAssociationBatch(PreviewAssociationPage::RetryFailed, {QStringLiteral(".png")});
    // No answer is queued here either: types that are already ready are filtered out first, and an
    // empty remainder ends with this message and no confirmation.
    EXPECT_EQ(page->statusText(), QStringLiteral("There are no matching preview associations to change."));
}

TEST_F(AssociationPageTest, DiagnosticsAndRemovingEveryGlimraAssociation)
{
    auto page = makePage();
    onNextModal([](QWidget* dialog) { clickButton(dialog, QStringLiteral("Apply Changes")); });
    // Moves .pdf from the other previewer to Glimra first, so that the removal below has an
    // earlier value to bring back.
    page->startAssociationBatch(PreviewAssociationPage::SelectedExtensions, {QStringLiteral(".pdf")});
    ASSERT_TRUE(currentValue(QStringLiteral(".pdf")).isProductClsid());

    QString text;
    onNextModal([&text](QWidget* dialog) {
        text = dialog->findChild<QLabel*>(QStringLiteral("associationSubtitle"))->text();
        // Queued from inside the first answer, just before the click that opens the question on
        // top of the diagnostics dialog.
        onNextModal([](QWidget* question) {
            EXPECT_EQ(question->windowTitle(), QStringLiteral("Remove Glimra Associations"));
            clickButton(question, QStringLiteral("Yes"));
        });
        clickButton(dialog, QStringLiteral("Remove Glimra Associations"));
    });
    button(*page, QStringLiteral("diagnosticsButton"))->click();
    EXPECT_EQ(text, QStringLiteral("DLL: %1\nHost: %2\nAppID: {6D2B5079-2F0B-48DD-AB7F-97CEC514D30B}\nRegistered: Yes\nListed: Yes")
                        .arg(handler_.dll, handler_.host));
    // The two restored types end differently. .pdf had a previewer before and gets it back; .md
    // has none to return to, so its key is removed.
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), kOther);
    EXPECT_FALSE(currentValue(QStringLiteral(".md")).keyExists);
    EXPECT_EQ(page->statusText(), QStringLiteral("Restored 2"));
    // Only the file associations go. The preview handler itself has to stay registered.
    EXPECT_TRUE(readPreviewHandlerRegistration().registered);
}

TEST_F(AssociationPageTest, CustomFormatsAreSavedRefusedAndRemoved)
{
    auto page = makePage();
    struct Attempt {
        QString input;
        QString error;  // empty: saved
    };
    // Order matters: the refused inputs come first because the dialog stays open after an error,
    // and the accepted one comes last because saving closes it. The second shows that a missing
    // dot is added before the check: "a/b" is reported as ".a/b".
    const std::vector<Attempt> attempts = {
        {QStringLiteral(" , ; "), QStringLiteral("Enter at least one file extension.")},
        {QStringLiteral("a/b"), QStringLiteral("Invalid file extension: .a/b")},
        {QStringLiteral(".docx"), QStringLiteral(".docx is already in the format list.")},
        // ".log" is a built-in extension here, so the full-width comma is shown with another word.
        {QStringLiteral(" .Trace ;rpt\uff0cnfo .trace "), QString()},
    };
    QStringList errors;
    onNextModal([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("customFormatExtensions"));
        auto* save = dialog->findChild<QPushButton*>(QStringLiteral("saveFormatButton"));
        auto* combo = dialog->findChild<SettingsComboBox*>();
        // The dialog opens on this renderer, and the attempts leave it alone, so the extensions
        // are stored under CodeRenderer below.
        EXPECT_EQ(combo->currentData().toString(), QStringLiteral("CodeRenderer"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("Text and Code"));
        for (const Attempt& attempt : attempts) {
            edit->setText(attempt.input);
            save->click();
            QLabel* error = nullptr;
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                // The error label is told apart by a property, since other labels share the
                // dialog.
                if (label->property("customFormatError").toBool())
                    error = label;
            }
            // After a successful save the dialog is hidden and the entry is empty, which equals
            // the empty error of a saved attempt. Testing the dialog first also avoids reading the
            // label then.
            errors.append(dialog->isVisible() && error->isVisible() ? error->text() : QString());
        }
        // Reached only if the last attempt was refused. Closing the dialog lets the click return,
        // so the test fails on its checks instead of hanging.
        if (dialog->isVisible())
            qobject_cast<QDialog*>(dialog)->reject();
    });
    button(*page, QStringLiteral("addCustomFormatButton"))->click();
    QStringList expected;
    for (const Attempt& attempt : attempts)
        expected.append(attempt.error);
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(readCustomFormatValue(L"CodeRenderer"), (std::vector<std::wstring> {L".nfo", L".rpt", L".trace"}));
    QTreeWidgetItem* custom = group(*page, QStringLiteral("Custom Formats"));
    ASSERT_NE(custom, nullptr);
    // Unlike the built-in groups, which start closed, this one is open after a save so the new
    // rows can be seen.
    EXPECT_TRUE(custom->isExpanded());
    EXPECT_EQ(row(*page, QStringLiteral(".trace"))->text(1), QStringLiteral("Text and Code"));
    EXPECT_EQ(page->statusText(), QStringLiteral("Custom formats saved. Review their current previewers in the list."));

    // Removal through the context menu: the restore reports Changed (not Glimra's), the format still goes.
    QTreeWidget* formats = tree(*page);
    // Scrolled into view first, so that the centre of its rectangle is a point inside the
    // viewport. That is the position the context menu handler looks up.
    formats->scrollToItem(row(*page, QStringLiteral(".rpt")));
    const QPoint at = formats->visualItemRect(row(*page, QStringLiteral(".rpt"))).center();
    QStringList entries;
    onNextModal([&entries](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        for (QAction* action : menu->actions())
            entries.append(action->text());
        // The question follows from the menu entry, so its answer has to be waiting before Return
        // triggers that entry.
        onNextModal([](QWidget* question) { clickButton(question, QStringLiteral("Yes")); });
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    page->showFormatContextMenu(at);
    EXPECT_EQ(entries, QStringList {QStringLiteral("Remove Custom Format")});
    // Just the chosen extension leaves the stored list; the other two saved with it stay.
    EXPECT_EQ(readCustomFormatValue(L"CodeRenderer"), (std::vector<std::wstring> {L".nfo", L".trace"}));
    EXPECT_EQ(row(*page, QStringLiteral(".rpt")), nullptr);
}

TEST_F(AssociationPageTest, TryAnExampleCopiesAndSelectsTheBestSample)
{
    // Leaves .txt, .json and .pdf as candidates, with .md taken out. .pdf is registered last and
    // still has to win, so the choice does not follow the order of registration.
    selectPreviewer(QStringLiteral(".txt"), productClsid());
    selectPreviewer(QStringLiteral(".json"), productClsid());
    reg::deleteTree(reg::Hive::CurrentUser, handler_registration::extensionKey(QStringLiteral(".md")));
    selectPreviewer(QStringLiteral(".pdf"), productClsid());
    auto page = makePage();
    button(*page, QStringLiteral("tryExampleButton"))->click();
    const QString copy = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/preview-samples/Glimra example.pdf");
    // One selection exactly, and of the copy in the local data folder, so the user never opens the
    // bundled resource itself.
    EXPECT_EQ(selected_, QStringList {copy});
    QFile pdf(copy);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The first five bytes show that real content was copied and not just an empty file created.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_EQ(page->statusText(),
              QStringLiteral("The file is selected in Explorer. Use Alt+P to open the preview pane and reselect the file if needed."));

    // No example for .json: the file dialog offers that type.
    QString filter;
    // .json uses Glimra but has no bundled example, so the user is asked for a file of that type.
    // Rejecting the dialog ends the attempt.
    onNextModal([&filter](QWidget* dialog) {
        filter = qobject_cast<QFileDialog*>(dialog)->nameFilters().join(QLatin1Char('|'));
        qobject_cast<QDialog*>(dialog)->reject();
    });
    page->tryExample(QStringLiteral(".json"));
    EXPECT_EQ(filter, QStringLiteral("Preview files (*.json)"));

    // From the next call on the stub fails, and its code must appear in the status text as eight
    // hex digits.
    selectResult_ = E_FAIL;
    page->tryExample(QStringLiteral(".txt"));
    EXPECT_EQ(page->statusText(), QStringLiteral("Could not select the file in Explorer (0X80004005)."));
    // A type that no longer uses Glimra only refreshes.
    selected_.clear();
    // The list is cleared just before, because the failed .txt attempt was recorded too. .png has
    // no association, so nothing may be selected.
    page->tryExample(QStringLiteral(".png"));
    EXPECT_TRUE(selected_.isEmpty());
}

TEST_F(AssociationPageTest, GuideStaysDismissedAndTheHeaderFollowsTheWidth)
{
    {
        // The inner block destroys the first page, so the second can know of the dismissal only
        // through the stored setting.
        auto page = makePage();
        button(*page, QStringLiteral("laterButton"))->click();
        EXPECT_FALSE(guide(*page)->isVisible());
    }
    auto page = makePage();
    EXPECT_FALSE(guide(*page)->isVisible());
    QSettings settings = openSettings();
    EXPECT_TRUE(settings.value(QLatin1String(settings_keys::kPreviewAssociationsGuideDismissed)).toBool());

    // The names of the file types and the status caption show whole where the
    // width allows; the actions take what their buttons need, no more.
    QTreeWidget* formats = tree(*page);
    QHeaderView* header = formats->header();
    // One width with too little room for full names and two with enough. Limits given in percent
    // apply only where they exceed the pixel minimum.
    for (const int width : {400, 1000, 1400}) {
        formats->viewport()->resize(width, 300);
        formats->setFixedWidth(width + (formats->width() - formats->viewport()->width()));
        // Called by hand so that the columns are worked out for the viewport width that was just
        // set.
        page->updateFormatColumnWidths();
        const int viewport = formats->viewport()->width();
        if (viewport != width)
            continue;  // the layout gave another width
        // The elided extensions give way to the names, down to their minimum.
        EXPECT_LE(formats->columnWidth(1), std::max(130, width * 25 / 100)) << width;
        // Column 1 has a floor of 130 or its caption, and a ceiling of a quarter of the width, at
        // least 130. At 400 a quarter is 100, so the ceiling is 130; at 1000 it is 250.
        EXPECT_GE(formats->columnWidth(1), std::max(130, header->sectionSizeHint(1))) << width;
        // 23 percent of 400 is 92, so the minimum of 128 counts there; at 1000 the share is 230
        // and at 1400 it is 322.
        EXPECT_GE(formats->columnWidth(0), std::max(128, width * 23 / 100)) << width;
        // Widest need of the action column: its caption, or a button in an open group. Buttons in
        // closed groups do not count. The widget is tested before parent(), which is null for a
        // group row.
        const auto buttons = [&] {
            int widest = header->sectionSizeHint(3);
            for (QTreeWidgetItemIterator it(formats); *it; ++it) {
                const QWidget* action = formats->itemWidget(*it, 3);
                if (action && (*it)->parent()->isExpanded())
                    widest = std::max(widest, action->sizeHint().width());
            }
            return widest;
        };
        EXPECT_GE(formats->columnWidth(3), buttons()) << width;
        // Upper bound, so the column cannot take space from the names: the longest caption in the
        // page's font plus 25 pixels.
        EXPECT_LE(formats->columnWidth(3),
                  QFontMetrics(page->font()).horizontalAdvance(QStringLiteral("Switch to Glimra")) + 25);
        // True if the longest name fits into what is left once column 1 is at its floor and the
        // action and status columns have their needs. The cast is required because QTreeView makes
        // sizeHintForColumn protected; the call is virtual and still reaches the tree's version.
        const bool room = width - std::max(130, header->sectionSizeHint(1)) - formats->columnWidth(3)
                - header->sectionSizeHint(2)
            >= static_cast<QAbstractItemView*>(formats)->sizeHintForColumn(0);
        // Keeps the branches below honest: 400 must take the narrow one, and 1000 and 1400 the
        // roomy one.
        EXPECT_EQ(room, width > 400) << width;
        if (room) {
            EXPECT_GE(formats->columnWidth(0), static_cast<QAbstractItemView*>(formats)->sizeHintForColumn(0)) << width;
            EXPECT_GE(header->sectionSize(2), header->sectionSizeHint(2)) << width;
        } else {
            EXPECT_EQ(formats->columnWidth(0), 128) << width;
        }
    }
    // An opened group's buttons get their room.
    formats->expandAll();
    EXPECT_GE(formats->columnWidth(3), header->sectionSizeHint(3));
    // With each group open, no button may be cut off. The columns must have adapted to the
    // expansion by themselves, as updateFormatColumnWidths is not called again.
    for (QTreeWidgetItemIterator it(formats); *it; ++it) {
        if (const QWidget* action = formats->itemWidget(*it, 3)) {
            EXPECT_GE(formats->columnWidth(3), action->sizeHint().width()) << (*it)->text(0).toStdString();
        }
    }
    formats->collapseAll();

    // As a child the page may become narrower than its layout's minimum.
    QWidget host;
    // Owned by host, which deletes it at the end of the test.
    auto* child = new PreviewAssociationPage(handler_.dll, &host);
    host.resize(1400, 700);
    host.show();
    // The strip holding this button sits below content that needs more height when narrow, so its
    // y position shows whether the layout was redone.
    QWidget* strip = button(*child, QStringLiteral("addCustomFormatButton"))->parentWidget();
    child->resize(1400, 700);
    // Delivers pending layout requests at once. Without this, y() could still be the position from
    // before the resize.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int wideY = strip->y();
    child->resize(420, 700);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_GT(strip->y(), wideY);
    child->resize(1400, 700);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Returning to the old width must give the old position exactly, so the narrow layout may
    // leave no height behind.
    EXPECT_EQ(strip->y(), wideY);
}

// A number aligns by its own direction: in Arabic the counts sat on the left
// of their columns, under the next caption. Counts and captions follow the
// page; a caption too long for its tree column ends in an ellipsis.
TEST_F(AssociationPageTest, CountsStandUnderTheirCaptionsInEitherDirection)
{
    for (const auto& c : {std::make_pair(Qt::LeftToRight, Qt::AlignLeft), std::make_pair(Qt::RightToLeft, Qt::AlignRight)}) {
        // Set before the page is built, so that the widgets are created in that direction.
        QGuiApplication::setLayoutDirection(c.first);
        auto page = makePage();
        const QList<QLabel*> numbers = page->findChildren<QLabel*>(QStringLiteral("associationCount"));
        ASSERT_EQ(numbers.size(), 4);
        for (QLabel* label : page->findChildren<QLabel*>(QStringLiteral("associationSubtitle"))) {
            // Other labels share this object name. Only captions carry the associationMetric
            // property, whose value is the index of the matching number.
            if (!label->property("associationMetric").isValid())
                continue;
            const QLabel* number = numbers.at(label->property("associationMetric").toInt());
            const QLabel* caption = label;
            // AlignAbsolute is part of the expected value because Qt otherwise mirrors left and
            // right in a right-to-left layout. In Arabic the labels must therefore hold AlignRight
            // together with AlignAbsolute, which stays on the right.
            for (const QLabel* l : {caption, number})
                EXPECT_EQ(l->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), c.second | Qt::AlignAbsolute)
                    << l->text().toStdString();
            EXPECT_EQ(number->accessibleName(), label->text());
        }
        EXPECT_EQ(tree(*page)->header()->textElideMode(), Qt::ElideRight);
    }
    // The direction belongs to the application, so later tests would be mirrored if it were not
    // set back.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(AssociationPageTest, ThemeTemplateAndItsTwoPalettes)
{
    const QString sheet = PreviewAssociationPage::associationPageStyleTemplate();
    // Pins the template's length and number of closing braces. An intended edit of the style sheet
    // has to update both figures.
    EXPECT_EQ(sheet.size(), 1957);
    EXPECT_EQ(sheet.count(QLatin1Char('}')), 27);
    auto page = makePage();
    // The two lightness values lie on either side of the switch: a window colour of 127 gets the
    // dark palette and 128 the light one.
    for (const auto& c : {std::pair<int, const char*> {127, "#1c2128"}, {128, "#f4f6fa"}}) {
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, QColor::fromHsl(0, 0, c.first));
        // Guards the boundary itself: if the colour conversion rounded to another lightness, the
        // result would say nothing about the switch.
        ASSERT_EQ(palette.color(QPalette::Window).lightness(), c.first);
        page->setPalette(palette);
        page->applyTheme();
        EXPECT_TRUE(page->styleSheet().startsWith(QStringLiteral("QWidget#previewAssociationPage { background:%1; }")
                                                      .arg(QLatin1String(c.second))));
        EXPECT_FALSE(page->styleSheet().contains(QLatin1Char('@')));
    }
}

TEST_F(AssociationPageTest, AnUnreadableJournalIsReportedAndLeftAlone)
{
    // The journal's folder may not exist yet, as nothing has been written through the page.
    QDir().mkpath(QFileInfo(associationJournalPath()).absolutePath());
    // JSON cut off in the middle of a key, so it cannot be parsed. The same bytes are expected at
    // the end, which shows that the failed change did not overwrite the file.
    glimra_test::writeFile(associationJournalPath(), "{\"originals\":{},\"pend");
    auto page = makePage();
    // Only the line naming the file: the user has changed nothing yet.
    const QString line = QStringLiteral("Cannot read the association journal %1. Repair it, or move it aside (the "
                                        "previous previewers it recorded are then forgotten), then try again.")
                             .arg(associationJournalPath());
    EXPECT_EQ(page->unreadableFilesText(), line);
    EXPECT_EQ(page->statusText(), QString());
    // Asks about the button's visibility relative to the page, so the answer does not depend on
    // the window being on screen.
    EXPECT_FALSE(button(*page, QStringLiteral("detailsButton"))->isVisibleTo(page.get()));
    // A change the user asks for fails, and Details names the file too.
    onNextModal([](QWidget* dialog) { clickButton(dialog, QStringLiteral("Apply Changes")); });
    page->startAssociationBatch(PreviewAssociationPage::SelectedExtensions, {QStringLiteral(".png")});
    EXPECT_EQ(page->statusText(), QStringLiteral("Unable to finish the change (0X8007000D)"));
    QStringList details;
    onNextModal([&details](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("associationDetailsList"));
        // If the list is missing, details stays empty and the comparison below fails, where a null
        // pointer would end the whole run.
        for (int i = 0; list && i < list->count(); ++i)
            details.append(list->item(i)->text());
        static_cast<QDialog*>(dialog)->reject();
    });
    button(*page, QStringLiteral("detailsButton"))->click();
    EXPECT_EQ(details, (QStringList {QStringLiteral("Unable to finish the change (0X8007000D)"), line}));
    // The requested type is still noted as failed although the journal stopped the change.
    EXPECT_EQ(page->failedExtensionList(), QStringList {QStringLiteral(".png")});
    QFile file(associationJournalPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{\"originals\":{},\"pend"));
}

// A registry file that cannot be parsed leaves every row "Status
// Unavailable": the page names the file until it can be read again.
TEST_F(AssociationPageTest, AnUnreadableRegistryFileIsNamed)
{
    const QString hive = reg::hiveFilePath(reg::Hive::CurrentUser);
    QFile file(hive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept so the prepared registry can be put back byte for byte below.
    const QByteArray saved = file.readAll();
    file.close();
    // Written before the page exists, so its first reading already meets the broken file.
    glimra_test::writeFile(hive, "{torn");
    auto page = makePage();
    for (const AssociationState& state : page->currentStates())
        EXPECT_EQ(state.status, Unavailable) << state.extension.toStdString();
    EXPECT_EQ(page->unreadableFilesText(), QStringLiteral("Cannot read the registry file %1. Repair it, or move it "
                                                          "aside to start with an empty one, then try again.")
                                               .arg(hive));
    glimra_test::writeFile(hive, saved);
    // The same page recovers through a refresh; the message must not outlive the problem.
    page->refresh();
    EXPECT_TRUE(page->unreadableFilesText().isEmpty());
}

// Checks functions that need neither a page nor a prepared registry, so it does without the
// fixture.
TEST(AssociationPageHelpers, HresultTextAndLabels)
{
    EXPECT_EQ(hresultText(0x8007000Du), QStringLiteral("0X8007000D"));
    // Padded to eight digits: 0x5 becomes 0X00000005.
    EXPECT_EQ(hresultText(0x5u), QStringLiteral("0X00000005"));
    EXPECT_EQ(PreviewAssociationPage::previewTypeLabel(QStringLiteral("PdfRenderer")), QStringLiteral("PDF"));
    EXPECT_EQ(PreviewAssociationPage::previewTypeLabel(QStringLiteral("CsvRenderer")), QStringLiteral("CSV / TSV Tables"));
    // One state is reused and changed a field at a time, so each result shows which field decides.
    AssociationState custom;
    custom.extension = QStringLiteral(".xlsx");
    custom.rendererName = QStringLiteral("ImageRenderer");
    // The custom flag comes first: neither the .xlsx extension nor the image renderer matters
    // while it is set.
    custom.custom = true;
    EXPECT_EQ(PreviewAssociationPage::formatGroupName(custom), QStringLiteral("Custom Formats"));
    custom.custom = false;
    // Without the flag the image renderer outweighs the .xlsx extension. With OfficeRenderer,
    // next, the extension decides: .xlsx goes to the tables and .epub to the e-books.
    EXPECT_EQ(PreviewAssociationPage::formatGroupName(custom), QStringLiteral("Images"));
    custom.rendererName = QStringLiteral("OfficeRenderer");
    EXPECT_EQ(PreviewAssociationPage::formatGroupName(custom), QStringLiteral("Excel and Tables"));
    custom.extension = QStringLiteral(".epub");
    EXPECT_EQ(PreviewAssociationPage::formatGroupName(custom), QStringLiteral("E-books"));
    for (const char* ext : {".docx", ".pdf", ".xlsx", ".pptx", ".md", ".svg", ".txt", ".py", ".csv", ".log"})
        EXPECT_FALSE(sampleResourcePath(QLatin1String(ext)).isEmpty()) << ext;
    // An empty path means there is no example; the page then falls back to a file dialog.
    EXPECT_TRUE(sampleResourcePath(QStringLiteral(".json")).isEmpty());

    // Right to left (Arabic), a bare ".docx" would show as "docx.".
    EXPECT_EQ(displayedExtension(QStringLiteral(".docx")), QStringLiteral(".docx"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // A left-to-right mark (U+200E) goes in front, which keeps the dot on the left. In a
    // left-to-right layout the text is unchanged, as checked above.
    EXPECT_EQ(displayedExtension(QStringLiteral(".docx")), QString(QChar(0x200E)) + QStringLiteral(".docx"));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace

// Whichever program makes a folder of ours first, it is 0700 and every file
// written into it 0600: the settings, the registry the settings window
// watches, the journal and the example copies, under the usual umask.
TEST_F(AssociationPageTest, EveryFolderAndFileOfOursIsPrivate)
{
    // The three roots come from the environment. Parts of them are deleted below, so they have to
    // point at test folders.
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    const QString registry = QString::fromLocal8Bit(qgetenv("GLIMRA_REGISTRY_ROOT"));
    // With this mask, a folder made with default modes comes out as 0755 and a file as 0644, so
    // code that does not set its modes is caught. The mask applies to the whole process; the old
    // one is kept and put back after the loop.
    const mode_t savedMask = ::umask(022);
    // Each entry gets its turn as the first to write into emptied folders, and its name goes into
    // the failure message.
    const struct {
        const char* creator;
        std::function<void()> create;
    } creators[] = {
        {"settings window theme watch", [] { QWK::StyleAgent agent; }},
        {"settings", [] { openSettings().setValue(QStringLiteral("privateFilesTest"), 1); }},
        {"registry", [] {
             reg::setKeyValue(reg::Hive::CurrentUser, QStringLiteral("Software\\Glimra\\PrivateFilesTest"),
                              QStringLiteral("v"), reg::REG_SZ, reg::encodeString(QStringLiteral("x")));
         }},
        {"association journal", [] { applyPreviewAssociations({}, QString(), QString()); }},
        {"example copy", [this] {
             // Has to happen here and not before the loop, because the registry is emptied for
             // each entry and tryExample only refreshes for a type that does not use Glimra.
             selectPreviewer(QStringLiteral(".pdf"), productClsid());
             makePage()->tryExample(QStringLiteral(".pdf"));
         }},
    };
    for (const auto& c : creators) {
        // Removes what the previous entry made; otherwise only the first one would ever create the
        // folders.
        for (const QString& folder : {config + QStringLiteral("/Glimra"), data + QStringLiteral("/Glimra")})
            QDir(folder).removeRecursively();
        // Empties the registry root but keeps the root folder itself. Hidden entries are included
        // so that no dot file survives.
        for (const QFileInfo& entry : QDir(registry).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
        c.create();
        QStringList open;
        for (const QString& root : {config, data, registry}) {
            // Hidden and System make the walk list dot files and special files too. The roots
            // themselves are not listed, so their own modes are not checked.
            QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                struct stat st {};
                // lstat looks at a link and not at its target. Links and sockets are passed over,
                // as is an entry that has disappeared since it was listed.
                if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISLNK(st.st_mode)
                    || S_ISSOCK(st.st_mode))
                    continue;
                const mode_t expected = S_ISDIR(st.st_mode) ? 0700 : 0600;
                // Compares the nine permission bits exactly, so a mode that is too strict is
                // reported as well. A file at 0644 would appear as "644" and its path.
                if ((st.st_mode & 0777) != expected)
                    open << QStringLiteral("%1 %2").arg(QString::number(st.st_mode & 0777, 8), path);
            }
        }
        // Does not stop the test, so the remaining entries still run and the umask is restored
        // afterwards.
        EXPECT_TRUE(open.isEmpty()) << c.creator << ": " << open.join(QLatin1Char('\n')).toStdString();
    }
    ::umask(savedMask);
}
