/*
 * Exercises the helpers that read XML parts of office packages: parsing, lookups by local name,
 * part paths, relationships and the text of Word runs. Small XML strings serve as input, and for
 * relationships also archives built in memory. Most tests are tables that put accepted and refused
 * inputs side by side, so a row shows exactly where a rule ends. Several rules differ on purpose
 * between callers, above all how a relationship target is resolved, and the tables record those
 * differences.
 */
#include "core/ooxml.h"

#include "core/zip_archive.h"
#include "tests/support/zip_fixture.h"

#include <gtest/gtest.h>

namespace {

// EXPECT is used because the ASSERT macros return without a value and do not compile in a function
// that returns one. An xml_document cannot be copied, so the local is moved out or built in place.
pugi::xml_document parse(const char* xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(ooxml::parseXml(QByteArray(xml), document));
    return document;
}

} // namespace

TEST(Ooxml, ParseKeepsSpaceRunsAndReportsErrors)
{
    // pugixml drops text made only of whitespace unless told otherwise. Word stores real spaces
    // this way, so losing the three would join words together.
    pugi::xml_document document = parse("<w:r xmlns:w=\"x\"><w:t>   </w:t></w:r>");
    EXPECT_EQ(ooxml::collectText(document), QStringLiteral("   "));

    // UTF-16 with a byte-order mark is detected.
    QByteArray utf16("\xFF\xFE", 2);
    for (char c : QByteArray("<t>hi</t>"))
        utf16.append(c).append('\0');
    // Parsing into the same document again replaces its earlier content.
    ASSERT_TRUE(ooxml::parseXml(utf16, document));
    EXPECT_EQ(ooxml::collectText(document.first_child()), QStringLiteral("hi"));

    QString error;
    EXPECT_FALSE(ooxml::parseXml(QByteArray("<a><b></a>"), document, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("XML parse failed: "))) << error.toStdString();
    // The prefix alone has 18 characters, so a longer text proves that a reason follows it.
    EXPECT_GT(error.size(), 18);
    // Empty input is a failure, and the pointer for the error text may be null.
    EXPECT_FALSE(ooxml::parseXml(QByteArray(), document, nullptr));
}

TEST(Ooxml, LookupsByLocalName)
{
    // The prefixes are mixed on purpose, and w is not even declared: lookups go by the part after
    // the colon and do not resolve namespaces.
    pugi::xml_document document = parse(
        "<x:body xmlns:x=\"a\" xmlns:r=\"b\">"
        "<x:p><x:r><x:t>deep</x:t></x:r></x:p>"
        "<t>direct</t>"
        "<x:tbl r:id=\"rId4\" x:id=\"other\"><w:t>cell</w:t></x:tbl>"
        "</x:body>");
    const pugi::xml_node body = document.first_child();

    EXPECT_EQ(ooxml::localName("w:t"), QStringLiteral("t"));
    // Only the first colon separates the prefix, so a:b:c keeps b:c. A null name gives an empty
    // string.
    EXPECT_EQ(ooxml::localName("a:b:c"), QStringLiteral("b:c"));
    EXPECT_EQ(ooxml::localName("plain"), QStringLiteral("plain"));
    EXPECT_EQ(ooxml::localName(nullptr), QString());

    EXPECT_EQ(QString::fromUtf8(ooxml::child(body, "tbl").name()), QStringLiteral("x:tbl"));
    // child looks at direct children only; the r element sits one level deeper, inside p. A null
    // node has no children and gives a null node back.
    EXPECT_FALSE(ooxml::child(body, "r"));
    EXPECT_FALSE(ooxml::child(pugi::xml_node(), "p"));
    // Depth first: the match deep in the first child comes before the direct one.
    EXPECT_EQ(QString::fromUtf8(ooxml::descendant(body, "t").text().get()), QStringLiteral("deep"));
    // descendant does not test its starting node: a search for t from the t element itself finds
    // nothing, and body is not found from body.
    EXPECT_FALSE(ooxml::descendant(ooxml::child(body, "p").child("x:r").child("x:t"), "t"));
    EXPECT_FALSE(ooxml::descendant(body, "body"));
    EXPECT_EQ(ooxml::collectText(body), QStringLiteral("deepdirectcell"));

    const pugi::xml_node tbl = ooxml::child(body, "tbl");
    // Both r:id and x:id match the local name, and the first one written is taken. Letter case
    // matters, so ID finds nothing.
    EXPECT_EQ(ooxml::attribute(tbl, QStringLiteral("id")), QStringLiteral("rId4"));
    EXPECT_EQ(ooxml::attribute(tbl, QStringLiteral("ID")), QString());
    EXPECT_EQ(ooxml::attribute(pugi::xml_node(), QStringLiteral("id")), QString());
}

