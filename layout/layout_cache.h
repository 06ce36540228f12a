#pragma once

#include "layout/laid_model.h"
#include "layout/paginator.h"
#include "core/document_format.h"

#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// The laid-out document of one open file, so that a second render at
// another width or a zoom refresh paints without importing and paginating
// again. The file's backend owns it and builds its model from what it read
// of the file once, so the content never changes under it: one entry, keyed
// by the format and by the fonts and screen resolution the layout was
// measured with.
namespace docmodel {

// What a layout was measured with: the application font, the primary
// screen's logical DPI (72 without a screen) and every installed font
// family. Any change there changes every key; keys never compare across
// machines. Safe on a worker thread.
QString layoutFingerprint();

// Takes the mutex by polling try_lock every 10 ms, giving up as soon as
// `cancel` is set; never blocks. False when cancelled (the lock may then be
// owned anyway; the lock object releases it).
bool lockWithCancel(std::unique_lock<std::mutex>& lock, const RenderToken& cancel);

class DocxLayoutCache {
public:
    // Builds the model of the backend's file (from its bytes, or lazily from
    // its package); called on a miss only.
    using Builder = std::function<bool(Document* out, QString* error)>;
    // Handed to paginate on a miss, on its first attempt only: the renderer
    // delivers page 1 before the rest is laid out.
    using PageFinished = std::function<void(int pageIndex, const LaidPage& page)>;
    // Handed to paginate likewise: a caller that needs only the first pages
    // ends pagination early. The partial layout is returned, never kept.
    using Enough = std::function<bool(const Document& document, const PageLayout& laid)>;

    DocxLayoutCache() = default;
    DocxLayoutCache(const DocxLayoutCache&) = delete;
    DocxLayoutCache& operator=(const DocxLayoutCache&) = delete;

    // The laid document, or null on failure (reason in *error) or
    // cancellation (*error empty). *cacheHit is true only when the stored
    // entry is returned. error, cacheHit and cancel may be null. Loads on
    // one cache are serialised; a worker takes the cache only while it holds
    // the Office render lock, never the other way round.
    std::shared_ptr<const LaidDocument> load(DocumentFormat format, const Builder& builder, QString* error,
                                             const RenderToken& cancel, bool* cacheHit,
                                             const PageFinished& pageFinished = PageFinished(),
                                             const Enough& enough = Enough());

    // Drops the entry: the next load builds again.
    void forget();

private:
    void clear();
    // Clears *error and *cacheHit and takes the mutex; false when cancelled.
    bool beginLoad(std::unique_lock<std::mutex>& lock, QString* error, bool* cacheHit, const RenderToken& cancel);
    std::shared_ptr<const LaidDocument> storedHit(bool* cacheHit) const;
    // Empties the cache and builds a new document, timing it into buildMs;
    // null when the builder fails (its message in *error) or on cancellation.
    std::shared_ptr<LaidDocument> build(const Builder& builder, QString* error, const RenderToken& cancel,
                                        QElapsedTimer& timer);

    std::mutex mutex_;
    DocumentFormat format_ = DocumentFormat::Unknown;
    QString fingerprint_;
    std::shared_ptr<const LaidDocument> entry_;
};

} // namespace docmodel
