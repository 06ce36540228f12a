// The XLSX path of the sheet view: time from renderFile to the first snapshot
// shown (offscreen), and the whole parse of sheet 0 (open + readSheet(0, -1)).
//
// The same program writes the files that bench/spreadsheet/compare_libreoffice.sh
// hands to LibreOffice, and compares LibreOffice's recomputed values with ours:
//   bench_xlsx --write-workbook <path>        the 100,000-cell workbook
//   bench_xlsx --write-fixture <path> [--stripped]   the formula fixture
//   bench_xlsx --agreement <recomputed.xlsx>  list cells that differ
#include "views/spreadsheet_xlsx_renderer.h"
#include "spreadsheet/xlsx_session.h"
#include "tests/spreadsheet/xlsx_formula_fixture.h"
#include "tests/support/xlsx_package.h"
#include "views/spreadsheet_preview_widget.h"
#include "tests/support/dispatch_request.h"
#include "core/document_format.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

namespace {

// Builds a large workbook in memory, then times how soon the sheet view shows its first snapshot
// and how long a full parse of the first sheet takes. Both benchmarks read one temporary copy of
// that workbook. Command-line modes instead write a workbook or the formula fixture to a given
// path, or compare two recomputations of the fixture cell by cell. The view benchmark counts live
// reader sessions, so that background loading from one round has normally ended before the next
// begins.
constexpr int kRows = 2000;
constexpr int kColumns = 50; // 100,000 cells on sheet 0

// Atomic because sessions may be created and destroyed on a thread other than the one that waits
// for zero.
std::atomic<int>& sessionsAlive()
{
    static std::atomic<int> count {0};
    return count;
}

// Reader handed to the view by BM_FirstSnapshotShown; its lifetime is the only sign the benchmark
// has that a load is over.
class CountedSession : public xlsx_parse::Session {
public:
    CountedSession() { ++sessionsAlive(); }
    ~CountedSession() override { --sessionsAlive(); }
};

// Takes a zero-based column and builds the letters from the right. There is no zero digit, hence
// the - 1 in both steps: 0 gives A, 25 gives Z, 26 gives AA, and the last column here, 49, gives
// AX.
QByteArray columnName(int column)
{
    QByteArray name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.prepend(char('A' + (c - 1) % 26));
    return name;
}

// Numbers, shared strings, dates, styled numbers and formulas with cached
// values on sheet 0, plus four small sheets.
QByteArray largeWorkbook()
{
    using namespace xlsx_fixture;
    Book book;
    // Cells pick a style by its position in cellXfs: s="1" is the date format, s="2" is format 4
    // with the bold font and the fill, s="3" is the centred format 10. The two empty fills come
    // first because the format reserves those positions, so the coloured one is number 2.
    // Reordering any list changes what the cells point to.
    book.styles = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/></numFmts>"
                  "<fonts><font/><font><b/><color rgb=\"FF1F4E79\"/></font></fonts>"
                  "<fills><fill/><fill/><fill><patternFill><fgColor rgb=\"FFDDEBF7\"/></patternFill></fill></fills>"
                  "<cellXfs><xf/><xf numFmtId=\"164\"/><xf numFmtId=\"4\" fillId=\"2\" fontId=\"1\"/>"
                  "<xf numFmtId=\"10\"><alignment horizontal=\"center\"/></xf></cellXfs>";
    QByteArray strings;
    for (int i = 0; i < 1000; ++i)
        strings += "<si><t>item " + QByteArray::number(i) + " of the catalogue</t></si>";
    book.sharedStrings = strings;

    QByteArray rows;
    // Reserved up front so that appending 100,000 cells does not keep reallocating the buffer.
    rows.reserve(8 * 1024 * 1024);
    for (int r = 1; r <= kRows; ++r) {
        const QByteArray rowName = QByteArray::number(r);
        rows += "<row r=\"" + rowName + "\">";
        for (int c = 0; c < kColumns; ++c) {
            const QByteArray ref = columnName(c) + rowName;
            // Five kinds of cell repeat across the 50 columns, so each kind fills 10 columns, or
            // 20,000 cells.
            switch (c % 5) {
            case 0:
                rows += "<c r=\"" + ref + "\"><v>" + QByteArray::number(r * 1.25 + c, 'g', 10) + "</v></c>";
                break;
            case 1:
                // The value is an index into the shared strings; the remainder keeps it within the
                // 1000 entries made above.
                rows += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number((r * 7 + c) % 1000) + "</v></c>";
                break;
            case 2:
                // Date serials, running from 40001 in the first row to 42000 in the last.
                rows += "<c r=\"" + ref + "\" s=\"1\"><v>" + QByteArray::number(40000 + r) + "</v></c>";
                break;
            case 3:
                rows += "<c r=\"" + ref + "\" s=\"2\"><v>" + QByteArray::number(r * 1000.5 + c, 'f', 2) + "</v></c>";
                break;
            default:
                // Divides the plain number four columns to the left by 1000, and the cached value
                // repeats that sum. In row 2, E2 is A2/1000: A2 holds 2 * 1.25 + 0 = 2.5, so the
                // cached value is 0.0025. Changing case 0 means changing this too.
                rows += "<c r=\"" + ref + "\" s=\"3\"><f>" + columnName(c - 4) + rowName + "/1000</f><v>"
                    + QByteArray::number((r * 1.25 + c - 4) / 1000, 'g', 15) + "</v></c>";
                break;
            }
        }
        rows += "</row>";
    }
    // The declared extent is A1:AX2000 and must follow kRows and kColumns. The first row is
    // frozen.
    book.sheet(worksheet("<dimension ref=\"A1:" + columnName(kColumns - 1) + QByteArray::number(kRows)
                         + "\"/><sheetViews><sheetView><pane ySplit=\"1\" state=\"frozen\"/></sheetView></sheetViews>"
                           "<sheetData>" + rows + "</sheetData>"),
               "Data");
    for (int s = 1; s <= 4; ++s) {
        QByteArray small;
        for (int r = 1; r <= 100; ++r) {
            small += "<row r=\"" + QByteArray::number(r) + "\">";
            for (int c = 0; c < 10; ++c)
                small += "<c r=\"" + columnName(c) + QByteArray::number(r) + "\"><v>" + QByteArray::number(r * c) + "</v></c>";
            small += "</row>";
        }
        book.sheet(sheetData(small), "Small" + QByteArray::number(s));
    }
    return book.package();
}

QString largeWorkbookPath()
{
    // Declared before path, whose initialiser uses it. It lives until the program exits, then
    // removes the directory with the workbook.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("large.xlsx"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(largeWorkbook());
        return file;
    }();
    return path;
}

