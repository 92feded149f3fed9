// The small map and the world map from their templates beside the code: what the classes read
// of them, the line change, the world map's entries and the NPC rows of an opened map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "TableRows.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/render/LineRenderer.h"
#include "world/scene/MapGrid.h"
#include "config/tables/T_base_worldmap.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "ui/PadHost.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "protocol/proto/scene.pb.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_instance.h"
#include "core/data/GameDataManager.h"
#include "features/guild/ClanData.h"
#include "protocol/proto/instance.pb.h"
#include <functional>
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapManager.h"
#include "world/scene/ui/MapPanelRows.h"
#include "world/scene/ui/Pad_Map.h"
#include "world/scene/ui/Pad_WorldMap.h"
#include "world/scene/ui/mapPanel.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItem.h"
#include "features/instance/CopyMapData.h"
#include "ui/PadDataManager.h"
#include "uikit/UIWidget.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UIScrollBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIEventListener.h"
#include "engine/io/Device.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"
#include "engine/object/Transform.h"
#include "world/scene/ui/MapPanelCommon.h"
#include "hotfix/FillSlot.h"

namespace {

using scene_test::Store;
using scene_test::Values;

// Gives back an empty reference when the source folder is not set, the file cannot be read or the
// template does not parse, so callers assert on the result before they use it.
engine::Ref<engine::GameObject> Load(const std::string& file) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    if (!src) return {};
    auto text = engine::files::ReadAllText(std::filesystem::path(src) / "src/world/scene/ui" / file);
    if (!text) return {};
    auto t = engine::Template::Parse(*text, file);
    return t ? t->Instantiate() : engine::Ref<engine::GameObject>();
}

class MapPanels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        LoadConfigManager::ResetTables();
        // The map data keeps its boss table once built: each test starts from a fresh one.
        PadDataManager::DisposAll();
        Store("MapContainer", T_base_map::Desc(),
              {{{"MAP_ID", 1}, {"NAME", "新手村"}, {"LINE_NUM", 3}, {"MINIWIDTH", 80}, {"MINIHEIGH", 80}},
               {{"MAP_ID", 2}, {"NAME", "落叶林"}, {"LINE_NUM", 2}, {"MINIWIDTH", 60}, {"MINIHEIGH", 60}}});
        Store("NpcContainer", T_base_npc::Desc(),
              {{{"NPC_ID", 1001}, {"TYPE", 1}, {"MAP_ID", 1}, {"NAME", "村长"}},
               {{"NPC_ID", 2001}, {"TYPE", 1}, {"MAP_ID", 2}, {"NAME", "车夫"}},
               {{"NPC_ID", 2003}, {"TYPE", 6}, {"MAP_ID", 2}, {"NAME", "守门人"}},
               {{"NPC_ID", 2002}, {"TYPE", 13}, {"MAP_ID", 2}, {"NAME", "药师"}}});
        Store("WorldMapContainer", T_base_worldmap::Desc(),
              {{{"MAP_ID", 1}, {"MIN_LEVEL", 1}, {"MAX_LEVEL", 30}, {"POS_A", "120,80"}},
               {{"MAP_ID", 2}, {"MIN_LEVEL", 20}, {"MAX_LEVEL", 60}, {"MAP_ICON", "worldmap_2"}, {"POS_A", "260,140"}}});
        auto& h = NetSocket::NetworkManager::ClientHandle();
        saved_ = h.OnClientSendRpcData;
        // Picks out the two requests the tests look at and ignores other messages. The handler
        // holds a pointer to this fixture, so TearDown has to put the saved one back before the
        // fixture goes.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            if (auto* l = dynamic_cast<const Com::Message::C_CHANGE_LINE*>(&m)) lines.push_back(l->line());
            if (auto* t = dynamic_cast<const Com::Message::C_MAP_TRANSFER*>(&m)) transfers.push_back(t->objid());
        };
        role.level = 25;
        // The globals point at members of the fixture, which is why TearDown sets them back to
        // null.
        PlayerManager::characterInfo = &role;
        UIToolTipManager::SetInstance(&tips);
        MapManager& maps = MapManager::CreateInstance();
        maps.currentId = 1;
        maps.currentLine = 1;
    }
    void TearDown() override {
        // TearDown runs even when SetUp skipped the test. Without this return the empty saved_
        // would replace the client's handler, which SetUp had not touched yet.
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        MapManager::DestroyInstance();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_;
        PlayerManager::characterInfo = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        LoadConfigManager::ResetTables();
    }

    // The panel of file under a UI root with its camera, so that taps go through the touch screen.
    engine::Ref<engine::GameObject> TouchPanel(const std::string& file) {
        // Touch state is shared by the whole process, so a finger left over from another test is
        // cleared before the new camera exists. A test that opens a panel this way ends with
        // ReleaseTouch.
        engine::Device::Reset();
        UICamera::ResetInputState();
        touchRoot_ = engine::GameObject::Create("UI Root");
        touchRoot_->AddComponent<UIRoot>();
        engine::GameObject::Create("Camera", touchRoot_->transform())->AddComponent<UICamera>();
        auto go = Load(file);
        if (go) go->transform()->SetParent(touchRoot_->transform(), false);
        return go;
    }
    // A finger on target: it must be what the finger meets there.
    void Tap(const engine::Ref<engine::GameObject>& target) {
        // A failed assertion here leaves Tap but not the test that called it, which goes on with
        // its next line.
        ASSERT_TRUE(target);
        // Asks first what lies at the aimed point. An object covering the target would take the
        // tap in its place, and the test would then fail here with the target's name instead of at
        // some later check.
        const engine::Ref<engine::GameObject> hit = UICamera::ObjectAt(UICamera::AimPointOf(target));
        EXPECT_TRUE(hit && hit->transform()->IsChildOf(*target->transform()))
            << target->name() << " takes the finger aimed at it";
        UICamera::Tap(UICamera::AimPointOf(target));
        rt.Frames(1);
    }
    void ReleaseTouch(const engine::Ref<engine::GameObject>& go) {
        // The panel leaves the root first, so destroying the root does not take along the panel
        // the test still refers to.
        go->transform()->SetParent(nullptr, false);
        engine::DestroyImmediate(engine::Ref<engine::Object>(touchRoot_));
        UICamera::ResetInputState();
    }

    // Members are destroyed in reverse order, so the runtime declared first outlives the objects
    // and references below it.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> touchRoot_;
    LoadConfigManager manager_;
    RoleInfo role;
    UIToolTipManager tips;
    std::vector<int32_t> lines, transfers;
    std::function<void(const google::protobuf::Message&)> saved_;
};

