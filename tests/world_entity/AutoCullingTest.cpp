// Figures near the main player get objects once a second, far ones lose them; cutscenes hold.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "world/entity/controller/AutoCullingManager.h"

namespace {

// Runs the culling manager as a component on a game object, with its spawn and remove calls
// replaced by recorders. Records enter either as shown or as waiting, and the manager's own update
// moves them between the two tables by their squared distance to the main player. Player position,
// cutscene flag and range come from static hooks that read the fixture's fields, so a changed
// field counts from the next pass on. Passes are a second apart, so the number of 0.02 s frames
// decides whether one happens.
class Recording : public AutoCullingManager {
public:
    void AutoSpawn(const std::shared_ptr<BaseAttrInfo>& info) override { spawned.push_back(info->fighterId); }
    void AutoRemove(const std::string& id) override { removed.push_back(id); }
    std::vector<std::string> spawned, removed;
};

// The height of 5 does not tip the cases near the limit: at x = 19 the squared distance is 361, or
// 386 with height, both under 400, and at x = 21 it is at least 441.
std::shared_ptr<BaseAttrInfo> At(const char* id, float x) {
    auto a = std::make_shared<BaseAttrInfo>();
    a->fighterId = id;
    a->pos = {x, 5, 0};
    return a;
}

class AutoCullingTest : public ::testing::Test {
protected:
    void SetUp() override {
        CullingHooks::MainPlayerPosition = [this](engine::Vector3& p) {
            p = main;
            return hasMain;
        };
        CullingHooks::ShieldTimeLineMove = [this] { return timeline; };
        // A squared distance, so 400 means a range of 20 units.
        CullingHooks::NpcRemoveSqrDistance = [] { return 400.0f; };
        go = engine::GameObject::Create("npcs");
        m = go->AddComponent<Recording>().get();
    }
    void TearDown() override {
        // The hooks capture the fixture, so they must be gone before it is.
        CullingHooks::MainPlayerPosition = nullptr;
        CullingHooks::ShieldTimeLineMove = nullptr;
        CullingHooks::NpcRemoveSqrDistance = nullptr;
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    // Borrowed from the component on go, so it is usable only while that object lives.
    Recording* m = nullptr;
    engine::Vector3 main{0, 0, 0};
    bool hasMain = true, timeline = false;
};

// The engine runs the manager's Update every frame.
TEST_F(AutoCullingTest, RangeOf400SpawnsAt19NotAt21AndKeeps20) {
    // The flag false enters a record as waiting, true as already shown. The first frame already
    // runs a pass.
    m->AddAutoCullingData(false, At("a", 19));
    m->AddAutoCullingData(false, At("b", 21));
    rt.Frames(1, 0.02f);
    EXPECT_EQ(m->spawned, std::vector<std::string>{"a"});
    ASSERT_EQ(m->allShowBaseController.count("a"), 1u);
    EXPECT_EQ(m->waitingSpawnController.count("b"), 1u);
    // Exactly on the limit: 20 squared is 400, which does not remove. With the player at z = 2 it
    // would be 404, but 10 frames are only 0.2 s, so no pass sees that position and c is not
    // spawned either.
    m->allShowBaseController["a"]->pos = {20, 0, 0};
    main = {0, 0, 2};  // within one second nothing moves
    m->AddAutoCullingData(false, At("c", 1));
    rt.Frames(10, 0.02f);
    EXPECT_EQ(m->spawned.size(), 1u);
    main = {0, 0, 0};
    rt.Frames(50, 0.02f);
    EXPECT_TRUE(m->removed.empty());
    EXPECT_EQ(m->spawned.size(), 2u);
    // 20.5 squared is 420.25, beyond 400, so the next pass removes a and returns it to the waiting
    // table beside b.
    m->allShowBaseController["a"]->pos = {20.5f, 0, 0};
    rt.Frames(50, 0.02f);
    EXPECT_EQ(m->removed, std::vector<std::string>{"a"});
    EXPECT_EQ(m->waitingSpawnController.size(), 2u);
}

TEST_F(AutoCullingTest, TimelineAndMissingPlayerHoldEveryRecord) {
    m->AddAutoCullingData(true, At("far", 100));
    timeline = true;
    // 60 frames are 1.2 s, longer than the interval, so a pass would have removed the record if
    // the cutscene did not hold it.
    rt.Frames(60, 0.02f);
    EXPECT_TRUE(m->removed.empty());
    timeline = false;
    hasMain = false;
    rt.Frames(60, 0.02f);
    EXPECT_TRUE(m->removed.empty());
    hasMain = true;
    rt.Frames(60, 0.02f);
    EXPECT_EQ(m->removed, std::vector<std::string>{"far"});
    // Replacing an entry leaves the other table alone.
    m->AddAutoCullingData(true, At("far", 1));
    EXPECT_EQ(m->allShowBaseController.size(), 1u);
    EXPECT_EQ(m->waitingSpawnController.size(), 1u);
}

}  // namespace

namespace {

// Both tables are walked in their own order (as entered), not in the order of the ids.
TEST_F(AutoCullingTest, TablesAreWalkedInTheirOwnOrder) {
    // All three are in range and spawn in one pass; sorted by id they would come out as b, m, z.
    for (const char* id : {"z", "b", "m"}) m->AddAutoCullingData(false, At(id, 1));
    rt.Frames(1, 0.02f);
    EXPECT_EQ(m->spawned, (std::vector<std::string>{"z", "b", "m"}));
    // Every record is now 99 units away along x, so a single pass removes all three.
    main = {100, 0, 0};
    rt.Frames(60, 0.02f);
    EXPECT_EQ(m->removed, (std::vector<std::string>{"z", "b", "m"}));
}

}  // namespace
