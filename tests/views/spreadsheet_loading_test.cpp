// The sheet view's background XLSX load and its picture loader, with a
// scripted reader (timing under the test's control) and with the real one.
#include "views/spreadsheet_pictures.h"
#include "views/spreadsheet_preview_widget.h"
#include "views/spreadsheet_thread_starter.h"
#include "views/spreadsheet_xlsx_renderer.h"

#include "spreadsheet/xlsx_session.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "tests/support/xlsx_package.h"
#include "tests/views/image_fixtures.h"
#include "tests/support/dispatch_request.h"
#include "core/document_format.h"

#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <zlib.h>

#include <climits>
#include <cstdio>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace {

// The longest any wait may take. qWaitFor returns as soon as its condition holds, so a passing
// test does not spend this time.
constexpr int kWaitMs = 20000;

// What a scripted reader answers, and how far it may go: each readSheet call
// is recorded, then waits until the test has released that many calls.
struct Script {
    // Guards released, restReleased, reads, firstRows and alive. The reader looks at sheets,
    // snapshotsKeepExtent and openError without it, so a test sets those before it starts the
    // load.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<SpreadsheetSheet> sheets;
    bool snapshotsKeepExtent = false; // the first screen already has the sheet's extent
    QString openError;
    // Call n, counted from 1, goes on once n <= released. With released = 1 the first read passes
    // and the second is held; INT_MAX holds none.
    int released = INT_MAX;
    int restReleased = INT_MAX; // calls that may return after handing over their first screen
    std::vector<int> reads;
    // Entry i is the row limit passed to the call whose sheet index is reads[i]; both lists are
    // filled under one lock and stay in step.
    std::vector<int> firstRows;
    // Readers built on this script and not yet destroyed. A finished load leaves 1, the reader
    // kept with the shown workbook, so tests wait for 1 there and for 0 once the view or its load
    // has been replaced.
    int alive = 0;

    // The number is a total since the script was made, not an increment: release(1) followed by
    // release(2) lets two calls through altogether.
    void release(int calls)
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = calls;
        changed.notify_all();
    }
    void releaseRest(int calls)
    {
        std::lock_guard<std::mutex> lock(mutex);
        restReleased = calls;
        changed.notify_all();
    }
    // Counts calls that have begun, including one still held at the gate. That is how a test knows
    // the background thread has reached a certain sheet.
    int readCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return int(reads.size());
    }
    int readersAlive()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return alive;
    }
};

// Answers from a Script instead of a file. Readers made by the same factory share one script, so
// calls are numbered across all of them. Each call passes two gates, one before any data is handed
// out and one between the first screen and the return, and a test can look at the view while the
// thread stands at either.
class ScriptedReader : public SpreadsheetWorkbookReader {
public:
    explicit ScriptedReader(std::shared_ptr<Script> script)
        : script_(std::move(script))
    {
        std::lock_guard<std::mutex> lock(script_->mutex);
        ++script_->alive;
    }
    ~ScriptedReader() override
    {
        std::lock_guard<std::mutex> lock(script_->mutex);
        --script_->alive;
        script_->changed.notify_all();
    }
    // Path and detection are ignored, so scripted tests can name files that do not exist. An empty
    // openError means success; any other text fails the load with that text.
    bool open(const QString&, const FormatDetection&, QString* error) override
    {
        *error = script_->openError;
        return error->isEmpty();
    }
    QString filePath() const override { return QStringLiteral("scripted.xlsx"); }
    const std::vector<SpreadsheetCellFormat>& cellFormats() const override { return formats_; }
    int sheetCount() const override { return int(script_->sheets.size()); }
    QString sheetName(int index) const override { return script_->sheets[std::size_t(index)].name; }
    // Gives the first screen through progress and the finished sheet through the out parameters.
    // The unnamed parameters are left untouched and the result is true each time, so a scripted
    // failure can only come from open.
    bool readSheet(int index, int firstRows, SpreadsheetSheet* sheet, CellMap* restCells, std::map<int, int>*,
                   std::vector<SpreadsheetImage>*, QString*, const Progress& progress) override
    {
        int call = 0;
        {
            std::unique_lock<std::mutex> lock(script_->mutex);
            // Recorded before the wait, so that readCount shows a held call as begun.
            script_->reads.push_back(index);
            script_->firstRows.push_back(firstRows);
            call = int(script_->reads.size());
            script_->changed.wait(lock, [&] { return call <= script_->released; });
        }
        const SpreadsheetSheet& whole = script_->sheets[std::size_t(index)];
        *sheet = whole;
        // Splits the sheet at the row limit. With 100 rows and firstRows 30, rows 0 to 29 stay in
        // the sheet, rows 30 to 99 go to restCells, and lastRow is 29, or 99 if
        // snapshotsKeepExtent is set. A negative limit or no restCells leaves the sheet whole.
        if (firstRows >= 0 && restCells) {
            sheet->cells.clear();
            sheet->lastRow = script_->snapshotsKeepExtent ? whole.lastRow : std::min(whole.lastRow, firstRows - 1);
            for (const auto& [key, cell] : whole.cells)
                (cellKeyRow(key) < firstRows ? sheet->cells : *restCells)[key] = cell;
            // Nothing left over means the first screen is already the whole sheet: 10 rows with a
            // limit of 60 give lastRow 9 and complete = true.
            sheet->complete = restCells->empty();
        }
        // Runs with the mutex released and before the second gate, so the view can receive the
        // first screen while the rest is still held back.
        if (progress)
            progress(*sheet);
        // Changed only after progress ran. For 100 rows with a limit of 30 the snapshot thus
        // carries lastRow 29 and the finished sheet 99.
        sheet->lastRow = whole.lastRow; // the finished sheet spans every row read
        std::unique_lock<std::mutex> lock(script_->mutex);
        // The same call number is compared with the second limit, so releaseRest(0) stops each
        // call here after its first screen was handed over.
        script_->changed.wait(lock, [&] { return call <= script_->restReleased; });
        return true;
    }

private:
    std::shared_ptr<Script> script_;
    std::vector<SpreadsheetCellFormat> formats_ {SpreadsheetCellFormat()};
};

