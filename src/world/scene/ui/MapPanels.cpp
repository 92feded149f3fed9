// The small map, the world map and their rows.
#include <algorithm>
#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_worldmap.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapData.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"
#include "world/scene/ui/MapPanelRows.h"
#include "world/scene/ui/Pad_Map.h"
#include "world/scene/ui/Pad_WorldMap.h"

using engine::Field;
using engine::Method;

CORV_TYPE(mapNpcMonsterInfo, engine::Behaviour, Field("nameInfo", &mapNpcMonsterInfo::nameInfo),
          Field("parnet", &mapNpcMonsterInfo::parnet), Method("OnClickTransfer", &mapNpcMonsterInfo::OnClickTransfer));
CORV_TYPE(template_choseline, engine::Behaviour, Field("point", &template_choseline::point),
          Field("lineword", &template_choseline::lineword), Field("index", &template_choseline::index),
          Method("OnClickLine", &template_choseline::OnClickLine));
CORV_TYPE(Pad_Map, PadBase, Field("mapName", &Pad_Map::mapName), Field("line", &Pad_Map::line),
          Field("choseLineParent", &Pad_Map::choseLineParent), Field("template_chose", &Pad_Map::template_chose),
          Field("nChoseLine", &Pad_Map::nChoseLine), Field("selectPanel", &Pad_Map::selectPanel),
          Field("npcTemplate", &Pad_Map::npcTemplate), Field("npcAndMonsterGrid", &Pad_Map::npcAndMonsterGrid),
          Method("OnClickChoseLine", &Pad_Map::OnClickChoseLine), Method("OnClickReqLine", &Pad_Map::OnClickReqLine),
          Method("OnClickCancenl", &Pad_Map::OnClickCancenl), Method("OpenWorldMap", &Pad_Map::OpenWorldMap),
          Method("Close", &Pad_Map::Close));
CORV_TYPE(tempWorldMap, engine::Behaviour, Field("Name", &tempWorldMap::Name), Field("Level", &tempWorldMap::Level),
          Field("Parent", &tempWorldMap::Parent), Method("OnClickButton", &tempWorldMap::OnClickButton));
CORV_TYPE(Pad_WorldMap, PadBase, Field("MapName", &Pad_WorldMap::MapName),
          Field("TempWorldMap", &Pad_WorldMap::TempWorldMap), Field("Parent", &Pad_WorldMap::ParentGo),
          Field("MiniMap", &Pad_WorldMap::MiniMap), Field("MiniMapTex", &Pad_WorldMap::MiniMapTex),
          Field("MiniMapName", &Pad_WorldMap::MiniMapName), Field("npcTemplate", &Pad_WorldMap::npcTemplate),
          Field("npcTransformGrid", &Pad_WorldMap::npcTransformGrid),
          Method("CloseMiniMap", &Pad_WorldMap::CloseMiniMap), Method("OnClickMap", &Pad_WorldMap::OnClickMap));

namespace {

engine::Ref<Pad_Map> s_smallMap;
engine::Ref<Pad_WorldMap> s_worldMap;

const T_base_map* MapRow(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(id) : nullptr;
}

// A language text, or the fallback while the language table has none.
std::string Text(std::string_view group, std::string_view key, std::string fallback) {
    std::string t = common::GameTexts::Language(group, key);
    if (t.empty() || t.find("no group,key :") != std::string::npos) return fallback;
    return t;
}

std::string Format0(std::string f, const std::string& v) {
    if (size_t at = f.find("{0}"); at != std::string::npos) f.replace(at, 3, v);
    return f;
}

std::string MapTitle(const T_base_map& row) { return Text("MapName", std::to_string(row.MAP_ID), row.NAME); }

void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Row i of a list: made from the template under the parent on first need, named name_i.
template <class T>
engine::Ref<T> RowAt(std::vector<engine::Ref<T>>& rows, size_t i, const engine::Ref<T>& templ,
                     const engine::Ref<engine::GameObject>& parent, const std::string& name) {
    while (rows.size() <= i) {
        if (!templ || !parent) return {};
        auto go = engine::Instantiate(templ->gameObject(), parent->transform());
        go->SetName(name + "_" + std::to_string(rows.size()));
        rows.push_back(go->template GetComponent<T>());
    }
    return rows[i];
}

// The buttons of a copied row call the copy's own component.
void BindButton(engine::Ref<engine::GameObject> row, std::string_view child, engine::Ref<engine::Behaviour> target,
                const std::string& method) {
    auto t = row->transform()->Find(std::string(child));
    if (!t) return;
    if (auto b = t->gameObject()->GetComponent<UIButton>()) EventDelegate::Set(b->onClick, EventDelegate(target, method));
}

void FillNpcRows(std::vector<engine::Ref<mapNpcMonsterInfo>>& rows, const engine::Ref<mapNpcMonsterInfo>& templ,
                 const engine::Ref<engine::GameObject>& grid, int32_t mapId, engine::Ref<Pad_Map> owner) {
    MapData* data = MapData::Get();
    if (!data) return;
    data->SetCurrentNpcDic(mapId);
    const auto& npcs = data->GetCurrentNpcDic();
    for (size_t i = 0; i < npcs.size(); ++i) {
        auto row = RowAt(rows, i, templ, grid, "npc");
        if (!row) return;
        row->parnet = owner;
        row->gameObject()->SetActive(true);
        BindButton(row->gameObject(), "BtnTransfer", row, "OnClickTransfer");
        row->SetNpcInfo(*npcs[i]);
    }
    for (size_t i = npcs.size(); i < rows.size(); ++i)
        if (rows[i]) rows[i]->gameObject()->SetActive(false);
}

}  // namespace

