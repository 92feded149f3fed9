/*
 * Runs the large map panel: the list of open maps, one map's picture with its markers and drops,
 * the line choice and the world view. ShowPad selects the map the player stands in and hands it to
 * OnChangeMap, which swaps the picture, sets the scales and then places the markers through them,
 * so that order matters. Map, NPC and boss rows are held as pointers into the loaded config
 * tables, which therefore have to outlive the panel. The selected id, its table row and the line
 * number are shared by nearly all steps, and the row is null while no map is shown. A line change
 * marks the panel as waiting, which keeps the picture loaded until the line is set again.
 */
#include "world/scene/ui/mapPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "config/ItemInfoData.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "resources/DynamicUIManager.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "uikit/UIScrollBar.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/MapGrid.h"
#include "world/scene/MapManager.h"
#include "world/scene/ui/MapPanelCommon.h"
#include "world/scene/ui/MapPanelRows.h"
#include "world/scene/ui/Pad_Map.h"

using engine::Field;
using engine::Method;
using namespace mappanel;

// Start names onClick and onClickTransport as strings when it wires a row's buttons, so those
// strings and the names registered here have to stay equal.
CORV_TYPE(mapLine, engine::Behaviour, Field("level", &mapLine::level), Field("nameLab", &mapLine::nameLab),
          Field("camp", &mapLine::camp), Field("background", &mapLine::background),
          Method("onClick", &mapLine::onClick), Method("onClickTransport", &mapLine::onClickTransport));
// The tap on the map picture and the taps on the world entries have no entry here because
// OnChangeMap and ShowWorldMap attach them in code.
CORV_TYPE(mapPanel, PadBase, Field("linetemplate", &mapPanel::linetemplate), Field("lineparent", &mapPanel::lineparent),
          Field("_mapName", &mapPanel::_mapName), Field("_mapPos", &mapPanel::_mapPos), Field("line", &mapPanel::line),
          Field("templateBg", &mapPanel::templateBg), Field("itemCont", &mapPanel::itemCont),
          Field("minimapPanel", &mapPanel::minimapPanel), Field("MinimapTexture", &mapPanel::MinimapTexture),
          Field("npcIcon", &mapPanel::npcIcon), Field("playIcon", &mapPanel::playIcon),
          Field("linkIcon", &mapPanel::linkIcon), Field("monsterIcon", &mapPanel::monsterIcon),
          Field("bossIcon", &mapPanel::bossIcon), Field("Line", &mapPanel::Line),
          Field("nChoseLine", &mapPanel::nChoseLine), Field("template_chose", &mapPanel::template_chose),
          Field("ChoselineParent", &mapPanel::ChoselineParent), Field("scrollBar", &mapPanel::scrollBar),
          Field("WorldMapPanel", &mapPanel::WorldMapPanel), Field("CurMapPanel", &mapPanel::CurMapPanel),
          Field("WorldMapGo", &mapPanel::WorldMapGo), Field("worldMapIntoGo", &mapPanel::worldMapIntoGo),
          Field("worldMapIntro", &mapPanel::worldMapIntro), Field("worldEntryTemplate", &mapPanel::worldEntryTemplate),
          Field("worldEntryParent", &mapPanel::worldEntryParent), Method("OnClickClose", &mapPanel::OnClickClose),
          Method("OnClickChoseLine", &mapPanel::OnClickChoseLine),
          Method("OnClickReqLine", &mapPanel::OnClickReqLine), Method("OnClickCloseLine", &mapPanel::OnClickCloseLine),
          Method("OnClickLeft", &mapPanel::OnClickLeft), Method("OnCLickRight", &mapPanel::OnCLickRight),
          Method("OnClickAutoGame", &mapPanel::OnClickAutoGame), Method("OnClickBackGuild", &mapPanel::OnClickBackGuild),
          Method("OnClickLeaveGuild", &mapPanel::OnClickLeaveGuild), Method("ShowWorldMap", &mapPanel::ShowWorldMap),
          Method("CloseWorldMap", &mapPanel::CloseWorldMap), Method("ShowCurMap", &mapPanel::ShowCurMap),
          Method("CloseCurMap", &mapPanel::CloseCurMap), Method("CloseMapIntro", &mapPanel::CloseMapIntro),
          Method("OnClickExploreWorldMap", &mapPanel::OnClickExploreWorldMap));

namespace {

// The live panel: Awake sets it, OnDestroy clears it, and it is null in between panels. Open
// passes it on as the existing pad.
engine::Ref<mapPanel> s_panel;

// One decimal, as the position label shows it: 12.34 becomes "12.3". snprintf cuts a text that
// would not fit the buffer instead of writing past it.
std::string F1(float v) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.1f", double(v));
    return buf;
}

