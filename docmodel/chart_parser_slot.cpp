#include "docmodel/chart_parser_slot.h"

#include <atomic>

namespace docmodel {
namespace {

std::atomic<ChartPartParser>& slot()
{
    static std::atomic<ChartPartParser> parser {nullptr};
    return parser;
}

} // namespace

void installChartPartParser(ChartPartParser parser)
{
    slot().store(parser);
}

ChartPartParser chartPartParser()
{
    return slot().load();
}

} // namespace docmodel
