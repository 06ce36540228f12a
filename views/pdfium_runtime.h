#pragma once

#include "core/shared_file_reader.h"
#include "views/pdf_engine/pdf_engine.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// What the PDF renderer and the PDF-to-Markdown converter share: the engine's
// one-time start, the one lock around every engine call, file access through
// a SharedFileReader, and the open document that the view and its workers share.
namespace pdfium_runtime {

// Starts the engine once per process; call with globalMutex() held.
void ensureLibrary();
// Held around every engine call of the process.
std::mutex& globalMutex();

struct PdfFileAccess {
    PdfFileAccess() = default;
    PdfFileAccess(const PdfFileAccess&) = delete;
    PdfFileAccess& operator=(const PdfFileAccess&) = delete;

    SharedFileReader reader;
    pdf_engine::FileAccess access;
};

// The engine's read callback over a PdfFileAccess; 1 on success, else 0.
int readFileBlock(void* param, unsigned long position, unsigned char* buffer, unsigned long size);

struct PreviewDocument {
    PreviewDocument();
    ~PreviewDocument();
    PreviewDocument(const PreviewDocument&) = delete;
    PreviewDocument& operator=(const PreviewDocument&) = delete;

    std::shared_ptr<PdfFileAccess> file;
    // Written by the load worker under the global lock only.
    pdf_engine::Document* document = nullptr;
    std::mutex mutex;
    std::condition_variable condition;
    // Refresh workers announced and still waiting for the global lock.
    int activeUsers = 0;
};

// Refresh-worker side of the hand-over: announce, take the global lock, then
// tell the load worker that the lock was obtained.
std::unique_lock<std::mutex> lockAheadOfLoader(PreviewDocument& document);
// Load-worker side: let every announced refresh worker go first. The caller
// holds `globalLock`; it is released and taken again. `whileReleased` runs
// with the lock released, after the refresh workers had their turn.
void giveWayToRefreshes(PreviewDocument& document, std::unique_lock<std::mutex>& globalLock, int pauseMs,
                        const std::function<void()>& whileReleased = {});

} // namespace pdfium_runtime
