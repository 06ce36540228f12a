/*
 * Uses the input as word/document.xml inside an otherwise fixed DOCX package and hands that to
 * docx_fuzz::buildCheckAndDump. The surrounding parts are built on first use and kept; a run
 * copies the list, appends the document and zips the result. The input therefore needs no valid
 * ZIP structure to reach the document parser.
 */
#include "fuzz/docmodel/docx_fuzz_common.h"
#include "tests/support/zip_fixture.h"

#include <cstddef>
#include <cstdint>

namespace {

zip_fixture::Entry entry(const QByteArray& name, const QByteArray& data)
{
    zip_fixture::Entry item;
    item.name = name;
    item.data = data;
    return item;
}

// The type is only the last segment of the URI: "image" gives a Type ending in
// "/relationships/image". Arguments go in unescaped, so they must not hold quotes, ampersands or
// angle brackets. The first literal is wrapped in a QByteArray because two plain char pointers
// cannot be added.
QByteArray relationship(const char* id, const char* type, const char* target)
{
    return QByteArray("<Relationship Id=\"") + id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/" + type + "\" Target=\"" + target + "\"/>";
}

// The parts around the fuzzed document: styles, numbering, notes, a header,
// a picture, a chart and a diagram, so that references in the input resolve.
const QVector<zip_fixture::Entry>& fixedParts()
{
    // An input reaches these parts by id: rId2 is the picture, rId3 the header, rId4 the chart,
    // rId5 the diagram and rId6 an external link. Style H1 refers to numId 1, which leads to
    // abstractNum 0, so these ids must be changed together.
    static const QVector<zip_fixture::Entry> parts = {
        entry("_rels/.rels", "<Relationships>" + relationship("rId1", "officeDocument", "word/document.xml")
                                 + "</Relationships>"),
        entry("word/_rels/document.xml.rels",
              "<Relationships>" + relationship("rId2", "image", "media/image1.png")
                  + relationship("rId3", "header", "header1.xml") + relationship("rId4", "chart", "charts/chart1.xml")
                  + relationship("rId5", "diagramData", "diagrams/data1.xml")
                  + relationship("rId6", "hyperlink", "http://example.com/") + "</Relationships>"),
        entry("word/styles.xml",
              "<w:styles><w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>"
              "<w:style w:type='paragraph' w:styleId='H1'><w:name w:val='heading 1'/><w:basedOn w:val='Normal'/>"
              "<w:pPr><w:numPr><w:numId w:val='1'/></w:numPr></w:pPr></w:style>"
              "<w:style w:type='table' w:styleId='T'><w:tblPr><w:tblBorders><w:top w:val='single'/></w:tblBorders>"
              "<w:tblLook w:firstRow='1'/></w:tblPr><w:tcPr><w:tcBorders><w:left w:val='single'/></w:tcBorders></w:tcPr>"
              "<w:tblStylePr w:type='firstRow'><w:tcPr><w:shd w:fill='FF0000'/></w:tcPr></w:tblStylePr></w:style>"
              "</w:styles>"),
        entry("word/numbering.xml",
              "<w:numbering><w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:lvlText w:val='%1.'/></w:lvl>"
              "<w:lvl w:ilvl='1'><w:numFmt w:val='lowerRoman'/><w:lvlText w:val='%1.%2'/></w:lvl></w:abstractNum>"
              "<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num></w:numbering>"),
        entry("word/footnotes.xml", "<w:footnotes><w:footnote w:id='1'><w:p><w:r><w:t>note</w:t></w:r></w:p>"
                                    "</w:footnote></w:footnotes>"),
        entry("word/header1.xml", "<w:hdr><w:p><w:r><w:t>head</w:t></w:r></w:p></w:hdr>"),
        entry("word/media/image1.png", "\x89PNG\r\n\x1a\n"),
        entry("word/charts/chart1.xml", "<c:chartSpace><c:ser/></c:chartSpace>"),
        entry("word/diagrams/data1.xml", "<dgm:dataModel><dgm:ptLst><dgm:pt modelId='1'><dgm:t><a:t>item</a:t></dgm:t>"
                                         "</dgm:pt></dgm:ptLst></dgm:dataModel>"),
    };
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy, because the static list must stay as it is; push_back detaches it, so the document
    // of one run does not reach the next.
    QVector<zip_fixture::Entry> entries = fixedParts();
    entries.push_back(entry("word/document.xml", QByteArray(reinterpret_cast<const char*>(data), int(size))));
    docx_fuzz::buildCheckAndDump(zip_fixture::build(entries));
    return 0;
}
