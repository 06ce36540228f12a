#include "renderers/install_renderers.h"
#include "preview/preview_widget.h"