TEST(Ooxml, DeepNestingDoesNotExhaustTheStack)
{
    // One function call per level at this depth would be likely to overflow the stack, so the
    // helpers have to walk the tree without recursion. The search for a missing name makes
    // descendant go all the way down and back up.
    const int depth = 200000;
    QByteArray xml;
    for (int i = 0; i < depth; ++i)
        xml += "<a:x>";
    xml += "<a:t>bottom</a:t>";
    for (int i = 0; i < depth; ++i)
        xml += "</a:x>";
    pugi::xml_document document;
    ASSERT_TRUE(ooxml::parseXml(xml, document));
    EXPECT_EQ(ooxml::collectText(document), QStringLiteral("bottom"));
    EXPECT_TRUE(ooxml::descendant(document, "t"));
    EXPECT_FALSE(ooxml::descendant(document, "missing"));
}

TEST(Ooxml, RelationshipIds)
{
    // r:id wins even when another id comes before it. Without it, an id with a different prefix is
    // accepted. The name is matched by case, so r:ID does not count and r:embed is not used in its
    // place, while the value is returned as written, as rid9 shows.
    const std::pair<const char*, const char*> cases[] = {
        {"<a:blip r:id=\"rId7\"/>", "rId7"},
        {"<v:imagedata o:id=\"image3\"/>", "image3"},
        {"<v:imagedata o:id=\"image3\" r:id=\"rId7\"/>", "rId7"},
        {"<v:imagedata o:id=\"image3\" x:id=\"image4\"/>", "image4"},
        {"<v:imagedata r:ID=\"rId1\" r:embed=\"rId2\"/>", ""},
        {"<v:imagedata r:id=\"rid9\"/>", "rid9"},
    };
    for (const auto& [xml, expected] : cases) {
        pugi::xml_document document = parse(xml);
        EXPECT_EQ(ooxml::relationshipId(document.first_child()), QString::fromUtf8(expected)) << xml;
    }
}

