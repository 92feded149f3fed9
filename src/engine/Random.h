#pragma once
// The one random source of the game. Every game draw (loading tips, spawn spread, unit-circle
// offsets, ...) takes from it, so a run seeded alike repeats alike: the client seeds it from
// --seed, a fixed seed on the virtual clock, the device's entropy on the real clock.
// The sequence is the engine's own (not the standard library's distributions), so a seed
// gives the same draws on every build.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

class Random {
public:
    // The seed the source starts with before anyone seeds it, and the client's seed on the
    // virtual clock when no --seed is given.
    static constexpr uint64_t kDefaultSeed = 20260101;

    // Restarts the sequence from `seed`.
    static void InitState(uint64_t seed);
    // Restarts the sequence from the device's entropy; returns the seed taken.
    static uint64_t InitFromDevice();
    // The seed of the current sequence.
    static uint64_t seed();

    // A whole number in [min, max); an empty range (max <= min) gives min.
    static int Range(int min, int max);
    // A number in [min, max], both ends included; reversed ends are swapped.
    static float Range(float min, float max);
    // A number in [0, 1], both ends included.
    static float value();
    // A point inside (or on) the circle of radius 1 around the origin.
    static Vector2 insideUnitCircle();
    // The next raw 32 bits.
    static uint32_t NextUInt();
};

}  // namespace engine
