#pragma once

#include <QStringList>

// The files the associations read that exist but cannot be read now: the
// registry's hive files and the association journal. While one of them is
// damaged every status reads "Unavailable" or every change fails, with
// nothing else to tell why; one translated line per file names it and says
// what the user can do. The page shows the lines, and the command-line jobs
// print them on standard error. For a right-to-left page the paths are
// marked left to right, so "/home/a/x.json" does not show as "home/a/x.json/".
QStringList unreadableAssociationFileLines(bool rightToLeft = false);