// Fills column 0 with texts such as "S0:4", sheet name and zero-based row, so that one text tells
// where a cell came from. Expects at least one row; with none lastRow would be -1.
SpreadsheetSheet numberedSheet(const QString& name, int rows)
{
    SpreadsheetSheet sheet;
    sheet.name = name;
    for (int r = 0; r < rows; ++r)
        sheet.cells[cellKey(r, 0)].text = QStringLiteral("%1:%2").arg(name).arg(r);
    sheet.lastRow = rows - 1;
    sheet.lastColumn = 0;
    return sheet;
}

// script({10, 5}) gives sheet S0 with ten rows and S1 with five.
std::shared_ptr<Script> script(std::initializer_list<int> sheetRows)
{
    auto s = std::make_shared<Script>();
    int i = 0;
    for (const int rows : sheetRows)
        s->sheets.push_back(numberedSheet(QStringLiteral("S%1").arg(i++), rows));
    return s;
}

// The factory holds the script by shared pointer and so does each reader, which keeps it alive for
// a background thread even after the test's own pointer is gone.
void useScript(SpreadsheetPreviewWidget& view, const std::shared_ptr<Script>& s)
{
    view.setWorkbookReaderFactory(
        [s]() -> std::unique_ptr<SpreadsheetWorkbookReader> { return std::make_unique<ScriptedReader>(s); });
}

// The real reader, counting the sessions still alive: the shown workbook's
// backend keeps one once its loads ended.
std::atomic<int>& realSessionsAlive()
{
    // Atomic because loads run in the background, where sessions can be made and destroyed while
    // the test's thread polls the count.
    static std::atomic<int> count {0};
    return count;
}

// Adds nothing but the count to the real reader. It is deleted through the reader interface, whose
// virtual destructor makes sure the count goes down again.
class CountedSession : public xlsx_parse::Session {
public:
    CountedSession() { ++realSessionsAlive(); }
    ~CountedSession() override { --realSessionsAlive(); }
};

void useRealReader(SpreadsheetPreviewWidget& view)
{
    view.setWorkbookReaderFactory(
        []() -> std::unique_ptr<SpreadsheetWorkbookReader> { return std::make_unique<CountedSession>(); });
}

// The two markers stand for a sheet or a cell that has not arrived. A wait can therefore compare
// the text from the start of a load without first checking how much of the workbook is there.
// Sheet indexes must not be negative.
QString cellText(const SpreadsheetPreviewWidget& view, int sheet, int row, int column)
{
    const SpreadsheetWorkbook& book = view.currentWorkbook();
    if (sheet >= int(book.sheets.size()))
        return QStringLiteral("<no sheet>");
    const auto& cells = book.sheets[std::size_t(sheet)].cells;
    const auto it = cells.find(cellKey(row, column));
    return it == cells.end() ? QStringLiteral("<none>") : it->second.text;
}

// Holds the lines logged by this process so far. Tests that look for new lines note its size first
// and search only what follows.
QString hostLog()
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid()).join(QLatin1Char('\n'));
}

