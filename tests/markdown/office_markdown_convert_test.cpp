// The conversion entry, its cache folder and the Office Markdown renderer.

#include "markdown/markdown_renderer.h"
#include "markdown/office_markdown_renderer.h"
#include "platform/known_folders.h"
#include "tests/markdown/office_fixtures.h"
#include "tests/support/compound_file_writer.h"
#include "tests/support/log_lines.h"
#include "tests/support/dispatch_request.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace office_markdown;
using namespace office_fixture;

namespace {

// The 600 zero bytes carry no text, so a converter can recognise this file by its container and
// the stream name WordDocument, but not by readable content.
QByteArray compoundWordFile()
{
    return cfb_fixture::build({{QStringLiteral("WordDocument"), QByteArray(600, '\0')}});
}

// The relationship target media/image1.png is relative to the word folder, which is why the entry
// itself is word/media/image1.png. The two leading spaces in the text let the tests see that the
// converted paragraph is trimmed.
QVector<Entry> pictureDocx()
{
    return docxEntries(para("  Text with a picture") + "<w:p>" + pictureRun("rIdA") + "</w:p>",
                       {{"rIdA", "media/image1.png"}})
        + QVector<Entry> {{"word/media/image1.png", markdown_test::pngBytes(3, 2)}};
}

} // namespace

// Each file carries a name that is misleading, or at least no proof of its content. A presentation
// called deck.docx must come out as slides, and a PDF called paper.docx must be refused as a PDF.
TEST(OfficeMarkdownConvert, TheContentDecidesTheConverter)
{
    const QString dir = glimra_test::makeTempDir(QStringLiteral("sniff"));
    auto file = [&](const char* name, const QByteArray& bytes) {
        return glimra_test::writeFile(dir + QLatin1Char('/') + QLatin1String(name), bytes);
    };
    // Two parts are enough to be taken for a presentation here: there is no content type list and
    // no slide relationship part.
    const QVector<Entry> deck {{"ppt/presentation.xml", "<p/>"}, {"ppt/slides/slide1.xml", slide(slideText("Deck"))}};
    // Building the table also writes the files, because each path is the result of a call to the
    // lambda. The last path is put together without that call, so the file does not exist when it
    // is converted.
    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {file("deck.docx", zip_fixture::build(deck)), "# deck.docx\n\n## Slide 1\n\nDeck\n"},
        {file("macro.docm", zip_fixture::build(docxEntries(para("m")))), "# macro.docm\n\nm\n"},
        {file("legacy.docx", compoundWordFile()), "ERROR: Unsupported OpenXML content: doc"},
        {file("paper.docx", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"), "ERROR: Unsupported OpenXML content: pdf"},
        {file("notes.docx", "just some text, not a package"), "ERROR: File is not a valid OpenXML ZIP package"},
        {file("empty.docx", ""), "ERROR: File is empty"},
        {file("notes.txt", "plain"), "ERROR: Unsupported OpenXML content: unknown"},
        {dir + QStringLiteral("/gone.docx"), "ERROR: Unable to open gone.docx: "},
    };
    for (const auto& c : cases) {
        ConversionResult result;
        // Old values are planted in the result first. A failed conversion has to clear them, or a
        // caller reusing the object would show the previous document's Markdown and warnings
        // beside an error.
        result.markdown = QStringLiteral("stale");
        result.warnings = QStringList {QStringLiteral("stale")};
        const QString text = convertText(c.path, &result);
        // Only the start is compared, since the message for the missing file goes on after its
        // last colon with a reason that is not fixed here.
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.expected))) << c.path.toStdString() << ": " << text.toStdString();
        if (text.startsWith(QLatin1String("ERROR"))) {
            EXPECT_TRUE(result.markdown.isEmpty() && result.warnings.isEmpty() && result.assetDirectory.isEmpty());
        } else {
            // Successful text starts without white space and ends in exactly one line feed,
            // whichever converter produced it.
            EXPECT_FALSE(text.at(0).isSpace());
            EXPECT_TRUE(text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1String("\n\n")));
        }
    }
    // The outcome must also be available from the return value alone, with null for both outputs.
    // Case 2 is the old binary Word file and case 0 the presentation, so one refusal and one
    // success are covered.
    EXPECT_FALSE(convert(cases[2].path, glimra_test::dispatchRequest(cases[2].path).format, nullptr, nullptr));
    EXPECT_TRUE(convert(cases[0].path, glimra_test::dispatchRequest(cases[0].path).format, nullptr, nullptr));
}

