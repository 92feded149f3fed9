#pragma once
// Process-wide millisecond timer heap on its own clock, which advances at each Tick by the
// real time since the previous Tick (whole milliseconds; the first Tick adds nothing).
#include "common/BasicTimerHeap.h"

namespace Tavik::Util {

struct TimerHeapTag;
using TimerHeap = BasicTimerHeap<TimerHeapTag>;

}  // namespace Tavik::Util
