#pragma once

#include "associations/association_journal.h"
#include "platform/com_types.h"
#include "platform/registry.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QLockFile;

// Which previewer the shell uses for each offered extension, and verified
// batches that switch extensions to the product handler, with every replaced
// value recorded in the association journal first.

enum AssociationStatus : int {
    Ready = 0,           // the shell resolves the product handler and it is registered
    OtherPreviewer = 1,  // the shell resolves another class
    Unassociated = 2,    // no previewer, and the per-user value is not the product's
    NeedsRepair = 3,     // the product is selected but not registered, or not resolved
    Unavailable = 4,     // the query failed or the value cannot be read
};

struct AssociationState {
    QString extension;       // lower case, with its '.'
    QString rendererName;
    QString previewerClsid;  // braced upper case; empty when none
    QString previewerName;   // OtherPreviewer only
    AssociationStatus status = Unavailable;
    bool custom = false;
};

enum AssociationFailureReason : int {
    Rejected = 0,       // reading or writing the value failed: its code
    Changed = 1,        // 0x800704D5
    NotSelected = 2,    // 0x80070483
    RestoreFailed = 3,  // writing a recorded value back failed: its code
};

struct AssociationFailure {
    QString extension;
    AssociationFailureReason reason = Rejected;
    HRESULT code = S_OK;
};

struct AssociationChangeResult {
    QStringList extensions;
    QVector<AssociationFailure> failures;
    HRESULT code = S_OK;
    QString batchId;
};

enum AssociationRestoreMode : int { LastBatch = 0, Extensions = 1, All = 2 };

namespace association_codes {
constexpr HRESULT kFileNotFound = static_cast<HRESULT>(0x80070002u);
constexpr HRESULT kNoAssociation = static_cast<HRESULT>(0x80070483u);
constexpr HRESULT kNotFound = static_cast<HRESULT>(0x80070490u);
constexpr HRESULT kStateChanged = static_cast<HRESULT>(0x800704D5u);
constexpr HRESULT kLockBusy = static_cast<HRESULT>(0x80070021u);
constexpr HRESULT kInvalidData = static_cast<HRESULT>(0x8007000Du);
constexpr HRESULT kNotWritable = static_cast<HRESULT>(0x8007001Du);
// The most data of one per-user value the store reads.
constexpr int kMaxShellexValueBytes = 65536;
// How long a run waits for the journal's lock.
constexpr int kLockWaitMs = 1000;
} // namespace association_codes

AssociationState associationStateForExtension(const QString& extension, bool handlerRegistered);
QVector<AssociationState> readAssociationStates();
QString previewerDisplayName(const QString& clsid);
// RegGetValue limited to strings, trimmed; "@" strings resolved (to nothing here).
QString readRegistryDisplayString(platform::registry::Hive root, const QString& subKey, const QString& valueName);
bool isPreviewHandlerRegistered();

// The installer's two jobs.
HRESULT installPreviewComponent(const QString& dllPath);
HRESULT uninstallPreviewComponent();
// The register-all job: every replaced foreign value is first recorded in
// the journal's originals (pending saved before anything is written), so
// uninstall and "Remove Glimra Associations" can bring it back. A journal
// that cannot be used fails the job before anything is written.
HRESULT registerAllFormatsWithJournal(const QString& dllPath);

HRESULT readShellexValue(const QString& extension, ShellexValue* value);
HRESULT writeShellexValue(const QString& extension, const ShellexValue& value);
HRESULT writeBackShellexValue(const QString& extension, const ShellexValue& value, bool* wrote);

AssociationChangeResult applyPreviewAssociations(const QVector<AssociationState>& states, const QString& dllPath,
                                                 const QString& continueBatchId);
AssociationChangeResult restorePreviewAssociations(AssociationRestoreMode mode, const QStringList& extensions);
AssociationChangeResult undoLastAssociationChange();
AssociationChangeResult restoreAssociations(const QStringList& extensions);
bool canUndoAssociationChange();
HRESULT recoverAssociationJournal();
HRESULT openAssociationJournal(QLockFile* lock, AssociationJournal* journal);
HRESULT rollBackPendingAssociations(AssociationJournal* journal);

// Tests stop a batch at a named point ("pending-saved", after the journal
// with the pending entries was saved) to see what the next run makes of it.
void setAssociationBatchProbeForTesting(std::function<void(const char* stage)> probe);
