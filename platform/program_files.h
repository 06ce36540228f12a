#pragma once

#include <QString>

// The programs and libraries that the Windows build names "X.exe" and "X.dll"
// are installed side by side here as "X" and "libX.so".
namespace platform {

// "GlimraSettings.exe" -> "GlimraSettings", "GlimraHandler.dll" ->
// "libGlimraHandler.so" (ASCII case of the suffix ignored); any other name as is.
QString platformFileName(const QString& windowsName);

// The folder of the programs installed beside the running one: the running
// program's own folder, unless a test has pointed it elsewhere.
QString programFolder();

// Absolute path of a sibling program or library, by its Windows name.
QString siblingFilePath(const QString& windowsName);

// Tests point programFolder() at a folder of stand-in programs; an empty
// folder restores the running program's own.
void setProgramFolderForTesting(const QString& folder);

} // namespace platform
