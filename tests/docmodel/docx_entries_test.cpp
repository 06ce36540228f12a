/*
 * Builds one small DOCX package in memory and feeds it to the three import entries: from bytes,
 * from a file, and lazily from a file. The first two put picture bytes into the model. The lazy
 * one stores a part name and leaves two callables on the document, loadPart and sourceUnchanged,
 * that go back to the archive. The models are compared through their JSON text, and the later
 * tests cover files that are empty, missing, not a package, or changed while a build is running.
 */
#include "docmodel/document_json.h"
#include "docmodel/docx_import.h"
#include "tests/docmodel/docx_fixture.h"
#include "tests/support/docmodel_checker.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace docmodel;

namespace {

// The eight-byte PNG signature followed by plain text. The tests compare these bytes and do not
// decode them, so no real image data is needed.
const QByteArray kPicture = "\x89PNG\r\n\x1A\n lazily read picture";

QByteArray richPackage()
{
    const QByteArray drawing = "<w:p><w:r><w:t>pic</w:t><w:drawing><wp:inline><wp:extent cx='914400' cy='914400'/>"
                               "<a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed='rIdImg'/>"
                               "</pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing>"
                               "<w:footnoteReference w:id='1'/></w:r></w:p>";
    const QByteArray body = drawing + "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
        "<w:sectPr><w:headerReference w:type='default' r:id='rIdH'/></w:sectPr>";
    // Relationship targets are relative to the folder of word/document.xml, so media/image1.png
    // here and word/media/image1.png below name the same part.
    return docx_fixture::package(
        body, {{"rIdImg", "image", "media/image1.png"}, {"rIdH", "header", "header1.xml"}},
        {{"word/media/image1.png", kPicture},
         {"word/header1.xml", docx_fixture::partXml("w:hdr", "<w:p><w:r><w:t>head</w:t></w:r></w:p>")},
         {"word/footnotes.xml",
          docx_fixture::partXml("w:footnotes", "<w:footnote w:id='1'><w:p><w:r><w:t>note</w:t></w:r></w:p></w:footnote>")}});
}

} // namespace

TEST(DocxEntries, TheThreeEntriesGiveOneModel)
{
    const QByteArray bytes = richPackage();
    const QString path = docx_fixture::writePackage("rich.docx", bytes);
    Document fromBytes;
    Document fromFile;
    Document lazy;
    QString error;
    ASSERT_TRUE(buildDocxPreviewModelFromBytes(bytes, &fromBytes, &error)) << qPrintable(error);
    ASSERT_TRUE(buildDocxPreviewModelFromFile(path, &fromFile, &error)) << qPrintable(error);
    ASSERT_TRUE(buildDocxPreviewModel(path, &lazy, &error)) << qPrintable(error);
    for (const Document* document : {&fromBytes, &fromFile, &lazy})
        EXPECT_TRUE(docmodel_checker::check(*document).isEmpty());

    EXPECT_EQ(documentToJson(fromFile), documentToJson(fromBytes));
    // An eager model already holds its data, so neither callable is set on it.
    EXPECT_FALSE(fromBytes.loadPart);
    EXPECT_FALSE(fromFile.sourceUnchanged);
    ASSERT_EQ(fromBytes.objects.size(), 1u);
    EXPECT_EQ(fromBytes.objects[0].imageBytes, kPicture);

    // The lazy model names the picture's part instead of holding its bytes.
    ASSERT_EQ(lazy.objects.size(), 1u);
    EXPECT_EQ(lazy.objects[0].partName, "word/media/image1.png");
    EXPECT_TRUE(lazy.objects[0].imageBytes.isEmpty());
    ASSERT_TRUE(lazy.loadPart);
    lazy.objects[0].imageBytes = lazy.loadPart(lazy.objects[0].partName);
    EXPECT_EQ(documentToJson(lazy), documentToJson(fromBytes));

    // The readers keep the archive alive wherever the document goes.
    Document moved(std::move(lazy));
    // From here on lazy is moved from, so the callables must be reached through moved.
    EXPECT_EQ(moved.loadPart("word/media/image1.png"), kPicture);
    EXPECT_TRUE(moved.sourceUnchanged());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("tail");
    // Closing flushes what QFile has buffered, so the longer file is on disk before
    // sourceUnchanged looks at it again.
    file.close();
    EXPECT_FALSE(moved.sourceUnchanged());
}

TEST(DocxEntries, FileFailures)
{
    const QString empty = docx_fixture::writePackage("empty.docx", QByteArray());
    struct Case {
        const char* name;
        QString path;
        bool lazy;
        QString error; // prefix
    };
    // The same empty file gives two texts: the eager entry reports emptiness as such, while the
    // lazy one reports that it found no ZIP package.
    const std::vector<Case> cases = {
        {"empty file", empty, false, "File is empty"},
        {"empty file, lazily", empty, true, "File is not a valid OpenXML ZIP package"},
        {"missing file", empty + ".missing", false, "Unable to open "},
        {"missing file, lazily", empty + ".missing", true, "Unable to open "},
        {"not a package, lazily", docx_fixture::writePackage("text.docx", "plain text"), true,
         "File is not a valid OpenXML ZIP package"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        // Puts a block into the document beforehand, so that the empty mainStory checked below
        // shows that a failed build clears what the caller passed in.
        document.mainStory.emplace_back();
        QString error;
        const bool built = c.lazy ? buildDocxPreviewModel(c.path, &document, &error)
                                  : buildDocxPreviewModelFromFile(c.path, &document, &error);
        EXPECT_FALSE(built);
        EXPECT_TRUE(error.startsWith(c.error)) << qPrintable(error);
        EXPECT_TRUE(document.mainStory.empty());
        EXPECT_FALSE(document.loadPart);
    }
    // Both outputs may be null. The file is one that fails in any case, so this covers the failure
    // path and not a successful build without a document.
    EXPECT_FALSE(buildDocxPreviewModel(empty, nullptr, nullptr));
    EXPECT_FALSE(buildDocxPreviewModelFromFile(empty, nullptr, nullptr));
}

TEST(DocxEntries, LazyBuildFailsWithATextWhenTheFileChangesMidBuild)
{
    const QByteArray bytes = richPackage();
    struct Case {
        const char* name;
        // Returns void because the ASSERT macros need that; a failed one leaves the lambda, not
        // the test.
        std::function<void(const QString&)> change;
    };
    const std::vector<Case> cases = {
        {"rewritten in place",
         [](const QString& path) {
             // Truncating keeps the same file at the path, so a handle that is already open sees
             // the new content.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("replaced");
         }},
        {"replaced by another file",
         [](const QString& path) {
             // The replacement is made by the same function as the original, so its size and
             // content do not give the change away. The rename puts a different file at the path,
             // while a handle opened earlier still reads the old one. This relies on std::rename
             // replacing an existing target, as it does on POSIX systems.
             const QString other = path + ".new";
             QFile::remove(other);
             QFile file(other);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(richPackage());
             file.close();
             ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = docx_fixture::writePackage("changing.docx", bytes);
        Document document;
        QString error;
        // The callback runs inside the build, after the entry has been given an intact file. Both
        // kinds of change must end in the same text and leave no callable behind.
        EXPECT_FALSE(buildDocxPreviewModelObserved(path, &document, &error, [&] { c.change(path); }));
        EXPECT_EQ(error, "The file changed while it was being read");
        EXPECT_FALSE(document.loadPart);
        EXPECT_FALSE(document.sourceUnchanged);
    }
}
