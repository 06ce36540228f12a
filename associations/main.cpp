// GlimraSettings: the settings program with the preview associations filled
// into the hooks the settings code leaves for them.
#include "associations/association_store.h"
#include "associations/handler_registration.h"
#include "associations/page/preview_association_page.h"
#include "settings/settings_entry.h"
#include "settings/settings_hooks.h"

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
    hooks.installPreviewComponent = [](const QString& dllPath) { return installPreviewComponent(dllPath); };
    hooks.uninstallPreviewComponent = [] { return uninstallPreviewComponent(); };
    hooks.registerAllFormats = [](const std::wstring& dllPath) {
        return registerAllFormatsWithJournal(QString::fromStdWString(dllPath));
    };
    hooks.repairStoreRegistration = [](const std::wstring& dllPath, bool flag) {
        return repairStoreRegistration(dllPath, flag).status;
    };
    setSettingsProgramHooks(hooks);
    return runSettingsProgram(argc, argv);
}
