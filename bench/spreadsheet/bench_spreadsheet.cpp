#include "spreadsheet/formula.h"
#include "spreadsheet/number_format.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One million numbers, each formatted with one of a mix of common codes.
void BM_FormatMillionNumbers(benchmark::State& state)
{
    const QStringList codes = {
        QStringLiteral("General"),
        QStringLiteral("0.00"),
        QStringLiteral("#,##0"),
        QStringLiteral("#,##0.00;[Red](#,##0.00)"),
        QStringLiteral("0.0%"),
        QStringLiteral("0.00E+00"),
        QStringLiteral("yyyy-mm-dd"),
        QStringLiteral("h:mm AM/PM"),
        QStringLiteral("# ?/?"),
        QStringLiteral("_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"),
    };
    constexpr int kCount = 1000000;
    std::vector<double> values(kCount);
    for (int i = 0; i < kCount; ++i)
        values[i] = (i % 2 ? -1 : 1) * (i * 37.125 + (i % 1000) / 7.0);
    for (auto _ : state) {
        std::size_t length = 0;
        for (int i = 0; i < kCount; ++i)
            length += formatSpreadsheetNumber(values[i], codes[i % codes.size()], false).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FormatMillionNumbers)->Unit(benchmark::kMillisecond);

// A 100,000-formula chain (A2 = A1+1, A3 = A2+1, ...) evaluated in dependency
// order, each formula reading its cached predecessor, as a worksheet reader
// that visits rows in order does.
void BM_EvaluateDependencyChain(benchmark::State& state)
{
    constexpr int kLength = 100000;
    std::vector<QString> formulas(kLength);
    for (int row = 1; row < kLength; ++row)
        formulas[row] = QStringLiteral("A%1+1").arg(row);
    std::vector<formula::Value> values(kLength);
    const formula::CellResolver resolver = [&values](const QString&, int row, int) {
        return row < kLength ? values[row] : formula::Value();
    };
    for (auto _ : state) {
        values.assign(kLength, formula::Value());
        values[0] = formula::Value::makeNumber(1);
        for (int row = 1; row < kLength; ++row)
            values[row] = formula::evaluate(formulas[row], resolver, QDateTime());
        if (values[kLength - 1].number != kLength)
            state.SkipWithError("wrong chain result");
    }
    state.SetItemsProcessed(state.iterations() * (kLength - 1));
}
BENCHMARK(BM_EvaluateDependencyChain)->Unit(benchmark::kMillisecond);

// The same chain asked from its far end: the resolver evaluates each
// predecessor on demand until the nesting limit ends the chain in "#VALUE!".
void BM_EvaluateChainFromTheEnd(benchmark::State& state)
{
    constexpr int kLength = 100000;
    formula::CellResolver resolver;
    resolver = [&resolver](const QString&, int row, int) {
        if (row == 0)
            return formula::Value::makeNumber(1);
        return formula::evaluate(QStringLiteral("A%1+1").arg(row), resolver, QDateTime());
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(formula::evaluate(QStringLiteral("A%1").arg(kLength), resolver, QDateTime()));
}
BENCHMARK(BM_EvaluateChainFromTheEnd)->Unit(benchmark::kMicrosecond);

// A whole-column sum over a full model sheet column and a whole-grid range
// clipped to a 2000 x 200 extent.
void BM_WideRanges(benchmark::State& state)
{
    const formula::CellResolver resolver = [](const QString&, int row, int column) {
        return (row + column) % 3 ? formula::Value::makeNumber(row) : formula::Value();
    };
    const QString text = state.range(0) ? QStringLiteral("SUM(A1:XFD1048576)") : QStringLiteral("SUM(A:A)");
    for (auto _ : state)
        benchmark::DoNotOptimize(formula::evaluate(text, resolver, QDateTime()));
}
BENCHMARK(BM_WideRanges)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
