#pragma once

#include <QString>

// Compares page images of our dump with reference images of the same pages
// (another program's rendering at the same width): per page the ink box
// offsets and the correlation of the dark-pixel row profiles, and
// side-by-side images. Prints one line per page and a summary; returns the
// number of pages compared.
int compareOfficePages(const QString& oursDir, const QString& oursPattern, const QString& referenceDir,
                       const QString& referencePattern, const QString& sideBySideDir);