// False without a map manager. It is also false for every real map id during a line change, since
// OnClickReqLine sets the current id to -1.
bool IsCurrentMap(int32_t id) {
    const MapManager* maps = MapManager::Instance();
    return maps && maps->currentId == id;
}

// Both coordinates of a boss position, when it is exactly two numbers.
std::optional<engine::Vector2> TwoNumbers(const std::string& pos) {
    // "12,34" gives (12, 34), while "12" and "12,34,5" give nothing because the number of pieces
    // is not two.
    const std::vector<std::string> p = config::SplitKeep(pos, ',');
    if (p.size() != 2) return std::nullopt;
    // A piece that is no number gives no marker (not one at the map's corner).
    const auto x = common::NumberFormat::ParseFloat(p[0]), y = common::NumberFormat::ParseFloat(p[1]);
    if (!x || !y) return std::nullopt;
    return engine::Vector2(*x, *y);
}

}  // namespace

// ---- map-list rows ----

void mapLine::onClick() {
    // A tap on the row changes the map shown by the small map panel, not by this one. Without a
    // small map only the click sound is left.
    CORV_HOTFIX_HOOK(void, "__mapLine__onClick_Void__Delegate", this);
    if (MapInfo)
        if (Pad_Map* small = Pad_Map::Instance()) small->OnChangeMap(MapInfo->MAP_ID);
    ClickSound();
}

// The row's transfer button. The flag is tested here as well as on the button itself, so a row
// below the level requirement sends nothing even if its button could not be found and greyed out.
void mapLine::onClickTransport() {
    CORV_HOTFIX_HOOK(void, "__mapLine__onClickTransport_Void__Delegate", this);
    if (!MapInfo || !buttonEnabled) return;
    if (Pad_Map* small = Pad_Map::Instance()) small->SetCurrentMap(MapInfo->MAP_ID);
    GoToMapBack(*MapInfo);
    ClickSound();
}

// Asks the server for a transfer to the map. Nothing is sent while the current map has no table
// row, which covers the time before the first map is entered and a line change under way.
// Auto-play is stopped first so that it does not go on steering the player during the transfer.
void mapLine::GoToMapBack(const T_base_map& mapInfo) {
    CORV_HOTFIX_HOOK(void, "__mapLine__GoToMapBack_T_base_map_Void__Delegate", nullptr, &mapInfo);
    const MapManager* maps = MapManager::Instance();
    if (!maps || !MapRow(maps->currentId)) return;
    StopAutoPlay();
    CServicesMap::SendMapTransfer(mapInfo.MAP_ID, 1, nullptr, 0, 0, 0);
}

// Keeps the state twice: the flag is what onClickTransport obeys, the button is what the player
// sees. A row without a "Button" child still gets the flag.
void mapLine::SetButtonEnable(bool enable_) {
    CORV_HOTFIX_HOOK(void, "__mapLine__SetButtonEnable_Boolean_Void__Delegate", this, enable_);
    buttonEnabled = enable_;
    if (auto t = gameObject()->transform()->Find("Button"))
        if (auto b = t->gameObject()->GetComponent<UIButton>()) b->SetEnabled(enable_);
}

// ---- the panel ----

mapPanel* mapPanel::Instance() {
    CORV_HOTFIX_HOOK(mapPanel*, "__mapPanel__get_Instance_Object__Delegate", nullptr);
    return s_panel.get();
}

// Loads the pad and then its resources, both with a callback, and shows it at the end of the
// second. The pad settings are written before LoadResource so that they are in place when it runs.
// The inner callback holds a reference and tests it, since the panel may be gone by the time the
// resources arrive.
void mapPanel::Open() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__Open_Void__Delegate", nullptr);
    GUIManager* ui = GUIManager::Instance();
    if (!ui) {
        engine::LogError("map panel: the UI manager is not up");
        return;
    }
    ui->LoadPadAsync<PadBase>("mapPanel", true, engine::Ref<PadBase>(s_panel.get()), true,
                              [](engine::Ref<PadBase> pad) {
                                  auto* p = dynamic_cast<mapPanel*>(pad.get());
                                  if (!p) return;
                                  p->NeedCallBack = false;
                                  p->OpenType = PadConst::OpenUiType::NODE;
                                  engine::Ref<mapPanel> self(p);
                                  p->LoadResource([self] {
                                      if (mapPanel* q = self.get()) q->ShowPad(true);
                                  });
                              });
}

void mapPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__Awake_Void__Delegate", this);
    PadBase::Awake();
    s_panel = engine::Ref<mapPanel>(this);
}