// The cache folder is named after a file version, so the test first works out the name itself,
// then checks the permissions inside it, changes the file's time and finally looks at the fallback
// location.
TEST(OfficeMarkdownConvert, CacheFolderPerFileVersion)
{
    const QString dataHome = glimra_test::makeTempDir(QStringLiteral("xdg"));
    // Qt derives the application data folder from this variable on Linux. It is redirected before
    // the first cache call and put back at the end, because the environment is shared by the whole
    // test process.
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    const QString path = writePackage(QStringLiteral("cached.docx"), pictureDocx());

    // Rebuilds the expected name independently of the converter: absolute path, size and
    // modification time in milliseconds, joined by bars and hashed. For example
    // "/tmp/a.docx|1200|1700000000000" becomes 40 hexadecimal digits. The file is inspected anew
    // on each call, so the same lambda serves again after the time has changed.
    auto expectedFolder = [&] {
        const QFileInfo info(path);
        const QByteArray input = (info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size())
                                  + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch()))
                                     .toUtf8();
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
            + QStringLiteral("/office-markdown-cache/")
            + QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha1).toHex());
    };
    const QString first = expectedFolder();
    // Shows that the redirection took effect. Without it the permission checks below would be
    // looking at the user's real data folder.
    EXPECT_TRUE(first.startsWith(dataHome + QLatin1Char('/'))) << first.toStdString();
    EXPECT_EQ(cacheDirectory(path), first);
    // Asking twice must give the same folder, so the name may not depend on a counter or on
    // whether the folder already exists.
    EXPECT_EQ(cacheDirectory(path), first);

    ConversionResult result;
    // With mask 022 a plain mkdir would give 0755 and a plain new file 0644. The stricter modes
    // expected below can therefore come only from the cache code asking for them. The old mask is
    // restored straight after the conversion.
    const mode_t savedMask = ::umask(022);
    convertText(path, &result);
    ::umask(savedMask);
    EXPECT_EQ(result.assetDirectory, first);
    const QString picture = first + QStringLiteral("/docx/media/image1.png");
    EXPECT_TRUE(QFile::exists(picture));
    // Pictures taken from a document are the user's alone, whatever the umask:
    // every folder the cache made is 0700 and the picture 0600.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(picture).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Climbs from docx/media up to, but not including, the data folder made by the test. This
    // covers the parent folders that had to be created on the way as well as the last one.
    for (QString folder = QFileInfo(picture).absolutePath(); folder != dataHome;
         folder = QFileInfo(folder).absolutePath()) {
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0) << folder.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
    }

    // A touched file is another version with a folder of its own; the old one stays.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Path and size stay the same and only the time moves back by an hour, so a different folder
    // name proves that the time is part of the key.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    const QString touched = expectedFolder();
    EXPECT_NE(touched, first);
    EXPECT_EQ(cacheDirectory(path), touched);
    EXPECT_TRUE(QFileInfo::exists(first));

    // Without an application data folder: the private per-user temporary folder.
    const QString fallback = cacheBaseFolder(QString());
    EXPECT_EQ(fallback, platform::userTempFolder());
    // The user id in the folder name keeps the temporary folders of two users on one machine
    // apart.
    EXPECT_TRUE(fallback.contains(QStringLiteral("Glimra-%1").arg(::getuid())));
    EXPECT_EQ(QFileInfo(fallback).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    // A base folder that is not empty is handed back unchanged; the temporary folder is used just
    // for the empty string above.
    EXPECT_EQ(cacheBaseFolder(QStringLiteral("/data/app")), QStringLiteral("/data/app"));

    qputenv("XDG_DATA_HOME", savedHome);
}

// One conversion serves two readers: the view keeps short links into the cache folder, while the
// Markdown handed back for copying has the picture bytes written into it.
TEST(OfficeMarkdownRendererTest, ShowsCachedPicturesAndCopiesDataUris)
{
    OfficeMarkdownRenderer renderer;
    EXPECT_EQ(renderer.name(), QStringLiteral("Office Markdown"));
    EXPECT_EQ(renderer.target(), PreviewTarget::TextBrowser);

    const QString path = writePackage(QStringLiteral("shown.docx"), pictureDocx());
    QTextBrowser view;
    QString markdown;
    QString error;
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &markdown, &error))
        << error.toStdString();
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Text with a picture")));

    // The view reads the picture from the cache folder.
    const QString cache = cacheDirectory(path);
    // The closing slash matters. When a relative link is resolved, whatever follows the last slash
    // of the base is dropped, so without it docx/media/image1.png would be looked up beside the
    // cache folder instead of inside it.
    EXPECT_EQ(view.document()->baseUrl(), QUrl::fromLocalFile(cache + QLatin1Char('/')));
    EXPECT_TRUE(view.document()->toHtml().contains(QLatin1String("docx/media/image1.png")));
    // Loading through the resolved address proves that the file is really there and readable,
    // which the link text in the HTML alone would not.
    const QVariant picture = view.loadResource(QTextDocument::ImageResource,
                                               view.document()->baseUrl().resolved(QUrl(QStringLiteral("docx/media/image1.png"))));
    EXPECT_FALSE(picture.isNull());

    // The copy carries the picture itself.
    const QString uri = QStringLiteral("data:image/png;base64,")
        + QString::fromLatin1(markdown_test::pngBytes(3, 2).toBase64());
    // An exact comparison: title, trimmed paragraph and picture, with the link replaced by the
    // encoded bytes and nothing left that points into the cache.
    EXPECT_EQ(markdown, QStringLiteral("# shown.docx\n\nText with a picture\n\n![Image](%1)\n").arg(uri));

    const QString log = glimra_test::hostLogLines(QCoreApplication::applicationPid()).join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("OfficeMarkdownRenderer.renderFile"))) << "the span names the renderer";
    EXPECT_TRUE(log.contains(QStringLiteral("path=") + path));
}

