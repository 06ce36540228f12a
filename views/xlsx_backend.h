#pragma once

#include "core/document_backend.h"
#include "core/workbook_reader.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

// XLSX and XLSM workbooks (core/document_backend.h): the workbook session,
// opened once, which holds the package the sheets and their pictures are
// read from for every load of the open document. A workbook under
// kWholeWorkbookBytes is read whole, so its pictures come from what was read
// even after the file was replaced; a larger one stays open on the file and
// is refused entry by entry once the file changed, never mixed.
class XlsxBackend : public DocumentBackend {
public:
    static constexpr BackendFamily kFamily = BackendFamily::Xlsx;
    static constexpr qint64 kWholeWorkbookBytes = qint64(32) * 1024 * 1024;
    explicit XlsxBackend(const RenderRequest& request);
    BackendFamily family() const override { return kFamily; }

    using ReaderFactory = std::function<std::unique_ptr<SpreadsheetWorkbookReader>()>;
    // The session, opened with a reader of `make` on the first call; null
    // with the reader's message (the same on every call, unless `cancel`
    // stopped the open: the next load opens it again). The reader reads
    // under `cancel` from here on. A loader holds readLock() while it reads
    // sheets from it: one thread at a time.
    std::shared_ptr<SpreadsheetWorkbookReader> session(const ReaderFactory& make, const RenderToken& cancel,
                                                       QString* error);
    std::mutex& readLock() { return reading_; }
    // The session's package once opened, for the pictures; any thread
    // (entries are read under the package's own lock). Null before, or for
    // a reader without one.
    const ZipArchive* package() const;

private:
    bool whole_ = false;
    mutable std::mutex mutex_;
    bool opened_ = false;
    std::shared_ptr<SpreadsheetWorkbookReader> session_;
    QString error_;
    std::mutex reading_;
};

// The XLSX backend's factory, for the composition root.
void installXlsxBackend();
