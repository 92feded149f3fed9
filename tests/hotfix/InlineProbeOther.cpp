#include "InlineProbe.h"

int InlineProbeFromOtherFile(int x) { return InlineProbeTwice(x); }
