#include "core/log.h"
#include "preview/preview_widget.h"
