// The small map, the world map and their rows.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_worldmap.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "common/ExtensionMethods.h"
#include "core/data/GameDataManager.h"
#include "engine/render/LineRenderer.h"
#include "features/bag/BagPacks.h"
#include "features/role/PlayerFunData.h"
#include "features/team/CServicesTeam.h"
#include "features/mainui/Pad_MainGUI.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/scene/MapGrid.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "ui/UIUtility.h"
#include "uikit/UIRoot.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapData.h"
#include "world/scene/MapManager.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/SceneHandlers.h"
#include "world/scene/ui/MapPanelCommon.h"
#include "world/scene/ui/MapPanelRows.h"
#include "world/scene/ui/Pad_Map.h"
#include "world/scene/ui/Pad_WorldMap.h"
#include "world/scene/ui/mapPanel.h"
#include "features/instance/CopyMapData.h"
#include "ui/GuiModelBag.h"

using engine::Field;
using engine::Method;

// The registered names are plain strings, and BindButton binds "OnClickTransfer" by the same text.
// A renamed method has to change in both places.
CORV_TYPE(mapNpcMonsterInfo, engine::Behaviour, Field("nameInfo", &mapNpcMonsterInfo::nameInfo),
          Field("parnet", &mapNpcMonsterInfo::parnet), Method("OnClickTransfer", &mapNpcMonsterInfo::OnClickTransfer),
          Method("OnClick", &mapNpcMonsterInfo::OnClick));
// FillLineRows binds "OnClickLine" by this name on each row it shows, so the string here and the
// one there have to agree.
CORV_TYPE(template_choseline, engine::Behaviour, Field("point", &template_choseline::point),
          Field("lineword", &template_choseline::lineword), Field("index", &template_choseline::index),
          Method("OnClickLine", &template_choseline::OnClickLine));
CORV_TYPE(Pad_Map, PadBase, Field("mapName", &Pad_Map::mapName), Field("line", &Pad_Map::line),
          Field("choseLineParent", &Pad_Map::choseLineParent), Field("template_chose", &Pad_Map::template_chose),
          Field("nChoseLine", &Pad_Map::nChoseLine), Field("selectPanel", &Pad_Map::selectPanel),
          Field("npcTemplate", &Pad_Map::npcTemplate), Field("npcAndMonsterGrid", &Pad_Map::npcAndMonsterGrid),
          Field("minimapPanel", &Pad_Map::minimapPanel), Field("minimapTexture", &Pad_Map::minimapTexture),
          Field("playIcon", &Pad_Map::playIcon), Field("linkIcon", &Pad_Map::linkIcon),
          Field("monsterIcon", &Pad_Map::monsterIcon), Field("bossIcon", &Pad_Map::bossIcon),
          Field("lineRenderer", &Pad_Map::lineRenderer), Field("endSprite", &Pad_Map::endSprite),
          Field("distributionArraw", &Pad_Map::distributionArraw), Field("linePanel", &Pad_Map::linePanel),
          Field("monsterAndNpcPanel", &Pad_Map::monsterAndNpcPanel), Field("arraw1", &Pad_Map::arraw1),
          Field("arraw2", &Pad_Map::arraw2), Field("big", &Pad_Map::big), Field("small", &Pad_Map::small),
          Field("sonBg", &Pad_Map::sonBg), Field("modelParent", &Pad_Map::modelParent),
          Field("labelAll", &Pad_Map::labelAll), Field("NpcScroll", &Pad_Map::NpcScroll),
          Method("BigAndSmall", &Pad_Map::BigAndSmall), Method("ChangeToggle", &Pad_Map::ChangeToggle),
          Method("GoToMonsterTargetClick", &Pad_Map::GoToMonsterTargetClick),
          Method("OnClickChoseLine", &Pad_Map::OnClickChoseLine), Method("OnClickReqLine", &Pad_Map::OnClickReqLine),
          Method("OnClickCancenl", &Pad_Map::OnClickCancenl), Method("OnClickCloseLine", &Pad_Map::OnClickCloseLine),
          Method("OpenWorldMap", &Pad_Map::OpenWorldMap), Method("OpenBigMap", &Pad_Map::OpenBigMap),
          Method("OnClickShowInfoBtn", &Pad_Map::OnClickShowInfoBtn), Method("Close", &Pad_Map::Close));
// "OnClickButton" is the name UpdateWorldMap binds to the Icon child of each entry.
CORV_TYPE(tempWorldMap, engine::Behaviour, Field("Icon", &tempWorldMap::Icon), Field("Name", &tempWorldMap::Name),
          Field("Level", &tempWorldMap::Level),
          Field("Parent", &tempWorldMap::Parent), Method("OnClickButton", &tempWorldMap::OnClickButton));
// The registered name "Parent" stands for the member ParentGo, so a search for one of the two
// names does not find the other.
CORV_TYPE(Pad_WorldMap, PadBase, Field("Tex", &Pad_WorldMap::Tex), Field("MapName", &Pad_WorldMap::MapName),
          Field("TempWorldMap", &Pad_WorldMap::TempWorldMap), Field("Parent", &Pad_WorldMap::ParentGo),
          Field("MiniMap", &Pad_WorldMap::MiniMap), Field("MiniMapTex", &Pad_WorldMap::MiniMapTex),
          Field("MiniMapName", &Pad_WorldMap::MiniMapName), Field("npcTemplate", &Pad_WorldMap::npcTemplate),
          Field("npcTransformGrid", &Pad_WorldMap::npcTransformGrid),
          Field("monsterTemplate", &Pad_WorldMap::monsterTemplate), Field("monsterGrid", &Pad_WorldMap::monsterGrid),
          Field("NpcScroll", &Pad_WorldMap::NpcScroll), Field("MonsterScroll", &Pad_WorldMap::MonsterScroll),
          Method("CloseMiniMap", &Pad_WorldMap::CloseMiniMap),
          Method("ChangeToggle", &Pad_WorldMap::ChangeToggle));

using namespace mappanel;