// ---- rows ----

void mapNpcMonsterInfo::SetNpcInfo(const T_base_npc& npc) {
    CORV_HOTFIX_HOOK(void, "__mapNpcMonsterInfo__SetNpcInfo_T_base_npc_Void__Delegate", this, &npc);
    const std::string id = std::to_string(npc.NPC_ID);
    const std::string title = Text("NpcTitle", id, "");
    SetText(nameInfo, "[FFFCAF]" + Text("NpcName", id, npc.NAME) + "[-][68FF54]" + title);
    _npcID = npc.NPC_ID;
    _monsterID = 0;
    pos = engine::Vector2(float(npc.POS_X), float(npc.POS_Y));
}

void mapNpcMonsterInfo::SetMonsterInfo(const T_base_scene_monster& boss) {
    CORV_HOTFIX_HOOK(void, "__mapNpcMonsterInfo__SetMonsterInfo_T_base_scene_monster_Void__Delegate", this, &boss);
    SetText(nameInfo, "[FFFCAF]" + boss.NAME + "[-]");
    _npcID = 0;
    _monsterID = boss.SCENE_MONSTER_ID;
    pos = {};
}

void mapNpcMonsterInfo::DoTransfer() {
    if (_npcID != 0) {
        CServicesMap::Transfer(_npcID, 0, 1, 0, 0);
        const int32_t npc = _npcID;
        // Walking up to the NPC after arriving comes with auto-play.
        NetSocket::Handler::SMapTransferHandler::actionBack = [npc] {
            engine::LogInfo("arrived for MoveToNpc_" + std::to_string(npc));
        };
    } else if (_monsterID != 0) {
        CServicesMap::Transfer(_monsterID, 7, 1, int32_t(pos.x), int32_t(pos.y));
    }
}

void mapNpcMonsterInfo::OnClickTransfer() {
    CORV_HOTFIX_HOOK(void, "__mapNpcMonsterInfo__OnClickTransfer_Void__Delegate", this);
    if (VipLevel >= 3) {
        DoTransfer();
        return;
    }
    const GameConst* gc = GameManager::GameConst;
    const int64_t items = gc ? BagPacks::Instance().GetItemCount(gc->TransferItemId()) : 0;
    if (items < 1) {
        PopTip(Text("map", "TransferTips_1", "传送需要传送符"));
        return;
    }
    engine::Ref<mapNpcMonsterInfo> self(this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolSystemTip) {
        DoTransfer();
        return;
    }
    tips->ToolSystemTip->Show(Text("map", "TransferTips_0", "是否消耗传送符传送"), [self] {
        if (mapNpcMonsterInfo* row = self.get()) row->DoTransfer();
    }, [] {});
}

void template_choseline::UpdateState() {
    SetText(lineword, std::to_string(index + 1) + Text("Smallmap", "line2", "线"));
    if (busy >= 81) SetText(point, Text("Smallmap", "Hot", "火爆"));
    else if (busy >= 51) SetText(point, Text("Smallmap", "Crowded", "拥挤"));
    else SetText(point, Text("Smallmap", "Fluent", "流畅"));
}

