// The one file that talks to MuPDF. MuPDF reports errors with setjmp/longjmp
// (fz_try/fz_catch), so no object with a destructor is created inside a
// fz_try block and no C++ exception crosses a MuPDF callback: MuPDF results are
// collected into MuPDF's own structures first and copied out afterwards.
#include "views/pdf_engine/pdf_engine.h"
#include "views/pdf_engine/overstrike_filter.h"

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace pdf_engine {
namespace {

// Limits against hostile documents, in one place.
// - kStreamBufferBytes: read-ahead of the custom file stream; PDFs are read
//   in small random pieces, so a modest buffer keeps seeks cheap.
// - kMaxMessagesPerLoad: MuPDF may warn once per broken object; a damaged
//   file must not flood the log.
// - kMaxCharsPerPage, kMaxLinksPerPage, kMaxImagesPerPage: a page with more
//   items than any real document is cut, keeping memory bounded.
// - kMaxRenderPixels: the largest raster one call may draw into.
constexpr size_t kStreamBufferBytes = 64 * 1024;
constexpr int kMaxMessagesPerLoad = 64;
constexpr size_t kMaxCharsPerPage = 1000000;
constexpr size_t kMaxLinksPerPage = 10000;
constexpr int kMaxImagesPerPage = 10000;
// That is 268,435,456 pixels, or 1 GiB at four bytes each. Only the product is limited, so a long
// narrow raster may exceed 16384 on one side.
constexpr long long kMaxRenderPixels = 16384LL * 16384LL;
// - kMaxOutlineItems, kMaxOutlineLevels: the outline is read item by item and
//   never beyond what the page view shows (a huge or cyclic outline stops here).
constexpr int kMaxOutlineItems = 2000;
// Levels are counted from 0, so entries on levels 0 to 8 are read.
constexpr int kMaxOutlineLevels = 9;
// - kAbortPoll: how often a running page's cancel flag is looked at; a run
//   stops at MuPDF's next operator after that.
constexpr auto kAbortPoll = std::chrono::milliseconds(5);

// The state of the whole engine, one per process. It has no lock of its own, and the MuPDF context
// is made without locks too, so calls into the engine must come one at a time. lastError tells the
// outcome of the latest attempt to open a document, not of work on pages.
struct EngineState {
    fz_context* ctx = nullptr;
    unsigned long lastError = ErrSuccess;
    MessageHandler handler = nullptr;
    int messagesLeft = kMaxMessagesPerLoad;
};

EngineState& state()
{
    static EngineState engine;
    return engine;
}

// Both MuPDF callbacks end here. The budget is refilled by each load, of whichever document, and
// not by page work: when a load reports 60 messages, later drawing can pass on four more, and then
// nothing is heard until the next load.
void forwardMessage(bool isError, const char* message)
{
    EngineState& s = state();
    if (!s.handler || s.messagesLeft <= 0)
        return;
    --s.messagesLeft;
    s.handler(isError, message);
}

void onWarning(void*, const char* message) { forwardMessage(false, message); }
void onError(void*, const char* message) { forwardMessage(true, message); }

// Null until initLibrary() has succeeded. The functions that take a Document or a Page do not test
// for this, since neither can exist without a context.
fz_context* context()
{
    return state().ctx;
}

// A MuPDF call whose failure only means "no result": what `call` returns, or
// `failed` when MuPDF threw. longjmp skips the frame of `call`, so it captures
// by reference and creates nothing with a destructor.
template <typename T, typename Call>
T callOr(fz_context* ctx, T failed, Call call)
{
    T result = failed;
    // A local changed inside fz_try may sit in a register and have an undefined value after the
    // longjmp; fz_var forces it into memory. The other fz_var calls below are there for the same
    // reason.
    fz_var(result);
    fz_try(ctx) {
        result = call();
    }
    fz_catch(ctx) {
        result = failed;
    }
    return result;
}

// Sets the abort flag of the cookie of the content run under way once the
// cancel flag of its page is set. MuPDF looks at the cookie between
// operators and never calls back while it runs, so one thread watches from
// outside; runs happen one at a time under the engine lock. The watcher is
// never destroyed: its thread may still wait when the program ends.
class AbortWatcher {
public:
    static AbortWatcher& instance()
    {
        static AbortWatcher* watcher = new AbortWatcher;
        return *watcher;
    }

    // False when no thread can be had: the run is then only stopped before it starts.
    bool watch(const std::atomic<bool>* flag, fz_cookie* cookie)
    {
        // There is room for one run only: a second watch() before unwatch() would replace the
        // first.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!started_) {
            try {
                // The new thread blocks on mutex_ until this function returns, so it finds the
                // flag and the cookie already set on its first look.
                std::thread(&AbortWatcher::loop, this).detach();
            } catch (const std::system_error&) {
                return false;
            }
            // Set only once the thread exists, so after a failure the next run tries again.
            started_ = true;
        }
        flag_ = flag;
        cookie_ = cookie;
        // An idle watcher waits without a timeout and would not notice the new flag by itself.
        wake_.notify_one();
        return true;
    }

    // Once this returns the watcher can no longer touch the cookie, because it stores to it only
    // while holding the mutex. The destructor of RunCookie relies on that, and calling this after
    // the watcher has already let go does no harm.
    void unwatch()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        flag_ = nullptr;
        cookie_ = nullptr;
    }

private:
    // Runs for the life of the program in one of three states: asleep with nothing to watch,
    // polling a flag, or passing a cancel on to the cookie. Each pass looks at the fields again,
    // so a spurious wake-up changes nothing.
    void loop()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (!flag_) {
                wake_.wait(lock);
            } else if (flag_->load()) {
                // MuPDF reads the plain int while it runs; the store is atomic on our side.
                __atomic_store_n(&cookie_->abort, 1, __ATOMIC_RELAXED);
                // The cancel is delivered once; forgetting the flag sends the thread back to its
                // sleep without a timeout.
                flag_ = nullptr;
                cookie_ = nullptr;
            } else {
                // Waiting releases the mutex, so unwatch() is held up only by the short check and
                // not by the 5 ms pause.
                wake_.wait_for(lock, kAbortPoll);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    const std::atomic<bool>* flag_ = nullptr;
    fz_cookie* cookie_ = nullptr;
    bool started_ = false;
};

// The cookie of one content run, watched for the page's cancel flag while it
// lives. Made outside any fz_try: it has a destructor.
class RunCookie {
public:
    // Without a flag the run cannot be cancelled and no thread is involved. If the flag is already
    // set, the cookie starts aborted and MuPDF stops at its first look; otherwise the watcher gets
    // the address of cookie_, and this object must stay where it is.
    explicit RunCookie(const CancelFlag& cancel)
    {
        std::memset(&cookie_, 0, sizeof cookie_);
        if (!cancel)
            return;
        if (cancel->load())
            cookie_.abort = 1;
        else
            watched_ = AbortWatcher::instance().watch(cancel.get(), &cookie_);
    }
    // The body runs before cookie_ goes away, so the watcher lets go of it while it still exists.
    ~RunCookie()
    {
        if (watched_)
            AbortWatcher::instance().unwatch();
    }
    RunCookie(const RunCookie&) = delete;
    RunCookie& operator=(const RunCookie&) = delete;

    fz_cookie* get() { return &cookie_; }
    // Pairs with the atomic store of the watcher, which may happen while this thread is asking.
    bool aborted() const { return __atomic_load_n(&cookie_.abort, __ATOMIC_RELAXED) != 0; }

private:
    fz_cookie cookie_;
    bool watched_ = false;
};

// What the file stream keeps between calls. position is the file offset just past the buffered
// block, which is where the next read begins. The stream owns this object and frees it through
// dropBlockState(); readFailed outlasts the MuPDF error, so that the loader can tell a failed read
// from a bad format.
struct StreamState {
    FileAccess access;
    int64_t position = 0;
    bool readFailed = false;
    unsigned char buffer[kStreamBufferBytes];
};

// Refills the buffer and, as MuPDF expects, returns the first new byte as already consumed, or EOF
// at the end. A file of 100,000 bytes is read as 65,536 bytes, then 34,464, and the third call
// returns EOF.
int nextBlock(fz_context* ctx, fz_stream* stm, size_t)
{
    auto* st = static_cast<StreamState*>(stm->state);
    const int64_t length = static_cast<int64_t>(st->access.fileLength);
    if (st->position >= length)
        return EOF;
    const size_t n = static_cast<size_t>(std::min<int64_t>(kStreamBufferBytes, length - st->position));
    const int ok = st->access.getBlock(st->access.param, static_cast<unsigned long>(st->position), st->buffer,
                                       static_cast<unsigned long>(n));
    if (!ok) {
        // Has to come before fz_throw, which does not return.
        st->readFailed = true;
        fz_throw(ctx, FZ_ERROR_GENERIC, "read failed");
    }
    stm->rp = st->buffer;
    stm->wp = st->buffer + n;
    st->position += static_cast<int64_t>(n);
    stm->pos = st->position;
    return *stm->rp++;
}

// Only moves the position; nothing is read until the next byte is wanted. Targets outside the file
// are brought back to its start or its end, so nextBlock() never sees a negative offset.
void seekBlock(fz_context*, fz_stream* stm, int64_t offset, int whence)
{
    auto* st = static_cast<StreamState*>(stm->state);
    const int64_t length = static_cast<int64_t>(st->access.fileLength);
    int64_t target = offset;
    // stm->pos belongs to the end of the buffer, so the unread bytes are taken off first. With
    // 65,536 bytes buffered and 100 consumed, a seek by 50 gives 65,536 - 65,436 + 50 = 150.
    if (whence == SEEK_CUR)
        target = stm->pos - (stm->wp - stm->rp) + offset;
    else if (whence == SEEK_END)
        target = length + offset;
    target = std::max<int64_t>(0, std::min(target, length));
    st->position = target;
    stm->pos = target;
    // Equal pointers mean an empty buffer. Without this MuPDF would go on reading bytes of the old
    // position.
    stm->rp = stm->wp = st->buffer;
}

void dropBlockState(fz_context*, void* opaque)
{
    delete static_cast<StreamState*>(opaque);
}

} // namespace

