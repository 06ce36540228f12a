#pragma once

// Small Word, PowerPoint and Excel packages written by the tests, part by
// part, for the Office-to-Markdown conversion.

#include "markdown/office_markdown.h"
#include "markdown/office_markdown_support.h"
#include "tests/markdown/markdown_test_helpers.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

namespace office_fixture {

using zip_fixture::Entry;

struct Rel {
    QByteArray id;
    QByteArray target;
    QByteArray mode = QByteArray(); // "External" and the like
    QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
};

QByteArray relationships(const QVector<Rel>& rels);

// word/document.xml around body XML ("w:" elements), with optional parts.
QVector<Entry> docxEntries(const QByteArray& body, const QVector<Rel>& rels = {}, const QByteArray& styles = {});
// A paragraph with the text in one run; pPr is inner XML of w:pPr.
QByteArray para(const QByteArray& text, const QByteArray& pPr = {});
// A run holding an inline picture with the relationship id.
QByteArray pictureRun(const QByteArray& rid);

// ppt/slides/slideN.xml parts with the given shape-tree XML ("a:" paragraphs).
QByteArray slide(const QByteArray& shapes);
QByteArray slideText(const QByteArray& text);
QByteArray slidePicture(const QByteArray& rid);

// A workbook with (name, sheet part target) pairs; worksheets as entries.
QVector<Entry> xlsxEntries(const QVector<QPair<QByteArray, QByteArray>>& sheets, const QVector<Entry>& parts);
QByteArray worksheet(const QByteArray& sheetData, const QByteArray& after = {});

// Writes the package into a fresh folder of the sandbox; returns the path.
QString writePackage(const QString& fileName, const QVector<Entry>& entries);

// A package held in memory and a context whose cache is a fresh folder.
struct Opened {
    ZipArchive package;
    office_markdown::ResourceContext context;
};
std::unique_ptr<Opened> open(const QVector<Entry>& entries);

// office_markdown::convert's Markdown, or "ERROR: <text>".
QString convertText(const QString& path, office_markdown::ConversionResult* result = nullptr);

} // namespace office_fixture
