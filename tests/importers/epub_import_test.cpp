/*
 * Packs small books into archives in memory, runs the EPUB importer on them, and compares the
 * paragraphs, formatting, pictures, warnings and errors that come out. Most tests go down one
 * path: a body fragment is wrapped into a chapter, the chapters get a matching container and
 * package document, and the archive built from them is imported and checked for soundness before
 * the test looks at details. Tests of spines or faulty packages write the package document by hand
 * instead. Failure tests start from a prefilled document and check that it is unchanged
 * afterwards. The limits come from the importer's own constants, so the sizes of those inputs
 * follow them.
 */
#include "core/convert_error.h"
#include "importers/epub_import.h"
#include "importers/import_limits.h"
#include "tests/importers/import_test_support.h"
#include "tests/support/image_bytes.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

using namespace docmodel;
using import_test::blockTexts;
using import_test::charPropsAt;

namespace {

using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

// Names OEBPS/content.opf as the package document, so a test using this container must store its
// OPF under exactly that name. Manifest hrefs then resolve against OEBPS.
const QByteArray kContainer = "<?xml version=\"1.0\"?><container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
                              "<rootfiles><rootfile full-path=\"OEBPS/content.opf\"/></rootfiles></container>";

// Puts the body in unescaped, so a test decides by its fragment whether the chapter is
// well-formed. The title and the style rule in the head are bait: the exact text comparisons would
// fail if the importer read anything outside the body.
QByteArray xhtml(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title>"
           "<style>p{}</style></head><body>" + body + "</body></html>";
}

// A book whose spine lists the documents in order, each stored under
// OEBPS/Text/<name>; further entries join as they are.
Entries book(const std::vector<std::pair<QByteArray, QByteArray>>& documents, const Entries& more = {})
{
    QByteArray manifest;
    QByteArray spine;
    Entries entries {{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", kContainer}};
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // The id comes from the position, not the file name, so each manifest item has its own id
        // even if two documents share a name.
        const QByteArray id = "d" + QByteArray::number(int(i));
        manifest += "<item id=\"" + id + "\" href=\"Text/" + documents[i].first
            + "\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"/>";
        // The manifest keeps the href as given while the entry is stored with real spaces: a name
        // of "a%20b.xhtml" is stored as "OEBPS/Text/a b.xhtml". Other escapes are not decoded
        // here. The name is copied first because replace changes the array it is called on.
        entries.emplace_back("OEBPS/Text/" + QByteArray(documents[i].first).replace("%20", " "), documents[i].second);
    }
    entries.emplace_back("OEBPS/content.opf", "<package xmlns=\"http://www.idpf.org/2007/opf\"><manifest>" + manifest
                                                  + "</manifest><spine>" + spine + "</spine></package>");
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

// Serves tests that expect success. The check is EXPECT and not ASSERT, since a fatal assertion
// cannot be used in a function that returns a value; after a failed import the caller therefore
// still gets a document, and its own checks run on whatever that holds.
Document importEpub(const Entries& entries)
{
    const auto archive = import_test::package(entries);
    Document document;
    QString error;
    EXPECT_TRUE(buildEpubPreviewModelFromArchive(*archive, &document, &error)) << error.toStdString();
    import_test::expectSound(document);
    return document;
}

// The single chapter lies in OEBPS/Text, so a picture passed in as OEBPS/Images/p.png has to be
// named "../Images/p.png" in the body.
Document importBody(const QByteArray& body, const Entries& more = {})
{
    return importEpub(book({{"c1.xhtml", xhtml(body)}}, more));
}

// The index counts blocks of the main story, page breaks included, and at() throws when it is out
// of range. The reference points into the document, so the document must outlive it; don't pass a
// temporary.
const Paragraph& paragraphAt(const Document& document, std::size_t index)
{
    return document.mainStory.at(index).paragraph;
}

const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

// Runs the import into an already filled document, through both the archive and the file entry
// points, and requires a false result, the exact message and the old content. The last part shows
// that a success does replace that content.
TEST(EpubImport, FailuresLeaveTheCallersDocumentAlone)
{
    // Neither spine reference can be used: the first is marked linear="no" and the second names an
    // id the manifest lacks. The package parses, yet no chapter is left, which gives the empty
    // spine message and not the parse error.
    const QByteArray opf = "<package><manifest><item id=\"a\" href=\"a.xhtml\"/></manifest><spine>"
                           "<itemref idref=\"a\" linear=\"no\"/><itemref idref=\"missing\"/></spine></package>";
    // The cases follow the stages of the import: container, package document, spine, content. The
    // lower-case "meta-inf" case fixes that the container's name is matched with case, unlike
    // chapter names, which may differ in case. The last book has chapters, but only blank, script
    // or empty ones, so it fails at the content stage.
    const struct {
        Entries entries;
        const char* message;
    } cases[] = {
        {{{"mimetype", "application/epub+zip"}}, "The file is not an EPUB package (container.xml missing)."},
        {{{"meta-inf/container.xml", kContainer}}, "The file is not an EPUB package (container.xml missing)."},
        {{{"META-INF/container.xml", ""}}, "Cannot parse EPUB container.xml."},
        {{{"META-INF/container.xml", "<container"}}, "Cannot parse EPUB container.xml."},
        {{{"META-INF/container.xml", "<container/>"}}, "Cannot parse the EPUB package document (OPF)."},
        {{{"META-INF/container.xml", kContainer}}, "Cannot parse the EPUB package document (OPF)."},
        {{{"META-INF/container.xml", kContainer}, {"OEBPS/content.opf", "<package"}},
         "Cannot parse the EPUB package document (OPF)."},
        {{{"META-INF/container.xml", kContainer}, {"OEBPS/content.opf", opf}}, "The EPUB spine is empty."},
        {book({{"c1.xhtml", xhtml("<p>  </p><script>x</script>")}, {"c2.xhtml", ""}}),
         "The EPUB document has no readable content."},
    };
    for (const auto& c : cases) {
        const auto archive = import_test::package(c.entries);
        Document document = import_test::callersDocument();
        QString error;
        EXPECT_FALSE(buildEpubPreviewModelFromArchive(*archive, &document, &error)) << c.message;
        EXPECT_EQ(error, QLatin1String(c.message));
        import_test::expectCallersDocument(document);
    }

    Document document = import_test::callersDocument();
    QString error;
    const QString dir = glimra_test::makeTempDir();
    // Bytes that are no readable archive end in the same message as an archive without a
    // container.
    EXPECT_FALSE(buildEpubPreviewModel(glimra_test::writeFile(dir + QStringLiteral("/a.epub"), "PK junk"), &document,
                                       &error));
    EXPECT_EQ(error, QStringLiteral("The file is not an EPUB package (container.xml missing)."));
    import_test::expectCallersDocument(document);

    QVector<zip_fixture::Entry> entries;
    for (const auto& entry : book({{"c1.xhtml", xhtml("<p>Hi</p>")}}))
        entries.append(zip_fixture::Entry {entry.first, entry.second});
    const QString good = glimra_test::writeFile(dir + QStringLiteral("/b.epub"), zip_fixture::build(entries));
    ASSERT_TRUE(buildEpubPreviewModel(good, &document, &error));
    // The whole list is compared, so any block left over from the caller's earlier document would
    // fail here.
    EXPECT_EQ(blockTexts(document), QStringList {QStringLiteral("Hi")});
    ASSERT_EQ(document.sections.size(), 1u);
    // 12240 twips is 8.5 inches at 1440 twips an inch.
    EXPECT_EQ(document.sections[0].pageWidthTwips, 12240);
}

// The base is the directory of the referring file. For "OEBPS/Text" and "../Images/a.png#x" the
// fragment is dropped, ".." removes "Text", and "OEBPS/Images/a.png" remains. A leading slash
// starts again at the archive's root, ".." beyond the root has no effect, and empty segments
// vanish. Percent escapes stay as they are, because the name in the archive may be stored either
// way.
TEST(EpubImport, HrefResolution)
{
    const struct {
        const char* base;
        const char* href;
        const char* name;
    } cases[] = {
        {"OEBPS/Text", "../Images/a.png#x", "OEBPS/Images/a.png"},
        {"OEBPS", "/cover.xhtml", "cover.xhtml"},
        {"", "./ch1.xhtml", "ch1.xhtml"},
        {"a", "../../../b.xhtml", "b.xhtml"},
        {"a//b/", "c//d.xhtml", "a/b/c/d.xhtml"},
        {"OEBPS", "My%20Chapter.xhtml", "OEBPS/My%20Chapter.xhtml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveEpubHref(QLatin1String(c.base), QLatin1String(c.href)), QLatin1String(c.name)) << c.href;
}

// Reads five chapters whose entries are found in different ways, and checks that their order is
// the spine's.
TEST(EpubImport, SpineOrderAndPageBreaks)
{
    // The second document is not well-formed (read as HTML, with a warning); "linear" "NO" is not "no"; a
    // percent-encoded href finds the entry stored with a space, and one
    // whose stored name has the percent sign is found as written.
    QByteArray opf = "<package><manifest><item id=\"a\" href=\"Text/one.xhtml\"/><item id=\"b\" href=\"Text/bad.xhtml\"/>"
                     "<item id=\"c\" href=\"Text/my%20chapter.xhtml\"/><item id=\"d\" href=\"Text/100%25.xhtml\"/>"
                     "<item id=\"e\" href=\"Text/a%2.xhtml\"/></manifest>"
                     "<spine><itemref idref=\"a\"/><itemref idref=\"b\"/><itemref idref=\"c\" linear=\"NO\"/>"
                     "<itemref idref=\"d\"/><itemref idref=\"e\"/></spine></package>";
    // There is no mimetype entry here, and the import must succeed without it.
    const Document document = importEpub({{"META-INF/container.xml", kContainer},
                                          {"OEBPS/content.opf", opf},
                                          {"OEBPS/Text/one.xhtml", xhtml("<p>one</p><p>two</p>")},
                                          {"OEBPS/Text/bad.xhtml", "<html><body><p>x</p>"},
                                          {"OEBPS/Text/my chapter.xhtml", xhtml("<p>three</p>")},
                                          {"OEBPS/Text/100%.xhtml", xhtml("<p>four</p>")},
                                          {"OEBPS/Text/a%2.xhtml", xhtml("<p>five</p>")}});
    // Breaks stand between chapters, not before the first or after the last, so five chapters give
    // four. "100%25.xhtml" finds the entry "100%.xhtml" after decoding, while the incomplete
    // escape in "a%2.xhtml" is taken literally.
    EXPECT_EQ(blockTexts(document), (QStringList {"one", "two", "[break]", "x", "[break]", "three", "[break]", "four",
                                                  "[break]", "five"}));
    EXPECT_EQ(document.warnings,
              QStringList {QStringLiteral("The chapter OEBPS/Text/bad.xhtml is not well-formed XHTML; it was read as HTML.")});
}

// Two ways a spine can grow without bound: many references to a few files, and many files. Both
// must end in a shortened document with one warning, not in a failure.
TEST(EpubImport, RepeatedChaptersAreReadOnceAndTheSpineIsBounded)
{
    const QString cut = QStringLiteral("Part of this document was left out because it goes past a limit of the preview.");
    // A spine naming one chapter again, also through a second item whose
    // href differs from the entry's name in case only.
    QByteArray opf = "<package><manifest><item id=\"a\" href=\"Text/one.xhtml\"/><item id=\"b\" href=\"Text/two.xhtml\"/>"
                     "<item id=\"A\" href=\"TEXT/ONE.XHTML\"/></manifest><spine>";
    // Adds 2000 references that all lead to one.xhtml. The ids "a" and "A" are different manifest
    // items, so comparing ids would not reveal the repetition; it shows only once the href has
    // been matched to its entry.
    for (int i = 0; i < 1000; ++i)
        opf += "<itemref idref=\"a\"/><itemref idref=\"A\"/>";
    opf += "<itemref idref=\"b\"/><itemref idref=\"a\"/></spine></package>";
    const Document repeated = importEpub({{"META-INF/container.xml", kContainer},
                                          {"OEBPS/content.opf", opf},
                                          {"OEBPS/Text/one.xhtml", xhtml("<p>one</p>")},
                                          {"OEBPS/Text/two.xhtml", xhtml("<p>two</p>")}});
    EXPECT_EQ(blockTexts(repeated), (QStringList {"one", "[break]", "two"}));
    // A single warning stands for all the dropped references.
    EXPECT_EQ(repeated.warnings, QStringList {cut});

    // One chapter past the spine's limit, each a file of its own.
    std::vector<std::pair<QByteArray, QByteArray>> chapters;
    // The "<=" is deliberate: it makes one chapter more than the limit, each holding its own
    // number as text.
    for (int i = 0; i <= import_limits::kMaxEpubSpineChapters; ++i)
        chapters.emplace_back("c" + QByteArray::number(i) + ".xhtml", xhtml("<p>" + QByteArray::number(i) + "</p>"));
    const Document bounded = importEpub(book(chapters));
    const QStringList texts = blockTexts(bounded);
    // With a limit of 3 there would be chapters 0 to 3, of which 0, 1 and 2 are kept, with two
    // breaks and "2" as the last text. The last text proves that the surplus is cut from the end.
    EXPECT_EQ(texts.count("[break]"), import_limits::kMaxEpubSpineChapters - 1);
    EXPECT_EQ(texts.back(), QString::number(import_limits::kMaxEpubSpineChapters - 1));
    EXPECT_EQ(bounded.warnings, QStringList {cut});
}

// Covers what is trimmed at the edges of a paragraph: spaces, a leading line break and a leading
// no-break space. A break inside the text becomes a newline character in the same paragraph.
TEST(EpubImport, WhiteSpaceAndLineBreaks)
{
    const Document document = importBody(
        "<p>  Hello \n  world  </p><p>one<br/>two</p><p><br/>start</p><p>a <b> b</b></p>"
        "<p>&#160;<b>bold</b> plain</p><p>\xC2\xA0<img src=\"../Images/p.png\"/>x</p>",
        {{"OEBPS/Images/p.png", kPng}});
    ASSERT_EQ(blockTexts(document), (QStringList {"Hello world", "one\ntwo", "start", "a b", "bold plain",
                                                  QStringLiteral("\uFFFCx")}));
    // What the flush trims moves the spans with it.
    const Paragraph& trimmed = paragraphAt(document, 4);
    // The text arrives as a no-break space, "bold" and " plain". Once the first character is
    // trimmed, the bold span has to move from 1 to 0; left where it was, it would cover "old ".
    ASSERT_EQ(trimmed.spans.size(), 2u);
    EXPECT_EQ(trimmed.spans[0].start, 0);
    EXPECT_EQ(trimmed.spans[0].length, 4);
    EXPECT_TRUE(document.chpPool.at(std::size_t(trimmed.spans[0].chp)).bold);
    EXPECT_FALSE(document.chpPool.at(std::size_t(trimmed.spans[1].chp)).bold);
    const Paragraph& picture = paragraphAt(document, 5);
    // A picture takes one placeholder character in the text and a span of its own whose object is
    // an index into the document's objects. The text "x" therefore begins at 1, after the trimmed
    // space has shifted both spans.
    ASSERT_EQ(picture.spans.size(), 2u);
    EXPECT_EQ(picture.spans[0].start, 0);
    EXPECT_EQ(picture.spans[0].object, 0);
    EXPECT_EQ(picture.spans[1].start, 1);
}

TEST(EpubImport, BlocksAndInlineFormatting)
{
    const Document document = importBody(
        "loose<p>para</p><H2>Title</H2><xhtml:ul><li>item<ul><li>inner</li></ul></li></xhtml:ul>"
        "<ol><ol><li>deep</li></ol></ol><blockquote>quote<p>nested</p></blockquote>"
        "<p><em><strong>bi</strong></em><sup>up<sub>down</sub></sup><a href=\"http://x\">link</a></p>"
        "<div>div text <b>not bold</b><img src=\"../Images/p.png\"/></div>"
        "<p><img src=\"http://example.com/a.png\"/><img src=\"../Images/missing.png\"/>end</p>",
        {{"OEBPS/Images/p.png", kPng}});
    // Element names match regardless of case and prefix, as "H2" and "xhtml:ul" show. Text
    // directly in the body gets its own paragraph, and a paragraph inside a blockquote joins the
    // quote's text. The remote picture and the one absent from the archive leave no placeholder,
    // so the last paragraph is just "end".
    ASSERT_EQ(blockTexts(document), (QStringList {"loose", "para", "Title", "item", "inner", "deep", "quotenested",
                                                  "biupdownlink", QStringLiteral("div text not bold\uFFFC"), "end"}));
    const ParaProps& heading = paragraphAt(document, 2).paraProps;
    EXPECT_EQ(heading.outlineLevel, 1); // h2: the second level, counted from 0
    EXPECT_EQ(heading.spacingBeforeTwips, 240);
    EXPECT_EQ(heading.spacingAfterTwips, 120);
    const CharProps& headingChp = *charPropsAt(document, paragraphAt(document, 2), 0);
    EXPECT_TRUE(headingChp.bold);
    // Sizes are in half points, so 30 means 15 points. The paragraph mark has to carry the same
    // size as the heading's text.
    EXPECT_EQ(headingChp.sizeHalfPoints, 30);
    EXPECT_EQ(paragraphAt(document, 2).paraMarkChp.sizeHalfPoints, 30);
    EXPECT_EQ(paragraphAt(document, 3).paraProps.labelText, QStringLiteral("\u2022"));
    // The first list level is indented by 720 twips, half an inch, and the next adds 360, giving
    // 1080. "deep" has the same 1080 although its outer list has no item, so the count follows the
    // lists and not the items.
    EXPECT_EQ(paragraphAt(document, 3).paraProps.indentLeftTwips, 720);
    EXPECT_EQ(paragraphAt(document, 4).paraProps.indentLeftTwips, 1080);
    EXPECT_EQ(paragraphAt(document, 5).paraProps.indentLeftTwips, 1080);
    EXPECT_EQ(paragraphAt(document, 6).paraProps.indentLeftTwips, 720);
    EXPECT_EQ(paragraphAt(document, 6).paraProps.indentRightTwips, 720);

    // The text is "biupdownlink": position 0 is in "bi", 2 in "up" and 4 in "down". At 4 both the
    // superscript and the subscript element are open, and the inner one decides.
    const Paragraph& inline_ = paragraphAt(document, 7);
    const CharProps& bi = *charPropsAt(document, inline_, 0);
    EXPECT_TRUE(bi.bold && bi.italic);
    EXPECT_EQ(charPropsAt(document, inline_, 2)->vertAlign, CharProps::kSuperscript);
    EXPECT_EQ(charPropsAt(document, inline_, 4)->vertAlign, CharProps::kSubscript);
    EXPECT_EQ(inline_.spans.back().href, QStringLiteral("http://x"));
    // Outside a block paragraph bold is transparent; a picture joins the text there.
    EXPECT_FALSE(charPropsAt(document, paragraphAt(document, 8), 10)->bold);
    // Only the picture in the div became an object; the two that could not be loaded in the last
    // paragraph added none.
    EXPECT_EQ(document.objects.size(), 1u);
}

// White space collapses across inline elements as HTML collapses it.
TEST(EpubImport, WhiteSpaceCollapsesAcrossInlineElements)
{
    // Of a run of white space that spans several elements, one space survives, wherever the tags
    // fall. White space after a line break is dropped, and so is that at the edges of the
    // paragraph. A no-break space does not take part: in the last case it stays and the ordinary
    // space after it stays too.
    const struct {
        const char* body;
        const char* text;
    } cases[] = {
        {"<p>a <span> b</span> c</p>", "a b c"},
        {"<p>a <b> <i> b </i> </b> c</p>", "a b c"},
        {"<p>a<span> </span><span> </span>b</p>", "a b"},
        {"<p>line<br/> next</p>", "line\nnext"},
        {"<p><span> lead</span> <a href=\"#x\"> link </a>end</p>", "lead link end"},
        {"<p>a\xC2\xA0 <b> b</b></p>", "a\xC2\xA0 b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blockTexts(importBody(c.body)), QStringList {QString::fromUtf8(c.text)}) << c.body;
}

// A nested list's items are paragraphs of their own, with or without white space between them.
TEST(EpubImport, NestedListItemsAreParagraphsOfTheirOwn)
{
    // An inner list or item ends the paragraph in progress, even where the markup puts an item
    // straight into another item. Text after the inner list starts a new paragraph, whereas a p
    // inside an item does not add an empty one before it.
    const struct {
        const char* body;
        QStringList texts;
    } cases[] = {
        {"<ol><li><a href=\"#1\">1. Title</a><ol><li><a href=\"#a\">1.1. Title</a></li><li><a href=\"#b\">"
         "1.2. Title</a></li></ol></li><li>2. Title</li></ol>",
         {"1. Title", "1.1. Title", "1.2. Title", "2. Title"}},
        {"<ul><li>before<ul><li>inner</li></ul>after</li></ul>", {"before", "inner", "after"}},
        {"<ul><li><p>para in item</p></li></ul>", {"para in item"}},
        {"<ul><li>glued<li>sibling</li></li></ul>", {"glued", "sibling"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blockTexts(importBody(c.body)), c.texts) << c.body;

    const Document document = importBody("<ul><li>top<ul><li>inner</li></ul>after</li></ul>");
    // Fatal, because the checks below index three blocks.
    ASSERT_EQ(document.mainStory.size(), 3u);
    EXPECT_EQ(paragraphAt(document, 0).paraProps.labelText, QStringLiteral("\u2022"));
    EXPECT_EQ(paragraphAt(document, 0).paraProps.indentLeftTwips, 720);
    EXPECT_EQ(paragraphAt(document, 1).paraProps.indentLeftTwips, 1080);
    // The item's text after its nested list goes on at its indent, without a second bullet.
    EXPECT_TRUE(paragraphAt(document, 2).paraProps.labelText.isEmpty());
    EXPECT_EQ(paragraphAt(document, 2).paraProps.indentLeftTwips, 720);
}

// A chapter that is not well-formed is read as a browser reads HTML: open
// elements close where their parents end, entities and bare ampersands are
// text; hostile nesting (which made the HTML parser quadratic) loses its
// tags past a bound and is read in a moment.
TEST(EpubImport, ChaptersThatAreNotWellFormedAreReadAsHtml)
{
    const Document loose = importEpub(
        book({{"c.xhtml", "<HTML><BODY><P>one &amp; two &nbsp;&copy; R&D<P>second<br>line<ul><li>a<li>b</ul>"
                          "<div><img src=\"../Images/p.png\"></div><h2>Head</BODY>"}},
             {{"OEBPS/Images/p.png", kPng}}));
    // The unclosed paragraphs and items still become separate blocks. "R&D" keeps its ampersand,
    // and the no-break space from the entity survives next to the ordinary space before it.
    EXPECT_EQ(blockTexts(loose), (QStringList {QStringLiteral("one & two \u00a0\u00a9 R&D"), "second\nline", "a", "b",
                                               QStringLiteral("\uFFFC"), "Head"}));
    // One warning for the whole chapter, however many errors it has.
    EXPECT_EQ(loose.warnings.size(), 1);

    const int units = 60000; // up to 1.4 MB, within the tolerant reader's size
    // Three shapes of nesting: elements that are never closed, pairs closed in the wrong order,
    // and an outer element closed over an inner one that stays open.
    for (const QByteArray& unit : {QByteArray("<div>"), QByteArray("<span><div></span></div>"),
                                   QByteArray("<span><div></span>")}) {
        QByteArray chapter = "<html><body><p>top</p>";
        for (int i = 0; i < units; ++i)
            chapter += unit;
        chapter += "deep text<p>after";
        const Document deep = importEpub(book({{"c.xhtml", chapter}}));
        const QStringList texts = blockTexts(deep);
        ASSERT_FALSE(texts.isEmpty()) << unit.constData();
        EXPECT_EQ(texts.front(), QStringLiteral("top")) << unit.constData();
        // Dropping tags past the bound must not drop text. Which block the words land in is left
        // open, so the blocks are joined before the search.
        EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("deep text"))) << unit.constData();
    }
}

// A chapter too large for the tolerant reader, alone or past the book's
// budget for such chapters, is left out, and the book says so; the chapters
// beside it are read. A book left with nothing says why.
TEST(EpubImport, OversizedMalformedChaptersAreLeftOutWithAWarning)
{
    // Returns exactly size bytes: the opening tags, a marker word, a space and filler. The
    // paragraph is never closed, which makes the chapter malformed, and the marker tells the
    // chapters apart later.
    const auto malformed = [](const char* word, int size) {
        QByteArray chapter = QByteArray("<html><body><p>") + word + ' ';
        return chapter + QByteArray(size - chapter.size(), 'x');
    };
    const auto leftOut = [](const char* name) {
        return QStringLiteral("The chapter OEBPS/Text/%1 is not well-formed XHTML and too large to read as HTML; it "
                              "was left out.")
            .arg(QLatin1String(name));
    };
    const int limit = import_limits::kMaxTolerantHtmlBytes;
    // Just over half the budget, so one such chapter fits and two do not. With a budget of 10 this
    // gives 6: the first uses 6, and the second would bring the total to 12.
    const int half = int(import_limits::kMaxTolerantHtmlBookBytes / 2) + 1;
    struct Case {
        std::vector<std::pair<QByteArray, QByteArray>> chapters;
        QStringList kept;
        QStringList warnings;
    };
    // The first case exceeds the limit for one chapter, the second the budget for the book. The
    // well-formed chapter after them is read in both, since it does not draw on that budget. The
    // general limit warning comes once, after those naming chapters.
    const std::vector<Case> cases {
        {{{"before.xhtml", xhtml("<p>before</p>")}, {"large.xhtml", malformed("lost", limit + 1)},
          {"after.xhtml", xhtml("<p>after</p>")}},
         {"before", "after"},
         {leftOut("large.xhtml"), ConvertError::contentLimitWarning()}},
        {{{"one.xhtml", malformed("first", half)}, {"two.xhtml", malformed("second", half)},
          {"after.xhtml", xhtml("<p>after</p>")}},
         {"first", "after"},
         {"The chapter OEBPS/Text/one.xhtml is not well-formed XHTML; it was read as HTML.", leftOut("two.xhtml"),
          ConvertError::contentLimitWarning()}},
    };
    for (const Case& c : cases) {
        const Document document = importEpub(book(c.chapters));
        QStringList kept;
        // Keeps only the marker word of each block, because the filler behind it is very long.
        // Breaks contain no space, so they come through whole and can be removed by name.
        for (const QString& text : blockTexts(document))
            kept.append(text.section(QLatin1Char(' '), 0, 0));
        kept.removeAll(QStringLiteral("[break]"));
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(document.warnings, c.warnings);
    }

    const auto archive = import_test::package(book({{"large.xhtml", malformed("lost", limit + 1)}}));
    Document document = import_test::callersDocument();
    QString error;
    EXPECT_FALSE(buildEpubPreviewModelFromArchive(*archive, &document, &error));
    // With no chapter left, the reason for leaving this one out becomes the error, in place of the
    // general message about no readable content.
    EXPECT_EQ(error, leftOut("large.xhtml"));
    import_test::expectCallersDocument(document);
}

// The src is relative to the chapter's directory and percent-encoded, while the entry is stored
// with a space, so both the resolving and the decoding have to work for the picture to be found.
TEST(EpubImport, PicturesResolveAgainstTheirDocument)
{
    const Document document = importEpub(book({{"c1.xhtml", xhtml("<p>a<img src=\"../Images/p%20q.png\"/></p>")}},
                                              {{"OEBPS/Images/p q.png", kPng}}));
    ASSERT_EQ(document.objects.size(), 1u);
    // The object holds the entry's bytes unchanged, not a re-encoded picture.
    EXPECT_EQ(document.objects[0].imageBytes, kPng);
    // Its own size, one pixel at 96 an inch.
    EXPECT_EQ(document.objects[0].widthTwips, 15);
    EXPECT_EQ(document.objects[0].heightTwips, 15);
    EXPECT_EQ(paragraphAt(document, 0).text, QStringLiteral("a\uFFFC"));
}

// Covers and full-page paintings: a picture alone in a chapter (an img in the
// body, an svg image, a figure) fills the page; pictures beside text keep
// their size within the page; a picture of unknown size gets 2 by 1.5 inches.
TEST(EpubImport, PicturesAloneFillThePage)
{
    QImage wide(2000, 1000, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    const QByteArray png = glimra_test::imageBytes(wide);
    // The picture is twice as wide as high, so at the full body width of 9360 twips it is 4680
    // high. The svg's own width and height of 10 by 5 do not hold it back. The caption does not
    // stop the figure's picture from reaching the full width.
    const Document document = importEpub(book(
        {{"cover.xhtml", xhtml("<div><img src=\"../Images/w.png\" alt=\"cover\"/></div>")},
         {"painting.xhtml", xhtml("<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\"><image width=\"10\" "
                                  "height=\"5\" xlink:href=\"../Images/w.png\"/></svg>")},
         {"figure.xhtml", xhtml("<figure><img src=\"../Images/w.png\"/><figcaption>A caption</figcaption></figure>")},
         {"text.xhtml", xhtml("<p>text <img src=\"../Images/w.png\"/><img src=\"../Images/odd.png\"/></p>")}},
        {{"OEBPS/Images/w.png", png}, {"OEBPS/Images/odd.png", "not a picture"}}));
    EXPECT_EQ(blockTexts(document), (QStringList {QStringLiteral("\uFFFC"), "[break]", QStringLiteral("\uFFFC"), "[break]",
                                                  QStringLiteral("\uFFFC"), "A caption", "[break]",
                                                  QStringLiteral("text \uFFFC\uFFFC")}));
    // Five uses make five objects, though four of them show the same entry, since each use has its
    // own size.
    ASSERT_EQ(document.objects.size(), 5u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(document.objects[i].widthTwips, 9360) << i; // the width of the page's body
        EXPECT_EQ(document.objects[i].heightTwips, 4680) << i;
    }
    // At 15 twips a pixel, 2000 pixels would take 30000 twips, so the width is cut to the 9360 of
    // the body.
    EXPECT_EQ(document.objects[2].widthTwips, 9360); // too wide at its own size
    EXPECT_EQ(document.objects[3].widthTwips, 9360);
    EXPECT_EQ(document.objects[4].widthTwips, 2880);
    EXPECT_EQ(document.objects[4].heightTwips, 2160);

    // Small pictures alone grow to the page too; its height sets the limit for tall ones.
    QImage tall(10, 40, QImage::Format_RGB32);
    tall.fill(Qt::red);
    const Document alone = importEpub(book({{"c.xhtml", xhtml("<img src=\"../Images/t.png\"/>")}},
                                           {{"OEBPS/Images/t.png", glimra_test::imageBytes(tall)}}));
    ASSERT_EQ(alone.objects.size(), 1u);
    // Filling the width would make this picture 37440 twips high, so the height decides. 12960 *
    // 97 / 100 is 12571 in whole numbers, and a quarter of that, 3142, is the width.
    EXPECT_EQ(alone.objects[0].heightTwips, 12960 * 97 / 100);
    EXPECT_EQ(alone.objects[0].widthTwips, alone.objects[0].heightTwips / 4);
}

// Checks three bounds in turn: the depth of elements, the depth of lists, and the bytes read for
// one book.
TEST(EpubImport, DepthAndReadBudget)
{
    const int levels = 100000;
    // A string of X characters with each X replaced by a tag is a short way to repeat that tag.
    // The input is well-formed, so it tests the walk over the elements and not the tolerant
    // reader.
    const Document deep = importBody("<p>top</p>" + QByteArray(levels, 'X').replace("X", "<div>") + "<p>deep</p>"
                                     + QByteArray(levels, 'X').replace("X", "</div>") + "<p>a"
                                     + QByteArray(levels, 'X').replace("X", "<b>") + "b"
                                     + QByteArray(levels, 'X').replace("X", "</b>") + "c</p>");
    // Content nested past the bound is left out here, and the walk goes on after it: "deep" and
    // "b" are lost, while "a" and "c" on either side stay and join into one paragraph.
    EXPECT_EQ(blockTexts(deep), (QStringList {"top", "ac"}));
    QByteArray lists;
    // Opens one list more than the limit and puts an item into the fourth. That item is kept,
    // while the one in the innermost list lies one level too deep and is dropped.
    for (int i = 0; i < import_limits::kMaxNestedLists + 1; ++i)
        lists += "<ul>" + (i == 3 ? QByteArray("<li>three</li>") : QByteArray());
    lists += "<li>too deep</li>" + QByteArray(import_limits::kMaxNestedLists + 1, 'X').replace("X", "</ul>");
    EXPECT_EQ(blockTexts(importBody(lists)), QStringList {"three"});

    // Only the entries the book needs are read, all within one budget.
    Entries entries = book({{"c1.xhtml", xhtml("<p>a<img src=\"../Images/big.png\"/></p>")}});
    QVector<zip_fixture::Entry> items;
    for (const auto& entry : entries)
        items.append(zip_fixture::Entry {entry.first, entry.second, false});
    zip_fixture::Entry font {"OEBPS/Fonts/huge.otf", "small", false};
    // The font claims twice the whole budget, but no chapter refers to it, so the import has to
    // succeed. Counting all entries of the archive would make it fail.
    font.declaredSize = std::int64_t(import_limits::kMaxPackageReadBytes) * 2;
    items.append(font);
    ZipArchive unused;
    ASSERT_TRUE(unused.openBuffer(zip_fixture::build(items)));
    Document document;
    QString error;
    EXPECT_TRUE(buildEpubPreviewModelFromArchive(unused, &document, &error)) << error.toStdString();

    // Five pictures, each as large as the archive reads one entry, go past
    // the book's budget; one named twice is read once.
    static_assert(5 * ZipArchive::kMaxEntryBytes > import_limits::kMaxPackageReadBytes
                  && 4 * ZipArchive::kMaxEntryBytes <= import_limits::kMaxPackageReadBytes);
    items = {};
    // The pictures are spread over two chapters to show that the budget belongs to the book. Four
    // of them fit and the fifth goes past it. Unlike a picture that is missing, which is skipped,
    // this fails the import.
    for (const auto& entry : book({{"c1.xhtml", xhtml("<p>a<img src=\"../Images/big0.png\"/>"
                                                      "<img src=\"../Images/big0.png\"/><img src=\"../Images/big1.png\"/>"
                                                      "<img src=\"../Images/big2.png\"/></p>")},
                                   {"c2.xhtml", xhtml("<p><img src=\"../Images/big3.png\"/>"
                                                      "<img src=\"../Images/big4.png\"/></p>")}}))
        items.append(zip_fixture::Entry {entry.first, entry.second, false});
    for (int i = 0; i < 5; ++i) {
        zip_fixture::Entry picture {"OEBPS/Images/big" + QByteArray::number(i) + ".png", "small", false};
        // The content is a few bytes and only the declared size is large, so the test reaches the
        // budget without building huge archives.
        picture.declaredSize = std::int64_t(ZipArchive::kMaxEntryBytes);
        items << picture;
    }
    ZipArchive tooMuch;
    ASSERT_TRUE(tooMuch.openBuffer(zip_fixture::build(items)));
    // Filled again, since the import above succeeded and replaced the content; the last check
    // needs the caller's content to compare with.
    document = import_test::callersDocument();
    EXPECT_FALSE(buildEpubPreviewModelFromArchive(tooMuch, &document, &error));
    EXPECT_EQ(error, QStringLiteral("The EPUB package is too large to read (over 512 MiB inflated)."));
    import_test::expectCallersDocument(document);
}

} // namespace

namespace {

// Lines kept in blocks the walk reads through stay lines of their own, and
// white space between inline elements stays a space.
TEST(EpubImport, BlocksReadThroughKeepTheirWordsApart)
{
    const Document document = importBody(
        "<div class=\"poem\"><div>First line</div><div>Second <em>line</em></div></div>"
        "<div><span>Matt</span> <span>Garrish</span>\n<a href=\"#x\">link</a></div>"
        "<section>the test</section><section>Each test</section><p><b>bold</b> <i>it</i></p>"
        "<math><mn>2</mn> <mi>x</mi>\n<mo>+</mo></math>");
    // The nested divs give a paragraph for each line, and the line break in the source between
    // "Garrish" and the link counts as one space. Inside math, white space between elements is
    // dropped, which gives "2x+".
    EXPECT_EQ(blockTexts(document), (QStringList {QStringLiteral("First line"), QStringLiteral("Second line"),
                                                  QStringLiteral("Matt Garrish link"), QStringLiteral("the test"),
                                                  QStringLiteral("Each test"), QStringLiteral("bold it"), QStringLiteral("2x+")}));
}

} // namespace

// The flag is already set when the import begins, so no chapter may reach the document. The second
// run passes a flag that is not set, which must change nothing: all 50 chapters arrive, with the
// breaks not counted because only exact matches are.
TEST(EpubImport, ABookReadForARenderNoLongerWantedStopsBetweenChapters)
{
    std::vector<std::pair<QByteArray, QByteArray>> chapters;
    for (int i = 0; i < 50; ++i)
        chapters.emplace_back("c" + QByteArray::number(i) + ".xhtml", xhtml("<p>chapter</p>"));
    const auto archive = import_test::package(book(chapters));
    Document document;
    QString error;
    EXPECT_FALSE(buildEpubPreviewModelFromArchive(*archive, &document, &error,
                                                  std::make_shared<std::atomic<bool>>(true)));
    EXPECT_EQ(error, QStringLiteral("The EPUB import was cancelled."));
    EXPECT_TRUE(document.mainStory.empty());
    ASSERT_TRUE(buildEpubPreviewModelFromArchive(*archive, &document, &error,
                                                 std::make_shared<std::atomic<bool>>(false)));
    EXPECT_EQ(blockTexts(document).count(QStringLiteral("chapter")), 50);
}
