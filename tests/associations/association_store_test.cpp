/*
 * Drives preview associations through apply, undo, restore, recover, install and uninstall, and
 * checks both what the registry holds and what the journal recorded. The fixture installs a
 * handler and sets a few known selections, and a test then reads states, passes them to a change
 * and reads the values back. States are a snapshot, so the order of reading, outside interference
 * and applying decides what a test proves. Two hooks reach inside a change: one refuses the write
 * for a chosen extension, the other runs code at a named stage of the batch.
 */
#include "tests/associations/association_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace association_test;

namespace {

// Gives true only if the key opens for reading, so a key without values still counts. That is how
// the tests find empty keys left behind.
bool keyExists(const QString& path)
{
    reg::Key key;
    return reg::openKey(reg::Hive::CurrentUser, path, reg::Access::Read, &key) == reg::kSuccess;
}

// kOther is the class the prepared registry selects for .pdf and lists by name. kThird is not in
// that setup, so finding it in a value means a test put it there as a later program's choice.
const QString kOther = otherPreviewer();
const QString kThird = QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000002}");

class AssociationStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is kept because tests pass its library path to the changes and delete its
        // host program to break the installation.
        handler_ = preparedRegistry();
    }
    void TearDown() override
    {
        // Both hooks outlive a single test body. Clearing them here also covers a test that an
        // ASSERT ended before it could clear its own.
        setExtensionWriteFaultForTesting(nullptr);
        setAssociationBatchProbeForTesting(nullptr);
    }

    // Takes all states from one read and returns them in the order asked for, which becomes the
    // batch order. An extension that is not listed yields a default state instead of being
    // skipped, so the result is as long as the request.
    static QVector<AssociationState> statesOf(const QStringList& extensions)
    {
        QVector<AssociationState> states;
        const QVector<AssociationState> all = readAssociationStates();
        for (const QString& extension : extensions)
            states.append(stateOf(all, extension));
        return states;
    }

    // Loads the journal again on each call. A copy kept in a variable does not follow later
    // changes, so checks after a further step must call this again.
    static AssociationJournal journal()
    {
        AssociationJournal result;
        loadAssociationJournal(&result);
        return result;
    }

    HandlerFolder handler_;
};

TEST_F(AssociationStoreTest, FiveStatusesFromThePreparedRegistry)
{
    const QVector<AssociationState> states = readAssociationStates();
    EXPECT_EQ(stateOf(states, QStringLiteral(".md")).status, Ready);
    const AssociationState other = stateOf(states, QStringLiteral(".pdf"));
    EXPECT_EQ(other.status, OtherPreviewer);
    EXPECT_EQ(other.previewerClsid, kOther);
    EXPECT_EQ(other.previewerName, QStringLiteral("Other Viewer"));
    EXPECT_EQ(other.rendererName, QStringLiteral("PdfRenderer"));
    // .png has no value in the prepared registry, while .cpp has one that is not a class id. The
    // two must stay distinct: the first can be taken over, the second is left out of a batch.
    EXPECT_EQ(stateOf(states, QStringLiteral(".png")).status, Unassociated);
    EXPECT_EQ(stateOf(states, QStringLiteral(".cpp")).status, Unavailable);
    // The catalog's order, each extension once.
    EXPECT_EQ(states.first().extension, QStringLiteral(".md"));

    // The registry is unchanged here; just the host file goes. The status of .md therefore depends
    // on the installed files too, while .pdf keeps its status because its previewer is not the
    // product's.
    QFile::remove(handler_.host);
    const QVector<AssociationState> broken = readAssociationStates();
    EXPECT_EQ(stateOf(broken, QStringLiteral(".md")).status, NeedsRepair);
    EXPECT_EQ(stateOf(broken, QStringLiteral(".pdf")).status, OtherPreviewer);
}

