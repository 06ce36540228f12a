/*
 * Finds out which previewer each extension resolves to, and switches extensions to the product
 * handler or back while the journal keeps the replaced values. Applying a batch opens the journal,
 * which first rolls back an interrupted batch, saves the values about to be replaced as pending,
 * writes them, asks the shell for the outcome and saves the journal again. Restoring touches an
 * extension only while it still holds the product's own value. Each changing run keeps the lock in
 * a local JournalRun until it returns, so code holding one must not call a function that opens
 * another: it would wait for its own lock and fail.
 */
#include "associations/association_store.h"

#include "associations/handler_registration.h"
#include "platform/file.h"
#include "platform/program_files.h"
#include "platform/shell_association.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMap>
#include <QSet>
#include <QUuid>

#include <memory>
#include <mutex>

namespace reg = platform::registry;
namespace codes = association_codes;

namespace {

std::mutex& probeMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Read or replaced only with probeMutex held.
std::function<void(const char*)>& batchProbe()
{
    static std::function<void(const char*)> probe;
    return probe;
}

void probe(const char* stage)
{
    // Calling a copy after the mutex is released lets the hook take its time, or even replace
    // itself, without a deadlock.
    std::function<void(const char*)> copy;
    {
        std::lock_guard<std::mutex> lock(probeMutex());
        copy = batchProbe();
    }
    if (copy)
        copy(stage);
}

void notify()
{
    reg::notifyAssociationChanged();
}

// These codes mean the lookup worked and found nothing. Other failures leave the state Unavailable
// instead.
bool isNoAssociation(HRESULT result)
{
    return result == codes::kFileNotFound || result == codes::kNoAssociation || result == codes::kNotFound;
}

QString extensionKey(const QString& extension)
{
    return handler_registration::extensionKey(extension);
}

// The result of a run that ends early: no extension is listed as changed, and the failures
// gathered so far go along. With S_OK it means that nothing was left to do.
AssociationChangeResult stopped(HRESULT code, const QVector<AssociationFailure>& failures = {},
                                const QString& batchId = QString())
{
    AssociationChangeResult result;
    result.failures = failures;
    result.code = code;
    result.batchId = batchId;
    return result;
}

// One run's hold on the journal: its lock file and what it read.
struct JournalRun {
    // Only names the lock file; openAssociationJournal takes the lock. QLockFile releases it on
    // destruction, so each early return frees it.
    JournalRun()
        : lock(associationJournalLockPath())
    {
    }
    QLockFile lock;
    AssociationJournal journal;
};

} // namespace

void setAssociationBatchProbeForTesting(std::function<void(const char* stage)> function)
{
    std::lock_guard<std::mutex> lock(probeMutex());
    batchProbe() = std::move(function);
}

// Three outcomes count as S_OK: no key (both flags false), a key without the value (keyExists
// only), and a value with its type and bytes. writeShellexValue needs the difference to know how
// much to remove again.
HRESULT readShellexValue(const QString& extension, ShellexValue* value)
{
    *value = ShellexValue();
    reg::Key key;
    const long opened = reg::openKey(reg::Hive::CurrentUser, extensionKey(extension), reg::Access::Read, &key);
    if (opened == reg::kFileNotFound)
        return S_OK;
    if (opened != reg::kSuccess)
        return hresultFromWin32(opened);
    value->keyExists = true;
    reg::Value stored;
    // This limit equals the one the journal parser applies to a decoded value. Raising it alone
    // would let a batch save values that the next load refuses.
    const long queried = reg::queryValue(key, QString(), &stored, codes::kMaxShellexValueBytes);
    if (queried == reg::kFileNotFound)
        return S_OK;
    // An oversized value is an error rather than being cut, because a shortened copy could not
    // restore the original.
    if (queried == reg::kMoreData)
        return hresultFromWin32(reg::kInvalidData);
    if (queried != reg::kSuccess)
        return hresultFromWin32(queried);
    value->present = true;
    value->type = stored.type;
    value->data = stored.data;
    return S_OK;
}