// The reference is dropped only if it still points to this object, so the late end of an old panel
// does not clear a newer one that has registered itself since.
void mapPanel::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnDestroy_Void__Delegate", this);
    if (s_panel.get() == this) s_panel.reset();
    PadBase::OnDestroy();
}

void mapPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // The picture stays while a line change is under way (the panel comes back to it).
    if (IsChangeLine || !nowMapData) return;
    // The name is lowered in the same way as for LoadTexture in OnChangeMap, because load and
    // unload have to use the same key. Clearing the row afterwards keeps a second disable from
    // unloading the picture again.
    DynamicUIManager::UnLoadDynamicUI(config::ToLowerAscii(nowMapData->MININAME), eUnLoadSource::PanelClose);
    nowMapData = nullptr;
}

void mapPanel::Start() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__Start_Void__Delegate", this);
    PadBase::Start();
    // The drop row exists before any map is shown.
    if (awardItems.empty()) creatckbag();
    // ShowWorldMap and ShowMapIntro look maps up by picture name, so the index has to be built
    // before either can show anything.
    InitMapInfo();
    // The list is filled once; a later call would otherwise add every row again.
    if (!_worldMalList.empty()) return;
    if (const auto* c = LoadConfigManager::MapContainer)
        for (const T_base_map& row : c->list)
            if (row.TYPE == 1 && row.MAP_SHOW == 1) _worldMalList.push_back(&row);
    // Lowest level first, and the smaller map id first among equals: (level 20, id 5), (level 10,
    // id 9), (level 10, id 3) come out as ids 3, 9, 5.
    std::stable_sort(_worldMalList.begin(), _worldMalList.end(), [](const T_base_map* a, const T_base_map* b) {
        return a->LEVEL != b->LEVEL ? a->LEVEL < b->LEVEL : a->MAP_ID < b->MAP_ID;
    });
    // One row per open map, in sorted order. The template and parent are tested in the loop
    // condition, so a template without them gives an empty list and no failure. The index and the
    // map row are set before the row is shown, as both click methods depend on MapInfo.
    for (size_t i = 0; i < _worldMalList.size() && linetemplate && lineparent; ++i) {
        auto go = engine::Instantiate(linetemplate->gameObject(), lineparent->transform());
        go->SetName("map_" + std::to_string(_worldMalList[i]->MAP_ID));
        auto row = go->GetComponent<mapLine>();
        row->index = int32_t(i);
        row->MapInfo = _worldMalList[i];
        SetText(row->nameLab, _worldMalList[i]->NAME);
        // Alternating shades: rows 0, 2, 4 get 0.4 and rows 1, 3, 5 get 0.2.
        if (row->background) row->background->SetAlpha(i % 2 == 1 ? 0.2f : 0.4f);
        // CheckMapLevel reads the requirement back out of this text, so a change to the suffix has
        // to be made there too.
        SetText(row->level, std::to_string(_worldMalList[i]->LEVEL) + "级");
        // Two separate targets in one row: the child button transfers the player, the row itself
        // only switches the small map's view.
        if (auto t = go->transform()->Find("Button"))
            if (auto b = t->gameObject()->GetComponent<UIButton>())
                EventDelegate::Set(b->onClick, EventDelegate(row, "onClickTransport"));
        if (auto b = go->GetComponent<UIButton>()) EventDelegate::Set(b->onClick, EventDelegate(row, "onClick"));
        go->SetActive(true);
        rows.push_back(row);
    }
    LayOut(lineparent);
    // ShowPad may have run before Start, when there were no rows to check, so the check is
    // repeated once they exist.
    CheckMapLevel();
}

// Enables each row's transfer button by the player's level. The requirement comes from the label:
// "30级" loses its suffix and becomes 30, so a level 29 role gets a disabled button and a level 30
// role an enabled one. Without a role the level counts as 0. A negative requirement leaves the
// button enabled.
void mapPanel::CheckMapLevel() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__CheckMapLevel_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    for (auto& r : rows) {
        if (!r || !r->level) continue;
        // The level as the row shows it.
        std::string text = r->level->text();
        if (size_t at = text.find("级"); at != std::string::npos) text.erase(at, std::string("级").size());
        const int64_t need = ExtensionMethods::ToInt(text);
        r->SetButtonEnable(need < 0 || level >= need);
    }
}