// A PNG that declares a size without holding its pixels.
QByteArray pngClaiming(int width, int height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Appends one PNG chunk: the big-endian length of the data alone, then type and data, then a
    // checksum over type and data but not over the length.
    const auto chunk = [&png](const char* type, const QByteArray& data) {
        for (int shift : {24, 16, 8, 0})
            png.append(char((data.size() >> shift) & 0xff));
        QByteArray body = QByteArray(type, 4) + data;
        png += body;
        // The checksum is a real one, so a decoder that verifies it gets as far as the claimed
        // size instead of turning the chunk away as damaged.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
        for (int shift : {24, 16, 8, 0})
            png.append(char((crc >> shift) & 0xff));
    };
    QByteArray header;
    // Width, then height, each as four bytes with the highest first: 30000 becomes 00 00 75 30.
    for (const int value : {width, height})
        for (int shift : {24, 16, 8, 0})
            header.append(char((value >> shift) & 0xff));
    // The length is passed because the literal contains zero bytes; without it the constructor
    // would stop at the first one. The same holds for the IDAT data below.
    header += QByteArray("\x01\x00\x00\x00\x00", 5);
    chunk("IHDR", header);
    chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    chunk("IEND", QByteArray());
    return png;
}

// Sheet 0 with pictures anchored at the given rows (column 1), all the same part.
xlsx_fixture::Book pictureBook(const QByteArray& pictureBytes, std::initializer_list<int> rows, int sheets = 1)
{
    using namespace xlsx_fixture;
    QByteArray anchors;
    // Anchor rows and columns count from 0, while the r attributes of a worksheet count from 1.
    // Row 3 with column 1 is therefore cell B4.
    for (const int row : rows)
        anchors += "<xdr:oneCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:row>" + QByteArray::number(row)
            + "</xdr:row></xdr:from><xdr:pic><xdr:blipFill><a:blip r:embed=\"rIdP\"/></xdr:blipFill></xdr:pic>"
              "</xdr:oneCellAnchor>";
    Book book;
    book.sheet(worksheet("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData><drawing r:id=\"rIdD\"/>"));
    // Further sheets hold a single cell and no drawing, so switching to one of them leaves nothing
    // to decode.
    for (int i = 1; i < sheets; ++i)
        book.sheet(sheetData("<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"));
    // The picture is reached in steps that must agree on their ids: the worksheet names rIdD, its
    // relationships lead to drawing1.xml, the anchors there name rIdP, and the drawing's
    // relationships lead to p.png.
    book.sheets[0].rels = relationships(relationship("rIdD", "../drawings/drawing1.xml"));
    book.part("xl/drawings/drawing1.xml",
              "<xdr:wsDr xmlns:xdr=\"x\" xmlns:a=\"a\" xmlns:r=\"" + kRelNs + "\">" + anchors + "</xdr:wsDr>")
        .part("xl/drawings/_rels/drawing1.xml.rels", relationships(relationship("rIdP", "../media/p.png")))
        .part("xl/media/p.png", pictureBytes);
    return book;
}

QString writeBook(const xlsx_fixture::Book& book)
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("load")) + QStringLiteral("/book.xlsx"),
                                  book.package());
}

// Gives each test a shown view of 800 x 600 and makes sure that no real session or replaced thread
// starter reaches the next test.
class SpreadsheetLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<SpreadsheetPreviewWidget>();
        view->resize(800, 600);
        view->show();
    }
    void TearDown() override
    {
        // The view goes first: it keeps the session of the workbook it shows, so the count below
        // could not reach 0 while it lives.
        view.reset();
        // Background threads end before the next test changes the thread starter.
        EXPECT_TRUE(QTest::qWaitFor([] { return realSessionsAlive() == 0; }, kWaitMs));
        // Some tests install starters that refer to their own local lists, so no later load may
        // still find one in place.
        setSpreadsheetThreadStarterForTesting({});
    }

    // True means only that the load was accepted. Sheets and failures arrive later through the
    // event loop, so callers go on with qWaitFor or a signal spy.
    bool load(const QString& path, int firstRows = 60)
    {
        QString error;
        const bool started = view->loadXlsxAsync(path, detectDocumentFormat(path), firstRows, 16, &error);
        EXPECT_TRUE(started) << error.toStdString();
        return started;
    }

    // A test may reset this in the middle of a load; TearDown copes with it being empty already.
    std::unique_ptr<SpreadsheetPreviewWidget> view;
};

} // namespace