// Brings the registry to the recorded state. A present value is written with its type and bytes;
// an absent one is deleted, and a key that was not there before is removed too.
HRESULT writeShellexValue(const QString& extension, const ShellexValue& value)
{
    const QString path = extensionKey(extension);
    long status = reg::kSuccess;
    if (value.present) {
        reg::Key key;
        status = reg::createKey(reg::Hive::CurrentUser, path, &key);
        if (status == reg::kSuccess)
            status = reg::setValue(key, QString(), value.type, value.data);
        return hresultFromWin32(status);
    }
    reg::Key key;
    status = reg::openKey(reg::Hive::CurrentUser, path, reg::Access::ReadWrite, &key);
    // Without the key there is no value to delete, so the wanted state is already reached.
    if (status == reg::kFileNotFound)
        return S_OK;
    if (status == reg::kSuccess)
        status = reg::deleteValue(key, QString());
    // A value that was already missing is as good as a deleted one here: the leftover key still
    // has to go.
    if (!value.keyExists && (status == reg::kSuccess || status == reg::kFileNotFound)) {
        // The key did not exist before either: it and the "shellex" and
        // extension keys made with it go once they are empty again.
        key.close();
        handler_registration::removeEmptyKeysUpToClasses(path);
    }
    return status == reg::kFileNotFound ? S_OK : hresultFromWin32(status);
}

// S_OK with wrote false means that the value was not the product's and was left alone. wrote turns
// true before the write is tried, so only the returned code tells whether the write succeeded.
HRESULT writeBackShellexValue(const QString& extension, const ShellexValue& value, bool* wrote)
{
    *wrote = false;
    ShellexValue current;
    const HRESULT read = readShellexValue(extension, &current);
    // Only ever over the product's own value: what another program or the
    // user set since stays.
    if (FAILED(read) || !current.isProductClsid())
        return read;
    *wrote = true;
    return writeShellexValue(extension, value);
}

// The shell's answer decides; the per-user value is read only when the shell finds no previewer.
// handlerRegistered is passed in so that a loop over many extensions checks the registration once.
AssociationState associationStateForExtension(const QString& extension, bool handlerRegistered)
{
    AssociationState state;
    state.extension = extension;
    state.status = Unavailable;
    QString text;
    const HRESULT query = platform::shell::queryShellExtension(extension, handler_registration::shellexGuid(), &text,
                                                                platform::shell::kShellExtensionBufferChars);
    if (isNoAssociation(query)) {
        ShellexValue value;
        // The product's id is stored but the shell does not resolve it: that is NeedsRepair with
        // an empty previewerClsid, which applyPreviewAssociations handles by writing the value
        // again.
        if (SUCCEEDED(readShellexValue(extension, &value)))
            state.status = value.isProductClsid() ? NeedsRepair : Unassociated;
        return state;
    }
    GUID guid;
    if (query != S_OK || FAILED(platform::com::clsidFromString(text, &guid)))
        return state;
    // Going through a GUID gives one spelling, so class ids can be compared with a plain == here
    // and in the batch checks.
    state.previewerClsid = platform::com::stringFromGuid(guid).toUpper();
    if (state.previewerClsid == handler_registration::productClsid())
        state.status = handlerRegistered ? Ready : NeedsRepair;
    else
        state.status = OtherPreviewer;
    return state;
}

// Every failure, a wrong type included, yields an empty string, which lets previewerDisplayName
// move on to its next source.
QString readRegistryDisplayString(reg::Hive root, const QString& subKey, const QString& valueName)
{
    constexpr std::uint32_t kBufferBytes = 1024;
    constexpr int kIndirectChars = 512;
    reg::Key key;
    if (reg::openKey(root, subKey, reg::Access::Read, &key) != reg::kSuccess)
        return QString();
    reg::Value value;
    if (reg::queryValue(key, valueName, &value, kBufferBytes) != reg::kSuccess)
        return QString();
    if (value.type != reg::REG_SZ && value.type != reg::REG_EXPAND_SZ)
        return QString();
    QString text = reg::decodeString(value.data).trimmed();
    // An indirect string is resolved and cut to 511 characters, the 512 of the buffer less its
    // NUL.
    if (text.startsWith(QLatin1Char('@')))
        text = platform::shell::loadIndirectString(text).left(kIndirectChars - 1).trimmed();
    return text;
}

