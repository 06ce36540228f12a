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
    if (!archive || partName.isEmpty() || !archive->statEntry(partName, &stat)) {
        if (status)
            *status = PartStatus::Missing;
        return QByteArray();
    }
    if (stat.uncompressedSize > docx_limits::kMaxXmlPartBytes) {
        if (status)
            *status = PartStatus::TooLarge;
        return QByteArray();
    }
    QByteArray bytes = archive->readEntry(partName);
    if (status)
        *status = bytes.isEmpty() ? PartStatus::Missing : PartStatus::Read;
    return bytes;
}

bool DocxPackageSource::loadImage(const QString& partName, DrawingObject& object) const
{
    const ZipArchive* archive = zip();
    if (!archive || partName.isEmpty())
        return false;
    if (archive_) {
        if (!archive_->statEntry(partName, nullptr))
            return false;
        object.partName = partName;
        return true;
    }
    const auto cached = images_.constFind(partName);
    if (cached != images_.constEnd()) {
        object.imageBytes = *cached;
        return !cached->isEmpty();
    }
    ZipEntryStat stat;
    QByteArray bytes;
    if (archive->statEntry(partName, &stat)
        && stat.uncompressedSize <= docx_limits::kMaxEagerImageBytes - imageBytes_) {
        bytes = archive->readEntry(partName);
        imageBytes_ += std::uint64_t(bytes.size());
    }
    images_.insert(partName, bytes);
    object.imageBytes = bytes;
    return !bytes.isEmpty();
}

QString normalizeDocxPartName(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList taken;
    for (const QString& segment : text.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (!taken.isEmpty())
                taken.removeLast();
            continue;
        }
        taken.append(segment);
    }
    return taken.join(QLatin1Char('/'));
}

QString relationshipsPartName(const QString& partName)
{
    if (partName.isEmpty())
        return QStringLiteral("_rels/.rels");
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    return partName.left(slash + 1) + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
}

Relationships readPartRelationships(const DocxPackageSource& package, const QString& partName)
{
    Relationships relationships;
    pugi::xml_document xml;
    if (!parseXmlBytes(package.readPart(relationshipsPartName(partName)), &xml))
        return relationships;
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    const QString folder = partName.left(slash + 1);
    for (pugi::xml_node item = xml.document_element().first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element || !hasLocalName(item, "Relationship"))
            continue;
        const QString id = QString::fromUtf8(item.attribute("Id").value());
        const QString target = QString::fromUtf8(item.attribute("Target").value());
        if (id.isEmpty() || target.isEmpty())
            continue;
        ooxml::Relationship relationship;
        relationship.type = QString::fromUtf8(item.attribute("Type").value());
        relationship.external = QString::fromUtf8(item.attribute("TargetMode").value())
                                    .compare(QLatin1String("External"), Qt::CaseInsensitive)
            == 0;
        if (relationship.external)
            relationship.target = target;
        else if (target.startsWith(QLatin1Char('/')))
            relationship.target = normalizeDocxPartName(target);
        else
            relationship.target = normalizeDocxPartName(folder + target);
        relationships[id] = relationship;
    }
    return relationships;
}

QString relationshipTargetByType(const Relationships& relationships, const QString& typeSuffix)
{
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