// Covers two places where a load can fail: the reader's open, and the start of the thread that
// would run it. In both the text arrives by signal.
TEST_F(SpreadsheetLoadingTest, FailuresArriveAsLoadFailed)
{
    const auto s = script({3});
    s->openError = QStringLiteral("XLSX has no worksheets");
    useScript(*view, s);
    QSignalSpy failed(view.get(), &SpreadsheetPreviewWidget::loadFailed);
    load(QStringLiteral("a.xlsx"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, kWaitMs));
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("XLSX has no worksheets"));
    EXPECT_TRUE(view->currentWorkbook().sheets.empty());

    // A thread that cannot start fails the load the same way, without throwing.
    setSpreadsheetThreadStarterForTesting([](const RenderToken&, std::function<void()>, QString* reason) {
        *reason = QStringLiteral("no thread");
        return false;
    });
    useScript(*view, script({3}));
    QString error;
    // The call still returns true although the starter refuses at once: the caller learns of it
    // from loadFailed, the same way as for a workbook that cannot be read.
    EXPECT_TRUE(view->loadXlsxAsync(QStringLiteral("b.xlsx"), FormatDetection(), 60, 16, &error));
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 2; }, kWaitMs));
    EXPECT_EQ(failed.at(1).at(0).toString(), QStringLiteral("Unable to start reading the workbook: no thread"));
}

TEST_F(SpreadsheetLoadingTest, FirstRowsAreClampedAndSmallSheetsArriveAtOnce)
{
    const auto s = script({10, 5});
    useScript(*view, s);
    // Counts one signal for each load, not for each sheet: three loads of two sheets give 3.
    QSignalSpy ready(view.get(), &SpreadsheetPreviewWidget::workbookReady);
    int loads = 0;
    for (const int asked : {0, 5000, 60}) {
        load(QStringLiteral("a.xlsx"), asked);
        ++loads;
        // Each load reads both sheets, so the count of reads must be 2, 4 and 6 in turn. One
        // living reader means that the previous load's reader has been let go.
        ASSERT_TRUE(QTest::qWaitFor([&] { return s->readCount() == 2 * loads && s->readersAlive() == 1; }, kWaitMs));
        // Lets results already queued for the view be delivered before the next load replaces this
        // one.
        QTest::qWait(0);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellText(*view, 1, 4, 0) == QLatin1String("S1:4"); }, kWaitMs));
    std::vector<int> sheetZeroRows;
    // Picks the row limits used for sheet 0. The limits asked for are 0, 5000 and 60; the ones
    // that reach the reader are 1, 2000 and 60, so the range is 1 to 2000.
    for (std::size_t i = 0; i < s->reads.size(); ++i) {
        if (s->reads[i] == 0)
            sheetZeroRows.push_back(s->firstRows[i]);
    }
    EXPECT_EQ(sheetZeroRows, (std::vector<int> {1, 2000, 60}));
    // The last load: one snapshot with all ten rows, nothing after it for sheet 0.
    EXPECT_EQ(ready.count(), 3);
    EXPECT_EQ(view->model()->rowCount(), 10);
    EXPECT_EQ(cellText(*view, 0, 9, 0), QStringLiteral("S0:9"));
}

TEST_F(SpreadsheetLoadingTest, ANewerLoadLeavesNothingOfTheOlderOne)
{
    const int logBefore = hostLog().size();
    const auto first = script({5, 5});
    // Stops the first load inside its first read, so that the second one overtakes it.
    first->release(0);
    useScript(*view, first);
    load(QStringLiteral("first.xlsx"));
    const int firstSerial = view->loadSerial();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->readCount() == 1; }, kWaitMs));

    const auto second = script({3});
    // Only the sheet's name changes. Its cell texts were made before and still start with S0,
    // which is what the wait below looks for.
    second->sheets[0].name = QStringLiteral("Second");
    useScript(*view, second);
    load(QStringLiteral("second.xlsx"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellText(*view, 0, 2, 0) == QLatin1String("S0:2"); }, kWaitMs));

    first->release(INT_MAX);
    // The overtaken reader must go completely, while the second stays with the shown workbook.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->readersAlive() == 0 && second->readersAlive() == 1; }, kWaitMs));
    // Delivers whatever the overtaken thread may have queued; only then do the checks below tell
    // whether it was dropped.
    QTest::qWait(0);
    ASSERT_EQ(view->currentWorkbook().sheets.size(), 1u);
    EXPECT_EQ(view->currentWorkbook().sheets[0].name, QStringLiteral("Second"));
    EXPECT_EQ(first->reads, std::vector<int> {0}); // the stale thread stopped after its sheet
    const QString log = hostLog().mid(logBefore);
    // The blank after the number matters: without it serial=1 would also be found in serial=12.
    EXPECT_TRUE(log.contains(QStringLiteral("xlsxParseComplete serial=%1 ").arg(view->loadSerial())));
    EXPECT_FALSE(log.contains(QStringLiteral("xlsxParseComplete serial=%1 ").arg(firstSerial)));
}

