/*
 * Keeps one laid-out document and rebuilds it when the format or the layout fingerprint differs.
 * load takes the mutex, compares the key, and on a miss runs the builder, removes hidden text,
 * adds the notices and paginates. It then takes the fingerprint again, so a layout is stored only
 * if fonts and resolution were the same before and after pagination. The mutex stays held for the
 * whole load, which is why waiting for it has to be cancellable.
 */
#include "layout/layout_cache.h"

#include "docmodel/page_notices.h"
#include "layout/hidden_text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <chrono>
#include <thread>

namespace docmodel {
namespace {

constexpr auto kLockPollInterval = std::chrono::milliseconds(10);

QString changedDuringLayout()
{
    return QCoreApplication::translate("OfficeRenderer",
                                       "The document or font settings changed during layout. Open the document again.");
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

QString layoutFingerprint()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Seventeen significant digits reproduce a double exactly, so any change of the resolution
    // gives another key.
    const double dpi = screen ? screen->logicalDotsPerInch() : 72.0;
    return QGuiApplication::font().toString() + QLatin1Char('\n') + QString::number(dpi, 'g', 17)
        + QLatin1Char('\n') + QFontDatabase().families().join(QLatin1Char('\n'));
}

bool lockWithCancel(std::unique_lock<std::mutex>& lock, const RenderToken& cancel)
{
    for (;;) {
        // The lock is tried before the first sleep, so a free mutex costs no delay.
        if (lock.try_lock())
            return !isCancelled(cancel);
        if (isCancelled(cancel))
            return false;
        std::this_thread::sleep_until(std::chrono::steady_clock::now() + kLockPollInterval);
    }
}

void DocxLayoutCache::clear()
{
    // The caller must hold mutex_: forget locks it, and build and load run under load's lock.
    // Layouts already handed out stay valid, since their holders share ownership.
    entry_.reset();
    format_ = DocumentFormat::Unknown;
    fingerprint_.clear();
}

void DocxLayoutCache::forget()
{
    std::lock_guard<std::mutex> lock(mutex_);
    clear();
}

bool DocxLayoutCache::beginLoad(std::unique_lock<std::mutex>& lock, QString* error, bool* cacheHit,
                                const RenderToken& cancel)
{
    setError(error, QString());
    if (cacheHit)
        *cacheHit = false;
    return lockWithCancel(lock, cancel);
}

std::shared_ptr<const LaidDocument> DocxLayoutCache::storedHit(bool* cacheHit) const
{
    if (cacheHit)
        *cacheHit = true;
    return entry_;
}

std::shared_ptr<LaidDocument> DocxLayoutCache::build(const Builder& builder, QString* error,
                                                     const RenderToken& cancel, QElapsedTimer& timer)
{
    clear(); // a failed rebuild leaves the cache empty
    auto laid = std::make_shared<LaidDocument>();
    timer.start();
    QString message;
    if (!builder(&laid->document, &message)) {
        setError(error, message);
        return nullptr;
    }
    if (isCancelled(cancel))
        return nullptr;
    // Hidden text goes first, so the notices added next are not filtered, and both steps end
    // before pagination because the layout refers to the document by index.
    dropHiddenText(laid->document);
    // What the reader left out is said first on page 1.
    addPageNotices(laid->document);
    // restart returns the build time and starts the clock for the first pagination.
    laid->buildMs = timer.restart();
    return laid;
}

std::shared_ptr<const LaidDocument> DocxLayoutCache::load(DocumentFormat format, const Builder& builder,
                                                          QString* error, const RenderToken& cancel, bool* cacheHit,
                                                          const PageFinished& pageFinished, const Enough& enough)
{
    std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
    if (!beginLoad(lock, error, cacheHit, cancel))
        return nullptr;
    QString fingerprint = layoutFingerprint();
    if (isCancelled(cancel))
        return nullptr;
    if (entry_ && format_ == format && fingerprint_ == fingerprint)
        return storedHit(cacheHit);
    // Without a builder a miss also drops the stored entry, and null is returned with the error
    // text left empty.
    if (!builder) {
        clear();
        return nullptr;
    }

    QElapsedTimer timer;
    const std::shared_ptr<LaidDocument> laid = build(builder, error, cancel, timer);
    if (!laid)
        return nullptr;

    // If the key is A before the first pagination and B after it, the second attempt must end with
    // B to be stored under B. Another change ends in the error below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PaginateOptions options;
        options.cancel = cancel;
        if (attempt == 0)
            options.pageFinished = pageFinished;
        options.enough = enough;
        laid->layout = paginate(laid->document, options);
        laid->layoutMs += timer.restart();
        if (isCancelled(cancel))
            return nullptr;
        // A model read lazily from its package may have met another version
        // of the file: painting it would mix two versions in one view.
        if (laid->document.sourceUnchanged && !laid->document.sourceUnchanged()) {
            setError(error, changedDuringLayout());
            return nullptr;
        }
        const QString now = layoutFingerprint();
        if (isCancelled(cancel))
            return nullptr;
        if (now == fingerprint) {
            // The cache stays empty in this case, as build cleared it, so the next load runs the
            // builder again.
            if (laid->layout.partial)
                return laid;
            format_ = format;
            fingerprint_ = fingerprint;
            entry_ = laid;
            return entry_;
        }
        // Fonts or DPI changed while paginating: the model stands, the layout is redone.
        fingerprint = now;
        // Restarting here leaves the time spent on the source check and the fingerprint out of
        // layoutMs.
        timer.restart();
    }
    setError(error, changedDuringLayout());
    return nullptr;
}

} // namespace docmodel
