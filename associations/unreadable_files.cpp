/*
 * Collects one message per damaged file by asking the registry for its unreadable hives and then
 * trying to load the journal, so the list stays empty when neither reports a problem.
 */
#include "associations/unreadable_files.h"

#include "associations/association_journal.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList unreadableAssociationFileLines(bool rightToLeft)
{
    const auto shown = [rightToLeft](const QString& path) {
        const QString native = QDir::toNativeSeparators(path);
        // U+200E is the left-to-right mark; it goes on both ends because a slash has no direction
        // of its own.
        return rightToLeft ? QChar(0x200E) + native + QChar(0x200E) : native;
    };
    QStringList lines;
    for (const QString& path : platform::registry::unreadableHiveFiles())
        lines.append(QCoreApplication::translate("PreviewAssociationPage",
                                                 "Cannot read the registry file %1. Repair it, or move it aside to "
                                                 "start with an empty one, then try again.")
                         .arg(shown(path)));
    const QString journalPath = associationJournalPath();
    AssociationJournal journal;
    // A journal that does not exist is no error, so existence is checked before the load. What was
    // loaded is dropped; only the result code counts.
    if (QFileInfo::exists(journalPath) && FAILED(loadAssociationJournal(&journal)))
        lines.append(QCoreApplication::translate("PreviewAssociationPage",
                                                 "Cannot read the association journal %1. Repair it, or move it aside "
                                                 "(the previous previewers it recorded are then forgotten), then try "
                                                 "again.")
                         .arg(shown(journalPath)));
    return lines;
}
