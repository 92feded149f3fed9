// The boss graves: one per boss, shown near the player only, their time left and their end.
#include <gtest/gtest.h>

#include <string>

#include "common/TimerManager.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "features/boss/BossGraveManagerComponent.h"

namespace {

constexpr int64_t kGraveNowS = 1767225600;

class BossGraves : public ::testing::Test {
protected:
    void SetUp() override {
        TimerManager::Main().SetServerTime(kGraveNowS * 1000);
        BossGraveManagerComponent::MainPlayerPos = [this](engine::Vector3& p) {
            p = player;
            return true;
        };
        row.SCENE_MONSTER_ID = 1102;
        row.NAME = "狼王";
    }
    void TearDown() override {
        BossGraveManagerComponent::MainPlayerPos = nullptr;
        if (BossGraveManagerComponent* g = BossGraveManagerComponent::Instance()) engine::Destroy(g->gameObject());
        rt.Frames(1);
    }
    static BossGraveManagerComponent& graves() { return BossGraveManagerComponent::EnsureInstance(); }

    engine::testing::RuntimeFixture rt;
    engine::Vector3 player{0, 0, 0};
    T_base_scene_monster row;
    T_base_monster mon;
};

TEST_F(BossGraves, OneGravePerBossShownWithinTenUnits) {
    graves().AddBossGrave("m_1", row, mon, kGraveNowS + 100, {10, 0, 0});
    graves().AddBossGrave("m_1", row, mon, kGraveNowS + 90000, {10, 0, 0});
    ASSERT_EQ(graves().Graves.size(), 1u);
    EXPECT_EQ(graves().Graves.Find("m_1")->reviveTime, kGraveNowS + 90000) << "the later report's time";
    rt.Frames(60, 0.02f);  // past the first second
    const auto* g = graves().Graves.Find("m_1");
    ASSERT_TRUE(g && g->obj);
    EXPECT_TRUE(g->obj->activeSelf()) << "exactly 10 units away";
    EXPECT_EQ(g->bossrelivetm.find("天") != std::string::npos, true) << g->bossrelivetm;
    player = {0, 0, -0.01f};
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(graves().Graves.Find("m_1")->obj->activeSelf()) << "slightly farther";
}

TEST_F(BossGraves, ShownGraveEndsAfterItsRevivalTime) {
    graves().AddBossGrave("m_2", row, mon, kGraveNowS + 59, {1, 0, 1});
    rt.Frames(60, 0.02f);
    ASSERT_NE(graves().Graves.Find("m_2"), nullptr);
    BossGraveManagerComponent::Grave g = *graves().Graves.Find("m_2");
    BossGraveManagerComponent::GetUpdateContent(g, kGraveNowS * 1000);
    EXPECT_EQ(g.bossrelivetm, "00:00:59");
    EXPECT_FALSE(g.IsRemoved);
    TimerManager::Main().SetServerTime((kGraveNowS + 60) * 1000);
    rt.Frames(60, 0.02f);
    EXPECT_EQ(graves().Graves.Find("m_2"), nullptr);
}

}  // namespace
