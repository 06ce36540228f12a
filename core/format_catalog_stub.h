#pragma once

// Temporary: the built-in catalog rows until the format catalog lands.
#include <string>
#include <vector>

std::vector<std::wstring> extensionsForRenderer(const std::wstring& rendererName);
