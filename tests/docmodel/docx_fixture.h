#pragma once

#include "docmodel/document.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <pugixml.hpp>

#include <utility>

// DOCX packages written by the tests, part by part.
namespace docx_fixture {

struct Part {
    QByteArray name;
    QByteArray data;
};

struct Rel {
    Rel(QByteArray id, QByteArray type, QByteArray target, bool external = false)
        : id(std::move(id)), type(std::move(type)), target(std::move(target)), external(external)
    {
    }

    QByteArray id;
    QByteArray type;   // the type's last segment: "image", "header", "footnotes" ...
    QByteArray target;
    bool external;
};

// A relationships part.
QByteArray relationships(const QVector<Rel>& rels);
// A document part around the given body content (w: and friends declared).
QByteArray documentXml(const QByteArray& bodyContent);
// Any other part with the usual namespaces declared on its root element.
QByteArray partXml(const QByteArray& rootName, const QByteArray& content);
// A package: "_rels/.rels" to word/document.xml, the document around the body,
// its relationships when given, and the extra parts.
QByteArray package(const QByteArray& bodyContent, const QVector<Rel>& documentRels = {},
                   const QVector<Part>& extra = {});

// Builds from the bytes; fails the test when the build fails or the model
// breaks an invariant.
docmodel::Document build(const QByteArray& packageBytes);
// Writes the bytes to a file in the test's sandbox and returns its path.
QString writePackage(const QString& name, const QByteArray& packageBytes);

// The body paragraphs' texts (non-paragraph blocks as "<table>", "<break>").
QStringList storyTexts(const std::vector<docmodel::Block>& blocks);

// An XML fragment parsed with the import's options.
struct Xml {
    explicit Xml(const QByteArray& text);
    pugi::xml_node root() const { return document.document_element(); }
    pugi::xml_document document;
};

} // namespace docx_fixture
