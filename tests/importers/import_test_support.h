#pragma once

#include "core/zip_archive.h"
#include "docmodel/document.h"
#include "tests/support/docmodel_checker.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace import_test {

// A package in memory from (name, data) pairs, stored uncompressed.
inline std::unique_ptr<ZipArchive> package(const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    QVector<zip_fixture::Entry> items;
    for (const auto& entry : entries)
        items.append(zip_fixture::Entry {entry.first, entry.second, false});
    auto archive = std::make_unique<ZipArchive>();
    EXPECT_TRUE(archive->openBuffer(zip_fixture::build(items)));
    return archive;
}

// The model keeps the invariants every consumer relies on.
inline void expectSound(const docmodel::Document& document)
{
    EXPECT_EQ(docmodel_checker::check(document).join(QLatin1Char('\n')), QString());
}

// A document the importers must leave alone when they fail.
inline docmodel::Document callersDocument()
{
    docmodel::Document document;
    docmodel::Paragraph paragraph;
    paragraph.text = QStringLiteral("keep me");
    document.mainStory.push_back(docmodel::makeParagraphBlock(std::move(paragraph)));
    document.warnings << QStringLiteral("caller's warning");
    return document;
}

inline void expectCallersDocument(const docmodel::Document& document)
{
    ASSERT_EQ(document.mainStory.size(), 1u);
    EXPECT_EQ(document.mainStory[0].paragraph.text, QStringLiteral("keep me"));
    EXPECT_EQ(document.warnings, QStringList {QStringLiteral("caller's warning")});
    EXPECT_TRUE(document.sections.empty());
}

// The texts of the top-level paragraphs; a table gives "[table]", a page break "[break]".
inline QStringList blockTexts(const docmodel::Document& document)
{
    QStringList texts;
    for (const docmodel::Block& block : document.mainStory) {
        if (block.type == docmodel::Block::kTable)
            texts << QStringLiteral("[table]");
        else if (block.type == docmodel::Block::kPageBreak)
            texts << QStringLiteral("[break]");
        else
            texts << block.paragraph.text;
    }
    return texts;
}

// The pooled properties of the span covering `offset` of a paragraph.
inline const docmodel::CharProps* charPropsAt(const docmodel::Document& document,
                                              const docmodel::Paragraph& paragraph, int offset)
{
    for (const docmodel::Span& span : paragraph.spans) {
        if (offset >= span.start && offset < span.start + span.length && span.chp >= 0
            && std::size_t(span.chp) < document.chpPool.size())
            return &document.chpPool[std::size_t(span.chp)];
    }
    return nullptr;
}

} // namespace import_test
