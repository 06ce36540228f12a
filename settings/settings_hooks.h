#pragma once

#include "platform/com_types.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

// What the settings program takes from the preview associations, which sit
// above it: the association page (page 0 of the window) and the four
// windowless jobs. The program's main fills them before runSettingsProgram;
// unfilled, page 0 stays empty and the jobs answer that they are not
// available in this build.
struct SettingsProgramHooks {
    // Creates page 0's content for the handler library path, as a child of parent.
    std::function<QWidget*(const QString& handlerDllPath, QWidget* parent)> createAssociationPage;
    // Restyles that page after the window applied its theme.
    std::function<void(QWidget* page)> applyAssociationPageTheme;
    std::function<HRESULT(const QString& dllPath)> installPreviewComponent;
    std::function<HRESULT()> uninstallPreviewComponent;
    std::function<HRESULT(const std::wstring& dllPath)> registerAllFormats;
    std::function<HRESULT(const std::wstring& dllPath, bool flag)> repairStoreRegistration;
};

void setSettingsProgramHooks(const SettingsProgramHooks& hooks);
const SettingsProgramHooks& settingsProgramHooks();

// The job's HRESULT as an 8-bit process exit code that never reads as success
// for a failure: its low byte, or 1 when that byte is 0; 0 for success.
int exitCodeForHresult(HRESULT result);
