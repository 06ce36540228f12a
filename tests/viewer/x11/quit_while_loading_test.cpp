// The real viewer ended by its screenshot while a document still loads or is
// laid out: every worker stops or is waited for before the application and
// its fonts go away, so the run ends with 0 instead of a crash.

#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"
#include "tests/viewer/viewer_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Many pages of text, each its own content stream; offsets are computed.
QByteArray longPdf(int pages)
{
    std::vector<QByteArray> objects;
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(4 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (int i = 0; i < pages; ++i) {
        QByteArray content;
        for (int line = 0; line < 60; ++line)
            content += "BT /F1 10 Tf 50 " + QByteArray::number(800 - 12 * line) + " Td (Page "
                + QByteArray::number(i) + " line " + QByteArray::number(line)
                + " lorem ipsum dolor sit amet consectetur adipiscing elit) Tj ET\n";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >> "
                          "/Contents " + QByteArray::number(5 + 2 * i) + " 0 R >>");
        objects.push_back("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<int> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(int(i) + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(int(objects.size()) + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(int(objects.size()) + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// About 2 MB of words without a paragraph break.
QByteArray longParagraphText()
{
    QByteArray text;
    while (text.size() < 2 * 1024 * 1024)
        text += "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ";
    return text;
}

QByteArray oneParagraphDocx()
{
    return zip_fixture::build(
        {{"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                         "officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
         {"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                               "<w:body><w:p><w:r><w:t>" + longParagraphText() + "</w:t></w:r></w:p></w:body></w:document>"}});
}

TEST(ViewerQuitTest, EndingWhileADocumentLoadsExitsWithZero)
{
    if (qEnvironmentVariableIsEmpty("GLIMRA_TEST_DISPLAY"))
        GTEST_SKIP() << "no X display (GLIMRA_TEST_DISPLAY unset)";
    const QString folder = glimra_test::makeTempDir(QStringLiteral("x11quit"));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"long.pdf", longPdf(400)},
        {"one-paragraph.docx", oneParagraphDocx()},
        {"one-paragraph.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0 " + longParagraphText() + "}"},
    };
    QProcessEnvironment x11;
    x11.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("GLIMRA_TEST_DISPLAY"));
    x11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const auto& c : cases) {
        const QString input = glimra_test::writeFile(folder + QLatin1Char('/') + QLatin1String(c.name), c.bytes);
        // The delays fall in the load, the layout of the first pages and the
        // delivery of the later ones.
        for (const char* delay : {"150", "400", "900"}) {
            SCOPED_TRACE(std::string(c.name) + " after " + delay + " ms");
            const auto run = viewer_test::runViewer(
                {"--file", input, "--preview-only", "--screenshot", folder + QStringLiteral("/shot.png"),
                 "--screenshot-delay", QLatin1String(delay)},
                x11);
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.exitCode, 0) << run.err.constData();
            // Workers run on threads Qt started, where timers work.
            EXPECT_FALSE(run.err.contains("QObject::startTimer")) << run.err.constData();
        }
    }
}

} // namespace
