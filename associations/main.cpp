// GlimraSettings: the settings program with the preview associations filled
// into the hooks the settings code leaves for them.
#include "associations/association_store.h"
#include "associations/handler_registration.h"
#include "associations/page/preview_association_page.h"
#include "associations/unreadable_files.h"
#include "core/translations.h"
#include "settings/settings_entry.h"
#include "settings/settings_hooks.h"

#include <cstdio>

namespace {

// A windowless job that failed says on standard error which file it could
// not read and what the user can do; its exit code stays the job's.
HRESULT reportUnreadableFiles(HRESULT result)
{
    if (SUCCEEDED(result))
        return result;
    // The install and removal jobs run without translators otherwise.
    installTranslators();
    for (const QString& line : unreadableAssociationFileLines())
        std::fprintf(stderr, "GlimraSettings: %s\n", line.toLocal8Bit().constData());
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    SettingsProgramHooks hooks;
    hooks.createAssociationPage = [](const QString& handlerDllPath, QWidget* parent) -> QWidget* {
        return new PreviewAssociationPage(handlerDllPath, parent);
    };
    hooks.applyAssociationPageTheme = [](QWidget* page) {
        if (auto* associations = dynamic_cast<PreviewAssociationPage*>(page))
            associations->applyTheme();
    };
    hooks.installPreviewComponent = [](const QString& dllPath) {
        return reportUnreadableFiles(installPreviewComponent(dllPath));
    };
    hooks.uninstallPreviewComponent = [] { return reportUnreadableFiles(uninstallPreviewComponent()); };
    hooks.registerAllFormats = [](const std::wstring& dllPath) {
        return reportUnreadableFiles(registerAllFormatsWithJournal(QString::fromStdWString(dllPath)));
    };
    hooks.repairStoreRegistration = [](const std::wstring& dllPath, bool flag) {
        return reportUnreadableFiles(repairStoreRegistration(dllPath, flag).status);
    };
    setSettingsProgramHooks(hooks);
    return runSettingsProgram(argc, argv);
}
