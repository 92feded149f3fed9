// Remote players coming into view again and the view records: a held player is refreshed in
// place (same object, new values), the view records follow enter and leave, and the mount
// state reaches both.
#include <gtest/gtest.h>

#include "../world_scene/TableRows.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config/tables/T_base_tail.h"
#include "config/tables/T_base_wing_show.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/objects/ObjectsLinks.h"
#include "engine/Log.h"
#include "net/MessageHandler.h"
#include "platform/SystemSettingController.h"
#include "protocol/proto/scene.pb.h"
#include "session/GameServices.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "protocol/proto/role.pb.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/scene/MapManager.h"

namespace {

class RemotePlayerView : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerManager::EnsureInstance();
        players = &RemotePlayerManager::CreateInstance();
    }
    void TearDown() override {
        players->Dispose();
        RemotePlayerManager::DestroyInstance();
    }
    static Com::Message::PlayerDataMsg Msg(const char* id, int level, int hp) {
        Com::Message::PlayerDataMsg m;
        m.set_fighterid(id);
        m.set_playerid(7);
        m.set_name("other");
        m.set_level(level);
        m.set_hp(hp);
        m.set_maxhp(500);
        m.set_posx(100);
        m.set_posy(200);
        return m;
    }
    engine::testing::RuntimeFixture rt;
    RemotePlayerManager* players = nullptr;
};

TEST_F(RemotePlayerView, AHeldPlayerIsRefreshedInPlaceAndTheViewRecordFollowsEnterAndLeave) {
    RemotePlayerInfo* first = players->AddPlayer(Msg("p1", 10, 300));
    ASSERT_NE(first, nullptr);
    // The record is an attribute record: the player's numbers land in its base fields, and the
    // spawned object starts from a copy of them.
    const BaseAttrInfo& base = *first;
    EXPECT_EQ(base.cid, 7u);
    EXPECT_EQ(base.playerid, 7);
    EXPECT_EQ(base.fighterId, "p1");
    EXPECT_EQ(base.name, "other");
    EXPECT_EQ(base.level, 10u);
    EXPECT_EQ(base.Max_HP, 500);
    players->AddViewPlayer(Msg("p1", 10, 300));
    const engine::Ref<BaseController> object = first->controller;
    ASSERT_TRUE(object);
    RemotePlayerInfo* again = players->AddPlayer(Msg("p1", 11, 250));
    EXPECT_EQ(again->controller.get(), object.get()) << "no second object";
    auto* rp = dynamic_cast<RemotePlayerController*>(object.get());
    ASSERT_TRUE(rp && rp->ownAttr);
    EXPECT_EQ(rp->ownAttr->level, 11u);
    EXPECT_EQ(rp->ownAttr->HP, 250);
    ASSERT_NE(players->FindView("p1"), nullptr);

    players->updateRemotePlayerMountState("p1", 1);
    EXPECT_EQ(players->FindView("p1")->mountState, 1);
    EXPECT_EQ(players->Find("p1")->mountState, 1);
    players->RemovePlayer("p1");
    EXPECT_EQ(players->FindView("p1"), nullptr) << "a player leaving with its object takes its view record";
    // A view record without an object stays until the leave-view message removes it.
    players->AddViewPlayer(Msg("p9", 10, 300));
    EXPECT_FALSE(players->RemovePlayer("p9"));
    EXPECT_NE(players->FindView("p9"), nullptr);
    players->RemoveViewPlayer("p9");
    EXPECT_EQ(players->FindView("p9"), nullptr);
    players->RemoveViewPlayer("p9");  // unknown: nothing
}

// A refresh at a negative map position keeps the player where it stands, in view, and says so.
// An admitted player's id is found by its fighter id; a fighter not admitted answers 0.
TEST_F(RemotePlayerView, APlayersIdIsFoundByItsFighterId) {
    Com::Message::PlayerDataMsg m = Msg("p2", 10, 300);
    m.set_playerid(4321);
    ASSERT_NE(players->AddPlayer(m), nullptr);
    ASSERT_NE(players->AddPlayer(Msg("p1", 10, 300)), nullptr);
    EXPECT_EQ(players->GetRemotePlayerIndex("p2"), 4321);
    EXPECT_EQ(players->GetRemotePlayerIndex("p1"), 7);
    EXPECT_EQ(players->GetRemotePlayerIndex("p3"), 0);
}

