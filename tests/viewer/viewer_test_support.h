#pragma once

// Fixture files made by the viewer tests, and a runner for the real viewer
// program (the settings program started with "--viewer").

#include "tests/support/image_bytes.h"
#include "tests/support/log_lines.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_environment.h"
#include "tests/support/xlsx_package.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

namespace viewer_test {

// A workbook of two sheets: prices with formulas that carry no cached value
// and a number format, and notes holding the word "needle" twice.
inline QByteArray workbook()
{
    using namespace xlsx_fixture;
    const auto text = [](const char* ref, const char* value) {
        return "<c r=\"" + QByteArray(ref) + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
    };
    Book book;
    book.styles = "<cellXfs><xf/><xf numFmtId=\"2\"/></cellXfs>";
    book.sheet(sheetData("<row r=\"1\">" + text("A1", "item") + text("B1", "price") + text("C1", "total") + "</row>"
                         "<row r=\"2\">" + text("A2", "pear") + "<c r=\"B2\" s=\"1\"><v>1.5</v></c>"
                         "<c r=\"C2\" s=\"1\"><f>B2*2</f></c></row>"
                         "<row r=\"3\">" + text("A3", "fig") + "<c r=\"B3\" s=\"1\"><v>2.25</v></c>"
                         "<c r=\"C3\" s=\"1\"><f>B3*2</f></c></row>"
                         "<row r=\"4\">" + text("A4", "sum") + "<c r=\"C4\" s=\"1\"><f>SUM(C2:C3)</f></c></row>"),
               "Prices")
        .sheet(sheetData("<row r=\"1\">" + text("A1", "needle here") + "</row><row r=\"2\">"
                         + text("A2", "another needle") + "</row>"),
               "Notes");
    return book.package();
}

inline QByteArray pngBytes(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return glimra_test::imageBytes(image);
}

// One US-Letter page with a line of text, a link annotation over the text to
// https://example.com/ and a two-entry outline. Offsets are computed, so the
// cross-reference table is exact.
inline QByteArray linkedPdf(const QByteArray& text = "Hello Glimra World")
{
    const QByteArray content = "BT /F1 24 Tf 72 700 Td (" + text + ") Tj ET";
    std::vector<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 6 0 R /PageMode /UseOutlines >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 5 0 R >> >> "
        "/Contents 4 0 R /Annots [9 0 R] >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Type /Outlines /First 7 0 R /Last 8 0 R /Count 2 >>",
        "<< /Title (First) /Parent 6 0 R /Next 8 0 R /Dest [3 0 R /XYZ 0 792 0] >>",
        "<< /Title (Second) /Parent 6 0 R /Prev 7 0 R /Dest [3 0 R /XYZ 0 400 0] >>",
        "<< /Type /Annot /Subtype /Link /Rect [72 690 300 720] /Border [0 0 0] "
        "/A << /S /URI /URI (https://example.com/) >> >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<int> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(int(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(int(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(int(objects.size() + 1)) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// A regular file whose first bytes cannot be read: one without read
// permission, or, where permissions do not bind (root), a link to a kernel
// file that nobody may read.
inline QString unreadableFile(const QString& path)
{
    glimra_test::writeFile(path, "secret");
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly)) {
        probe.close();
        QFile::remove(path);
        QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), path);
    }
    return path;
}

struct ViewerRun {
    bool finished = false;
    int exitCode = -1;
    qint64 pid = 0;
    QByteArray out;
    QByteArray err;

    // Report lines (COPY_CHECK ...) of the info message stream.
    QStringList reportLines(const QString& prefix) const
    {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(err).split(QLatin1Char('\n'))) {
            if (line.startsWith(prefix))
                lines.append(line.trimmed());
        }
        return lines;
    }
};

inline QString programPath()
{
    return QStringLiteral(GLIMRA_BIN_DIR "/GlimraSettings");
}

// Runs the settings program with the arguments; extra variables are added to
// this test process's own (sandboxed) environment.
inline ViewerRun runProgram(const QStringList& arguments,
                            const QProcessEnvironment& extra = QProcessEnvironment(), int timeoutMs = 90000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : extra.keys())
        environment.insert(key, extra.value(key));
    process.setProcessEnvironment(environment);
    process.start(programPath(), arguments);
    ViewerRun run;
    if (!process.waitForStarted(10000))
        return run;
    run.pid = process.processId();
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline ViewerRun runViewer(QStringList arguments, const QProcessEnvironment& extra = QProcessEnvironment())
{
    arguments.prepend(QStringLiteral("--viewer"));
    return runProgram(arguments, extra);
}

inline QJsonObject parseObject(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace viewer_test