// One outline entry, copied out of the engine so nothing of it is freed behind our back.
struct Bookmark {
    std::string title;
    std::string uri;
    // First child and next sibling. Both are plain pointers to entries owned by
    // Document::bookmarks, so they last as long as the document.
    Bookmark* down = nullptr;
    Bookmark* next = nullptr;
};

// One open document. The MuPDF handle must be dropped before this object is deleted, since a
// memory document reads from bytes for as long as the handle lives; closeDocument() keeps that
// order.
struct Document {
    fz_document* doc = nullptr;
    QByteArray bytes; // memory documents read from here
    std::vector<std::unique_ptr<Bookmark>> bookmarks; // owns every entry
    Bookmark* outline = nullptr;
    bool outlineLoaded = false;
};

// One loaded page and what has been built from it. bounds is in MuPDF's space, with y pointing
// down, and need not begin at zero. contents and images stay null after a failed run, so the next
// call tries again, unless cancelled is set, which is final for this page.
struct Page {
    Document* owner = nullptr;
    fz_page* page = nullptr;
    fz_rect bounds {};
    fz_display_list* contents = nullptr; // built on first use, shared by drawing and text
    fz_stext_page* images = nullptr;     // image blocks, built on first use
    CancelFlag cancel;
    bool cancelled = false; // a run stopped on `cancel`: nothing more is run
};

namespace {

// Rejects a password-protected document without the right password and a
// file that MuPDF only "repaired" into an empty document (not a PDF at all).
Document* finishOpen(fz_context* ctx, fz_document* doc, const char* password, bool readFailed)
{
    EngineState& s = state();
    // This function takes over doc: it ends up in the returned Document or is dropped on each
    // failure path, so the callers never release it themselves.
    if (!doc) {
        s.lastError = readFailed ? ErrFile : ErrFormat;
        return nullptr;
    }
    // An exception from any of these calls counts as a bad format. The password comes first,
    // because the pages of a locked document cannot be counted. A PDF without pages is accepted if
    // MuPDF did not have to repair it.
    const int failure = callOr(ctx, int(ErrFormat), [&] {
        if (fz_needs_password(ctx, doc) && (!password || !fz_authenticate_password(ctx, doc, password)))
            return int(ErrPassword);
        if (fz_count_pages(ctx, doc) < 1) {
            pdf_document* pdf = pdf_specifics(ctx, doc);
            if (!pdf || pdf_was_repaired(ctx, pdf))
                return int(ErrFormat);
        }
        return int(ErrSuccess);
    });
    if (failure != ErrSuccess) {
        fz_drop_document(ctx, doc);
        s.lastError = static_cast<unsigned long>(failure);
        return nullptr;
    }
    // The nothrow form turns a lack of memory into an error code, so that the MuPDF document can
    // still be dropped.
    auto* result = new (std::nothrow) Document;
    if (!result) {
        fz_drop_document(ctx, doc);
        s.lastError = ErrUnknown;
        return nullptr;
    }
    result->doc = doc;
    s.lastError = ErrSuccess;
    return result;
}

// On a page 792 points high whose bounds begin at zero, a box from y 72 to 92 becomes 700 to 720.
// The vertical edges change places, so y0 stays the smaller one.
fz_rect toBottomLeft(const fz_rect& r, const fz_rect& bounds)
{
    // x from the page's left edge, y measured up from its bottom edge.
    fz_rect out;
    out.x0 = r.x0 - bounds.x0;
    out.x1 = r.x1 - bounds.x0;
    out.y0 = bounds.y1 - r.y1; // bottom
    out.y1 = bounds.y1 - r.y0; // top
    return out;
}

// Whether a run may start: false once the page's work is no longer wanted.
bool mayRun(Page* page)
{
    // The answer sticks: once the flag was seen set, the page stays cancelled even if the flag is
    // cleared later.
    if (!page->cancelled && page->cancel && page->cancel->load())
        page->cancelled = true;
    return !page->cancelled;
}

// After a run with `cookie`: false, and the page marked, when it was stopped.
bool ranToEnd(Page* page, const RunCookie& cookie)
{
    // An aborted run returns normally and raises no MuPDF error, so the cookie is the only sign
    // that the result is incomplete. Each run has to be checked here before its result is used.
    if (cookie.aborted())
        page->cancelled = true;
    return !page->cancelled;
}

// Records the page content once, so that drawing, text and image work replay the list and do not
// parse the page again. Annotations and form widgets are not part of it, and therefore their text
// and images do not show up in the results built from it.
bool ensureContents(Page* page)
{
    if (page->contents)
        return true;
    if (!mayRun(page))
        return false;
    fz_context* ctx = context();
    RunCookie run(page->cancel);
    fz_cookie* cookie = run.get();
    fz_display_list* list = nullptr;
    fz_device* dev = nullptr;
    fz_var(list);
    fz_var(dev);
    fz_try(ctx) {
        list = fz_new_display_list(ctx, fz_bound_page(ctx, page->page));
        dev = fz_new_list_device(ctx, list);
        fz_run_page_contents(ctx, page->page, dev, fz_identity, cookie);
        fz_close_device(ctx, dev);
    }
    fz_always(ctx) {
        // MuPDF's drop functions accept null, so this cleanup fits wherever the block was left.
        fz_drop_device(ctx, dev);
    }
    fz_catch(ctx) {
        fz_drop_display_list(ctx, list);
        // Cleared so that the cancel check below cannot drop the same list twice.
        list = nullptr;
    }
    // A list cut short is not the page: it is never kept.
    if (!ranToEnd(page, run)) {
        fz_drop_display_list(ctx, list);
        return false;
    }
    page->contents = list;
    return list != nullptr;
}

// Replays the recorded content into a structured text page; flags choose what MuPDF collects. The
// caller owns the result and has to drop it. Null means that the run failed or was cancelled,
// which wasCancelled() can tell apart.
fz_stext_page* newTextPage(Page* page, int flags)
{
    if (!ensureContents(page))
        return nullptr;
    fz_context* ctx = context();
    RunCookie run(page->cancel);
    fz_cookie* cookie = run.get();
    fz_stext_page* text = nullptr;
    fz_device* dev = nullptr;
    fz_stext_options options;
    std::memset(&options, 0, sizeof options);
    options.flags = flags;
    fz_var(text);
    fz_var(dev);
    fz_try(ctx) {
        text = fz_new_stext_page(ctx, fz_bound_page(ctx, page->page));
        dev = fz_new_stext_device(ctx, text, &options);
        fz_run_display_list(ctx, page->contents, dev, fz_identity, fz_infinite_rect, cookie);
        fz_close_device(ctx, dev);
    }
    fz_always(ctx) {
        fz_drop_device(ctx, dev);
    }
    fz_catch(ctx) {
        fz_drop_stext_page(ctx, text);
        text = nullptr;
    }
    if (!ranToEnd(page, run)) {
        fz_drop_stext_page(ctx, text);
        return nullptr;
    }
    return text;
}

// Declared ahead because its body stands further down, beside the other image helpers.
fz_stext_block* imageBlockAt(Page* page, int index);

// The image is borrowed from page->images and is valid until closePage().
fz_image* imageAt(Page* page, int index)
{
    fz_stext_block* block = imageBlockAt(page, index);
    return block ? block->u.i.image : nullptr;
}

// MuPDF resolves a link to a chapter and a page within it; this turns that into one running page
// index from 0. A target that cannot be resolved, or that makes MuPDF throw, gives -1.
int pageNumberOfUri(fz_context* ctx, fz_document* doc, const char* uri)
{
    return callOr(ctx, -1, [&] {
        const fz_location location = fz_resolve_link(ctx, doc, uri, nullptr, nullptr);
        return location.page < 0 ? -1 : fz_page_number_from_location(ctx, doc, location);
    });
}

} // namespace

