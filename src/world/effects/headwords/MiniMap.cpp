/*
 * Shows the player's surroundings by sliding a map texture inside a panel, so that the player's
 * point stays at one spot. Icons, link marks and the path line sit in the texture's own space at
 * world position times scale, and the slide carries them along. OnChangeMap has to come first: it
 * makes the texture's clone, sets the scales and places the map's fixed marks. After that Update
 * moves the map while the player runs or attacks, and other code adds, moves and removes icons by
 * object id. DragMap stands apart and moves a target within set borders.
 */
#include "world/effects/headwords/MiniMap.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/GUIManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/player/PlayController.h"
#include "world/scene/MapGrid.h"
#include "world/scene/MapManager.h"

CORV_TYPE(MiniMap, engine::Behaviour, engine::Field("minimapPanel", &MiniMap::minimapPanel),
          engine::Field("minimapTexture", &MiniMap::minimapTexture), engine::Field("PlayIcon", &MiniMap::PlayIcon),
          engine::Field("RemoteIcon", &MiniMap::RemoteIcon), engine::Field("NpcIcon", &MiniMap::NpcIcon),
          engine::Field("LinkIcon", &MiniMap::LinkIcon), engine::Field("MonsterIcon", &MiniMap::MonsterIcon),
          engine::Field("bossIcon", &MiniMap::bossIcon), engine::Field("mapName", &MiniMap::mapName),
          engine::Field("mapPos", &MiniMap::mapPos), engine::Field("Line", &MiniMap::Line));

CORV_TYPE(DragMap, UIDragDropItem, engine::Field("Scale", &DragMap::Scale), engine::Field("Target", &DragMap::Target),
          engine::Field("Target2", &DragMap::Target2), engine::Field("BorderX", &DragMap::BorderX),
          engine::Field("BorderY", &DragMap::BorderY), engine::Field("DragSpeed", &DragMap::DragSpeed));

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII. Loading and unloading a map texture both go through
// here, so the two use the same name.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A coordinate cut to a whole, non-negative number (shared with the main screen's place label).
long Whole(float v) { return v < 0 ? 0 : long(v); }

// Gives the ridden vehicle, or the player itself when there is none, so callers handle both alike.
// Null comes back only without a player controller; callers still have to check CacheTrans.
BaseController* Vehicle() {
    PlayController* pc = PlayController::Instance();
    if (!pc) return nullptr;
    BaseController* v = pc->GetVehicle();
    return v ? v : pc;
}

// Null means the type has no pool, as for the main character: adding then turns to a template and
// removing destroys the icon. An icon has to be removed with the type it was added with, or it
// lands in another type's pool.
std::deque<engine::Ref<engine::GameObject>>* PoolOf(MiniMap& m, eObjectType type, eMonsterType mt) {
    switch (type) {
    case eObjectType::RemoteCharacter: return &m.remoteIcons;
    case eObjectType::Monster: return mt == eMonsterType::Boss ? &m.bossIcons : &m.monsterIcons;
    case eObjectType::Npc: return &m.npcIcons;
    default: return nullptr;
    }
}

}  // namespace

MiniMap::MiniMap() { _instance = this; }

MiniMap* MiniMap::instance() {
    CORV_HOTFIX_HOOK(MiniMap*, "__MiniMap__get_instance_MiniMap__Delegate", nullptr);
    // The search below does not store what it finds, so it runs again on each call while _instance
    // is null. Callers must expect null when there is no main panel.
    if (_instance) return _instance;
    GUIManager* gui = GUIManager::Instance();
    PadBase* main = gui ? gui->MainGUIPanel() : nullptr;
    if (!main || !main->gameObject()) return nullptr;
    // The main screen's miniMap field of the game: the component its template carries.
    return main->gameObject()->GetComponentInChildren<MiniMap>(true).get();
}

MiniMap::~MiniMap() {
    // Only the registered map clears the pointer, so destroying an older one leaves a newer one
    // registered.
    if (_instance == this) _instance = nullptr;
}

void MiniMap::Awake() {
    CORV_HOTFIX_HOOK(void, "__MiniMap__Awake_Void__Delegate", this);
    _instance = this;
}