// The view is destroyed while the thread is held inside a read. The thread goes on with the script
// it shares, finds the load cancelled and ends without starting sheets 1 and 2.
TEST_F(SpreadsheetLoadingTest, DestroyingTheViewMidLoadIsSafe)
{
    const auto s = script({5, 5, 5});
    s->release(0);
    useScript(*view, s);
    load(QStringLiteral("a.xlsx"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->readCount() == 1; }, kWaitMs));
    view.reset();
    s->release(INT_MAX);
    // Down to 0 and not 1, since no view is left to keep the reader for its pictures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->readersAlive() == 0; }, kWaitMs));
    QTest::qWait(0); // the queued results find no view
    EXPECT_EQ(s->reads, std::vector<int> {0});
}

TEST_F(SpreadsheetLoadingTest, AClickedTabIsReadNext)
{
    const auto s = script({2, 3, 4, 5, 6});
    // Sheet 0 passes and the read of sheet 1 is held, which gives the test a fixed moment at which
    // to change tabs.
    s->release(1);
    useScript(*view, s);
    load(QStringLiteral("a.xlsx"));
    // Sheet 0 shown, sheet 1 being read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->currentSheetIndex() == 0 && s->readCount() == 2; }, kWaitMs));
    // The five tabs exist from the first screen on, although only sheet 0 has been read, so a tab
    // can be chosen before its cells are there.
    ASSERT_EQ(view->currentWorkbook().sheets.size(), 5u);
    view->setCurrentSheet(3);
    EXPECT_EQ(view->model()->rowCount(), 1); // a placeholder until it arrives
    s->release(INT_MAX);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->readersAlive() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 5; }, kWaitMs));
    // Sheet 1 was already being read and is finished. The chosen sheet 3 comes next, and then the
    // skipped ones in their order, 2 and 4.
    EXPECT_EQ(s->reads, (std::vector<int> {0, 1, 3, 2, 4}));
    EXPECT_EQ(cellText(*view, 4, 5, 0), QStringLiteral("S4:5"));
}

// Shows the first 30 of 100 rows, scrolls, then lets the rest arrive. If the first screen already
// had 100 rows, the cells are filled in without a model reset and the scroll position stays at 50.
// If it had 30, the model has to grow: one reset, and the view is back at the top.
TEST_F(SpreadsheetLoadingTest, TheRestMergesInPlaceUnlessTheExtentGrew)
{
    for (const bool keepsExtent : {true, false}) {
        const auto s = script({100});
        s->snapshotsKeepExtent = keepsExtent;
        // Holds the read after its first screen, so that the state in between can be examined for
        // as long as needed.
        s->releaseRest(0);
        useScript(*view, s);
        load(QStringLiteral("a.xlsx"), 30);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() > 0; }, kWaitMs));
        EXPECT_EQ(view->model()->rowCount(), keepsExtent ? 100 : 30);
        EXPECT_EQ(cellText(*view, 0, 40, 0), QStringLiteral("<none>"));
        view->verticalScrollBar()->setValue(50);
        // Made only after the first screen is in place, so the reset that installed it is not
        // counted.
        QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
        s->releaseRest(INT_MAX);
        ASSERT_TRUE(QTest::qWaitFor([&] { return cellText(*view, 0, 40, 0) == QLatin1String("S0:40"); }, kWaitMs));
        EXPECT_EQ(view->model()->rowCount(), 100);
        EXPECT_EQ(resets.count(), keepsExtent ? 0 : 1) << keepsExtent;
        EXPECT_EQ(view->verticalScrollBar()->value(), keepsExtent ? 50 : 0) << keepsExtent;
        // The load has to end before the next round puts another script into the same view.
        ASSERT_TRUE(QTest::qWaitFor([&] { return s->readersAlive() == 1; }, kWaitMs));
    }
}

