/*
 * Runs the update flow: check, offer, download, verify and start the installer. The checker
 * reports through signals, and the handlers pass each result to setUpdateState, which records the
 * state and derives both update buttons from it. pendingUpdate carries the version, size and
 * digest from the check to the download and the final verification, so it must be filled before
 * the state becomes UpdateAvailable. manualUpdateCheck decides whether an answer opens a dialog or
 * stays with toasts and buttons. Closing the window is part of the flow too: it can stop a
 * download or start a waiting installer.
 */
#include "settings/settings_window.h"

#include "core/html_safety.h"
#include "core/log.h"
#include "core/translations.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "settings/custom_message_dialog.h"
#include "settings/program_location.h"
#include "settings/settings_launcher.h"
#include "settings/update_checker.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Limits the tooltip; promptNewVersion shows the notes in full.
constexpr int kTooltipNotesChars = 400;

// What the installer recorded as its folder, read through the registry stand-in.
QString installerAppPath()
{
    namespace reg = platform::registry;
    reg::Value value;
    if (reg::getValue(reg::Hive::CurrentUser,
                      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
                                     "{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}_is1"),
                      QStringLiteral("Inno Setup: App Path"), &value, reg::View::Wow64_64)
        != reg::kSuccess)
        return QString();
    // Other value types do not hold text that could be decoded as a path.
    if (value.type != reg::REG_SZ && value.type != reg::REG_EXPAND_SZ)
        return QString();
    return reg::decodeString(value.data);
}

int askOrTell(SettingsWindow* window, const QString& title, const QString& text, QMessageBox::Icon kind,
              QMessageBox::StandardButtons buttons)
{
    CustomMessageDialog dialog(window, title, text, kind, buttons);
    // Runs its own event loop, so checker signals still arrive and updateState may change before
    // this returns.
    dialog.exec();
    return dialog.clickedButton();
}

} // namespace

bool isInstalledCopy(const SettingsWindow& window)
{
    const UpdateCheckResult& update = window.pendingUpdate;
    // The digest is compared as raw bytes, and SHA-256 has 32 of them. Unlike startInstaller, this
    // also insists on a known size.
    if (!update.manifestOverHttps || update.installerSize <= 0 || update.installerSha256.size() != 32)
        return false;
    const QString appPath = installerAppPath();
    if (appPath.isEmpty())
        return false;
    // Exact: the file system is case-sensitive here.
    const QString recorded = QFileInfo(appPath).canonicalFilePath();
    // Canonical paths resolve links, so two routes to one folder compare equal. A folder that does
    // not exist gives an empty path; the first test keeps two such results from counting as a
    // match.
    return !recorded.isEmpty() && recorded == QFileInfo(runningExecutableDirectory()).canonicalFilePath();
}

void SettingsWindow::setUpdateState(UpdateState state, int percent)
{
    updateState = state;
    QString cardText;
    QString titleText;
    QString tooltip;
    bool enabled = true;
    switch (state) {
    case UpdateState::Idle:
        cardText = tr("Check for Updates");
        break;
    case UpdateState::Checking:
        cardText = tr("Checking...");
        enabled = false;
        break;
    case UpdateState::UpdateAvailable: {
        cardText = tr("View Update");
        titleText = tr("Update Available");
        const QString heading = html::escape(tr("Download Glimra %1").arg(pendingUpdate.latestVersion));
        // Cut before escaping, so the limit counts characters of the notes and cannot split an
        // escaped entity. Escaping is needed because the tooltip is rich text.
        const QString notes = html::escape(pendingUpdate.releaseNotes.left(kTooltipNotesChars), html::LineBreaks);
        // Both values go into one arg() call. In chained calls, a "%2" inside the heading would be
        // replaced as well.
        tooltip = QStringLiteral("<b>%1</b><p>%2</p>").arg(heading, notes);
        break;
    }
    case UpdateState::Downloading:
        // A negative percent means that the total size is unknown.
        cardText = percent < 0 ? tr("Downloading...") : tr("Downloading %1%").arg(percent);
        titleText = cardText;
        enabled = false;
        break;
    case UpdateState::DownloadFailed:
        cardText = tr("Retry Download");
        titleText = cardText;
        tooltip = tr("The update download failed. Click to retry.");
        break;
    case UpdateState::InstallerReady:
        if (isInstalledCopy(*this)) {
            cardText = tr("Restart to Update");
            tooltip = tr("The update is ready. Closing Settings will install it without reopening Settings.");
        } else {
            cardText = tr("Run Installer");
        }
        titleText = cardText;
        break;
    }
    checkUpdatesButton->setText(cardText);
    updateTitleButton->setText(titleText);
    for (QPushButton* button : {checkUpdatesButton, updateTitleButton}) {
        button->setToolTip(tooltip);
        button->setEnabled(enabled);
    }
    // Idle and Checking leave the title text empty, so the title bar button is hidden in those
    // states.
    updateTitleButton->setVisible(!titleText.isEmpty());
}