namespace {

// Set in Awake and cleared in OnDestroy, so Instance() gives null while no small map exists and
// its callers have to test it.
engine::Ref<Pad_Map> s_smallMap;
engine::Ref<Pad_WorldMap> s_worldMap;

// The first x,y pair of a position list ("x,y;x,y..."), whole numbers; (0, 0) when empty.
engine::Vector2 FirstPair(const std::string& list) {
    // "120,340;500,600" gives (120, 340). A single number such as "120" gives (120, 0), since a
    // missing second part counts as 0.
    if (list.empty()) return {};
    const std::string first = list.substr(0, list.find(';'));
    const std::vector<std::string> p = config::SplitKeep(first, ',');
    auto num = [](const std::string& s) { return float(ExtensionMethods::ToInt(s)); };
    return {p.size() > 0 ? num(p[0]) : 0.0f, p.size() > 1 ? num(p[1]) : 0.0f};
}

// Row i of a list: made from the template under the parent on first need, named name_i.
template <class T>
engine::Ref<T> RowAt(std::vector<engine::Ref<T>>& rows, size_t i, const engine::Ref<T>& templ,
                     const engine::Ref<engine::GameObject>& parent, const std::string& name) {
    // Grows the list until row i exists, so the list position and the number in the name stay
    // equal: asking for row 2 of an empty list makes name_0, name_1 and name_2.
    while (rows.size() <= i) {
        if (!templ || !parent) return {};
        auto go = engine::Instantiate(templ->gameObject(), parent->transform());
        go->SetName(name + "_" + std::to_string(rows.size()));
        // Null when the copy lacks the component; callers therefore test the row they get.
        rows.push_back(go->template GetComponent<T>());
    }
    return rows[i];
}

// The buttons of a copied row call the copy's own component.
void BindButton(engine::Ref<engine::GameObject> row, std::string_view child, engine::Ref<engine::Behaviour> target,
                const std::string& method) {
    // An empty child name means the row's own object. A child that is not found, or one without a
    // button, leaves the row unbound without an error.
    auto t = child.empty() ? row->transform() : row->transform()->Find(std::string(child));
    if (!t) return;
    // Rows are reused on each fill, so the binding is replaced rather than added; otherwise one
    // tap would run the method several times.
    if (auto b = t->gameObject()->GetComponent<UIButton>()) EventDelegate::Set(b->onClick, EventDelegate(target, method));
}

// The rows of the shown map's bosses or NPCs: one per target, each walking to it or
// transferring there for the owner (none for the world map); the other rows hide. Gives the
// number of targets.
template <class Targets, class Show>
size_t FillRows(std::vector<engine::Ref<mapNpcMonsterInfo>>& rows, const engine::Ref<mapNpcMonsterInfo>& templ,
              const engine::Ref<engine::GameObject>& grid, const Targets& targets, engine::Ref<Pad_Map> owner, Show show) {
    for (size_t i = 0; i < targets.size(); ++i) {
        auto row = RowAt(rows, i, templ, grid, "npc");
        // Without a template or grid no further row can be made; the result is then the number of
        // rows filled so far.
        if (!row) return i;
        // The owner is what the row closes after a tap. The world map passes none, so its rows
        // leave the small map alone.
        row->parnet = owner;
        row->gameObject()->SetActive(true);
        BindButton(row->gameObject(), "BtnTransfer", row, "OnClickTransfer");
        // The row's own tap reaches its OnClick as the engine's message; a button binding too would walk twice.
        show(*row, *targets[i]);
    }
    // Rows left from a longer list stay for reuse: with 8 rows and 5 targets, rows 5 to 7 hide.
    for (size_t i = targets.size(); i < rows.size(); ++i)
        if (rows[i]) rows[i]->gameObject()->SetActive(false);
    // Laid out after the hiding, so the grid works with the final set of visible rows.
    LayOut(grid);
    return targets.size();
}

size_t FillBossRows(std::vector<engine::Ref<mapNpcMonsterInfo>>& rows, const engine::Ref<mapNpcMonsterInfo>& templ,
                    const engine::Ref<engine::GameObject>& grid, int32_t mapId, engine::Ref<Pad_Map> owner) {
    MapData* data = MapData::Get();
    if (!data) return 0;
    // Both calls come before the list is read. The small map and the world map use the same
    // MapData, so the current list has to be set to this map on each fill.
    data->SetBossInfoDic();
    data->SetCurrentBossList(mapId);
    return FillRows(rows, templ, grid, data->GetCurrentBossList(), owner,
             [](mapNpcMonsterInfo& row, const T_base_scene_monster& boss) { row.SetMonsterInfo(boss); });
}

size_t FillNpcRows(std::vector<engine::Ref<mapNpcMonsterInfo>>& rows, const engine::Ref<mapNpcMonsterInfo>& templ,
                   const engine::Ref<engine::GameObject>& grid, int32_t mapId, engine::Ref<Pad_Map> owner) {
    MapData* data = MapData::Get();
    if (!data) return 0;
    // The current NPC list is shared by both panels as well and may still belong to the map the
    // other one showed last, so it is chosen anew before being read.
    data->SetCurrentNpcDic(mapId);
    return FillRows(rows, templ, grid, data->GetCurrentNpcDic(), owner,
             [](mapNpcMonsterInfo& row, const T_base_npc& npc) { row.SetNpcInfo(npc); });
}

}  // namespace

// ---- rows ----

void mapNpcMonsterInfo::SetNpcInfo(const T_base_npc& npc) {
    CORV_HOTFIX_HOOK(void, "__mapNpcMonsterInfo__SetNpcInfo_T_base_npc_Void__Delegate", this, &npc);
    const std::string id = std::to_string(npc.NPC_ID);
    // A missing title becomes an empty text, so nothing but the name shows. In the label's markup
    // [FFFCAF] colours the name, [-] ends that colour and [68FF54] starts the title's.
    const std::string title = Text("NpcTitle", id, "");
    SetText(nameInfo, "[FFFCAF]" + Text("NpcName", id, npc.NAME) + "[-][68FF54]" + title);
    _npcID = npc.NPC_ID;
    // Small map rows change between NPCs and bosses. One id is set and the other cleared, because
    // OnClick and DoTransfer tell the two kinds apart by them.
    _monsterID = 0;
    pos = engine::Vector2(float(npc.POS_X), float(npc.POS_Y));
}

void mapNpcMonsterInfo::SetMonsterInfo(const T_base_scene_monster& boss) {
    CORV_HOTFIX_HOOK(void, "__mapNpcMonsterInfo__SetMonsterInfo_T_base_scene_monster_Void__Delegate", this, &boss);
    SetText(nameInfo, "[FFFCAF]lv. " + std::to_string(boss.WORLD_LEVEL) + "  " +
                          Text("MonsterName", std::to_string(boss.SCENE_MONSTER_ID), boss.NAME));
    // Cleared so that a row that showed an NPC before is no longer taken for one; both tap methods
    // test this id first.
    _npcID = 0;
    _monsterID = boss.SCENE_MONSTER_ID;
    // A boss may have several positions; the row leads to the first. An empty list gives (0, 0),
    // which OnClick treats as no position.
    pos = FirstPair(boss.POS);
}

