#include "../core/log.h"
#include "../office/office_renderer.h"
