#pragma once

#include "core/page_receiver.h"
#include "core/render_request.h"

#include <QString>

#include <vector>

// Sharper pages after zoom, scroll or resize: pages firstPage..lastPage of
// the document on show are painted again at `width` on a worker and replace
// their images, text and links in place under a page-refresh token. Both
// run on the GUI thread and return at once; true when the worker started.

// DOCX/DOCM, RTF, ODT, EPUB and Word 97-2003 documents (the request's
// format): from the laid document the full render left in the receiver's
// layout cache (laid out again when it is gone); a DOCX shown from the DOCX
// HTML builder's output refreshes through that path. A file whose layout no
// longer matches the view's pages is rendered again in full, with the same
// request.
bool refreshDocumentPages(const RenderRequest& request, PageReceiver& target, int firstPage, int lastPage, int width,
                          QString* error);

// Presentations: the slides of the range painted again.
bool refreshPptxPages(const RenderRequest& request, PageReceiver& target, int firstPage, int lastPage, int width,
                      QString* error);

// Multiplies every box by factor; nothing for a factor of 0 or less or
// within 1e-6 of 1. Either list may be null.
void scaleTextAndLinks(std::vector<PageTextChar>* chars, std::vector<PageLink>* links, double factor);
