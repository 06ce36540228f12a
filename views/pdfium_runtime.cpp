#include "views/pdfium_runtime.h"

#include "core/background_work.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <thread>

namespace pdfium_runtime {
namespace {

void logEngineMessage(bool isError, const char* message)
{
    writeLog(L"GlimraHost", QStringLiteral("PdfEngine.%1 %2")
                                .arg(isError ? QStringLiteral("error") : QStringLiteral("warning"),
                                     QString::fromUtf8(message ? message : "")));
}

} // namespace

void ensureLibrary()
{
    static const bool started = [] {
        pdf_engine::setMessageHandler(logEngineMessage);
        pdf_engine::initLibrary();
        return true;
    }();
    (void)started;
}

std::mutex& globalMutex()
{
    static std::mutex mutex;
    return mutex;
}

int readFileBlock(void* param, unsigned long position, unsigned char* buffer, unsigned long size)
{
    auto* file = static_cast<PdfFileAccess*>(param);
    if (!file || !buffer)
        return 0;
    try {
        return file->reader.readAt(position, buffer, size) ? 1 : 0;
    } catch (...) {
        // Nothing may unwind through the engine.
        return 0;
    }
}

PreviewDocument::PreviewDocument() : file(std::make_shared<PdfFileAccess>()) {}

PreviewDocument::~PreviewDocument()
{
    if (document) {
        pdf_engine::Document* handle = document;
        std::shared_ptr<PdfFileAccess> keepFile = std::move(file);
        document = nullptr;
        auto close = [handle, keepFile]() mutable {
            std::lock_guard<std::mutex> lock(globalMutex());
            pdf_engine::closeDocument(handle);
            keepFile.reset();
        };
        // Closing needs the global lock, which a worker may hold for a while:
        // on the GUI thread a worker of its own closes, so the GUI thread never
        // waits here. A worker dropping the last hold closes at once; it must
        // not leave a job behind while the application goes away.
        const QCoreApplication* app = QCoreApplication::instance();
        const bool onGuiThread = app && QThread::currentThread() == app->thread();
        if (!onGuiThread || !startBackgroundWork(nullptr, close))
            close();
    }
    file.reset();
}

std::unique_lock<std::mutex> lockAheadOfLoader(PreviewDocument& document)
{
    {
        std::lock_guard<std::mutex> lock(document.mutex);
        ++document.activeUsers;
    }
    std::unique_lock<std::mutex> global(globalMutex());
    {
        std::lock_guard<std::mutex> lock(document.mutex);
        --document.activeUsers;
    }
    document.condition.notify_all();
    return global;
}

void giveWayToRefreshes(PreviewDocument& document, std::unique_lock<std::mutex>& globalLock, int pauseMs,
                        const std::function<void()>& whileReleased)
{
    globalLock.unlock();
    {
        std::unique_lock<std::mutex> lock(document.mutex);
        document.condition.wait(lock, [&document] { return document.activeUsers == 0; });
    }
    if (pauseMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    if (whileReleased)
        whileReleased();
    globalLock.lock();
}

} // namespace pdfium_runtime
