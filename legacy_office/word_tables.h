#pragma once

// Word tables as the paragraph walk meets them: cell paragraphs, cell
// marks and row ends in, one Table block out with its column grid, spans
// and borders settled.

#include "legacy_office/legacy_limits.h"
#include "legacy_office/word_reader.h"

class WordTableBuilder {
public:
    // A paragraph of the cell being read.
    void addParagraph(LegacyOfficeBlock paragraph);
    // A cell mark: the paragraphs so far make one cell.
    void closeCell();
    // A row-end mark; `end` holds the row's definition.
    void closeRow(const WordParagraphRecord* end);
    // The table read so far, when it has a row; the builder starts afresh.
    bool finish(LegacyOfficeBlock* table);
    // Whether rows were left out: the tables of one builder hold at most
    // kMaxDocumentTableCells cells in all, padded out with at most
    // kMaxDocumentPaddingCells empty ones.
    bool cut() const { return cut_; }

private:
    struct Row {
        WordRowFormat format;
        std::vector<int> widths;
    };
    void settle(LegacyOfficeBlock* table) const;

    std::vector<LegacyOfficeBlock> pendingParagraphs_;
    std::vector<std::vector<LegacyOfficeBlock>> pendingCells_;
    LegacyOfficeBlock block_;
    std::vector<Row> rows_;
    int cellsLeft_ = legacy_limits::kMaxDocumentTableCells;
    int paddingLeft_ = legacy_limits::kMaxDocumentPaddingCells;
    bool cut_ = false;
};