TEST_F(SpreadsheetLoadingTest, RealWorkbooksArriveWithTheirFirstScreenComplete)
{
    using namespace xlsx_fixture;
    QByteArray rows;
    // Row r holds the value r, so A2:A100 add up to 5049. With 7 from the other sheet, A1 becomes
    // 5056, which is above the 5000 of the conditional format.
    for (int r = 2; r <= 100; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>" + QByteArray::number(r)
            + "</v></c></row>";
    Book book;
    book.styles = "<cellXfs><xf/></cellXfs><dxfs><dxf><fill><patternFill><bgColor rgb=\"FFFF0000\"/></patternFill></fill></dxf></dxfs>";
    // A1's formula has no cached value and a conditional format colours it:
    // both come after the first screen was shown.
    book.sheet(worksheet("<sheetData><row r=\"1\"><c r=\"A1\"><f>SUM(A2:A100)+Other!A1</f></c></row>" + rows
                         + "</sheetData><conditionalFormatting sqref=\"A1\"><cfRule type=\"cellIs\" operator=\"greaterThan\" "
                           "dxfId=\"0\"><formula>5000</formula></cfRule></conditionalFormatting>"),
               "Main")
        .sheet(sheetData("<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>"), "Other");
    useRealReader(*view);
    QSignalSpy ready(view.get(), &SpreadsheetPreviewWidget::workbookReady);
    load(writeBook(book), 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return realSessionsAlive() == 1 && ready.count() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellText(*view, 1, 0, 0) == QLatin1String("7"); }, kWaitMs));
    // This value needs rows beyond the first 30 as well as the second sheet; rows 2 to 30 alone
    // would give 464.
    EXPECT_EQ(cellText(*view, 0, 0, 0), QStringLiteral("5056"));
    EXPECT_TRUE(view->currentWorkbook().sheets[0].cells.at(cellKey(0, 0)).hasConditionalFill);
    EXPECT_EQ(cellText(*view, 0, 99, 0), QStringLiteral("100"));
    // The model must show the late result too, not only the stored workbook.
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("5056"));
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(SpreadsheetLoadingTest, XlsxRendererSizesTheFirstScreen)
{
    QTableView table;
    table.verticalHeader()->setDefaultSectionSize(22);
    table.horizontalHeader()->setDefaultSectionSize(72);
    // A height of 500 holds 22 whole rows of 22 px and a width of 600 holds 8 whole columns of 72
    // px; the expected 30 and 12 reach beyond that. A viewport of 100 x 100 holds only 4 rows and
    // 1 column, but 24 and 8 are still asked for.
    const struct {
        QSize viewport;
        int rows;
        int columns;
    } cases[] = {{{600, 500}, 30, 12}, {{100, 100}, 24, 8}};
    for (const auto& c : cases) {
        table.viewport()->resize(c.viewport);
        const XlsxRenderer::FirstScreen screen = XlsxRenderer::firstScreenOf(table);
        EXPECT_EQ(screen.rows, c.rows);
        EXPECT_EQ(screen.columns, c.columns);
    }
    XlsxRenderer renderer;
    QString error;
    // The name says XLSX but the content starts as a PDF. The renderer goes by the content and
    // refuses at once with false, before any load is started.
    const QString text = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/report.xlsx"), "%PDF-1.4\n");
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(text), *view, &error));
    EXPECT_EQ(error, QStringLiteral("Direct spreadsheet view currently supports only XLSX content"));
    EXPECT_EQ(renderer.name(), QStringLiteral("XLSX Spreadsheet"));
}

TEST_F(SpreadsheetLoadingTest, TheRendererHandsTheDispatchDetectionToTheReader)
{
    // A sound workbook that the dispatch found to be an encrypted package:
    // the reader answers from that finding, not from a look of its own.
    xlsx_fixture::Book book;
    book.sheet(xlsx_fixture::sheetData("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
    RenderRequest request = glimra_test::dispatchRequest(writeBook(book));
    ASSERT_EQ(request.format, DocumentFormat::Xlsx);
    request.detection.compoundFile = true;
    request.detection.compoundKind = CompoundEncrypted;
    useRealReader(*view);
    QSignalSpy failed(view.get(), &SpreadsheetPreviewWidget::loadFailed);
    XlsxRenderer renderer;
    QString error;
    // True although the document will be refused: the renderer only starts the load, and the
    // reader's answer comes through loadFailed.
    ASSERT_TRUE(renderer.renderFile(request, *view, &error)) << error.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, kWaitMs));
    EXPECT_EQ(failed.at(0).at(0).toString(),
              QStringLiteral("This document is encrypted or password-protected and cannot be previewed."));
}

TEST_F(SpreadsheetLoadingTest, PicturesDecodeWithinTheirLimits)
{
    useRealReader(*view);
    QImage photo(2000, 1500, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    load(writeBook(pictureBook(image_test::encodePng(photo), {3})));
    // Sheets, their picture list and the pixels arrive one after the other, so each level is
    // checked before the next is touched.
    const auto decoded = [&] {
        const auto& book = view->currentWorkbook();
        return !book.sheets.empty() && !book.sheets[0].images.empty() && !book.sheets[0].images[0].image.isNull();
    };
    ASSERT_TRUE(QTest::qWaitFor(decoded, kWaitMs));
    // Refers into the view's own workbook, so it must not be used after the next load below.
    const SpreadsheetImage& picture = view->currentWorkbook().sheets[0].images[0];
    // Scaled down by 0.24 on both sides: 2000 becomes 480 and 1500 becomes 360. The original size
    // is kept beside it, since the picture is still laid out at that size.
    EXPECT_EQ(picture.image.size(), QSize(480, 360));
    EXPECT_EQ(picture.size, QSize(2000, 1500));
    // Shown over its anchor cell at its own size; the row and column keep
    // the sizes the sheet gives them.
    EXPECT_EQ(view->columnWidth(1), view->columnWidth(0));
    EXPECT_EQ(view->rowHeight(3), view->rowHeight(2));
    const QList<SheetPictureWidget*> shown = view->viewport()->findChildren<SheetPictureWidget*>();
    ASSERT_EQ(shown.size(), 1);
    const double zoom = view->zoomFactor();
    EXPECT_EQ(shown[0]->geometry(), QRect(view->columnViewportPosition(1), view->rowViewportPosition(3),
                                          int(2000 * zoom), int(1500 * zoom)));

    // A picture that claims 30000 x 30000 pixels is skipped without decoding.
    ASSERT_TRUE(QTest::qWaitFor([] { return realSessionsAlive() == 1; }, kWaitMs));
    const int logBefore = hostLog().size();
    load(writeBook(pictureBook(pngClaiming(30000, 30000), {0})));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return hostLog().mid(logBefore).contains(QStringLiteral("sheetImagesComplete loaded=0 total=1")); }, kWaitMs));
    // Only the picture is missing: the sheet it belongs to is loaded as usual.
    ASSERT_FALSE(view->currentWorkbook().sheets.empty());
    EXPECT_TRUE(view->currentWorkbook().sheets[0].images[0].image.isNull());
}

