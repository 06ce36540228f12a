#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// GlimraHost's command line.
struct HostOptions {
    std::uint64_t parentWindow = 0; // --parent
    std::uint32_t serverOwnerPid = 0; // --server-owner
    int x = 0;                        // --x
    int y = 0;                        // --y
    int width = 0;                    // --w
    int height = 0;                   // --h
    QString filePath;                 // --file
    int markdownMode = 0;             // --markdown-mode (1 source, 0 rendered)
    bool help = false;                // --help: the usage and nothing else
    QString problem;                  // the first fault of the command line; the run ends with 2

    bool singlePreview() const { return parentWindow != 0 && !filePath.isEmpty(); }
};

// GLIMRA_MARKDOWN_MODE counts only with 1 to 31 characters.
constexpr int kMaxMarkdownModeVariable = 31;

// The arguments after the program name; an option takes the next argument
// whatever it is. An unknown option, a stray argument, a missing or
// malformed value, "--parent" without "--file" and a command line naming
// neither mode are named in `problem`. Without "--markdown-mode" the
// environment value decides, else the saved mode (1 source).
HostOptions parseHostOptions(const QStringList& arguments, const QByteArray& markdownModeVariable, int savedMode);

// The usage "--help" prints.
QString hostUsage();