void mapNpcMonsterInfo::OnClick() {
    CORV_HOTFIX_HOOK(void, "__mapNpcMonsterInfo__OnClick_Void__Delegate", this);
    // The mount is brought back and running auto-play stopped before the new walk begins, so the
    // stop cannot cancel the walk asked for below.
    ShowHiddenMount();
    StopAutoPlay();
    if (_npcID >= 1) {
        // An NPC is reached by its id through a link, so its stored position is not used here.
        RunLink("MoveToNpc_" + std::to_string(_npcID));
    } else {
        // A monster without a position: nothing to walk to, the panel stays.
        if (pos.x == 0 && pos.y == 0) return;
        // Positions are in server units, 25 to a world unit: (500, 250) becomes (20, 10).
        if (Pad_Map::AutoMoveTo) Pad_Map::AutoMoveTo(pos.x / 25.0f, pos.y / 25.0f);
    }
    if (Pad_Map* owner = parnet.get()) owner->Close();
}

void mapNpcMonsterInfo::DoTransfer() {
    CORV_HOTFIX_HOOK(void, "__mapNpcMonsterInfo__DoTransfer_Void__Delegate", this);
    // The kind of target decides the second argument: 0 goes with an NPC id, 7 with a monster id.
    // A row with neither id sends nothing.
    if (_npcID != 0) {
        CServicesMap::Transfer(_npcID, 0, 1, 0, 0);
        // The id is copied because the action runs later, when this row may already show another
        // target or be gone.
        const int32_t npc = _npcID;
        // Once there, the walk up to the NPC.
        NetSocket::Handler::SMapTransferHandler::actionBack = [npc] { RunLink("MoveToNpc_" + std::to_string(npc)); };
    } else if (_monsterID != 0) {
        CServicesMap::Transfer(_monsterID, 7, 1, 0, 0);
    }
}

void mapNpcMonsterInfo::OnClickTransfer() {
    CORV_HOTFIX_HOOK(void, "__mapNpcMonsterInfo__OnClickTransfer_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // An unknown role counts as below level 3 and goes through the item check.
    if (role && role->viplvl >= 3) {
        DoTransfer();
    } else {
        const GameConst* gc = GameServices::GameConst;
        // Without the game constants the item id is unknown, so the count is 0 and the player gets
        // the tip that an item is needed.
        const int64_t items = gc ? BagPacks::Instance().GetItemCount(gc->TransferItemId()) : 0;
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (items < 1) {
            PopTip(Text("map", "TransferTips_1", "传送需要传送符"));
        } else if (tips) {
            // The answer comes later, when the row may have been destroyed; the reference is
            // therefore resolved again inside the callback.
            engine::Ref<mapNpcMonsterInfo> self(this);
            tips->ShowDialogTip(Text("map", "TransferTips_0", "是否消耗传送符传送"), [self] {
                if (mapNpcMonsterInfo* row = self.get()) row->DoTransfer();
            }, [] {}, false, false);
        } else {
            // Without the tip manager there is no dialog to ask in, so the transfer goes ahead at
            // once.
            DoTransfer();
        }
    }
    // The map closes on each path through this method, also when the item is missing or the dialog
    // still waits for its answer.
    if (Pad_Map* owner = parnet.get()) owner->Close();
}

void template_choseline::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__template_choseline__UpdateState_Void__Delegate", this);
    // The index counts from 0 and lines from 1, so row 0 reads "1线".
    SetText(lineword, std::to_string(index + 1) + Text("Smallmap", "line2", "线"));
    // The load falls into three bands: 0 to 50 reads fluent, 51 to 80 crowded, 81 and above hot.
    if (busy >= 81) SetText(point, Text("Smallmap", "Hot", "火爆"));
    else if (busy >= 51) SetText(point, Text("Smallmap", "Crowded", "拥挤"));
    else SetText(point, Text("Smallmap", "Fluent", "流畅"));
}

void template_choseline::OnClickLine() {
    CORV_HOTFIX_HOOK(void, "__template_choseline__OnClickLine_Void__Delegate", this);
    // Only the row switched on picks its line (the one switched off by it says nothing).
    if (const UIToggle* tog = UIToggle::current; tog && !tog->value()) return;
    // A row of the large map's list picks the line that panel's request sends.
    if (mapPanel* big = mapPanel::Instance();
        big && big->ChoselineParent && transform()->parent() == big->ChoselineParent->transform()) {
        big->choseIndex = static_cast<uint32_t>(index + 1);
        ClickSound();
        return;
    }
    if (Pad_Map* map = Pad_Map::Instance()) {
        if (map->selectPanel) {
            map->selectPanel->SetActive(true);
            // Switching the panel on does not make it visible under an inactive parent, and the
            // line is picked only when it really shows. Numbers start at 1, which leaves 0 to mean
            // that nothing was picked, as OnClickReqLine expects.
            if (map->selectPanel->activeInHierarchy()) map->selectLine = static_cast<uint32_t>(index + 1);
        }
    }
    ClickSound();
}

// ---- small map ----

Pad_Map* Pad_Map::Instance() {
    CORV_HOTFIX_HOOK(Pad_Map*, "__Pad_Map__get_Instance_Object__Delegate", nullptr);
    return s_smallMap.get();
}

void Pad_Map::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__Awake_Void__Delegate", this);
    PadBase::Awake();
    // The panel that woke last is the one Instance() gives.
    s_smallMap = engine::Ref<Pad_Map>(this);
}

void Pad_Map::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__Start_Void__Delegate", this);
    PadBase::Start();
    // Each entry pairs a position in labelAll with a language key and its fallback. Position 3 is
    // left out and keeps the text it has; positions beyond a shorter list are skipped.
    static constexpr std::pair<size_t, std::pair<const char*, const char*>> kCaptions[] = {
        {0, {"distribution", "分布"}}, {1, {"NPC", "NPC"}}, {2, {"monster", "怪物"}},
        {4, {"line5", "选择线路"}},    {5, {"line3", "切换线路"}}};
    for (const auto& [i, text] : kCaptions)
        if (i < labelAll.size()) SetText(labelAll[i], Text("Smallmap", text.first, text.second));
}

void Pad_Map::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnDestroy_Void__Delegate", this);
    // Cleared only when it still points here, so an old panel destroyed late does not remove a
    // newer one.
    if (s_smallMap.get() == this) s_smallMap.reset();
    PadBase::OnDestroy();
}

void Pad_Map::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnEnable_Void__Delegate", this);
    // Puts the list back to NPCs of the map last set. Inside a tower or an instance this shows the
    // tip instead and the rows stay as they were.
    OnClickShowInfo(false);
    PadBase::OnEnable();
    // Its members only: the spare ids below MaxValue reach nobody.
    if (const auto* r = CorvEventFrame::FindMsgIdRange("PadMapEvents")) RegistMsgId(*r);
}