TEST(Ooxml, PartPaths)
{
    // Backslashes count as slashes, empty and single-dot segments vanish, and a double dot removes
    // the segment before it. A path is refused when it climbs above the package root, when nothing
    // is left of it, or when a segment contains a colon, which also rules out drive letters.
    const std::pair<const char*, const char*> normalized[] = {
        {"\\word\\..\\word\\.\\document.xml", "word/document.xml"},
        {"//word//media/../styles.xml", "word/styles.xml"},
        {"a/b/../../c.xml", "c.xml"},
        {"../x.xml", nullptr},
        {"", nullptr},
        {"/", nullptr},
        {"./.", nullptr},
        {"c:/x.xml", nullptr},
        {"word/a:b/c.xml", nullptr},
        {"a/../..", nullptr},
    };
    for (const auto& [input, expected] : normalized) {
        // The preset text shows that a refused path leaves the output untouched, so a caller has
        // to look at the returned bool.
        QString out = QStringLiteral("unchanged");
        EXPECT_EQ(ooxml::normalizePartPath(QString::fromUtf8(input), &out), expected != nullptr) << input;
        EXPECT_EQ(out, expected ? QString::fromUtf8(expected) : QStringLiteral("unchanged")) << input;
    }

    EXPECT_EQ(ooxml::partDirectory(QStringLiteral("word/media/a.png")), QStringLiteral("word/media"));
    EXPECT_EQ(ooxml::partDirectory(QStringLiteral("a.xml")), QString());
    EXPECT_EQ(ooxml::relationshipsPartPath(QStringLiteral("word/document.xml")),
              QStringLiteral("word/_rels/document.xml.rels"));
    EXPECT_EQ(ooxml::relationshipsPartPath(QStringLiteral("presentation.xml")),
              QStringLiteral("_rels/presentation.xml.rels"));
    // An empty part name stands for the package itself, whose relationships are in _rels/.rels.
    EXPECT_EQ(ooxml::relationshipsPartPath(QString()), QStringLiteral("_rels/.rels"));

    // Targets are relative to the folder of the source part, here word, unless they start with a
    // slash, which means the package root. Thus ../customXml/item1.xml leaves word and becomes
    // customXml/item1.xml. A target that cannot be normalized gives an empty string, and so does a
    // web address, because of its colon.
    const std::pair<const char*, const char*> targets[] = {
        {"media/image1.png", "word/media/image1.png"},
        {"../customXml/item1.xml", "customXml/item1.xml"},
        {"/word/styles.xml", "word/styles.xml"},
        {"..\\docProps\\app.xml", "docProps/app.xml"},
        {"../../x.xml", ""},
        {"http://example.com/a", ""},
    };
    for (const auto& [target, expected] : targets) {
        EXPECT_EQ(ooxml::resolveRelationshipTarget(QStringLiteral("word/document.xml"), QString::fromUtf8(target)),
                  QString::fromUtf8(expected))
            << target;
    }
    // With no source part the target is taken from the package root.
    EXPECT_EQ(ooxml::resolveRelationshipTarget(QString(), QStringLiteral("word/document.xml")),
              QStringLiteral("word/document.xml"));
}

TEST(Ooxml, ReadsRelationshipsOfAPart)
{
    // Each entry tests one rule. The second rId3 replaces the first; an empty Target, a path above
    // the root, an empty Id and a lower-case id attribute each drop the entry. The element may
    // have a prefix but must be called Relationship, so Other is passed over.
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId2\" Type=\"http://x/relationships/header\" Target=\"header2.xml\"/>"
        "<Relationship Id=\"rId10\" Type=\"http://x/relationships/header\" Target=\"header10.xml\"/>"
        "<Relationship Id=\"rId1\" Type=\"http://x/relationships/header\" Target=\"http://example.com/h\" "
        "TargetMode=\"external\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://x/relationships/image\" Target=\"media/a.png\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://x/relationships/image\" Target=\"media/b.png\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://x/relationships/image\" Target=\"\"/>"
        "<Relationship Id=\"rId5\" Type=\"http://x/relationships/image\" Target=\"../../up.png\"/>"
        "<Relationship Id=\"\" Type=\"http://x/relationships/image\" Target=\"media/c.png\"/>"
        "<Relationship id=\"rId6\" Type=\"http://x/relationships/image\" Target=\"media/d.png\"/>"
        "<pr:Relationship Id=\"rId7\" Type=\"http://x/relationships/footer\" Target=\"/word/footer1.xml\"/>"
        "<Other Id=\"rId8\" Target=\"x.xml\"/>"
        "</Relationships>";
    ZipArchive zip;
    ASSERT_TRUE(zip.openBuffer(zip_fixture::build({{"word/document.xml", "<w:document/>"},
                                                   {"word/_rels/document.xml.rels", rels}})));
    const ooxml::Relationships map = ooxml::readRelationships(zip, QStringLiteral("word/document.xml"));
    // Keys are sorted as text, not as numbers, so rId10 comes before rId2.
    EXPECT_EQ(map.keys(), (QStringList {QStringLiteral("rId1"), QStringLiteral("rId10"), QStringLiteral("rId2"),
                                        QStringLiteral("rId3"), QStringLiteral("rId7")}));
    // The mode is recognised in lower case too. An external target is kept as written and not
    // resolved as a part path.
    EXPECT_TRUE(map.value(QStringLiteral("rId1")).external);
    EXPECT_EQ(map.value(QStringLiteral("rId1")).target, QStringLiteral("http://example.com/h"));
    EXPECT_EQ(map.value(QStringLiteral("rId3")).target, QStringLiteral("word/media/b.png"));
    EXPECT_EQ(map.value(QStringLiteral("rId7")).target, QStringLiteral("word/footer1.xml"));
    EXPECT_EQ(map.value(QStringLiteral("rId2")).type, QStringLiteral("http://x/relationships/header"));

    // Key order: rId1 is external, rId10 comes before rId2.
    EXPECT_EQ(ooxml::relationshipTargetByType(map, QStringLiteral("/header")), QStringLiteral("word/header10.xml"));
    EXPECT_EQ(ooxml::relationshipTargetByType(map, QStringLiteral("/footer")), QStringLiteral("word/footer1.xml"));
    EXPECT_EQ(ooxml::relationshipTargetByType(map, QStringLiteral("/theme")), QString());

    // A part without a relationships part, an archive that was never opened and broken XML all
    // give an empty map, so callers need no separate error path.
    EXPECT_TRUE(ooxml::readRelationships(zip, QStringLiteral("word/styles.xml")).isEmpty());
    ZipArchive closed;
    EXPECT_TRUE(ooxml::readRelationships(closed, QStringLiteral("word/document.xml")).isEmpty());
    ZipArchive broken;
    ASSERT_TRUE(broken.openBuffer(zip_fixture::build({{"_rels/.rels", "<Relationships><Relationship"}})));
    EXPECT_TRUE(ooxml::readRelationships(broken, QString()).isEmpty());
}

