// What the player's home hands the look: a refreshed main look tells the bag's role model and
// then the main screen's mount button; a gauntlet change dresses only the gauntlet.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "../world_scene/TableRows.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_quantao_forge.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/glove/Pad_GloveData.h"
#include "ui/PadDataManager.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/player/PlayController.h"
#include "world/player/PlayerLinks.h"
#include "world/ai/follower/FollowerAI.h"
#include "world/combat/SkillMgr.h"
#include "world/scene/MapManager.h"

namespace {

// Ids are kept in arrival order, so comparing the whole list checks sequence and count at once.
// The payload is not kept.
struct UiRecorder : CorvEventFrame::KrellBase {
    std::vector<uint16_t> ids;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
};

class PlayerLookLinks : public ::testing::Test {
protected:
    // The tables are emptied first, so a test sees only the rows it stores itself. The recorder
    // has to be registered before the test acts, or messages sent earlier would be missing from
    // its list.
    void SetUp() override {
        LoadConfigManager::ResetTables();
        InstallPlayerLinks();
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
    }
    // The recorder was registered by address, so it is taken off before the fixture's members go
    // away. The shared player instance is cleared before the body that carries the controller is
    // destroyed. The objects are tested first because some tests create none of them.
    void TearDown() override {
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        PlayController::SetInstance(nullptr);
        if (monsterGo) engine::DestroyImmediate(monsterGo);
        if (partnerGo) engine::DestroyImmediate(partnerGo);
        if (body) engine::DestroyImmediate(body);
        LoadConfigManager::ResetTables();
    }
    // The same list serves registering and unregistering. Other message ids are not subscribed, so
    // an empty record means only that neither of these two was sent.
    static constexpr uint16_t kIds[] = {39936, 39189};
    // Declared ahead of the recorder and the object references: members are destroyed in reverse
    // order, so the runtime outlives them.
    engine::testing::RuntimeFixture rt;
    UiRecorder ui;
    engine::Ref<engine::GameObject> body, partnerGo, monsterGo;
};

TEST_F(PlayerLookLinks, ARefreshedMainLookTellsTheBagModelThenTheMountButton) {
    ASSERT_TRUE(EquipModelMgr::OnMainLookRefreshed);
    EquipModelMgr::OnMainLookRefreshed();
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{39936, 39189}));
}

TEST_F(PlayerLookLinks, AGauntletChangeDressesOnlyTheGauntlet) {
    // The two rows form a chain: gauntlet 2 at level 0 names right model 50 in the forge table,
    // and 50 is the ID of the model row bound to gloveright.
    scene_test::Store("ModelShowContainer", T_base_modelshow::Desc(), {{{"ID", 50}, {"BINDPOINT1", "gloveright"}}});
    scene_test::Store("GloveForgeContainer", T_base_quantao_forge::Desc(), {{{"QT_ID", 2}, {"LEVEL", 0}, {"RIGHT_MODEL", 50}}});
    body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    pc->MainObject = body;
    pc->CacheTrans = body->transform();
    pc->InitComponents();
    // The hook called below takes no argument, so the player it should dress is published here,
    // once its components exist.
    PlayController::SetInstance(pc);
    auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
    ASSERT_NE(glove, nullptr);
    glove->CurEquipID = 2;
    ASSERT_TRUE(Pad_GloveData::RefreshMainGlove);
    Pad_GloveData::RefreshMainGlove();
    // Equipping id 2 leads through RIGHT_MODEL to 50, so the style remembered by the model manager
    // is the model id, not the gauntlet id.
    EXPECT_EQ(pc->components->equipModelMgr->_lastGloveStyle, 50);
    EXPECT_TRUE(ui.ids.empty()) << "no whole refresh of the look";
    // The glove data comes from PadDataManager and not from the fixture, and TearDown does not
    // reset it, so the test takes the gauntlet off itself.
    glove->CurEquipID = 0;
}