void SettingsWindow::checkForUpdates(bool manual)
{
    // Made on the first check and kept, so each signal is connected once. A second set of
    // connections would handle each result twice.
    if (!updateChecker) {
        updateChecker = new UpdateChecker(this);
        connect(updateChecker, &UpdateChecker::checkFinished, this,
                [this](const UpdateCheckResult& result) { onUpdateCheckFinished(result); });
        connect(updateChecker, &UpdateChecker::checkFailed, this, [this](const QString& message) { onUpdateCheckFailed(message); });
        connect(updateChecker, &UpdateChecker::downloadProgress, this,
                [this](qint64 received, qint64 total) { onDownloadProgress(received, total); });
        connect(updateChecker, &UpdateChecker::downloadFinished, this,
                [this](const QString& path) { onInstallerDownloaded(path); });
        connect(updateChecker, &UpdateChecker::downloadFailed, this, [this](const QString& message) { onDownloadFailed(message); });
    }
    // The automatic check at startup ends quietly without a configured address; a manual one goes
    // on to the checker.
    if (!manual && UpdateChecker::configuredUpdateUrl().isEmpty())
        return;
    // Kept for the handlers, which run later and cannot see the argument.
    manualUpdateCheck = manual;
    setUpdateState(UpdateState::Checking);
    updateChecker->checkForUpdates(effectiveLanguage());
}

// The button is disabled while checking and downloading, so the last branch is reached for a
// failed download or a ready installer.
void SettingsWindow::onUpdateButtonClicked()
{
    if (updateState == UpdateState::Idle)
        checkForUpdates(true);
    else if (updateState == UpdateState::UpdateAvailable)
        promptNewVersion();
    else
        downloadOrInstallUpdate();
}

void SettingsWindow::onUpdateCheckFinished(const UpdateCheckResult& result)
{
    if (!result.updateAvailable) {
        setUpdateState(UpdateState::Idle);
        if (manualUpdateCheck)
            askOrTell(this, tr("Check for Updates"),
                      tr("You are already on the latest version.\nCurrent version: %1").arg(result.currentVersion),
                      QMessageBox::Information, QMessageBox::Ok);
        return;
    }
    showToast(tr("New version found: %1 -> %2").arg(result.currentVersion, result.latestVersion));
    // Must come before the state change, which builds the tooltip from it.
    pendingUpdate = result;
    setUpdateState(UpdateState::UpdateAvailable);
    if (manualUpdateCheck)
        promptNewVersion();
}

void SettingsWindow::onUpdateCheckFailed(const QString& message)
{
    setUpdateState(UpdateState::Idle);
    showToast(message);
    if (manualUpdateCheck)
        askOrTell(this, tr("Update Check Failed"), message, QMessageBox::Warning, QMessageBox::Ok);
}

void SettingsWindow::onDownloadProgress(qint64 received, qint64 total)
{
    int percent = -1;
    // 512 of 2048 bytes gives 25. The clamp holds the result at 100 if more arrives than was
    // announced.
    if (total > 0)
        percent = std::clamp(static_cast<int>(std::lround(static_cast<double>(received) * 100.0 / static_cast<double>(total))), 0, 100);
    setUpdateState(UpdateState::Downloading, percent);
}

void SettingsWindow::onDownloadFailed(const QString& message)
{
    // pendingUpdate stays as it was, so a retry can use it again.
    setUpdateState(UpdateState::DownloadFailed);
    showToast(message);
}

void SettingsWindow::onInstallerDownloaded(const QString& installerPath)
{
    downloadedInstallerPath = installerPath;
    showToast(tr("Installer downloaded: %1").arg(installerPath));
    setUpdateState(UpdateState::InstallerReady);
}

void SettingsWindow::downloadOrInstallUpdate()
{
    if (updateState == UpdateState::UpdateAvailable || updateState == UpdateState::DownloadFailed) {
        showToast(tr("Downloading installer: %1").arg(pendingUpdate.installerUrls.value(0).toString()));
        // Set before the download starts, so a state reported by the checker during the call is
        // not overwritten.
        setUpdateState(UpdateState::Downloading);
        updateChecker->downloadInstaller(pendingUpdate);
    } else if (updateState == UpdateState::InstallerReady) {
        // A successful start puts the state back to Idle, so the closeEvent that follows does not
        // start the installer a second time.
        if (startInstaller(true))
            close();
    }
}

