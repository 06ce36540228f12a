#include "docmodel/document.h"
#include "office/document_import_slots.h"
#include "office/docx_text_document.h"
#include "tests/office/docx_html_fakes.h"
#include "tests/office/recording_text_edit.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString docxFile(const QByteArray& text)
{
    const QByteArray document =
        "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:body></w:document>";
    return glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/d.docx"),
                                  zip_fixture::build({{"word/document.xml", document}}));
}

QStringList hostLogSince(int from)
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid()).mid(from);
}

int hostLogSize()
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid()).size();
}

docx_html_fakes::Builder* htmlBuilder()
{
    return new docx_html_fakes::Builder([](DocxHtmlResult* result, QString*) {
        result->html = QStringLiteral("<p>From the builder</p>")
            + docx_html_fakes::pictureBlock(result, QStringLiteral("1"), 20, Qt::red);
        return true;
    });
}

// Installs importers whose model page names the count of blocks.
struct ModelHtml {
    class Importers : public document_import_services::DocumentImporters {
    public:
        bool importDocument(DocumentFormat, const QString&, docmodel::Document*, QString*) const override
        {
            return false;
        }
        QString documentToHtml(const docmodel::Document& document) const override
        {
            return QStringLiteral("<p>From the model, %1 blocks</p>").arg(document.mainStory.size());
        }
    };

    ModelHtml() { document_import_services::documentImporters().install(std::make_shared<const Importers>()); }
    ~ModelHtml() { document_import_services::documentImporters().install(nullptr); }
};

TEST(DocxTextDocument, HtmlPathWithPicturesRegisteredFirst)
{
    std::unique_ptr<docx_html_fakes::Builder> builder(htmlBuilder());
    const ModelHtml model;
    // On show, as in the preview: the view lays the document out as it is set.
    RecordingTextEdit edit;
    edit.resize(400, 300);
    edit.show();
    QString error;
    const int from = hostLogSize();
    const bool ok = renderDocxTextDocument(docxFile("Hello"), false, &edit, &error);
    ASSERT_TRUE(ok) << error.toStdString();
    EXPECT_TRUE(builder->sawInlineFloatingObjects());
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("From the builder")));
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("adapted")));
    EXPECT_TRUE(edit.asked.filter(QStringLiteral("docx-image")).isEmpty()) << edit.asked.join(' ').toStdString();
    EXPECT_EQ(edit.document()->defaultFont().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(hostLogSince(from).filter(QStringLiteral("renderDocxTextDocument ready images=1 blocks=0")).size(), 1);
}

TEST(DocxTextDocument, ModelPathAndItsFallback)
{
    std::unique_ptr<docx_html_fakes::Builder> builder(htmlBuilder());
    const ModelHtml model;
    QTextEdit edit;
    int from = hostLogSize();
    ASSERT_TRUE(renderDocxTextDocument(docxFile("Hello"), true, &edit, nullptr));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("From the model, 1 blocks"));
    EXPECT_EQ(builder->builds(), 0);
    EXPECT_EQ(hostLogSince(from).filter(QStringLiteral("renderDocxTextDocument via DocModel")).size(), 1);

    // A package the model importer rejects still shows the builder's HTML.
    const QString rejected = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/r.docx"),
                                                    zip_fixture::build({{"word/other.xml", "<x/>"}}));
    from = hostLogSize();
    ASSERT_TRUE(renderDocxTextDocument(rejected, true, &edit, nullptr));
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("From the builder")));
    const QStringList lines = hostLogSince(from).filter(QStringLiteral("renderDocxTextDocument "));
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("model failed, fallback to legacy html")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("ready images=1")));
}

TEST(DocxTextDocument, FailuresWithoutTheBuilder)
{
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("kept"));
    QString error;
    EXPECT_FALSE(renderDocxTextDocument(docxFile("Hello"), true, &edit, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("kept"));

    std::unique_ptr<docx_html_fakes::Builder> builder(htmlBuilder());
    error.clear();
    const QString notZip = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/n.docx"), "text");
    EXPECT_FALSE(renderDocxTextDocument(notZip, true, &edit, &error));
    EXPECT_EQ(error, QStringLiteral("File is not a valid OpenXML ZIP package"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("kept"));
}

} // namespace
