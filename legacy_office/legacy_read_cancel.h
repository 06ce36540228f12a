#pragma once

#include "core/background_work.h"

// The cancel flag of the render a legacy reader works for, on the reading
// thread. Long reader loops look at it as they go and stop early; whoever set
// it discards what the read made.
class LegacyReadCancelScope {
public:
    explicit LegacyReadCancelScope(RenderToken token);
    ~LegacyReadCancelScope();
    LegacyReadCancelScope(const LegacyReadCancelScope&) = delete;
    LegacyReadCancelScope& operator=(const LegacyReadCancelScope&) = delete;

private:
    RenderToken previous_;
};

// Whether the render this thread reads for was cancelled; false outside a scope.
bool legacyReadCancelled();