void MiniMap::Start() {
    CORV_HOTFIX_HOOK(void, "__MiniMap__Start_Void__Delegate", this);
    // The main screen can first show after the map was entered: the mini map catches up.
    if (_mapId == 0)
        if (MapManager* maps = MapManager::Instance(); maps && maps->currentId != 0) OnChangeMap(maps->currentId);
    // This follows the map change above because the player's icon is cloned under the map texture,
    // which OnChangeMap creates. If the icon is already listed, the call does nothing.
    if (PlayController* pc = PlayController::Instance(); pc && pc->CacheTrans && pc->IsInitial)
        AddMiniMapIcon(pc->GUID, eObjectType::MajorCharacter, pc->MonsterType, pc->CacheTrans->position());
}

// Fractions are cut, not rounded, and negatives become 0: x 12.9 and z -3.2 give "(12,0)".
std::string MiniMap::PosText(engine::Vector3 p) {
    CORV_HOTFIX_HOOK(std::string, "__MiniMap__PosText_Object_String__Delegate", nullptr, p);
    return fmt::format("({0},{1})", Whole(p.x), Whole(p.z));
}

void MiniMap::PlaceMap(engine::Vector3 world) {
    CORV_HOTFIX_HOOK(void, "__MiniMap__PlaceMap_Object_Void__Delegate", this, world);
    // The player's point inside the map is (x * Scale, z * _scaleY), so this offset always brings
    // it to (70, -70) in the parent. With Scale 0.5 and x 100 the map goes to 20, the player's
    // point lies at 50 within it, and the sum is 70. It relies on the clone having scale 1 and no
    // rotation.
    if (_miniMap) _miniMap->transform()->SetLocalPosition({70 - world.x * Scale, -70 - world.z * _scaleY, 0});
}

