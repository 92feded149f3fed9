/*
 * Computes the time as a start moment plus what the steady clock has counted since, so changes to
 * the machine's wall clock do not move it.
 */
#include "peers/gameserver/StandInClock.h"

#include <chrono>

namespace peers {

namespace {
int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

StandInClock::StandInClock(int64_t startMs) : startMs_(startMs), steadyAtStartNs_(SteadyNs()) {}

int64_t StandInClock::NowMs() const {
    std::lock_guard<std::mutex> g(lock_);
    // Whole milliseconds only: 2500000 elapsed nanoseconds add 2.
    return startMs_ + (SteadyNs() - steadyAtStartNs_) / 1000000;
}

int64_t StandInClock::StartMs() const {
    std::lock_guard<std::mutex> g(lock_);
    return startMs_;
}

// Both fields change under one lock, otherwise NowMs could pair the new start with the old steady
// reading.
void StandInClock::SetStartMs(int64_t startMs) {
    std::lock_guard<std::mutex> g(lock_);
    startMs_ = startMs;
    steadyAtStartNs_ = SteadyNs();
}

int64_t StandInClock::WallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace peers
