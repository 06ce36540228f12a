/*
 * Fills a request from a single detection, resolving the format once and leaving the document link
 * empty for OpenDocument::open to set.
 */
#include "core/render_request.h"

RenderRequest RenderRequest::forFile(const QString& path, const FormatDetection& detection,
                                     const RenderSwitches& switches)
{
    RenderRequest request;
    request.path = path;
    request.detection = detection;
    request.format = resolveDocumentFormat(detection, path);
    request.switches = switches;
    return request;
}
