#pragma once

#include "platform/com.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

// The shell's stand-in: loads the preview handler library, makes a pane
// window of a known colour and drives handler objects in it as the shell's
// preview pane does, one call at a time on this (the GUI) thread. Each call
// prints one line: its name, " hr=" and the HRESULT, " ms=" and its time.
class Surrogate : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint32_t kPaneColour = 0x404040;

    Surrogate();
    ~Surrogate() override;

    // The class and library the shell would take for the file: the class its
    // extension names as preview handler (the association query) and that
    // class's InprocServer32 library. The query's failure when there is none.
    static HRESULT resolveHandler(const QString& path, CLSID* clsid, QString* library);

    // Loads the library and finds its exports; false (with a message on
    // standard error) when it cannot.
    bool load(const QString& libraryPath);
    // A mapped top-level pane of that size; 0 without a display.
    std::uint64_t createPane(int width, int height);
    std::uint64_t pane() const { return pane_; }

    // A new handler object of the class for the file: created, initialised,
    // given the site and the pane, then DoPreview. False when it could not
    // be created.
    bool openHandler(const CLSID& clsid, const QString& path, const RECT& rect);
    // Releases the newest handler object; false when there is none.
    bool releaseHandler();
    std::size_t handlerCount() const { return handlers_.size(); }

    // One command line ("rect 0 0 300 200", "file /x.png", "preview", "focus",
    // "key 67", "queryfocus", "unload", "new", "release", "shot /x.png",
    // "quit"); false for "quit".
    bool runCommand(const QString& line);
    // Reads commands from standard input until "quit" or its end.
    void readCommandsFromStdin();

    // The pid of this process's host server, 0 when none runs.
    static std::int64_t hostServerPid();
    // Whether at least a quarter of the pane shows the colour (0xRRGGBB).
    bool paneShows(std::uint32_t colour) const;

    // Medians of ten DoPreview-to-pixels runs: cold (no host), warm (host
    // running, new handler object) and a file switch. Returns the exit code.
    int runBenchmark(int runs);

private:
    struct Handler {
        IPreviewHandler* preview = nullptr;
        IInitializeWithFile* initialize = nullptr;
    };

    HRESULT timed(const QString& name, const std::function<HRESULT()>& call, const QString& extra = QString());
    Handler* current();
    void readStdin();

    void* library_ = nullptr;
    DllGetClassObjectFunction getClassObject_ = nullptr;
    DllCanUnloadNowFunction canUnloadNow_ = nullptr;
    std::uint64_t pane_ = 0;
    CLSID clsid_;
    QString filePath_;
    RECT rect_;
    std::vector<Handler> handlers_;
    std::unique_ptr<QSocketNotifier> stdinNotifier_;
    QByteArray stdinBuffer_;
    bool quiet_ = false;
};
