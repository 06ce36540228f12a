#pragma once

// The content views and the renderers' helpers that the preview widget drives.
#include "markdown/markdown_renderer.h"
#include "preview/pending_pdf_markdown.h"
#include "views/code_preview_widget.h"
#include "views/image_preview_widget.h"
#include "views/spreadsheet_preview_widget.h"