TEST_F(MapPanels, SmallMapShowsTheMapItsNpcsAndChangesTheLine) {
    engine::LogCapture log;
    auto go = Load("Pad_Map.json");
    ASSERT_TRUE(go);
    Pad_Map* pad = go->GetComponent<Pad_Map>().get();
    ASSERT_NE(pad, nullptr);
    // The template has to fill these references by itself. The last entry tests npcTemplate before
    // it looks inside, so a missing template fails the check instead of crashing.
    for (bool set : {bool(pad->mapName), bool(pad->line), bool(pad->nChoseLine), bool(pad->choseLineParent),
                     bool(pad->template_chose), bool(pad->selectPanel), bool(pad->npcAndMonsterGrid),
                     bool(pad->npcTemplate), bool(pad->npcTemplate && pad->npcTemplate->nameInfo)})
        EXPECT_TRUE(set);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    pad->ShowPad(true);
    EXPECT_EQ(pad->mapName->text(), "新手村");
    EXPECT_EQ(pad->line->text(), "当前1线");
    // Of the four NPC rows only 1001 belongs to map 1, the current map.
    ASSERT_EQ(pad->mapNpcAndMonsterInfoList.size(), 1u);
    EXPECT_NE(pad->mapNpcAndMonsterInfoList[0]->nameInfo->text().find("村长"), std::string::npos);

    pad->OnClickChoseLine();
    // LINE_NUM 3 gives three rows, and row i stands for line i + 1.
    ASSERT_EQ(pad->lineRows.size(), 3u);
    EXPECT_EQ(pad->lineRows[2]->lineword->text(), "3线");
    // Closed without a pick: nothing asked, nothing said.
    pad->OnClickReqLine();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(tips.lastPopTip, "");
    pad->OnClickChoseLine();
    pad->lineRows[0]->OnClickLine();
    pad->OnClickReqLine();
    EXPECT_TRUE(lines.empty()) << "already on line 1";
    EXPECT_EQ(tips.lastPopTip, "已是当前路线");
    // The line button clicks as it opens the list; a row switched off by another picks nothing.
    int clicks = 0;
    const auto keptSound = PadHost::PlayUISound;
    PadHost::PlayUISound = [&clicks] { ++clicks; };
    pad->OnClickChoseLine();
    EXPECT_EQ(clicks, 1);
    auto* offRow = pad->lineRows[2]->gameObject()->GetComponent<UIToggle>().get();
    ASSERT_NE(offRow, nullptr) << "a line row is a toggle";
    offRow->Set(false, false);
    const uint32_t picked = pad->selectLine;
    // The row's handler looks at the current toggle to tell being switched on from being switched
    // off. A row switched off must neither change the pick nor click. The pointer is global, so it
    // is cleared straight after the call.
    UIToggle::current = offRow;
    pad->lineRows[2]->OnClickLine();
    UIToggle::current = nullptr;
    EXPECT_EQ(pad->selectLine, picked) << "the switched-off row left the pick alone";
    EXPECT_EQ(clicks, 1);
    // The counting function refers to a local variable, so the kept one goes back as soon as the
    // clicks are counted.
    PadHost::PlayUISound = keptSound;
    pad->lineRows[1]->OnClickLine();
    EXPECT_TRUE(pad->selectPanel->activeSelf());
    pad->OnClickReqLine();
    EXPECT_EQ(lines, (std::vector<int32_t>{2}));
    EXPECT_FALSE(pad->nChoseLine->activeSelf());
    // The server's answer moves the label.
    MapManager::Instance()->currentLine = 2;
    pad->SetLine(2);
    EXPECT_EQ(pad->line->text(), "当前2线");
    // A script that takes the label over receives the line the caller gave.
    int handed = -1;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, int)>("__Pad_Map__SetLine_Int32_Void__Delegate",
                                                   [&handed](void*, int l) { handed = l; }));
    pad->SetLine(3);
    EXPECT_EQ(handed, 3);
    EXPECT_EQ(pad->line->text(), "当前2线") << "the script took the call";
    // The script refers to a local of this test, so a slot left filled would have later SetLine
    // calls write to a variable that is gone.
    ASSERT_TRUE(hotfix::ClearSlot("__Pad_Map__SetLine_Int32_Void__Delegate"));

    // Coordinates: map 1 is 80 world units wide on a 400 x 430 texture.
    EXPECT_FLOAT_EQ(pad->_scale, 5.0f);
    // 400 / 80 is 5 texture units per world unit across and 430 / 80 is 5.375 down, so the point
    // (10, 20) lands at (50, 107.5).
    EXPECT_FLOAT_EQ(pad->_scaleY, 430.0f / 80.0f);
    EXPECT_FLOAT_EQ(pad->WorldToTexture(10, 20).x, 50.0f);
    EXPECT_FLOAT_EQ(pad->WorldToTexture(10, 20).y, 20 * 430.0f / 80.0f);
    // 10.3 x 5 is 51.5 and 1.1 x 5.375 is about 5.91; the player's marker drops the fractions and
    // sits at (51, 5).
    EXPECT_FLOAT_EQ(pad->PlayerMarker(10.3f, 1.1f).x, 51.0f);
    EXPECT_FLOAT_EQ(pad->PlayerMarker(10.3f, 1.1f).y, 5.0f) << "truncated toward zero";
    // Server units are first divided by 25: 250 is 10 world units, so 50 on the texture. A tap
    // goes the same way back, 50 / 5 x 25 = 250.
    EXPECT_FLOAT_EQ(pad->ServerToTexture(250, 0).x, 50.0f);
    EXPECT_FLOAT_EQ(pad->TapToServer(50, 0).x, 250.0f);

    // A map without a row logs and shows nothing.
    pad->OnChangeMap(77);
    EXPECT_TRUE(log.Contains("small map: map 77 has no row"));
    EXPECT_EQ(pad->mapName->text(), "");
    EXPECT_FALSE(pad->mapNpcAndMonsterInfoList[0]->gameObject()->activeSelf());
}

