// Target searches and damage areas over the fighter table: reach at the edge, height, table
// order on ties, the damage areas by type, TARGET_NUMBER, and the frame-timed damage requests.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/FrameTimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_damagetrigger.h"
#include "config/tables/T_base_skill_release.h"
#include "config/Fixture.h"
#include "world_combat/FighterFixture.h"
#include "world/combat/SkillProcess.h"
#include "world/entity/controller/CharStateBase.h"
#include "world/entity/controller/StateGraphInstance.h"

namespace {

using combat_test::FighterSpec;
using Ids = std::vector<std::string>;

class SkillProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        me = t.Add({"me", eObjectType::MajorCharacter, 0, 0, 0, 0.5f, 60}, true);
        row.TARGETALLIANCE = 1;
    }
    Ids Damaged(int type, int p1, int p2, int number = 0, const std::string& target = "") {
        row.DAMAGETYPE = type;
        row.DAMAGEPARAM1 = p1;
        row.DAMAGEPARAM2 = p2;
        row.TARGET_NUMBER = number;
        return SkillProcess::GetDamagedSkillTargetIDs(row, me, me->Position(), nullptr, {0, 0}, target);
    }
    combat_test::FighterTable t;
    BaseController* me = nullptr;
    T_base_skill_release row;
};

TEST_F(SkillProcessTest, SingleTargetReachIsInclusiveAndTiesKeepTableOrder) {
    // me radius 0.5, monster radius 0.5, range 2: reach 3 (the player faces +z).
    t.Add({"edge", eObjectType::Monster, 0, 0, 3.0f, 0.5f});
    t.Add({"twin", eObjectType::Monster, 0, 0, 3.0f, 0.5f});
    BaseController* found = SkillProcess::GetNearestTargetInRange(me, 2.0f, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->FighterID, "edge") << "equal distance: the first in the table";
    // The same spot lies outside a circle damage area (strictly inside only).
    EXPECT_EQ(Damaged(4, 20, 0), Ids{});
}

// A fighter without its transform is no sector target: measured, it would stand at the origin,
// nearest of all to a caster there.
TEST_F(SkillProcessTest, TheSectorSearchSkipsAFighterWithoutItsTransform) {
    BaseController* ghost = t.Add({"ghost", eObjectType::Monster, 0, 0, 1.0f, 0.5f});
    t.Add({"real", eObjectType::Monster, 0, 0, 2.5f, 0.5f});
    ASSERT_EQ(SkillProcess::GetTargetInSectorRange(me, 2.0f, 120.0f, 1)->FighterID, "ghost");
    ghost->CacheTrans = {};
    BaseController* found = SkillProcess::GetTargetInSectorRange(me, 2.0f, 120.0f, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->FighterID, "real");
}

TEST_F(SkillProcessTest, HeightLimitAndTheFallbackSearchIgnoringIt) {
    t.Add({"up5", eObjectType::Monster, 0, 5.0f, 2.9f, 0.5f});  // 59.9 degrees up: in the cone
    t.Add({"up501", eObjectType::Monster, 0, 5.01f, 0.5f, 0.5f});
    EXPECT_EQ(SkillProcess::GetTargetInSectorRange(me, 2.0f, 120.0f, 1)->FighterID, "up5");
    t.objects[1]->transform()->SetPosition({0, 5.0f, 10.0f});  // up5 out of reach
    BaseController* fallback = SkillProcess::GetNearestTargetInRange(me, 2.0f, 1);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->FighterID, "up501") << "the all-around search ignores height";
}

TEST_F(SkillProcessTest, DamageAreasByType) {
    t.Add({"ahead1", eObjectType::Monster, 0, 0, 1.0f, 0});
    t.Add({"side3", eObjectType::Monster, 3.0f, 0, 0, 0});
    t.Add({"behind", eObjectType::Monster, 0, 0, -1.5f, 0});
    t.Add({"friend", eObjectType::Monster, 0, 0, 0.5f, 0, 1, 0, 0, AllianceType::FriendMonster});
    struct Case {
        int type, p1, p2;
        Ids want;
    };
    const Case cases[] = {
        {4, 20, 0, {"ahead1", "behind"}},          // circle of 2 + 0.5 around the caster
        {1, 30, 0, {"ahead1", "side3", "behind"}}, // circle around the target point (the caster)
        {2, 10, 30, {"ahead1"}},                   // rectangle ahead: width 1, length 3.5
        {6, 40, 10, {"ahead1", "behind"}},         // zone: 2 along, 0.5 across
        {7, 10, 1, {"ahead1"}},                    // point 1 ahead, squared distance below 0.1
        {0, 0, 0, {}},                             // the given target only (none)
        {12, 10, 10, {}},                          // no such area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type);
        EXPECT_EQ(Damaged(c.type, c.p1, c.p2), c.want);
    }
    EXPECT_EQ(Damaged(5, 0, 0, 0, "given"), Ids{"given"});
}

TEST_F(SkillProcessTest, TargetNumberKeepsTheLastFound) {
    for (int i = 0; i < 5; ++i) t.Add({"m" + std::to_string(i), eObjectType::Monster, 0, 0, 0.2f * (i + 1), 0});
    EXPECT_EQ(Damaged(4, 20, 0, 2), (Ids{"m3", "m4"}));
}

TEST_F(SkillProcessTest, DamageTriggerSchedulesAtMostFifteenTimers) {
    config_test::Bytes b = config_test::Table(1, 0);
    ByteArray a(b.b);
    T_base_skill_damagetriggerContainer triggers(a);
    T_base_skill_damagetrigger trig;
    trig.BASESKILLID = 77;
    trig.SKILLDAMAGETYPE = 3;
    trig.DMGPARAM1 = 100;
    trig.DMGPARAM2 = 20;  // asks for 20 extra hits
    trig.DMGPARAM3 = 50;
    triggers.list.push_back(trig);
    triggers.dic.Set(77, &triggers.list.back());
    LoadConfigManager::SkillDamageTrigger = &triggers;
    row.BASE_SKILL_ID = 77;
    SkillProcess::StartSkillDamageProcess(me, "", 1, &row, 0, 0);
    const CharStateGraph& g = *me->sg->sg;
    const auto used = std::count_if(std::begin(g.dmgframtimers), std::end(g.dmgframtimers), [](uint32_t id) { return id != 0; });
    EXPECT_EQ(used, 15);
    me->sg->sg->StopTimers();  // a state change drops them all
    EXPECT_EQ(std::count_if(std::begin(g.dmgframtimers), std::end(g.dmgframtimers), [](uint32_t id) { return id != 0; }), 0);
    LoadConfigManager::SkillDamageTrigger = nullptr;
}

}  // namespace