QString previewerDisplayName(const QString& clsid)
{
    if (clsid.isEmpty() || clsid == handler_registration::productClsid())
        return QString();
    const QString listing = QString::fromWCharArray(handler_registration::kPreviewHandlersKey);
    const QString classKey = QStringLiteral("CLSID\\") + clsid;
    // The order sets the preference, per-user listing before the machine's and then the class's
    // DisplayName. All three are read before the first is tested; only the final fallback is read
    // on demand.
    for (const QString& name : {readRegistryDisplayString(reg::Hive::CurrentUser, listing, clsid),
                                readRegistryDisplayString(reg::Hive::LocalMachine, listing, clsid),
                                readRegistryDisplayString(reg::Hive::ClassesRoot, classKey, QStringLiteral("DisplayName"))}) {
        if (!name.isEmpty())
            return name;
    }
    return readRegistryDisplayString(reg::Hive::ClassesRoot, classKey, QString());
}

// Registry entries alone do not count: the DLL they name must still be a file. Once it is deleted,
// extensions that resolve to the product show as NeedsRepair instead of Ready.
bool isPreviewHandlerRegistered()
{
    const PreviewHandlerRegistration registration = readPreviewHandlerRegistration();
    return registration.registered && registration.hostExists && registration.listed
        && QFileInfo(QString::fromStdWString(registration.dllPath)).isFile();
}

QVector<AssociationState> readAssociationStates()
{
    QVector<AssociationState> states;
    const bool handlerRegistered = isPreviewHandlerRegistered();
    QSet<QString> taken;
    QHash<QString, QString> names;
    for (const ExtensionRegistration& entry : registrableExtensions()) {
        // Lower case comes before the duplicate check, so ".PNG" and ".png" give one row, the
        // first one listed.
        const QString extension = QString::fromStdWString(entry.extension).toLower();
        if (!isValidExtension(extension) || taken.contains(extension))
            continue;
        taken.insert(extension);
        AssociationState state = associationStateForExtension(extension, handlerRegistered);
        state.rendererName = QString::fromStdWString(entry.rendererName);
        state.custom = entry.custom;
        if (state.status == OtherPreviewer) {
            // Many extensions can share one previewer, so its name is looked up once per class id;
            // an empty name is remembered too.
            auto cached = names.find(state.previewerClsid);
            if (cached == names.end())
                cached = names.insert(state.previewerClsid, previewerDisplayName(state.previewerClsid));
            state.previewerName = cached.value();
        }
        states.append(state);
    }
    return states;
}

HRESULT installPreviewComponent(const QString& dllPath)
{
    const QFileInfo dll(dllPath);
    // The host program must sit in the same folder as the DLL; without it nothing is registered.
    const QString host = QDir(dll.absolutePath()).filePath(platform::platformFileName(QStringLiteral("GlimraHost.exe")));
    if (!dll.isFile() || !QFileInfo(host).isFile())
        return codes::kFileNotFound;
    // Installing over a journal or registry file that cannot be read would
    // lose what undo and uninstall need: refused as the other jobs refuse it.
    AssociationJournal journal;
    // The journal is loaded only to prove that it can be read. No lock is taken, which lets
    // applyPreviewAssociations call this while it holds the lock.
    if (!reg::unreadableHiveFiles().isEmpty() || FAILED(loadAssociationJournal(&journal)))
        return hresultFromWin32(reg::kInvalidData);
    const HRESULT registered = registerPreviewHandler(QDir::toNativeSeparators(dll.absoluteFilePath()).toStdWString());
    if (FAILED(registered))
        return registered;
    notify();
    // Success is judged by reading the registration back, not by the return code alone.
    return isPreviewHandlerRegistered() ? S_OK : codes::kNoAssociation;
}

// The old values go back first. If one cannot be restored, the server stays registered, so
// extensions still pointing at it keep a working class.
HRESULT uninstallPreviewComponent()
{
    const AssociationChangeResult restored = restorePreviewAssociations(All, QStringList());
    if (FAILED(restored.code))
        return restored.code;
    if (!restored.failures.isEmpty())
        return restored.failures.first().code;
    const HRESULT removed = unregisterServer();
    notify();
    return removed;
}