void MiniMap::OnChangeMap(int mapid) {
    CORV_HOTFIX_HOOK(void, "__MiniMap__OnChangeMap_Int32_Void__Delegate", this, mapid);
    const auto* maps = LoadConfigManager::MapContainer;
    const T_base_map* row = maps ? maps->dict.Get(mapid) : nullptr;
    if (!row) {
        // A caller error: the map shown stays as it is.
        engine::LogError(fmt::format("MiniMap: map {} is not in the map table", mapid));
        return;
    }
    for (auto& w : maplinkIcons)
        if (w) engine::Destroy(engine::Ref<engine::Object>(w->gameObject()));
    maplinkIcons.clear();
    // nowMapData is still the old row here, and its name is needed to release the old texture, so
    // this has to run before the new row is stored. Entering the same map again keeps the texture.
    if (nowMapData && mapid != _mapId) {
        DynamicUIManager::UnLoadDynamicUI(Lower(nowMapData->MININAME), eUnLoadSource::ReleaseResource);
        nowMapData = nullptr;
    }
    // Taken before _mapId is overwritten further down; afterwards the two would always be equal.
    const bool changed = mapid != _mapId;
    nowMapData = row;
    // The clone is made once and kept; later maps only swap its texture and scales. If no clone
    // could be made, _miniMap stays null and the next call tries again.
    if (!_miniMap) {
        engine::Ref<engine::GameObject> clone =
            minimapTexture ? engine::Instantiate(minimapTexture, minimapPanel ? engine::Ref<engine::Transform>(minimapPanel->transform())
                                                                               : engine::Ref<engine::Transform>{})
                           : engine::Ref<engine::GameObject>{};
        if (clone) {
            _miniMap = clone;
            _miniMap->transform()->SetLocalScale({1, 1, 1});
            _miniMap->transform()->SetLocalEulerAngles({0, 0, 0});
            // The path line lives in the map texture's space, so it is the clone's own line.
            if (engine::Ref<engine::LineRenderer> line = _miniMap->GetComponentInChildren<engine::LineRenderer>(true))
                Line = line;
            if (engine::Ref<UITexture> tex = _miniMap->GetComponent<UITexture>()) {
                DynamicUIManager::LoadTexture(Lower(row->MININAME), tex, {}, true, {});
                tex->SetDepth(2);
                // Scale is texture units per world unit: a width of 512 over a MINIWIDTH of 1024
                // gives 0.5. A zero in the table leaves the earlier scale and avoids dividing by
                // zero.
                if (row->MINIWIDTH) Scale = float(tex->width()) / float(row->MINIWIDTH);
                if (row->MINIHEIGH) _scaleY = float(tex->height()) / float(row->MINIHEIGH);
            }
        }
    } else if (changed) {
        if (engine::Ref<UITexture> tex = _miniMap->GetComponent<UITexture>())
            DynamicUIManager::LoadTexture(Lower(row->MININAME), tex, {}, true, {});
        if (row->MINIWIDTH) Scale = 512.0f / float(row->MINIWIDTH);
        if (row->MINIHEIGH) _scaleY = 512.0f / float(row->MINIHEIGH);
    }
    _mapId = mapid;
    if (mapName) mapName->SetText(common::GameTexts::Language("MiniName", std::to_string(row->MAP_ID)));
    // The table is grouped by map once, on the first call that finds rows. The groups hold
    // pointers into the table's list, so that list must stay in place as long as this object uses
    // them.
    if (_npcDic.empty())
        if (const auto* npcs = LoadConfigManager::NpcContainer)
            for (const T_base_npc& n : npcs->list) _npcDic[n.MAP_ID].push_back(&n);
    if (_miniMap)
        if (auto it = _npcDic.find(row->MAP_ID); it != _npcDic.end())
            for (const T_base_npc* n : it->second) {
                // TYPE 3 gets the link icon and TYPE 2 the monster icon; other rows get no fixed
                // mark. These marks are kept apart from mIconList, so removing an icon by id never
                // touches them.
                engine::Ref<engine::GameObject> tpl = n->TYPE == 3 ? LinkIcon : n->TYPE == 2 ? MonsterIcon
                                                                                           : engine::Ref<engine::GameObject>{};
                if (!tpl) continue;
                engine::Ref<engine::GameObject> m = engine::Instantiate(tpl, engine::Ref<engine::Transform>(_miniMap->transform()));
                if (!m) continue;
                m->transform()->SetLocalScale({1, 1, 1});
                // Table positions are divided by kGridScale to reach world units, then scaled like
                // the rest: a POS_X of 10 * kGridScale with Scale 0.5 lands at 5.
                m->transform()->SetLocalPosition(
                    {float(n->POS_X) / kGridScale * Scale, float(n->POS_Y) / kGridScale * _scaleY, 0});
                // The icon template needs a UIWidget on its root, since both the clipping and the
                // clean-up at the next map change work from this list.
                if (engine::Ref<UIWidget> w = m->GetComponent<UIWidget>()) maplinkIcons.push_back(w);
            }
    // Places the map at once, because Update leaves it alone until the player runs or attacks.
    if (const RoleInfo* role = PlayerManager::characterInfo) PlaceMap(role->pos);
    if (mapPos)
        if (BaseController* v = Vehicle(); v && v->CacheTrans) mapPos->SetText(PosText(v->CacheTrans->position()));
}

void MiniMap::Update() {
    CORV_HOTFIX_HOOK(void, "__MiniMap__Update_Void__Delegate", this);
    PlayController* pc = PlayController::Instance();
    if (!pc || !pc->CacheTrans || !_miniMap) return;
    // In other states the map keeps its last place; the next run or attack catches up, as the
    // position is compared with the last one used.
    if (pc->ObState != ObjectState::Run && pc->ObState != ObjectState::Attack) return;
    UpdatePlayerPosition();
}

void MiniMap::UpdatePlayerPosition() {
    CORV_HOTFIX_HOOK(void, "__MiniMap__UpdatePlayerPosition_Void__Delegate", this);
    BaseController* v = Vehicle();
    if (!v || !v->CacheTrans) return;
    const engine::Vector3 p = v->CacheTrans->position();
    if (p == pos) return;
    pos = p;
    PlaceMap(p);
    const float now = engine::Time().unscaledTime();
    // The map slides on every change of position, but the text is rewritten at most about five
    // times a second.
    if (now - lastUpdateTextTime > 0.2f) {
        lastUpdateTextTime = now;
        if (mapPos) mapPos->SetText(PosText(p));
    }
    CheckClip(now);
}

