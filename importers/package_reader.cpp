/*
 * Serves package entries by exact name, remembers each result and counts declared sizes against
 * one budget, and lets an import's document reach the caller only on success. importPackageFile
 * opens the archive and hands it to a callback, while importPackage runs the import with a new
 * reader. Cache and budget therefore start afresh with each importPackage call.
 */
#include "importers/package_reader.h"

#include "importers/import_limits.h"

#include <utility>

namespace docmodel {

bool PackageReader::contains(const QString& name) const
{
    ZipEntryStat st;
    archive_.statEntry(name, &st); // fills st for an empty entry too, then says it has no bytes
    return st.name == name && !st.directory;
}

QByteArray PackageReader::read(const QString& name)
{
    const auto known = read_.find(name);
    if (known != read_.end())
        return known->second;
    QByteArray bytes;
    ZipEntryStat st;
    const bool readable = archive_.statEntry(name, &st);
    // The size is compared with what is left of the budget rather than added to bytesRead_, so a
    // huge declared size cannot wrap the sum.
    if (!overBudget_ && st.name == name && !st.directory) {
        // An entry too large for the archive itself counts against the budget too.
        if (st.uncompressedSize > import_limits::kMaxPackageReadBytes - bytesRead_) {
            overBudget_ = true;
        } else if (readable) {
            // Counted as declared: the archive never inflates past that size.
            bytesRead_ += st.uncompressedSize;
            ConvertError error;
            bytes = archive_.readEntry(name, &error);
            if (error.kind == ConvertError::Kind::resourceLimit)
                overBudget_ = true;
        }
    }
    // Unreadable and missing entries are remembered as empty too, and are not tried again.
    if (!overBudget_)
        read_.emplace(name, bytes);
    return bytes;
}

bool importPackage(const ZipArchive& archive, Document* document, QString* error, const QString& noContent,
                   const std::function<bool(PackageReader&, Document&, QString*)>& import)
{
    Document built;
    PackageReader package(archive);
    QString message;
    if (!import(package, built, &message))
        return failImport(error, message.isEmpty() ? noContent : message);
    *document = std::move(built);
    return true;
}

bool importPackageFile(const QString& path, Document* document, QString* error, const QString& notPackage,
                       const std::function<bool(const ZipArchive&, Document*, QString*)>& fromArchive)
{
    ZipArchive archive;
    if (!archive.openPackage(path))
        return failImport(error, notPackage);
    // The archive lives only for this call, so the callback must not keep a reference to it.
    return fromArchive(archive, document, error);
}

bool failImport(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace docmodel