// May be called again: once there is a context it does nothing, and after a failure it makes a new
// attempt. The first argument pair passes no allocator and no locks, which is why the context
// serves only one thread at a time.
void initLibrary()
{
    EngineState& s = state();
    if (s.ctx)
        return;
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!ctx)
        return;
    fz_set_warning_callback(ctx, onWarning, nullptr);
    fz_set_error_callback(ctx, onError, nullptr);
    fz_try(ctx) {
        fz_register_document_handlers(ctx);
    }
    fz_catch(ctx) {
        fz_drop_context(ctx);
        ctx = nullptr;
    }
    // Stored last, so a context whose handlers could not be registered is never seen; loading then
    // reports ErrUnknown.
    s.ctx = ctx;
}

// The handler stays in place across loads; null silences the engine.
void setMessageHandler(MessageHandler handler)
{
    state().handler = handler;
}

Document* loadCustomDocument(const FileAccess* access, const char* password)
{
    EngineState& s = state();
    s.messagesLeft = kMaxMessagesPerLoad;
    fz_context* ctx = context();
    if (!ctx || !access || !access->getBlock) {
        s.lastError = ErrUnknown;
        return nullptr;
    }
    auto* st = new (std::nothrow) StreamState;
    if (!st) {
        s.lastError = ErrUnknown;
        return nullptr;
    }
    // The callbacks are copied, but what param points to is not. It must outlive the document,
    // because MuPDF goes on reading the file while pages are loaded and drawn.
    st->access = *access;
    fz_stream* stm = nullptr;
    fz_document* doc = nullptr;
    fz_var(stm);
    fz_var(doc);
    fz_try(ctx) {
        // The stream owns st from here, even if creating it fails: stm is then null and st already
        // freed, so st may be looked at only when stm is set.
        stm = fz_new_stream(ctx, st, nextBlock, dropBlockState);
        // Has to be in place before the document is opened, since a PDF is read from its end,
        // where the cross-reference table is located.
        stm->seek = seekBlock;
        doc = fz_open_document_with_stream(ctx, "application/pdf", stm);
    }
    fz_catch(ctx) {
        doc = nullptr;
    }
    // The stream state is alive while we hold our reference to the stream.
    const bool readFailed = stm && st->readFailed;
    // An opened document holds its own reference, so the stream lives on with it. After a failed
    // open this may free the stream state, which is why readFailed was copied first.
    fz_drop_stream(ctx, stm);
    return finishOpen(ctx, doc, password, readFailed);
}

Document* loadMemDocument(const QByteArray& bytes, const char* password)
{
    EngineState& s = state();
    s.messagesLeft = kMaxMessagesPerLoad;
    fz_context* ctx = context();
    if (!ctx) {
        s.lastError = ErrUnknown;
        return nullptr;
    }
    // A shared copy: the memory stream reads this very buffer, which the
    // document keeps once it is open.
    const QByteArray kept = bytes;
    // constData() does not detach, so this is the address of the shared buffer itself.
    const auto* data = reinterpret_cast<const unsigned char*>(kept.constData());
    const size_t size = static_cast<size_t>(kept.size());
    fz_stream* stm = nullptr;
    fz_document* doc = nullptr;
    fz_var(stm);
    fz_var(doc);
    fz_try(ctx) {
        stm = fz_open_memory(ctx, data, size);
        doc = fz_open_document_with_stream(ctx, "application/pdf", stm);
    }
    fz_always(ctx) {
        fz_drop_stream(ctx, stm);
    }
    fz_catch(ctx) {
        doc = nullptr;
    }
    Document* opened = finishOpen(ctx, doc, password, false);
    // Assigning shares the same buffer, so the address the stream reads from remains valid. A deep
    // copy here would leave the stream pointing at memory that is freed when kept goes out of
    // scope.
    if (opened)
        opened->bytes = kept;
    return opened;
}

unsigned long lastError()
{
    return state().lastError;
}

// The MuPDF document goes first, while the bytes it may read are still there. Bookmark pointers
// handed out earlier end with this call.
void closeDocument(Document* document)
{
    if (!document)
        return;
    fz_drop_document(context(), document->doc);
    delete document;
}

int pageCount(Document* document)
{
    if (!document)
        return 0;
    fz_context* ctx = context();
    return callOr(ctx, 0, [&] { return fz_count_pages(ctx, document->doc); });
}

