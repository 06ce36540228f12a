#include "views/pdf_renderer.h"
#  include "preview/preview_widget.h"
