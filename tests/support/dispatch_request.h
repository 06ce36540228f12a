#pragma once

#include "core/document_format.h"
#include "core/render_request.h"
#include "core/settings_store.h"

#include <QString>

namespace glimra_test {

// A request as the preview's dispatch makes it: the file detected once, the
// environment's switches read now.
inline RenderRequest dispatchRequest(const QString& path)
{
    return RenderRequest::forFile(path, detectDocumentFormat(path), renderSwitches());
}

} // namespace glimra_test
