#pragma once
// Process-wide millisecond timer heap on the engine's real time since start-up, read at
// every add and at every step of a Tick.
#include "common/BasicTimerHeap.h"

namespace Tavik::Util {

struct FrameTimerHeapTag;
using FrameTimerHeap = BasicTimerHeap<FrameTimerHeapTag>;

}  // namespace Tavik::Util