bool pageSizeByIndex(Document* document, int index, double* width, double* height)
{
    if (!document || index < 0)
        return false;
    fz_context* ctx = context();
    fz_rect bounds {};
    int ok = 0;
    fz_var(ok);
    fz_var(bounds);
    fz_try(ctx) {
        pdf_document* pdf = pdf_specifics(ctx, document->doc);
        if (pdf) {
            // The page dictionary alone gives the size; no content is parsed.
            pdf_obj* pageObject = pdf_lookup_page_obj(ctx, pdf, index);
            fz_rect mediabox;
            fz_matrix ctm;
            // The transform includes the page's rotation, so a page of 612 by 792 points turned by
            // 90 degrees reports 792 by 612.
            pdf_page_obj_transform(ctx, pageObject, &mediabox, &ctm);
            bounds = fz_transform_rect(mediabox, ctm);
        } else {
            fz_page* page = fz_load_page(ctx, document->doc, index);
            bounds = fz_bound_page(ctx, page);
            fz_drop_page(ctx, page);
        }
        // Set last, so an error in any call above leaves it at 0 and the caller's width and height
        // untouched.
        ok = 1;
    }
    fz_catch(ctx) {
        ok = 0;
    }
    if (!ok)
        return false;
    if (width)
        *width = bounds.x1 - bounds.x0;
    if (height)
        *height = bounds.y1 - bounds.y0;
    return true;
}

// Loads the page and its bounds, but runs no content yet. The caller owns the result and returns
// it through closePage(). cancel may be empty; otherwise setting it stops the runs of this page,
// and the shared pointer keeps the flag alive for as long as the page.
Page* loadPage(Document* document, int index, CancelFlag cancel)
{
    if (!document || index < 0)
        return nullptr;
    fz_context* ctx = context();
    fz_page* page = nullptr;
    fz_rect bounds {};
    fz_var(page);
    fz_var(bounds);
    fz_try(ctx) {
        page = fz_load_page(ctx, document->doc, index);
        bounds = fz_bound_page(ctx, page);
    }
    fz_catch(ctx) {
        fz_drop_page(ctx, page);
        page = nullptr;
    }
    if (!page)
        return nullptr;
    auto* result = new (std::nothrow) Page;
    if (!result) {
        fz_drop_page(ctx, page);
        return nullptr;
    }
    result->owner = document;
    result->page = page;
    result->bounds = bounds;
    result->cancel = std::move(cancel);
    return result;
}

// Tells an empty result caused by a cancel from that of a page which really holds nothing, since
// both look the same to the caller.
bool wasCancelled(Page* page)
{
    return page && page->cancelled;
}

// Also ends the image blocks and images borrowed from this page. Parts that were never built are
// null.
void closePage(Page* page)
{
    if (!page)
        return;
    fz_context* ctx = context();
    fz_drop_stext_page(ctx, page->images);
    fz_drop_display_list(ctx, page->contents);
    fz_drop_page(ctx, page->page);
    delete page;
}

double pageWidth(Page* page)
{
    return page ? page->bounds.x1 - page->bounds.x0 : 0.0;
}

double pageHeight(Page* page)
{
    return page ? page->bounds.y1 - page->bounds.y0 : 0.0;
}

// Draws into the caller's buffer as four bytes per pixel in BGRA order. The buffer is not cleared
// first, so the caller fills in the background. After a false result it may hold a partly drawn
// page.
bool renderPage(Page* page, unsigned char* buffer, int width, int height, int stride, bool annotations)
{
    if (!page || !buffer || width < 1 || height < 1 || stride < width * 4
        || static_cast<long long>(width) * height > kMaxRenderPixels)
        return false;
    const double w = pageWidth(page);
    const double h = pageHeight(page);
    if (w <= 0 || h <= 0 || !ensureContents(page))
        return false;
    fz_context* ctx = context();
    // fz_concat applies its first matrix first, so the page's corner is moved to zero and then
    // scaled. A page of 612 by 792 points in a raster of 1224 by 1584 gets a factor of 2. The axes
    // are scaled apart, so a size rounded to whole pixels is still filled to its edges.
    const fz_matrix ctm = fz_concat(fz_translate(-page->bounds.x0, -page->bounds.y0),
                                    fz_scale(static_cast<float>(width / w), static_cast<float>(height / h)));
    RunCookie run(page->cancel);
    fz_cookie* cookie = run.get();
    fz_pixmap* pixmap = nullptr;
    fz_device* dev = nullptr;
    int ok = 0;
    fz_var(ok);
    fz_var(pixmap);
    fz_var(dev);
    fz_try(ctx) {
        pixmap = fz_new_pixmap_with_data(ctx, fz_device_bgr(ctx), width, height, nullptr, 1, stride, buffer);
        dev = fz_new_draw_device(ctx, fz_identity, pixmap);
        fz_run_display_list(ctx, page->contents, dev, ctm, fz_infinite_rect, cookie);
        // Annotations and widgets are not in the recorded list and are run from the page each
        // time, after the content so that they lie on top. A cancelled run does not begin them.
        if (annotations && !cookie->abort) {
            fz_run_page_annots(ctx, page->page, dev, ctm, cookie);
            fz_run_page_widgets(ctx, page->page, dev, ctm, cookie);
        }
        fz_close_device(ctx, dev);
        ok = 1;
    }
    fz_always(ctx) {
        fz_drop_device(ctx, dev);
        fz_drop_pixmap(ctx, pixmap);
    }
    fz_catch(ctx) {
        ok = 0;
    }
    return ranToEnd(page, run) && ok != 0;
}

std::vector<TextChar> textChars(Page* page)
{
    std::vector<TextChar> out;
    if (!page)
        return out;
    // With this flag MuPDF adds no spaces of its own for gaps, so the characters are those the
    // page contains.
    fz_stext_page* text = newTextPage(page, FZ_STEXT_INHIBIT_SPACES);
    if (!text)
        return out;
    constexpr double kTwoPi = 6.283185307179586;
    // Counting first allows a single allocation of the right size, where growing would move up to
    // a million entries several times.
    std::size_t count = 0;
    for (fz_stext_block* block = text->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            for (fz_stext_char* ch = line->first_char; ch; ch = ch->next)
                ++count;
        }
    }
    out.reserve(std::min(count, kMaxCharsPerPage));
    for (fz_stext_block* block = text->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            // Device space has y pointing down; angles count counter-clockwise.
            double angle = std::atan2(-static_cast<double>(line->dir.y), static_cast<double>(line->dir.x));
            // atan2 gives -pi to pi, while the result is meant to run from 0 to two pi. Text
            // running down the page has the direction (0, 1), which gives -1.571 and becomes
            // 4.712.
            if (angle < 0)
                angle += kTwoPi;
            // The direction has length one, so x is the cosine of the angle: 0.99 admits lines
            // tilted by up to about 8 degrees.
            const bool leftToRight = line->dir.x > 0.99f;
            bool first = true;
            for (fz_stext_char* ch = line->first_char; ch && out.size() < kMaxCharsPerPage; ch = ch->next) {
                const fz_rect box = toBottomLeft(fz_rect_from_quad(ch->quad), page->bounds);
                TextChar c;
                // A negative code becomes 0 here, while pageText() writes the replacement
                // character U+FFFD for it.
                c.unicode = ch->c < 0 ? 0u : static_cast<unsigned int>(ch->c);
                c.left = box.x0;
                c.right = box.x1;
                c.bottom = box.y0;
                c.top = box.y1;
                c.angle = angle;
                c.lineStart = first;
                c.leftToRight = leftToRight;
                out.push_back(c);
                first = false;
            }
        }
    }
    fz_drop_stext_page(context(), text);
    return out;
}

