#pragma once

#include "core/page_receiver.h"

#include <memory>

namespace docmodel {
class DocxLayoutCache;
}

// The layout caches of the page receivers that show a word-processing
// document, kept on the producer's side: a render leaves the cache it fills
// here, and a page refresh of the same receiver finds it. One entry per
// receiver; it goes with the receiver, with the receiver's next Office
// render, and (at the next look) once its render was superseded.
// GUI thread only.
namespace office_layout_caches {

// A new, empty cache for the render `token` of `receiver`.
std::shared_ptr<docmodel::DocxLayoutCache> startRender(PageReceiver& receiver, const RenderToken& token);
// No cache for the receiver (a render that keeps none).
void forget(PageReceiver& receiver);
// The receiver's cache; a new one, kept from now on, when it has none.
std::shared_ptr<docmodel::DocxLayoutCache> forRefresh(PageReceiver& receiver);
// The receiver's cache, or null.
std::shared_ptr<docmodel::DocxLayoutCache> find(PageReceiver& receiver);

} // namespace office_layout_caches
