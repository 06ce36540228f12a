#include "views/xlsx_backend.h"

#include <QFileInfo>

XlsxBackend::XlsxBackend(const RenderRequest& request)
    : DocumentBackend(request), whole_(QFileInfo(request.path).size() < kWholeWorkbookBytes)
{
}

std::shared_ptr<SpreadsheetWorkbookReader> XlsxBackend::session(const ReaderFactory& make, QString* error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!opened_) {
        opened_ = true;
        std::shared_ptr<SpreadsheetWorkbookReader> reader = make ? make() : nullptr;
        // A file that cannot be read whole is left to the reader, with its own message.
        QByteArray bytes;
        const bool opened = reader
            && (whole_ && contents(&bytes, nullptr) ? reader->openContents(bytes, path(), detection(), &error_)
                                                    : reader->open(path(), detection(), &error_));
        if (opened)
            session_ = std::move(reader);
    }
    if (!session_ && error)
        *error = error_;
    return session_;
}

const ZipArchive* XlsxBackend::package() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return session_ ? session_->package() : nullptr;
}

void installXlsxBackend()
{
    installDocumentBackend(BackendFamily::Xlsx,
                           [](const RenderRequest& request) { return std::make_shared<XlsxBackend>(request); });
}
