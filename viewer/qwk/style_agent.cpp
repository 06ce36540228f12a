#include "viewer/qwk/style_agent.h"

#include "core/appearance.h"
#include "platform/file.h"
#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace QWK {

StyleAgent::StyleAgent(QObject* parent)
    : QObject(parent)
    , watcher_(new QFileSystemWatcher(this))
    , dark_(systemAppsUseDarkTheme())
{
    const QString hive = platform::registry::hiveFilePath(platform::registry::Hive::CurrentUser);
    // The hive file is replaced by a rename on every write, so its folder is
    // watched as well and the file is added again when it comes back.
    platform::makePrivateFolder(QFileInfo(hive).absolutePath());
    watcher_->addPath(QFileInfo(hive).absolutePath());
    if (QFileInfo::exists(hive))
        watcher_->addPath(hive);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { rescan(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { rescan(); });
}

StyleAgent::~StyleAgent() = default;

StyleAgent::SystemTheme StyleAgent::systemTheme() const
{
    return Unknown;
}

void StyleAgent::rescan()
{
    const QString hive = platform::registry::hiveFilePath(platform::registry::Hive::CurrentUser);
    if (QFileInfo::exists(hive) && !watcher_->files().contains(hive))
        watcher_->addPath(hive);
    const bool dark = systemAppsUseDarkTheme();
    if (dark == dark_)
        return;
    dark_ = dark;
    emit systemThemeChanged();
}

} // namespace QWK
