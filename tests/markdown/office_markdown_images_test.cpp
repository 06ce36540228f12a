// Relationships and pictures of the Office-to-Markdown conversion.

#include "tests/markdown/office_fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace office_markdown;
using namespace office_fixture;

namespace {

QByteArray readFile(const QString& path)
{
    // A file that cannot be opened reads as empty. The comparisons below expect some bytes, so a
    // missing cache file fails them just as wrong content does.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Targets are relative to the folder of the part that owns them, here word. "../media/image1.png"
// thus ends at media/image1.png, whereas "../../image1.png" would climb above the package root and
// is dropped.
TEST(OfficeMarkdownImages, TargetsResolveInsideThePackage)
{
    // Backslashes count as separators, and percent sequences stay as they are because part names
    // are compared undecoded. An external target is kept word for word instead of being resolved
    // against the package.
    const struct {
        const char* target;
        const char* mode;
        const char* expected; // nullptr: dropped
    } cases[] = {
        {"media/image1.png", "", "word/media/image1.png"},
        {"../media/image1.png", "", "media/image1.png"},
        {"/word/media/image1.png", "", "word/media/image1.png"},
        {"media\\image2.png", "", "word/media/image2.png"},
        {"../../image1.png", "", nullptr},
        {"C:/pictures/image1.png", "", nullptr},
        {"media/a%20b.png", "", "word/media/a%20b.png"},
        {"https://example.com/x.png", "external", "https://example.com/x.png"},
    };
    QVector<Rel> rels;
    int n = 0;
    // The Ids follow the table order, r1 to r8, and the loop further down counts the same way. A
    // new row may be added anywhere after the first.
    for (const auto& c : cases)
        rels.append(Rel {"r" + QByteArray::number(++n), c.target, c.mode});
    rels.append(Rel {"", "media/noid.png"});
    rels.append(Rel {"rEmpty", ""});
    rels.append(Rel {"r1", "media/later.png"}); // the later of two equal Ids wins
    const auto opened = open(docxEntries(para("x"), rels));
    const Relationships read = readRelationships(opened->package, QStringLiteral("word/document.xml"));

    n = 0;
    for (const auto& c : cases) {
        const QString id = QStringLiteral("r%1").arg(++n);
        // The first row was replaced by the later entry with the same Id, so its expected target
        // no longer holds. The replacement is checked after the loop.
        if (id == QLatin1String("r1"))
            continue;
        if (!c.expected) {
            EXPECT_FALSE(read.contains(id)) << c.target;
            continue;
        }
        ASSERT_TRUE(read.contains(id)) << c.target;
        EXPECT_EQ(read.value(id).target, QString::fromUtf8(c.expected)) << c.target;
        EXPECT_EQ(read.value(id).external, *c.mode != 0) << c.target;
    }
    EXPECT_EQ(read.value(QStringLiteral("r1")).target, QStringLiteral("word/media/later.png"));
    // A relationship without a target leads nowhere and is left out altogether, so a lookup fails
    // instead of returning an empty path.
    EXPECT_FALSE(read.contains(QStringLiteral("rEmpty")));
}

// Tells apart three kinds of failure: a picture that cannot be shown leaves a notice in the text,
// one that cannot be read or stored leaves just a warning, and an empty part name leaves nothing.
TEST(OfficeMarkdownImages, EveryOutcomeWithItsMarkdownAndWarning)
{
    const QByteArray png = markdown_test::pngBytes(2, 2);
    const auto opened = open({
        {"word/media/image1.png", png},
        {"word/media/pic_1.emf", "EMF"},
        // Declares more than it holds: the declared size decides before any read.
        {"word/media/big.png", "tiny", true, false, false, kMaxImageBytes + 1},
        {"word/media/c:x.png", png},
        {"word/media/empty.png", ""},
    });
    // A reference, because the context gathers count, bytes and warnings over all the calls below
    // and the totals are checked at the end.
    ResourceContext& context = opened->context;
    const QString media = QStringLiteral("docx/media");
    const QString label = QStringLiteral("Image");
    // The warning carries the file name as it is, while the Markdown notice escapes it: pic_1.emf
    // becomes pic\_1.emf so that the underscore cannot end the emphasis. The name with a colon is
    // refused although its bytes are a proper picture.
    const struct {
        const char* part;
        const char* markdown;
        const char* warning; // nullptr: none
    } cases[] = {
        {"word/media/image1.png", "![Image](docx/media/image1.png)\n\n", nullptr},
        {"word/media/pic_1.emf", "_[Unsupported image: pic\\_1.emf]_\n\n", "Unsupported image format: pic_1.emf"},
        {"word/media/big.png", "_[Skipped image: big.png]_\n\n", "Image is too large and was skipped: big.png"},
        {"word/media/gone.png", "", "Unable to read image: word/media/gone.png"},
        {"word/media/empty.png", "", "Unable to read image: word/media/empty.png"},
        {"word/media/c:x.png", "", "Image path is unsafe and was skipped: word/media/c:x.png"},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        // Warnings pile up from case to case, so the number before the call is needed to prove
        // that this call added one or none.
        const int before = context.warnings.size();
        EXPECT_EQ(context.imageMarkdown(opened->package, QString::fromUtf8(c.part), media, label),
                  QString::fromUtf8(c.markdown))
            << c.part;
        ASSERT_EQ(context.warnings.size(), before + (c.warning ? 1 : 0)) << c.part;
        if (c.warning) {
            EXPECT_EQ(context.warnings.last(), QString::fromUtf8(c.warning));
        }
    }
    // Of the seven cases one was copied. Pictures that were skipped, unsupported or unreadable use
    // up neither the count nor the byte total.
    EXPECT_EQ(context.imageCount, 1);
    EXPECT_EQ(context.totalImageBytes, png.size());
    EXPECT_EQ(readFile(context.assetDirectory + QStringLiteral("/docx/media/image1.png")), png);

    // A cache folder that cannot be made: every picture says so and links nothing.
    const QString blocker = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/file"), "x");
    context.assetDirectory = blocker + QStringLiteral("/cache");
    EXPECT_EQ(context.imageMarkdown(opened->package, QStringLiteral("word/media/image1.png"), media, label), QString());
    EXPECT_EQ(context.warnings.last(), QStringLiteral("Unable to write image cache: image1.png"));
    // Without a cache folder the outcome is the same as with one that cannot be made, so callers
    // do not have to tell the two apart.
    context.assetDirectory.clear();
    EXPECT_EQ(context.imageMarkdown(opened->package, QStringLiteral("word/media/image1.png"), media, label), QString());
    EXPECT_EQ(context.warnings.last(), QStringLiteral("Unable to write image cache: image1.png"));

    // A write that cannot finish (the cache file is a full device).
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        context.assetDirectory = glimra_test::makeTempDir(QStringLiteral("full"));
        // The folder has to exist before the link, and the link bears the name the picture will
        // get, so the copy is written into the full device.
        QDir().mkpath(context.assetDirectory + QStringLiteral("/docx/media"));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"),
                                context.assetDirectory + QStringLiteral("/docx/media/image1.png")));
        EXPECT_EQ(context.imageMarkdown(opened->package, QStringLiteral("word/media/image1.png"), media, label),
                  QString());
        EXPECT_EQ(context.warnings.last(), QStringLiteral("Unable to finish writing image cache: image1.png"));
    }
    // The failed writes since the last check have not raised the count.
    EXPECT_EQ(context.imageCount, 1);
}