void Pad_Map::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    static constexpr uint16_t kSetHideDistribution = 39329;
    if (msg.msgId != kSetHideDistribution) return;
    // The cast checks the payload as well as the id: a message with this id but without a bool
    // does nothing.
    if (auto* m = dynamic_cast<MsgOneParam<bool>*>(&msg)) HideDistributionArraw(m->Data());
}

void Pad_Map::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__ShowPad_Boolean_Void__Delegate", this, isShow);
    const MapManager* maps = MapManager::Instance();
    // Read again on each show and hide, so the panel starts from the map the player is on. Without
    // a map manager it is 0, which OnChangeMap treats as no map.
    _currentMapId = maps ? maps->currentId : 0;
    PadBase::ShowPad(isShow);
    // Joystick movement is off while the panel is shown and on again when it hides, so this has to
    // run before the early return below.
    if (MapWorldLinks::SetJoystickMoving) MapWorldLinks::SetJoystickMoving(!isShow);
    if (!isShow) return;
    // Does nothing on the first show, when no map row is known yet; OnChangeMap sets the line text
    // again once it has the row.
    SetLine(0);
    SetText(mapName, Text("MapName", std::to_string(_currentMapId), ""));
    OnChangeMap(_currentMapId);
    // The title from the row comes last, since OnChangeMap empties the name when the map has no
    // row. A row with an empty name keeps the text set earlier.
    if (nowMapData && !nowMapData->NAME.empty()) SetText(mapName, MapTitle(*nowMapData));
    UpdatePlayerPos();
    SetCurrentToggle(1);
}

void Pad_Map::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__Update_Void__Delegate", this);
    // Following the player has priority: with a picture shown, the end of a tapped walk is looked
    // for only when the player no longer moves.
    if (_miniMap && MapWorldLinks::MainPlayerMoving && MapWorldLinks::MainPlayerMoving()) {
        UpdatePlayerPos();
    } else if (isClickMap && !AutoPlayRunning()) {
        // Clearing the flag makes this clean-up run once per walk and stops ShowPath from drawing
        // further paths.
        isClickMap = false;
        RemoveLine();
        if (endSprite) endSprite->SetActive(false);
    }
}

void Pad_Map::SetCurrentMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__SetCurrentMap_Int32_Void__Delegate", this, mapid);
    const MapManager* maps = MapManager::Instance();
    // The stored path belongs to the map the player is on. It is drawn again for that map and
    // dropped for another, whose picture has a different scale.
    if (maps && mapid == maps->currentId) ReDrawLine();
    else RemoveLine();
}

void Pad_Map::ShowLine(const std::vector<MapGrid>* path, int currentIndex) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__ShowLine_List_Int32_Void__Delegate", this, path, currentIndex);
    // Adds this panel's own points, line and scales to the shared drawing. Nothing is drawn unless
    // the walk began with a tap on this map.
    ShowPath(
        PosList, lineRenderer, path, currentIndex, isClickMap, [this](float x, float y) { return ServerToTexture(x, y); },
        [this](float x, float z) { return WorldToTexture(x, z); });
}

void Pad_Map::ReDrawLine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__ReDrawLine_Void__Delegate", this);
    DrawPath(lineRenderer, PosList);
}

void Pad_Map::RemoveLine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__RemoveLine_Void__Delegate", this);
    ClearPath(lineRenderer, PosList);
}

void Pad_Map::SetEndSprite(engine::Vector3 at) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__SetEndSprite_Object_Void__Delegate", this, at);
    if (!endSprite) return;
    endSprite->SetActive(true);
    endSprite->transform()->SetLocalPosition(at);
}

void Pad_Map::UpdatePlayerPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__UpdatePlayerPos_Void__Delegate", this);
    // False means there is no marker or no player; the marker must not be touched then, as the
    // turn below uses it without a test.
    if (!FollowPlayer(
            mapPlayer, isClickMap, gameObject()->activeSelf(), time, TimeLimit,
            [this](const std::vector<MapGrid>* path, int index) { ShowLine(path, index); },
            [this](float x, float z) { return PlayerMarker(x, z); }))
        return;
    // The small map's marker also turns with the player.
    const float yaw = MapWorldLinks::MainPlayerYaw ? MapWorldLinks::MainPlayerYaw().value_or(0.0f) : 0.0f;
    // The sign is reversed between the player's yaw and the marker's z angle: a yaw of 90 gives
    // -90. A missing yaw counts as 0.
    mapPlayer->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, -yaw));
}

void Pad_Map::InitNpcPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__InitNpcPos_Void__Delegate", this);
    if (MapData* data = MapData::Get()) data->SetCurrentNpcDic(_currentMapId);
    const auto* npcs = LoadConfigManager::NpcContainer;
    const auto* rows = npcs ? npcs->GetCurrentMapNPC(_currentMapId) : nullptr;
    if (!rows) return;
    const MiniMapIcons icons = MainMiniMapIcons();
    for (const T_base_npc* npc : *rows) {
        if (!npc) continue;
        // Uses the scales of the shown picture, so OnChangeMap has to set them before it calls
        // this.
        const engine::Vector3 at = ServerToTexture(float(npc->POS_X), float(npc->POS_Y));
        const std::string name = "npc_" + std::to_string(npc->NPC_ID);
        // TYPE 3 gives a link marker at half size, TYPE 2 a marker from the monster icon; other
        // types get none and appear only in the list.
        if (npc->TYPE == 3)
            Marker(IconOr(icons.LinkIcon, linkIcon), minimapPanel, "link_" + std::to_string(npc->NPC_ID), at,
                   {0.5f, 0.5f, 1});
        else if (npc->TYPE == 2)
            Marker(IconOr(icons.MonsterIcon, monsterIcon), minimapPanel, name, at, {1, 1, 1});
    }
}

