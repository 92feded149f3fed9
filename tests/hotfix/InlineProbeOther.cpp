#include "InlineProbe.h"

int InlineProbeFromOtherFile(int x) { return InlineProbeTwice(x); }

// Never called anywhere: its slot must exist all the same.
int NeverCalledProbe(int x) {
    CORV_HOTFIX_HOOK(int, "__Probe__NeverCalled_Int32_Int32__Delegate", nullptr, x);
    return x;
}