// View and output string are filled beforehand, so a renderer that cleared either one before
// knowing whether the conversion worked would be noticed.
TEST(OfficeMarkdownRendererTest, FailureLeavesViewAndCopyAlone)
{
    OfficeMarkdownRenderer renderer;
    QTextBrowser view;
    view.setPlainText(QStringLiteral("before"));
    QString markdown = QStringLiteral("kept");
    QString error;
    const QString path = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/empty.docx"), "");
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &markdown, &error));
    // The renderer reports the bare reason. The "ERROR: " prefix belongs to the text form that
    // convertText returns.
    EXPECT_EQ(error, QStringLiteral("File is empty"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("before"));
    EXPECT_EQ(markdown, QStringLiteral("kept"));
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &error));
}

// Two barriers are tested in turn: cell text that looks like a picture link is escaped during
// conversion, and the embedding step by itself refuses files outside its folder.
TEST(OfficeMarkdownRendererTest, CopiesEmbedOnlyTheConversionsOwnPictures)
{
    const QString outside = glimra_test::makeTempDir(QStringLiteral("outside"));
    const QByteArray png = markdown_test::pngBytes(1, 1);
    glimra_test::writeFile(outside + QStringLiteral("/p.png"), png);

    // Document text naming a local picture stays text.
    const QString path = writePackage(
        QStringLiteral("cells.xlsx"),
        xlsxEntries({{"S", "worksheets/sheet1.xml"}},
                    {{"xl/worksheets/sheet1.xml",
                      worksheet("<row><c r=\"A1\" t=\"inlineStr\"><is><t>![x](" + outside.toUtf8()
                                + "/p.png)</t></is></c></row>")}}));
    QTextBrowser view;
    QString markdown;
    ASSERT_TRUE(OfficeMarkdownRenderer().renderFile(glimra_test::dispatchRequest(path), view, &markdown, nullptr));
    EXPECT_FALSE(markdown.contains(QLatin1String("data:")));
    // The brackets are escaped, so Markdown reads the cell as plain text and the embedding step
    // finds no picture link to follow.
    EXPECT_TRUE(markdown.contains(QStringLiteral("!\\[x\\](%1/p.png)").arg(outside)));

    // And the embedding itself never leaves the folder it is given.
    const QString cache = glimra_test::makeTempDir(QStringLiteral("cache"));
    // This write comes before the link below because it brings docx/media into being, and the link
    // needs that folder.
    glimra_test::writeFile(cache + QStringLiteral("/docx/media/in.png"), png);
    // The link lies inside the cache while its target lies outside. Comparing path text alone
    // would accept it, so the check has to follow the link to the real file.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/p.png"), cache + QStringLiteral("/docx/media/link.png")));
    const QString uri = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    // One picture inside the folder is embedded. The other three reach outside by an absolute
    // path, by a relative path that climbs out and by a symbolic link, and their Markdown must
    // come back unchanged.
    const struct {
        QString markdown;
        QString expected;
    } cases[] = {
        {QStringLiteral("![a](docx/media/in.png)"), QStringLiteral("![a](%1)").arg(uri)},
        {QStringLiteral("![a](%1/p.png)").arg(outside), QStringLiteral("![a](%1/p.png)").arg(outside)},
        {QStringLiteral("![a](%1)").arg(QDir(cache).relativeFilePath(outside + QStringLiteral("/p.png"))),
         QStringLiteral("![a](%1)").arg(QDir(cache).relativeFilePath(outside + QStringLiteral("/p.png")))},
        {QStringLiteral("![a](docx/media/link.png)"), QStringLiteral("![a](docx/media/link.png)")},
    };
    for (const auto& c : cases) {
        // The same folder is passed twice, once as the base for relative links and once as the
        // boundary. The unconfined call below shows that the refusals come from the boundary and
        // not from an unreadable file.
        EXPECT_EQ(MarkdownRenderer::embedLocalImagesWithin(c.markdown, cache, cache), c.expected) << c.markdown.toStdString();
        // Unconfined, every one of them names a readable picture.
        EXPECT_EQ(MarkdownRenderer::embedLocalImages(c.markdown, cache), QStringLiteral("![a](%1)").arg(uri));
    }
}