QString pageText(Page* page)
{
    QString out;
    if (!page)
        return out;
    // No flags here: unlike in textChars(), MuPDF may put in spaces where it sees gaps, which
    // makes the text readable as words.
    fz_stext_page* text = newTextPage(page, 0);
    if (!text)
        return out;
    size_t chars = 0;
    bool firstLine = true;
    // One filter serves the whole page, so a letter drawn again in a later line or block is still
    // recognised.
    OverstrikeFilter overstrikes;
    for (fz_stext_block* block = text->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
            QString lineText;
            bool dropped = false;
            // Dropped repeats count towards the limit as well, since the increment also runs on
            // continue.
            for (fz_stext_char* ch = line->first_char; ch && chars < kMaxCharsPerPage; ch = ch->next, ++chars) {
                const fz_rect r = fz_rect_from_quad(ch->quad);
                if (overstrikes.repeats(ch->c, r.x0, r.y0, r.x1, r.y1)) {
                    dropped = true;
                    continue;
                }
                const char32_t code = ch->c < 0 ? 0xFFFD : static_cast<char32_t>(ch->c);
                lineText += QString::fromUcs4(&code, 1);
            }
            // Both conditions are needed: a line that was blank to begin with has nothing dropped
            // and is kept, while one reduced to spaces by the filter is left out.
            if (dropped && lineText.trimmed().isEmpty())
                continue; // a line drawn again over another one
            if (!firstLine)
                out += QStringLiteral("\r\n");
            // Cleared only for a line that is really written, so a skipped one leaves no stray
            // line break and the text neither begins nor ends with an added one.
            firstLine = false;
            out += lineText;
        }
    }
    fz_drop_stext_page(context(), text);
    return out;
}

std::vector<Link> links(Document* document, Page* page)
{
    std::vector<Link> out;
    if (!document || !page)
        return out;
    fz_context* ctx = context();
    // A page whose links cannot be read gives an empty list, the same as a page without links.
    fz_link* head = callOr(ctx, static_cast<fz_link*>(nullptr), [&] { return fz_load_links(ctx, page->page); });
    for (fz_link* link = head; link && out.size() < kMaxLinksPerPage; link = link->next) {
        Link item;
        const fz_rect box = toBottomLeft(link->rect, page->bounds);
        item.left = box.x0;
        item.right = box.x1;
        item.bottom = box.y0;
        item.top = box.y1;
        // A link without a target is still reported with its box and keeps the default action of
        // Link.
        if (link->uri && *link->uri) {
            if (fz_is_external_link(ctx, link->uri)) {
                item.actionType = ActionUri;
                // A copy, because the string is freed with the list below.
                item.uri = QByteArray(link->uri);
            } else {
                item.actionType = ActionGoTo;
                // This is -1 when the target does not lead to a page of the document.
                item.actionDestPage = pageNumberOfUri(ctx, document->doc, link->uri);
            }
        }
        out.push_back(item);
    }
    fz_drop_link(ctx, head);
    return out;
}

namespace {

enum IteratorMove { MoveNext, MoveDown, MoveUp };

// MuPDF answers 0 when the iterator now stands on an item, 1 when it moved to a place without one,
// and a negative number when it could not move. An exception is reported as -1, so it counts as
// not having moved.
int moveIterator(fz_context* ctx, fz_outline_iterator* it, IteratorMove move)
{
    return callOr(ctx, -1, [&] {
        switch (move) {
        case MoveNext: return fz_outline_iterator_next(ctx, it);
        case MoveDown: return fz_outline_iterator_down(ctx, it);
        case MoveUp: return fz_outline_iterator_up(ctx, it);
        }
        return -1;
    });
}

fz_outline_item* currentItem(fz_context* ctx, fz_outline_iterator* it)
{
    return callOr(ctx, static_cast<fz_outline_item*>(nullptr), [&] { return fz_outline_iterator_item(ctx, it); });
}

// Reads one level at the iterator's position; the iterator ends where it began.
Bookmark* readLevel(fz_context* ctx, fz_outline_iterator* it, Document* document, int level, int& budget)
{
    Bookmark* first = nullptr;
    Bookmark* previous = nullptr;
    // The budget is passed by reference through all levels, so 2000 entries is the limit for the
    // whole outline and not for each level.
    while (budget > 0) {
        fz_outline_item* item = currentItem(ctx, it);
        if (!item)
            break;
        // Made outside any fz_try, so the owning pointer and the strings may be used here. The
        // item belongs to the iterator, and its texts are copied before the iterator moves on.
        auto node = std::make_unique<Bookmark>();
        node->title = item->title ? item->title : "";
        node->uri = item->uri ? item->uri : "";
        Bookmark* raw = node.get();
        // Moving the owner does not move the entry, so raw and the links between entries stay
        // valid when the vector grows.
        document->bookmarks.push_back(std::move(node));
        --budget;
        (previous ? previous->next : first) = raw;
        previous = raw;
        // Below the last level shown, the children are skipped without entering them.
        if (level + 1 < kMaxOutlineLevels) {
            const int down = moveIterator(ctx, it, MoveDown);
            if (down == 0)
                raw->down = readLevel(ctx, it, document, level + 1, budget);
            // Going back up is needed for a result of 1 as well, because the iterator has then
            // entered an empty level. After a negative result it never left this one. If the way
            // up fails, the position is unknown and the level ends with what it has.
            if (down >= 0 && moveIterator(ctx, it, MoveUp) < 0)
                break;
        }
        // Covers both the end of the level and an error.
        if (moveIterator(ctx, it, MoveNext) != 0)
            break;
    }
    return first;
}

void loadOutline(Document* document)
{
    // Set before reading, so an outline that is missing or unreadable is not tried again on every
    // request.
    document->outlineLoaded = true;
    fz_context* ctx = context();
    fz_outline_iterator* it = callOr(ctx, static_cast<fz_outline_iterator*>(nullptr),
                                     [&] { return fz_new_outline_iterator(ctx, document->doc); });
    if (!it)
        return;
    int budget = kMaxOutlineItems;
    document->outline = readLevel(ctx, it, document, 0, budget);
    fz_drop_outline_iterator(ctx, it);
}

} // namespace

// A null parent asks for the top level, and the first such call reads the whole outline. The
// entries belong to the document and last until closeDocument().
const Bookmark* firstChildBookmark(Document* document, const Bookmark* parent)
{
    if (!document)
        return nullptr;
    if (parent)
        return parent->down;
    if (!document->outlineLoaded)
        loadOutline(document);
    return document->outline;
}

const Bookmark* nextSiblingBookmark(Document*, const Bookmark* bookmark)
{
    return bookmark ? bookmark->next : nullptr;
}