TEST_F(MapPanels, SmallMapMarksLinksBossesAndThePlayerAndDrawsTheWalkedPath) {
    // 400 / 800 and 430 / 860 both give 0.5, which keeps the marker positions below easy to follow
    // on either axis.
    Store("MapContainer", T_base_map::Desc(),
          {{{"MAP_ID", 1}, {"NAME", "新手村"}, {"LINE_NUM", 3}, {"MINIWIDTH", 800}, {"MINIHEIGH", 860}, {"MININAME", "land_xsc"}}});
    Store("NpcContainer", T_base_npc::Desc(),
          {{{"NPC_ID", 1001}, {"TYPE", 1}, {"MAP_ID", 1}}, {{"NPC_ID", 1002}, {"TYPE", 3}, {"MAP_ID", 1}, {"POS_X", 500}, {"POS_Y", 250}},
           {{"NPC_ID", 1003}, {"TYPE", 2}, {"MAP_ID", 1}}});
    // The rows differ in their position text: a proper pair, three numbers, and a pair whose first
    // part is no number. Their levels are out of order, so the list further down also shows the
    // sorting.
    Store("SceneMonsterContainer", T_base_scene_monster::Desc(),
          {{{"SCENE_MONSTER_ID", 70}, {"SCENE_TYPE", 1}, {"SCENE_ID", 1}, {"TYPE", 2}, {"MONSTER_TYPE", 10}, {"POS", "100,50"}, {"WORLD_LEVEL", 20}},
           {{"SCENE_MONSTER_ID", 71}, {"SCENE_TYPE", 1}, {"SCENE_ID", 1}, {"TYPE", 2}, {"MONSTER_TYPE", 10}, {"POS", "1,2,3"}, {"WORLD_LEVEL", 10}},
           {{"SCENE_MONSTER_ID", 72}, {"SCENE_TYPE", 1}, {"SCENE_ID", 1}, {"TYPE", 2}, {"MONSTER_TYPE", 10}, {"POS", "a,120"}, {"WORLD_LEVEL", 30}}});
    auto go = Load("Pad_Map.json");
    ASSERT_TRUE(go);
    Pad_Map* pad = go->GetComponent<Pad_Map>().get();
    std::vector<engine::Vector2> walks;
    // The hook is static and refers to a local list, so it is set back to null at the end of the
    // test.
    Pad_Map::AutoMoveTo = [&](float x, float z) { walks.emplace_back(x, z); };
    pad->ShowPad(true);
    auto marker = [&](const std::string& name) { return pad->minimapPanel->transform()->Find(name); };
    // The marker's name tells its kind: type 3 becomes a link, type 2 an npc marker, and type 1
    // gets none on the small map. The link at server x 500 sits at 500 / 25 x 0.5 = 10.
    ASSERT_TRUE(marker("link_1002"));
    EXPECT_FLOAT_EQ(marker("link_1002")->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(marker("link_1002")->localPosition().x, 500 / 25.0f * 0.5f);
    EXPECT_TRUE(marker("npc_1003")) << "a monster-type NPC";
    EXPECT_FALSE(marker("npc_1001"));
    EXPECT_TRUE(marker("boss_70"));
    EXPECT_FALSE(marker("boss_71")) << "a position of three numbers";
    EXPECT_FALSE(marker("boss_72")) << "a position that is not two numbers";
    EXPECT_TRUE(marker("map_land_xsc"));

    // The monster page: bosses by world level.
    pad->OnClickShowInfo(true);
    // A boss without a usable position still has its list row: 71 comes first with level 10, then
    // 70 with level 20 and its position (100, 50).
    ASSERT_GE(pad->mapNpcAndMonsterInfoList.size(), 2u);
    EXPECT_NE(pad->mapNpcAndMonsterInfoList[0]->nameInfo->text().find("lv. 10  "), std::string::npos);
    EXPECT_EQ(pad->mapNpcAndMonsterInfoList[1]->pos, engine::Vector2(100, 50));

    // A tap at (100, 215) walks to world (200, 430) and marks the server point.
    pad->OnClickMapAt({100, 215});
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_FLOAT_EQ(walks[0].x, 200.0f);
    EXPECT_FLOAT_EQ(walks[0].y, 430.0f);
    EXPECT_TRUE(pad->isClickMap);
    EXPECT_TRUE(pad->endSprite->activeSelf());

    // Ten path nodes walked from index 4: nodes 9 down to 4 (the player is not there to add).
    std::vector<MapGrid> path(10);
    // Path nodes are in server units, so node i lies at 25i / 25 = i world units, or 0.5i on the
    // texture.
    for (int i = 0; i < 10; ++i) path[size_t(i)].X = 25 * i;
    pad->ShowLine(&path, 4);
    // The line starts at the path's end: point 0 is node 9 at 4.5 and point 5 is node 4 at 2.
    // Nodes before the given index have been walked and are left out.
    ASSERT_EQ(pad->lineRenderer->positionCount(), 6);
    EXPECT_FLOAT_EQ(pad->lineRenderer->GetPosition(0).x, 9 * 0.5f);
    EXPECT_FLOAT_EQ(pad->lineRenderer->GetPosition(5).x, 4 * 0.5f);
    pad->RemoveLine();
    EXPECT_EQ(pad->lineRenderer->positionCount(), 0);
    Pad_Map::AutoMoveTo = nullptr;
}

TEST_F(MapPanels, WorldMapOpensAReachedMapWithItsNpcRows) {
    engine::LogCapture log;
    auto go = Load("Pad_WorldMap.json");
    ASSERT_TRUE(go);
    Pad_WorldMap* pad = go->GetComponent<Pad_WorldMap>().get();
    ASSERT_NE(pad, nullptr);
    pad->ShowPad(true);
    rt.Frames(1);
    ASSERT_EQ(pad->WorldList.size(), 2u);
    EXPECT_EQ(pad->WorldList[1]->gameObject()->name(), "map_2");
    EXPECT_EQ(pad->WorldList[1]->Level->text(), "20级-60级");
    // The icon carries the entry's place on the world picture and the record's sprite.
    ASSERT_TRUE(pad->WorldList[1]->Icon);
    const engine::Vector3 at = pad->WorldList[1]->Icon->transform()->localPosition();
    // The place comes from POS_A, "260,140", and is put on the icon; the entry itself stays at x
    // 0, or the offset would count twice.
    EXPECT_FLOAT_EQ(at.x, 260.0f);
    EXPECT_FLOAT_EQ(at.y, 140.0f);
    EXPECT_EQ(pad->WorldList[1]->Icon->spriteName(), "worldmap_2");
    EXPECT_FLOAT_EQ(pad->WorldList[1]->gameObject()->transform()->localPosition().x, 0.0f);
    // A position with a wrong number of parts gives 0 instead of its first number.
    EXPECT_EQ(tempWorldMap::GetPosition("1,2,3").x, 0.0f);

    // Level 10 is under map 2's lowest level of 20, so the click shows the tip and no map opens.
    // At 25 the same click opens it.
    role.level = 10;
    pad->WorldList[1]->OnClickButton();
    EXPECT_EQ(pad->_curminimap, nullptr);
    EXPECT_EQ(tips.lastPopTip, "20级开放");
    role.level = 25;
    pad->WorldList[1]->OnClickButton();
    ASSERT_NE(pad->_curminimap, nullptr);
    EXPECT_EQ(pad->MiniMapName->text(), "落叶林");
    // Map 2 has three NPC rows; 2003 has type 6 and is left out, so 2002 moves up to index 1.
    ASSERT_EQ(pad->mapNpcInfoList.size(), 2u) << "NPCs of type 1 and 13 only";
    EXPECT_NE(pad->mapNpcInfoList[1]->nameInfo->text().find("药师"), std::string::npos);

    // A transfer: at once from VIP level 3; without it and without a transfer item, a tip.
    pad->mapNpcInfoList[0]->OnClickTransfer();
    EXPECT_TRUE(transfers.empty());
    // The same row now sends its request: the VIP level alone lets it through, and the request
    // carries the NPC's id, 2001, not the map's.
    role.viplvl = 3;
    pad->mapNpcInfoList[0]->OnClickTransfer();
    EXPECT_EQ(transfers, (std::vector<int32_t>{2001}));

    // Map 1 has a single NPC. The second row object, made for map 2, is kept and switched off, not
    // removed.
    pad->WorldList[0]->OnClickButton();
    EXPECT_EQ(pad->mapId, 1);
    ASSERT_GE(pad->mapNpcInfoList.size(), 1u);
    EXPECT_FALSE(pad->mapNpcInfoList[1]->gameObject()->activeSelf());
}

TEST_F(MapPanels, MapPanelListsShownMapsByLevelAndUnlocksTheirTravel) {
    // Map 4 has another type and map 6 is not to be shown, so four of the six rows are listed. Map
    // 1's drops mix two good items with an entry of one number and an item, 4040, that has no row.
    Store("MapContainer", T_base_map::Desc(),
          {{{"MAP_ID", 1}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"LEVEL", 0}, {"NAME", "新手村"}, {"DROP_INFO", "0;1,1001,1;1,4040,1;1,1002,1"}},
           {{"MAP_ID", 5}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"LEVEL", 40}, {"NAME", "雪山"}},
           {{"MAP_ID", 2}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"LEVEL", 20}, {"NAME", "落叶林"}},
           {{"MAP_ID", 3}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"LEVEL", 20}, {"NAME", "天空岛"}},
           {{"MAP_ID", 4}, {"TYPE", 2}, {"MAP_SHOW", 1}, {"LEVEL", 1}, {"NAME", "副本"}},
           {{"MAP_ID", 6}, {"TYPE", 1}, {"MAP_SHOW", 0}, {"LEVEL", 1}, {"NAME", "隐藏"}}});
    Store("ItemContainer", T_base_item::Desc(), {{{"ITEM_ID", 1001}}, {{"ITEM_ID", 1002}}});
    auto go = Load("mapPanel.json");
    ASSERT_TRUE(go);
    mapPanel* pad = go->GetComponent<mapPanel>().get();
    ASSERT_NE(pad, nullptr);
    pad->ShowPad(true);
    rt.Frames(1);
    ASSERT_EQ(pad->rows.size(), 4u);
    std::vector<int32_t> order;
    for (auto& r : pad->rows) order.push_back(r->MapInfo->MAP_ID);
    // Sorted by level 0, 20, 20, 40, with the lower id first where levels are equal: 2 before 3.
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 5}));
    EXPECT_EQ(pad->rows[1]->level->text(), "20级");
    // The rows are striped: each background is a sprite, darker on even rows.
    for (size_t i = 0; i < pad->rows.size(); ++i) {
        const auto& bg = pad->rows[i]->background;
        ASSERT_TRUE(bg) << i;
        EXPECT_FALSE(bg->spriteName().empty()) << "row " << i << " draws nothing";
        EXPECT_FLOAT_EQ(bg->alpha(), i % 2 == 1 ? 0.2f : 0.4f) << i;
    }
    // The list is a scroll view, moved by its bar.
    auto view = pad->lineparent->GetComponentInParent<UIScrollView>();
    ASSERT_TRUE(view) << "the map list lies in a scroll view";
    // The view holds its bar as the base type, so the panel's pointer is cast to that type before
    // the two are compared.
    EXPECT_EQ(view->verticalScrollBar.get(), static_cast<UIProgressBar*>(pad->scrollBar.get()));
    EXPECT_EQ(pad->line->text(), "新手村1线(当前)");
    EXPECT_TRUE(pad->rows[2]->buttonEnabled);
    EXPECT_FALSE(pad->rows[3]->buttonEnabled) << "level 40 above the player's 25";
    // A locked row has to refuse the click itself: calling its handler directly still sends
    // nothing.
    pad->rows[3]->onClickTransport();
    EXPECT_TRUE(transfers.empty());
    pad->rows[1]->onClickTransport();
    EXPECT_EQ(transfers, (std::vector<int32_t>{2}));
    // The drop row: 20 cells 85 apart; a malformed drop entry is skipped with a log.
    ASSERT_EQ(pad->awardItems.size(), 20u);
    EXPECT_FLOAT_EQ(pad->awardItems[19]->transform()->localPosition().x, 19 * 85.0f);
    // Starts after the panel was opened, so the message has to come from the change of map below
    // and not from the first fill.
    engine::LogCapture log;
    pad->OnChangeMap(1);
    EXPECT_TRUE(log.Contains("drop \"0\"")) << "kind 0 without its id";
    // The items found fill the first cells in order (an unknown item is left out), the rest empty.
    auto shown = [&](size_t i) { return pad->awardItems[i]->bagItem() ? pad->awardItems[i]->bagItem()->ItemId : 0; };
    // Neither the malformed entry nor 4040 leaves a gap: 1002 is the fourth entry but takes the
    // second cell.
    EXPECT_EQ(shown(0), 1001);
    EXPECT_EQ(shown(1), 1002);
    EXPECT_EQ(shown(2), 0);
    EXPECT_EQ(shown(19), 0);
    pad->OnChangeMap(2);
    EXPECT_EQ(shown(0), 0) << "a map without drops empties the row";
}

