#pragma once
#include "hotfix/Hook.h"

// A patchable function defined in a header: every file that includes it shares its slot.
inline int InlineProbeTwice(int x) {
    CORV_HOTFIX_HOOK(int, "__InlineProbe__Twice_Int32_Int32__Delegate", nullptr, x);
    return 2 * x;
}

// Calls the copy compiled in another file.
int InlineProbeFromOtherFile(int x);
