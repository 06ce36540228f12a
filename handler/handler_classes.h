#pragma once

#include "platform/com.h"

// The classes the preview handler library serves, as its callers name them.

// {3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}: the product's preview handler.
constexpr CLSID kProductClsid = {0x3C9E1A57, 0x6B2D, 0x4F80, {0x9D, 0x13, 0xA2, 0xE4, 0x5B, 0x7C, 0x0F, 0x68}};
// {C71D4E02-95A8-4B3F-8E66-1F0B2D9A7C35}: the plain-text demonstration handler.
constexpr CLSID kTxtDemoClsid = {0xC71D4E02, 0x95A8, 0x4B3F, {0x8E, 0x66, 0x1F, 0x0B, 0x2D, 0x9A, 0x7C, 0x35}};