// A picture anchored to cells is drawn over them, from its first cell and
// offset to its last; the rows and columns keep the sizes the sheet defines.
TEST_F(SpreadsheetLoadingTest, PicturesCoverTheirAnchorCellsAndLeaveRowHeightsAlone)
{
    using namespace xlsx_fixture;
    useRealReader(*view);
    // Row 3 has a height of its own and E5 stretches the sheet to five rows and five columns, so
    // the comparison below covers both stored and default sizes.
    const QByteArray rows = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"3\" ht=\"30\"/>"
                            "<row r=\"5\"><c r=\"E5\"><v>2</v></c></row>";
    Book book;
    book.sheet(worksheet("<sheetData>" + rows + "</sheetData><drawing r:id=\"rIdD\"/>"));
    book.sheets[0].rels = relationships(relationship("rIdD", "../drawings/drawing1.xml"));
    // The anchor runs from B2, with an offset into the column, to the very start of D5. The
    // picture therefore ends at the right edge of column C and the lower edge of row 4.
    book.part("xl/drawings/drawing1.xml",
              "<xdr:wsDr xmlns:xdr=\"x\" xmlns:a=\"a\" xmlns:r=\"" + kRelNs + "\"><xdr:twoCellAnchor>"
              "<xdr:from><xdr:col>1</xdr:col><xdr:colOff>95250</xdr:colOff><xdr:row>1</xdr:row><xdr:rowOff>0</xdr:rowOff>"
              "</xdr:from><xdr:to><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>4</xdr:row><xdr:rowOff>0"
              "</xdr:rowOff></xdr:to><xdr:pic><xdr:blipFill><a:blip r:embed=\"rIdP\"/></xdr:blipFill></xdr:pic>"
              "</xdr:twoCellAnchor></xdr:wsDr>")
        .part("xl/drawings/_rels/drawing1.xml.rels", relationships(relationship("rIdP", "../media/p.png")))
        .part("xl/media/p.png", image_test::encodePng(QImage(400, 300, QImage::Format_RGB32)));
    Book plain;
    plain.sheet(sheetData(rows));

    // The same sheet without the picture gives the sizes to keep.
    load(writeBook(plain));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellText(*view, 0, 4, 4) == QLatin1String("2"); }, kWaitMs));
    // Row height and column width alternate: entry 2 * i is the height of row i and entry 2 * i +
    // 1 the width of column i.
    std::vector<int> sizes;
    for (int i = 0; i < 5; ++i)
        sizes.insert(sizes.end(), {view->rowHeight(i), view->columnWidth(i)});
    ASSERT_TRUE(QTest::qWaitFor([] { return realSessionsAlive() == 1; }, kWaitMs));

    load(writeBook(book));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->viewport()->findChildren<SheetPictureWidget*>().isEmpty(); }, kWaitMs));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(view->rowHeight(i), sizes[std::size_t(2 * i)]) << i;
        EXPECT_EQ(view->columnWidth(i), sizes[std::size_t(2 * i + 1)]) << i;
    }
    // Offsets are in EMU, 9525 to a pixel at 96 pixels per inch: 95250 gives 10 px before zoom.
    const int left = view->columnViewportPosition(1) + int(std::lround(10 * view->zoomFactor()));
    // QRect counts both corner points as inside, so the last covered pixel is the one before
    // column 3 and row 4 begin.
    const QRect expected(QPoint(left, view->rowViewportPosition(1)),
                         QPoint(view->columnViewportPosition(3) - 1, view->rowViewportPosition(4) - 1));
    EXPECT_EQ(view->viewport()->findChildren<SheetPictureWidget*>().front()->geometry(), expected);
}

