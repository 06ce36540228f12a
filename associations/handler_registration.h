#pragma once

#include "handler/handler_services.h"

#include <functional>
#include <string>

// The registry layout that makes the handler library the preview handler,
// written per user with machine-wide copies attempted on top (their errors
// ignored, as for a user without administrator rights). The services
// themselves are declared in handler/handler_services.h.

// Tests make the selection of chosen extensions fail as a refused registry
// write would (the tests run as a user who may write every file, so
// permissions cannot stand in): a failure code is returned instead of writing.
void setExtensionWriteFaultForTesting(std::function<HRESULT(const std::wstring& extension)> fault);