TEST_F(RemotePlayerView, ARefreshOutsideTheMapKeepsThePlayerWhereItStands) {
    RemotePlayerInfo* first = players->AddPlayer(Msg("p1", 10, 300));
    ASSERT_NE(first, nullptr);
    BaseController* bc = first->controller.get();
    ASSERT_NE(bc, nullptr);
    const engine::Vector3 before = bc->Position();
    bc->IsLeaveHide = true;
    bc->MainObject->SetActive(false);
    Com::Message::PlayerDataMsg m = Msg("p1", 10, 300);
    m.set_posx(-40);
    m.set_direction(90);
    engine::LogCapture log;
    players->AddPlayer(m);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "outside the map"));
    EXPECT_FALSE(bc->IsLeaveHide) << "back in view";
    EXPECT_TRUE(bc->MainObject->activeSelf());
    EXPECT_NEAR(bc->Position().x, before.x, 0.05f);
    EXPECT_NEAR(bc->Position().z, before.z, 0.05f);
}

// The client itself never reads the low-memory map filter: players coming into view on a listed
// map of a device low on memory are shown. Once a script reads the list in, those maps refuse them.
TEST_F(RemotePlayerView, ALowMemoryDeviceAdmitsPlayersOnTheListedMapsUntilAScriptReadsTheList) {
    scene_test::Store("generalContainer", T_base_general::Desc(), {{{"KEY", "noRemoteplayerMapIds"}, {"VALUE", "3;7"}}});
    MapManager& maps = MapManager::CreateInstance();
    SystemSettingController settings(false);
    settings.IsLowMemorySize = true;
    GameServices::settingController = &settings;
    maps.currentId = 7;
    const auto enterView = [](const char* id) {
        Com::Message::S_SOME_BODY_ENTER_VIEW enter;
        *enter.mutable_playermsg() = Msg(id, 1, 1);
        const std::string bytes = enter.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 2006);
        ASSERT_NE(h, nullptr);
        h->action();
    };
    enterView("p8");
    EXPECT_FALSE(players->NotSpwanMaps.has_value()) << "nobody in the client reads the list";
    EXPECT_NE(players->Find("p8"), nullptr) << "shown on a listed map";
    EXPECT_NE(players->FindView("p8"), nullptr);
    GameServices::settingController = nullptr;

    struct Case {
        bool lowMemory;
        int32_t map;
        bool admitted;
    };
    for (const Case c : {Case{false, 7, true}, Case{true, 7, false}, Case{true, 4, true}}) {
        players->NotSpwanMaps.reset();
        players->InitNotSpwanMaps(c.lowMemory);
        maps.currentId = c.map;
        players->AddViewPlayer(Msg("p9", 1, 1));  // admitted by the same filter as AddPlayer
        EXPECT_EQ(players->FindView("p9") != nullptr, c.admitted) << c.lowMemory << " map " << c.map;
        players->RemoveViewPlayer("p9");
    }
    // A list that does not parse admits everywhere (logged) and is read again by the next call.
    scene_test::Store("generalContainer", T_base_general::Desc(), {{{"KEY", "noRemoteplayerMapIds"}, {"VALUE", "3;x"}}});
    players->NotSpwanMaps.reset();
    {
        engine::LogCapture log;
        players->InitNotSpwanMaps(true);
        EXPECT_FALSE(players->NotSpwanMaps.has_value());
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "generalContainer: noRemoteplayerMapIds error"));
    }
    scene_test::Store("generalContainer", T_base_general::Desc(), {{{"KEY", "noRemoteplayerMapIds"}, {"VALUE", "5"}}});
    players->InitNotSpwanMaps(true);
    ASSERT_TRUE(players->NotSpwanMaps.has_value());
    EXPECT_EQ(*players->NotSpwanMaps, std::vector<int32_t>{5});
    // A list once read stays.
    scene_test::Store("generalContainer", T_base_general::Desc(), {{{"KEY", "noRemoteplayerMapIds"}, {"VALUE", "6"}}});
    players->InitNotSpwanMaps(true);
    EXPECT_EQ(*players->NotSpwanMaps, std::vector<int32_t>{5});
    MapManager::DestroyInstance();
}