TEST_F(AssociationStoreTest, ApplyVerifiesRecordsAndUndoWritesBack)
{
    // Setup may already have sent notifications, so the count is taken first and compared for
    // growth, not for a fixed number.
    const std::uint64_t notices = reg::associationChangeNotifications();
    // The batch mixes the two kinds that get written (.pdf with a foreign value, .png with none)
    // with two that do not: .md is already Ready and .cpp is Unavailable. Those two appear neither
    // in the extensions nor in the failures.
    QVector<AssociationState> batch = statesOf({QStringLiteral(".pdf"), QStringLiteral(".png"), QStringLiteral(".md"),
                                                QStringLiteral(".cpp")});
    batch.append(batch.first());  // a repeat is passed over
    const AssociationChangeResult result = applyPreviewAssociations(batch, handler_.dll, QString());
    EXPECT_EQ(result.code, S_OK);
    EXPECT_TRUE(result.failures.isEmpty());
    EXPECT_EQ(result.extensions, (QStringList {QStringLiteral(".pdf"), QStringLiteral(".png")}));
    EXPECT_EQ(result.batchId.size(), 36);
    EXPECT_GT(reg::associationChangeNotifications(), notices);

    const AssociationJournal recorded = journal();
    EXPECT_EQ(recorded.undoBatch, result.batchId);
    EXPECT_EQ(recorded.undo.keys(), (QStringList {QStringLiteral(".pdf"), QStringLiteral(".png")}));
    EXPECT_EQ(valueText(recorded.originals.value(QStringLiteral(".pdf"))), kOther);
    // The absence of a key is recorded as such. Undo needs it to tell a value to write back, as
    // for .pdf, from a key to delete, as for .png.
    EXPECT_FALSE(recorded.originals.value(QStringLiteral(".png")).keyExists);
    EXPECT_TRUE(recorded.pending.isEmpty());
    EXPECT_TRUE(canUndoAssociationChange());
    EXPECT_EQ(stateOf(readAssociationStates(), QStringLiteral(".pdf")).status, Ready);

    const AssociationChangeResult undone = undoLastAssociationChange();
    EXPECT_EQ(undone.code, S_OK);
    EXPECT_EQ(undone.extensions, (QStringList {QStringLiteral(".pdf"), QStringLiteral(".png")}));
    EXPECT_TRUE(undone.batchId.isEmpty());
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), kOther);
    EXPECT_FALSE(currentValue(QStringLiteral(".png")).keyExists);
    // The keys the change made above the value go with it once empty.
    for (const char* made : {"Software\\Classes\\.png\\shellex", "Software\\Classes\\.png"})
        EXPECT_FALSE(keyExists(QLatin1String(made))) << made;
    // The .pdf key path stays because the earlier class id is written back beneath it, so it is
    // not empty.
    EXPECT_TRUE(keyExists(QStringLiteral("Software\\Classes\\.pdf\\shellex")));
    EXPECT_FALSE(canUndoAssociationChange());
    // The batch id survives the undo, so a non-empty id does not mean that something can still be
    // undone.
    EXPECT_EQ(journal().undoBatch, result.batchId);
}

// Covers the two moments at which another program can interfere: .png changes after the states
// were read but before the call, .jpg changes inside the call. Both end as Changed, and neither
// foreign value is overwritten.
TEST_F(AssociationStoreTest, ChangedStatesAndValuesAreLeftToTheOtherProgram)
{
    const QVector<AssociationState> batch = statesOf({QStringLiteral(".png"), QStringLiteral(".jpg")});
    selectPreviewer(QStringLiteral(".png"), kThird);  // another program took it after the page read it
    // Between recording and writing another program sets .jpg.
    setAssociationBatchProbeForTesting([](const char* stage) {
        // The hook receives a stage name. At this one the batch is already in the journal but .jpg
        // is not yet written, so the change must compare the value again right before writing.
        if (QLatin1String(stage) == QLatin1String("pending-saved"))
            selectPreviewer(QStringLiteral(".jpg"), kThird);
    });
    const AssociationChangeResult result = applyPreviewAssociations(batch, handler_.dll, QString());
    ASSERT_EQ(result.failures.size(), 2);
    for (const AssociationFailure& failure : result.failures) {
        EXPECT_EQ(failure.reason, Changed);
        // The low word 0x04D5 is Win32 code 1237, wrapped the way hresultFromWin32 wraps its
        // argument.
        EXPECT_EQ(failure.code, static_cast<HRESULT>(0x800704D5u));
    }
    EXPECT_TRUE(result.extensions.isEmpty());
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".png"))), kThird);
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".jpg"))), kThird);
    // Nothing was written, yet the recorded batch must be cleared, or a later recovery would treat
    // these two as unfinished.
    EXPECT_TRUE(journal().pending.isEmpty());
}

