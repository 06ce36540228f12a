#pragma once

#include "core/zip_archive.h"
#include "docmodel/document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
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

// What the package imports share: `import` fills a fresh document through a
// fresh reader; the document moves into *document only when it succeeds,
// and a failure that gave no message of its own reports `noContent`.
bool importPackage(const ZipArchive& archive, Document* document, QString* error, const QString& noContent,
                   const std::function<bool(PackageReader&, Document&, QString*)>& import);
// Opens the package file for `fromArchive`; a file that is no ZIP package
// reports `notPackage`.
bool importPackageFile(const QString& path, Document* document, QString* error, const QString& notPackage,
                       const std::function<bool(const ZipArchive&, Document*, QString*)>& fromArchive);
// Sets *error (when given) and returns false.
bool failImport(QString* error, const QString& message);

} // namespace docmodel