HRESULT openAssociationJournal(QLockFile* lock, AssociationJournal* journal)
{
    // The folder comes first because the lock file is created in it.
    if (!platform::makePrivateFolder(QFileInfo(associationJournalPath()).absolutePath()))
        return codes::kNotWritable;
    // Never taken over for its age; a lock whose owner died counts as free.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(codes::kLockWaitMs))
        return codes::kLockBusy;
    // The lock file names this process and host: private like the journal.
    QFile::setPermissions(associationJournalLockPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const HRESULT loaded = loadAssociationJournal(journal);
    if (FAILED(loaded))
        return loaded;
    // A new batch replaces the pending map as a whole, so leftover entries must be settled first
    // or the values they hold would be lost.
    return rollBackPendingAssociations(journal);
}

// Needs the journal's lock, which openAssociationJournal and the batch that calls this already
// hold.
HRESULT rollBackPendingAssociations(AssociationJournal* journal)
{
    if (journal->pending.isEmpty())
        return S_OK;
    for (auto it = journal->pending.begin(); it != journal->pending.end(); ++it) {
        bool wrote = false;
        // A failure returns with the pending entries still in the file, so the next run tries the
        // whole list again. Entries already put back are then skipped, as they no longer hold the
        // product's value.
        const HRESULT result = writeBackShellexValue(it.key(), it.value(), &wrote);
        if (FAILED(result))
            return result;
    }
    notify();
    // Cleared only after the values are back: a stop before the save repeats the rollback instead
    // of forgetting it.
    journal->pending.clear();
    return saveAssociationJournal(*journal);
}

HRESULT recoverAssociationJournal()
{
    // With no journal there is nothing to recover, and returning here avoids creating the folder
    // and the lock file.
    if (!QFileInfo::exists(associationJournalPath()))
        return S_OK;
    JournalRun run;
    return openAssociationJournal(&run.lock, &run.journal);
}

// Reads without the lock, so the answer is a hint for the moment; the undo itself loads the
// journal again under the lock.
bool canUndoAssociationChange()
{
    AssociationJournal journal;
    return SUCCEEDED(loadAssociationJournal(&journal)) && !journal.undo.isEmpty();
}

// The states are the caller's earlier snapshot: an extension whose class or status has changed
// since is reported as Changed and left alone. One call can succeed for some extensions and fail
// for others, so both result lists matter even when the code is S_OK.
AssociationChangeResult applyPreviewAssociations(const QVector<AssociationState>& states, const QString& dllPath,
                                                 const QString& continueBatchId)
{
    JournalRun run;
    const HRESULT opened = openAssociationJournal(&run.lock, &run.journal);
    if (FAILED(opened))
        return stopped(opened);
    AssociationJournal& journal = run.journal;

    // Restoring empties undo but leaves undoBatch as it was, so a matching id alone does not show
    // that the batch can still be extended.
    const bool continuing = !continueBatchId.isEmpty() && continueBatchId == journal.undoBatch && !journal.undo.isEmpty();
    QString batchId = continuing ? continueBatchId : QString();
    QVector<AssociationFailure> failures;
    auto fail = [&failures](const QString& extension, AssociationFailureReason reason, HRESULT code) {
        failures.append({extension, reason, code});
    };

    const bool handlerRegistered = isPreviewHandlerRegistered();
    QMap<QString, AssociationState> planned;
    ShellexValueMap pending;
    for (const AssociationState& state : states) {
        if (!isValidExtension(state.extension) || state.status == Ready || state.status == Unavailable
            || planned.contains(state.extension))
            continue;
        const AssociationState live = associationStateForExtension(state.extension, handlerRegistered);
        if (live.previewerClsid != state.previewerClsid || live.status != state.status) {
            fail(state.extension, Changed, codes::kStateChanged);
            continue;
        }
        // When the shell already resolves the product, only the registration needs repair: the
        // extension is planned but no value is recorded or written.
        if (live.previewerClsid != handler_registration::productClsid()) {
            ShellexValue current;
            const HRESULT read = readShellexValue(state.extension, &current);
            if (FAILED(read)) {
                fail(state.extension, Rejected, read);
                continue;
            }
            pending.insert(state.extension, current);
        }
        planned.insert(state.extension, state);
    }
    if (planned.isEmpty())
        return stopped(S_OK, failures, batchId);

    // Installing comes before the pending save, so a failed installation leaves the journal as it
    // was.
    if (!handlerRegistered) {
        const HRESULT installed = installPreviewComponent(dllPath);
        if (FAILED(installed))
            return stopped(installed, failures, batchId);
    }
    const bool recorded = !pending.isEmpty();
    if (recorded) {
        // From this save until the last one, a stopped run leaves these entries on disk, and the
        // next openAssociationJournal puts the values back.
        journal.pending = pending;
        const HRESULT saved = saveAssociationJournal(journal);
        if (FAILED(saved))
            return stopped(saved, failures, batchId);
        probe("pending-saved");
    }

    QSet<QString> written;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        const QString& extension = it.key();
        ShellexValue current;
        // Installing and saving took time, so the value is read again; writing over one that
        // differs from the recorded copy would lose it.
        const HRESULT read = readShellexValue(extension, &current);
        if (FAILED(read)) {
            fail(extension, Rejected, read);
            planned.remove(extension);
            continue;
        }
        // handlerRegistered may be out of date after an install, but it affects only the status,
        // and just the class id is compared here.
        if (current == it.value()
            && associationStateForExtension(extension, handlerRegistered).previewerClsid
                == planned.value(extension).previewerClsid) {
            const HRESULT set = setPreviewHandlerForExtension(extension.toStdWString());
            if (SUCCEEDED(set)) {
                written.insert(extension);
            } else {
                fail(extension, Rejected, set);
                planned.remove(extension);
            }
        } else {
            fail(extension, Changed, codes::kStateChanged);
            planned.remove(extension);
        }
    }
    if (!written.isEmpty())
        notify();

    // Read again because the installation above may have changed it.
    const bool registeredNow = isPreviewHandlerRegistered();
    QStringList verified;
    ShellexValueMap newUndo;
    ShellexValueMap kept;
    bool rolledBack = false;
    for (auto it = planned.begin(); it != planned.end(); ++it) {
        const QString& extension = it.key();
        // A successful write is not enough: an extension counts as switched only once the shell
        // resolves the product. Otherwise its old value is put back, if this batch replaced it.
        if (associationStateForExtension(extension, registeredNow).status != Ready) {
            fail(extension, NotSelected, codes::kNoAssociation);
            if (written.contains(extension)) {
                bool wrote = false;
                const HRESULT back = writeBackShellexValue(extension, pending.value(extension), &wrote);
                if (FAILED(back)) {
                    fail(extension, RestoreFailed, back);
                    // A value that could not be put back stays pending, so the next run tries it
                    // again.
                    kept.insert(extension, pending.value(extension));
                }
                rolledBack = rolledBack || wrote;
            }
            continue;
        }
        verified.append(extension);
        // Where the product's own value was merely rewritten there is nothing to undo, so it gets
        // no entry.
        if (written.contains(extension) && !pending.value(extension).isProductClsid())
            newUndo.insert(extension, pending.value(extension));
    }
    if (rolledBack)
        notify();

    HRESULT code = S_OK;
    if (recorded) {
        // A batch that replaced no foreign value leaves the earlier undo set and its id alone, so
        // the previous change can still be undone.
        if (!newUndo.isEmpty()) {
            if (!continuing) {
                journal.undo.clear();
                journal.undoBatch = QUuid::createUuid().toString(QUuid::WithoutBraces);
            }
            for (auto it = newUndo.begin(); it != newUndo.end(); ++it) {
                journal.undo.insert(it.key(), it.value());
                // Overwrites an older entry: if A was replaced once, and later B, the original
                // kept for the extension is B.
                journal.originals.insert(it.key(), it.value());
            }
        }
        journal.pending = kept;
        const HRESULT saved = saveAssociationJournal(journal);
        if (FAILED(saved)) {
            code = saved;
            // The file still holds this batch's pending entries: undo the batch from it.
            AssociationJournal onDisk;
            // The journal in memory has already dropped the pending entries and gained the new
            // undo set, so the rollback works from a fresh copy of the file.
            HRESULT rolled = loadAssociationJournal(&onDisk);
            if (SUCCEEDED(rolled))
                rolled = rollBackPendingAssociations(&onDisk);
            // The rollback ends with a save of its own, which can fail too; the file then still
            // lists the entries as pending.
            if (FAILED(rolled))
                code = rolled;
            // The batch is being taken back, so no extension is reported as switched.
            verified.clear();
        } else if (!newUndo.isEmpty()) {
            // The id is handed out only once the file holds it, so a caller can pass it back to
            // continue this batch.
            batchId = journal.undoBatch;
        }
    }
    AssociationChangeResult result;
    result.extensions = verified;
    result.failures = failures;
    result.code = code;
    result.batchId = batchId;
    return result;
}

