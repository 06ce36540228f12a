/*
 * Runs the Markdown uploader against a fake document service and checks what it sends, what it
 * returns and how it fails. A test creates the fake, may replace the answer of one tool with
 * onTool, publishes the address and a token through useService, then calls upload and inspects
 * both the result and the requests the fake recorded. The sources of the token and the address are
 * process-wide (environment variables, the "otl" settings, the working folder), so the fixture
 * clears them around each test. Title splitting, file naming and token lookup are also checked
 * directly, without a service.
 */
#include "preview/markdown_upload.h"

#include "core/settings_store.h"
#include "tests/preview/support/fake_mcp_server.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using glimra_test::FakeDocumentService;
using glimra_test::FakeHttpReply;
using glimra_test::FakeHttpRequest;

namespace {

// Text that does not parse gives an empty object instead of a failure, so a typo in an expected
// JSON shows up as a mismatch with {}.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The token sources and the service address, reset around each test.
class UploadFlow : public ::testing::Test {
protected:
    // Clearing up front keeps a token set on the developer's machine from deciding the outcome.
    void SetUp() override { clearSources(); }
    void TearDown() override
    {
        clearSources();
        // TokenSourcesInOrder moves into a temporary folder; the tests after it must not inherit
        // that.
        QDir::setCurrent(startFolder_);
    }

    static void clearSources()
    {
        for (const char* name : {"KDOC_TOKEN", "KINGSOFT_DOCS_TOKEN", "GLIMRA_DOCS_HOST"})
            qunsetenv(name);
        QSettings settings = openSettings();
        // Removing the group name removes the keys below it too, "otl/token" among them.
        settings.remove(QStringLiteral("otl"));
    }

    // Must run before upload, and again for each new fake, because the address belongs to one
    // service object. FourCallsInOrder expects this same token in the Authorization header.
    static void useService(const FakeDocumentService& service)
    {
        qputenv("GLIMRA_DOCS_HOST", service.address().toUtf8());
        qputenv("KDOC_TOKEN", "flow-token");
    }

    static bool upload(const QString& hint, const QString& markdown, OtlUploadResult* result, QString* error)
    {
        document_service::McpTiming timing;
        // The short timeout ends the cases whose service never answers, and the zero pause lets a
        // call that is tried five times fail without waiting between tries.
        timing.requestTimeoutMs = 300;
        timing.retryPauseMs = 0;
        return OtlMarkdownUploader::uploadMarkdown(hint, markdown, result, error, timing);
    }

    // Initialised when the fixture is constructed, before the test body can change the folder.
    const QString startFolder_ = QDir::currentPath();
};

} // namespace

TEST_F(UploadFlow, TokenSourcesInOrder)
{
    struct Case {
        const char* setting;
        const char* kdoc;
        const char* kingsoft;
        const char* token;
    };
    // A null pointer leaves a source unset, while a blank string sets it without a usable value;
    // both must fall through to the next source. In the third row the setting is three spaces and
    // KDOC_TOKEN is empty, so " from-kingsoft " wins and comes back trimmed.
    const Case cases[] = {
        {" from-settings ", "from-kdoc", "from-kingsoft", "from-settings"},
        {"", " from-kdoc\t", "from-kingsoft", "from-kdoc"},
        {"   ", "", " from-kingsoft ", "from-kingsoft"},
        {nullptr, "  ", "from-kingsoft", "from-kingsoft"},
        {nullptr, nullptr, nullptr, ""},
    };
    // A ".env" file in the working folder is never read: it may belong to anyone.
    const QString folder = glimra_test::makeTempDir(QStringLiteral("dotenv"));
    // The last case sets no source at all, so reading this file would give "from-dotenv" where an
    // empty token is expected.
    glimra_test::writeFile(folder + QStringLiteral("/.env"), "KDOC_TOKEN=from-dotenv\n");
    QDir::setCurrent(folder);

    for (const Case& c : cases) {
        // Null entries write nothing, so without this a value from the previous case would still
        // be in force.
        clearSources();
        if (c.setting)
            openSettings().setValue(QStringLiteral("otl/token"), QString::fromUtf8(c.setting));
        if (c.kdoc)
            qputenv("KDOC_TOKEN", c.kdoc);
        if (c.kingsoft)
            qputenv("KINGSOFT_DOCS_TOKEN", c.kingsoft);
        QString error;
        EXPECT_EQ(otl_upload::resolveOtlToken(&error), QString::fromUtf8(c.token));
        // An error text must be present exactly when no token was found.
        EXPECT_EQ(error.isEmpty(), *c.token != '\0') << error.toStdString();
    }
}

