/*
 * Walks the process list once, sorts each of the user's processes into one of three host kinds by
 * name, and ends those that fit. A folder held in testFolder() can narrow the selection.
 */
#include "settings/preview_host_restart.h"

#include "settings/product_clsid.h"
#include "platform/process.h"

#include <QFileInfo>
#include <QString>

#include <unistd.h>

namespace {

QString& testFolder()
{
    static QString folder;
    return folder;
}

bool insideTestFolder(platform::ProcessId pid)
{
    if (testFolder().isEmpty())
        return true;
    // An unreadable link gives an empty path, which is never inside the folder. The added slash
    // keeps /tmp/a from matching /tmp/ab/host.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return exe.startsWith(testFolder() + QLatin1Char('/'));
}

bool ownedByThisUser(platform::ProcessId pid)
{
    // A process that has already exited has no /proc entry and is skipped.
    const QFileInfo info(QStringLiteral("/proc/%1").arg(pid));
    return info.exists() && info.ownerId() == ::getuid();
}

} // namespace

PreviewHostRestartCounts endPreviewHostProcesses()
{
    PreviewHostRestartCounts counts;
    const platform::ProcessId self = platform::processId();
    for (const platform::ProcessEntry& process : platform::listProcesses()) {
        if (process.pid == self || !ownedByThisUser(process.pid) || !insideTestFolder(process.pid))
            continue;
        const QString name = process.executableName;
        unsigned* counter = nullptr;
        if (name.compare(QLatin1String("GlimraSurrogate"), Qt::CaseInsensitive) == 0)
            counter = &counts.previewHosts;
        else if (name.compare(QLatin1String("GlimraHost"), Qt::CaseInsensitive) == 0)
            counter = &counts.glimraHosts;
        else if (name.compare(QLatin1String("dllhost"), Qt::CaseInsensitive) == 0
                 && process.commandLine.join(QLatin1Char(' ')).contains(QLatin1String(kProductClsidText), Qt::CaseInsensitive))
            counter = &counts.surrogateHosts;
        // Only a successful end is counted; a null counter means that no kind matched.
        if (counter && platform::endProcess(process.pid))
            ++*counter;
    }
    return counts;
}

void setPreviewHostFolderForTesting(const QString& folder)
{
    testFolder() = folder;
}