TEST_F(AssociationStoreTest, ProgIdOverrideGivesNotSelectedAndTheValueIsWrittenBack)
{
    // A ProgID's previewer is looked up before the extension's own value. The per-user value for
    // .csv can be written but does not take effect, so the change has to look at the effective
    // selection after writing.
    machineProgIdPreviewer(QStringLiteral(".csv"), QStringLiteral("Other.Table"), kOther);
    const AssociationChangeResult result = applyPreviewAssociations(statesOf({QStringLiteral(".csv")}), handler_.dll, QString());
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_EQ(result.failures.first().reason, NotSelected);
    EXPECT_EQ(result.failures.first().code, static_cast<HRESULT>(0x80070483u));
    EXPECT_TRUE(result.extensions.isEmpty());
    // The ineffective value is taken out again, and the undo map gets no entry for it.
    EXPECT_FALSE(currentValue(QStringLiteral(".csv")).keyExists);
    EXPECT_TRUE(journal().undo.isEmpty());
}

TEST_F(AssociationStoreTest, RejectedWriteAndRetryJoinTheSameBatch)
{
    const HRESULT refused = hresultFromWin32(reg::kAccessDenied);
    // S_OK lets the write go ahead; another code stands in for its result. The refusal of .pdf
    // does not stop the batch, since .png after it is still written.
    setExtensionWriteFaultForTesting([refused](const std::wstring& extension) {
        return extension == L".pdf" ? refused : S_OK;
    });
    const AssociationChangeResult first = applyPreviewAssociations(statesOf({QStringLiteral(".pdf"), QStringLiteral(".png")}),
                                                                   handler_.dll, QString());
    ASSERT_EQ(first.failures.size(), 1);
    EXPECT_EQ(first.failures.first().reason, Rejected);
    EXPECT_EQ(first.failures.first().code, refused);
    EXPECT_EQ(first.extensions, QStringList {QStringLiteral(".png")});
    setExtensionWriteFaultForTesting(nullptr);

    // Passing the id of the first batch adds .pdf to it, so a single undo would cover the first
    // attempt and the retry together.
    const AssociationChangeResult retry = applyPreviewAssociations(statesOf({QStringLiteral(".pdf")}), handler_.dll, first.batchId);
    EXPECT_EQ(retry.batchId, first.batchId);
    EXPECT_EQ(journal().undo.keys(), (QStringList {QStringLiteral(".pdf"), QStringLiteral(".png")}));

    // An id that no longer matches starts a new batch that replaces the undo map.
    const AssociationChangeResult fresh = applyPreviewAssociations(statesOf({QStringLiteral(".jpg")}), handler_.dll,
                                                                   QStringLiteral("not-the-batch"));
    EXPECT_NE(fresh.batchId, first.batchId);
    EXPECT_EQ(journal().undo.keys(), QStringList {QStringLiteral(".jpg")});
    // The undo map now holds .jpg alone, but the originals still hold .pdf, .png and .jpg.
    // Originals build up across batches because a restore must reach back before the first change.
    EXPECT_EQ(journal().originals.size(), 3);
}

TEST_F(AssociationStoreTest, NeedsRepairIsRepairedByRegistrationAlone)
{
    // The order matters: unregistering also removes the product's own selections, so .md has to be
    // selected again afterwards to get a selection without a registration behind it.
    unregisterServer();
    selectPreviewer(QStringLiteral(".md"), productClsid());
    const QVector<AssociationState> batch = statesOf({QStringLiteral(".md")});
    ASSERT_EQ(batch.first().status, NeedsRepair);
    const AssociationChangeResult result = applyPreviewAssociations(batch, handler_.dll, QString());
    EXPECT_EQ(result.code, S_OK);
    EXPECT_EQ(result.extensions, QStringList {QStringLiteral(".md")});
    // The value of .md was right already and was not rewritten. With no value changed there is no
    // batch to undo.
    EXPECT_TRUE(result.batchId.isEmpty());
    EXPECT_TRUE(isPreviewHandlerRegistered());
    EXPECT_FALSE(canUndoAssociationChange());
}

