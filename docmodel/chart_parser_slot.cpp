/*
 * Holds one shared parser slot, built on the first call.
 */
#include "docmodel/chart_parser_slot.h"

namespace docmodel {

ChartPartParser& chartPartParser()
{
    static ChartPartParser slot;
    return slot;
}

} // namespace docmodel