void Pad_Map::InitBossPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__InitBossPos_Void__Delegate", this);
    MapData* data = MapData::Get();
    if (!data) return;
    data->SetBossInfoDic();
    data->SetCurrentBossList(_currentMapId);
    const MiniMapIcons icons = MainMiniMapIcons();
    for (const T_base_scene_monster* boss : data->GetCurrentBossList()) {
        // Only rows of TYPE 2 with MONSTER_TYPE 10 get a marker, while the boss list shows
        // whatever MapData gives for the map.
        if (!boss || boss->TYPE != 2 || boss->MONSTER_TYPE != 10) continue;
        // The whole text is split at commas, so a list of pairs gets no marker: "12,34;56,78"
        // gives the three parts "12", "34;56" and "78".
        const std::vector<std::string> p = config::SplitKeep(boss->POS, ',');
        // Exactly two numbers, or no marker.
        float xy[2] = {0, 0};
        bool numbers = p.size() == 2;
        for (size_t i = 0; numbers && i < 2; ++i) {
            const char* text = p[i].c_str();
            char* end = nullptr;
            xy[i] = std::strtof(text, &end);
            // The whole part has to be a number. An empty text moves end nowhere, "3x" stops at
            // the x, and "inf" or "nan" parse but are not finite.
            numbers = end != text && *end == '\0' && std::isfinite(xy[i]);
        }
        if (!numbers) continue;
        const engine::Vector3 at = ServerToTexture(xy[0], xy[1]);
        Marker(IconOr(icons.bossIcon, bossIcon), minimapPanel, "boss_" + std::to_string(boss->SCENE_MONSTER_ID), at,
               {1, 1, 1});
    }
}

void Pad_Map::InifSelfPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__InifSelfPos_Void__Delegate", this);
    if (!MapWorldLinks::FighterPlaces) return;
    for (const MapWorldLinks::FighterPlace& f : MapWorldLinks::FighterPlaces()) {
        // The first fighter that is not an NPC supplies the player marker. If there is none,
        // mapPlayer stays empty, as LeaveMap left it, and FollowPlayer returns false.
        if (f.Npc) continue;
        mapPlayer = Marker(IconOr(MainMiniMapIcons().PlayIcon, playIcon), minimapPanel, "player",
                           WorldToTexture(f.Position.x, f.Position.z), {1, 1, 1});
        return;
    }
}

void Pad_Map::OnClickMap(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickMap_GameObject_Void__Delegate", this, go);
    if (go) OnClickMapAt(TapPoint(go));
}

void Pad_Map::OnClickMapAt(engine::Vector2 local) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickMapAt_Object_Void__Delegate", this, local);
    // Running auto-play is ended before anything else, both on the main screen by message and in
    // the map manager, so it does not compete with the tapped walk.
    if (MapWorldLinks::MainPlayerHasParts && MapWorldLinks::MainPlayerHasParts() && AutoPlayRunning()) {
        // The main screen's stop of auto-play (a message without values).
        PostUi(MainGuiEvents::StopAutoGame);
        StopAutoPlay();
    }
    // A player who follows the team leaves that mode before walking to a place of their own.
    if (MapWorldLinks::PlayerFollowing()) CServicesTeam::SendFollowSelf(0);
    // With a scale of 2, a tap at x = 100 becomes server x 1250, which is world x 50; the end
    // sprite converts 1250 back to 100 and sits under the tap. A scale of 0 gives target 0.
    const engine::Vector2 target = TapToServer(local.x, local.y);
    StopAutoPlay();
    ShowHiddenMount();
    if (AutoMoveTo) AutoMoveTo(target.x / 25.0f, target.y / 25.0f);
    SetEndSprite(ServerToTexture(target.x, target.y));
    // From here on ShowPath accepts paths for this panel, and Update waits for auto-play to end
    // before removing line and end sprite.
    isClickMap = true;
}

void Pad_Map::BigAndSmall() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__BigAndSmall_Void__Delegate", this);
    if (!sonBg) return;
    engine::Ref<engine::Transform> parent = sonBg->transform()->parent();
    auto scroll = parent ? parent->gameObject()->GetComponent<UIScrollView>() : engine::Ref<UIScrollView>();
    // The big object is active while the picture has normal size, so its state tells which way to
    // switch. No separate flag is kept, and the two objects must always change together with the
    // scale.
    if (big && big->activeSelf()) {
        sonBg->transform()->SetLocalScale({2, 2, 2});
        // Only the doubled picture can be dragged; the other branch switches the scroll view off
        // again.
        if (scroll) scroll->SetEnabled(true);
        sonBg->transform()->SetLocalPosition({-417, -475, 0});
        if (small) small->SetActive(true);
        big->SetActive(false);
    } else {
        sonBg->transform()->SetLocalScale({1, 1, 1});
        sonBg->transform()->SetLocalPosition({-210, -239, 0});
        if (small) small->SetActive(false);
        if (big) big->SetActive(true);
        if (scroll) {
            // Reset once the picture has its normal scale and place again, then locked, so an
            // earlier drag leaves no offset behind.
            scroll->ResetPosition();
            scroll->SetEnabled(false);
        }
    }
}

void Pad_Map::HideDistributionArraw(bool isHide) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__HideDistributionArraw_Boolean_Void__Delegate", this, isHide);
    // The value goes straight to SetActive: true shows the object and false hides it, whatever the
    // names suggest.
    if (distributionArraw) distributionArraw->SetActive(isHide);
}

void Pad_Map::ChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__ChangeToggle_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // The current toggle is set while its change is being reported, so this works only as a toggle
    // callback. The toggle being switched off and toggles outside group 101 are ignored.
    if (!t || !t->value() || t->group != 101) return;
    const std::string& name = t->gameObject()->name();
    if (name == "npcBtn") {
        // Remembered as 1 for NPCs and 2 for monsters; OnClickShowInfoBtn and SetGoToTargetInfo
        // read it later to choose the same kind.
        Currindex = 1;
        OnClickShowInfo(false);
    } else if (name == "monsterBtn") {
        Currindex = 2;
        OnClickShowInfo(true);
    }
    ClickSound();
}

void Pad_Map::SetGoToTargetInfo(const T_base_scene_monster* data, const T_base_npc* npc) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__SetGoToTargetInfo_T_base_scene_monster_T_base_npc_Void__Delegate", this, data,
                     npc);
    // Stores the target that GoToMonsterTargetClick walks to, so it has to run first. If the
    // record for the chosen kind is missing, or a boss has no position, the previous target
    // remains.
    if (Currindex == 2) {
        if (data && !data->POS.empty()) pos = FirstPair(data->POS);
    } else if (npc) {
        pos = engine::Vector2(float(npc->POS_X), float(npc->POS_Y));
    }
}

void Pad_Map::GoToMonsterTargetClick() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__GoToMonsterTargetClick_Void__Delegate", this);
    ShowHiddenMount();
    // The stored target is in server units; dividing by 25 turns (1000, 500) into world (40, 20).
    if (AutoMoveTo) AutoMoveTo(pos.x / 25.0f, pos.y / 25.0f);
}

void Pad_Map::SetLine(int line_num) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__SetLine_Int32_Void__Delegate", this, line_num);
    const MapManager* maps = MapManager::Instance();
    // The line text is written only with a map row and a map manager present; otherwise the label
    // keeps what it had.
    if (!nowMapData || !maps) return;
    SetText(line, Format0(Text("Smallmap", "line4", "当前{0}线"), std::to_string(maps->currentLine)));
}