// On a show, the current map and line are read first, then the map is drawn through OnChangeMap,
// so the panel opens on the player's map whatever was selected before. On a close, only the world
// view has to be undone.
void mapPanel::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) {
        // The world view hid the main screen, the head plates and the head texts: a close by any
        // road gives them back, and the panel opens again on the current map.
        if (WorldMapPanel && WorldMapPanel->activeSelf()) ShowCurMap();
        return;
    }
    const MapManager* maps = MapManager::Instance();
    _selectId = maps ? maps->currentId : 0;
    // Nothing else tells this panel the line: it reads the map manager's on every show.
    SetLine(maps ? uint32_t(std::max(0, maps->currentLine)) : choseIndex);
    const T_base_map* current = MapRow(_selectId);
    SetText(_mapName, Text("common", "current", "当前：") +
                          (current ? MapTitle(*current) : Text("MapName", std::to_string(_selectId), "")));
    WritePlayerPos();
    OnChangeMap(_selectId);
    UpdatePlayerPos();
    // The map list opens at its start.
    if (scrollBar) {
        scrollBar->SetValue(0);
        scrollBar->ForceUpdate();
    }
    // The role may have gained levels since the last show, so the buttons are worked out anew.
    CheckMapLevel();
}

// Shows the server position, not the world one, in the form "(120.5,88.0)".
void mapPanel::WritePlayerPos() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__WritePlayerPos_Void__Delegate", this);
    const engine::Vector2 pos = MapManager::PlayerServerPos();
    SetText(_mapPos, "(" + F1(pos.x) + "," + F1(pos.y) + ")");
}

// Shows the given map, which need not be the one the player is in. The old map is left first, then
// the row, label, picture, scales, markers and drops follow. The path and the live fighters belong
// to the player's own map, so another map gets neither.
void mapPanel::OnChangeMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnChangeMap_Int32_Void__Delegate", this, mapid);
    _selectId = mapid;
    nowMapData = LeaveMap(mapPlayer, minimapPanel, _miniMap, nowMapData, mapid);
    if (!nowMapData) {
        // A map without a row shows nothing (0: none entered yet, -1: a line change under way).
        if (mapid > 0) engine::LogError("map panel: map " + std::to_string(mapid) + " has no row");
        SetText(line, "");
        return;
    }
    // The stored path was walked on the current map and would be meaningless drawn over another
    // map's picture.
    if (IsCurrentMap(mapid)) reDrawLine();
    else removeLine();
    // Called with the number already held, now that the new row is known, to put the new map's
    // name in the label. It also ends a pending line change.
    SetLine(choseIndex);
    LoadNpcData();
    LoadBossData();
    // The picture is a copy of the template made for this map, so the collider, the button and the
    // tap handler have to be added to it each time.
    _miniMap = PictureCopy(MinimapTexture, minimapPanel, *nowMapData, {0, 0, 0});
    if (_miniMap) {
        auto box = _miniMap->GetOrAddComponent<engine::BoxCollider>();
        // Taps are found through the collider, so it takes the same width and height as the
        // picture drawn below.
        box->size = engine::Vector3(kWidth, kHeight, 0);
        box->center = engine::Vector3(275, 245, 0);
        _miniMap->GetOrAddComponent<UIButton>();
        engine::Ref<mapPanel> self(this);
        // The handler holds a reference to the panel and tests it, so a tap that comes after the
        // panel has gone does nothing.
        UIEventListener::Get(_miniMap)->onClick = [self](engine::Ref<engine::GameObject> tapped) {
            if (mapPanel* p = self.get()) p->OnClickMap(tapped);
        };
        if (auto tex = _miniMap->GetComponent<UITexture>()) {
            // The map id is captured by value, because another map may be selected by the time a
            // failed load is reported.
            DynamicUIManager::LoadTexture(config::ToLowerAscii(nowMapData->MININAME), tex, [] {}, true, [mapid] {
                engine::LogWarning("map panel: no picture for map " + std::to_string(mapid));
            });
            tex->SetDepth(2);
            tex->SetDimensions(int(kWidth), int(kHeight));
        }
    }
    // Texture units per world unit (the map's size in the row is in world units).
    Scale = TextureScale(kWidth, nowMapData->MINIWIDTH);
    // Each axis has its own scale: a picture 500 units high over a map 250 world units high gives
    // 2. Both have to be set before the markers below are placed, or these would use the previous
    // map's scale.
    _scaleY = TextureScale(kHeight, nowMapData->MINIHEIGH);
    // Fighter positions come from the running scene, so they mean something only on the map the
    // player is in.
    if (IsCurrentMap(mapid)) _intNpcPos();
    InitNpcPos();
    InitBossPos();
    _initMapItem();
}

// Only brings the path in line with the given map; the selected map, the picture and the markers
// stay as they are.
void mapPanel::SetCurrentMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__SetCurrentMap_Int32_Void__Delegate", this, mapid);
    if (IsCurrentMap(mapid)) reDrawLine();
    else removeLine();
}

