#pragma once

#include "settings/update_manifest.h"

#include <QCoreApplication>
#include <QList>
#include <QMainWindow>
#include <QString>

class QCloseEvent;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;
class SettingsComboBox;
class UpdateChecker;

namespace QWK {
class StyleAgent;
class WidgetWindowAgent;
} // namespace QWK

enum class UpdateState : std::int32_t {
    Idle = 0,
    Checking = 1,
    UpdateAvailable = 2,
    Downloading = 3,
    DownloadFailed = 4,
    InstallerReady = 5,
};

// The settings program's one window: a frameless main window with its own
// title bar, a navigation sidebar and two pages (the association page and
// the application settings with display and update cards).
class SettingsWindow : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(SettingsWindow)

public:
    SettingsWindow();
    ~SettingsWindow() override;

    // Appearance (the theme and font controls, the system theme).
    void loadAppearanceControls();
    void saveAppearanceControls();
    void applyAppearance();
    void applyTheme();
    void applyFonts();
    void applyControlMetrics();
    void showToast(const QString& text);

    // The plain buttons and the title bar.
    void openLogFolder();
    void restartPreviewHost();
    void toggleMaximized();

    // The update flow.
    void setUpdateState(UpdateState state, int percent = -1);
    void checkForUpdates(bool manual);
    void onUpdateCheckFinished(const UpdateCheckResult& result);
    void onUpdateCheckFailed(const QString& message);
    void onInstallerDownloaded(const QString& installerPath);
    void downloadOrInstallUpdate();
    void promptNewVersion();
    bool startInstaller(bool reopen);
    friend bool isInstalledCopy(const SettingsWindow& window);

    UpdateState currentUpdateState() const { return updateState; }
    QString downloadedInstaller() const { return downloadedInstallerPath; }
    QWK::WidgetWindowAgent* agent() const { return windowAgent; }
    QWidget* associationPageWidget() const { return associationPage; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitleBar();
    QWidget* createSettingsPage(QStackedWidget* stack, const QString& subtitle, QVBoxLayout** layout);
    QWidget* createSettingsCard(QWidget* parent, QVBoxLayout** layout);
    QLabel* createFieldLabel(const QString& text, QWidget* parent);
    void onSystemThemeChanged();
    void onLanguageChosen();
    void onUpdateButtonClicked();
    void onDownloadProgress(qint64 received, qint64 total);
    void onDownloadFailed(const QString& message);
    void updateMaximizeButtonIcon();

    QWidget* associationPage = nullptr;
    SettingsComboBox* themeCombo = nullptr;
    QSpinBox* fontSizeSpin = nullptr;
    SettingsComboBox* languageCombo = nullptr;
    QPushButton* openLogFolderButton = nullptr;
    QPushButton* restartPreviewHostButton = nullptr;
    QPushButton* openStandalonePreviewButton = nullptr;
    QPushButton* checkUpdatesButton = nullptr;
    QLabel* toastLabel = nullptr;
    UpdateChecker* updateChecker = nullptr;
    QPushButton* updateTitleButton = nullptr;
    UpdateState updateState = UpdateState::Idle;
    UpdateCheckResult pendingUpdate;
    QString downloadedInstallerPath;
    bool manualUpdateCheck = false;
    bool relaunching = false;
    QWK::StyleAgent* styleAgent = nullptr;
    QWK::WidgetWindowAgent* windowAgent = nullptr;
    QWidget* titleBar = nullptr;
    QLabel* windowTitleLabel = nullptr;
    QList<QLabel*> fieldLabels;
    QPushButton* minimizeButton = nullptr;
    QPushButton* maximizeButton = nullptr;
    QPushButton* closeButton = nullptr;
    QListWidget* navigationList = nullptr;
    QStackedWidget* pages = nullptr;
    bool applyingTheme = false;
};

bool isInstalledCopy(const SettingsWindow& window);
// Item text of the language box: the language's own name and country.
QString languageDisplayName(const QString& code);
// Stores the choice ("system" removes it); other values change nothing.
void saveLanguageMode(const QString& mode);
// Starts this program again with "--viewer".
void openStandalonePreview();
