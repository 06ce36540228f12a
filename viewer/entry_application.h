#pragma once

#include <QApplication>
#include <QStringList>

#include <initializer_list>
#include <memory>

// Called before the application is made, by a job that opens no window:
// with no display to connect to (neither DISPLAY nor WAYLAND_DISPLAY) it
// runs on the offscreen platform instead of aborting. A platform chosen by
// QT_QPA_PLATFORM or "-platform" stays.
void useOffscreenPlatformWithoutDisplay(int argc, char** argv);

// argv as QCoreApplication::arguments() gives it, before any application exists.
QStringList commandLineOf(int argc, char** argv);

// The widget application an exported entry runs on: the caller's, or one the
// entry makes and deletes again when this goes, after every background work
// has ended and with ApplicationTeardown held so that no late result reaches
// the dying object. A caller's
// application that cannot show widgets is refused: a second application
// object cannot be made.
class EntryApplication {
public:
    // attributes are set before a new application is made; refusal is the
    // critical line written when a non-widget application exists.
    EntryApplication(int argc, char** argv, std::initializer_list<Qt::ApplicationAttribute> attributes,
                     const char* refusal);
    ~EntryApplication();
    EntryApplication(const EntryApplication&) = delete;
    EntryApplication& operator=(const EntryApplication&) = delete;

    // False when the caller's application is not a QApplication.
    bool usable() const { return usable_; }
    // Deletes the application made here, if any, now.
    void release();

private:
    // The application keeps a reference to the count: it lives here as long.
    int argc_;
    std::unique_ptr<QApplication> owned_;
    bool usable_ = true;
};