// Groups the NPC table by map once, so that each map change needs one lookup and no pass over the
// whole table. If the table is not loaded yet, the index stays empty and the next map change tries
// again.
void mapPanel::LoadNpcData() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__LoadNpcData_Void__Delegate", this);
    if (!_npcDic.empty()) return;
    if (const auto* npcs = LoadConfigManager::NpcContainer)
        for (const T_base_npc& row : npcs->list) _npcDic[row.MAP_ID].push_back(&row);
}

// Groups the scene monsters of types 8 and 10 by the map they appear on, once. The other types get
// no boss marker.
void mapPanel::LoadBossData() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__LoadBossData_Void__Delegate", this);
    if (!_bossDic.empty()) return;
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    if (!monsters) return;
    const auto* zldt = LoadConfigManager::ZldtContainer;
    for (const T_base_scene_monster& row : monsters->list) {
        if (row.MONSTER_TYPE != 8 && row.MONSTER_TYPE != 10) continue;
        int32_t map = 0;
        // For scene type 1 the scene id is the map id itself. For type 3 it is a key into another
        // table: scene id 7 is looked up as "7", and if that row's MAP_ID is 1004 the boss is
        // listed under map 1004. A key without a row, or any other scene type, leaves the boss
        // out.
        if (row.SCENE_TYPE == 1) {
            map = row.SCENE_ID;
        } else if (row.SCENE_TYPE == 3) {
            const auto* z = zldt ? zldt->dict.Get(std::to_string(row.SCENE_ID)) : nullptr;
            if (!z) continue;
            map = z->MAP_ID;
        } else {
            continue;
        }
        _bossDic[map].push_back(&row);
    }
}

// Marks what the scene holds now, from world positions. The fighter that is no NPC gives the
// player marker, which is kept in mapPlayer so that UpdatePlayerPos can move it later.
void mapPanel::_intNpcPos() {
    CORV_HOTFIX_HOOK(void, "__mapPanel___intNpcPos_Void__Delegate", this);
    if (!MapWorldLinks::FighterPlaces) return;
    const MiniMapIcons icons = MainMiniMapIcons();
    for (const MapWorldLinks::FighterPlace& f : MapWorldLinks::FighterPlaces()) {
        const engine::Vector3 w = f.Position;
        if (f.Npc) {
            // An NPC the scene shows (its object active) is marked where it stands.
            if (f.Shown)
                Marker(IconOr(icons.NpcIcon, npcIcon), minimapPanel, "live_" + f.Id, WorldToTexture(w.x, w.z),
                       {1, 1, 1});
        } else {
            mapPlayer =
                Marker(IconOr(icons.PlayIcon, playIcon), minimapPanel, "player", WorldToTexture(w.x, w.z), {1, 1, 1});
        }
    }
}

// Marks the NPCs of the selected map from the table, whose positions are in server units, so it
// works for a map the player is not in. Types 1 and 13 get the NPC icon, type 2 the monster icon
// and type 3 the link icon at half size. Any other type is not marked.
void mapPanel::InitNpcPos() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__InitNpcPos_Void__Delegate", this);
    auto it = _npcDic.find(_selectId);
    if (it == _npcDic.end()) return;
    const MiniMapIcons icons = MainMiniMapIcons();
    for (const T_base_npc* npc : it->second) {
        const engine::Vector3 at = ServerToTexture(float(npc->POS_X), float(npc->POS_Y));
        const std::string id = std::to_string(npc->NPC_ID);
        if (npc->TYPE == 1 || npc->TYPE == 13)
            Marker(IconOr(icons.NpcIcon, npcIcon), minimapPanel, "npc_" + id, at, {1, 1, 1});
        else if (npc->TYPE == 3)
            Marker(IconOr(icons.LinkIcon, linkIcon), minimapPanel, "link_" + id, at, {0.5f, 0.5f, 1});
        else if (npc->TYPE == 2)
            Marker(IconOr(icons.MonsterIcon, monsterIcon), minimapPanel, "monster_" + id, at, {1, 1, 1});
    }
}

// The boss position is a text in server units. One that cannot be read as two numbers skips that
// boss and leaves the others in place.
void mapPanel::InitBossPos() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__InitBossPos_Void__Delegate", this);
    auto it = _bossDic.find(_selectId);
    if (it == _bossDic.end()) return;
    const MiniMapIcons icons = MainMiniMapIcons();
    for (const T_base_scene_monster* boss : it->second) {
        const auto p = TwoNumbers(boss->POS);
        if (!p) continue;
        Marker(IconOr(icons.bossIcon, bossIcon), minimapPanel, "boss_" + std::to_string(boss->SCENE_MONSTER_ID),
               ServerToTexture(p->x, p->y), {1, 1, 1});
    }
}