void template_choseline::OnClickLine() {
    Pad_Map* map = Pad_Map::Instance();
    if (!map) return;
    if (map->selectPanel) map->selectPanel->SetActive(true);
    map->selectLine = static_cast<uint32_t>(index + 1);
}

// ---- small map ----

Pad_Map* Pad_Map::Instance() { return s_smallMap.get(); }

void Pad_Map::Awake() {
    PadBase::Awake();
    s_smallMap = engine::Ref<Pad_Map>(this);
}

void Pad_Map::OnDestroy() {
    if (s_smallMap.get() == this) s_smallMap.reset();
    PadBase::OnDestroy();
}

void Pad_Map::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__ShowPad_Boolean_Void__Delegate", this, isShow);
    const MapManager* maps = MapManager::Instance();
    _currentMapId = maps ? maps->currentId : 0;
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    OnChangeMap(_currentMapId);
    if (nowMapData) SetText(mapName, MapTitle(*nowMapData));
}

void Pad_Map::SetLine(int) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__SetLine_Int32_Void__Delegate", this, 0);
    const MapManager* maps = MapManager::Instance();
    if (!nowMapData || !maps) return;
    SetText(line, Format0(Text("Smallmap", "line4", "当前{0}线"), std::to_string(maps->currentLine)));
}

void Pad_Map::OnChangeMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnChangeMap_Int32_Void__Delegate", this, mapid);
    _currentMapId = mapid;
    nowMapData = MapRow(mapid);
    if (!nowMapData) {
        // A map without a row shows nothing (map 0: none entered yet).
        if (mapid != 0) engine::LogError("small map: map " + std::to_string(mapid) + " has no row");
        SetText(mapName, "");
        SetText(line, "");
        for (auto& r : mapNpcAndMonsterInfoList)
            if (r) r->gameObject()->SetActive(false);
        return;
    }
    _scale = nowMapData->MINIWIDTH > 0 ? 400.0f / float(nowMapData->MINIWIDTH) : 0.0f;
    _scaleY = nowMapData->MINIHEIGH > 0 ? 430.0f / float(nowMapData->MINIHEIGH) : 0.0f;
    OnClickShowInfo(false);
    SetLine(0);
}

void Pad_Map::OnClickShowInfo(bool isMonster) {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickShowInfo_Boolean_Void__Delegate", this, isMonster);
    Currindex = isMonster ? 2 : 1;
    if (!isMonster) FillNpcRows(mapNpcAndMonsterInfoList, npcTemplate, npcAndMonsterGrid, _currentMapId,
                                engine::Ref<Pad_Map>(this));
}

void Pad_Map::OnClickChoseLine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickChoseLine_Void__Delegate", this);
    if (!nChoseLine) return;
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
    const int count = row ? std::max(0, row->LINE_NUM) : 0;
    for (int i = 0; i < count; ++i) {
        auto r = RowAt(lineRows, size_t(i), template_chose, choseLineParent, "line");
        if (!r) break;
        r->index = i;
        r->gameObject()->SetActive(true);
        if (auto b = r->gameObject()->GetComponent<UIButton>())
            EventDelegate::Set(b->onClick, EventDelegate(r, "OnClickLine"));
        r->UpdateState();
    }
    for (size_t i = size_t(count); i < lineRows.size(); ++i)
        if (lineRows[i]) lineRows[i]->gameObject()->SetActive(false);
}

void Pad_Map::OnClickReqLine() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OnClickReqLine_Void__Delegate", this);
    const MapManager* maps = MapManager::Instance();
    if (maps && selectLine != 0 && int32_t(selectLine) != maps->currentLine) CServicesMap::SendChangeLine(int(selectLine));
    else PopTip("已是当前路线");
    OnClickCancenl();
}

void Pad_Map::OnClickCancenl() {
    if (selectPanel) selectPanel->SetActive(false);
    if (nChoseLine) nChoseLine->SetActive(false);
}

void Pad_Map::OpenWorldMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_Map__OpenWorldMap_Void__Delegate", this);
    auto* m = MsgThreeParam<bool, bool, std::function<void()>>::Allocate(39020, true, false, std::function<void()>());
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgThreeParam<bool, bool, std::function<void()>>::Release(m);
}

void Pad_Map::Close() { ShowPad(false); }

// ---- world map ----

