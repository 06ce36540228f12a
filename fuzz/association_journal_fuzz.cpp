// The association journal is a file in the user's folder that other programs
// or a crash can leave in any state: loading must never crash, and whatever
// loads must save and reload to the same maps.
#include "associations/association_journal.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

// Qt 5.15's QJsonDocument::fromJson leaks a few bytes on some malformed
// documents; suppressed by that one frame.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    AssociationJournal journal;
    if (FAILED(parseAssociationJournal(bytes, &journal)))
        return 0;
    const QByteArray saved = serializeAssociationJournal(journal);
    AssociationJournal again;
    if (FAILED(parseAssociationJournal(saved, &again)) || again.originals != journal.originals || again.undo != journal.undo
        || again.pending != journal.pending || again.undoBatch != journal.undoBatch
        || serializeAssociationJournal(again) != saved)
        std::abort();
    return 0;
}