// Returns the size in bytes including the two zero bytes at the end, so a caller can ask with a
// null buffer first and then call again. "Ab" needs 6 bytes: 41 00 62 00 00 00. A buffer that is
// too small is left untouched, and only the size is returned.
unsigned long bookmarkTitle(const Bookmark* bookmark, void* buffer, unsigned long length)
{
    if (!bookmark)
        return 0;
    const QString text = QString::fromStdString(bookmark->title);
    const unsigned long needed = static_cast<unsigned long>((text.size() + 1) * 2);
    if (buffer && length >= needed) {
        auto* out = static_cast<unsigned char*>(buffer);
        for (int i = 0; i < text.size(); ++i) {
            const ushort unit = text.at(i).unicode();
            // Low byte first whatever the machine, so the result is UTF-16LE and the buffer needs
            // no alignment.
            out[2 * i] = static_cast<unsigned char>(unit & 0xFF);
            out[2 * i + 1] = static_cast<unsigned char>(unit >> 8);
        }
        out[needed - 2] = 0;
        out[needed - 1] = 0;
    }
    return needed;
}

int bookmarkDestPage(Document* document, const Bookmark* bookmark)
{
    if (!document || !bookmark)
        return -1;
    fz_context* ctx = context();
    // An entry without a destination, or with one outside the document, leads nowhere here.
    if (bookmark->uri.empty() || fz_is_external_link(ctx, bookmark->uri.c_str()))
        return -1;
    return pageNumberOfUri(ctx, document->doc, bookmark->uri.c_str());
}

int imageCount(Page* page)
{
    if (!page)
        return 0;
    // The image blocks are kept with the page, so asking for count, size and pixels runs the
    // content once.
    if (!page->images)
        page->images = newTextPage(page, FZ_STEXT_PRESERVE_IMAGES);
    if (!page->images)
        return 0;
    int count = 0;
    // Same order and same limit as imageBlockAt(), so each index from 0 up to the count finds its
    // block.
    for (fz_stext_block* block = page->images->first_block; block && count < kMaxImagesPerPage; block = block->next) {
        if (block->type == FZ_STEXT_BLOCK_IMAGE)
            ++count;
    }
    return count;
}

// The size in the image's own pixels, not the space it takes on the page.
bool imageSize(Page* page, int index, int* width, int* height)
{
    fz_image* image = page ? imageAt(page, index) : nullptr;
    if (!image)
        return false;
    if (width)
        *width = image->w;
    if (height)
        *height = image->h;
    return true;
}

namespace {

// Copies a pixmap of 1 (gray) or 3 colour channels, with or without alpha,
// into `out`; colours with alpha come straight, as callers expect, where
// MuPDF keeps them premultiplied.
void copyPixmap(const fz_pixmap* pixmap, Bitmap* out)
{
    const int w = pixmap->w;
    const int h = pixmap->h;
    const int n = pixmap->n;
    const int stride = static_cast<int>(pixmap->stride);
    const bool alpha = pixmap->alpha != 0;
    out->width = w;
    out->height = h;
    out->stride = stride;
    // n includes the alpha channel: 1 is grey alone, 3 is BGR and 4 is BGRA.
    out->format = n == 1 ? BitmapGray : (alpha ? BitmapBGRA : BitmapBGR);
    // The constructor copies the samples, padding at the row ends included, so the result stays
    // valid after the pixmap is dropped.
    out->pixels = QByteArray(reinterpret_cast<const char*>(pixmap->samples),
                             static_cast<int>(static_cast<long long>(stride) * h));
    if (!(alpha && n == 4))
        return;
    auto* p = reinterpret_cast<unsigned char*>(out->pixels.data());
    for (int y = 0; y < h; ++y) {
        unsigned char* row = p + static_cast<long long>(y) * stride;
        for (int x = 0; x < w; ++x) {
            unsigned char* px = row + x * 4;
            const int a = px[3];
            // Alpha 0 would divide by zero, and at 255 nothing changes. With alpha 128 a stored 64
            // becomes (64 * 255 + 64) / 128 = 128; half the alpha is added for rounding, and min()
            // catches a channel stored larger than its alpha.
            if (a != 0 && a != 255) {
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<unsigned char>(std::min(255, (px[c] * 255 + a / 2) / a));
            }
        }
    }
}

// A drawn image that covers its box with no transparency keeps no alpha, and
// one in shades of grey comes as grey: smaller files, and as the image was.
void plainestFormat(Bitmap* bitmap)
{
    if (bitmap->format != BitmapBGRA || bitmap->pixels.isEmpty())
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(bitmap->pixels.constData());
    bool opaque = true;
    bool gray = true;
    // Stops after the first row with a transparent pixel. gray is then incomplete, which does not
    // matter because the function leaves at once.
    for (int y = 0; y < bitmap->height && opaque; ++y) {
        const unsigned char* row = p + static_cast<long long>(y) * bitmap->stride;
        for (int x = 0; x < bitmap->width; ++x) {
            const unsigned char* px = row + 4 * x;
            opaque = opaque && px[3] == 255;
            gray = gray && px[0] == px[1] && px[1] == px[2];
        }
    }
    if (!opaque)
        return;
    if (!gray) {
        // The bytes stay as they are; only the label changes, so that the fourth byte is ignored.
        bitmap->format = BitmapBGRx;
        return;
    }
    // Rows are rounded up to a multiple of four bytes: a width of 5 gives a stride of 8. The
    // padding is zero because the array starts out zeroed.
    const int stride = (bitmap->width + 3) & ~3;
    QByteArray grey(static_cast<int>(static_cast<long long>(stride) * bitmap->height), '\0');
    for (int y = 0; y < bitmap->height; ++y) {
        const unsigned char* row = p + static_cast<long long>(y) * bitmap->stride;
        char* to = grey.data() + static_cast<long long>(y) * stride;
        for (int x = 0; x < bitmap->width; ++x)
            to[x] = static_cast<char>(row[4 * x]);
    }
    // Swapped in only now, because the loop above still reads the old pixels through p with the
    // old stride.
    bitmap->pixels = grey;
    bitmap->stride = stride;
    bitmap->format = BitmapGray;
}

// Finds the block of the image with this index, building the block list if needed. Only image
// blocks are counted, and an index that is negative or past the end gives null. The block belongs
// to the page.
fz_stext_block* imageBlockAt(Page* page, int index)
{
    if (!page->images)
        page->images = newTextPage(page, FZ_STEXT_PRESERVE_IMAGES);
    if (!page->images || index < 0)
        return nullptr;
    int i = 0;
    for (fz_stext_block* block = page->images->first_block; block && i < kMaxImagesPerPage; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_IMAGE)
            continue;
        if (i == index)
            return block;
        ++i;
    }
    return nullptr;
}

// Runs a page into another device with every drawing left out but one
// image's: the clips in force, the transparency groups and the soft masks
// around it still reach the target, so the image comes out as the page
// draws it. Images are counted in drawing order, as the text layer lists
// them; what a mask is drawn from is always passed on.
struct ImageOnlyDevice {
    // Must stay the first member: imageOnly() turns an fz_device pointer into this type without
    // moving it.
    fz_device super;
    // Borrowed: dropping this device neither closes nor drops the target.
    fz_device* target;
    int wanted;
    // Counts each filled image and filled image mask, those inside soft masks included.
    int seen;
    // A depth and not a flag, because a mask may be drawn with another mask inside it.
    int maskDepth;
    int found;
};

ImageOnlyDevice* imageOnly(fz_device* dev)
{
    return reinterpret_cast<ImageOnlyDevice*>(dev);
}

bool drawsHere(fz_device* dev)
{
    return imageOnly(dev)->maskDepth > 0;
}