void SettingsWindow::promptNewVersion()
{
    const QString notes = pendingUpdate.releaseNotes.isEmpty() ? tr("No release notes provided") : pendingUpdate.releaseNotes;
    const QString text = tr("New version %1 is available.\n\nCurrent version: %2\n\nRelease notes:\n%3\n\nDownload the installer?")
                             .arg(pendingUpdate.latestVersion, pendingUpdate.currentVersion, notes);
    if (askOrTell(this, tr("New Version Found"), text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        downloadOrInstallUpdate();
}

// Checks the downloaded file against pendingUpdate, then starts it. True means it was started;
// each other outcome has already been shown to the user. reopen is passed on only for an installed
// copy.
bool SettingsWindow::startInstaller(bool reopen)
{
    // A copy, because refuse and a successful start clear the member while the path is still in
    // use.
    const QString path = downloadedInstallerPath;
    auto refuse = [this, &path](const QString& text) {
        // A refused file is not kept: each retry downloads a fresh copy.
        if (!path.isEmpty())
            QFile::remove(path);
        downloadedInstallerPath.clear();
        // Makes the next click on either button download again.
        setUpdateState(UpdateState::DownloadFailed);
        askOrTell(this, tr("Update Download Failed"), text, QMessageBox::Warning, QMessageBox::Ok);
        return false;
    };
    // Tested before the file is read, since without a trusted digest there is nothing to compare
    // it with.
    if (!pendingUpdate.manifestOverHttps || pendingUpdate.installerSha256.size() != 32)
        return refuse(tr("The installer cannot be verified: the update information did not come over HTTPS with a "
                         "SHA-256 digest. Download it again from a verified source."));
    bool acceptable = false;
    {
        // The inner scope closes the file before refuse removes it or it is started.
        QFile file(path);
        // The cheap size test comes before hashing. A size of 0 or less means the manifest gave
        // none, and the digest decides alone.
        if (file.open(QIODevice::ReadOnly) && file.size() > 0
            && (pendingUpdate.installerSize <= 0 || file.size() == pendingUpdate.installerSize)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            acceptable = hash.addData(&file) && hash.result() == pendingUpdate.installerSha256;
        }
    }
    if (!acceptable)
        return refuse(tr("The downloaded installer has changed. Download it again before installing."));

    QStringList arguments;
    // An installed copy is updated silently in its own folder. Otherwise the argument list stays
    // empty and the installer shows its usual pages.
    if (isInstalledCopy(*this)) {
        pruneOldLogs();
        arguments << QStringLiteral("/VERYSILENT") << QStringLiteral("/SUPPRESSMSGBOXES") << QStringLiteral("/NORESTART")
                  << QStringLiteral("/DIR=%1").arg(QDir::toNativeSeparators(runningExecutableDirectory()))
                  << QStringLiteral("/GLUPDATEPID=%1").arg(QCoreApplication::applicationPid())
                  << QStringLiteral("/GLREOPEN=%1").arg(reopen ? 1 : 0);
        const QString logFolder = QString::fromStdString(logDirectory(false).string());
        // The log is an extra: without a private folder for it the installation goes ahead
        // unlogged.
        if (!logFolder.isEmpty() && platform::makePrivateFolder(logFolder))
            arguments << QStringLiteral("/LOG=%1").arg(QDir::toNativeSeparators(QDir(logFolder).filePath(QStringLiteral("update-install.log"))));
    }
    // Only the owner may run it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (launchDetached(path, arguments)) {
        // Clearing path and state marks the update as handed over, so closing the window does not
        // start it again.
        downloadedInstallerPath.clear();
        setUpdateState(UpdateState::Idle);
        return true;
    }
    // The state stays InstallerReady and the file is kept, so another click tries the same file
    // again.
    askOrTell(this, tr("Failed to Start Installer"), tr("Unable to start installer:\n%1").arg(path), QMessageBox::Warning,
              QMessageBox::Ok);
    return false;
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    // A language restart or the end of the session must not be held up by a question, nor start an
    // installation.
    if (relaunching || qApp->isSavingSession()) {
        QMainWindow::closeEvent(event);
        return;
    }
    if (updateState == UpdateState::Downloading) {
        if (askOrTell(this, tr("Downloading Update"), tr("The update is still downloading. Stop the download and close Settings?"),
                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes) {
            // An answer other than Yes keeps the window open and the download running.
            event->ignore();
            return;
        }
    } else if (updateState == UpdateState::InstallerReady && isInstalledCopy(*this)) {
        // Passes false, so the installer is told not to open Settings again. The window closes
        // whether or not the start succeeds.
        startInstaller(false);
    }
    QMainWindow::closeEvent(event);
}