void BM_FirstSnapshotShown(benchmark::State& state)
{
    // Generating and writing the file happens here, before any timing.
    const QString path = largeWorkbookPath();
    SpreadsheetPreviewWidget view;
    view.setWorkbookReaderFactory(
        []() -> std::unique_ptr<SpreadsheetWorkbookReader> { return std::make_unique<CountedSession>(); });
    view.resize(1280, 800);
    view.show();
    XlsxRenderer renderer;
    for (auto _ : state) {
        // Connected before renderFile, so a signal sent during that call is counted as well.
        QSignalSpy ready(&view, &SpreadsheetPreviewWidget::workbookReady);
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!renderer.renderFile(glimra_test::dispatchRequest(path), view, &error)) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        // No other event loop runs in this program, so the load's results reach the view only
        // through these calls.
        while (ready.count() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // The rest of the load finishes outside the measurement, so the next
        // round starts on an idle machine (a session still alive after the
        // bound only makes the next round start busier).
        (void)QTest::qWaitFor([] { return sessionsAlive() == 0; }, 60000);
        // Handles what the finished load still left in the queue, so it is not charged to the next
        // round.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FirstSnapshotShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WholeParseOfSheet0(benchmark::State& state)
{
    const QString path = largeWorkbookPath();
    std::size_t cells = 0;
    for (auto _ : state) {
        // A new session each round, so nothing parsed earlier is reused. Session and sheet are
        // also destroyed inside the measured time.
        xlsx_parse::Session session;
        QString error;
        SpreadsheetSheet sheet;
        if (!session.open(path, detectDocumentFormat(path), &error)
            || !session.readSheet(0, -1, &sheet, nullptr, nullptr, nullptr, &error, {})) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        cells = sheet.cells.size();
    }
    // Lets a reader check that the parse was complete: 2000 * 50 = 100,000 cells are expected.
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_WholeParseOfSheet0)->Unit(benchmark::kMillisecond)->Iterations(10);

// Replaces an existing file, and reports success only when the file opened and every byte was
// accepted.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Reads the fixture LibreOffice recomputed (its cached values, as written)
// and our own recomputation of the fixture without cached values; prints
// every cell whose text differs. Exit code 0 when all agree.
int agreement(const QString& recomputedByOther)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("stripped.xlsx"));
    // Written without cached values, so the texts on our side have to come from our own
    // evaluation.
    writeBytes(ours, xlsx_formula_fixture::book(false).package());
    xlsx_parse::Session other;
    xlsx_parse::Session self;
    QString error;
    if (!other.open(recomputedByOther, detectDocumentFormat(recomputedByOther), &error)
        || !self.open(ours, detectDocumentFormat(ours), &error)) {
        std::fprintf(stderr, "agreement: %s\n", qPrintable(error));
        // Code 2 means that a workbook could not be opened, as distinct from 1 for cells that
        // differ.
        return 2;
    }
    int differing = 0;
    int compared = 0;
    for (int s = 0; s < 2; ++s) {
        SpreadsheetSheet theirs;
        SpreadsheetSheet mine;
        other.readSheet(s, -1, &theirs, nullptr, nullptr, nullptr, &error, {});
        self.readSheet(s, -1, &mine, nullptr, nullptr, nullptr, &error, {});
        for (const xlsx_formula_fixture::Cell& c : xlsx_formula_fixture::cells()) {
            // The fixture lists the cells of both sheets together, so each pass takes those of its
            // own sheet, and only the ones with a formula.
            if (qstrcmp(c.sheet, xlsx_formula_fixture::kSheets[s]) != 0 || !c.formula)
                continue;
            ++compared;
            const QString ref = QString::fromLatin1(c.ref);
            const SpreadsheetCellKey key =
                cellKey(xlsx_parse::rowIndexFromReference(ref), xlsx_parse::columnIndexFromReference(ref));
            const auto text = [key](const SpreadsheetSheet& sheet) {
                const auto it = sheet.cells.find(key);
                // A missing cell gets a marker text, so one present on only one side is reported,
                // even if its text is empty.
                return it == sheet.cells.end() ? QStringLiteral("<empty>") : it->second.text;
            };
            // Compares the displayed text, so a difference in number formatting counts as much as
            // one in the value.
            if (text(theirs) != text(mine)) {
                ++differing;
                std::printf("DIFF %s!%s %s: LibreOffice \"%s\", Glimra \"%s\"\n", c.sheet, c.ref, c.formula,
                            qPrintable(text(theirs)), qPrintable(text(mine)));
            }
        }
    }
    std::printf("AGREEMENT formulas=%d differing=%d\n", compared, differing);
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is built, which is when the platform is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The file and comparison modes return before the benchmark library is initialised, so no
    // benchmark runs in them.
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("--write-workbook"))
        return writeBytes(arguments[2], largeWorkbook()) ? 0 : 2;
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("--write-fixture")) {
        const bool stripped = arguments.contains(QStringLiteral("--stripped"));
        // The argument of book() asks for cached values, so --stripped passes false, the same form
        // agreement() builds for itself.
        return writeBytes(arguments[2], xlsx_formula_fixture::book(!stripped).package()) ? 0 : 2;
    }
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("--agreement"))
        return agreement(arguments[2]);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