// Marker and position text are refreshed just while the player moves and a picture is there;
// ShowPad writes the first values for a player standing still.
void mapPanel::Update() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__Update_Void__Delegate", this);
    if (_miniMap && MapWorldLinks::MainPlayerMoving && MapWorldLinks::MainPlayerMoving()) {
        UpdatePlayerPos();
        WritePlayerPos();
    }
}

// Passes the panel's own state and conversions to the following code shared with the map panels.
// The time is a field because it has to last from one frame to the next.
void mapPanel::UpdatePlayerPos() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__UpdatePlayerPos_Void__Delegate", this);
    FollowPlayer(
        mapPlayer, isClickMap, gameObject()->activeSelf(), time, TimeLimit,
        [this](const std::vector<MapGrid>* path, int index) { ShowLine(path, index); },
        [this](float x, float z) { return PlayerMarker(x, z); });
}

// Hands over two conversions because the path and the player's place come in different units: one
// from server units, one from world units.
void mapPanel::ShowLine(const std::vector<MapGrid>* pos, int currentIndex) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__ShowLine_List_Int32_Void__Delegate", this, pos, currentIndex);
    ShowPath(
        PosList, Line, pos, currentIndex, isClickMap, [this](float x, float y) { return ServerToTexture(x, y); },
        [this](float x, float z) { return WorldToTexture(x, z); });
}

void mapPanel::reDrawLine() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__reDrawLine_Void__Delegate", this);
    DrawPath(Line, PosList);
}

void mapPanel::removeLine() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__removeLine_Void__Delegate", this);
    ClearPath(Line, PosList);
}

void mapPanel::OnClickMap(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickMap_GameObject_Void__Delegate", this, go);
    // The touch point is turned into the picture's own coordinates here, so OnClickMapAt can work
    // without a touch.
    if (go) OnClickMapAt(TapPoint(go));
}

void mapPanel::OnClickMapAt(engine::Vector2 local) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickMapAt_Object_Void__Delegate", this, local);
    // Only the map the player stands in is walked on.
    if (!IsCurrentMap(_selectId)) return;
    // The tap is converted to server units, and the walk wants world units, of which one is 25
    // server units: a target of (500, 250) becomes a walk to (20, 10).
    const engine::Vector2 target = TapToServer(local.x, local.y);
    StopAutoPlay();
    ShowHiddenMount();
    if (Pad_Map::AutoMoveTo) Pad_Map::AutoMoveTo(target.x / 25.0f, target.y / 25.0f);
    // Marks the walk as started by a tap for FollowPlayer and ShowPath. OnClickClose resets it.
    isClickMap = true;
}

// Makes a row of cells side by side: with a width of 80 the cells stand at x 0, 80 and 160. The
// result is empty without a container or template, and an entry is null if the template carries no
// GuiBagItem, so callers test each one.
std::vector<engine::Ref<GuiBagItem>> mapPanel::CreateGuiBagItems(const engine::Ref<engine::GameObject>& container,
                                                                 int column, float width) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<GuiBagItem>>,
                     "__mapPanel__CreateGuiBagItems_GameObject_Int32_Single_List__Delegate", this, container, column,
                     width);
    std::vector<engine::Ref<GuiBagItem>> cells;
    if (!container || !templateBg) return cells;
    for (int i = 0; i < column; ++i) {
        auto go = engine::Instantiate(templateBg->gameObject(), container->transform());
        go->SetName("item_" + std::to_string(i));
        go->transform()->SetLocalPosition({float(i) * width, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        go->SetActive(true);
        cells.push_back(go->GetComponent<GuiBagItem>());
    }
    return cells;
}

// Old cells are destroyed before new ones are made, so a second call does not stack two rows on
// top of each other.
void mapPanel::creatckbag() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__creatckbag_Void__Delegate", this);
    awardItems.clear();
    if (!itemCont) return;
    DestroyChildren(itemCont);
    awardItems = CreateGuiBagItems(itemCont, kDropCells, kDropCellWidth);
}

// Fills the cells from the map's drop list, entries separated by ";". The cell index moves on only
// for an entry that gives an item, so a list of good, bad, good fills cells 0 and 1 without a gap.
// Entries beyond the last cell are not shown.
void mapPanel::_initMapItem() {
    CORV_HOTFIX_HOOK(void, "__mapPanel___initMapItem_Void__Delegate", this);
    if (!nowMapData) return;
    // The panel may show its first map before it starts: the cells are made then.
    if (awardItems.empty()) creatckbag();
    size_t next = 0;
    for (const std::string& part : config::SplitKeep(nowMapData->DROP_INFO, ';')) {
        if (next >= awardItems.size()) break;
        std::optional<ItemInfoData> item;
        try {
            item = LoadConfigManager::GetItemInfoData(part);
        } catch (const std::exception& e) {
            // A malformed entry of the map's drop list is skipped, the others still shown.
            engine::LogError("map panel: map " + std::to_string(nowMapData->MAP_ID) + " drop \"" + part + "\": " + e.what());
        }
        if (!item) continue;
        if (awardItems[next]) awardItems[next]->SetValue(GuiBagItem::Value(item->Id), false);
        ++next;
    }
    // Cells not needed by this map are emptied, otherwise they would go on showing the drops of
    // the map before.
    for (; next < awardItems.size(); ++next)
        if (awardItems[next]) awardItems[next]->SetValue(GuiBagItem::Value(std::monostate{}), false);
}