// The large panel on a map 1104 x 984 world units wide: 0.5 texture units per world unit.
TEST_F(MapPanels, LargePanelMarksTheMapAndWalksATapOnTheCurrentMapOnly) {
    // The rows are stored as 1, 9, 7 to show the sorting. The player's level, set to 10 below,
    // equals that of maps 7 and 9, so they are open and map 1 with level 30 is not, even though
    // the player stands on it.
    Store("MapContainer", T_base_map::Desc(),
          {{{"MAP_ID", 1}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"LEVEL", 30}, {"NAME", "新手村"}, {"LINE_NUM", 5},
            {"MINIWIDTH", 1104}, {"MINIHEIGH", 984}, {"MININAME", "land_xsc"}},
           {{"MAP_ID", 9}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"LEVEL", 10}, {"NAME", "落叶林"}, {"LINE_NUM", 2}},
           {{"MAP_ID", 7}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"LEVEL", 10}, {"NAME", "天空岛"}, {"MININAME", "sky"}}});
    Store("NpcContainer", T_base_npc::Desc(),
          {{{"NPC_ID", 1001}, {"TYPE", 1}, {"MAP_ID", 1}, {"POS_X", 250}, {"POS_Y", 500}},
           {{"NPC_ID", 1002}, {"TYPE", 3}, {"MAP_ID", 1}, {"POS_X", 500}, {"POS_Y", 250}},
           {{"NPC_ID", 1003}, {"TYPE", 2}, {"MAP_ID", 1}},
           {{"NPC_ID", 1004}, {"TYPE", 6}, {"MAP_ID", 1}},
           {{"NPC_ID", 9001}, {"TYPE", 1}, {"MAP_ID", 9}}});
    Store("SceneMonsterContainer", T_base_scene_monster::Desc(),
          {{{"SCENE_MONSTER_ID", 70}, {"SCENE_TYPE", 1}, {"SCENE_ID", 1}, {"MONSTER_TYPE", 8}, {"POS", "100,50"}},
           {{"SCENE_MONSTER_ID", 71}, {"SCENE_TYPE", 1}, {"SCENE_ID", 1}, {"MONSTER_TYPE", 10}, {"POS", "1,2,3"}},
           {{"SCENE_MONSTER_ID", 72}, {"SCENE_TYPE", 1}, {"SCENE_ID", 1}, {"MONSTER_TYPE", 5}, {"POS", "10,10"}}});
    role.level = 10;
    auto go = Load("mapPanel.json");
    ASSERT_TRUE(go);
    mapPanel* pad = go->GetComponent<mapPanel>().get();
    std::vector<engine::Vector2> walks;
    Pad_Map::AutoMoveTo = [&](float x, float z) { walks.emplace_back(x, z); };
    pad->ShowPad(true);
    rt.Frames(1);

    // Levels 30, 10, 10 with ids 1, 9, 7: listed 7, 9, 1; even rows 0.4, odd 0.2.
    ASSERT_EQ(pad->rows.size(), 3u);
    EXPECT_EQ(pad->rows[0]->MapInfo->MAP_ID, 7);
    EXPECT_EQ(pad->rows[2]->MapInfo->MAP_ID, 1);
    EXPECT_FLOAT_EQ(pad->rows[0]->background->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(pad->rows[1]->background->alpha(), 0.2f);
    EXPECT_TRUE(pad->rows[1]->buttonEnabled);
    EXPECT_FALSE(pad->rows[2]->buttonEnabled) << "level 30 above the player's 10";
    EXPECT_NE(pad->rows[0]->transform()->localPosition().y, pad->rows[1]->transform()->localPosition().y)
        << "the list is laid out";

    EXPECT_FLOAT_EQ(pad->Scale, 0.5f);
    // 51.9 x 0.5 is 25.95, cut to 25.
    EXPECT_FLOAT_EQ(pad->PlayerMarker(51.9f, 0).x, 25.0f);
    auto marker = [&](const std::string& name) { return pad->minimapPanel->transform()->Find(name); };
    // Unlike the small map, this panel also marks NPCs of type 1, and names markers of type 2
    // "monster_" and not "npc_". Server x 250 is 10 world units, so 5 on the texture.
    ASSERT_TRUE(marker("npc_1001"));
    EXPECT_FLOAT_EQ(marker("npc_1001")->localPosition().x, 250 / 25.0f * 0.5f);
    ASSERT_TRUE(marker("link_1002"));
    EXPECT_FLOAT_EQ(marker("link_1002")->localScale().x, 0.5f);
    EXPECT_TRUE(marker("monster_1003"));
    EXPECT_FALSE(marker("npc_1004")) << "an NPC type without a marker";
    // Monster type 8 gets a marker here, though the map's boss list leaves that type out.
    EXPECT_TRUE(marker("boss_70"));
    EXPECT_FALSE(marker("boss_71")) << "a position of three numbers";
    EXPECT_FALSE(marker("boss_72")) << "a position that is not two numbers";
    EXPECT_FALSE(marker("boss_72")) << "a kind the large panel leaves out";
    EXPECT_TRUE(marker("map_land_xsc"));

    // A tap on the current map walks there (no target marker); a path of 10 nodes from index 4
    // draws nodes 9 down to 4.
    pad->OnClickMapAt({100, 123});
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_FLOAT_EQ(walks[0].x, 200.0f);
    EXPECT_FLOAT_EQ(walks[0].y, 123 / (492.0f / 984.0f));
    EXPECT_TRUE(pad->isClickMap);
    std::vector<MapGrid> path(10);
    // 50i server units are 2i world units, so node i lies at i on the texture and the line starts
    // at 9.
    for (int i = 0; i < 10; ++i) path[size_t(i)].X = 50 * i;
    pad->ShowLine(&path, 4);
    ASSERT_EQ(pad->Line->positionCount(), 6);
    EXPECT_FLOAT_EQ(pad->Line->GetPosition(0).x, 9 * 2 * 0.5f);
    // Closing removes the line and forgets the tap, so neither shows up when the panel opens
    // again.
    pad->OnClickClose();
    EXPECT_EQ(pad->Line->positionCount(), 0);
    EXPECT_FALSE(pad->isClickMap);

    // Another map shown: its NPC only, and a tap there does nothing.
    pad->gameObject()->SetActive(true);
    // The shown map becomes 9 while the player's map is still 1. Markers of map 1 go, and a tap
    // must not start a walk, since its point would be measured on the wrong map.
    pad->OnChangeMap(9);
    EXPECT_TRUE(marker("npc_9001"));
    EXPECT_FALSE(marker("npc_1001"));
    pad->OnClickMapAt({100, 100});
    EXPECT_EQ(walks.size(), 1u);
    Pad_Map::AutoMoveTo = nullptr;
}

