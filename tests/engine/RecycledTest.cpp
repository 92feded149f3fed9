/*
 * Tests the pool that keeps freed blocks by size class and hands them out again. Direct tests take
 * and give blocks, checking which are reused, how many stay idle, and by marking bytes that no two
 * overlap, also across threads. Others use the pool through its container allocator and through
 * scene objects, and check that room counted for one piece of work can be reserved for more. Give
 * must get the size that was passed to Take, so the tests store it with the pointer. Tests of
 * reuse skip themselves when the build keeps no blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "engine/Recycled.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"

namespace recycled = engine::recycled;

namespace {

struct Held {
    unsigned char* p;
    size_t bytes;
    unsigned char mark;
};

// Every byte of every held block still carries its block's mark: no two blocks overlap and
// none is shorter than asked for.
void ExpectIntact(const std::vector<Held>& held) {
    for (const Held& h : held)
        for (size_t i = 0; i < h.bytes; ++i)
            if (h.p[i] != h.mark) {
                // Stops at the first changed byte, so one overlap gives one message and not
                // thousands.
                ADD_FAILURE() << "block of " << h.bytes << " bytes changed at byte " << i;
                return;
            }
}

Held TakeMarked(size_t bytes, unsigned char mark) {
    auto* p = static_cast<unsigned char*>(recycled::Take(bytes));
    // Fills the whole size asked for. If the block were shorter or shared, this would write over a
    // neighbour's mark, which ExpectIntact then finds.
    std::memset(p, mark, bytes);
    return {p, bytes, mark};
}

}  // namespace

TEST(Recycled, ABlockGivenBackServesTheNextRequestOfItsClassOnly) {
    if (!recycled::Keeping()) GTEST_SKIP() << "blocks are not kept in this build";
    struct Case {
        // Classes are 16 bytes wide, so 17 and 32 share one while 33 falls in the next. Likewise
        // 2041 and 2048 share the class of 2033 to 2048, and 0 is served from the same class as 1.
        size_t given, asked;
        bool same;
    };
    const Case cases[] = {
        {24, 24, true},     {17, 32, true},  {32, 17, true},   {32, 33, false}, {48, 16, false},
        {1000, 1000, true}, {1, 16, true},   {2048, 2041, true}, {0, 1, true},
    };
    for (const Case& c : cases) {
        void* p = recycled::Take(c.given);
        recycled::Give(p, c.given);
        void* q = recycled::Take(c.asked);
        // When the classes differ, p is still idle in its own list, so the second take has to
        // return another address.
        EXPECT_EQ(p == q, c.same) << c.given << " then " << c.asked;
        recycled::Give(q, c.asked);
    }
    // Larger than the largest class: straight to the heap, nothing kept.
    const size_t idle = recycled::IdleBlocks(recycled::kLargest);
    recycled::Give(recycled::Take(recycled::kLargest + 1), recycled::kLargest + 1);
    EXPECT_EQ(recycled::IdleBlocks(recycled::kLargest), idle);
}

TEST(Recycled, AClassKeepsAtMostItsShareOfIdleRoom) {
    if (!recycled::Keeping()) GTEST_SKIP() << "blocks are not kept in this build";
    // A multiple of 16, so the blocks of this class are exactly this big and the division below
    // gives the number that fits.
    const size_t bytes = 1024;
    const size_t most = recycled::kKeepBytes / bytes;
    std::vector<void*> blocks;
    // All are taken before any is given back. Taking and giving in turn would use one block over
    // and over and not reach the limit.
    for (size_t i = 0; i < most + 40; ++i) blocks.push_back(recycled::Take(bytes));
    for (void* p : blocks) recycled::Give(p, bytes);
    EXPECT_EQ(recycled::IdleBlocks(bytes), most);
}

TEST(Recycled, BlocksHandedOutNeverOverlapWhateverTheOrderOfTakingAndGiving) {
    std::mt19937 rng(7);
    // Goes 64 bytes past the largest class, so blocks straight from the heap are mixed in with the
    // recycled ones.
    std::uniform_int_distribution<size_t> size(1, recycled::kLargest + 64);
    std::vector<Held> held;
    unsigned char mark = 1;
    for (int round = 0; round < 40; ++round) {
        // The or with 1 keeps the mark from being 0, also when the char wraps round from 255.
        for (int i = 0; i < 60; ++i) held.push_back(TakeMarked(size(rng), mark++ | 1));
        ExpectIntact(held);
        // Half the blocks, picked at random, go back and the rest stay held into the next round,
        // so new blocks are handed out between old ones.
        std::shuffle(held.begin(), held.end(), rng);
        for (size_t i = 0; i < held.size() / 2; ++i) recycled::Give(held[i].p, held[i].bytes);
        // Drops exactly the blocks just given back: their bytes may change from now on and must
        // not be checked again.
        held.erase(held.begin(), held.begin() + long(held.size() / 2));
    }
    ExpectIntact(held);
    for (const Held& h : held) recycled::Give(h.p, h.bytes);
}

TEST(Recycled, ThreadsTakeAndGiveBackAtOnce) {
    auto work = [](unsigned seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<size_t> size(1, 300);
        std::vector<Held> held;
        for (int i = 0; i < 4000; ++i) {
            // One mark per thread, 17, 33, 49 and 65, so a block handed to two threads at once
            // shows up as a foreign byte.
            held.push_back(TakeMarked(size(rng), static_cast<unsigned char>(seed * 16 + 1)));
            if (held.size() > 50) {
                // Must come before the blocks are given back, while their bytes still belong to
                // this thread.
                ExpectIntact(held);
                for (const Held& h : held) recycled::Give(h.p, h.bytes);
                held.clear();
            }
        }
        for (const Held& h : held) recycled::Give(h.p, h.bytes);
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t <= 4; ++t) threads.emplace_back(work, t);
    for (auto& t : threads) t.join();
}

TEST(Recycled, ContainersOfRecycledRoomKeepTheirElements) {
    std::vector<std::vector<int, engine::Recycling<int>>, engine::Recycling<std::vector<int, engine::Recycling<int>>>>
        lists;
    for (int i = 0; i < 200; ++i) {
        // The outer list grows while the inner ones already hold elements, so its own move to
        // larger room is tested too.
        auto& l = lists.emplace_back();
        for (int j = 0; j <= i % 37; ++j) l.push_back(i * 100 + j);
    }
    // Empties every third list and asks it to let go of its room, so the lists between them must
    // keep their elements while neighbours are released.
    for (int i = 0; i < 200; i += 3) lists[size_t(i)].clear(), lists[size_t(i)].shrink_to_fit();
    for (int i = 0; i < 200; ++i) {
        const auto& l = lists[size_t(i)];
        if (i % 3 == 0) {
            EXPECT_TRUE(l.empty());
            continue;
        }
        // Stops the test on a wrong size, since the loop below indexes by it.
        ASSERT_EQ(l.size(), size_t(i % 37 + 1));
        for (size_t j = 0; j < l.size(); ++j) ASSERT_EQ(l[j], i * 100 + int(j));
    }
}

// Scene objects of every size take recycled room and give it back by their own size: a tree
// destroyed and built again in its place reads as a new tree, component by component.
class RecycledObjects : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
};

namespace {
struct SmallPart : engine::Component {
    int value = 1;
};
// The parts differ in size and in starting value, so reading back 1, 2 or 3 shows that a component
// was constructed afresh in its room.
struct LargePart : engine::Component {
    char room[1500] = {};
    int value = 2;
};
struct HugePart : engine::Component {
    char room[5000] = {};
    int value = 3;
};
}  // namespace

TEST_F(RecycledObjects, ATreeBuiltAgainWhereOneDiedIsWholeAndListed) {
    // From the second round on, the tree can land in room the previous one gave back.
    for (int round = 0; round < 4; ++round) {
        auto root = engine::GameObject::Create("root");
        std::vector<engine::Ref<engine::GameObject>> kids;
        for (int i = 0; i < 12; ++i) {
            auto kid = engine::GameObject::Create("kid" + std::to_string(i), root->transform());
            kid->AddComponent<SmallPart>();
            if (i % 3 == 0) kid->AddComponent<LargePart>();
            if (i % 4 == 0) kid->AddComponent<HugePart>();
            kids.push_back(kid);
        }
        ASSERT_EQ(root->transform()->childCount(), 12);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(kids[size_t(i)]->name(), "kid" + std::to_string(i));
            EXPECT_EQ(kids[size_t(i)]->GetComponent<SmallPart>()->value, 1);
            if (i % 3 == 0) EXPECT_EQ(kids[size_t(i)]->GetComponent<LargePart>()->value, 2);
            if (i % 4 == 0) EXPECT_EQ(kids[size_t(i)]->GetComponent<HugePart>()->value, 3);
        }
        // Exact counts, so a component left listed from an earlier round would show. Of 12 kids,
        // 0, 3, 6 and 9 carry the large part and 0, 4 and 8 the huge one.
        EXPECT_EQ(engine::FindObjectsOfType<SmallPart>(true).size(), 12u);
        EXPECT_EQ(engine::FindObjectsOfType<LargePart>(true).size(), 4u);
        EXPECT_EQ(engine::FindObjectsOfType<HugePart>(true).size(), 3u);
        engine::Destroy(root);
        // Destroy waits for the frame, so the lists and refs may be checked only after it.
        rt.Frames(1);
        EXPECT_TRUE(engine::FindObjectsOfType<SmallPart>(true).empty());
        for (auto& k : kids) EXPECT_FALSE(k);
    }
}

TEST(Recycled, RoomCountedForOnePieceOfWorkIsReservedForMoreOfIt) {
    if (!recycled::Keeping()) GTEST_SKIP() << "blocks are not kept in this build";
    // One "model": blocks of three classes, one of them twice; a take outside the count is not
    // part of it.
    recycled::Room room;
    std::vector<std::pair<void*, size_t>> made;
    {
        // Takes are added to the room while this object lives: the block scope sets where the
        // count starts and ends.
        recycled::Counting counting(room);
        for (size_t bytes : {40u, 40u, 200u, 1900u}) made.push_back({recycled::Take(bytes), bytes});
        {
            recycled::Room inner;
            // While the inner count lives it gets the takes instead of the outer one. Once it ends
            // the outer count goes on, so the total is 4 + 1 = 5.
            recycled::Counting nested(inner);
            made.push_back({recycled::Take(600), 600});
            EXPECT_EQ(inner.Total(), 1u);
        }
        made.push_back({recycled::Take(200), 200});
    }
    made.push_back({recycled::Take(40), 40});
    EXPECT_EQ(room.Total(), 5u);
    EXPECT_EQ(room.blocks[2], 2u);  // 40 bytes: the third class (33 to 48 bytes)
    // Everything goes back before the idle counts are read, so these blocks are part of the
    // starting figures.
    for (auto [p, bytes] : made) recycled::Give(p, bytes);

    // The names give the top of each class: 200 lies in 193 to 208, 1900 in 1889 to 1904 and 600
    // in 593 to 608.
    const size_t idle48 = recycled::IdleBlocks(40), idle208 = recycled::IdleBlocks(200),
                 idle1904 = recycled::IdleBlocks(1900), idle608 = recycled::IdleBlocks(600);
    // Adds three times the counted blocks to the idle lists: 40 and 200 bytes were each counted
    // twice, so 6 more, and 1900 once, so 3 more. The 600 went to the inner count and adds none.
    recycled::Reserve(room, 3);
    EXPECT_EQ(recycled::IdleBlocks(40), idle48 + 6);
    EXPECT_EQ(recycled::IdleBlocks(200), idle208 + 6);
    EXPECT_EQ(recycled::IdleBlocks(1900), idle1904 + 3);
    EXPECT_EQ(recycled::IdleBlocks(600), idle608);
    // Three more of the work are served from the lists.
    for (int round = 0; round < 3; ++round)
        for (size_t bytes : {40u, 40u, 200u, 1900u, 200u}) made.push_back({recycled::Take(bytes), bytes});
    // Three rounds of two 40-byte blocks use up exactly the 6 reserved, so the list is back where
    // it began.
    EXPECT_EQ(recycled::IdleBlocks(40), idle48);
    EXPECT_EQ(recycled::IdleBlocks(1900), idle1904);
    for (size_t i = 6; i < made.size(); ++i) recycled::Give(made[i].first, made[i].second);
}