void mapPanel::SetLine(uint32_t line_num) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__SetLine_UInt32_Void__Delegate", this, line_num);
    choseIndex = line_num;
    if (nowMapData) SetText(line, nowMapData->NAME + std::to_string(line_num) + "线(当前)");
    IsChangeLine = false;
}

// ---- line choice ----

void mapPanel::OnClickChoseLine() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickChoseLine_Void__Delegate", this);
    if (nChoseLine) nChoseLine->SetActive(true);
    LoadMapLineNum();
    ClickSound();
}

void mapPanel::LoadMapLineNum() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__LoadMapLineNum_Void__Delegate", this);
    // The number of rows comes from the selected map's table row; a missing map or a negative
    // count gives no rows.
    const T_base_map* row = MapRow(_selectId);
    FillLineRows(lineRows, template_chose, ChoselineParent, row ? std::max(0, row->LINE_NUM) : 0);
}

void mapPanel::OnClickReqLine() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickReqLine_Void__Delegate", this);
    CServicesMap::SendChangeLine(int(choseIndex));
    // Tells OnDisable to keep the picture loaded until SetLine clears the flag.
    IsChangeLine = true;
    // The enter-map answer is taken as a new map, so the scene is set up again on the new line.
    if (MapManager* maps = MapManager::Instance()) maps->currentId = -1;
    if (nChoseLine) nChoseLine->SetActive(false);
    ClickSound();
}

void mapPanel::OnClickCloseLine() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickCloseLine_Void__Delegate", this);
    OnClickReqLine();
    ClickSound();
}

// ---- other controls ----

void mapPanel::OnClickLeft() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickLeft_Void__Delegate", this);
    if (scrollBar) scrollBar->gameObject()->SetActive(true);
    ClickSound();
}

void mapPanel::OnCLickRight() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnCLickRight_Void__Delegate", this);
    if (scrollBar) scrollBar->gameObject()->SetActive(false);
    ClickSound();
}

void mapPanel::OnClickAutoGame() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickAutoGame_Void__Delegate", this);
    ClickSound();
}

void mapPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickClose_Void__Delegate", this);
    // The next show redraws the stored path for the current map, so the path and the tap flag are
    // dropped here before the panel hides.
    removeLine();
    isClickMap = false;
    ShowPad(false);
}

void mapPanel::OnClickBackGuild() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickBackGuild_Void__Delegate", this);
    // The trip's status is the text links' business; a refusal shows its own tip.
    if (const auto& clan = GameDataManager::clanData) clan->TransferToGuild();
}

void mapPanel::OnClickLeaveGuild() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickLeaveGuild_Void__Delegate", this);
    PopTip(Text("partner", "notopen", "暂未开放"));
}

// Six hex digits without a leading sign: camp 1 gives "44e3f6", and an id outside 0 to 2 gives
// "e5d273".
std::string mapPanel::getColorForCamp(int id) {
    CORV_HOTFIX_HOOK(std::string, "__mapPanel__getColorForCamp_Int32_String__Delegate", nullptr, id);
    switch (id) {
        case 0: return "fff004";
        case 1: return "44e3f6";
        case 2: return "f90808";
        default: return "e5d273";
    }
}

// ---- world view ----

void mapPanel::InitMapInfo() {
    // Indexes the open maps by picture name. Where two rows share a name, the later one replaces
    // the earlier.
    CORV_HOTFIX_HOOK(void, "__mapPanel__InitMapInfo_Void__Delegate", this);
    if (!mapInfoByName.empty()) return;
    if (const auto* c = LoadConfigManager::MapContainer)
        for (const T_base_map& row : c->list)
            if (row.TYPE == 1 && row.MAP_SHOW == 1) mapInfoByName[row.MININAME] = &row;
}

void mapPanel::LoadWorldMap(const std::string& arg0) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__LoadWorldMap_String_Void__Delegate", this, arg0);
}