TEST_F(MapPanels, LargePanelLineRequestKeepsThePictureAndWorldViewIntroductions) {
    Store("MapContainer", T_base_map::Desc(),
          {{{"MAP_ID", 1}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"NAME", "新手村"}, {"LINE_NUM", 5}, {"MINIWIDTH", 80},
            {"MINIHEIGH", 80}, {"MININAME", "land_xsc"}},
           {{"MAP_ID", 2}, {"TYPE", 1}, {"MAP_SHOW", 1}, {"NAME", "落叶林"}, {"LINE_NUM", 2}, {"MININAME", "land_ly"}}});
    auto go = Load("mapPanel.json");
    ASSERT_TRUE(go);
    mapPanel* pad = go->GetComponent<mapPanel>().get();
    pad->ShowPad(true);
    rt.Frames(1);
    pad->OnClickChoseLine();
    ASSERT_EQ(pad->lineRows.size(), 5u);
    EXPECT_EQ(pad->lineRows[4]->lineword->text(), "5线");
    pad->lineRows[1]->OnClickLine();
    EXPECT_EQ(pad->choseIndex, 2u);
    // Sending the request sets the current map to -1 until the server answers, and the line list
    // closes at once.
    pad->OnClickReqLine();
    EXPECT_EQ(lines, (std::vector<int32_t>{2}));
    EXPECT_EQ(MapManager::Instance()->currentId, -1);
    EXPECT_FALSE(pad->nChoseLine->activeSelf());
    // Closed before the answer: the picture stays; the answer's line clears the request.
    pad->OnClickClose();
    EXPECT_NE(pad->nowMapData, nullptr);
    pad->SetLine(2);
    EXPECT_FALSE(pad->IsChangeLine);
    EXPECT_EQ(pad->line->text(), "新手村2线(当前)");
    pad->gameObject()->SetActive(true);
    pad->gameObject()->SetActive(false);
    EXPECT_EQ(pad->nowMapData, nullptr) << "released once no line change is under way";

    // The world view has one entry per shown map, named by its scene; a tap shows its introduction.
    pad->gameObject()->SetActive(true);
    pad->ShowWorldMap();
    EXPECT_TRUE(pad->WorldMapPanel->activeSelf());
    EXPECT_FALSE(pad->CurMapPanel->activeSelf());
    ASSERT_EQ(pad->worldEntries.size(), 2u);
    // The entry takes its name from MININAME, and that name is also what ShowMapIntro uses to find
    // the map row.
    EXPECT_EQ(pad->worldEntries[1]->name(), "land_ly");
    // Calls the bound handler directly, so the test covers what a tap does but not whether a
    // finger can reach the entry.
    UIEventListener::Get(pad->worldEntries[0])->onClick(pad->worldEntries[0]);
    EXPECT_EQ(pad->worldMapIntro->text(), "welcom to新手村");
    pad->ShowCurMap();
    EXPECT_FALSE(pad->WorldMapPanel->activeSelf());
    EXPECT_TRUE(pad->CurMapPanel->activeSelf());

    // Introductions: the fixed words run straight into the map name; an unknown object shows them alone.
    pad->ShowMapIntro("land_ly");
    EXPECT_EQ(pad->worldMapIntro->text(), "welcom to落叶林");
    EXPECT_TRUE(pad->worldMapIntoGo->activeSelf());
    // The introduction shown last decides the target: "land_ly" is map 2. Its name is cleared
    // afterwards, so a second click has nothing to go to.
    pad->OnClickExploreWorldMap();
    EXPECT_EQ(transfers, (std::vector<int32_t>{2}));
    EXPECT_TRUE(pad->curShowMapName.empty());
    pad->ShowMapIntro("nowhere");
    EXPECT_EQ(pad->worldMapIntro->text(), "welcom to");
    // "nowhere" matches no map row, so the count of transfers stays at 1.
    pad->OnClickExploreWorldMap();
    EXPECT_EQ(transfers.size(), 1u);

    pad->OnClickLeaveGuild();
    EXPECT_EQ(tips.lastPopTip, "暂未开放");
    // Camps 0 to 2 have colours of their own; 7 checks the colour given to a number outside them.
    for (auto [camp, colour] : std::vector<std::pair<int, std::string>>{{0, "fff004"}, {1, "44e3f6"}, {2, "f90808"}, {7, "e5d273"}})
        EXPECT_EQ(mapPanel::getColorForCamp(camp), colour);
}

