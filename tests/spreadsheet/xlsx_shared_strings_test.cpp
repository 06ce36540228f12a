/*
 * Checks that reading a shared string part in slices gives the same strings as parsing the whole
 * part into one tree. A generated part, with and without a namespace prefix, goes through both
 * ways and the lists are compared, so the tree serves as the reference. Parts that cannot be cut
 * must be refused with the output list untouched, which lets a caller fall back to one tree. Both
 * ways parse through the same helper, so a difference can only come from the slicing.
 */
#include "spreadsheet/xlsx_shared_strings.h"
#include "spreadsheet/xlsx_xml.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using xlsx_parse::readSharedStringSlices;

bool parsePiece(const QByteArray& bytes, pugi::xml_document* document)
{
    return xlsx_parse::parseXml(bytes, document, nullptr);
}

// What one tree of the whole part gives.
std::vector<QString> wholeTree(const QByteArray& bytes)
{
    pugi::xml_document document;
    EXPECT_TRUE(parsePiece(bytes, &document));
    std::vector<QString> strings;
    // Comments between the items are children of the root too, so only elements with the local
    // name si count; the prefix is ignored.
    for (const pugi::xml_node& si : document.document_element().children()) {
        if (si.type() == pugi::node_element && xlsx_parse::hasLocalName(si, "si"))
            strings.push_back(xlsx_parse::stringItemText(si));
    }
    return strings;
}

// Enough items for several slices, of every kind a part holds: plain, rich
// runs, phonetic readings, escapes, and look-alikes of a closing item in
// CDATA, comments and attribute values.
QByteArray sharedStrings(int count, const QByteArray& prefix, const QByteArray& prolog = "<?xml version=\"1.0\"?>")
{
    const QByteArray si = prefix + "si";
    // The prefix arrives with its colon, so "x:" loses the last character and gives xmlns:x, while
    // an empty prefix declares the default namespace.
    QByteArray xml = prolog + "<" + prefix + "sst xmlns" + (prefix.isEmpty() ? "" : ":" + prefix.left(prefix.size() - 1))
        + "=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" + QByteArray::number(count) + "\">";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Item 1 reads "a b1", as its phonetic "no" is dropped; item 7 reads "&A7", with _x0041_
        // decoded to A. Items 3 and 4 of each five carry a closing tag that is only text, where a
        // search for the bare tag would cut wrongly.
        switch (i % 5) {
        case 0: xml += "<" + si + "><" + prefix + "t>s" + n + "</" + prefix + "t></" + si + ">"; break;
        case 1:
            xml += "<" + si + "><" + prefix + "r><" + prefix + "t xml:space=\"preserve\">a </" + prefix + "t></" + prefix
                + "r><" + prefix + "r><" + prefix + "t>b" + n + "</" + prefix + "t></" + prefix + "r><" + prefix + "rPh><"
                + prefix + "t>no</" + prefix + "t></" + prefix + "rPh></" + si + ">";
            break;
        case 2: xml += "<" + si + "><" + prefix + "t>&amp;_x0041_" + n + "</" + prefix + "t></" + si + ">"; break;
        case 3:
            xml += "<" + si + "><" + prefix + "t><![CDATA[</" + si + "> " + n + "]]></" + prefix + "t></" + si
                + "><!-- </" + si + "> -->";
            break;
        default: xml += "<" + si + " note=\"</" + si + ">\"><" + prefix + "t>" + n + "</" + prefix + "t></" + si + ">";
        }
    }
    return xml + "</" + prefix + "sst>";
}

TEST(XlsxSharedStrings, SlicesReadWhatOneTreeReads)
{
    for (const QByteArray& prefix : {QByteArray(), QByteArray("x:")}) {
        const QByteArray part = sharedStrings(10000, prefix);
        std::vector<QString> sliced;
        ASSERT_TRUE(readSharedStringSlices(part, INT_MAX, &parsePiece, &sliced)) << prefix.constData();
        EXPECT_EQ(sliced, wholeTree(part)) << prefix.constData();
        ASSERT_EQ(sliced.size(), 10000u);
        EXPECT_EQ(sliced[1], "a b1");
        EXPECT_EQ(sliced[7], "&A7");
        EXPECT_EQ(sliced[8], "</" + prefix + "si> 8");

        std::vector<QString> capped;
        // The cap must give exactly the first 4100 strings, with no rounding to the end of a
        // slice.
        ASSERT_TRUE(readSharedStringSlices(part, 4100, &parsePiece, &capped));
        EXPECT_EQ(capped, std::vector<QString>(sliced.begin(), sliced.begin() + 4100));
    }
    // The prolog's encoding holds for every slice.
    std::vector<QString> latin;
    // The byte E9 alone is é in ISO-8859-1 but not valid UTF-8, so a slice parsed without the
    // declaration would give another text.
    ASSERT_TRUE(readSharedStringSlices("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><sst><si><t>caf\xe9</t></si></sst>",
                                       INT_MAX, &parsePiece, &latin));
    EXPECT_EQ(latin, std::vector<QString> {QString::fromUtf8("caf\xc3\xa9")});
    // The old entry shows that success replaces the list even when the part holds no strings.
    std::vector<QString> empty {"kept"};
    ASSERT_TRUE(readSharedStringSlices("<sst/>", INT_MAX, &parsePiece, &empty));
    EXPECT_TRUE(empty.empty());
}

TEST(XlsxSharedStrings, PartsThatCannotBeCutAreLeftToOneTree)
{
    // The lengths are given because the text contains zero bytes: a byte order mark, then <sst/>
    // at two bytes a character.
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + QByteArray("<\0s\0s\0t\0/\0>\0", 12);
    const QByteArray cases[] = {
        sharedStrings(5000, "").chopped(6), // no closing root
        "<sst><si><t>x</t></si>",
        "<sst><si><t>x</t></si></sst",
        utf16,
        "",
        "</sst>",
    };
    for (const QByteArray& part : cases) {
        std::vector<QString> strings {"kept"};
        EXPECT_FALSE(readSharedStringSlices(part, INT_MAX, &parsePiece, &strings)) << part.left(40).constData();
        EXPECT_EQ(strings, std::vector<QString> {"kept"});
    }
}

} // namespace