// Each attempt lacks one precondition while the other two hold, so the message can be tied to that
// one cause.
TEST_F(UploadFlow, RefusesBeforeSendingAnything)
{
    FakeDocumentService service;
    // Filled beforehand to show that a refused upload also clears the caller's old result.
    OtlUploadResult result {QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")};
    QString error;

    useService(service);
    EXPECT_FALSE(upload(QStringLiteral("x"), QStringLiteral(" \n\t\n "), &result, &error));
    EXPECT_EQ(error, QStringLiteral("Markdown content is empty."));
    EXPECT_TRUE(result.fileId.isEmpty() && result.linkUrl.isEmpty() && result.name.isEmpty());

    qunsetenv("KDOC_TOKEN");
    EXPECT_FALSE(upload(QStringLiteral("x"), QStringLiteral("text"), &result, &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("Missing OTL token."))) << error.toStdString();

    // The token is put back so that only the address is missing now.
    qputenv("KDOC_TOKEN", "t");
    qunsetenv("GLIMRA_DOCS_HOST");
    EXPECT_FALSE(upload(QStringLiteral("x"), QStringLiteral("text"), &result, &error));
    EXPECT_TRUE(error.contains(QLatin1String("GLIMRA_DOCS_HOST"))) << error.toStdString();

    // Requests add up over the three attempts, so one check covers them all, the handshake
    // included.
    EXPECT_TRUE(service.server().requests().isEmpty());
}

TEST_F(UploadFlow, FourCallsInOrder)
{
    FakeDocumentService service;
    service.setSessionId("sess");
    useService(service);
    OtlUploadResult result;
    // A successful upload must also wipe an error text left from earlier.
    QString error = QStringLiteral("stale");
    // The heading should win over the hint "report" as title and file name, and the tags in the
    // body should arrive escaped.
    const QString markdown = QStringLiteral("\n# Quarterly figures\n\nRevenue <b>rose</b>.\n");
    ASSERT_TRUE(upload(QStringLiteral("report"), markdown, &result, &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(result.fileId, QStringLiteral("file-1"));
    // This is the link from the share step; the creation step alone would have given the
    // "/l/file-1" one, as OutcomeOfEachStep shows.
    EXPECT_EQ(result.linkUrl, QStringLiteral("https://docs.invalid/s/abc"));
    EXPECT_EQ(result.name, QStringLiteral("Quarterly figures.otl"));

    QList<FakeHttpRequest> calls;
    // The token is checked on every request, the handshake too, but only tool calls are kept for
    // the order check.
    for (const FakeHttpRequest& request : service.server().requests()) {
        EXPECT_EQ(request.header("Authorization"), QByteArray("Bearer flow-token"));
        if (request.rpcMethod() == QLatin1String("tools/call"))
            calls.append(request);
    }
    EXPECT_EQ(service.server().count(QStringLiteral("initialize")), 1);
    // Fatal on a mismatch, because the at() calls below would otherwise go out of range.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls.at(0).toolName(), QStringLiteral("search_files"));
    // The search serves only to learn a drive_id, so one item of any type is enough; the creation
    // and the share then use that drive.
    EXPECT_EQ(calls.at(0).toolArguments(), object(R"({"type":"all","page_size":1})"));
    EXPECT_EQ(calls.at(1).toolName(), QStringLiteral("create_file"));
    EXPECT_EQ(calls.at(1).toolArguments(),
              object(R"({"drive_id":"drive-1","parent_id":"0","file_type":"file","name":"Quarterly figures.otl"})"));
    EXPECT_EQ(calls.at(2).toolName(), QStringLiteral("otl.insert_content"));
    // The heading has moved to "title" and is gone from "content", so it does not appear twice in
    // the document.
    EXPECT_EQ(calls.at(2).toolArguments(),
              object(R"({"file_id":"file-1","title":"Quarterly figures","content":"Revenue &lt;b&gt;rose&lt;/b&gt;.\n",)"
                     R"("format":"markdown","mode":"prepend"})"));
    EXPECT_EQ(calls.at(3).toolName(), QStringLiteral("share_file"));
    EXPECT_EQ(calls.at(3).toolArguments(),
              object(R"({"drive_id":"drive-1","file_id":"file-1","role_id":"17224744","scope":"company",)"
                     R"("opts":{"allow_perm_apply":true,"close_after_expire":false,"expire_period":0,"expire_time":0}})"));
}

TEST_F(UploadFlow, TitleFromTheLeadingHeading)
{
    struct Case {
        const char* hint;
        const char* markdown;
        const char* title;
        const char* body;
    };
    // Only a single "#" followed by a space, on the first line that is not blank, counts as the
    // title. In the second row the blank lines around the heading and the spaces around its text
    // go, while the blank line between "Body" and "More" stays. Without such a heading the hint is
    // the title and the text is kept whole; a blank hint gives "Markdown Document".
    const Case cases[] = {
        {"report", "# Quarterly figures\n\nOne line.", "Quarterly figures", "One line."},
        {"report", "\n  \n#   Spaced title   \n\n\nBody\n\nMore", "Spaced title", "Body\n\nMore"},
        {"report", "Prose first\n# Heading", "report", "Prose first\n# Heading"},
        {"report", "## Level two\nx", "report", "## Level two\nx"},
        {"report", "#NoSpace\nx", "report", "#NoSpace\nx"},
        {"  ", "plain", "Markdown Document", "plain"},
        {"q3.report", "# Only a heading", "Only a heading", ""},
    };
    for (const Case& c : cases) {
        const OtlDocumentText text = otl_upload::splitLeadingTitle(QString::fromUtf8(c.hint), QString::fromUtf8(c.markdown));
        EXPECT_EQ(text.title, QString::fromUtf8(c.title)) << c.markdown;
        EXPECT_EQ(text.body, QString::fromUtf8(c.body)) << c.markdown;
    }
    // The suffix is recognised in any case but only at the very end, so "Notes.otl.md" still gets
    // one appended.
    EXPECT_EQ(otl_upload::otlFileName(QStringLiteral("Notes.OTL")), QStringLiteral("Notes.OTL"));
    EXPECT_EQ(otl_upload::otlFileName(QStringLiteral("Notes")), QStringLiteral("Notes.otl"));
    EXPECT_EQ(otl_upload::otlFileName(QStringLiteral("Notes.otl.md")), QStringLiteral("Notes.otl.md.otl"));
}

TEST_F(UploadFlow, OutcomeOfEachStep)
{
    using Tool = FakeDocumentService::ToolHandler;
    // The JSON is parsed once and captured by value, so the handler can answer repeated calls
    // after this lambda has returned.
    auto payload = [](const char* json) -> Tool {
        const QJsonObject body = object(json);
        return [body](const FakeHttpRequest& request, int) { return FakeHttpReply::toolPayload(request, body); };
    };
    const Tool rpcError = [](const FakeHttpRequest& request, int) { return FakeHttpReply::rpcError(request); };
    // The text claims code 0 on purpose: the isError flag must outweigh it.
    const Tool toolError = [](const FakeHttpRequest& request, int) {
        return FakeHttpReply::result(request, object(R"({"isError":true,"content":[{"type":"text","text":"{\"code\":0}"}]})"));
    };
    const Tool hang = [](const FakeHttpRequest&, int) { return FakeHttpReply::hang(); };

    struct Case {
        const char* name;
        const char* tool;
        Tool handler;
        bool ok;
        const char* errorStart; // checked when not ok
        const char* link;       // checked when ok
        int toolCalls;          // calls of `tool` made
    };
    // Search and share are repeated when rejected, five calls in all, while creation and insertion
    // are sent once even when no answer comes, since a repeat could create or write twice. An
    // insertion succeeds only with the number 0 as its code: a missing code, the text "0" and 5
    // all fail. A failed share is no failure of the upload, as the document already exists.
    const Case cases[] = {
        {"share fails, creation link stands", "share_file", rpcError, true, "", "https://docs.invalid/l/file-1", 5},
        {"share gives no url", "share_file", payload(R"({"data":{"url":"  "}})"), true, "", "https://docs.invalid/l/file-1", 1},
        {"insert answers code 0", "otl.insert_content", payload(R"({"data":{"code":0}})"), true, "",
         "https://docs.invalid/s/abc", 1},
        {"insert answers nothing", "otl.insert_content", payload(R"({"data":{}})"), false,
         "Unable to write Markdown to OTL.", "", 1},
        {"insert code as text", "otl.insert_content", payload(R"({"code":"0"})"), false,
         "Unable to write Markdown to OTL.", "", 1},
        {"insert code 5", "otl.insert_content", payload(R"({"code":5,"result":"fail"})"), false,
         "Unable to write Markdown to OTL.", "", 1},
        {"insert flagged as error", "otl.insert_content", toolError, false,
         "MCP tool call failed: otl.insert_content", "", 1},
        {"insert without answer", "otl.insert_content", hang, false, "Request failed: ", "", 1},
        {"insert rejected", "otl.insert_content", rpcError, false, "MCP tool call failed: otl.insert_content", "", 1},
        {"creation without id", "create_file", payload(R"({"data":{"id":" ","link_url":"x"}})"), false,
         "Unable to create OTL document.", "", 1},
        {"creation without answer", "create_file", hang, false, "Request failed: ", "", 1},
        {"creation flagged as error", "create_file", toolError, false, "MCP tool call failed: create_file", "", 1},
        {"search finds no drive", "search_files", payload(R"({"items":[{"file":{"drive_id":" "}},{"file":{}}]})"), false,
         "Unable to parse drive_id.", "", 1},
        {"search rejected", "search_files", rpcError, false, "MCP tool call failed: search_files", "", 5},
    };
    for (const Case& c : cases) {
        // A fresh fake per case starts the call counts at zero and leaves the tools not named in
        // the case with their default answers.
        FakeDocumentService service;
        service.onTool(QString::fromUtf8(c.tool), c.handler);
        useService(service);
        OtlUploadResult result;
        QString error;
        const bool ok = upload(QStringLiteral("hint"), QStringLiteral("# T\nbody"), &result, &error);
        EXPECT_EQ(ok, c.ok) << c.name << ": " << error.toStdString();
        if (ok) {
            EXPECT_EQ(result.linkUrl, QString::fromUtf8(c.link)) << c.name;
            EXPECT_EQ(result.fileId, QStringLiteral("file-1")) << c.name;
        } else {
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.errorStart))) << c.name << ": " << error.toStdString();
            // Holds for the insertion cases too, where a file was already created by the time the
            // step failed.
            EXPECT_TRUE(result.fileId.isEmpty() && result.linkUrl.isEmpty()) << c.name;
        }
        EXPECT_EQ(service.server().count(QString::fromUtf8(c.tool)), c.toolCalls) << c.name;
        // Nothing after a failed step is attempted.
        if (!ok) {
            EXPECT_EQ(service.server().count(QStringLiteral("share_file")), 0) << c.name;
        }
    }

    // A share that fails leaves an empty link when the creation had none either.
    FakeDocumentService service;
    // The fields sit at the top level here instead of under "data", and the id must be found all
    // the same.
    service.onTool(QStringLiteral("create_file"), payload(R"({"id":"file-1","name":"T.otl"})"));
    service.onTool(QStringLiteral("share_file"), rpcError);
    useService(service);
    OtlUploadResult result;
    QString error;
    EXPECT_TRUE(upload(QStringLiteral("hint"), QStringLiteral("body"), &result, &error));
    EXPECT_TRUE(result.linkUrl.isEmpty());
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

// An empty search payload fails with no message, unlike a list of items without a drive_id.
// Callers must therefore go by the return value and not by whether the error is empty.
TEST_F(UploadFlow, EmptySearchPayloadFailsWithoutText)
{
    FakeDocumentService service;
    service.onTool(QStringLiteral("search_files"), [](const FakeHttpRequest& request, int) {
        return FakeHttpReply::toolPayload(request, QJsonObject());
    });
    useService(service);
    QString error = QStringLiteral("stale");
    // The result pointer may be null; the upload is still attempted and reports failure through
    // its return value.
    EXPECT_FALSE(upload(QStringLiteral("hint"), QStringLiteral("body"), nullptr, &error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(service.server().count(QStringLiteral("create_file")), 0);
}