TEST(Ooxml, RelationshipTargetRules)
{
    // One element per row: how each rule reads its Target from word/document.xml.
    struct Case {
        const char* target;
        const char* strict;   // null: skipped
        const char* lenient;  // null: skipped
        const char* workbook; // workbookSheetTargets of the same bytes
    };
    // Strict refuses a path above the root, while Lenient stops at the root and goes on:
    // ../../x.xml becomes x.xml. A leading backslash counts as the package root for Strict but as
    // relative for Lenient. The workbook rule works on plain text: it removes a leading slash or
    // else puts xl/ in front, unless the target already starts with xl/, and leaves dots and
    // backslashes alone.
    const Case cases[] = {
        {"media/a.png", "word/media/a.png", "word/media/a.png", "xl/media/a.png"},
        {"../media/a.png", "media/a.png", "media/a.png", "xl/../media/a.png"},
        {"/word/a.png", "word/a.png", "word/a.png", "word/a.png"},
        {"../../x.xml", nullptr, "x.xml", "xl/../../x.xml"},
        {"\\media\\b.png", "media/b.png", "word/media/b.png", "xl/\\media\\b.png"},
        {"c:/x.xml", nullptr, "word/c:/x.xml", "xl/c:/x.xml"},
        {"xl/worksheets/sheet1.xml", "word/xl/worksheets/sheet1.xml", "word/xl/worksheets/sheet1.xml",
         "xl/worksheets/sheet1.xml"},
    };
    for (const Case& c : cases) {
        const QByteArray rels = QByteArray("<Relationships><Relationship Id='r' Type='t' Target='") + c.target
            + "'/></Relationships>";
        const QString part = QStringLiteral("word/document.xml");
        const ooxml::Relationships strict = ooxml::parseRelationships(rels, part, ooxml::TargetRule::Strict);
        const ooxml::Relationships lenient = ooxml::parseRelationships(rels, part, ooxml::TargetRule::Lenient);
        EXPECT_EQ(strict.contains(QStringLiteral("r")), c.strict != nullptr) << c.target;
        // For a skipped entry value() returns a default with an empty target, and fromUtf8 of a
        // null pointer is empty too, so both sides agree. The check with contains above tells a
        // skipped entry from an empty target.
        EXPECT_EQ(strict.value(QStringLiteral("r")).target, QString::fromUtf8(c.strict)) << c.target;
        EXPECT_EQ(lenient.value(QStringLiteral("r")).target, QString::fromUtf8(c.lenient)) << c.target;
        EXPECT_EQ(ooxml::workbookSheetTargets(rels).at(QStringLiteral("r")), QString::fromUtf8(c.workbook)) << c.target;
    }

    // Entries come as written; the workbook rule keeps even those without Id
    // or Target, and ignores the mode.
    const QByteArray rels = "<Relationships><Relationship Id='e' Target='http://x' TargetMode='EXTERNAL'/>"
                            "<Relationship Target='sheet9.xml'/><Relationship Id='n'/><x:Relationship Id='p' "
                            "Target='/xl/s.xml'/></Relationships>";
    const std::vector<ooxml::RelationshipEntry> entries = ooxml::parseRelationshipEntries(rels);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].external);
    EXPECT_EQ(entries[1].id, QString());
    // The entry without Id is stored under the empty key, and the one without Target becomes just
    // xl/. The external address also gets the prefix, since this rule does not look at the mode.
    EXPECT_EQ(ooxml::workbookSheetTargets(rels),
              (std::map<QString, QString> {{QString(), QStringLiteral("xl/sheet9.xml")},
                                           {QStringLiteral("e"), QStringLiteral("xl/http://x")},
                                           {QStringLiteral("n"), QStringLiteral("xl/")},
                                           {QStringLiteral("p"), QStringLiteral("xl/s.xml")}}));
    const ooxml::Relationships lenient =
        ooxml::parseRelationships(rels, QStringLiteral("xl/workbook.xml"), ooxml::TargetRule::Lenient);
    // Lenient is mild about paths only; entries lacking an Id or a Target are still dropped.
    EXPECT_EQ(lenient.keys(), (QStringList {QStringLiteral("e"), QStringLiteral("p")}));
    EXPECT_EQ(lenient.value(QStringLiteral("e")).target, QStringLiteral("http://x"));
    EXPECT_TRUE(ooxml::parseRelationshipEntries("<Relationships><Relationship").empty());
    EXPECT_TRUE(ooxml::parseRelationshipEntries(QByteArray()).empty());

    // After a is removed, the second double dot has nothing left to remove and is ignored, which
    // leaves b/c.xml.
    EXPECT_EQ(ooxml::clampedPartPath(QStringLiteral("\\a\\..\\..\\b/./c.xml")), QStringLiteral("b/c.xml"));
    EXPECT_EQ(ooxml::clampedPartPath(QStringLiteral("..")), QString());
}

