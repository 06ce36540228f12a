#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

#if defined(GLIMRA_PDF_ENGINE_BUILD)
#define GLIMRA_PDF_ENGINE_API __attribute__((visibility("default")))
#else
#define GLIMRA_PDF_ENGINE_API
#endif

// The PDF engine in the terms the PDF back end is written in: documents loaded
// through a read callback, pages measured in points with the origin at the
// bottom left, BGRA rendering into a caller's buffer, characters, links,
// bookmarks and image objects. None of these calls is thread-safe: callers
// hold pdfium_runtime::globalMutex() around every one of them.
namespace pdf_engine {

// Load error codes, numbered as callers expect them.
enum LoadError : unsigned long {
    ErrSuccess = 0,
    ErrUnknown = 1,
    ErrFile = 2,
    ErrFormat = 3,
    ErrPassword = 4,
    ErrSecurity = 5,
    ErrPage = 6,
};

struct Document;
struct Page;
struct Bookmark;

// Read callback: fills `size` bytes at `position`; returns 1 on success, 0 on failure.
using GetBlock = int (*)(void* param, unsigned long position, unsigned char* buffer, unsigned long size);

struct FileAccess {
    unsigned long fileLength = 0;
    GetBlock getBlock = nullptr;
    void* param = nullptr;
};

// Receives the engine's own warnings and errors (for the log).
using MessageHandler = void (*)(bool isError, const char* message);

GLIMRA_PDF_ENGINE_API void initLibrary();
GLIMRA_PDF_ENGINE_API void setMessageHandler(MessageHandler handler);

// `password` null means none. The access record must outlive the document.
GLIMRA_PDF_ENGINE_API Document* loadCustomDocument(const FileAccess* access, const char* password);
// The document keeps its own reference to the bytes.
GLIMRA_PDF_ENGINE_API Document* loadMemDocument(const QByteArray& bytes, const char* password);
GLIMRA_PDF_ENGINE_API unsigned long lastError();
GLIMRA_PDF_ENGINE_API void closeDocument(Document* document);

GLIMRA_PDF_ENGINE_API int pageCount(Document* document);
GLIMRA_PDF_ENGINE_API bool pageSizeByIndex(Document* document, int index, double* width, double* height);

// Set by the caller once the work a page is loaded for is no longer wanted.
using CancelFlag = std::shared_ptr<std::atomic<bool>>;

// With `cancel` (null: never cancelled), every run of the page's content
// (drawing, text, images) stops soon after the flag is set and the call
// fails as for a broken page; the caller then closes the page.
GLIMRA_PDF_ENGINE_API Page* loadPage(Document* document, int index, CancelFlag cancel = nullptr);
// Whether a run of the page stopped because its cancel flag was set.
GLIMRA_PDF_ENGINE_API bool wasCancelled(Page* page);
GLIMRA_PDF_ENGINE_API void closePage(Page* page);
GLIMRA_PDF_ENGINE_API double pageWidth(Page* page);
GLIMRA_PDF_ENGINE_API double pageHeight(Page* page);

// Renders the whole page scaled to width x height into 32-bit BGRA pixels
// (QImage::Format_ARGB32 byte order) over a background already in the buffer.
GLIMRA_PDF_ENGINE_API bool renderPage(Page* page, unsigned char* buffer, int width, int height, int stride,
                                      bool annotations);

// One character of the text layer, in content order; boxes in page points,
// origin bottom left; angle in radians, counter-clockwise, 0 .. 2 pi. As the
// engine gives them: a glyph drawn twice comes twice, and the further letters
// of a ligature glyph come without width at its right edge.
struct TextChar {
    unsigned int unicode = 0;
    double left = 0, right = 0, bottom = 0, top = 0;
    double angle = 0;
    bool lineStart = false;   // the first character of a text line
    bool leftToRight = false; // its line runs left to right
};
GLIMRA_PDF_ENGINE_API std::vector<TextChar> textChars(Page* page);
// Plain text of the page with generated spaces, lines joined by CR LF.
GLIMRA_PDF_ENGINE_API QString pageText(Page* page);

enum ActionType { ActionNone = 0, ActionGoTo = 1, ActionUri = 3 };
struct Link {
    double left = 0, top = 0, right = 0, bottom = 0; // page points, origin bottom left
    int actionType = ActionNone;
    QByteArray uri;     // ActionUri only
    int actionDestPage = -1; // ActionGoTo only
    int linkDestPage = -1;
};
GLIMRA_PDF_ENGINE_API std::vector<Link> links(Document* document, Page* page);

// The outline; null parent means the root. Bookmarks live as long as the document.
GLIMRA_PDF_ENGINE_API const Bookmark* firstChildBookmark(Document* document, const Bookmark* parent);
GLIMRA_PDF_ENGINE_API const Bookmark* nextSiblingBookmark(Document* document, const Bookmark* bookmark);
// UTF-16LE title with a terminating NUL; returns the byte count needed. Copies
// only when `length` is at least that count.
GLIMRA_PDF_ENGINE_API unsigned long bookmarkTitle(const Bookmark* bookmark, void* buffer, unsigned long length);
GLIMRA_PDF_ENGINE_API int bookmarkDestPage(Document* document, const Bookmark* bookmark);

// Image objects of a page in drawing order.
enum BitmapFormat { BitmapUnknown = 0, BitmapGray = 1, BitmapBGR = 2, BitmapBGRx = 3, BitmapBGRA = 4 };
struct Bitmap {
    int width = 0, height = 0, stride = 0;
    int format = BitmapUnknown;
    QByteArray pixels;
};
GLIMRA_PDF_ENGINE_API int imageCount(Page* page);
// The image's own pixel size, known without decoding it.
GLIMRA_PDF_ENGINE_API bool imageSize(Page* page, int index, int* width, int* height);
GLIMRA_PDF_ENGINE_API bool imageBitmap(Page* page, int index, Bitmap* out);
// The image as the page draws it: its placement (turned, scaled), the clips
// in force and the masks over it, on a transparent ground, at about its own
// pixel density. A raster of more than `maxPixels` is not made: `out` then
// holds its size and no pixels. False when the image is not found drawn.
GLIMRA_PDF_ENGINE_API bool renderedImageBitmap(Page* page, int index, long long maxPixels, Bitmap* out);
// Whether the page's content draws anything at all.
GLIMRA_PDF_ENGINE_API bool hasContent(Page* page);

} // namespace pdf_engine
