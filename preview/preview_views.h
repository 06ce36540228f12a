#pragma once

// The content views and the renderers' helpers that the preview widget drives.
#include "markdown/markdown_renderer.h"
#include "views/code_preview_widget.h"
#include "views/image_preview_widget.h"
#include "views/pdf_markdown_converter.h"
#include "views/pdf_preview_widget.h"
#include "views/spreadsheet_preview_widget.h"
