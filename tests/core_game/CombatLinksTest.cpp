// What combat's hooks do for the layers below: the swim buffs of entering and leaving the water
// reach the object's buff part, the vehicle check reads the main player's buffs, a
// transformation ends only through the object's own make-up part, and no shadow is made
// without an object.
#include <gtest/gtest.h>

#include <memory>

#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "ui/PadHost.h"
#include "world/combat/CombatLinks.h"
#include "world/combat/MakeUpMgr.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/CommonStates.h"
#include "world_combat/FighterFixture.h"

namespace {

// Installs the combat hooks and drives them through one main character in a fighter table, on a
// virtual clock with a fixed server time. The tests either change the character's state or call a
// hook directly, then look at its buff and make-up parts. The hooks, constants and clock are set
// before the character and its buff part are made, and TearDown releases the parts before it takes
// the constants and the clock away.
class CombatLinks : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        clock_->BeginFrame();
        TimerManager::Main().ServerMilliseconds = 1'000'000;
        InstallCombatLinks();
        // Two different ids let the swim test tell which sex's buff was given.
        WorldObjectHooks::Consts = [] {
            WorldObjectConsts c;
            c.SwimManBuffID = 77;
            c.SwimWomanBuffID = 78;
            return c;
        };
        me = fighters.Add({"me", eObjectType::MajorCharacter});
        fighters.role.fighterId = "me";
        me->components->buffmgr = std::make_unique<BuffMgr>(me);
    }
    void TearDown() override {
        // The parts go first, while the character they belong to still stands: the fighter table
        // is a member and is destroyed only after TearDown.
        me->components->buffmgr.reset();
        me->components->makeupmgr.reset();
        WorldObjectHooks::Consts = nullptr;
        TimerManager::Main().ServerMilliseconds = 0;
        engine::SetClock(prev_);
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    combat_test::FighterTable fighters;
    BaseController* me = nullptr;
};

TEST_F(CombatLinks, TheWaterGivesAndTakesTheSwimBuffOfTheSex) {
    struct Case {
        uint32_t sex;
        int buff;
    };
    // Sex 0 must get buff 77 and sex 1 buff 78; leaving the water clears each before the next
    // round.
    for (const Case c : {Case{0, 77}, Case{1, 78}}) {
        fighters.role.sex = c.sex;
        me->SetIsInSwimmingArea(true);
        EXPECT_TRUE(me->components->buffmgr->ContainsBuff(c.buff)) << "sex " << c.sex;
        me->SetIsInSwimmingArea(false);
        EXPECT_FALSE(me->components->buffmgr->ContainsBuff(c.buff)) << "sex " << c.sex;
    }
}

TEST_F(CombatLinks, VehicleCheckReadsTheMainPlayersBuffs) {
    ASSERT_TRUE(StateHooks::VehicleForbid);
    EXPECT_FALSE(StateHooks::VehicleForbid());
    me->components->buffmgr->VehicleForbid = true;
    EXPECT_TRUE(StateHooks::VehicleForbid());
    // The buff part's flag is still true here, so a false answer can only come from the missing
    // main player.
    BaseController::MainCharacter = nullptr;
    EXPECT_FALSE(StateHooks::VehicleForbid()) << "no main player, nothing forbids";
}

TEST_F(CombatLinks, TransformationEndsThroughTheObjectsOwnMakeUpPart) {
    ASSERT_TRUE(StateHooks::StopMakeUp);
    StateHooks::StopMakeUp(*me);
    EXPECT_FALSE(me->components->makeupmgr) << "stopping makes no make-up part";
    auto* makeUp = MakeUpMgr::Of(me);
    ASSERT_NE(makeUp, nullptr);
    // An empty data record is enough to stand for a running transformation; the stop must clear
    // the pointer.
    makeUp->curMakeUpData = std::make_shared<MakeUpData>();
    StateHooks::StopMakeUp(*me);
    EXPECT_EQ(makeUp->curMakeUpData, nullptr);
}

TEST_F(CombatLinks, NoShadowWithoutAnObject) {
    ASSERT_TRUE(PadHost::CreateShadow);
    EXPECT_EQ(PadHost::CreateShadow(engine::Ref<engine::GameObject>(), 2.0f, nullptr), 0);
}

}  // namespace