// Whether this image is drawn: the wanted one, or one inside a mask.
bool takeImage(fz_device* dev)
{
    ImageOnlyDevice* d = imageOnly(dev);
    // The counter moves on for images that are not drawn as well, or the following ones would get
    // wrong numbers. With wanted at 2, the third image matches.
    const bool wanted = d->seen++ == d->wanted;
    if (wanted)
        d->found = 1;
    return wanted || d->maskDepth > 0;
}

// Paths, text and shades all follow this pattern: they reach the target only while a mask is being
// built, because there they shape the transparency of the image and are not a drawing of their
// own.
void onlyFillPath(fz_context* ctx, fz_device* dev, const fz_path* path, int evenOdd, fz_matrix ctm, fz_colorspace* cs,
                  const float* color, float alpha, fz_color_params params)
{
    if (drawsHere(dev))
        fz_fill_path(ctx, imageOnly(dev)->target, path, evenOdd, ctm, cs, color, alpha, params);
}
void onlyStrokePath(fz_context* ctx, fz_device* dev, const fz_path* path, const fz_stroke_state* stroke, fz_matrix ctm,
                    fz_colorspace* cs, const float* color, float alpha, fz_color_params params)
{
    if (drawsHere(dev))
        fz_stroke_path(ctx, imageOnly(dev)->target, path, stroke, ctm, cs, color, alpha, params);
}
// Clips are passed on unconditionally. Each one is undone by a later pop, so leaving one out would
// unbalance the target's stack as well as change the shape of the image.
void onlyClipPath(fz_context* ctx, fz_device* dev, const fz_path* path, int evenOdd, fz_matrix ctm, fz_rect scissor)
{
    fz_clip_path(ctx, imageOnly(dev)->target, path, evenOdd, ctm, scissor);
}
void onlyClipStrokePath(fz_context* ctx, fz_device* dev, const fz_path* path, const fz_stroke_state* stroke, fz_matrix ctm,
                        fz_rect scissor)
{
    fz_clip_stroke_path(ctx, imageOnly(dev)->target, path, stroke, ctm, scissor);
}
void onlyFillText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_colorspace* cs,
                  const float* color, float alpha, fz_color_params params)
{
    if (drawsHere(dev))
        fz_fill_text(ctx, imageOnly(dev)->target, text, ctm, cs, color, alpha, params);
}
void onlyStrokeText(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state* stroke, fz_matrix ctm,
                    fz_colorspace* cs, const float* color, float alpha, fz_color_params params)
{
    if (drawsHere(dev))
        fz_stroke_text(ctx, imageOnly(dev)->target, text, stroke, ctm, cs, color, alpha, params);
}
void onlyClipText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_rect scissor)
{
    fz_clip_text(ctx, imageOnly(dev)->target, text, ctm, scissor);
}
void onlyClipStrokeText(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state* stroke, fz_matrix ctm,
                        fz_rect scissor)
{
    fz_clip_stroke_text(ctx, imageOnly(dev)->target, text, stroke, ctm, scissor);
}
void onlyFillShade(fz_context* ctx, fz_device* dev, fz_shade* shade, fz_matrix ctm, float alpha, fz_color_params params)
{
    if (drawsHere(dev))
        fz_fill_shade(ctx, imageOnly(dev)->target, shade, ctm, alpha, params);
}
void onlyFillImage(fz_context* ctx, fz_device* dev, fz_image* image, fz_matrix ctm, float alpha, fz_color_params params)
{
    if (takeImage(dev))
        fz_fill_image(ctx, imageOnly(dev)->target, image, ctm, alpha, params);
}
void onlyFillImageMask(fz_context* ctx, fz_device* dev, fz_image* image, fz_matrix ctm, fz_colorspace* cs,
                       const float* color, float alpha, fz_color_params params)
{
    if (takeImage(dev))
        fz_fill_image_mask(ctx, imageOnly(dev)->target, image, ctm, cs, color, alpha, params);
}
// Handled as a clip like the others, and not counted as an image.
void onlyClipImageMask(fz_context* ctx, fz_device* dev, fz_image* image, fz_matrix ctm, fz_rect scissor)
{
    fz_clip_image_mask(ctx, imageOnly(dev)->target, image, ctm, scissor);
}
void onlyPopClip(fz_context* ctx, fz_device* dev)
{
    fz_pop_clip(ctx, imageOnly(dev)->target);
}
void onlyBeginMask(fz_context* ctx, fz_device* dev, fz_rect area, int luminosity, fz_colorspace* cs, const float* bc,
                   fz_color_params params)
{
    // From here to the end of the mask, whatever is drawn defines the mask, so the drawing
    // callbacks let it through.
    ++imageOnly(dev)->maskDepth;
    fz_begin_mask(ctx, imageOnly(dev)->target, area, luminosity, cs, bc, params);
}
void onlyEndMask(fz_context* ctx, fz_device* dev)
{
    // The mask is complete and goes on acting as a clip until it is popped; drawings that follow
    // are left out again.
    --imageOnly(dev)->maskDepth;
    fz_end_mask(ctx, imageOnly(dev)->target);
}
void onlyBeginGroup(fz_context* ctx, fz_device* dev, fz_rect area, fz_colorspace* cs, int isolated, int knockout,
                    int blendmode, float alpha)
{
    fz_begin_group(ctx, imageOnly(dev)->target, area, cs, isolated, knockout, blendmode, alpha);
}
void onlyEndGroup(fz_context* ctx, fz_device* dev)
{
    fz_end_group(ctx, imageOnly(dev)->target);
}
int onlyBeginTile(fz_context* ctx, fz_device* dev, fz_rect area, fz_rect view, float xstep, float ystep, fz_matrix ctm,
                  int id)
{
    // The target's answer is handed back, because the list player uses it to skip the contents of
    // a tile that the target already holds.
    return fz_begin_tile_id(ctx, imageOnly(dev)->target, area, view, xstep, ystep, ctm, id);
}
void onlyEndTile(fz_context* ctx, fz_device* dev)
{
    fz_end_tile(ctx, imageOnly(dev)->target);
}

fz_device* newImageOnlyDevice(fz_context* ctx, fz_device* target, int wanted)
{
    // MuPDF allocates the structure zeroed, and a callback left null is simply not called. A new
    // kind of drawing therefore stays out of the result until it gets a callback here.
    ImageOnlyDevice* dev = fz_new_derived_device(ctx, ImageOnlyDevice);
    dev->super.fill_path = onlyFillPath;
    dev->super.stroke_path = onlyStrokePath;
    dev->super.clip_path = onlyClipPath;
    dev->super.clip_stroke_path = onlyClipStrokePath;
    dev->super.fill_text = onlyFillText;
    dev->super.stroke_text = onlyStrokeText;
    dev->super.clip_text = onlyClipText;
    dev->super.clip_stroke_text = onlyClipStrokeText;
    dev->super.fill_shade = onlyFillShade;
    dev->super.fill_image = onlyFillImage;
    dev->super.fill_image_mask = onlyFillImageMask;
    dev->super.clip_image_mask = onlyClipImageMask;
    dev->super.pop_clip = onlyPopClip;
    dev->super.begin_mask = onlyBeginMask;
    dev->super.end_mask = onlyEndMask;
    dev->super.begin_group = onlyBeginGroup;
    dev->super.end_group = onlyEndGroup;
    dev->super.begin_tile = onlyBeginTile;
    dev->super.end_tile = onlyEndTile;
    dev->target = target;
    dev->wanted = wanted;
    dev->seen = 0;
    dev->maskDepth = 0;
    dev->found = 0;
    return &dev->super;
}

