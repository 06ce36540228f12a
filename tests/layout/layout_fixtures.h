#pragma once

// Small documents built in code for the layout tests. Exact line spacing
// makes heights independent of font metrics where a test is about placement.

#include "layout/line_layout.h"
#include "layout/paginator.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <utility>

namespace layout_test {

inline docmodel::CharProps font(int halfPoints = 22, const QString& family = QStringLiteral("Liberation Sans"))
{
    docmodel::CharProps chp;
    chp.fontAscii = family;
    chp.sizeHalfPoints = halfPoints;
    return chp;
}

// A paragraph whose whole text is one run of chp.
inline docmodel::Paragraph paragraph(docmodel::Document& doc, const QString& text,
                                     const docmodel::CharProps& chp = font())
{
    docmodel::Paragraph p;
    p.text = text;
    p.paraMarkChp = chp;
    if (!text.isEmpty())
        p.spans.push_back(docmodel::Span(0, int(text.size()), doc.internCharProps(chp)));
    return p;
}

// n lines of exactly lineTwips each: one short word per hard line break.
inline docmodel::Paragraph exactLines(docmodel::Document& doc, int n, int lineTwips = 240,
                                      const QString& word = QStringLiteral("line"))
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << word;
    docmodel::Paragraph p = paragraph(doc, parts.join(QLatin1Char('\n')));
    p.paraProps.lineRule = docmodel::ParaProps::kLineExact;
    p.paraProps.lineValue = lineTwips;
    return p;
}

inline docmodel::Block block(docmodel::Paragraph p, int section = 0)
{
    docmodel::Block b = docmodel::makeParagraphBlock(std::move(p));
    b.sectionIndex = section;
    return b;
}

inline docmodel::Block pageBreak(int section = 0)
{
    docmodel::Block b = docmodel::makePageBreakBlock();
    b.sectionIndex = section;
    return b;
}

// Ascent + descent + positive leading of a font, in points.
inline double boxHeight(const docmodel::CharProps& chp, const QString& text = QString(), double size = 11.0)
{
    const QFontMetricsF metrics(docmodel::runFont(chp, text, size));
    return (metrics.ascent() + metrics.descent() + std::max<qreal>(metrics.leading(), 0.0))
        * docmodel::screenPointsPerPixel();
}

// Body lines of one block on a page.
inline int linesOf(const docmodel::LaidPage& page, int blockIndex)
{
    int count = 0;
    for (const docmodel::LaidLine& line : page.bodyLines)
        count += line.blockIndex == blockIndex ? 1 : 0;
    return count;
}

// The page on which a block's first line stands; -1 when none.
inline int pageOf(const docmodel::PageLayout& layout, int blockIndex)
{
    for (std::size_t i = 0; i < layout.pages.size(); ++i)
        if (linesOf(layout.pages[i], blockIndex) > 0)
            return int(i);
    return -1;
}

constexpr double kBodyTop = 72.0;     // default section: one-inch margins
constexpr double kBodyHeight = 648.0; // 792 - 2 x 72
constexpr double kBodyWidth = 468.0;  // 612 - 2 x 72

} // namespace layout_test
