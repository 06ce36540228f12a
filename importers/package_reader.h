#pragma once

#include "core/zip_archive.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>

// The entries of an ODT or EPUB package as one import sees them: looked up
// by their exact stored name (the archive's own lookup ignores ASCII case),
// each read at most once, and all of them within one budget of inflated
// bytes per import.
namespace docmodel {

class PackageReader {
public:
    explicit PackageReader(const ZipArchive& archive) : archive_(archive) {}

    // A file entry stored under exactly this name, empty ones included.
    bool contains(const QString& name) const;
    // Its bytes; empty when it is missing, empty, a folder, unreadable, or
    // would take the import past its budget (then overBudget() is true and
    // nothing more is read).
    QByteArray read(const QString& name);
    bool overBudget() const { return overBudget_; }

private:
    const ZipArchive& archive_;
    std::map<QString, QByteArray> read_;
    std::uint64_t bytesRead_ = 0;
    bool overBudget_ = false;
};

} // namespace docmodel
