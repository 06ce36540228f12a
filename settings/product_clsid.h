#pragma once

// The product class id, which the settings window needs without the
// association code (it names the surrogate hosts that load the handler).
constexpr char kProductClsidText[] = "{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}";
