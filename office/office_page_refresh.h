#pragma once

#include "core/page_delivery.h"
#include "core/page_receiver.h"
#include "core/render_request.h"

#include <QString>

#include <memory>
#include <vector>

class OpenDocument;

// Sharper pages after zoom, scroll or resize: pages firstPage..lastPage of
// the document on show are painted again at `width` on a worker and replace
// their images, text and links in place under a page-refresh token. Both
// run on the GUI thread and return at once; true when the worker started.

// DOCX/DOCM, RTF, ODT, EPUB and Word 97-2003 documents (the request's
// format): from the laid document the full render left with the request's
// open document (laid out again when it is gone); a DOCX shown from the DOCX
// HTML builder's output refreshes through that path. A file whose layout no
// longer matches the view's pages is rendered again in full through that
// open document. `ownDocument` is one the caller opened for this refresh
// alone; the refresh holds it until it ends.
bool refreshDocumentPages(const RenderRequest& request, PageReceiver& target, int firstPage, int lastPage, int width,
                          QString* error, std::shared_ptr<OpenDocument> ownDocument = nullptr);

// Presentations: the slides of the range painted again.
bool refreshPptxPages(const RenderRequest& request, PageReceiver& target, int firstPage, int lastPage, int width,
                      QString* error);
