/*
 * Opens a workbook on first demand and shares that one reader between later loads and picture
 * lookups. mutex_ guards the opening and the stored result; reading sheets is serialised
 * separately through readLock().
 */
#include "views/xlsx_backend.h"

#include "core/background_work.h"

#include <QFileInfo>

XlsxBackend::XlsxBackend(const RenderRequest& request)
    : DocumentBackend(request), whole_(QFileInfo(request.path).size() < kWholeWorkbookBytes)
{
}

std::shared_ptr<SpreadsheetWorkbookReader> XlsxBackend::session(const ReaderFactory& make, const RenderToken& cancel,
                                                              QString* error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!opened_) {
        std::shared_ptr<SpreadsheetWorkbookReader> reader = make ? make() : nullptr;
        if (reader)
            reader->setCancel(cancel);
        // A file that cannot be read whole is left to the reader, with its own message.
        QByteArray bytes;
        const bool read = reader
            && (whole_ && contents(&bytes, nullptr) ? reader->openContents(bytes, path(), detection(), &error_)
                                                    : reader->open(path(), detection(), &error_));
        // A failure counts as final unless the load was cancelled; then opened_ stays false and
        // the next call makes a new reader.
        opened_ = read || !isCancelled(cancel);
        if (read)
            session_ = std::move(reader);
    } else if (session_) {
        // The reader still holds the token of an earlier load, so it must be given the current
        // one.
        session_->setCancel(cancel);
    }
    if (!session_ && error)
        *error = error_;
    return session_;
}

const ZipArchive* XlsxBackend::package() const
{
    // Waits while session() is still opening the workbook. Once set, session_ is never replaced,
    // so the reader asked here lives as long as the backend.
    std::lock_guard<std::mutex> lock(mutex_);
    return session_ ? session_->package() : nullptr;
}

void installXlsxBackend()
{
    installDocumentBackend(BackendFamily::Xlsx,
                           [](const RenderRequest& request) { return std::make_shared<XlsxBackend>(request); });
}
