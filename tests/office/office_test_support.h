#pragma once

#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "core/render_request.h"
#include "core/settings_store.h"
#include "office/office_render_request.h"
#include "office/page_job.h"
#include "views/pdf_preview_widget.h"
#include "tests/support/dispatch_request.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

// Helpers shared by the Office renderer's tests.
namespace office_test {

inline QString writeTemp(const QString& name, const QByteArray& bytes)
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("office")) + QLatin1Char('/') + name, bytes);
}

// `bytes` at the head of a sparse file of `size` bytes: a file too large to
// read whole that costs no disk space.
QString writeSparse(const QString& name, const QByteArray& bytes, std::int64_t size);

// A request as a dispatch makes it: the file's format now, the environment's switches.
inline RenderRequest requestFor(const QString& path)
{
    return glimra_test::dispatchRequest(path);
}

// A render of the view as the Office renderer begins it, for a path.
inline OfficeRenderRequest beginRender(PageReceiver& view, const QString& path, const QString& type)
{
    return beginOfficeRender(view, requestFor(path), type);
}

// A producer's options from the environment's switches, with a dump label.
inline OfficePageOptions pageOptions(const QString& dumpLabel = QString())
{
    return officePageOptions(renderSwitches(), dumpLabel);
}

// A producer's job of `path` at `width`, its pages into onPage.
inline OfficePageJob pageJob(const QString& path, int width, PageImageCallback onPage = {},
                             const OfficePageOptions& options = OfficePageOptions())
{
    OfficePageJob job;
    job.path = path;
    job.widthPx = width;
    job.onPage = std::move(onPage);
    job.options = options;
    return job;
}

inline QStringList logLines()
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid());
}

// The log lines containing `needle` written after the first `from` lines.
inline QStringList logLinesSince(int from, const QString& needle)
{
    return logLines().mid(from).filter(needle);
}

// The texts of the view's scene items (placeholder and notices).
QStringList sceneTexts(const PdfPreviewWidget& view);

// A DOCX package around the body content (w: and r: declared) with the
// document's relationship entries and further parts.
QByteArray docxPackage(const QByteArray& body, const QByteArray& documentRels = QByteArray(),
                       const QVector<zip_fixture::Entry>& parts = {});
// The same package with its main-part relationship naming a part that is not
// there: the document model refuses it, the HTML builder (which reads
// word/document.xml) does not.
QByteArray docxPackageForHtmlOnly(const QByteArray& body, const QByteArray& documentRels = QByteArray(),
                                  const QVector<zip_fixture::Entry>& parts = {});
// A paragraph of one run of text, and one that starts a new page.
QByteArray docxParagraph(const QByteArray& text);
QByteArray docxPageBreak();
// `count` pages reading "page 1", "page 2" ..., after firstPageExtra.
QByteArray docxPages(int count, const QByteArray& firstPageExtra = QByteArray());

// Sets an environment variable for the scope and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    QByteArray name_;
    QByteArray old_;
    bool wasSet_;
};

// A page view of the page dump's size, and the log lines written since the
// test began.
class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(900, 700);
        logStart = logLines().size();
    }
    QStringList logSince(const QString& needle) const { return logLinesSince(logStart, needle); }
    bool waitForLog(const QString& needle, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return !logSince(needle).isEmpty(); }, timeoutMs);
    }

    PdfPreviewWidget view;
    int logStart = 0;
};

} // namespace office_test