void mapPanel::ShowWorldMap() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__ShowWorldMap_Void__Delegate", this);
    // The entries are made once, in table order, one per scene name.
    if (worldEntries.empty() && worldEntryTemplate && worldEntryParent)
        if (const auto* c = LoadConfigManager::MapContainer)
            for (const T_base_map& row : c->list) {
                auto it = mapInfoByName.find(row.MININAME);
                // Compares addresses, so only the row the index kept gets an entry. If rows 101
                // and 102 share a name, the index holds 102, and 101 is skipped here.
                if (it == mapInfoByName.end() || it->second != &row) continue;
                auto go = engine::Instantiate(worldEntryTemplate, worldEntryParent->transform());
                // The object's name is the lookup key: a tap passes it to ShowMapIntro, so it has
                // to stay equal to the picture name.
                go->SetName(row.MININAME);
                if (auto label = go->GetComponent<UILabel>()) label->SetText(MapTitle(row));
                engine::Ref<mapPanel> self(this);
                UIEventListener::Get(go)->onClick = [self](engine::Ref<engine::GameObject> tapped) {
                    if (mapPanel* p = self.get(); p && tapped) p->ShowMapIntro(tapped->name());
                };
                go->SetActive(true);
                worldEntries.push_back(go);
            }
    LayOut(worldEntryParent);
    // Hides the main screen and the heads. CloseWorldMap is the counterpart that brings them back.
    ShowOtherPanel(false);
    if (WorldMapGo) WorldMapGo->SetActive(true);
    if (WorldMapPanel) WorldMapPanel->SetActive(true);
    if (CurMapPanel) CurMapPanel->SetActive(false);
}

// Switches everything outside the panel together. A call with false needs a later call with true,
// or the main screen and the heads stay hidden after the world view has gone. Links that were not
// set are skipped.
void mapPanel::ShowOtherPanel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__ShowOtherPanel_Boolean_Void__Delegate", this, isShow);
    if (MapWorldLinks::AllowWorldClicks) MapWorldLinks::AllowWorldClicks();
    PostUi(39003, isShow);
    // The head plates and the head texts follow the main screen.
    if (MapWorldLinks::ShowHeads) MapWorldLinks::ShowHeads(isShow);
    if (PadHost::HeadTextSetHideShow) PadHost::HeadTextSetHideShow(isShow);
    if (PadHost::HeadTextChangeAlpha) PadHost::HeadTextChangeAlpha(isShow ? 1.0f : 0.001f);
}

// Leaves CurMapPanel as it is; ShowCurMap calls this and then turns that part on.
void mapPanel::CloseWorldMap() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__CloseWorldMap_Void__Delegate", this);
    CloseMapIntro();
    ShowOtherPanel(true);
    if (WorldMapGo) WorldMapGo->SetActive(false);
    if (WorldMapPanel) WorldMapPanel->SetActive(false);
    curShowMapName.clear();
}

void mapPanel::ShowCurMap() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__ShowCurMap_Void__Delegate", this);
    CloseWorldMap();
    if (CurMapPanel) CurMapPanel->SetActive(true);
}

void mapPanel::CloseCurMap() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__CloseCurMap_Void__Delegate", this);
    if (CurMapPanel) CurMapPanel->SetActive(false);
}

void mapPanel::CloseMapIntro() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__CloseMapIntro_Void__Delegate", this);
    if (worldMapIntoGo) worldMapIntoGo->SetActive(false);
}

// Opens the text box for a tapped entry and remembers its name for OnClickExploreWorldMap. The
// map's own intro text is used if there is one, otherwise a line built from the map's name.
void mapPanel::ShowMapIntro(const std::string& worldmapgoName) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__ShowMapIntro_String_Void__Delegate", this, worldmapgoName);
    auto it = mapInfoByName.find(worldmapgoName);
    const std::string name =
        it != mapInfoByName.end() ? Text("MapName", std::to_string(it->second->MAP_ID), it->second->NAME) : "";
    curShowMapName = worldmapgoName;
    std::string intro = Text("worldmapintro", worldmapgoName, "");
    if (intro.empty()) intro = "welcom to" + name;
    SetText(worldMapIntro, intro);
    if (worldMapIntoGo) worldMapIntoGo->SetActive(true);
}

void mapPanel::OnClickExploreWorldMap() {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnClickExploreWorldMap_Void__Delegate", this);
    // The lookup has to come before CloseWorldMap, which clears the remembered name. An unknown
    // name or a map id of 0 sends nothing and leaves the world view open.
    auto it = mapInfoByName.find(curShowMapName);
    if (it == mapInfoByName.end() || it->second->MAP_ID == 0) return;
    const int32_t id = it->second->MAP_ID;
    CloseWorldMap();
    StopAutoPlay();
    CServicesMap::SendMapTransfer(id, 1, nullptr, 0, 0, 0);
}
