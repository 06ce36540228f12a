#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QRect>
#include <QString>

namespace quicklook {

class QuickLookAgent;

// The previewer that file managers of the GNOME family call on Space over
// the session bus (they let no other program read their selection). Served
// only when no other program holds the name. A ShowFile is a Space on that
// file; while the window is visible, a ShowFile that does not ask to close
// is a selection change and waits for the follow delay. Only file: URIs of
// regular files are shown.
class PreviewerBusService : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kServiceName = "org.gnome.NautilusPreviewer";
    static constexpr const char* kObjectPath = "/org/gnome/NautilusPreviewer";

    PreviewerBusService(QuickLookAgent* agent, const QDBusConnection& connection = QDBusConnection::sessionBus());
    ~PreviewerBusService() override;
    // The name is ours and the object answers.
    bool isServing() const { return serving; }

    // The local file a URI names, when it is a regular file; empty otherwise.
    static QString regularFileFromUri(const QString& uri);
    // The caller's window from "x11:<hex id>"; 0 when the handle names none.
    static quint64 windowFromHandle(const QString& handle);

    // The calls of both interfaces.
    void showFile(const QString& uri, quint64 callerWindow, bool closeIfAlreadyShown);
    void close();
    bool visible() const;

signals:
    // Part of the interface: our window has no keys that move the selection,
    // so it is never sent.
    void SelectionEvent(uint direction);

private:
    void announceVisible();

    QuickLookAgent* agent;
    QDBusConnection connection;
    bool serving = false;
};

} // namespace quicklook
