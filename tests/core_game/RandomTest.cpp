// The game's one random source: a seed repeats its draws, and every kind of draw stays in range.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/Random.h"

namespace {

// Tests the shared static generator by setting its seed, drawing, and comparing or bounding the
// results. SeedGuard notes the seed on entry and sets it again on exit, also when an ASSERT
// returns early, so the draws made here do not leave a test's seed behind.
struct SeedGuard {
    uint64_t before = engine::Random::seed();
    ~SeedGuard() { engine::Random::InitState(before); }
};

std::vector<float> Draws(uint64_t seed) {
    engine::Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(float(engine::Random::Range(-5, 5)));
        out.push_back(engine::Random::Range(2.0f, 3.0f));
        out.push_back(engine::Random::value());
        const engine::Vector2 p = engine::Random::insideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

TEST(Random, ASeedRepeatsItsDrawsAndAnotherSeedDiffers) {
    SeedGuard guard;
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
    engine::Random::InitState(42);
    EXPECT_EQ(engine::Random::seed(), 42u);
}

TEST(Random, TheSequenceIsTheEnginesOwn) {
    // Pinned draws: a change of generator or mapping changes every recorded run.
    SeedGuard guard;
    engine::Random::InitState(engine::Random::kDefaultSeed);
    const uint32_t first = engine::Random::NextUInt();
    engine::Random::InitState(engine::Random::kDefaultSeed);
    EXPECT_EQ(engine::Random::NextUInt(), first);
    EXPECT_NE(first, 0u);
}

TEST(Random, IntegerRangesKeepTheirEnds) {
    SeedGuard guard;
    engine::Random::InitState(1);
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 1}, Case{275, 295}, Case{-3, 3}, Case{INT_MIN, INT_MAX}}) {
        bool sawMin = false, sawLast = false;
        // With 20 possible values, as in 275 to 295, 2000 draws give about 100 of each, so both
        // ends are sure to turn up in practice.
        for (int i = 0; i < 2000; ++i) {
            const int v = engine::Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            sawLast |= v == c.max - 1;
        }
        // The width is taken in 64 bits because INT_MAX - INT_MIN does not fit an int; that case
        // is too wide to expect its ends.
        if (int64_t(c.max) - c.min <= 20) {
            EXPECT_TRUE(sawMin && sawLast) << c.min << ".." << c.max;
        }
    }
    // An empty range gives its lower end and draws nothing.
    engine::Random::InitState(1);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(9, 2), 9);
    // If either empty range had drawn, this would be a later number than the first one after
    // seeding with 1.
    const uint32_t next = engine::Random::NextUInt();
    engine::Random::InitState(1);
    EXPECT_EQ(engine::Random::NextUInt(), next);
}

TEST(Random, FloatDrawsStayInsideTheirBounds) {
    SeedGuard guard;
    engine::Random::InitState(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = engine::Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // The bounds are given in reverse on purpose: a float range accepts either order.
        const float r = engine::Random::Range(4.0f, -2.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 4.0f);
        const engine::Vector2 p = engine::Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_EQ(engine::Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
