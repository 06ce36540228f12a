/*
 * Checks that hidden text takes no room on the laid pages, while the text around it and the things
 * anchored in it keep their places. The first test builds small WordprocessingML bodies from
 * strings, zips them and takes them through import and layout by way of a DocxLayoutCache, then
 * compares the text of the resulting lines. The second test goes around the import and gives the
 * cache a model built in code, so that it can set object indexes and field kinds on the spans
 * directly. Every load has a fresh cache, so no case can be answered by the result of another.
 */
#include "layout/layout_cache.h"

#include "docmodel/docx_import.h"
#include "tests/support/zip_fixture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace docmodel;

QByteArray docx(const QByteArray& body)
{
    // The body goes in unescaped, so callers must pass well-formed markup that uses the w prefix
    // bound here.
    const QByteArray document = "<?xml version=\"1.0\"?><w:document xmlns:w=\"urn:w\"><w:body>" + body
        + "</w:body></w:document>";
    return zip_fixture::build({{"word/document.xml", document}});
}

QByteArray run(const QByteArray& text, const QByteArray& rPr = QByteArray())
{
    // The preserve attribute keeps the blanks at the ends of a run. The cases rely on it: "Keep "
    // followed by "this" must give "Keep this" once the run between them is gone.
    return "<w:r>" + (rPr.isEmpty() ? QByteArray() : "<w:rPr>" + rPr + "</w:rPr>") + "<w:t xml:space=\"preserve\">"
        + text + "</w:t></w:r>";
}

// The text of every laid body line, in order, joined by '|'.
QString laidText(const QByteArray& body)
{
    const QByteArray bytes = docx(body);
    DocxLayoutCache cache;
    QString error;
    // The builder refers to bytes, so bytes has to live until load returns.
    const auto laid = cache.load(
        DocumentFormat::Docx,
        [&bytes](Document* out, QString* message) { return buildDocxPreviewModelFromBytes(bytes, out, message); },
        &error, nullptr, nullptr);
    // A failed load returns its message as the text, so the comparison in the test fails with the
    // reason in view instead of reading a null result.
    if (!laid)
        return QStringLiteral("error: ") + error;
    QStringList lines;
    for (const LaidPage& page : laid->layout.pages)
        for (const LaidLine& line : page.bodyLines)
            lines << line.text;
    // An empty line adds nothing between its bars, so an empty paragraph shows as "||".
    return lines.join(QLatin1Char('|'));
}

} // namespace

TEST(HiddenText, StaysOffThePages)
{
    const QByteArray vanish = "<w:vanish/>";
    const struct {
        const char* name;
        QByteArray body;
        const char* lines;
    } cases[] = {
        {"middle", "<w:p>" + run("Keep ") + run("secret ", vanish) + run("this") + "</w:p>", "Keep this"},
        // The paragraph stays, empty, as its mark is not hidden.
        {"whole paragraph",
         "<w:p>" + run("one") + "</w:p><w:p>" + run("gone", vanish) + run("too", "<w:b/>" + vanish) + "</w:p><w:p>"
             + run("three") + "</w:p>",
         "one||three"},
        {"table cell",
         "<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc><w:p>" + run("in") + run("XX", vanish)
             + run("side") + "</w:p></w:tc></w:tr></w:tbl>",
         "inside"},
        // Breaks and tabs in hidden text go with it.
        {"breaks",
         "<w:p>" + run("a") + "<w:r><w:rPr><w:vanish/></w:rPr><w:t>b</w:t><w:br/><w:tab/><w:t>c</w:t></w:r>"
             + run("d") + "</w:p>",
         "ad"},
        {"off value", "<w:p>" + run("Keep ") + run("secret ", "<w:vanish w:val=\"0\"/>") + run("this") + "</w:p>",
         "Keep secret this"},
        {"special vanish", "<w:p>" + run("Keep ") + run("secret ", "<w:specVanish/>") + run("this") + "</w:p>",
         "Keep this"},
        // Hidden in a web view only: on the page.
        {"web hidden", "<w:p>" + run("Keep ") + run("secret ", "<w:webHidden/>") + run("this") + "</w:p>",
         "Keep secret this"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laidText(c.body), QLatin1String(c.lines)) << c.name;
}

TEST(HiddenText, KeepsFieldsAndFloatingAnchorsAround)
{
    const auto builder = [](Document* out, QString*) {
        CharProps shown;
        shown.fontAscii = QStringLiteral("Liberation Sans");
        CharProps hidden = shown;
        hidden.hidden = true;
        const int visible = out->internCharProps(shown);
        const int gone = out->internCharProps(hidden);
        DrawingObject picture;
        picture.widthTwips = picture.heightTwips = 1440;
        out->objects.push_back(picture);
        DrawingObject floating = picture;
        floating.placement = DrawingObject::kFloating;
        out->objects.push_back(floating);
        Paragraph p;
        // Offsets: A 0, inline picture 1, "hid" and its line feed 2 to 5, B 6, the page field 7,
        // floating picture 8. The spans below hide 1 to 5 and 8.
        p.text = QStringLiteral("A\uFFFChid\nB#\uFFFC");
        p.spans = {Span(0, 1, visible), Span(1, 1, gone, 0), Span(2, 4, gone), Span(6, 1, visible),
                   Span(7, 1, visible, -1, QString(), Span::kPageField), Span(8, 1, gone, 1)};
        out->sections.emplace_back();
        out->mainStory.push_back(makeParagraphBlock(std::move(p)));
        return true;
    };
    DocxLayoutCache cache;
    const auto laid = cache.load(DocumentFormat::Docx, builder, nullptr, nullptr, nullptr);
    ASSERT_TRUE(laid);
    ASSERT_EQ(laid->layout.pages.size(), 1u);
    const LaidPage& page = laid->layout.pages.front();
    // The hidden line feed must not break the line; otherwise there would be two.
    ASSERT_EQ(page.bodyLines.size(), 1u);
    const LaidLine& line = page.bodyLines.front();
    EXPECT_EQ(line.text, QStringLiteral("AB#\uFFFC"));
    bool field = false;
    for (const LaidRun& r : line.runs) {
        EXPECT_NE(r.object, 0) << "hidden inline picture laid";
        if (r.field == Span::kPageField) {
            field = true;
            // Run starts count in the text that is left after hiding: the field was at 7 in the
            // paragraph but is at 2 in "AB#".
            EXPECT_EQ(line.text.mid(r.start - line.textStart, r.length), QStringLiteral("#"));
        }
    }
    EXPECT_TRUE(field);
    // The floating picture anchored in hidden text is still placed.
    ASSERT_EQ(page.objects.size(), 1u);
    EXPECT_EQ(page.objects.front().objectIndex, 1);
}