void Pad_Map::OnChangeMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnChangeMap_Int32_Void__Delegate", this, mapid);
    // A tapped walk ends with the map change unless auto-play still runs; then its flag survives,
    // so the walk can go on being shown.
    if (MapWorldLinks::PlayerExists() && !AutoPlayRunning()) {
        isClickMap = false;
        RemoveLine();
        if (endSprite) endSprite->SetActive(false);
    }
    _currentMapId = mapid;
    // LeaveMap still needs the old row to release its picture, so the row is replaced by the
    // call's result and not before. The old markers and picture go at the same time.
    nowMapData = LeaveMap(mapPlayer, minimapPanel, _miniMap, nowMapData, mapid);
    if (!nowMapData) {
        // A map without a row shows nothing (0: none entered yet, -1: a line change under way).
        if (mapid > 0) engine::LogError("small map: map " + std::to_string(mapid) + " has no row");
        SetText(mapName, "");
        SetText(line, "");
        for (auto& r : mapNpcAndMonsterInfoList)
            if (r) r->gameObject()->SetActive(false);
        return;
    }
    SetCurrentMap(mapid);
    SetLine(0);
    _miniMap = PictureCopy(minimapTexture, minimapPanel, *nowMapData, {8, 7, 0});
    if (_miniMap) {
        auto tex = _miniMap->GetComponent<UITexture>();
        // The tap callback can outlive the panel, so it holds a reference and tests it at each
        // tap.
        engine::Ref<Pad_Map> self(this);
        UIEventListener::Get(_miniMap)->onClick = [self](engine::Ref<engine::GameObject> tapped) {
            if (Pad_Map* p = self.get()) p->OnClickMap(tapped);
        };
        if (tex) {
            // The picture is loaded under the lower-case name, the same key LeaveMap releases it
            // by; the two have to stay alike.
            DynamicUIManager::LoadTexture(config::ToLowerAscii(nowMapData->MININAME), tex, [] {}, false, [mapid] {
                engine::LogWarning("small map: no picture for map " + std::to_string(mapid));
            });
            // The size must match the 400 and 430 in the scales below; otherwise markers and taps
            // would no longer fit the picture.
            tex->SetDimensions(400, 430);
        }
    }
    // Texture units per world unit (the map's size in the row is in world units).
    _scale = TextureScale(400, nowMapData->MINIWIDTH);
    // A map 200 wide and 215 high gives 2 texture units per world unit on both axes; a size of 0
    // gives scale 0.
    _scaleY = TextureScale(430, nowMapData->MINIHEIGH);
    // Markers come last: they need both scales, and the container must already be cleared of the
    // previous map's markers.
    InitNpcPos();
    InitBossPos();
    InifSelfPos();
}

void Pad_Map::OnClickShowInfo(bool isMonster) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickShowInfo_Boolean_Void__Delegate", this, isMonster);
    // Checked before arrows and rows are touched, so a refused call changes nothing but shows the
    // tip.
    if (InTowerOrInstance()) {
        PopTip(Text("common", "lookmapinfo", "副本中无法查看"));
        return;
    }
    if (monsterAndNpcPanel && arraw1 && arraw2) {
        // The arrows follow the list panel's present state, arraw1 for shown and arraw2 for
        // hidden. Whoever toggles the panel has to do it before calling this.
        const bool shown = monsterAndNpcPanel->activeSelf();
        arraw2->SetActive(!shown);
        arraw1->SetActive(shown);
    }
    if (isMonster)
        FillBossRows(mapNpcAndMonsterInfoList, npcTemplate, npcAndMonsterGrid, _currentMapId, engine::Ref<Pad_Map>(this));
    else
        FillNpcRows(mapNpcAndMonsterInfoList, npcTemplate, npcAndMonsterGrid, _currentMapId, engine::Ref<Pad_Map>(this));
    // A new list starts at its top, not where the last one was left.
    if (NpcScroll) NpcScroll->ResetPosition();
}

void Pad_Map::OnClickShowInfoBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickShowInfoBtn_Void__Delegate", this);
    // In a tower or an instance the list stays as it is; OnClickShowInfo says why.
    if (monsterAndNpcPanel && !InTowerOrInstance()) monsterAndNpcPanel->SetActive(!monsterAndNpcPanel->activeSelf());
    // Runs after the panel was switched so that the arrows match its new state, and fills the list
    // with the kind last chosen.
    OnClickShowInfo(Currindex == 2);
}

void Pad_Map::OnClickChoseLine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickChoseLine_Void__Delegate", this);
    ClickSound();
    if (!nChoseLine) return;
    // A second tap closes the list. The rows are filled only on opening, so they follow the line
    // count of the map the player is on at that time.
    if (nChoseLine->activeSelf()) {
        nChoseLine->SetActive(false);
        return;
    }
    nChoseLine->SetActive(true);
    LoadMapLineNum();
}

void Pad_Map::LoadMapLineNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__LoadMapLineNum_Void__Delegate", this);
    const MapManager* maps = MapManager::Instance();
    const T_base_map* row = maps ? MapRow(maps->currentId) : nullptr;
    // No map manager, no row or a negative line count all give 0, which hides the existing rows.
    FillLineRows(lineRows, template_chose, choseLineParent, row ? std::max(0, row->LINE_NUM) : 0);
}

void Pad_Map::OnClickReqLine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickReqLine_Void__Delegate", this);
    const MapManager* maps = MapManager::Instance();
    // No line picked (the line list closed untouched): there is no line 0 to change to, and
    // "already the current line" would be untrue, so nothing is asked and nothing said.
    if (maps && selectLine != 0) {
        // A request goes out only for a line other than the current one; picking the current line
        // brings a tip instead.
        if (int32_t(selectLine) != maps->currentLine) CServicesMap::SendChangeLine(int(selectLine));
        else PopTip("已是当前路线");
    }
    // The line list and the selection panel close whether or not a request was sent.
    OnClickCancenl();
}

void Pad_Map::OnClickCancenl() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickCancenl_Void__Delegate", this);
    if (selectPanel) selectPanel->SetActive(false);
    if (nChoseLine) nChoseLine->SetActive(false);
    ClickSound();
}

void Pad_Map::OnClickCloseLine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickCloseLine_Void__Delegate", this);
    // This button also sends the picked line before it closes the map; OnClickCancenl is the way
    // out without a request.
    OnClickReqLine();
    if (modelParent) modelParent->SetModeGray(false);
    Close();
    ClickSound();
}

