/*
 * Shared helpers for the Word tests: they read a document from bytes in memory, build input
 * paragraphs and turn the parsed blocks into strings that are easy to compare.
 */
#pragma once

#include "legacy_office/compound_file.h"
#include "legacy_office/legacy_office_parser.h"
#include "tests/support/qt_print.h"
#include "tests/support/word_fixture.h"

#include <QStringList>

// Reads a whole .doc held in memory through the compound-file reader.
inline bool readWordBytes(const QByteArray& file, LegacyOfficeDocument* doc, QString* error = nullptr)
{
    CompoundFile compound;
    if (!compound.open(file, error))
        return false;
    // The document comes from the bytes opened above; the path is a fixed stand-alone value.
    // Either step can fail, and both report through the same error pointer.
    return LegacyOfficeParser::readWordDocument(compound, QStringLiteral("/tmp/Report.final.doc"), doc, error);
}

inline word_fixture::Paragraph wordParagraph(const QString& text, const QByteArray& grpprl = QByteArray(),
                                             std::vector<word_fixture::Run> runs = {})
{
    word_fixture::Paragraph p;
    p.text = text;
    p.grpprl = grpprl;
    p.runs = std::move(runs);
    return p;
}

// Joins type and text so that one list comparison checks order, kind and content together: a block
// of type 1 with text "Hi" gives "1:Hi".
inline QStringList blockTexts(const LegacyOfficeDocument& doc)
{
    QStringList texts;
    for (const LegacyOfficeBlock& block : doc.blocks)
        texts << QString::number(int(block.type)) + QLatin1Char(':') + block.text;
    return texts;
}

// A BMP header claiming 16000 x 16000 pixels, far beyond the picture
// decoder's limit.
inline QByteArray hugeBmpHeader()
{
    using word_fixture::le16;
    using word_fixture::le32;
    // The info block is 40 bytes and follows a 14-byte file header, so pixels start at 54. Only 64
    // of the 768,000,000 bytes claimed are present.
    const QByteArray info = le32(40) + le32(16000) + le32(16000) + le16(1) + le16(24) + QByteArray(24, '\0');
    return QByteArray("BM") + le32(54 + 64) + le32(0) + le32(54) + info + QByteArray(64, '\0');
}

