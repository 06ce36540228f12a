/*
 * Holds one process-wide set of hooks that callers replace as a whole, and maps a job's HRESULT to
 * an exit code.
 */
#include "settings/settings_hooks.h"

namespace {

SettingsProgramHooks& hooks()
{
    static SettingsProgramHooks value;
    return value;
}

} // namespace

void setSettingsProgramHooks(const SettingsProgramHooks& value)
{
    hooks() = value;
}

const SettingsProgramHooks& settingsProgramHooks()
{
    return hooks();
}

int exitCodeForHresult(HRESULT result)
{
    if (SUCCEEDED(result))
        return 0;
    // 0x80070005 gives 5.
    const int low = static_cast<int>(static_cast<std::uint32_t>(result) & 0xFFu);
    return low == 0 ? 1 : low;
}
