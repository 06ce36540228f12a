/*
 * Program entry point; the exit code comes from runSettingsProgram.
 */
#include "settings/settings_entry.h"

int main(int argc, char** argv)
{
    return runSettingsProgram(argc, argv);
}
