/*
 * Serves the parts of one package to the import and looks up the relationships between them. XML
 * parts are handed out as bytes under a size limit, and pictures either by name or by bytes,
 * depending on which of the two archives the source was built with. Pictures read into memory are
 * cached and counted in mutable members, so even the const calls change shared state.
 */
#include "docmodel/docx_package.h"

#include "core/zip_archive.h"
#include "docmodel/docx_limits.h"
#include "docmodel/docx_xml.h"

#include <QStringList>

#include <utility>

namespace docmodel {

DocxPackageSource::DocxPackageSource(std::shared_ptr<ZipArchive> archive) : archive_(std::move(archive)) {}

DocxPackageSource::DocxPackageSource(const ZipArchive* memoryZip) : memoryZip_(memoryZip) {}

const ZipArchive* DocxPackageSource::zip() const
{
    return archive_ ? archive_.get() : memoryZip_;
}

QByteArray DocxPackageSource::readPart(const QString& partName, PartStatus* status) const
{
    const ZipArchive* archive = zip();
    ZipEntryStat stat;
    // The archive refuses an entry over its own limit but still says its size.
    const bool readable = archive && !partName.isEmpty() && archive->statEntry(partName, &stat);
    // The size is tested before readability, so that an entry the archive refused for its size is
    // reported as TooLarge and not as Missing.
    if (stat.uncompressedSize > docx_limits::kMaxXmlPartBytes) {
        if (status)
            *status = PartStatus::TooLarge;
        return QByteArray();
    }
    if (!readable) {
        if (status)
            *status = PartStatus::Missing;
        return QByteArray();
    }
    ConvertError readError;
    QByteArray bytes = archive->readEntry(partName, &readError);
    // An entry that reads as empty counts as Missing unless the archive gave a resource limit as
    // the reason.
    if (status) {
        *status = !bytes.isEmpty() ? PartStatus::Read
            : readError.kind == ConvertError::Kind::resourceLimit ? PartStatus::TooLarge
                                                                 : PartStatus::Missing;
    }
    return bytes;
}

bool DocxPackageSource::loadImage(const QString& partName, DrawingObject& object) const
{
    const ZipArchive* archive = zip();
    if (!archive || partName.isEmpty())
        return false;
    // Lazy mode only checks that the entry exists; no picture bytes are read here.
    if (archive_) {
        if (!archive_->statEntry(partName, nullptr))
            return false;
        object.partName = partName;
        return true;
    }
    // Failures are cached as empty arrays too, so a picture that could not be read is not tried
    // again.
    const auto cached = images_.constFind(partName);
    if (cached != images_.constEnd()) {
        object.imageBytes = *cached;
        return !cached->isEmpty();
    }
    ZipEntryStat stat;
    QByteArray bytes;
    // With 200 MiB already read, a picture declared at 60 MiB exceeds the 56 MiB left and is
    // skipped, while a smaller one can still follow.
    if (archive->statEntry(partName, &stat)
        && stat.uncompressedSize <= docx_limits::kMaxEagerImageBytes - imageBytes_) {
        bytes = archive->readEntry(partName);
        imageBytes_ += std::uint64_t(bytes.size());
    }
    images_.insert(partName, bytes);
    object.imageBytes = bytes;
    return !bytes.isEmpty();
}

QString relationshipsPartName(const QString& partName)
{
    return ooxml::relationshipsPartPath(partName);
}

Relationships readPartRelationships(const DocxPackageSource& package, const QString& partName)
{
    const ooxml::Relationships parsed = ooxml::parseRelationships(
        package.readPart(relationshipsPartName(partName)), partName, ooxml::TargetRule::Lenient);
    return Relationships(parsed.toStdMap());
}

QString relationshipTargetByType(const Relationships& relationships, const QString& typeSuffix)
{
    // Matching the end of the type accepts both the transitional and the strict form of its URI.
    for (const auto& entry : relationships) {
        if (!entry.second.external && entry.second.type.endsWith(typeSuffix))
            return entry.second.target;
    }
    return QString();
}

QString internalTarget(const Relationships& relationships, const QString& id)
{
    const auto found = relationships.find(id);
    if (found == relationships.end() || found->second.external)
        return QString();
    return found->second.target;
}

} // namespace docmodel