void MiniMap::CheckClip(float now) {
    CORV_HOTFIX_HOOK(void, "__MiniMap__CheckClip_Single_Void__Delegate", this, now);
    // Runs at most once a second, and only when the player has moved, since UpdatePlayerPosition
    // returns early otherwise.
    if (!(now - lastCheckTime > 1.0f)) return;
    lastCheckTime = now;
    if (!_mapPanel) _mapPanel = gameObject()->GetComponent<UIPanel>();
    if (!_mapPanel) return;
    const auto corners = _mapPanel->worldCorners();
    for (auto& w : maplinkIcons) {
        if (!w) continue;
        const engine::Vector3 c = w->worldCenter();
        // Corner 0 serves as the lower bound and corner 2 as the upper, which holds for a panel
        // that is not rotated. Only the icon's centre counts, so an icon half over the edge stays
        // visible while its centre is inside.
        const bool inside = corners[0].x <= c.x && c.x <= corners[2].x && corners[0].y <= c.y && c.y <= corners[2].y;
        if (w->gameObject()->activeSelf() != inside) w->gameObject()->SetActive(inside);
    }
}

void MiniMap::AddMiniMapIcon(uint32_t id, eObjectType obtype, eMonsterType mt, engine::Vector3 p) {
    CORV_HOTFIX_HOOK(void, "__MiniMap__AddMiniMapIcon_UInt32_eObjectType_eMonsterType_Vector3_Void__Delegate", this, id,
                     obtype, mt, p);
    // A second add for a listed id is ignored and does not move the icon; UpdatePos is the way to
    // move it.
    if (mIconList.count(id)) return;
    engine::Ref<engine::GameObject> icon;
    if (auto* pool = PoolOf(*this, obtype, mt); pool && !pool->empty() && pool->front()) {
        icon = pool->front();
        pool->pop_front();
        if (!icon->activeSelf()) icon->SetActive(true);
        // Icons wait in the pool at zero scale, as RemoveMiniMapIcon leaves them.
        if (icon->transform()->localScale() == engine::Vector3(0, 0, 0)) icon->transform()->SetLocalScale({1, 1, 1});
    }
    if (!icon && _miniMap) {
        engine::Ref<engine::GameObject> tpl;
        // Only the main character and bosses are cloned from a template. Other types depend on a
        // pooled icon; without one the id stays unlisted, so a later call can try again.
        if (obtype == eObjectType::MajorCharacter) tpl = PlayIcon;
        else if (obtype == eObjectType::Monster && mt == eMonsterType::Boss) tpl = bossIcon;
        if (tpl) icon = engine::Instantiate(tpl, engine::Ref<engine::Transform>(_miniMap->transform()));
    }
    if (!icon) return;
    if (_miniMap) icon->transform()->SetParent(engine::Ref<engine::Transform>(_miniMap->transform()), false);
    icon->transform()->SetLocalScale({1, 1, 1});
    // Listed before UpdatePos is called, because that method finds the icon by its id.
    mIconList[id] = icon;
    UpdatePos(id, obtype, mt, p);
}

void MiniMap::UpdatePos(uint32_t id, eObjectType type, eMonsterType arg2, engine::Vector3 p) {
    CORV_HOTFIX_HOOK(void, "__MiniMap__UpdatePos_UInt32_eObjectType_eMonsterType_Vector3_Void__Delegate", this, id,
                     type, arg2, p);
    auto it = mIconList.find(id);
    if (it == mIconList.end() || !it->second) return;
    engine::Transform& t = *it->second->transform();
    // The heading about the vertical axis becomes a turn in the map's plane with the sign
    // reversed: a yaw of 90 gives a z angle of -90. While riding, the vehicle's heading is used.
    if (type == eObjectType::MajorCharacter)
        if (BaseController* v = Vehicle(); v && v->CacheTrans)
            t.SetLocalEulerAngles({0, 0, -v->CacheTrans->localEulerAngles().y});
    // The position is relative to the map texture, so an object that stands still needs no update
    // when the map slides.
    t.SetLocalPosition({p.x * Scale, p.z * _scaleY, 0});
}

