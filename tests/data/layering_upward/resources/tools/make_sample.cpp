#include "tests/support/zip_fixture.h"
#include "core/log.h"
