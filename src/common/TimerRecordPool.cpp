#include "common/TimerRecordPool.h"

#include "engine/Recycled.h"

namespace Tavik::Util::timer_pool {

// Records of every size up to kBlock share the engine's recycled class of kBlock bytes, so a
// record of one kind serves the next of any other.
static_assert(kBlock % engine::recycled::kGrain == 0 && kBlock <= engine::recycled::kLargest);

void* Take(std::size_t bytes) { return engine::recycled::Take(bytes <= kBlock ? kBlock : bytes); }

void Give(void* ptr, std::size_t bytes) noexcept { engine::recycled::Give(ptr, bytes <= kBlock ? kBlock : bytes); }

std::size_t FreeCount() { return engine::recycled::IdleBlocks(kBlock); }

bool Keeping() { return engine::recycled::Keeping(); }

}  // namespace Tavik::Util::timer_pool
