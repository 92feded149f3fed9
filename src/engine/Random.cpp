/*
 * Draws the game's random numbers from one global generator behind one mutex. The public draws
 * take the lock and then call Next, directly or through Below or Unit, so the order of calls
 * decides which caller gets which number. Seeding refills the whole state and keeps the seed
 * beside it, to be read back later.
 */
#include "engine/Random.h"

#include <mutex>
#include <random>
#include <utility>

namespace engine {
namespace {

// xoshiro128** with its state filled by splitmix64 from the seed.
struct Source {
    uint32_t s[4];
    uint64_t seed;

    explicit Source(uint64_t seedValue) { Init(seedValue); }

    void Init(uint64_t seedValue) {
        seed = seedValue;
        uint64_t x = seedValue;
        auto next64 = [&x] {
            uint64_t z = (x += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        };
        // Two 64-bit outputs fill the four state words, low half first; another order would change
        // what a given seed produces.
        const uint64_t a = next64(), b = next64();
        s[0] = uint32_t(a);
        s[1] = uint32_t(a >> 32);
        s[2] = uint32_t(b);
        s[3] = uint32_t(b >> 32);
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;  // the all-zero state never leaves zero
    }

    static uint32_t Rotl(uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // Uniform in [0, bound) without modulo bias (bound > 0).
    uint32_t Below(uint32_t bound) {
        // The high half of the 64-bit product is the result, the low half decides on a redraw. For
        // bound 6 the threshold is 2^32 mod 6 = 4, so low words 0 to 3 are drawn again, which
        // leaves the six results equally likely.
        uint64_t m = uint64_t(Next()) * bound;
        uint32_t low = uint32_t(m);
        if (low < bound) {
            const uint32_t threshold = uint32_t(-bound) % bound;
            while (low < threshold) {
                m = uint64_t(Next()) * bound;
                low = uint32_t(m);
            }
        }
        return uint32_t(m >> 32);
    }

    // Uniform in [0, 1], both ends reachable: 24 bits over 2^24 - 1.
    float Unit() { return float(Next() >> 8) * (1.0f / 16777215.0f); }
};

// Game draws come from the main thread; the lock only keeps a stray caller elsewhere from
// tearing the state.
std::mutex gMutex;
Source gSource{Random::kDefaultSeed};

}  // namespace

void Random::InitState(uint64_t seedValue) {
    std::lock_guard lock(gMutex);
    gSource.Init(seedValue);
}

uint64_t Random::InitFromDevice() {
    std::random_device device;
    const uint64_t seedValue = (uint64_t(device()) << 32) | device();
    // InitState takes gMutex itself and the mutex is not recursive, so it must not be held here.
    InitState(seedValue);
    return seedValue;
}

uint64_t Random::seed() {
    std::lock_guard lock(gMutex);
    return gSource.seed;
}

int Random::Range(int min, int max) {
    // Returns before drawing, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    std::lock_guard lock(gMutex);
    // Widened first because max - min can overflow int: from -2147483648 to 2147483647 the span is
    // 4294967295, which still fits uint32_t.
    const uint32_t span = uint32_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(gSource.Below(span)));
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    std::lock_guard lock(gMutex);
    return min + (max - min) * gSource.Unit();
}

float Random::value() {
    std::lock_guard lock(gMutex);
    return gSource.Unit();
}

Vector2 Random::insideUnitCircle() {
    std::lock_guard lock(gMutex);
    for (;;) {
        // Separate statements fix x as the first draw and y as the second. Points of the square
        // outside the circle are thrown away, about 21 in 100, so the number of draws per call
        // varies.
        const float x = gSource.Unit() * 2.0f - 1.0f;
        const float y = gSource.Unit() * 2.0f - 1.0f;
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

uint32_t Random::NextUInt() {
    std::lock_guard lock(gMutex);
    return gSource.Next();
}

}  // namespace engine
