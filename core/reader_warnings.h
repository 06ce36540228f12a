#pragma once

#include <QStringList>

#include <mutex>

// What a reader warns travels with its result to every output that shows the
// document: page 1's notice, the sheet view's message, a dump's standard
// error (the text view and the HTML outputs show the whole list as before).
// A reader's list also holds notes on how it read the file; those outputs
// speak once the reader has cut something, which every cut says with the one
// limit text (ConvertError::contentLimitWarning), so that a document shown
// whole shows no warning there.
namespace reader_warnings {

// The warnings to show: none unless the list holds the limit text, else
// every warning of the list once, in the list's order.
QStringList shown(const QStringList& warnings);

// Each shown warning once on standard error, a line each (windowless dumps).
void print(const QStringList& warnings);

// The warnings of the readers behind one windowless dump, kept once each for
// its standard error; any thread.
class Collected {
public:
    void add(const QStringList& warnings);
    QStringList all() const;

private:
    mutable std::mutex mutex_;
    QStringList warnings_;
};

} // namespace reader_warnings