// Where a list's scroll view rests after a reset; the view is then dragged away from it.
engine::Vector3 StartThenDrag(UIScrollView& view) {
    // The start is measured after a reset and not taken as zero, because where a list rests
    // depends on its layout.
    view.ResetPosition();
    const engine::Vector3 start = view.transform()->localPosition();
    view.MoveRelative({0, 37, 0});
    // Without a real move, the callers' later check for the start position would pass even if the
    // list had not been reset.
    EXPECT_NE(view.transform()->localPosition().y, start.y) << "the drag moved nothing";
    return start;
}

// Every list the map panels fill starts at its top again, and the large panel's map list bar
// goes back to 0 whenever the panel opens.
TEST_F(MapPanels, ListsScrollBackToTheirStartAndTheMapListBarToZero) {
    auto small = Load("Pad_Map.json");
    ASSERT_TRUE(small);
    Pad_Map* pad = small->GetComponent<Pad_Map>().get();
    ASSERT_TRUE(pad->NpcScroll);
    // The grid has to lie under the scroll view, or resetting the view would not move the list.
    ASSERT_TRUE(pad->npcAndMonsterGrid->transform()->IsChildOf(*pad->NpcScroll->transform()));
    pad->ShowPad(true);
    rt.Frames(1);
    engine::Vector3 start = StartThenDrag(*pad->NpcScroll);
    pad->OnClickShowInfo(false);
    EXPECT_FLOAT_EQ(pad->NpcScroll->transform()->localPosition().y, start.y) << "small map list";

    // Gives map 2 one boss, so that the monster page has a row to scroll.
    Store("SceneMonsterContainer", T_base_scene_monster::Desc(),
          {{{"SCENE_MONSTER_ID", 80}, {"SCENE_TYPE", 1}, {"SCENE_ID", 2}, {"MONSTER_TYPE", 5}, {"WORLD_LEVEL", 30}}});
    auto go = Load("Pad_WorldMap.json");
    ASSERT_TRUE(go);
    Pad_WorldMap* world = go->GetComponent<Pad_WorldMap>().get();
    ASSERT_TRUE(world->NpcScroll && world->MonsterScroll);
    ASSERT_TRUE(world->npcTransformGrid->transform()->IsChildOf(*world->NpcScroll->transform()));
    ASSERT_TRUE(world->monsterGrid->transform()->IsChildOf(*world->MonsterScroll->transform()));
    world->ShowPad(true);
    world->ShowMiniMap(2);
    rt.Frames(1);
    ASSERT_EQ(world->mapNpcInfoList.size(), 2u);
    start = StartThenDrag(*world->NpcScroll);
    // Opening the same map again counts as a fresh opening, so the list dragged down above returns
    // to its start.
    world->ShowMiniMap(2);
    rt.Frames(1);
    EXPECT_FLOAT_EQ(world->NpcScroll->transform()->localPosition().y, start.y) << "world map NPC list";
    auto toggle = go->transform()->Find("MiniMap/Toggles/monsterBtn")->gameObject()->GetComponent<UIToggle>();
    ASSERT_TRUE(toggle);
    toggle->SetValue(true);
    ASSERT_TRUE(world->monsterGrid->activeSelf());
    start = StartThenDrag(*world->MonsterScroll);
    // ChangeToggle reads which toggle fired from this global. The toggle's own event would set it;
    // here the method is called directly, so the test does.
    UIToggle::current = toggle.get();
    world->ChangeToggle();
    UIToggle::current = nullptr;
    EXPECT_FLOAT_EQ(world->MonsterScroll->transform()->localPosition().y, start.y) << "page change";

    auto big = Load("mapPanel.json");
    ASSERT_TRUE(big);
    mapPanel* panel = big->GetComponent<mapPanel>().get();
    ASSERT_TRUE(panel->scrollBar);
    // Moved away from 0 before the panel opens, so the check cannot pass on the bar's first value.
    panel->scrollBar->SetValue(0.7f);
    panel->ShowPad(true);
    EXPECT_FLOAT_EQ(panel->scrollBar->value(), 0.0f);
    // The bar belongs to the map list on the left page, so it goes with that page and comes back
    // with it.
    panel->OnCLickRight();
    EXPECT_FALSE(panel->scrollBar->gameObject()->activeSelf());
    panel->OnClickLeft();
    EXPECT_TRUE(panel->scrollBar->gameObject()->activeSelf());
}