void Pad_Map::OpenBigMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OpenBigMap_Void__Delegate", this);
    mapPanel::Open();
}

void Pad_Map::OpenWorldMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OpenWorldMap_Void__Delegate", this);
    // The same link text is kept by Pad_WorldMap::Awake in needCallBackUrl, so the two have to
    // change together.
    RunLink("openui_worldmap");
}

void Pad_Map::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__Close_Void__Delegate", this);
    ShowPad(false);
    // Puts the arrows and line panels back to their closed state, so the next opening does not
    // start with a list left open.
    if (arraw1) arraw1->SetActive(true);
    if (arraw2) arraw2->SetActive(false);
    if (linePanel) linePanel->SetActive(false);
    OnClickCancenl();
}

// ---- world map ----

engine::Vector3 tempWorldMap::GetPosition(const std::string& str) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__tempWorldMap__GetPosition_String_Object__Delegate", nullptr, str);
    const size_t comma = str.find(',');
    // Exactly one comma is accepted: "350,-120" gives (350, -120, 0), while "350" and "1,2,3" give
    // the origin.
    if (comma == std::string::npos || str.find(',', comma + 1) != std::string::npos) return {};
    auto num = [](const std::string& s) {
        try {
            size_t used = 0;
            const int v = std::stoi(s, &used);
            // The number must fill the whole part, so "12a" gives 0. A part without digits or out
            // of int range makes stoi throw, which gives 0 as well.
            return used == s.size() ? float(v) : 0.0f;
        } catch (const std::exception&) {
            return 0.0f;
        }
    };
    return engine::Vector3(num(str.substr(0, comma)), num(str.substr(comma + 1)), 0.0f);
}

void tempWorldMap::SetInfo(const T_base_worldmap& data) {
    CORV_HOTFIX_HOOK(void, "__tempWorldMap__SetInfo_T_base_worldmap_Void__Delegate", this, &data);
    // Only the address is kept, so the table row must stay in place as long as this entry can be
    // tapped; UpdateWorldMap passes elements of the config container's list.
    Config = &data;
    if (Icon) {
        Icon->transform()->SetLocalPosition(GetPosition(data.POS_A));
        Icon->SetSpriteName(data.MAP_ICON);
        // Called after the sprite name is set, since the size is taken from the sprite.
        Icon->MakePixelPerfect();
    }
    const T_base_map* row = MapRow(data.MAP_ID);
    SetText(Name, row ? MapTitle(*row) : Text("MapName", std::to_string(data.MAP_ID), ""));
    const std::string lv = Text("common", "level", "级");
    // Levels 10 and 20 read "10级-20级".
    SetText(Level, std::to_string(data.MIN_LEVEL) + lv + "-" + std::to_string(data.MAX_LEVEL) + lv);
}

void tempWorldMap::OnClickButton() {
    CORV_HOTFIX_HOOK(void, "__tempWorldMap__OnClickButton_Void__Delegate", this);
    if (!Config || !Parent) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    // A negative minimum opens the map to everyone. An unknown role counts as level 0 and passes
    // only a minimum of 0 or less; others see the tip with the level needed.
    if (Config->MIN_LEVEL < 0 || level >= Config->MIN_LEVEL) Parent->ShowMiniMap(Config->MAP_ID);
    else PopTip(Format0(Text("map", "lvllim", "{0}级开放"), std::to_string(Config->MIN_LEVEL)));
}

Pad_WorldMap* Pad_WorldMap::Instance() {
    CORV_HOTFIX_HOOK(Pad_WorldMap*, "__Pad_WorldMap__get_Instance_Object__Delegate", nullptr);
    return s_worldMap.get();
}

void Pad_WorldMap::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__Awake_Void__Delegate", this);
    PadBase::Awake();
    CloseOnTap();
    needCallBackUrl = "openui_worldmap";
    s_worldMap = engine::Ref<Pad_WorldMap>(this);
}

void Pad_WorldMap::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__Start_Void__Delegate", this);
    PadBase::Start();
    if (Tex) {
        // The world picture is the panel's own texture: released with the panel.
        LoadTextrue("worldmap", Tex, false);
        const std::vector<engine::Ref<UIWidget>> bg{engine::Ref<UIWidget>(Tex.get())};
        UIUtility::AdjustBg(gameObject()->GetComponentInParent<UIRoot>(), &bg);
    }
    UpdateWorldMap();
    SetText(MapName, Text("map", "MapName", "世界地图"));
}

void Pad_WorldMap::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // The panel opens on the world picture, even if a single map's view was showing when it was
    // switched off.
    if (MiniMap) MiniMap->SetActive(false);
}

void Pad_WorldMap::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__OnDestroy_Void__Delegate", this);
    // The open map's picture is released while the panel's members are still there, before the
    // base class finishes.
    CloseMiniMap();
    if (s_worldMap.get() == this) s_worldMap.reset();
    PadBase::OnDestroy();
}

void Pad_WorldMap::UpdateWorldMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__UpdateWorldMap_Void__Delegate", this);
    const auto* c = LoadConfigManager::WorldMapContainer;
    // Without the table the count is 0, so nothing is filled and the loop at the end hides any
    // existing entries.
    const size_t count = c ? c->list.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        auto e = RowAt(WorldList, i, TempWorldMap, ParentGo, "map");
        if (!e) return;
        // RowAt names a new entry by its position; it is renamed by map id on each update, as a
        // reused entry may now stand for another map.
        e->gameObject()->SetName("map_" + std::to_string(c->list[i].MAP_ID));
        // The entry opens the map view through this reference, and its tap does nothing without
        // it.
        e->Parent = engine::Ref<Pad_WorldMap>(this);
        e->gameObject()->SetActive(true);
        BindButton(e->gameObject(), "Icon", e, "OnClickButton");
        e->SetInfo(c->list[i]);
    }
    // Entries beyond the table's length stay in the list for reuse but are hidden.
    for (size_t i = count; i < WorldList.size(); ++i)
        if (WorldList[i]) WorldList[i]->gameObject()->SetActive(false);
}

void Pad_WorldMap::CloseMiniMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__CloseMiniMap_Void__Delegate", this);
    if (MiniMap) MiniMap->SetActive(false);
    if (_curminimap) DynamicUIManager::UnLoadDynamicUI(config::ToLowerAscii(_curminimap->MININAME), eUnLoadSource::PanelClose);
    // Set to null after the release, so a second call does not release the picture again and a
    // late load callback knows the view was closed.
    _curminimap = nullptr;
}

