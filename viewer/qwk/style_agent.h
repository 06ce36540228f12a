#pragma once

#include <QObject>
#include <QPointer>

class QFileSystemWatcher;

// The system theme as the frameless-window kit reports it. This desktop has
// no theme service the kit could ask, so systemTheme() answers Unknown and
// callers read the per-user AppsUseLightTheme value themselves;
// systemThemeChanged fires when that value changes (the per-user registry
// hive file is watched).
namespace QWK {

class StyleAgent : public QObject {
    Q_OBJECT

public:
    enum SystemTheme {
        Unknown,
        Light,
        Dark,
        HighContrast,
    };
    Q_ENUM(SystemTheme)

    explicit StyleAgent(QObject* parent = nullptr);
    ~StyleAgent() override;

    SystemTheme systemTheme() const;

signals:
    void systemThemeChanged();

private:
    void rescan();

    QFileSystemWatcher* watcher_ = nullptr;
    bool dark_ = false;
};

} // namespace QWK