TEST_F(SpreadsheetLoadingTest, PicturesOfAnotherSheetNeverReachTheShownOne)
{
    useRealReader(*view);
    std::vector<std::function<void()>> held;
    load(writeBook(pictureBook(image_test::encodePng(QImage(40, 30, QImage::Format_RGB32)), {0, 2}, 2)));
    // The parse thread runs; picture jobs from here on are held back and run
    // by the test while the view moves on.
    setSpreadsheetThreadStarterForTesting([&held](const RenderToken&, std::function<void()> work, QString*) {
        held.push_back(std::move(work));
        return true;
    });
    ASSERT_TRUE(QTest::qWaitFor([] { return realSessionsAlive() == 1; }, kWaitMs));
    // Sheet 1 has to be complete before the tabs change, so that switching to it shows a finished
    // sheet without pictures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->currentWorkbook().sheets.size() == 2 && view->currentWorkbook().sheets[1].complete; },
                                kWaitMs));
    view->setCurrentSheet(1); // no pictures there: no job
    view->setCurrentSheet(0);
    // One job from when sheet 0 was first shown and one from returning to it; the visit to sheet 1
    // added none.
    ASSERT_EQ(held.size(), 2u);
    held.back()(); // decodes both pictures of sheet 0 and queues them
    // Leaves the sheet between decoding and delivery. The results are already queued and arrive in
    // the wait below, when they no longer belong to the shown sheet.
    view->setCurrentSheet(1);
    QTest::qWait(0);
    for (const SpreadsheetImage& picture : view->currentWorkbook().sheets[0].images)
        EXPECT_TRUE(picture.image.isNull());
    EXPECT_TRUE(view->findChildren<SheetPictureWidget*>().isEmpty());

    // A workbook without a path (delimited text) never starts one.
    SpreadsheetWorkbook csv;
    // The sheet still lists its pictures, so only the empty path can keep a job from being
    // started.
    csv.sheets.push_back(view->currentWorkbook().sheets[0]);
    QString error;
    ASSERT_TRUE(view->loadWorkbook(csv, &error));
    EXPECT_EQ(held.size(), 2u);
}

// The workbook's backend reads its file once: pictures decoded after the
// file on disk was replaced come from the package the cells were read
// from, never from the new file.
TEST_F(SpreadsheetLoadingTest, PicturesComeFromThePackageTheSheetsWereReadFrom)
{
    useRealReader(*view);
    const auto png = [](Qt::GlobalColor colour) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        return image_test::encodePng(image);
    };
    const QString path = writeBook(pictureBook(png(Qt::red), {0}));
    std::vector<std::function<void()>> held;
    load(path);
    // Installed after the load has started its own thread, so only the picture job is caught; it
    // can be queued no earlier than in the event loop below.
    setSpreadsheetThreadStarterForTesting([&held](const RenderToken&, std::function<void()> work, QString*) {
        held.push_back(std::move(work));
        return true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return realSessionsAlive() == 1 && !held.empty(); }, kWaitMs));

    // The new file is written beside the old one and then renamed over it. When the held job runs,
    // the path already leads to the blue picture.
    const QString replacement = glimra_test::writeFile(path + QStringLiteral(".new"),
                                                       pictureBook(png(Qt::blue), {0}).package());
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()), 0);
    held.back()();
    const auto decoded = [&] {
        const auto& book = view->currentWorkbook();
        return !book.sheets.empty() && !book.sheets[0].images.empty() && !book.sheets[0].images[0].image.isNull();
    };
    ASSERT_TRUE(QTest::qWaitFor(decoded, kWaitMs));
    EXPECT_EQ(view->currentWorkbook().sheets[0].images[0].image.pixelColor(5, 5), QColor(Qt::red));
}

TEST(SheetPictureQueue, NearestRowFirstTiesGoUp)
{
    // The key is the row of a picture. Two items share row 30, so the queue has to keep entries
    // with equal keys.
    sheet_pictures::Queue queue;
    queue.emplace(10, sheet_pictures::Item {0, QStringLiteral("ten")});
    queue.emplace(30, sheet_pictures::Item {1, QStringLiteral("thirty")});
    queue.emplace(30, sheet_pictures::Item {2, QStringLiteral("thirty again")});
    // Row 20 lies 10 rows from both 10 and 30. Each call also removes what it returns, so the next
    // two can only find the items at row 30.
    EXPECT_EQ(sheet_pictures::takeNearest(queue, 20).index, 0); // a tie: the row above
    EXPECT_EQ(sheet_pictures::takeNearest(queue, 0).index, 1);  // equal rows keep their order
    EXPECT_EQ(sheet_pictures::takeNearest(queue, 99).index, 2);
    EXPECT_TRUE(queue.empty());
}
