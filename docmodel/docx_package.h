#pragma once

#include "core/ooxml.h"
#include "docmodel/document.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class ZipArchive;

namespace docmodel {

using Relationships = std::map<QString, ooxml::Relationship>;

// The package as one DOCX build sees it: a shared archive over the file (lazy
// mode: pictures stay in the package and are read through Document::loadPart)
// or an archive over bytes in memory (pictures are copied into the model).
class DocxPackageSource {
public:
    enum class PartStatus { Read, Missing, TooLarge };

    // Lazy mode over a shared archive.
    explicit DocxPackageSource(std::shared_ptr<ZipArchive> archive);
    // Memory mode over an archive the caller keeps open for the build.
    explicit DocxPackageSource(const ZipArchive* memoryZip);

    bool isLazy() const { return bool(archive_); }

    // The part's bytes by name (ASCII case ignored by the lookup, no other
    // spelling tried); empty when it is missing, unreadable or declared larger
    // than the XML part limit.
    QByteArray readPart(const QString& partName, PartStatus* status = nullptr) const;
    // Hands a picture part to an object: its name (lazy) or its bytes (memory).
    bool loadImage(const QString& partName, DrawingObject& object) const;

private:
    const ZipArchive* zip() const;

    std::shared_ptr<ZipArchive> archive_;
    const ZipArchive* memoryZip_ = nullptr;
    // Eagerly read pictures, so a part placed many times is read once.
    mutable QHash<QString, QByteArray> images_;
    mutable std::uint64_t imageBytes_ = 0;
};

// "_rels/.rels" for an empty name, else the "_rels" file beside the part.
QString relationshipsPartName(const QString& partName);
// The relationships of a part (of the package for an empty name), by id.
Relationships readPartRelationships(const DocxPackageSource& package, const QString& partName);
// Target of the first internal relationship in id order whose type ends with
// the suffix; empty when there is none.
QString relationshipTargetByType(const Relationships& relationships, const QString& typeSuffix);
// The target of an internal relationship with this id, or empty.
QString internalTarget(const Relationships& relationships, const QString& id);

} // namespace docmodel
