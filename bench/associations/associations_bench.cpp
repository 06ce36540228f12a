// Set All over the 80 built-in extensions beside bare registry writes of the
// same values, the states and tree of the page with 200 custom extensions,
// and a 4 MiB journal loaded and saved. In a private HOME and registry.
#include "associations/association_store.h"
#include "associations/handler_registration.h"
#include "associations/page/preview_association_page.h"
#include "platform/registry.h"
#include "settings/custom_format_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/bench_files.h"

namespace reg = platform::registry;

namespace {

// The same temporary folder that main points HOME and the registry into.
QTemporaryDir& sandbox()
{
    return bench_files::benchDir();
}

// The static lambda writes both files on the first call only, and later calls return the stored
// path. Each file holds just the four bytes "stub", so the paths exist but there is no library to
// load.
QString handlerDll()
{
    static const QString dll = [] {
        const QString folder = sandbox().filePath(QStringLiteral("handler"));
        QDir().mkpath(folder);
        for (const char* name : {"libGlimraHandler.so", "GlimraHost"}) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            file.open(QIODevice::WriteOnly);
            file.write("stub");
        }
        return folder + QStringLiteral("/libGlimraHandler.so");
    }();
    return dll;
}

// Undoes a pass: the per-user key of each extension goes, and the journal with it, so originals
// recorded in one pass do not reach the next.
void clearSelections(const QVector<AssociationState>& states)
{
    for (const AssociationState& state : states)
        reg::deleteTree(reg::Hive::CurrentUser, handler_registration::extensionKey(state.extension));
    QFile::remove(associationJournalPath());
}

void BM_SetAllBuiltIn(benchmark::State& state)
{
    installPreviewComponent(handlerDll());
    // Read once, after the install, and handed unchanged to each pass, which fits only while
    // clearSelections removes what the pass before wrote.
    const QVector<AssociationState> states = readAssociationStates();
    for (auto _ : state) {
        const AssociationChangeResult result = applyPreviewAssociations(states, handlerDll(), QString());
        // A pass that verifies 79 of 80 extensions reports an error, not a time for less work.
        if (result.extensions.size() != states.size())
            state.SkipWithError("not every extension was verified");
        state.PauseTiming();
        clearSelections(states);
        state.ResumeTiming();
    }
    state.counters["extensions"] = states.size();
}

void BM_BareWritesOfTheSameValues(benchmark::State& state)
{
    const QVector<AssociationState> states = readAssociationStates();
    // Encoded before the loop, so the timed part is one setKeyValue call per extension, the
    // baseline for BM_SetAllBuiltIn.
    const QByteArray clsid = reg::encodeString(handler_registration::productClsid());
    for (auto _ : state) {
        for (const AssociationState& entry : states)
            reg::setKeyValue(reg::Hive::CurrentUser, handler_registration::extensionKey(entry.extension), QString(),
                             reg::REG_SZ, clsid);
        state.PauseTiming();
        clearSelections(states);
        state.ResumeTiming();
    }
    state.counters["extensions"] = states.size();
}

void BM_StatesAndTreeWith200Custom(benchmark::State& state)
{
    std::vector<std::wstring> custom;
    for (int i = 0; i < 200; ++i)
        custom.push_back(QStringLiteral(".cx%1").arg(i).toStdWString());
    // The extensions .cx0 to .cx199 are added before the page is built and removed after the loop,
    // because the benchmarks share one registry.
    addCustomFormatExtensions(L"CodeRenderer", custom);
    PreviewAssociationPage page(handlerDll());
    for (auto _ : state)
        page.refresh();
    state.counters["rows"] = page.currentStates().size();
    removeCustomFormatExtensions(L"CodeRenderer", custom);
}

void BM_Journal4MiBLoadAndSave(benchmark::State& state)
{
    AssociationJournal journal;
    // The map's size ends the loop: 45 distinct keys, .j0 to .j44, with 65536 bytes each, make
    // 2949120 bytes of raw data. The fill letter starts again at 'a' when i is 26.
    for (int i = 0; journal.originals.size() < 45; ++i)
        journal.originals.insert(QStringLiteral(".j%1").arg(i), ShellexValue {true, true, 3, QByteArray(65536, char('a' + i % 26))});
    QDir().mkpath(QFileInfo(associationJournalPath()).absolutePath());
    saveAssociationJournal(journal);
    // Taken from the saved file, so the counter gives the size on disk, not the raw total.
    const qint64 size = QFileInfo(associationJournalPath()).size();
    for (auto _ : state) {
        AssociationJournal loaded;
        if (FAILED(loadAssociationJournal(&loaded)) || FAILED(saveAssociationJournal(loaded)))
            state.SkipWithError("journal refused");
    }
    state.counters["bytes"] = double(size);
    QFile::remove(associationJournalPath());
}

// Wall time is reported so that waiting on files counts too.
BENCHMARK(BM_SetAllBuiltIn)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_BareWritesOfTheSameValues)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StatesAndTreeWith200Custom)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Journal4MiBLoadAndSave)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Has to run before QApplication is constructed, since that is when Qt reads QT_QPA_PLATFORM.
    bench_files::usePrivateHome();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Glimra"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