TEST_F(AssociationStoreTest, RestoreModes)
{
    applyPreviewAssociations(statesOf({QStringLiteral(".pdf"), QStringLiteral(".png"), QStringLiteral(".jpg")}), handler_.dll,
                             QString());
    // Somebody else took .jpg since.
    selectPreviewer(QStringLiteral(".jpg"), kThird);

    // .png is restored, .jpg is refused because it no longer holds the product's class, and "bad"
    // is dropped without a failure entry.
    const AssociationChangeResult some = restoreAssociations({QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral("bad")});
    EXPECT_EQ(some.extensions, QStringList {QStringLiteral(".png")});
    ASSERT_EQ(some.failures.size(), 1);
    EXPECT_EQ(some.failures.first().extension, QStringLiteral(".jpg"));
    EXPECT_EQ(some.failures.first().reason, Changed);
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".jpg"))), kThird);
    // The record of .jpg goes as well although its restore failed: the extension now belongs to
    // another program, so the old original must not be written over it later.
    EXPECT_EQ(journal().originals.keys(), QStringList {QStringLiteral(".pdf")});

    // Without a record the product selection and its empty key go.
    selectPreviewer(QStringLiteral(".gif"), productClsid());
    EXPECT_EQ(restoreAssociations({QStringLiteral(".gif")}).extensions, QStringList {QStringLiteral(".gif")});
    EXPECT_FALSE(currentValue(QStringLiteral(".gif")).keyExists);

    // The empty list does not limit this mode, which works from the recorded originals. .md was
    // selected by the setup without a record and is therefore not in the result.
    const AssociationChangeResult all = restorePreviewAssociations(All, QStringList());
    EXPECT_EQ(all.extensions, QStringList {QStringLiteral(".pdf")});
    EXPECT_TRUE(all.failures.isEmpty());
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), kOther);
    EXPECT_TRUE(journal().originals.isEmpty());
}

TEST_F(AssociationStoreTest, ABatchKilledAfterItsPendingSaveIsRolledBackByTheNextRun)
{
    const QVector<AssociationState> batch = statesOf({QStringLiteral(".pdf"), QStringLiteral(".png")});
    // The states are read before the fork, so parent and child share the same snapshot. The
    // child's hooks and memory are its own; the registry and journal files are what the parent
    // sees of its work.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit. Returning from here would let it run the rest of the
    // test and the test runner a second time.
    if (child == 0) {
        // The child writes one value after recording, then dies mid-batch.
        setAssociationBatchProbeForTesting([](const char* stage) {
            if (QLatin1String(stage) == QLatin1String("pending-saved")) {
                setPreviewHandlerForExtension(L".pdf");
                ::_exit(0);
            }
        });
        applyPreviewAssociations(batch, handler_.dll, QString());
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 0 comes from the hook, 3 from a batch that returned normally. This check proves
    // that the child died at the intended stage.
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(currentValue(QStringLiteral(".pdf")).isProductClsid());
    // Both extensions are pending although just .pdf was written. Recovery must therefore cope
    // with entries whose write never happened, such as .png.
    EXPECT_EQ(journal().pending.size(), 2);

    EXPECT_EQ(recoverAssociationJournal(), S_OK);
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), kOther);
    EXPECT_FALSE(currentValue(QStringLiteral(".png")).keyExists);
    EXPECT_TRUE(journal().pending.isEmpty());
}

TEST_F(AssociationStoreTest, InstallAndUninstall)
{
    // This folder has the library but no host program, while the path tried further down has a
    // host beside it but no library. Installation needs both files and gives the same code for
    // either one missing.
    const HandlerFolder noHost = makeHandlerFolder(false);
    unregisterServer();
    EXPECT_EQ(installPreviewComponent(noHost.dll), static_cast<HRESULT>(0x80070002u));
    EXPECT_FALSE(readPreviewHandlerRegistration().registered);
    EXPECT_EQ(installPreviewComponent(handler_.folder + QStringLiteral("/missing.so")), static_cast<HRESULT>(0x80070002u));
    ASSERT_EQ(installPreviewComponent(handler_.dll), S_OK);

    applyPreviewAssociations(statesOf({QStringLiteral(".pdf")}), handler_.dll, QString());
    {
        // A journal another run holds: the uninstall fails and keeps the registration.
        QLockFile held(associationJournalLockPath());
        // A timeout of 0 means one attempt without waiting. The lock is released when the object
        // leaves the block, which lets the second uninstall through.
        ASSERT_TRUE(held.tryLock(0));
        EXPECT_EQ(uninstallPreviewComponent(), association_codes::kLockBusy);
        EXPECT_TRUE(readPreviewHandlerRegistration().registered);
    }
    EXPECT_EQ(uninstallPreviewComponent(), S_OK);
    EXPECT_FALSE(readPreviewHandlerRegistration().registered);
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), kOther);
    // .pdf returns to its recorded original, while .md has no record and holds the product's
    // class, so its key is removed.
    EXPECT_FALSE(currentValue(QStringLiteral(".md")).keyExists);
}