void MiniMap::RemoveMiniMapIcon(uint32_t id, eObjectType obtype, eMonsterType montype) {
    CORV_HOTFIX_HOOK(void, "__MiniMap__RemoveMiniMapIcon_UInt32_eObjectType_eMonsterType_Void__Delegate", this, id,
                     obtype, montype);
    auto it = mIconList.find(id);
    if (it == mIconList.end()) return;
    // The reference is copied first, since erasing the entry makes the iterator invalid.
    engine::Ref<engine::GameObject> icon = it->second;
    mIconList.erase(it);
    if (!icon) return;
    icon->transform()->SetLocalScale({0, 0, 0});
    if (auto* pool = PoolOf(*this, obtype, montype)) pool->push_back(icon);
    else engine::Destroy(engine::Ref<engine::Object>(icon));
}

void MiniMap::ShowLine(const std::vector<MapGrid>& path, int currentIndex) {
    CORV_HOTFIX_HOOK(void, "__MiniMap__ShowLine_List_Int32_Void__Delegate", this, path, currentIndex);
    PosList.clear();
    if (!Line) return;
    // An index equal to the path's size is allowed and means no cells are left; the line is then
    // the player's point alone.
    if (currentIndex < 0 || currentIndex > int(path.size())) {
        engine::LogError(fmt::format("MiniMap: path index {} outside a path of {} cells", currentIndex, path.size()));
        return;
    }
    // Runs from the goal back to the current cell, so that the player's point can close the line.
    // For 5 cells and index 3 it adds cells 4 and 3, and the line has 3 points. The signed counter
    // lets an empty path skip the loop.
    for (int i = int(path.size()) - 1; i >= currentIndex; --i) {
        const MapGrid& g = path[size_t(i)];
        PosList.push_back({float(g.X) / kGridScale * Scale, float(g.Y) / kGridScale * _scaleY, 0});
    }
    // The line always ends at the player (at the map's origin while there is none).
    engine::Vector3 me;
    if (PlayController* pc = PlayController::Instance(); pc && pc->CacheTrans) me = pc->CacheTrans->position();
    PosList.push_back({me.x * Scale, me.z * _scaleY, 0});
    // The count has to be set first, because SetPosition fills only points that already exist.
    Line->SetPositionCount(int(PosList.size()));
    for (size_t i = 0; i < PosList.size(); ++i) Line->SetPosition(int(i), PosList[i]);
}

// ---------------------------------------------------------------- DragMap

void DragMap::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__DragMap__OnEnable_Void__Delegate", this);
    UIDragDropItem::OnEnable();
    if (engine::Ref<UITexture> tex = gameObject()->GetComponent<UITexture>()) {
        // The size follows a 1280 by 720 base: Scale 2 gives 2560 by 1440.
        tex->SetWidth(Scale * 1280);
        tex->SetHeight(Scale * 720);
    }
}

void DragMap::OnDrag(engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__DragMap__OnDrag_Object_Void__Delegate", this, delta);
    // DragSpeed is applied here only; a direct call of OnDragDropMove moves by the plain delta.
    OnDragDropMove(delta * DragSpeed);
}

void DragMap::OnDragDropMove(engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__DragMap__OnDragDropMove_Object_Void__Delegate", this, delta);
    if (!Target) return;
    // The delta is turned into the target's own axes as a direction, so the target's scale does
    // not change its length.
    engine::Vector3 p = Target->localPosition() + Target->InverseTransformDirection({delta.x, delta.y, 0});
    // Each border holds its minimum in x and its maximum in y. With BorderX (-100, 100) a position
    // of 130 is set to 100; the minimum has to be no greater than the maximum.
    if (p.x > BorderX.y) p.x = BorderX.y;
    if (p.x < BorderX.x) p.x = BorderX.x;
    if (p.y > BorderY.y) p.y = BorderY.y;
    if (p.y < BorderY.x) p.y = BorderY.x;
    Target->SetLocalPosition(p);
}
