// The disguise manager's bookkeeping: one disguise per id, a new id passes through normal, the
// sham make-up callbacks chain and keep the last ids, and a stop forgets the disguise.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/GameEvents.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "world/combat/MakeUpMgr.h"
#include "engine/object/GameObject.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world_combat/FighterFixture.h"

namespace {

// Model id and make-up id are the same number, so one id is enough to tell two looks apart.
std::shared_ptr<MakeUpData> Look(int id) {
    auto d = std::make_shared<MakeUpData>();
    d->MakeUpId = d->BaseModelId = id;
    return d;
}

TEST(MakeUpMgr, OneDisguisePerIdAndAStopForgetsIt) {
    combat_test::FighterTable fighters;
    BaseController* remote = fighters.Add({"r_1", eObjectType::RemoteCharacter});
    MakeUpMgr* mu = MakeUpMgr::Of(remote);
    ASSERT_NE(mu, nullptr);
    EXPECT_EQ(MakeUpMgr::Of(remote), mu) << "made once";
    mu->RefreshMakeUp(Look(7));
    ASSERT_TRUE(mu->curMakeUpData);
    EXPECT_EQ(remote->BodyShape, eBodyShape::MakeUp);
    // Holding the builder keeps it alive, so a rebuilt one could not reuse its address and pass
    // the comparison below.
    const auto builder = mu->charGenMakeUp;
    mu->RefreshMakeUp(Look(7));
    EXPECT_EQ(mu->charGenMakeUp, builder) << "the current disguise is not rebuilt";
    mu->RefreshMakeUp(Look(8));
    EXPECT_EQ(mu->curMakeUpData->MakeUpId, 8);
    // A null look is ignored rather than taken as a stop: disguise 8 stays until StopMakeUp.
    mu->RefreshMakeUp(nullptr);
    EXPECT_EQ(mu->curMakeUpData->MakeUpId, 8);
    mu->StopMakeUp();
    EXPECT_FALSE(mu->curMakeUpData);
    EXPECT_FALSE(mu->charGenMakeUp);
}

// Players, monsters and summons have a make-up part; an NPC, partner, elf or mount has none, so
// a disguise buff on one of them changes nothing.
TEST(MakeUpMgr, OnlyPlayersMonstersAndSummonsHaveAMakeUpPart) {
    combat_test::FighterTable fighters;
    const struct {
        eObjectType kind;
        bool has;
    } cases[] = {{eObjectType::MajorCharacter, true}, {eObjectType::RemoteCharacter, true},
                 {eObjectType::Monster, true},        {eObjectType::Summon, true},
                 {eObjectType::Npc, false},           {eObjectType::Partner, false},
                 {eObjectType::Elf, false},           {eObjectType::Mount, false}};
    // The counter gives every fighter its own id, k_0 to k_7, because the manager registers them
    // by id.
    int n = 0;
    for (const auto& c : cases) {
        BaseController* o = fighters.Add({"k_" + std::to_string(n++), c.kind});
        EXPECT_EQ(MakeUpMgr::Of(o) != nullptr, c.has) << int(c.kind);
    }
}

TEST(MakeUpMgr, ShamCallbacksChainAndKeepTheLastIds) {
    combat_test::FighterTable fighters;
    BaseController* remote = fighters.Add({"r_2", eObjectType::RemoteCharacter});
    MakeUpMgr* mu = MakeUpMgr::Of(remote);
    int calls = 0;
    mu->AddShamMakeUpEvent([&calls](int, const std::vector<int>&) { ++calls; }, 1, {2, 3});
    mu->AddShamMakeUpEvent([&calls](int, const std::vector<int>&) { ++calls; }, 4, {5});
    // A null callback is not chained, yet its ids still replace the stored ones: two handlers
    // remain, with 6 and {7, 8, 9} instead of 4 and {5}.
    mu->AddShamMakeUpEvent(nullptr, 6, {7, 8, 9});
    EXPECT_EQ(mu->ShamMakeUpSkillDataEvent.size(), 2u);
    EXPECT_EQ(mu->normalSkillid, 6);
    EXPECT_EQ(mu->Skillids, (std::vector<int>{7, 8, 9}));
    // The handlers take their ids as arguments at call time, so both run with the last stored ids
    // and not with those they were added with.
    for (const auto& h : mu->ShamMakeUpSkillDataEvent) h(mu->normalSkillid, mu->Skillids);
    EXPECT_EQ(calls, 2);
    mu->CleanShamMakeUpEvent();
    EXPECT_TRUE(mu->ShamMakeUpSkillDataEvent.empty());
    EXPECT_EQ(mu->normalSkillid, 6) << "the ids stay";
}

// The end of a transformation redraws the anger bar from the role record, not from the value the
// bar showed last.
TEST(MakeUpMgr, TheEndOfATransformationRedrawsTheAngerOfTheRoleRecord) {
    combat_test::FighterTable fighters;
    BaseController* me = fighters.Add({"me", eObjectType::MajorCharacter});
    engine::Ref<engine::GameObject> disguise = engine::GameObject::Create("disguise", me->CacheTrans);
    me->CoreModel = disguise;
    me->BodyShape = eBodyShape::MakeUp;
    // This record hides the table's own role on purpose of the check: the controller's attributes
    // still point at the table's role, while characterInfo is moved to this one. The anger of 3200
    // exists only here.
    RoleInfo role;
    role.fighterId = "me";
    role.Anger = 3200;
    PlayerManager::characterInfo = &role;
    // A value different from 3200, so a redraw from the bar's last value would report 100 and fail
    // the check.
    Pad_MainGUI::AngerValue = 100;
    std::vector<int> redrawn;
    // Kept under a name because the same callback object is needed again to unregister it. It
    // captures a local vector by reference, so it must be removed before the test returns.
    const GameCallBack<int> ear([&](int v) { redrawn.push_back(v); });
    GameEvents::AddGameEvent(eGameEventTypes::MainPlayerUpdateAngerValue, ear);
    MakeUpMgr* mu = MakeUpMgr::Of(me);
    ASSERT_NE(mu, nullptr);
    auto look = Look(9);
    look->IsTransform = true;
    // The disguise is put in place directly, without RefreshMakeUp, so the test covers just the
    // way back to normal.
    mu->curMakeUpData = look;
    mu->ChangeModelToNormal(false);
    // Comparing the whole vector also checks the count: exactly one redraw is sent.
    EXPECT_EQ(redrawn, std::vector<int>{3200});
    GameEvents::RemoveGameEvent(eGameEventTypes::MainPlayerUpdateAngerValue, ear);
    // The local role dies before the table's destructor runs, so the pointer to it is cleared here
    // and not left to the table.
    PlayerManager::characterInfo = nullptr;
    Pad_MainGUI::AngerValue = 0;
}

}  // namespace