// Checks each limit from both sides: the largest value that still passes, then the first one that
// does not.
TEST(OfficeMarkdownImages, CountAndSizeLimits)
{
    const QByteArray png = markdown_test::pngBytes(1, 1);
    const auto opened = open({
        {"m/a.png", png},
        {"m/b.emf", "EMF"},
        {"m/exact.png", QByteArray(kMaxImageBytes, '\0')},
        {"m/over.png", QByteArray(kMaxImageBytes + 1, '\0')},
        {"m/four.png", "1234"},
        {"m/one.png", "1"},
    });
    ResourceContext& context = opened->context;
    // The label is full of characters that Markdown would interpret, so the results also show that
    // it is escaped before it goes between the brackets.
    auto picture = [&](const char* part) {
        return context.imageMarkdown(opened->package, QString::fromUtf8(part), QStringLiteral("x/media"),
                                     QStringLiteral("Slide_1 [x]"));
    };

    EXPECT_EQ(picture("m/exact.png"), QStringLiteral("![Slide\\_1 \\[x\\]](x/media/exact.png)\n\n"));
    EXPECT_EQ(QFileInfo(context.assetDirectory + QStringLiteral("/x/media/exact.png")).size(), kMaxImageBytes);
    EXPECT_EQ(picture("m/over.png"), QStringLiteral("_[Skipped image: over.png]_\n\n"));

    // The sum may reach the limit exactly, never pass it.
    context.totalImageBytes = kMaxTotalImageBytes - 4;
    EXPECT_EQ(picture("m/four.png"), QStringLiteral("![Slide\\_1 \\[x\\]](x/media/four.png)\n\n"));
    EXPECT_EQ(context.totalImageBytes, kMaxTotalImageBytes);
    EXPECT_EQ(picture("m/one.png"), QStringLiteral("_[Skipped image: one.png]_\n\n"));

    // The 100th picture is copied; the 101st adds nothing but the warning, each time.
    context.totalImageBytes = 0;
    context.imageCount = kMaxImages - 1;
    EXPECT_FALSE(picture("m/a.png").isEmpty());
    EXPECT_EQ(context.imageCount, kMaxImages);
    // Clears the warnings left by the skipped pictures above, so that the list compared below
    // belongs to the two refused calls.
    context.warnings.clear();
    EXPECT_EQ(picture("m/a.png"), QString());
    EXPECT_EQ(picture("m/a.png"), QString());
    EXPECT_EQ(context.warnings, (QStringList {QStringLiteral("The image preview limit has been reached."), QStringLiteral("The image preview limit has been reached.")}));
    // Unsupported pictures still show their notice and never count.
    EXPECT_EQ(picture("m/b.emf"), QStringLiteral("_[Unsupported image: b.emf]_\n\n"));
    EXPECT_EQ(context.imageCount, kMaxImages);
}