AssociationChangeResult restorePreviewAssociations(AssociationRestoreMode mode, const QStringList& extensions)
{
    JournalRun run;
    const HRESULT opened = openAssociationJournal(&run.lock, &run.journal);
    if (FAILED(opened))
        return stopped(opened);
    AssociationJournal& journal = run.journal;

    QStringList list;
    // The names are copied out first because the loop removes entries from both maps.
    if (mode == LastBatch)
        list = journal.undo.keys();
    else if (mode == Extensions)
        list = extensions;
    else
        list = journal.originals.keys();

    AssociationChangeResult result;
    bool anyWritten = false;
    for (const QString& extension : list) {
        if (!isValidExtension(extension))
            continue;
        // An extension without an entry gives an empty ShellexValue, so restoring it deletes the
        // product's value, and its key as well if that is left empty.
        const ShellexValue value = mode == LastBatch ? journal.undo.value(extension) : journal.originals.value(extension);
        bool wrote = false;
        const HRESULT back = writeBackShellexValue(extension, value, &wrote);
        // The journal entry stays, so the restore can be tried again later.
        if (FAILED(back)) {
            result.failures.append({extension, RestoreFailed, back});
            continue;
        }
        if (wrote) {
            result.extensions.append(extension);
            // Mode All skips a value that someone else has changed without reporting it:
            // uninstallPreviewComponent stops at any failure and would otherwise never finish in
            // that case.
            anyWritten = true;
        } else if (mode != All) {
            result.failures.append({extension, Changed, codes::kStateChanged});
        }
        // Dropped even when nothing was written, since the value there now is no longer the
        // product's to replace.
        journal.undo.remove(extension);
        journal.originals.remove(extension);
    }
    if (anyWritten)
        notify();
    // No pending entries are needed here: if the run stops before this save, the old journal
    // remains, and a repeated restore skips what is already back.
    if (!list.isEmpty())
        result.code = saveAssociationJournal(journal);
    return result;
}

