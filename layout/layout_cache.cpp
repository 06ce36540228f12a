#include "layout/layout_cache.h"

#include "core/shared_file_reader.h"
#include "docmodel/docx_import.h"
#include "docmodel/page_notices.h"
#include "layout/hidden_text.h"
#include "platform/file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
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

bool sameContentSince(const QString& path, const QString& content, platform::FileIdentity* read)
{
    const platform::FileIdentity now = platform::regularFileIdentity(path);
    if (now == *read)
        return true;
    // A touch, a permission or attribute change, or a rewrite of the same
    // bytes changes the times only: that is no change of the document.
    QByteArray bytes;
    if (!now.exists || !SharedFileReader::readAll(path, &bytes, nullptr) || contentKey(path, bytes) != content)
        return false;
    *read = now;
    return true;
}

QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString contentKey(const QString& path, const QByteArray& bytes)
{
    return QFileInfo(path).canonicalFilePath() + QLatin1Char('\n') + sha256Hex(bytes);
}

QString layoutFingerprint()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 72.0;
    return QGuiApplication::font().toString() + QLatin1Char('\n') + QString::number(dpi, 'g', 17)
        + QLatin1Char('\n') + QFontDatabase().families().join(QLatin1Char('\n'));
}

bool lockWithCancel(std::unique_lock<std::mutex>& lock, const RenderToken& cancel)
{
    for (;;) {
        if (lock.try_lock())
            return !isCancelled(cancel);
        if (isCancelled(cancel))
            return false;
        std::this_thread::sleep_until(std::chrono::steady_clock::now() + kLockPollInterval);
    }
}

void DocxLayoutCache::clear()
{
    entry_.reset();
    key_.clear();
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

std::shared_ptr<LaidDocument> DocxLayoutCache::build(const std::function<bool(Document*, QString*)>& builder,
                                                     QString* error, const RenderToken& cancel, QElapsedTimer& timer)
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
    dropHiddenText(laid->document);
    // What the reader left out is said first on page 1.
    addPageNotices(laid->document);
    laid->buildMs = timer.restart();
    return laid;
}

std::shared_ptr<const LaidDocument> DocxLayoutCache::load(const QString& path, const QString& kind,
                                                          const PathBuilder& builder, QString* error,
                                                          const RenderToken& cancel, bool* cacheHit,
                                                          const PageFinished& pageFinished, const Enough& enough)
{
    BytesBuilder fromBytes;
    if (builder) {
        fromBytes = [&builder, &path](QByteArray bytes, Document* out, QString* message) {
            bytes = QByteArray(); // the path builder reads the file itself
            return builder(path, out, message);
        };
    }
    return loadFromBytes(path, kind, fromBytes, error, cancel, cacheHit, pageFinished, enough);
}

std::shared_ptr<const LaidDocument> DocxLayoutCache::loadFromBytes(const QString& path, const QString& kind,
                                                                   const BytesBuilder& builder, QString* error,
                                                                   const RenderToken& cancel, bool* cacheHit,
                                                                   const PageFinished& pageFinished,
                                                                   const Enough& enough)
{
    std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
    if (!beginLoad(lock, error, cacheHit, cancel))
        return nullptr;

    // The file is read once, for the model and its key; afterwards its
    // identity (size and times) tells cheaply that it is unchanged, and only
    // when that differs is its content read again and compared.
    platform::FileIdentity read = platform::regularFileIdentity(path);
    QByteArray bytes;
    if (!SharedFileReader::readAll(path, &bytes, error) || !builder) {
        clear();
        return nullptr;
    }
    const QString content = contentKey(path, bytes);
    const QString prefix = kind + QLatin1Char('\n') + content + QLatin1Char('\n');
    QString fingerprint = layoutFingerprint();
    if (isCancelled(cancel))
        return nullptr;
    if (entry_ && key_ == prefix + fingerprint)
        return storedHit(cacheHit);

    QElapsedTimer timer;
    const std::shared_ptr<LaidDocument> laid = build(
        [&](Document* out, QString* message) { return builder(bytes, out, message); }, error, cancel, timer);
    if (!laid)
        return nullptr;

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
        if (!sameContentSince(path, content, &read)) {
            setError(error, changedDuringLayout());
            return nullptr;
        }
        const QString now = layoutFingerprint();
        if (isCancelled(cancel))
            return nullptr;
        if (now == fingerprint) {
            if (laid->layout.partial)
                return laid;
            key_ = prefix + fingerprint;
            entry_ = laid;
            return entry_;
        }
        // Fonts or DPI changed while paginating: the model stands, the layout is redone.
        fingerprint = now;
        timer.restart();
    }
    setError(error, changedDuringLayout());
    return nullptr;
}

std::shared_ptr<const LaidDocument> DocxLayoutCache::loadDocx(const QString& path, QString* error,
                                                              const RenderToken& cancel, bool* cacheHit,
                                                              const PageFinished& pageFinished, const Enough& enough)
{
    const auto fromBytes = [](QByteArray bytes, Document* out, QString* message) {
        return buildDocxPreviewModelFromBytes(bytes, out, message);
    };
    if (QFileInfo(path).size() < kLazyDocxBytes)
        return loadFromBytes(path, QStringLiteral("docx"), fromBytes, error, cancel, cacheHit, pageFinished, enough);

    std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
    if (!beginLoad(lock, error, cacheHit, cancel))
        return nullptr;
    const QString key = QStringLiteral("docx-lazy\n") + QFileInfo(path).absoluteFilePath() + QLatin1Char('\n')
        + layoutFingerprint();
    if (entry_ && key == key_ && entry_->document.sourceUnchanged && entry_->document.sourceUnchanged())
        return storedHit(cacheHit);

    QElapsedTimer timer;
    const std::shared_ptr<LaidDocument> laid = build(
        [&path](Document* out, QString* message) { return buildDocxPreviewModel(path, out, message); }, error, cancel,
        timer);
    if (!laid)
        return nullptr;
    PaginateOptions options;
    options.cancel = cancel;
    options.pageFinished = pageFinished;
    options.enough = enough;
    laid->layout = paginate(laid->document, options);
    laid->layoutMs = timer.elapsed();
    if (isCancelled(cancel))
        return nullptr;
    if (laid->document.sourceUnchanged && !laid->document.sourceUnchanged()) {
        // Changed while it was read: read it whole and key it by content after all.
        lock.unlock();
        return loadFromBytes(path, QStringLiteral("docx"), fromBytes, error, cancel, cacheHit, pageFinished, enough);
    }
    if (laid->layout.partial)
        return laid;
    key_ = key;
    entry_ = laid;
    return entry_;
}

} // namespace docmodel
