#include "renderers/install_renderers.h"
#include <zip.h>