// The small map as a finger meets it: each opening makes the NPC tab current (toggle 1), so a
// monster tab left on does not stay lit over the NPC list; the arrow button opens and closes
// the list area and its two arrows follow; closing the panel puts the first arrow back.
TEST_F(MapPanels, SmallMapReopensOnTheNpcTabAndItsArrowButtonFoldsTheList) {
    auto go = TouchPanel("Pad_Map.json");
    ASSERT_TRUE(go);
    Pad_Map* pad = go->GetComponent<Pad_Map>().get();
    ASSERT_NE(pad, nullptr);
    // The order in the array matters: index 0 is the monster tab and index 1 the NPC tab, while
    // Currindex counts them as 2 and 1.
    ASSERT_EQ(pad->Toggles.size(), 2u);
    ASSERT_TRUE(pad->Toggles[0] && pad->Toggles[1]);
    EXPECT_EQ(pad->Toggles[1]->gameObject()->name(), "npcBtn") << "toggle 1 is the NPC tab";
    EXPECT_EQ(pad->Toggles[0]->gameObject()->name(), "monsterBtn");
    ASSERT_TRUE(pad->monsterAndNpcPanel && pad->arraw1 && pad->arraw2 && pad->modelParent);
    EXPECT_TRUE(pad->npcAndMonsterGrid->transform()->IsChildOf(*pad->monsterAndNpcPanel->transform()))
        << "the list lies in the list area";
    UIToggle& npcTab = *pad->Toggles[1];
    UIToggle& monsterTab = *pad->Toggles[0];
    engine::Ref<engine::Transform> showInfo = go->transform()->Find("BtnShowInfo");
    engine::Ref<engine::Transform> close = go->transform()->Find("BtnClose");
    ASSERT_TRUE(showInfo && close);
    auto tap = [this](const engine::Ref<engine::GameObject>& target) { Tap(target); };

    pad->ShowPad(true);
    rt.Frames(1);
    EXPECT_TRUE(npcTab.value());
    EXPECT_FALSE(monsterTab.value());
    // Leaves the monster tab on when the panel closes, which is the state the reopening has to
    // undo, both in the toggles and in the list's rows.
    tap(monsterTab.gameObject());
    ASSERT_TRUE(monsterTab.value()) << "the monster tab took the finger";
    EXPECT_EQ(pad->Currindex, 2);
    tap(close->gameObject());
    ASSERT_FALSE(go->activeSelf());
    pad->ShowPad(true);
    rt.Frames(1);
    EXPECT_TRUE(npcTab.value()) << "reopened on the NPC tab";
    EXPECT_FALSE(monsterTab.value());
    EXPECT_EQ(pad->Currindex, 1);
    ASSERT_FALSE(pad->mapNpcAndMonsterInfoList.empty());
    EXPECT_NE(pad->mapNpcAndMonsterInfoList[0]->nameInfo->text().find("村长"), std::string::npos);

    // Each step and what the list area and the arrows show after it.
    struct Step {
        const char* what;
        engine::Ref<engine::GameObject> target;
        bool listShown, arrow1, arrow2;
    };
    // The steps run in order, each from the state the last one left. The third fold is there so
    // that closing starts with the second arrow showing; closing changes the arrows back but
    // leaves the list area folded.
    const Step steps[] = {
        {"arrow button folds the list", showInfo->gameObject(), false, false, true},
        {"arrow button opens it again", showInfo->gameObject(), true, true, false},
        {"arrow button folds it once more", showInfo->gameObject(), false, false, true},
        {"closing puts the first arrow back", close->gameObject(), false, true, false},
    };
    for (const Step& s : steps) {
        tap(s.target);
        EXPECT_EQ(pad->monsterAndNpcPanel->activeSelf(), s.listShown) << s.what;
        EXPECT_EQ(pad->arraw1->activeSelf(), s.arrow1) << s.what;
        EXPECT_EQ(pad->arraw2->activeSelf(), s.arrow2) << s.what;
    }
    ReleaseTouch(go);
}

// The line list's "change and close" control as a finger meets it: a line picked, the control
// asks for that line and closes the small map in the one tap.
TEST_F(MapPanels, SmallMapChangesTheLineAndClosesInOneTap) {
    auto go = TouchPanel("Pad_Map.json");
    ASSERT_TRUE(go);
    Pad_Map* pad = go->GetComponent<Pad_Map>().get();
    ASSERT_NE(pad, nullptr);
    pad->ShowPad(true);
    rt.Frames(1);
    Tap(go->transform()->Find("BtnLine")->gameObject());
    ASSERT_EQ(pad->lineRows.size(), 3u);
    Tap(pad->lineRows[2]->gameObject());
    ASSERT_TRUE(pad->selectPanel->activeSelf());
    engine::Ref<engine::Transform> closeLine = go->transform()->Find("LineList/SelectPanel/BtnCloseLine");
    ASSERT_TRUE(closeLine) << "the line list has a control that changes the line and closes";
    Tap(closeLine->gameObject());
    EXPECT_EQ(lines, (std::vector<int32_t>{3}));
    // One control does two things, so the request, the closed panel and the closed confirm panel
    // are checked after the same tap.
    EXPECT_FALSE(go->activeSelf()) << "the small map closed with the request";
    EXPECT_FALSE(pad->selectPanel->activeSelf());
    ReleaseTouch(go);
}