void Pad_WorldMap::ShowMiniMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__ShowMiniMap_Int32_Void__Delegate", this, mapid);
    // The open map's texture goes before another map's is taken.
    CloseMiniMap();
    const T_base_map* row = MapRow(mapid);
    if (!row) {
        engine::LogError("world map: map " + std::to_string(mapid) + " has no row");
        return;
    }
    // Set before the load starts, because the load's callback compares it with its own map id to
    // decide whether to show the view.
    _curminimap = row;
    SetText(MiniMapName, MapTitle(*row));
    // OnClickShowInfo at the end fills both lists from this id, so it must be set by then.
    mapId = mapid;
    // The main screen's teleport bar checks this map's resources before it goes.
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->mapId = mapid;
    if (MiniMapTex) {
        // The view shows once its picture is in (or failed: the lists are still worth showing),
        // unless another map was opened meanwhile.
        engine::Ref<Pad_WorldMap> self(this);
        auto show = [self, mapid] {
            Pad_WorldMap* p = self.get();
            // If map 5 is opened and then map 7, the late picture of 5 finds 7 here and does
            // nothing. The same test covers a closed view and a destroyed panel.
            if (!p || !p->_curminimap || p->_curminimap->MAP_ID != mapid || !p->MiniMap) return;
            p->MiniMap->SetActive(true);
            p->ResetScrolls();
        };
        DynamicUIManager::LoadTexture(config::ToLowerAscii(row->MININAME), MiniMapTex, show, false, [mapid, show] {
            engine::LogWarning("world map: no picture for map " + std::to_string(mapid));
            show();
        });
        UIEventListener::Get(MiniMapTex->gameObject())->onClick = [self](engine::Ref<engine::GameObject> tapped) {
            if (Pad_WorldMap* p = self.get()) p->OnClickMap(tapped);
        };
        // The size has to agree with the 400 and 430 that OnClickMapAt computes its scales from.
        MiniMapTex->SetDimensions(400, 430);
    } else if (MiniMap) {
        // Without a picture widget there is nothing to wait for, so the view shows at once.
        MiniMap->SetActive(true);
        ResetScrolls();
    }
    // The rows are filled without waiting for the picture, so they are in place if the view
    // appears later; show() then moves the lists to their top.
    OnClickShowInfo();
}

void Pad_WorldMap::OnClickShowInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__OnClickShowInfo_Void__Delegate", this);
    if (InTowerOrInstance()) {
        PopTip(Text("common", "lookmapinfo", "副本中无法查看"));
        return;
    }
    // No owner is passed, so a tap on a row does not close this panel. An empty list leaves its
    // scroll view where it is.
    if (FillNpcRows(mapNpcInfoList, npcTemplate, npcTransformGrid, mapId, {}) > 0 && NpcScroll) NpcScroll->ResetPosition();
    if (FillBossRows(mapMonsterList, monsterTemplate, monsterGrid, mapId, {}) > 0 && MonsterScroll)
        MonsterScroll->ResetPosition();
}

void Pad_WorldMap::ResetScrolls() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__ResetScrolls_Void__Delegate", this);
    if (NpcScroll) NpcScroll->ResetPosition();
    if (MonsterScroll) MonsterScroll->ResetPosition();
}

void Pad_WorldMap::ChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__ChangeToggle_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != 101) return;
    const std::string& name = t->gameObject()->name();
    const bool npcs = name == "npcBtn";
    // Only the two known names switch the lists; another toggle of the group changes nothing.
    if (!npcs && name != "monsterBtn") return;
    // Both lists were filled when the map opened, so changing between them only swaps which grid
    // is visible.
    if (npcTransformGrid) npcTransformGrid->SetActive(npcs);
    if (monsterGrid) monsterGrid->SetActive(!npcs);
    ResetScrolls();
}

void Pad_WorldMap::InitMapNpcBossInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__InitMapNpcBossInfo_Void__Delegate", this);
    // Clearing drops the references but does not destroy the row objects, so this belongs before
    // the first fill; rows made earlier would remain under the grids.
    mapNpcInfoList.clear();
    mapMonsterList.clear();
    // Makes 100 hidden rows for each list, which later fills reuse through RowAt. Without a
    // template or grid RowAt gives an empty reference and the step is skipped.
    for (size_t i = 0; i < 100; ++i) {
        if (auto r = RowAt(mapNpcInfoList, i, npcTemplate, npcTransformGrid, "npc")) r->gameObject()->SetActive(false);
        if (auto r = RowAt(mapMonsterList, i, monsterTemplate, monsterGrid, "monster")) r->gameObject()->SetActive(false);
    }
}

void Pad_WorldMap::OnClickMap(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__OnClickMap_GameObject_Void__Delegate", this, go);
    // The hit point is read only while a map is open, since without its size a tap cannot be
    // converted.
    if (_curminimap && go) OnClickMapAt(TapPoint(go));
}

void Pad_WorldMap::OnClickMapAt(engine::Vector2 local) {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__OnClickMapAt_Object_Void__Delegate", this, local);
    if (!_curminimap) return;
    // The scales come from the opened map's row: a width of 800 gives 0.5, so a tap at x = 100
    // becomes server x 5000, or world x 200.
    const engine::Vector2 target = TapToServer(TextureScale(400, _curminimap->MINIWIDTH),
                                               TextureScale(430, _curminimap->MINIHEIGH), local.x, local.y);
    // Running auto-play stops before either way of travelling starts, so it cannot cancel the new
    // one.
    StopAutoPlay();
    ShowHiddenMount();
    RoleInfo* role = PlayerManager::characterInfo;
    const int32_t map = _curminimap->MAP_ID;
    // Without role data the current map is unknown, so the tap is handled as one on another map.
    if (!role || int64_t(role->map_id) != map) {
        if (MapWorldLinks::PlayerFollowing()) CServicesTeam::SendFollowSelf(0);
        // The cross-map call gets whole server units, cut toward zero: 5000.7 becomes 5000. They
        // are copied into the callback, which may run after this panel has closed.
        const int32_t x = int32_t(target.x), y = int32_t(target.y);
        // Once the request is away, auto-play takes the player across to the tapped spot.
        CServicesMap::SendMapTransfer(map, 1, [map, x, y] {
            if (MapManager::CrossMapMoveTo) MapManager::CrossMapMoveTo(map, x, y);
        }, 0, 0, 0);
    } else if (Pad_Map::AutoMoveTo) {
        // On the player's own map a plain walk is enough; it takes world units, hence the division
        // by 25 that the cross-map call does not have.
        Pad_Map::AutoMoveTo(target.x / 25.0f, target.y / 25.0f);
    }
    ShowPad(false);
    if (role) role->AutoUseTreasureMap(false);
}