// A link must lead back to exactly one cache file, even when part names contain characters with a
// meaning in Markdown or addresses, or differ only in folder or letter case.
TEST(OfficeMarkdownImages, LinksAndCacheFilesStaySeparate)
{
    const auto opened = open({
        {"word/media/image 1 (2).png", "A"},
        {"word/media/50%.png", "B"},
        {"word/media/..&#47;..&#47;..&#47;up.png", "F"},
        {"word/media/image1.png", "C"},
        {"word/other/image1.png", "D"},
        {"word/third/IMAGE1.PNG", "E"},
    });
    ResourceContext& context = opened->context;
    auto picture = [&](const char* part) {
        return context.imageMarkdown(opened->package, QString::fromUtf8(part), QStringLiteral("docx/media"),
                                     QStringLiteral("Image"));
    };
    // A bare space or closing parenthesis would end the link target early, so both are percent
    // encoded.
    EXPECT_EQ(picture("word/media/image 1 (2).png"), QStringLiteral("![Image](docx/media/image%201%20%282%29.png)\n\n"));
    // The percent sign is encoded as well. Decoding %25 gives back 50%.png, while a bare sign
    // could be read as the start of an escape.
    EXPECT_EQ(picture("word/media/50%.png"), QStringLiteral("![Image](docx/media/50%25.png)\n\n"));
    // Markdown decodes character references in link targets, so "..&#47;" would turn into "../"
    // and climb out of the folder. With the ampersand written as %26 the name stays a single file
    // name.
    EXPECT_EQ(picture("word/media/..&#47;..&#47;..&#47;up.png"),
              QStringLiteral("![Image](docx/media/..%26#47;..%26#47;..%26#47;up.png)\n\n"));

    // Two parts never share a cache file; the same part keeps its own.
    EXPECT_EQ(picture("word/media/image1.png"), QStringLiteral("![Image](docx/media/image1.png)\n\n"));
    EXPECT_EQ(picture("word/other/image1.png"), QStringLiteral("![Image](docx/media/image1-2.png)\n\n"));
    // Differs from image1.png in letter case alone and still gets a number. On a file system that
    // ignores case the two would otherwise overwrite each other.
    EXPECT_EQ(picture("word/third/IMAGE1.PNG"), QStringLiteral("![Image](docx/media/IMAGE1-3.PNG)\n\n"));
    EXPECT_EQ(picture("word/media/image1.png"), QStringLiteral("![Image](docx/media/image1.png)\n\n"));
    // Seven links but six files: the repeated image1.png counts again although it uses its
    // existing cache file.
    EXPECT_EQ(context.imageCount, 7);
    const QString folder = context.assetDirectory + QStringLiteral("/docx/media/");
    EXPECT_EQ(readFile(folder + QStringLiteral("image1.png")), QByteArray("C"));
    EXPECT_EQ(readFile(folder + QStringLiteral("image1-2.png")), QByteArray("D"));
    EXPECT_EQ(readFile(folder + QStringLiteral("IMAGE1-3.PNG")), QByteArray("E"));
}

