/*
 * Keeps one cancel token per thread; a scope swaps its own in and restores the previous one, so
 * scopes nest.
 */
#include "legacy_office/legacy_read_cancel.h"

#include <utility>

namespace {

thread_local RenderToken currentToken;

} // namespace

LegacyReadCancelScope::LegacyReadCancelScope(RenderToken token)
    : previous_(std::exchange(currentToken, std::move(token)))
{
}

LegacyReadCancelScope::~LegacyReadCancelScope()
{
    currentToken = std::move(previous_);
}

bool legacyReadCancelled()
{
    return isCancelled(currentToken);
}