// Pixels per point of an image drawn with `m`, along the page's x and y: an
// upright image keeps its own pixel grid, a turned one about its density.
bool imageDensity(const fz_matrix& m, int w, int h, double* sx, double* sy)
{
    // The matrix maps a unit square to the page, so (a, b) is the image's width as a vector in
    // points. An upright image 800 pixels wide over 200 points gives 800 * 200 / 40000 = 4 pixels
    // per point. Turned by a quarter, a is 0 and the height term with c supplies the value for x.
    const double along = double(m.a) * m.a + double(m.b) * m.b; // the image's x axis, squared length
    const double across = double(m.c) * m.c + double(m.d) * m.d;
    // An image squeezed to a line has no density. Written as a negation so that NaN is refused as
    // well.
    if (!(along > 0) || !(across > 0))
        return false;
    *sx = std::max(w * std::fabs(double(m.a)) / along, h * std::fabs(double(m.c)) / across);
    *sy = std::max(w * std::fabs(double(m.b)) / along, h * std::fabs(double(m.d)) / across);
    return std::isfinite(*sx) && std::isfinite(*sy) && *sx > 0 && *sy > 0;
}

} // namespace

// Draws one image as it appears on the page, with the clips, groups and masks around it, at about
// its own pixel density. imageBitmap() in contrast gives the stored pixels. On success the pixels
// may still be empty, namely when the result would exceed maxPixels, so the caller has to look at
// them.
bool renderedImageBitmap(Page* page, int index, long long maxPixels, Bitmap* out)
{
    fz_stext_block* block = page && out ? imageBlockAt(page, index) : nullptr;
    if (!block || !block->u.i.image || !page->contents)
        return false;
    fz_image* image = block->u.i.image;
    const fz_rect bounds = block->bbox;
    double sx = 0;
    double sy = 0;
    if (!imageDensity(block->u.i.transform, image->w, image->h, &sx, &sy))
        return false;
    // Rounded up so that a partly covered pixel at the edge is kept: 100.2 points at 4 pixels per
    // point are 400.8 and become 401.
    const double wide = std::ceil((double(bounds.x1) - bounds.x0) * sx);
    const double high = std::ceil((double(bounds.y1) - bounds.y0) * sy);
    // Keeps the casts to int below within range, and the negated form refuses NaN.
    if (!(wide >= 1) || !(high >= 1) || wide > 1e9 || high > 1e9)
        return false;
    if (wide * high > double(maxPixels)) {
        // Too large to make: the size alone tells the caller.
        out->width = static_cast<int>(std::min(wide, 2e9));
        out->height = static_cast<int>(std::min(high, 2e9));
        out->stride = 0;
        out->format = BitmapBGRA;
        out->pixels.clear();
        return true;
    }
    if (!mayRun(page))
        return false;
    fz_context* ctx = context();
    // Moves the corner of the image's box to zero and scales points to pixels, so the pixmap holds
    // just this box and not the whole page.
    const fz_matrix ctm = fz_concat(fz_translate(-bounds.x0, -bounds.y0), fz_scale(float(sx), float(sy)));
    RunCookie run(page->cancel);
    fz_cookie* cookie = run.get();
    fz_pixmap* pixmap = nullptr;
    fz_device* draw = nullptr;
    fz_device* only = nullptr;
    int found = 0;
    fz_var(pixmap);
    fz_var(draw);
    fz_var(only);
    fz_var(found);
    fz_try(ctx) {
        pixmap = fz_new_pixmap(ctx, fz_device_bgr(ctx), int(wide), int(high), nullptr, 1);
        // Starts fully transparent, so what a clip or mask leaves out keeps alpha 0.
        fz_clear_pixmap(ctx, pixmap);
        draw = fz_new_draw_device(ctx, fz_identity, pixmap);
        only = newImageOnlyDevice(ctx, draw, index);
        fz_run_display_list(ctx, page->contents, only, ctm, fz_infinite_rect, cookie);
        // The filter is closed before the device it passes its calls to, and both before the
        // pixmap is read.
        fz_close_device(ctx, only);
        fz_close_device(ctx, draw);
        // Read while the filter still exists, as it is dropped right below. It stays 0 if the run
        // never reached the wanted image.
        found = imageOnly(only)->found;
    }
    fz_always(ctx) {
        fz_drop_device(ctx, only);
        fz_drop_device(ctx, draw);
    }
    fz_catch(ctx) {
        found = 0;
    }
    if (!ranToEnd(page, run))
        found = 0;
    // Copied after the MuPDF block, because QByteArray has a destructor and may throw. The pixmap
    // is therefore not dropped with the devices but at the end, on success and failure alike.
    if (found) {
        copyPixmap(pixmap, out);
        plainestFormat(out);
    }
    fz_drop_pixmap(ctx, pixmap);
    return found != 0;
}

// Annotations and widgets are not part of the recorded content, so a page with nothing else counts
// as empty. A cancelled or failed run also gives false.
bool hasContent(Page* page)
{
    if (!page || !ensureContents(page))
        return false;
    // What the content draws, measured by running it: the list's own bounds
    // are the page's, whatever it holds.
    fz_context* ctx = context();
    RunCookie run(page->cancel);
    fz_cookie* cookie = run.get();
    fz_rect bounds = fz_empty_rect;
    fz_device* dev = nullptr;
    int ok = 0;
    fz_var(dev);
    fz_var(ok);
    fz_try(ctx) {
        dev = fz_new_bbox_device(ctx, &bounds);
        fz_run_display_list(ctx, page->contents, dev, fz_identity, fz_infinite_rect, cookie);
        fz_close_device(ctx, dev);
        ok = 1;
    }
    fz_always(ctx) {
        fz_drop_device(ctx, dev);
    }
    fz_catch(ctx) {
        ok = 0;
    }
    return ranToEnd(page, run) && ok && !fz_is_empty_rect(bounds);
}

// Gives the pixels stored in the image, without the clips and masks the page puts around it and
// without its size on the page. Grey without alpha stays grey; other colours are converted to BGR,
// with alpha if the image has it.
bool imageBitmap(Page* page, int index, Bitmap* out)
{
    fz_image* image = page ? imageAt(page, index) : nullptr;
    if (!image || !out)
        return false;
    fz_context* ctx = context();
    fz_pixmap* decoded = nullptr;
    fz_pixmap* converted = nullptr;
    int ok = 0;
    fz_var(ok);
    fz_var(decoded);
    fz_var(converted);
    fz_try(ctx) {
        decoded = fz_get_pixmap_from_image(ctx, image, nullptr, nullptr, nullptr, nullptr);
        const bool gray = decoded->n == 1 && !decoded->alpha;
        if (gray) {
            // Takes a second reference, so that dropping decoded below is right in both branches
            // and converted is always a reference of its own.
            converted = fz_keep_pixmap(ctx, decoded);
        } else {
            converted = fz_convert_pixmap(ctx, decoded, fz_device_bgr(ctx), nullptr, nullptr,
                                          fz_default_color_params, decoded->alpha);
        }
        ok = 1;
    }
    fz_always(ctx) {
        fz_drop_pixmap(ctx, decoded);
    }
    fz_catch(ctx) {
        ok = 0;
    }
    if (!ok || !converted)
        return false;
    // Copied outside the MuPDF block, for the same reason as in renderedImageBitmap().
    copyPixmap(converted, out);
    fz_drop_pixmap(ctx, converted);
    return true;
}

} // namespace pdf_engine
