#include "world/scene/ui/mapPanel.h"

#include <algorithm>
#include <string>

#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "config/TextPieces.h"
#include "config/ItemInfoData.h"
#include "engine/Log.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/ui/Pad_Map.h"

using engine::Field;
using engine::Method;

CORV_TYPE(mapLine, engine::Behaviour, Field("level", &mapLine::level), Field("nameLab", &mapLine::nameLab),
          Field("camp", &mapLine::camp), Method("onClickTransport", &mapLine::onClickTransport));
CORV_TYPE(mapPanel, PadBase, Field("linetemplate", &mapPanel::linetemplate), Field("lineparent", &mapPanel::lineparent),
          Field("_mapName", &mapPanel::_mapName), Field("_mapPos", &mapPanel::_mapPos), Field("line", &mapPanel::line),
          Field("templateBg", &mapPanel::templateBg), Field("itemCont", &mapPanel::itemCont),
          Method("OnClickClose", &mapPanel::OnClickClose));

namespace {

const T_base_map* MapRow(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(id) : nullptr;
}

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string F1(float v) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.1f", double(v));
    return buf;
}

}  // namespace

void mapLine::onClickTransport() {
    CORV_HOTFIX_HOOK(void, "__mapLine__onClickTransport_Void__Delegate", this);
    if (!MapInfo || !buttonEnabled) return;
    if (Pad_Map* small = Pad_Map::Instance()) small->OnChangeMap(MapInfo->MAP_ID);
    GoToMapBack(*MapInfo);
}

void mapLine::GoToMapBack(const T_base_map& mapInfo) {
    const MapManager* maps = MapManager::Instance();
    if (!maps || !MapRow(maps->currentId)) return;
    CServicesMap::SendMapTransfer(mapInfo.MAP_ID, 1, nullptr, 0, 0, 0);
}

void mapLine::SetButtonEnable(bool enable_) {
    buttonEnabled = enable_;
    if (auto t = gameObject()->transform()->Find("Button"))
        if (auto b = t->gameObject()->GetComponent<UIButton>()) b->SetEnabled(enable_);
}

void mapPanel::Start() {
    PadBase::Start();
    // The drop row exists before any map is shown.
    if (awardItems.empty()) creatckbag();
    if (!_worldMalList.empty()) return;
    if (const auto* c = LoadConfigManager::MapContainer)
        for (const T_base_map& row : c->list)
            if (row.TYPE == 1 && row.MAP_SHOW == 1) _worldMalList.push_back(&row);
    std::stable_sort(_worldMalList.begin(), _worldMalList.end(), [](const T_base_map* a, const T_base_map* b) {
        return a->LEVEL != b->LEVEL ? a->LEVEL < b->LEVEL : a->MAP_ID < b->MAP_ID;
    });
    for (size_t i = 0; i < _worldMalList.size() && linetemplate && lineparent; ++i) {
        auto go = engine::Instantiate(linetemplate->gameObject(), lineparent->transform());
        go->SetName("map_" + std::to_string(_worldMalList[i]->MAP_ID));
        auto row = go->GetComponent<mapLine>();
        row->index = int32_t(i);
        row->MapInfo = _worldMalList[i];
        SetText(row->nameLab, _worldMalList[i]->NAME);
        SetText(row->level, std::to_string(_worldMalList[i]->LEVEL) + "级");
        if (auto t = go->transform()->Find("Button"))
            if (auto b = t->gameObject()->GetComponent<UIButton>())
                EventDelegate::Set(b->onClick, EventDelegate(row, "onClickTransport"));
        go->SetActive(true);
        rows.push_back(row);
    }
    CheckMapLevel();
}

void mapPanel::CheckMapLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    for (auto& r : rows)
        if (r && r->MapInfo) r->SetButtonEnable(r->MapInfo->LEVEL < 0 || level >= r->MapInfo->LEVEL);
}

void mapPanel::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    const MapManager* maps = MapManager::Instance();
    _selectId = maps ? maps->currentId : 0;
    OnChangeMap(_selectId);
    SetLine(maps ? uint32_t(maps->currentLine) : 0u);
    const engine::Vector2 pos = MapManager::PlayerServerPos();
    SetText(_mapPos, "(" + F1(pos.x) + "," + F1(pos.y) + ")");
    CheckMapLevel();
}

void mapPanel::OnChangeMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__mapPanel__OnChangeMap_Int32_Void__Delegate", this, mapid);
    nowMapData = MapRow(mapid);
    if (!nowMapData) {
        // A map without a row shows nothing.
        if (mapid != 0) engine::LogError("map panel: map " + std::to_string(mapid) + " has no row");
        SetText(_mapName, "");
        SetText(line, "");
        return;
    }
    SetText(_mapName, nowMapData->NAME);
    SetLine(choseIndex);
    _initMapItem();
}

std::vector<engine::Ref<GuiBagItem>> mapPanel::CreateGuiBagItems(const engine::Ref<engine::GameObject>& container,
                                                                 int column, float width) {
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

void mapPanel::creatckbag() {
    awardItems.clear();
    if (!itemCont) return;
    for (engine::Transform* child : std::vector<engine::Transform*>(itemCont->transform()->children()))
        engine::DestroyImmediate(engine::Ref<engine::Object>(child->gameObject()));
    awardItems = CreateGuiBagItems(itemCont, kDropCells, kDropCellWidth);
}

void mapPanel::_initMapItem() {
    if (!nowMapData) return;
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
    for (; next < awardItems.size(); ++next)
        if (awardItems[next]) awardItems[next]->SetValue(GuiBagItem::Value(std::monostate{}), false);
}

void mapPanel::SetLine(uint32_t line_num) {
    choseIndex = line_num;
    if (nowMapData) SetText(line, nowMapData->NAME + std::to_string(line_num) + "线(当前)");
    IsChangeLine = false;
}

void mapPanel::OnClickClose() { ShowPad(false); }