engine::Vector3 tempWorldMap::GetPosition(const std::string& str) {
    const size_t comma = str.find(',');
    if (comma == std::string::npos || str.find(',', comma + 1) != std::string::npos) return {};
    auto num = [](const std::string& s) {
        try {
            size_t used = 0;
            const int v = std::stoi(s, &used);
            return used == s.size() ? float(v) : 0.0f;
        } catch (const std::exception&) {
            return 0.0f;
        }
    };
    return engine::Vector3(num(str.substr(0, comma)), num(str.substr(comma + 1)), 0.0f);
}

void tempWorldMap::SetInfo(const T_base_worldmap& data) {
    Config = &data;
    gameObject()->transform()->SetLocalPosition(GetPosition(data.POS_A));
    const T_base_map* row = MapRow(data.MAP_ID);
    SetText(Name, row ? MapTitle(*row) : Text("MapName", std::to_string(data.MAP_ID), ""));
    const std::string lv = Text("common", "level", "级");
    SetText(Level, std::to_string(data.MIN_LEVEL) + lv + "-" + std::to_string(data.MAX_LEVEL) + lv);
}

void tempWorldMap::OnClickButton() {
    CORV_HOTFIX_HOOK(void, "__tempWorldMap__OnClickButton_Void__Delegate", this);
    if (!Config || !Parent) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    if (Config->MIN_LEVEL < 0 || level >= Config->MIN_LEVEL) Parent->ShowMiniMap(Config->MAP_ID);
    else PopTip(Format0(Text("map", "lvllim", "{0}级开放"), std::to_string(Config->MIN_LEVEL)));
}

Pad_WorldMap* Pad_WorldMap::Instance() { return s_worldMap.get(); }

void Pad_WorldMap::Awake() {
    PadBase::Awake();
    s_worldMap = engine::Ref<Pad_WorldMap>(this);
}

void Pad_WorldMap::Start() {
    PadBase::Start();
    UpdateWorldMap();
    SetText(MapName, Text("map", "MapName", "世界地图"));
}

void Pad_WorldMap::OnEnable() {
    PadBase::OnEnable();
    if (MiniMap) MiniMap->SetActive(false);
}

void Pad_WorldMap::OnDestroy() {
    CloseMiniMap();
    if (s_worldMap.get() == this) s_worldMap.reset();
    PadBase::OnDestroy();
}

void Pad_WorldMap::UpdateWorldMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__UpdateWorldMap_Void__Delegate", this);
    const auto* c = LoadConfigManager::WorldMapContainer;
    const size_t count = c ? c->list.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        auto e = RowAt(WorldList, i, TempWorldMap, ParentGo, "map");
        if (!e) return;
        e->gameObject()->SetName("map_" + std::to_string(c->list[i].MAP_ID));
        e->Parent = engine::Ref<Pad_WorldMap>(this);
        e->gameObject()->SetActive(true);
        BindButton(e->gameObject(), "Icon", e, "OnClickButton");
        e->SetInfo(c->list[i]);
    }
    for (size_t i = count; i < WorldList.size(); ++i)
        if (WorldList[i]) WorldList[i]->gameObject()->SetActive(false);
}

void Pad_WorldMap::CloseMiniMap() {
    if (MiniMap) MiniMap->SetActive(false);
    if (_curminimap) DynamicUIManager::UnLoadDynamicUI(config::ToLowerAscii(_curminimap->MININAME), eUnLoadSource::PanelClose);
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
    _curminimap = row;
    SetText(MiniMapName, MapTitle(*row));
    mapId = mapid;
    if (MiniMap) MiniMap->SetActive(true);
    if (MiniMapTex) {
        engine::Ref<Pad_WorldMap> self(this);
        DynamicUIManager::LoadTexture(config::ToLowerAscii(row->MININAME), MiniMapTex, [] {}, false, [mapid] {
            engine::LogWarning("world map: no picture for map " + std::to_string(mapid));
        });
        MiniMapTex->SetDimensions(400, 430);
    }
    OnClickShowInfo();
}

void Pad_WorldMap::OnClickShowInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__OnClickShowInfo_Void__Delegate", this);
    FillNpcRows(mapNpcInfoList, npcTemplate, npcTransformGrid, mapId, {});
}

void Pad_WorldMap::OnClickMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_WorldMap__OnClickMap_Void__Delegate", this);
    if (!_curminimap) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t target = _curminimap->MAP_ID;
    if (!role || int64_t(role->map_id) != target) {
        // The cross-map walk to the tapped spot is auto-play's; the transfer gets there first.
        CServicesMap::SendMapTransfer(target, 1, [] {}, 0, 0, 0);
    }
    ShowPad(false);
}