TEST_F(MapPanels, ListsStayEmptyInAnInstanceAndTheWorldMapSendsATapAcross) {
    Store("MapContainer", T_base_map::Desc(),
          {{{"MAP_ID", 1}, {"NAME", "新手村"}, {"MINIWIDTH", 800}, {"MINIHEIGH", 860}},
           {{"MAP_ID", 2}, {"NAME", "落叶林"}, {"MINIWIDTH", 800}, {"MINIHEIGH", 860}}});
    Store("SceneMonsterContainer", T_base_scene_monster::Desc(),
          {{{"SCENE_MONSTER_ID", 80}, {"SCENE_TYPE", 1}, {"SCENE_ID", 2}, {"MONSTER_TYPE", 5}, {"WORLD_LEVEL", 30}}});
    CopyMapData* copy = CopyMapData::Get();
    ASSERT_NE(copy, nullptr);
    // A number other than 0 puts the player inside an instance. It is set before the panel opens,
    // because opening is what gives the tip, and goes back to 0 before the world map part.
    copy->CurrentInstanceID = 20010;
    auto small = Load("Pad_Map.json");
    ASSERT_TRUE(small);
    Pad_Map* pad = small->GetComponent<Pad_Map>().get();
    pad->ShowPad(true);
    rt.Frames(1);
    EXPECT_EQ(tips.lastPopTip, "副本中无法查看");
    // Showing another map (a map row of the large panel) tells nothing more.
    tips.lastPopTip.clear();
    pad->OnChangeMap(2);
    EXPECT_EQ(tips.lastPopTip, "");
    // Map 2 has NPC rows and a boss, so the empty list comes from the instance and not from
    // missing rows.
    EXPECT_TRUE(pad->mapNpcAndMonsterInfoList.empty());
    EXPECT_EQ(pad->labelAll.size(), 6u);
    EXPECT_EQ(pad->labelAll[2]->text(), "怪物");
    EXPECT_EQ(pad->labelAll[3]->text(), "地图") << "caption 3 keeps the template's text";
    copy->CurrentInstanceID = 0;

    auto go = Load("Pad_WorldMap.json");
    ASSERT_TRUE(go);
    Pad_WorldMap* world = go->GetComponent<Pad_WorldMap>().get();
    std::vector<engine::Vector2> walks;
    Pad_Map::AutoMoveTo = [&](float x, float z) { walks.emplace_back(x, z); };
    // The world map compares the opened map with the role's own map id to choose between a walk
    // and a transfer.
    role.map_id = 1;
    world->ShowPad(true);
    world->ShowMiniMap(2);
    ASSERT_EQ(world->mapMonsterList.size(), 1u);
    EXPECT_NE(world->mapMonsterList[0]->nameInfo->text().find("lv. 30"), std::string::npos);
    // Map 2 is opened while the role is on map 1, so the tap sends the transfer, closes the panel
    // and starts no walk.
    world->OnClickMapAt({100, 215});
    EXPECT_EQ(transfers, (std::vector<int32_t>{2})) << "another map: the transfer goes first";
    EXPECT_TRUE(walks.empty());
    EXPECT_FALSE(world->gameObject()->activeSelf());
    world->ShowPad(true);
    world->ShowMiniMap(1);
    // Switched on beforehand to show that walking by a tap on the map ends the automatic use of
    // treasure maps. With a scale of 0.5 the tap at (100, 215) is the world point (200, 430).
    role.AutoUseTreasureMap(true);
    world->OnClickMapAt({100, 215});
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_FLOAT_EQ(walks[0].x, 200.0f);
    EXPECT_FLOAT_EQ(walks[0].y, 430.0f);
    EXPECT_FALSE(role.AutoUseTreasureMap());
    // A tap on the opened map's picture reaches the panel with the picture tapped, also when a
    // script takes it over.
    engine::Ref<engine::GameObject> tapped;
    // The filled slot stands in for the panel's own tap method, so the listener can be fired
    // without a walk or a transfer, and the object passed along can be looked at.
    ASSERT_TRUE(hotfix::FillSlot<void(void*, engine::Ref<engine::GameObject>)>(
        "__Pad_WorldMap__OnClickMap_GameObject_Void__Delegate",
        [&tapped](void*, engine::Ref<engine::GameObject> g) { tapped = g; }));
    world->ShowPad(true);
    world->ShowMiniMap(1);
    engine::Ref<UIEventListener> listener = UIEventListener::Get(world->MiniMapTex->gameObject());
    ASSERT_TRUE(listener && listener->onClick) << "opening a map binds the tap on its picture";
    listener->onClick(world->MiniMapTex->gameObject());
    EXPECT_EQ(tapped.get(), world->MiniMapTex->gameObject().get());
    // Cleared before the local it writes to goes out of scope.
    ASSERT_TRUE(hotfix::ClearSlot("__Pad_WorldMap__OnClickMap_GameObject_Void__Delegate"));
    Pad_Map::AutoMoveTo = nullptr;
}

}  // namespace

namespace {

// Records the main screen's travel bar requests (their actions run when the bar completes).
class TravelBar : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39148};
    // Registers for the listed message id on construction and drops the same list on destruction,
    // so a bar on the stack stops receiving when its test ends.
    TravelBar() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~TravelBar() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // A message that carries no action is ignored. The action is stored and not run, which
        // lets a test check the state before and after the bar completes.
        if (auto* m = dynamic_cast<MsgOneParam<std::function<void()>>*>(&msg)) actions.push_back(m->Data());
    }
    std::vector<std::function<void()>> actions;
};

// The large panel's back-to-guild button: the trip needs a guild and the guild's instance row
// and starts only from an ordinary map; it goes through the travel bar into the instance.
TEST_F(MapPanels, TheBackToGuildButtonTravelsHomeOnlyWithAGuildFromAnOrdinaryMap) {
    Store("MapContainer", T_base_map::Desc(),
          {{{"MAP_ID", 1}, {"TYPE", 1}, {"NAME", "新手村"}}, {{"MAP_ID", 4}, {"TYPE", 2}, {"NAME", "副本"}}});
    std::vector<int32_t> entered;
    // Takes the place of the fixture's handler and refers to a local list; TearDown puts back the
    // one from before the fixture.
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        if (auto* e = dynamic_cast<const Com::Message::C_ENTER_INSTANCE*>(&m)) entered.push_back(e->instanceid());
    };
    auto savedClan = GameDataManager::clanData;
    GameDataManager::clanData = std::make_shared<ClanData>();
    ClanData& clan = *GameDataManager::clanData;
    // The map's answer, as start-up sets it.
    ClanData::CurrentMapId = []() -> std::optional<int32_t> { return MapManager::Instance()->currentId; };
    TravelBar bar;
    const struct {
        const char* name;
        uint32_t clanid;
        bool instanceRow;
        int32_t map;
        int32_t status;
    } cases[] = {{"no guild", 0, true, 1, -1},
                 {"no guild instance row", 5, false, 1, -1},
                 {"from an instance map", 5, true, 4, 10},
                 {"from an ordinary map", 5, true, 1, 4000}};
    // The first three cases each lack one condition: a guild id other than 0, the instance row, a
    // map of type 1. Only the last meets them all, and 4000 is the one answer that comes with a
    // request to the travel bar.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table lasts from one case to the next, so it is written each time; the second case
        // has to remove the row the first one stored.
        if (c.instanceRow)
            Store("InstanceContainer", T_base_instance::Desc(), {{{"INSTANCE_ID", 23000}, {"TYPE", 8}}});
        else
            Store("InstanceContainer", T_base_instance::Desc(), {});
        role.clanid = c.clanid;
        MapManager::Instance()->currentId = c.map;
        bar.actions.clear();
        EXPECT_EQ(clan.TransferToGuild(), c.status);
        EXPECT_EQ(bar.actions.size(), c.status == 4000 ? 1u : 0u);
    }
    EXPECT_TRUE(entered.empty()) << "nothing is sent before the bar completes";
    // Completes the bar by hand. The enter request goes out only now and names the instance from
    // the stored row, 23000.
    bar.actions.at(0)();
    EXPECT_EQ(entered, std::vector<int32_t>{23000});

    // The button starts the same trip.
    auto go = Load("mapPanel.json");
    ASSERT_TRUE(go);
    // Guild, map and instance row are still those of the last case, which allowed the trip, so the
    // button alone has to add one action to the emptied list.
    bar.actions.clear();
    go->GetComponent<mapPanel>()->OnClickBackGuild();
    EXPECT_EQ(bar.actions.size(), 1u);
    ClanData::CurrentMapId = nullptr;
    // The clan data is shared by the whole program, so the object from before the test goes back.
    GameDataManager::clanData = savedClan;
}

}  // namespace
