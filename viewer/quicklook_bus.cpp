/*
 * Answers calls to a previewer name on the session bus and turns them into requests to the
 * quick-look agent. Two adaptors expose two interfaces on one object, and both forward to the same
 * PreviewerBusService, which turns the URI into a local path and the window handle into a number
 * before it calls the agent. In the other direction, the window's shown and hidden signals go out
 * as PropertiesChanged. The constructor takes the bus name first and then exports the object; the
 * serving flag records that both worked, and the destructor undoes them only in that case.
 */
#include "viewer/quicklook_bus.h"

#include "core/log.h"
#include "viewer/quicklook_agent.h"
#include "viewer/quicklook_window.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

namespace quicklook {
namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";
constexpr char kInterface2[] = "org.gnome.NautilusPreviewer2";
// Log lines carry at most this much of a caller's URI.
constexpr int kMaxLoggedUriChars = 512;

class Previewer2Adaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.NautilusPreviewer2")
    Q_PROPERTY(bool Visible READ visible)

public:
    // The service is also the QObject parent, so it deletes the adaptor and the raw pointer kept
    // here does not outlive it.
    explicit Previewer2Adaptor(PreviewerBusService* service) : QDBusAbstractAdaptor(service), service(service)
    {
        // Relaying matches signals by signature, so SelectionEvent must be declared alike here and
        // in the service.
        setAutoRelaySignals(true);
    }
    bool visible() const { return service->visible(); }

public slots:
    void ShowFile(const QString& uri, const QString& windowHandle, bool closeIfAlreadyShown,
                  const QString& activationToken)
    {
        Q_UNUSED(activationToken); // the window never takes the focus
        service->showFile(uri, PreviewerBusService::windowFromHandle(windowHandle), closeIfAlreadyShown);
    }
    void Close() { service->close(); }

signals:
    void SelectionEvent(uint direction);

private:
    PreviewerBusService* service;
};

class PreviewerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.NautilusPreviewer")

public:
    explicit PreviewerAdaptor(PreviewerBusService* service) : QDBusAbstractAdaptor(service), service(service) {}

public slots:
    void ShowFile(const QString& uri, int xid, bool closeIfAlreadyShown)
    {
        // The step through quint32 keeps an id with the top bit set from being sign-extended: -1
        // becomes 0xffffffff and not a 64-bit value.
        service->showFile(uri, quint64(quint32(xid)), closeIfAlreadyShown);
    }
    void Close() { service->close(); }

private:
    PreviewerBusService* service;
};

} // namespace

PreviewerBusService::PreviewerBusService(QuickLookAgent* agent, const QDBusConnection& connection)
    : agent(agent), connection(connection)
{
    // Both adaptors must be children of this object, because ExportAdaptors below publishes the
    // adaptors it finds there.
    new Previewer2Adaptor(this);
    new PreviewerAdaptor(this);
    if (!this->connection.isConnected()) {
        writeLog(kCategory, QStringLiteral("QuickLook.bus unavailable"));
        return;
    }
    // Another previewer keeps its name: we neither queue for it nor take it.
    QDBusConnectionInterface* bus = this->connection.interface();
    const auto reply = bus ? bus->registerService(QLatin1String(kServiceName), QDBusConnectionInterface::DontQueueService,
                                                  QDBusConnectionInterface::DontAllowReplacement)
                           : QDBusReply<QDBusConnectionInterface::RegisterServiceReply>();
    // An invalid reply is a failed call; any value other than ServiceRegistered, which includes
    // the default when there is no bus interface, means the name is not ours.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        writeLog(kCategory, QStringLiteral("QuickLook.bus name taken name=%1").arg(QLatin1String(kServiceName)));
        return;
    }
    if (!this->connection.registerObject(QLatin1String(kObjectPath), this, QDBusConnection::ExportAdaptors)) {
        // Gives the name back, so that callers do not reach a name with no object behind it.
        // serving is still false here, so the destructor would not do it.
        bus->unregisterService(QLatin1String(kServiceName));
        writeLog(kCategory, QStringLiteral("QuickLook.bus object not registered"));
        return;
    }
    serving = true;
    // One slot serves both signals, since it reads the visibility at the moment it sends.
    connect(agent->window(), &QuickLookWindow::previewShown, this, &PreviewerBusService::announceVisible);
    connect(agent->window(), &QuickLookWindow::previewHidden, this, &PreviewerBusService::announceVisible);
    writeLog(kCategory, QStringLiteral("QuickLook.bus serving name=%1").arg(QLatin1String(kServiceName)));
}

PreviewerBusService::~PreviewerBusService()
{
    if (!serving)
        return;
    connection.unregisterObject(QLatin1String(kObjectPath));
    if (QDBusConnectionInterface* bus = connection.interface())
        bus->unregisterService(QLatin1String(kServiceName));
}

QString PreviewerBusService::regularFileFromUri(const QString& uri)
{
    QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.isLocalFile())
        return QString();
    // Another host's file is not ours to read; "localhost" is this machine.
    if (url.host() == QLatin1String("localhost"))
        url.setHost(QString());
    if (!url.host().isEmpty())
        return QString();
    const QFileInfo info(url.toLocalFile());
    // A FIFO or device would hang the preview; folders are not previewed.
    if (!info.isAbsolute() || !info.isFile())
        return QString();
    // isFile follows symbolic links, but the path returned keeps the link's own name.
    return info.absoluteFilePath();
}

quint64 PreviewerBusService::windowFromHandle(const QString& handle)
{
    if (!handle.startsWith(QLatin1String("x11:")))
        return 0;
    bool ok = false;
    const quint64 window = handle.mid(4).toULongLong(&ok, 16);
    // X11 ids fit in 32 bits, so a larger number counts as no window. "x11:3a00007" gives
    // 0x3a00007; "x11:" with no digits fails to parse and gives 0.
    return ok && window <= 0xffffffffull ? window : 0;
}

void PreviewerBusService::showFile(const QString& uri, quint64 callerWindow, bool closeIfAlreadyShown)
{
    const QString path = regularFileFromUri(uri);
    if (path.isEmpty()) {
        // The caller gets no error back for a refused URI; this log line is the only trace.
        writeLog(kCategory, QStringLiteral("QuickLook.bus ignored uri=%1").arg(uri.left(kMaxLoggedUriChars)));
        return;
    }
    writeLog(kCategory, QStringLiteral("QuickLook.bus showFile close=%1 path=%2").arg(closeIfAlreadyShown ? 1 : 0).arg(path));
    agent->showRequestedFile(path, closeIfAlreadyShown, callerWindow);
}

void PreviewerBusService::close()
{
    if (agent->window()->isVisible())
        agent->window()->hide();
}

bool PreviewerBusService::visible() const
{
    return agent->window()->isVisible();
}

void PreviewerBusService::announceVisible()
{
    // Qt does not send PropertiesChanged for an adaptor's properties by itself, so the message is
    // built by hand.
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(kObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the changed values and the names of invalidated properties,
    // here none. Only this interface has Visible.
    signal << QLatin1String(kInterface2) << QVariantMap {{QStringLiteral("Visible"), visible()}} << QStringList();
    connection.send(signal);
}

} // namespace quicklook

#include "quicklook_bus.moc"
