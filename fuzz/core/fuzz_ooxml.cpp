/*
 * Feeds one input to the OOXML helpers in three roles: as an XML part whose tree is queried, as a
 * part path or relationship target, and as the relationships part of a two-part package. No result
 * is compared with an expected one, so a fault shows only as a crash, a hang or a sanitizer
 * report.
 */
#include "core/ooxml.h"
#include "core/zip_archive.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    pugi::xml_document document;
    QString error;
    if (ooxml::parseXml(bytes, document, &error)) {
        // Null when the document has no nodes. The name() of a null pugixml node is an empty
        // string, so localName still gets a valid pointer.
        const pugi::xml_node root = document.first_child();
        ooxml::collectText(document);
        ooxml::descendant(document, "t");
        ooxml::descendant(document, "missing");
        ooxml::child(root, "body");
        ooxml::attribute(root, QStringLiteral("id"));
        ooxml::relationshipId(root);
        ooxml::localName(root.name());
    }

    const QString text = QString::fromUtf8(bytes);
    QString normalized;
    ooxml::normalizePartPath(text, &normalized);
    ooxml::resolveRelationshipTarget(QStringLiteral("word/document.xml"), text);
    ooxml::relationshipsPartPath(text);
    ooxml::partDirectory(text);

    // The same bytes as the relationships part of a package.
    ZipArchive zip;
    zip_fixture::Entry part {"word/document.xml", "<w:document/>", false};
    zip_fixture::Entry rels {"word/_rels/document.xml.rels", bytes, false};
    if (!bytes.isEmpty() && zip.openBuffer(zip_fixture::build({part, rels}))) {
        const ooxml::Relationships relationships = ooxml::readRelationships(zip, QStringLiteral("word/document.xml"));
        ooxml::relationshipTargetByType(relationships, QStringLiteral("/header"));
    }
    return 0;
}