// Another player's look shows the wing of its look's wing id, the right glove of its worn glove
// at that glove's forge level, and the tail of its tail level.
TEST_F(RemotePlayerView, TheLookCarriesTheWingGloveAndTailOfTheFacade) {
    LoadConfigManager tables;
    LoadConfigManager::ResetTables();
    scene_test::Store("WingShowContainer", T_base_wing_show::Desc(), {{{"ID", 2}, {"MODEL_ID", 3002}}});
    scene_test::Store("GloveForgeContainer", T_base_quantao_forge::Desc(),
                      {{{"QT_ID", 2}, {"LEVEL", 4}, {"RIGHT_MODEL", 7204}}, {{"QT_ID", 2}, {"LEVEL", 5}, {"RIGHT_MODEL", 7205}}});
    scene_test::Store("TailContainer", T_base_tail::Desc(), {{{"TAIL_LEVEL", 6}, {"MODEL_ID", 8006}}});
    InstallObjectsLinks();
    Com::Message::PlayerDataMsg m = Msg("p1", 10, 300);
    auto* look = m.mutable_playerfacademsg();
    look->set_wingid(2);
    auto prop = [&](int key, int value, const char* text) {
        auto* p = look->add_propertylist();
        p->set_key(key);
        p->set_value(value);
        p->set_strvalue(text);
    };
    prop(50, 2, "");
    prop(46, 0, "3,5,7");
    prop(36, 6, "");
    RemotePlayerInfo* info = players->AddPlayer(m);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->controller);
    ASSERT_TRUE(EquipModelMgr::GetRemoteLookRecord);
    const std::optional<RemoteLookRecord> r = EquipModelMgr::GetRemoteLookRecord(*info->controller);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CurrnWingWear, 3002);
    EXPECT_EQ(r->GloveID, 7205) << "glove 2 at the second forge level";
    EXPECT_EQ(r->TailModel, 8006);
    // The pets in use come along, so the look shows them.
    info->UsePets = {{1, 2002}};
    EXPECT_EQ(EquipModelMgr::GetRemoteLookRecord(*info->controller)->UsePets,
              (std::vector<std::pair<int, int>>{{1, 2002}}));

    // Forge levels that are not three numbers leave the glove at level 0: no glove row.
    look->mutable_propertylist(1)->set_strvalue("3,5");
    info = players->AddPlayer(m);
    EXPECT_EQ(EquipModelMgr::GetRemoteLookRecord(*info->controller)->GloveID, 0);
}

}  // namespace

// The preview scenes' copy of the main player: dressed from the main player's worn items (those
// with an item row) and body fashions, outside the display limit's model count.
TEST(RemotePlayerShowCopy, WearsTheMainPlayersLookAndLeavesTheModelCountAlone) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager tables;
    LoadConfigManager::ResetTables();
    scene_test::Store("ItemContainer", T_base_item::Desc(), {{{"ITEM_ID", 101}}, {{"ITEM_ID", 102}}});
    InstallObjectsLinks();
    EquipModelMgr::GetMainPlayerLookSources = [] {
        MainPlayerLookSources s;
        s.equippedItemIds = {102, 999, 101};
        s.equipFashionId = {5, 0, 7, -1, 9};  // the fifth is not a body fashion
        return s;
    };
    RemotePlayerController::currentModelCount = 3;
    BaseAttrInfo role;
    role.fighterId = "me";
    role.CAREER = 2;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("SelfPos");
    engine::Ref<RemotePlayerController> copy = go->AddComponent<RemotePlayerController>();
    copy->SpawnSpecial(role);
    EXPECT_EQ(copy->FighterID, "") << "a copy answers to no fighter id";
    ASSERT_TRUE(copy->components && copy->components->attr);
    const RemotePlayerInfo* look = copy->components->attr->RemotePlayerInfo;
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(static_cast<const BaseAttrInfo*>(look), copy->components->attr->mBaseAttrib);
    EXPECT_TRUE(look->Faker);
    EXPECT_EQ(look->CAREER, 2);
    EXPECT_EQ(look->equips, (std::vector<int32_t>{102, 101}));
    EXPECT_EQ(look->fashions, (std::vector<int32_t>{5, 7}));
    // The look manager reads the copy's own record (no manager holds it).
    ASSERT_TRUE(EquipModelMgr::GetRemoteLookRecord);
    const std::optional<RemoteLookRecord> r = EquipModelMgr::GetRemoteLookRecord(*copy);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Faker) << "no pets or display settings for a copy";
    EXPECT_EQ(r->equips, (std::vector<int>{102, 101}));
    EXPECT_EQ(r->fashion, (std::vector<int>{5, 7}));

    EXPECT_FALSE(copy->IsInitial) << "fully there only once its model is built";
    copy->OnLoadSpecialalAssetSuccess(true, 0, engine::GameObject::Create("model", copy->transform()), "");
    EXPECT_TRUE(copy->IsInitial);
    EXPECT_TRUE(copy->isSpawnedModel);
    EXPECT_FALSE(copy->IsLeaveHide);
    EXPECT_EQ(RemotePlayerController::currentModelCount, 3);
    engine::DestroyImmediate(go);
    EXPECT_EQ(RemotePlayerController::currentModelCount, 3) << "the copy never counted, so it gives nothing back";
    RemotePlayerController::currentModelCount = 0;
    EquipModelMgr::GetMainPlayerLookSources = nullptr;
    LoadConfigManager::ResetTables();
}