TEST_F(AssociationStoreTest, RegisterAllRecordsForeignValuesSoUninstallBringsThemBack)
{
    // A value of the user's own beside the selection keeps its key.
    setString(reg::Hive::CurrentUser, QStringLiteral("Software\\Classes\\.txt"), QStringLiteral("Content Type"),
              QStringLiteral("text/plain"));
    const HRESULT refused = hresultFromWin32(reg::kAccessDenied);
    setExtensionWriteFaultForTesting([refused](const std::wstring& extension) {
        return extension == L".docx" ? refused : S_OK;
    });
    // .xlsx comes after .docx in the registration order, so the first run must not reach it and
    // the second must record its foreign value.
    selectPreviewer(QStringLiteral(".xlsx"), kThird);
    EXPECT_EQ(registerAllFormatsWithJournal(handler_.dll), refused);
    setExtensionWriteFaultForTesting(nullptr);
    EXPECT_TRUE(currentValue(QStringLiteral(".pdf")).isProductClsid());
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".xlsx"))), kThird);  // after the failure: untouched

    ASSERT_EQ(registerAllFormatsWithJournal(handler_.dll), S_OK);
    EXPECT_TRUE(currentValue(QStringLiteral(".xlsx")).isProductClsid());
    const AssociationJournal recorded = journal();
    // On the second run .pdf already holds the product's class. Its original must still be the one
    // from the first run, or uninstall would bring back the product itself.
    EXPECT_EQ(valueText(recorded.originals.value(QStringLiteral(".pdf"))), kOther);
    EXPECT_EQ(valueText(recorded.originals.value(QStringLiteral(".xlsx"))), kThird);
    EXPECT_TRUE(recorded.pending.isEmpty());

    EXPECT_EQ(uninstallPreviewComponent(), S_OK);
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), kOther);
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".xlsx"))), kThird);
    EXPECT_FALSE(currentValue(QStringLiteral(".md")).keyExists);
    // No key the jobs made stays behind empty.
    for (const char* made : {"Software\\Classes\\.md", "Software\\Classes\\.txt\\shellex"})
        EXPECT_FALSE(keyExists(QLatin1String(made))) << made;
    EXPECT_TRUE(keyExists(QStringLiteral("Software\\Classes\\.txt")));
}

TEST_F(AssociationStoreTest, ACommitThatCannotBeSavedRollsTheBatchBack)
{
    // Large foreign values: the recorded batch fits the journal, the batch
    // committed to undo and originals as well does not.
    QStringList extensions;
    for (const AssociationState& state : readAssociationStates()) {
        if (state.status == Unassociated && extensions.size() < 30)
            extensions.append(state.extension);
    }
    // The size of the batch is what makes the commit fail: 30 values of 60000 bytes are 1,800,000
    // bytes for one copy, before any encoding, and the commit adds further copies.
    ASSERT_EQ(extensions.size(), 30);
    for (const QString& extension : extensions)
        reg::setKeyValue(reg::Hive::CurrentUser, handler_registration::extensionKey(extension), QString(), reg::REG_BINARY,
                         QByteArray(60000, 'b'));
    const QVector<AssociationState> batch = statesOf(extensions);
    // A binary value names no previewer, so these extensions still count as free and are accepted
    // into the batch.
    ASSERT_EQ(batch.first().status, Unassociated);
    const AssociationChangeResult result = applyPreviewAssociations(batch, handler_.dll, QString());
    EXPECT_EQ(result.code, association_codes::kNotWritable);
    EXPECT_TRUE(result.extensions.isEmpty());
    for (const QString& extension : extensions) {
        // Type and size are compared on the raw value, because a rollback that went through text
        // would lose binary data.
        const ShellexValue value = currentValue(extension);
        EXPECT_EQ(value.type, reg::REG_BINARY) << extension.toStdString();
        EXPECT_EQ(value.data.size(), 60000);
    }
    EXPECT_TRUE(journal().pending.isEmpty());
}

} // namespace
