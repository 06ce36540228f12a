#pragma once

#include "layout/laid_model.h"
#include "layout/paginator.h"
#include "platform/file_identity.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// The last laid-out document of one page receiver, so that a second render at
// another width or a zoom refresh paints without importing and paginating
// again. One entry, keyed by the file's content (or, for large DOCX files,
// its path and the package's own change check) and by the fonts and screen
// resolution the layout was measured with.
namespace docmodel {

// Lower-case hexadecimal SHA-256 of the bytes.
QString sha256Hex(const QByteArray& bytes);

// The canonical path, a line feed and the SHA-256 of the file's bytes.
QString contentKey(const QString& path, const QByteArray& bytes);

// Whether the file at path still has the content whose key is `content`,
// given the identity it had when that content was read: true at once while
// the identity is the same, else by reading and hashing the file again (and
// *read then becomes the identity now).
bool sameContentSince(const QString& path, const QString& content, platform::FileIdentity* read);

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
    // DOCX files this large and larger are built lazily from the package and
    // keyed by path instead of being read whole and hashed.
    static constexpr qint64 kLazyDocxBytes = qint64(32) * 1024 * 1024;

    using PathBuilder = std::function<bool(const QString& path, Document* out, QString* error)>;
    using BytesBuilder = std::function<bool(QByteArray bytes, Document* out, QString* error)>;
    // Handed to paginate on a miss, on its first attempt only: the renderer
    // delivers page 1 before the rest is laid out.
    using PageFinished = std::function<void(int pageIndex, const LaidPage& page)>;
    // Handed to paginate likewise: a caller that needs only the first pages
    // ends pagination early. The partial layout is returned, never kept.
    using Enough = std::function<bool(const Document& document, const PageLayout& laid)>;

    DocxLayoutCache() = default;
    DocxLayoutCache(const DocxLayoutCache&) = delete;
    DocxLayoutCache& operator=(const DocxLayoutCache&) = delete;

    // Every load returns the laid document, or null on failure (reason in
    // *error) or cancellation (*error empty). *cacheHit is true only when the
    // stored entry is returned. error, cacheHit and cancel may be null.
    // Loads on one cache are serialised; a worker takes the cache only while
    // it holds the Office render lock, never the other way round.
    std::shared_ptr<const LaidDocument> load(const QString& path, const QString& kind, const PathBuilder& builder,
                                             QString* error, const RenderToken& cancel, bool* cacheHit,
                                             const PageFinished& pageFinished = PageFinished(),
                                             const Enough& enough = Enough());
    std::shared_ptr<const LaidDocument> loadDocx(const QString& path, QString* error, const RenderToken& cancel,
                                                 bool* cacheHit, const PageFinished& pageFinished = PageFinished(),
                                             const Enough& enough = Enough());
    std::shared_ptr<const LaidDocument> loadFromBytes(const QString& path, const QString& kind,
                                                      const BytesBuilder& builder, QString* error,
                                                      const RenderToken& cancel, bool* cacheHit,
                                                      const PageFinished& pageFinished = PageFinished(),
                                             const Enough& enough = Enough());

private:
    void clear();
    // Clears *error and *cacheHit and takes the mutex; false when cancelled.
    bool beginLoad(std::unique_lock<std::mutex>& lock, QString* error, bool* cacheHit, const RenderToken& cancel);
    std::shared_ptr<const LaidDocument> storedHit(bool* cacheHit) const;
    // Empties the cache and builds a new document, timing it into buildMs;
    // null when the builder fails (its message in *error) or on cancellation.
    std::shared_ptr<LaidDocument> build(const std::function<bool(Document*, QString*)>& builder, QString* error,
                                        const RenderToken& cancel, QElapsedTimer& timer);

    std::mutex mutex_;
    QString key_;
    std::shared_ptr<const LaidDocument> entry_;
};

} // namespace docmodel
