// The birth and death effects of a world object: played on the object itself, with no target,
// no target lists, skill 0 and the zero vector as target position wherever the object stands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "hotfix/FillSlot.h"
#include "world/combat/CombatLinks.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world_combat/FighterFixture.h"
#include "world/entity/controller/BaseController.h"

namespace {

// Fills the play slot with a lambda that records its arguments, sends a controller through birth
// or death and compares the record with the expected call. The slot is filled once and serves the
// whole test, while the fighter table and controller are built anew for each case, so the record
// is cleared just before the act.
constexpr const char* kBirthDeathPlaySlot =
    "__SkillEffectManager__PlaySkillEffect_BaseController_Int32_BaseController_Vector3_List_List_Int32_Void__Delegate";

// The two lists are kept only as flags for a non-null pointer, so nothing here outlives the call's
// arguments.
struct PlayedEffect {
    BaseController* src;
    int id;
    BaseController* target;
    engine::Vector3 targetPos;
    bool targets, targetsPos;
    int skill;
};

TEST(BirthDeathEffect, PlaysOnTheObjectWithTheZeroTargetPosition) {
    InstallCombatLinks();
    std::vector<PlayedEffect> played;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, BaseController*, int, BaseController*, engine::Vector3,
                                       const std::vector<std::string>*, const std::vector<engine::Vector3>*, int)>(
        kBirthDeathPlaySlot, [&](void*, BaseController* src, int id, BaseController* target, engine::Vector3 pos,
                       const std::vector<std::string>* ts, const std::vector<engine::Vector3>* tps, int skill) {
            played.push_back({src, id, target, pos, ts != nullptr, tps != nullptr, skill});
        })));
    // Destroyed before the vector declared above it, so the slot is emptied while the vector its
    // lambda refers to still exists, even when an ASSERT below leaves the test early.
    struct Clear {
        ~Clear() { hotfix::ClearSlot(kBirthDeathPlaySlot); }
    } clear;

    struct Case {
        const char* name;
        std::function<void(BaseController&)> act;
        int id;
    };
    const Case cases[] = {
        {"birth", [](BaseController& bc) { bc.OnBorn(41); }, 41},
        {"death", [](BaseController& bc) { bc.OnDeath(0, 42, ""); }, 42},
        {"death without effect", [](BaseController& bc) { bc.OnDeath(0, 0, ""); }, 0},
    };
    for (const Case& c : cases) {
        combat_test::FighterTable fighters;
        // Stands away from the origin on all three axes, so its own position passed on as target
        // position would fail the zero checks.
        BaseController* bc = fighters.Add({"m_1", eObjectType::Monster, 12.5f, 3.0f, -7.0f}, true);
        bc->MainObject = fighters.objects.back();  // the state graph moves only a shown object
        bc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        played.clear();
        c.act(*bc);
        // Effect id 0 must lead to no call; the continue keeps played[0] from being read on an
        // empty vector.
        if (c.id == 0) {
            EXPECT_TRUE(played.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(played.size(), 1u) << c.name;
        const PlayedEffect& p = played[0];
        EXPECT_EQ(p.src, bc) << c.name;
        EXPECT_EQ(p.id, c.id) << c.name;
        EXPECT_EQ(p.target, nullptr) << c.name;
        EXPECT_EQ(p.targetPos.x, 0.0f) << c.name;
        EXPECT_EQ(p.targetPos.y, 0.0f) << c.name;
        EXPECT_EQ(p.targetPos.z, 0.0f) << c.name;
        EXPECT_FALSE(p.targets || p.targetsPos) << c.name;
        EXPECT_EQ(p.skill, 0) << c.name;
    }
}

}  // namespace