// The text views of a Word run read a symbol font's codes as the characters it draws.
TEST(Ooxml, WordRunTextReadsSymbolFonts)
{
    // The first run sets Wingdings: its text and the w:sym without a font are both read through
    // that font, while the second w:sym brings its own font, Symbol. The code zz is not
    // hexadecimal and adds nothing. The second run names no font, so its private-use codes come
    // out unchanged.
    const pugi::xml_document document = parse(
        "<w:p xmlns:w=\"x\"><w:r><w:rPr><w:rFonts w:ascii=\"Wingdings\"/></w:rPr><w:t>\xEF\x83\xBC" "J</w:t>"
        "<w:sym w:char=\"F0FC\"/><w:sym w:font=\"Symbol\" w:char=\"F0B7\"/><w:sym w:char=\"zz\"/></w:r>"
        "<w:r><w:t>\xEF\x83\xBC</w:t><w:sym w:char=\"F0E0\"/></w:r></w:p>");
    QString text;
    // wordRunText receives only the item, so the run's font has to be found through the item's
    // parent. The loop also passes the w:rPr element, which must add no text.
    for (pugi::xml_node run = document.first_child().first_child(); run; run = run.next_sibling())
        for (pugi::xml_node item = run.first_child(); item; item = item.next_sibling())
            text += ooxml::wordRunText(item);
    EXPECT_EQ(text, QString::fromUtf8("\xE2\x9C\x93\xE2\x98\xBA\xE2\x9C\x93\xE2\x80\xA2\xEF\x83\xBC\xEF\x83\xA0"));
}