AssociationChangeResult undoLastAssociationChange()
{
    return restorePreviewAssociations(LastBatch, QStringList());
}

AssociationChangeResult restoreAssociations(const QStringList& extensions)
{
    return restorePreviewAssociations(Extensions, extensions);
}

HRESULT registerAllFormatsWithJournal(const QString& dllPath)
{
    JournalRun run;
    const HRESULT opened = openAssociationJournal(&run.lock, &run.journal);
    if (FAILED(opened))
        return opened;
    AssociationJournal& journal = run.journal;

    ShellexValueMap recorded;
    for (const ExtensionRegistration& entry : registrableExtensions()) {
        const QString extension = QString::fromStdWString(entry.extension);
        ShellexValue current;
        const HRESULT read = readShellexValue(extension, &current);
        // All values are read before any is written, so a failed read ends the job with the
        // registry's values unchanged.
        if (FAILED(read))
            return read;
        if (current.present && !current.isProductClsid())
            recorded.insert(extension, current);
    }
    if (!recorded.isEmpty()) {
        journal.pending = recorded;
        const HRESULT saved = saveAssociationJournal(journal);
        if (FAILED(saved))
            return saved;
        probe("pending-saved");
    }
    // A failure does not return at once, because some extensions may already be switched: the
    // shell is notified and the journal settled either way.
    HRESULT result = registerAllFormats(dllPath.toStdWString());
    notify();
    if (!recorded.isEmpty()) {
        // What was written before a failure stays written, so every recorded
        // value is kept: restoring one that was never replaced changes nothing.
        for (auto it = recorded.begin(); it != recorded.end(); ++it)
            journal.originals.insert(it.key(), it.value());
        // Moving the entries from pending to originals in a single save means the file lists them
        // under one or the other throughout. If that save fails they are still pending, and the
        // next run puts them back.
        journal.pending.clear();
        const HRESULT saved = saveAssociationJournal(journal);
        // A registration failure takes precedence over a failed save.
        if (FAILED(saved) && SUCCEEDED(result))
            result = saved;
    }
    return result;
}