// A PK mode change drops the targets: the main player's skill target and the one its partner's
// follower AI chose, so neither goes on attacking someone the new mode may spare.
TEST_F(PlayerLookLinks, APkChangeDropsThePlayersSkillTargetAndItsPartnersAiTarget) {
    body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    pc->MainObject = body;
    pc->CacheTrans = body->transform();
    pc->InitComponents();
    PlayController::SetInstance(pc);
    partnerGo = engine::GameObject::Create("partner");
    BaseController* partner = partnerGo->AddComponent<BaseController>().get();
    partner->ObType = eObjectType::Partner;
    partner->InitComponents();
    partner->components->followAI = std::make_unique<PartnerFollowerAI>(partner);
    // The partner's components own the AI; this reference stays valid while they keep it. The
    // static cast holds because the line above has just made that type.
    auto& ai = static_cast<PartnerFollowerAI&>(*partner->components->followAI);
    // This link is the way from the main player to the partner's AI, since the drop call is handed
    // neither of them.
    pc->components->partner = partner;
    monsterGo = engine::GameObject::Create("m_1");
    BaseController* monster = monsterGo->AddComponent<BaseController>().get();
    SkillMgr* skills = SkillMgr::Of(pc);
    ASSERT_NE(skills, nullptr);
    // Both targets are the same monster but are stored in two separate places, so clearing one
    // would not satisfy the check on the other.
    skills->set_skillmgrtarget(monster);
    ai.SelfTarget = monster;

    ASSERT_TRUE(MapManager::DropMainTargets);
    MapManager::DropMainTargets();
    EXPECT_EQ(skills->skillmgrtarget(), nullptr);
    EXPECT_FALSE(ai.SelfTarget) << "the partner's AI keeps no target of the old mode";
}

}  // namespace

namespace {

// The map's fish-zone check sets the main player's flag through its setter: the zone's event
// fires once per change, while the flag still holds the old value, and is stored after it.
TEST_F(PlayerLookLinks, TheFishZoneCheckFiresItsEventBeforeTheFlagChanges) {
    body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    pc->MainObject = body;
    pc->CacheTrans = body->transform();
    pc->InitComponents();
    PlayController::SetInstance(pc);
    // The flag starts set, so the first check outside a fishing cell is a real change from true to
    // false.
    pc->IsInFishArea = true;
    // Each handler records true when the flag still holds its old value: leaving reads the flag
    // directly, entering reads it negated. A false entry would mean the flag was stored before the
    // event.
    std::vector<bool> seen;
    // Both callbacks are named objects because the same ones are passed to RemoveGameEvent at the
    // end. They capture locals by reference and must not stay registered after the test returns.
    const GameCallBack<> left([&] { seen.push_back(pc->IsInFishArea); });
    const GameCallBack<> entered([&] { seen.push_back(!pc->IsInFishArea); });
    GameEvents::AddGameEvent(eGameEventTypes::MainPlayerLeaveFishZone, left);
    GameEvents::AddGameEvent(eGameEventTypes::MainPlayerEnterFishZone, entered);
    auto mapGo = engine::GameObject::Create("Map");
    auto maps = mapGo->AddComponent<MapManager>();
    // No walk grid is loaded: no cell is a fishing cell.
    maps->FishZoneCheck(false);
    // The flag is already false here, so this call must add no second entry.
    maps->FishZoneCheck(false);
    EXPECT_EQ(seen, (std::vector<bool>{true})) << "one leave, fired while the flag was still set";
    EXPECT_FALSE(pc->IsInFishArea);
    GameEvents::RemoveGameEvent(eGameEventTypes::MainPlayerLeaveFishZone, left);
    GameEvents::RemoveGameEvent(eGameEventTypes::MainPlayerEnterFishZone, entered);
    // This map object is not among the fixture's references, so TearDown would not destroy it.
    engine::DestroyImmediate(mapGo);
}

}  // namespace
