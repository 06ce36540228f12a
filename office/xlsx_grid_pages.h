#pragma once

#include "office/page_job.h"
#include "office/xlsx_grid_reader.h"

#include <QString>

#include <vector>

// Workbooks as printed-looking grid pages: each sheet cut into pages of at
// most 960 x 1357.6 logical units, painted at the requested pixel width with
// fills, grid lines and cell texts, each handed over with its selectable
// text. A file that is no ZIP package but an HTML document becomes one page.

// Which merged range owns each cell of the window: the first range in file
// order that contains it. Built once per sheet, so painting a cell costs one
// lookup however many ranges the sheet has.
class XlsxMergeOwners {
public:
    explicit XlsxMergeOwners(const std::vector<XlsxMergeRange>& merges);
    // Index into the ranges, or -1.
    int ownerAt(int row, int column) const;

private:
    std::vector<int> owners_;
};

// The job's pages of the workbook in page order (the index runs across all
// sheets), at most the options' page cap of 120. True when at least one page
// was delivered. Compound content is refused before this, by the renderer,
// from the dispatch's detection.
bool renderXlsx(const OfficePageJob& job, QString* error);
// The dump entry: every page into the dump folder, and into the view unless
// the dump leaves it alone.
bool renderXlsx(const RenderRequest& request, PageReceiver& target, QString* error);

// The pages of one sheet within the job's range, advancing *pageIndex;
// false when the page cap or the range's end was reached or a callback asked
// to stop.
bool paintXlsxGridPages(const XlsxGridSheet& sheet, const std::vector<XlsxCellStyle>& styles, const OfficePageJob& job,
                        int* pageIndex);