// An external picture is not fetched but offered as a link, and just for web addresses. The
// remaining targets are shown as escaped text that cannot be clicked or loaded.
TEST(OfficeMarkdownImages, ExternalTargetsOpenOneWebLinkAtMost)
{
    // The scheme is matched without regard to case. In the third row the encoded parentheses keep
    // the whole string inside one target; left bare, the first one would close the link and let a
    // second link follow.
    const struct {
        const char* target;
        const char* markdown;
    } cases[] = {
        {"https://example.com/x.png", "[External image](https://example.com/x.png)\n\n"},
        {"HTTP://example.com/a b(c)<d>.png", "[External image](HTTP://example.com/a%20b%28c%29%3Cd%3E.png)\n\n"},
        {"https://e.com/x) [click](https://evil.example", "[External image](https://e.com/x%29%20[click]%28https://evil.example)\n\n"},
        {"file:///etc/passwd", "\\[External image\\](file:///etc/passwd)\n\n"},
        {"javascript:alert(1)) ![p](/abs/p.png", "\\[External image\\](javascript:alert(1)) !\\[p\\](/abs/p.png)\n\n"},
        {"<img src=x>", "\\[External image\\](\\<img src=x>)\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(externalImageMarkdown(QString::fromUtf8(c.target)), QString::fromUtf8(c.markdown)) << c.target;
}

TEST(OfficeMarkdownImages, PicturesBelowANode)
{
    const auto opened = open({{"word/media/a.png", "A"}});
    pugi::xml_document document;
    // The first two elements name the same relationship, with and without a prefix, and must give
    // one picture. The Id "nobody" is absent from the map below and is passed over without a
    // warning.
    ASSERT_TRUE(parseXml("<p><blip embed=\"r1\"/><blip r:embed=\"r1\"/><imagedata r:id=\"r2\"/>"
                         "<blip embed=\"nobody\"/><blip embed=\"r3\"/></p>",
                         &document, nullptr));
    Relationships rels;
    rels.insert(QStringLiteral("r1"), {QStringLiteral("word/media/a.png"), QString(), false});
    rels.insert(QStringLiteral("r2"), {QStringLiteral("word/media/missing.png"), QString(), false});
    rels.insert(QStringLiteral("r3"), {QStringLiteral("http://example.com/b.png"), QString(), true});
    // Results follow document order. The missing picture between the two links adds no text and
    // shows up in the warnings alone.
    EXPECT_EQ(imagesMarkdown(opened->package, document, rels, &opened->context, QStringLiteral("docx/media"),
                             QStringLiteral("Image")),
              QStringLiteral("![Image](docx/media/a.png)\n\n[External image](http://example.com/b.png)\n\n"));
    EXPECT_EQ(opened->context.warnings, QStringList {QStringLiteral("Unable to read image: word/media/missing.png")});
    // Without a context the function returns nothing at all, not even the external link, which
    // would need no cache folder.
    EXPECT_EQ(imagesMarkdown(opened->package, document, rels, nullptr, QStringLiteral("docx/media"),
                             QStringLiteral("Image")),
              QString());
}
