#pragma once
// The game-server stand-in's clock: milliseconds since the epoch, from a start moment on in real
// time. The process takes its start from its command line (the wall clock when none is given), a
// test from the moment its client's virtual clock starts at, so the client and every session read
// one clock whatever day the machine has.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

#include "engine/Clock.h"

namespace peers {

class StandInClock {
public:
    // Where the client's virtual clock starts when told nothing (2026-01-01 00:00 UTC).
    static constexpr int64_t kDefaultStartMs = engine::VirtualClock::kDefaultWallStartMs;

    explicit StandInClock(int64_t startMs = kDefaultStartMs);
    int64_t NowMs() const;
    int64_t StartMs() const;
    // Starts again from startMs now.
    void SetStartMs(int64_t startMs);
    // The machine's wall clock, for a process told no start.
    static int64_t WallMs();

private:
    mutable std::mutex lock_;
    int64_t startMs_;
    int64_t steadyAtStartNs_;
};

// The clock as the sessions take it (milliseconds since the epoch).
using SessionClock = std::function<int64_t()>;
// A session clock that reads clock (kept alive by it).
inline SessionClock ClockOf(std::shared_ptr<const StandInClock> clock) {
    return [clock = std::move(clock)] { return clock->NowMs(); };
}

// Seconds in the protocol's 32-bit fields. The client keeps its seconds in 32 bits as well, so
// from 2038-01-19 on both sides wrap alike: the low 32 bits.
inline int32_t ProtocolSeconds(int64_t seconds) { return int32_t(uint32_t(uint64_t(seconds))); }

// A moment (seconds; an end, mostly) for a 32-bit field. While the present still fits, a moment
// beyond the field's range is held at its largest value, so it stays ahead of the present; once
// the present itself has wrapped, the moment wraps with it.
inline int32_t ProtocolEnd(int64_t nowSeconds, int64_t endSeconds) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (endSeconds <= kMax || nowSeconds > kMax) return ProtocolSeconds(endSeconds);
    return int32_t(kMax);
}

}  // namespace peers
