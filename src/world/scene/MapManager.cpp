/*
 * Keeps the state of the player's current map and applies the rules that depend on it: exits, jump
 * points, home entries, water points, PK areas and routes to other maps. One instance is reached
 * through s_instance, which Awake sets before it fills the route and special-map lookups; other
 * lookups are built on first use. processMapChange hands a change to the step machine, and
 * OnChangeMap records the new currentId that the queries and proximity checks read. Proximity
 * checks work in server units, which are world units times Astar::Scale.
 */
#include "world/scene/MapManager.h"
#include "world/scene/MapWorldLinks.h"

#include <cmath>

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_active_transform.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_home_entry.h"
#include "config/tables/T_base_jct.h"
#include "config/tables/T_base_jump_point.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_map_entry.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "core/data/GameDataManager.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "features/activity/CServicesSlzd.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/instance/CServicesInstance.h"
#include "features/pvp/CServicesCross.h"
#include "features/prestige/BedInfo.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "protocol/proto/scene.pb.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/SceneEffect.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

// Empty before the first manager exists and after the current one is destroyed, so users of
// Instance have to test for null.
engine::Ref<MapManager> s_instance;

// Null stands both for a table that is not loaded and for an id without a row, so callers need
// only one test.
const T_base_map* MapRow(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(id) : nullptr;
}

uint32_t PlayerLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without role data the level is 0, which closes every map with a positive LEVEL.
    return role ? static_cast<uint32_t>(role->level) : 0u;
}

// The comma keeps pairs apart: (1, 23) gives "1,23" and (12, 3) gives "12,3".
std::string Key(int32_t a, int32_t b) { return std::to_string(a) + "," + std::to_string(b); }

bool Has(const std::vector<std::string>& v, const std::string& k) {
    for (const std::string& s : v)
        if (s == k) return true;
    return false;
}

void Erase(std::vector<std::string>& v, const std::string& k) {
    for (auto it = v.begin(); it != v.end(); ++it)
        if (*it == k) {
            // Only the first match goes. The return is also needed because erase invalidates the
            // iterator.
            v.erase(it);
            return;
        }
}

// Whole-text int32 conversion; nothing for anything else.
std::optional<int32_t> ParseInt(std::string_view s) {
    if (s.empty()) return std::nullopt;
    size_t i = 0;
    bool neg = false;
    if (s[0] == '-' || s[0] == '+') {
        neg = s[0] == '-';
        i = 1;
    }
    // A sign with no digits after it is not a number.
    if (i >= s.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        // Stopping here keeps the 64-bit sum from overflowing on long input. 2147483648 itself
        // must pass, because with a minus sign it is the smallest int32; without one the range
        // test below refuses it.
        if (v > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    v = neg ? -v : v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

// Lenient: non-numbers give 0.
int32_t LenientInt(std::string_view s) { return ParseInt(s).value_or(0); }

std::optional<float> ParseFloat(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // The whole text must be used up: "1.5" passes, while "1.5x" stops at the x and is refused.
    if (end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

std::optional<engine::Vector3> ParseTriple(const std::string& s) {
    auto p = config::SplitKeep(s, ',');
    // Exactly three numbers are needed, so "1,2" gives nothing and is not padded with a zero.
    if (p.size() != 3) return std::nullopt;
    auto x = ParseFloat(p[0]), y = ParseFloat(p[1]), z = ParseFloat(p[2]);
    if (!x || !y || !z) return std::nullopt;
    return engine::Vector3(*x, *y, *z);
}

// The higher cross-server boss copy, entered only with its map's resources present.
constexpr int32_t kCrossBossHighMap = 52510;

float Dist(engine::Vector2 a, float x, float y) {
    const float dx = a.x - x, dy = a.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

CORV_TYPE(MapManager, engine::Behaviour);

MapManager::MapManager() = default;
MapManager::~MapManager() = default;

void PlayerMapInfo::UpdateMapID(int32_t mapid) {
    CORV_HOTFIX_HOOK(void, "__PlayerMapInfo__UpdateMapID_Int32_Void__Delegate", this, mapid);
    MapID = mapid;
}

// Overwrites every field from the message, so nothing of the previous map is left. Positions stay
// in server units; DoExitBattleHandler converts them.
void PlayerMapInfo::UpdateMapData(const Com::Message::S_ENTER_MAP& msg) {
    CORV_HOTFIX_HOOK(void, "__PlayerMapInfo__UpdateMapData_S_ENTER_MAP_Void__Delegate", this, msg);
    UnfinishedIns = msg.unfinishedins();
    MapID = msg.mapid();
    PosX = msg.posx();
    PosY = msg.posy();
    InstanceID = msg.instanceid();
    BattleType = msg.battletype();
    Line = msg.line();
}

MapManager* MapManager::Instance() {
    CORV_HOTFIX_HOOK(MapManager*, "__MapManager__get_Instance_MapManager__Delegate", nullptr);
    return s_instance.get();
}

engine::Routine MapManager::onMapChangeBegin(int32_t newMapID, int32_t iid, std::function<void()> onFin) {
    CORV_HOTFIX_HOOK(engine::Routine, "__MapManager__onMapChangeBegin_Int32_Int32_Action_IEnumerator__Delegate", this,
                     newMapID, iid, onFin);
    // The coroutine body is a separate function, which keeps the hook above out of it.
    return onMapChangeBeginSteps(newMapID, iid, onFin);
}

// onFin is taken by value, so the coroutine holds its own copy and does not depend on the
// caller's.
engine::Routine MapManager::onMapChangeBeginSteps(int32_t /*newMapID*/, int32_t /*iid*/, std::function<void()> onFin) {
    // The callback runs before the one-frame wait, not after it.
    if (onFin) onFin();
    co_await engine::NextFrame{};
}

MapManager& MapManager::CreateInstance() {
    CORV_HOTFIX_HOOK(MapManager&, "__MapManager__CreateInstance_MapManager__Delegate", nullptr);
    // Repeated calls return the same manager and never make a second object.
    if (MapManager* m = s_instance.get()) return *m;
    auto go = engine::GameObject::Create("MapManager");
    // A manager of its own outlives scene changes like the one the map scene supplies.
    engine::DontDestroyOnLoad(go);
    auto added = go->AddComponent<MapManager>();
    // Set here as well as in Awake, so the instance is known on return even if Awake has not run
    // yet.
    s_instance = added;
    return *added.get();
}

void MapManager::DestroyInstance() {
    CORV_HOTFIX_HOOK(void, "__MapManager__DestroyInstance_Void__Delegate", nullptr);
    if (MapManager* m = s_instance.get()) {
        // Cleared before the object is destroyed, so code that runs during the destruction already
        // sees no instance.
        s_instance.reset();
        engine::DestroyImmediate(m->gameObject());
    }
}

void MapManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__MapManager__Awake_Void__Delegate", this);
    if (MapManager* old = s_instance.get(); old && old != this) {
        // The map scene's manager takes over from one made before the scene was there.
        currentId = old->currentId;
        currentLine = old->currentLine;
        homeId = old->homeId;
        isCopyMap = old->isCopyMap;
        PkMode = old->PkMode;
        MapWidth = old->MapWidth;
        MapHeight = old->MapHeight;
        // Only the ownership moves; the record stays at its address, so a reference obtained
        // through the old manager's PlayerMapInfo stays valid.
        playerMapInfo_ = std::move(old->playerMapInfo_);
        TaskAction = std::move(old->TaskAction);
        s_instance.reset();
        engine::Destroy(old->gameObject());
    }
    s_instance = engine::Ref<MapManager>(this);
    // The current map outlives the scene changes of the role and map steps.
    if (!gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    // The tables have to be loaded by now: these steps skip a missing table, and its lookup then
    // stays empty until the step is run again.
    InitMapEntry();
    InitJumpPoint();
    InitSpecialMapInfo();
    InitNotAutoPickInstanceMaps();
    InitRecoverAIWhenReliveMaps();
}

void MapManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__MapManager__OnDestroy_Void__Delegate", this);
    // After a takeover in Awake the old manager's OnDestroy may come when s_instance already names
    // the new one, which must then be kept.
    if (s_instance.get() == this) s_instance.reset();
}

PlayerMapInfo& MapManager::PlayerMapInfo() {
    CORV_HOTFIX_HOOK(::PlayerMapInfo&, "__MapManager__get_PlayerMapInfo_PlayerMapInfo__Delegate", this);
    // Created on first use, so callers get a record even before any enter-map message; it then
    // holds the default values.
    if (!playerMapInfo_) playerMapInfo_ = std::make_unique<::PlayerMapInfo>();
    return *playerMapInfo_;
}

// ---- creation ----

void MapManager::InitMapEntry() {
    CORV_HOTFIX_HOOK(void, "__MapManager__InitMapEntry_Void__Delegate", this);
    // Keyed by destination, because VisitMap searches backwards from the target. The lookup holds
    // addresses of table rows, so the table's list must not be changed while it is in use.
    _dicToMapEntry.Clear();
    if (const auto* c = LoadConfigManager::MapEntryContainer)
        for (const T_base_map_entry& row : c->list) _dicToMapEntry.GetOrAdd(row.TO_MAP_ID).push_back(&row);
}

void MapManager::InitJumpPoint() {
    CORV_HOTFIX_HOOK(void, "__MapManager__InitJumpPoint_Void__Delegate", this);
    // Also keyed by destination, here the area a jump lands in, for the backward search in
    // VisitArea.
    _dictToJumpEntry.Clear();
    if (const auto* c = LoadConfigManager::Jump_pointContainer)
        for (const T_base_jump_point& row : c->list) _dictToJumpEntry.GetOrAdd(row.TOAREA).push_back(&row);
}

void MapManager::InitSpecialMapInfo() {
    CORV_HOTFIX_HOOK(void, "__MapManager__InitSpecialMapInfo_Void__Delegate", this);
    specialMaps.clear();
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("specialmapid");
    if (!row) {
        engine::LogWarning("no specialmapid in general");
        return;
    }
    // Entries are separated by a backtick and have four parts: id, object names, positions and
    // angles. "5|a,b|1,0,2;3,0,4|0,90,0;0,0,0" gives map 5 with two objects, a at (1, 0, 2) turned
    // by 90 and b at (3, 0, 4) unturned.
    for (const std::string& entry : config::SplitKeep(row->VALUE, '`')) {
        auto parts = config::SplitKeep(entry, '|');
        auto id = parts.size() == 4 ? ParseInt(parts[0]) : std::nullopt;
        if (!id) {
            // A malformed entry resets nothing; the rest still count.
            engine::LogError("specialmapid entry skipped: " + entry);
            continue;
        }
        SpecialMap m;
        m.mapid = *id;
        m.animationTrsNames = config::SplitKeep(parts[1], ',');
        bool ok = true;
        for (const std::string& p : config::SplitKeep(parts[2], ';')) {
            auto v = ParseTriple(p);
            // Once false, ok stays false, so one bad position discards the entry even if the later
            // ones parse.
            ok = ok && v;
            if (v) m.animationTrsOriginPos.push_back(*v);
        }
        for (const std::string& p : config::SplitKeep(parts[3], ';')) {
            auto v = ParseTriple(p);
            ok = ok && v;
            if (v) m.animationTrsOriginEuler.push_back(*v);
        }
        // CheckStopMapAnimation uses a name's index for both lists, so each needs at least one
        // value per name. Surplus values are allowed.
        if (!ok || m.animationTrsOriginPos.size() < m.animationTrsNames.size() ||
            m.animationTrsOriginEuler.size() < m.animationTrsNames.size()) {
            engine::LogError("specialmapid entry skipped: " + entry);
            continue;
        }
        specialMaps.push_back(std::move(m));
    }
}

void MapManager::InitNotAutoPickInstanceMaps() {
    CORV_HOTFIX_HOOK(void, "__MapManager__InitNotAutoPickInstanceMaps_Void__Delegate", this);
    notAutoPickInstanceMapIDs.clear();
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("notAutoPickInstances");
    if (!row) {
        engine::LogError("generalContainer notAutoPickInstances Error!!");
        return;
    }
    // A piece that is not a number becomes 0 and the rest still count: "7,x,9" gives 7, 0 and 9.
    for (const std::string& p : config::SplitKeep(row->VALUE, ',')) notAutoPickInstanceMapIDs.push_back(LenientInt(p));
}

void MapManager::InitRecoverAIWhenReliveMaps() {
    CORV_HOTFIX_HOOK(void, "__MapManager__InitRecoverAIWhenReliveMaps_Void__Delegate", this);
    // A list read successfully is kept for good; after a failure it stays unset, and the next call
    // tries again.
    if (recoverMaps) return;
    const auto* c = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = c ? c->Dic.Get(79) : nullptr;
    std::vector<int32_t> maps;
    bool ok = row != nullptr;
    if (row)
        for (const std::string& p : config::SplitKeep(row->VALUE, ';')) {
            auto v = ParseInt(p);
            if (!v) {
                // One bad piece rejects the whole list, unlike the special maps, where only the
                // faulty entry is dropped.
                ok = false;
                break;
            }
            maps.push_back(*v);
        }
    if (!ok) {
        engine::LogError("CommonConstantExtContainer error key:79");
        recoverMaps.reset();
        return;
    }
    recoverMaps = std::move(maps);
}

// ---- queries ----

int32_t MapManager::GetMapType() const {
    CORV_HOTFIX_HOOK(int32_t, "__MapManager__GetMapType_Int32__Delegate", this);
    const T_base_map* row = MapRow(currentId);
    // The 0 for an unknown map fails the type tests in isFlyDropItemMap and IsInJJSL, so both
    // answer false.
    return row ? row->TYPE : 0;
}

float MapManager::GetMapRoleAngle() const {
    CORV_HOTFIX_HOOK(float, "__MapManager__GetMapRoleAngle_Single__Delegate", this);
    const T_base_map* row = MapRow(currentId);
    return row ? static_cast<float>(row->ROLEDIR) : 0.0f;
}

float MapManager::GetMapCameraAngle() const {
    CORV_HOTFIX_HOOK(float, "__MapManager__GetMapCameraAngle_Single__Delegate", this);
    const T_base_map* row = MapRow(currentId);
    return row ? static_cast<float>(row->CAMERADIR) : 0.0f;
}

bool MapManager::isFlyDropItemMap() const {
    CORV_HOTFIX_HOOK(bool, "__MapManager__isFlyDropItemMap_Boolean__Delegate", this);
    const int32_t t = GetMapType();
    if (t != 2 && t != 3) return false;
    // Types 2 and 3 qualify unless the configured list names the current map.
    for (int32_t id : notAutoPickInstanceMapIDs)
        if (id == currentId) return false;
    return true;
}

bool MapManager::RecoverAi() const {
    CORV_HOTFIX_HOOK(bool, "__MapManager__RecoverAi_Boolean__Delegate", this);
    // Without a valid list no map recovers.
    if (!recoverMaps) return false;
    for (int32_t id : *recoverMaps)
        if (id == currentId) return true;
    return false;
}

bool MapManager::IsInJJSL() const {
    CORV_HOTFIX_HOOK(bool, "__MapManager__IsInJJSL_Boolean__Delegate", this);
    // The cheap type test comes first and spares other maps the scan of the whole table.
    if (GetMapType() != 2) return false;
    if (const auto* c = LoadConfigManager::JctContainer)
        for (const auto& row : c->list)
            if (row.MAP_ID == currentId) return true;
    return false;
}

const std::vector<const T_base_jump_point*>* MapManager::GetCurMapJumpPoints() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_jump_point*>*, "__MapManager__GetCurMapJumpPoints_List__Delegate",
                     this);
    // Keyed by the map a jump point stands in, unlike _dictToJumpEntry. It is built only once, so
    // the table has to be loaded before the first call.
    if (!_mapJumpDic) {
        _mapJumpDic.emplace();
        if (const auto* c = LoadConfigManager::Jump_pointContainer)
            for (const T_base_jump_point& row : c->list) _mapJumpDic->GetOrAdd(row.MAP_ID).push_back(&row);
    }
    // Null for a map without jump points. The list belongs to this manager.
    return _mapJumpDic->Find(currentId);
}

std::vector<engine::Vector2> MapManager::getMapJumoPointPos() {
    CORV_HOTFIX_HOOK(std::vector<engine::Vector2>, "__MapManager__getMapJumoPointPos_List__Delegate", this);
    std::vector<engine::Vector2> out;
    if (const auto* points = GetCurMapJumpPoints())
        for (const T_base_jump_point* p : *points)
            out.emplace_back(static_cast<float>(p->POS_X) / Astar::Scale, static_cast<float>(p->POS_Y) / Astar::Scale);
    return out;
}

// ---- cross-map path ----

std::vector<int32_t> MapManager::GetCrossMap(int32_t toMapID) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__MapManager__GetCrossMap_Int32_List__Delegate", this, toMapID);
    // The search works on members, so leftovers of the previous call have to go first; an old
    // judgeID would make maps look visited.
    judgeID.clear();
    _listPath.clear();
    tempListPath.clear();
    curListCount = -1;
    VisitMap(toMapID);
    // The path is gathered from the target backwards and turned round here. From map 1 with exits
    // 1 to 2 and 2 to 3, a call for 3 collects 3, 2 and returns 2, 3. The current map is not in
    // the list, and toMapID is its last item even when no route was found.
    return std::vector<int32_t>(_listPath.rbegin(), _listPath.rend());
}

bool MapManager::VisitMap(int32_t x) {
    CORV_HOTFIX_HOOK(bool, "__MapManager__VisitMap_Int32_Boolean__Delegate", this, x);
    const int32_t c = currentId;
    // Marks are kept for the whole search, so each map is expanded at most once and circular exits
    // cannot recurse forever.
    judgeID.push_back(Key(c, x));
    _listPath.push_back(x);
    const auto* into = _dicToMapEntry.Find(x);
    if (!into) return false;
    // Every entry is tried for a direct link before any recursion, so a map next to the current
    // one ends the search at once. Beyond that the first route found wins, not the shortest.
    for (const T_base_map_entry* e : *into)
        if (e->MAP_ID == c) return true;
    const uint32_t level = PlayerLevel();
    for (const T_base_map_entry* e : *into) {
        const int32_t m = e->MAP_ID;
        if (Has(judgeID, Key(c, m))) continue;
        // Maps the player is too low for are not used as way stations. A negative LEVEL or a
        // missing row means no limit, and the target map itself is not tested.
        if (const T_base_map* row = MapRow(m); row && row->LEVEL >= 0 && static_cast<uint32_t>(row->LEVEL) > level)
            continue;
        if (VisitMap(m)) return true;
        // Takes back the id the failed visit pushed, so the path holds only the branch being
        // followed.
        _listPath.pop_back();
    }
    return false;
}

// ---- jump points ----

int32_t MapManager::GetPosArea(float x, float y) {
    CORV_HOTFIX_HOOK(int32_t, "__MapManager__GetPosArea_Single_Single_Int32__Delegate", this, x, y);
    // x and y are world units. The area is the STARTAREA of the first jump point that can be
    // reached on foot from there; -1 means that none can, or that the map has no jump points.
    const auto* points = GetCurMapJumpPoints();
    if (!points) return -1;
    for (const T_base_jump_point* p : *points) {
        const engine::Vector2 at(static_cast<float>(p->POS_X) / Astar::Scale, static_cast<float>(p->POS_Y) / Astar::Scale);
        if (Astar::IsReachable(engine::Vector2(x, y), at)) return p->STARTAREA;
    }
    return -1;
}

int32_t MapManager::GetJumpPoint(float sx, float sy, float tx, float ty) {
    CORV_HOTFIX_HOOK(int32_t, "__MapManager__GetJumpPoint_Single_Single_Single_Single_Int32__Delegate", this, sx, sy,
                     tx, ty);
    // Same reason as in GetCrossMap: the members would carry the last search's marks and best
    // length into this one.
    judgeJumpID.clear();
    jumpPath.clear();
    curJumpPointID = -1;
    curJumpListCount = -1;
    const int32_t a = GetPosArea(sx, sy), t = GetPosArea(tx, ty);
    // If either end has no known area, the search is skipped and the answer stays -1.
    if (a != -1 && t != -1) {
        curstartAreaID = a;
        VisitArea(t);
    }
    // The visit's return value does not tell whether a route exists; this id does.
    return curJumpPointID;
}

bool MapManager::VisitArea(int32_t t) {
    CORV_HOTFIX_HOOK(bool, "__MapManager__VisitArea_Int32_Boolean__Delegate", this, t);
    const int32_t s = curstartAreaID;
    // Searches backwards from area t for a jump that starts in the player's area; that jump is the
    // first one to take. With jump 10 from area 1 to 2 and jump 11 from 2 to 3, going from 1 to 3
    // visits 3, then 2, and finds 10.
    judgeJumpID.push_back(Key(s, t));
    jumpPath.push_back(t);
    const auto* into = _dictToJumpEntry.Find(t);
    if (!into) return false;
    for (const T_base_jump_point* j : *into) {
        if (j->STARTAREA == s) {
            // The mark is lifted because a route through this area may also be tried from another
            // branch, which could be shorter.
            Erase(judgeJumpID, Key(s, t));
            const int32_t len = static_cast<int32_t>(jumpPath.size());
            // A later route replaces the best one only if it passes fewer areas; one of equal
            // length is dropped.
            if (curJumpListCount != -1 && len >= curJumpListCount) return false;
            curJumpListCount = len;
            // A true result means the area has already been popped. After a false one the caller
            // pops it, so each push is undone exactly once.
            jumpPath.pop_back();
            curJumpPointID = j->JUMP_ID;
            return true;
        }
        if (Has(judgeJumpID, Key(s, j->STARTAREA))) continue;
        // A route was found below, so this level stops. Returning false lets the level above pop
        // this area and go on comparing its other jumps.
        if (VisitArea(j->STARTAREA)) return false;
        jumpPath.pop_back();
    }
    return false;
}

// ---- task continuation ----

void MapManager::AddTaskCache(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__MapManager__AddTaskCache_Action_Void__Delegate", nullptr, act);
    // One continuation is held at a time: a new one replaces the old, and without a manager it is
    // dropped.
    if (MapManager* m = Instance()) m->TaskAction = std::move(act);
}

void MapManager::CheckTaskCache() {
    CORV_HOTFIX_HOOK(void, "__MapManager__CheckTaskCache_Void__Delegate", nullptr);
    MapManager* m = Instance();
    if (!m || !m->TaskAction) return;
    // Run once, then cleared: a continuation the action itself stores goes with it.
    auto act = m->TaskAction;
    // act is a copy, so it stays alive even if the call replaces TaskAction or destroys the
    // manager.
    act();
    // The instance is looked up again because the action may have removed or replaced it.
    if (MapManager* after = Instance()) after->RevmoveTask();
}

// ---- proximity entries ----

engine::Vector2 MapManager::PlayerWorldPos() {
    CORV_HOTFIX_HOOK(engine::Vector2, "__MapManager__PlayerWorldPos_Object__Delegate", nullptr);
    // The live player object comes first, then the role data, then the origin. World x and z
    // become the x and y of the flat position.
    if (const std::optional<engine::Vector3> at = MapWorldLinks::PlayerPosition()) return {at->x, at->z};
    if (const RoleInfo* role = PlayerManager::characterInfo) return {role->pos.x, role->pos.z};
    return {};
}

engine::Vector2 MapManager::PlayerServerPos() {
    CORV_HOTFIX_HOOK(engine::Vector2, "__MapManager__PlayerServerPos_Object__Delegate", nullptr);
    const engine::Vector2 w = PlayerWorldPos();
    return {w.x * Astar::Scale, w.y * Astar::Scale};
}

bool MapManager::EnterCrossToChangeMap() {
    CORV_HOTFIX_HOOK(bool, "__MapManager__EnterCrossToChangeMap_Boolean__Delegate", this);
    // Keyed by the map the exit stands in, the opposite of _dicToMapEntry, because here the
    // question is which exits lie around the player.
    if (!_mapEnterDic) {
        _mapEnterDic.emplace();
        if (const auto* c = LoadConfigManager::MapEntryContainer)
            for (const T_base_map_entry& row : c->list) _mapEnterDic->GetOrAdd(row.MAP_ID).push_back(&row);
    }
    const auto* entries = _mapEnterDic->Find(currentId);
    if (!entries) return false;
    // Measured from what the player rides: a mount carries its rider through the exit.
    engine::Vector2 pos = PlayerServerPos();
    if (MapWorldLinks::MainVehiclePosition)
        if (const std::optional<engine::Vector3> at = MapWorldLinks::MainVehiclePosition())
            pos = {at->x * Astar::Scale, at->z * Astar::Scale};
    for (const T_base_map_entry* e : *entries) {
        if (!e) continue;
        // The bound itself is outside, and the negated form also skips a distance that is not a
        // number.
        if (!(Dist(pos, float(e->MAP_POS_X), float(e->MAP_POS_Y)) < kEntryDistance)) continue;
        const T_base_map* to = MapRow(e->TO_MAP_ID);
        // The first exit in range decides. At level 20 before a map of LEVEL 30 the player gets
        // the text with 30 filled in, and no further exit is looked at.
        if (to && to->LEVEL >= 0 && static_cast<uint32_t>(to->LEVEL) > PlayerLevel()) {
            std::string text = "等级要达到{0}才能进入该地图";
            text.replace(text.find("{0}"), 3, std::to_string(to->LEVEL));
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
            return false;
        }
        // A map whose scene is not downloaded yet offers its download instead.
        if (!SectionUpdateManager::isContainsMapRes(e->TO_MAP_ID)) return false;
        CServicesMap::SendChangeMap(e->TO_MAP_ID, 2);
        // True says that the request went out, not that the map has changed.
        return true;
    }
    return false;
}

void MapManager::EnterJumpPoint() {
    CORV_HOTFIX_HOOK(void, "__MapManager__EnterJumpPoint_Void__Delegate", this);
    const auto* points = GetCurMapJumpPoints();
    if (!points) return;
    const engine::Vector2 pos = PlayerServerPos();
    for (const T_base_jump_point* p : *points) {
        if (!(Dist(pos, float(p->POS_X), float(p->POS_Y)) < kJumpDistance)) continue;
        // Sent ahead of the jump, so the player's position goes out before the jump request that
        // depends on it.
        if (MapWorldLinks::SendSynPos) MapWorldLinks::SendSynPos(true, 0);
        CServicesMap::SendJump(p->JUMP_ID);
        // One jump per check, even where two points overlap.
        return;
    }
}

void MapManager::EnterCopyMap() {
    CORV_HOTFIX_HOOK(void, "__MapManager__EnterCopyMap_Void__Delegate", this);
    if (!MissionData::Instance().canEnter) return;
    // Collects the TYPE 6 rows of all maps once; the loop below picks out those of the current
    // map.
    if (!_CopymapDic) {
        _CopymapDic.emplace();
        if (const auto* c = LoadConfigManager::NpcContainer)
            for (const T_base_npc& row : c->list)
                if (row.TYPE == 6) _CopymapDic->push_back(&row);
    }
    const engine::Vector2 pos = PlayerServerPos();
    for (const T_base_npc* npc : *_CopymapDic) {
        // The map id is compared first, since coordinates of different maps may coincide.
        if (npc->MAP_ID != currentId || !(Dist(pos, float(npc->POS_X), float(npc->POS_Y)) < kCopyNpcDistance)) continue;
        // Alone the player does not enter: auto-play stops here instead.
        if (!Pad_TeamData::Instance().hasTwoMate()) {
            // The return ends the check for all NPCs, so nothing is requested while the team is
            // too small.
            if (StopAutoPlay) StopAutoPlay();
            return;
        }
        CServicesInstance::SendEnterInstance(npc->TO_COPYMAP_ID, 0);
    }
}

void MapManager::EnterCrossBoss() {
    CORV_HOTFIX_HOOK(void, "__MapManager__EnterCrossBoss_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Runs only inside the cross-boss copy; the monster scan below is skipped everywhere else.
    if (!role || !role->IsInCrossBossCopy) return;
    const auto* smTable = LoadConfigManager::SceneMonsterContainer;
    if (!MapWorldLinks::MonsterPlaces || !smTable) return;
    const engine::Vector2 pos = PlayerServerPos();
    for (const MapWorldLinks::MonsterPlace& m : MapWorldLinks::MonsterPlaces()) {
        // This table is keyed by text, so id 501 is looked up as "501".
        const T_base_scene_monster* sm = smTable->dict.Get(std::to_string(m.SceneMonsterID));
        // Type 22 is the portal into the next level of the copy.
        if (!sm || sm->MONSTER_TYPE != 22) continue;
        // Monster places are in world units and are scaled up to match pos.
        const engine::Vector3 at = m.Position * float(Astar::Scale);
        if (!(Dist(pos, at.x, at.z) < kEntryDistance)) continue;
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (!tips) return;
        tips->ShowDialogTip(
            common::GameTexts::Language("crossserver", "enternext"),
            [] {
                // The resources are checked when the player agrees, not when the question appears,
                // so a download finished in between counts.
                if (SectionUpdateManager::isContainsMapRes(kCrossBossHighMap)) CServicesCross::SendCrossEnterHigh();
            },
            [] {});
        return;
    }
}

void MapManager::CheckStopMapAnimation() {
    CORV_HOTFIX_HOOK(void, "__MapManager__CheckStopMapAnimation_Void__Delegate", this);
    for (const SpecialMap& m : specialMaps) {
        if (m.mapid != currentId) continue;
        // One index serves all three lists; InitSpecialMapInfo has refused entries where the
        // positions or angles are fewer than the names.
        for (size_t i = 0; i < m.animationTrsNames.size(); ++i) {
            auto go = engine::FindObject(m.animationTrsNames[i]);
            // A missing object ends the whole reset; those handled before it keep their new pose.
            if (!go) {
                engine::LogError("no specialmap animationTrs:" + m.animationTrsNames[i]);
                return;
            }
            // Switched off before the pose is set, because a running animator would write its own
            // values over it.
            if (auto anim = go->GetComponentInParent<engine::Animator>()) anim->SetEnabled(false);
            go->transform()->SetLocalPosition(m.animationTrsOriginPos[i]);
            go->transform()->SetLocalEulerAngles(m.animationTrsOriginEuler[i]);
        }
        return;
    }
}

void MapManager::SetBedData() {
    CORV_HOTFIX_HOOK(void, "__MapManager__SetBedData_Void__Delegate", this);
    PlayerFunData* fun = GameDataManager::playerFunData.get();
    if (!fun) return;
    const SystemSettingController* settings = GameServices::settingController;
    // On devices with little memory the beds are dropped unplaced.
    if (settings && settings->IsLowMemorySize) {
        fun->BedInfos.clear();
        return;
    }
    // Beds stand only in the home map; each entry there asks the server for a fresh list.
    if (currentId != 1) {
        fun->BedInfos.clear();
        return;
    }
    for (const auto& bed : fun->BedInfos) {
        if (!bed) continue;
        if (AddBedData)
            AddBedData(*bed);
        else
            engine::LogWarning("offline bed of player " + std::to_string(bed->Bed.playerid()) + ": no bed manager to place it");
    }
    // The list is used up by each call, so a later call does not place the same beds again.
    fun->BedInfos.clear();
}

// ---- map change ----

bool MapManager::processMapChange(int32_t mapId) {
    CORV_HOTFIX_HOOK(bool, "__MapManager__processMapChange_Int32_Boolean__Delegate", this, mapId);
    GameSteps* steps = GameServices::GameStep;
    if (!steps) {
        engine::LogError("processMapChange without the step machine, map " + std::to_string(mapId));
        return false;
    }
    // A second change cannot start inside a running one. The enter-map record is stored
    // separately, so the running change can still take it up.
    if (steps->CurGameStepState == eGameStepState::MapToMap) {
        engine::LogError("processMapChange CurGameStepState is MapToMap, return");
        return false;
    }
    steps->ChangeGameStep(eGameStep::Map, ChangeMapStateParam::Allocate(mapId));
    // A question asked in the old map has no meaning in the new one.
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolDialogTip) tips->ToolDialogTip->Show(false);
    // True means that the step machine was asked to change, not that the new map is loaded.
    return true;
}

void MapManager::OnChangeMap(int32_t mapId, bool iscopymap) {
    CORV_HOTFIX_HOOK(void, "__MapManager__OnChangeMap_Int32_Boolean_Void__Delegate", this, mapId, iscopymap);
    // From here on the proximity checks and table queries refer to the new map.
    currentId = mapId;
    isCopyMap = iscopymap;
    // Both flags start as outside, so a player who arrives inside an area is seen as entering it
    // by the next SafeAreaJudge.
    _isInSaveArea = false;
    inSafeArea = false;
    if (RoleInfo* role = PlayerManager::characterInfo) role->map_id = static_cast<uint32_t>(mapId);
}

bool MapManager::LoadDiffLandResouce(int32_t targetMapId, int32_t preMapId, const T_base_map** curInfo,
                                     const T_base_map** preInfo) {
    CORV_HOTFIX_HOOK(bool, "__MapManager__LoadDiffLandResouce_Int32_Int32_T_base_map_T_base_map_Boolean__Delegate",
                     nullptr, targetMapId, preMapId, curInfo, preInfo);
    const T_base_map* cur = MapRow(targetMapId);
    const T_base_map* pre = preMapId != 0 ? MapRow(preMapId) : nullptr;
    // The outputs are optional and are filled before the result is decided, so they may hold null
    // even when it is true.
    if (curInfo) *curInfo = cur;
    if (preInfo) *preInfo = pre;
    // With no previous map or an unknown row there is nothing to compare, so the answer is that
    // the land has to be loaded.
    if (preMapId == 0 || !cur || !pre) return true;
    // Maps that share a MININAME share their land, so moving between them gives false.
    return cur->MININAME != pre->MININAME;
}

// ---- safe areas ----

std::optional<MapManager::SafetyArea> MapManager::CreateSafety(const std::string& cfg) {
    CORV_HOTFIX_HOOK(std::optional<MapManager::SafetyArea>, "__MapManager__CreateSafety_String_Object__Delegate",
                     nullptr, cfg);
    auto p = config::SplitKeep(cfg, ',');
    // A wrong number of pieces is passed over silently, while four pieces that are not all
    // integers are logged. "100,200,30,40" gives an area with those four values in that order.
    if (p.size() != 4) return std::nullopt;
    auto cx = ParseInt(p[0]), cy = ParseInt(p[1]), rx = ParseInt(p[2]), ry = ParseInt(p[3]);
    if (!cx || !cy || !rx || !ry) {
        // Four pieces that are not integers: a table fault, skipped so the other areas still count.
        engine::LogError("safe area skipped, not four integers: " + cfg);
        return std::nullopt;
    }
    return SafetyArea{*cx, *cy, *rx, *ry};
}

void MapManager::InitSafetyArea(const std::string& s) {
    CORV_HOTFIX_HOOK(void, "__MapManager__InitSafetyArea_String_Void__Delegate", this, s);
    // Cleared before the empty test, so a map without areas does not keep those of the last one.
    SafeTyArea.clear();
    if (s.empty()) return;
    for (const std::string& part : config::SplitKeep(s, ';'))
        if (auto a = CreateSafety(part)) SafeTyArea.push_back(*a);
}

bool MapManager::CheckPlayerInSafetyArea() const {
    CORV_HOTFIX_HOOK(bool, "__MapManager__CheckPlayerInSafetyArea_Boolean__Delegate", this);
    const engine::Vector2 w = PlayerWorldPos();
    // The scaled position is rounded up to whole server units, so 250.25 is tested as 251.
    const auto x = static_cast<int32_t>(std::ceil(w.x * Astar::Scale));
    const auto y = static_cast<int32_t>(std::ceil(w.y * Astar::Scale));
    for (const SafetyArea& a : SafeTyArea)
        if (a.Contains(x, y)) return true;
    return false;
}

std::optional<int32_t> MapManager::PkModeAfterSafeArea(int32_t battleType, bool onLeaving) {
    CORV_HOTFIX_HOOK(std::optional<int32_t>, "__MapManager__PkModeAfterSafeArea_Int32_Boolean_Int32__Delegate", nullptr,
                     battleType, onLeaving);
    // An empty result means that no mode is requested. Battle types 21 to 23 differ by occasion:
    // walking out of an area requests 0, while arriving in a map outside one requests nothing.
    switch (battleType) {
        case 9:
        case 10:
            return 4;  // Force
        case 3:
        case 11:
        case 31:
            return 1;  // Whole
        case 15:
        case 30:
            return 3;  // School
        case 21:
        case 22:
        case 23:
            return onLeaving ? std::optional<int32_t>(0) : std::nullopt;
        default:
            return 0;  // Peace
    }
}

void MapManager::RequestPkMode(bool onLeaving) {
    CORV_HOTFIX_HOOK(void, "__MapManager__RequestPkMode_Boolean_Void__Delegate", this, onLeaving);
    // The battle type is read when the timer fires; a pending request is never cancelled.
    TimerManager::Main().doOnce(kPkDelayMs, common::Action([onLeaving] {
        // Looked up when the timer fires, since the role data may have changed or gone during the
        // delay.
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return;
        if (auto mode = PkModeAfterSafeArea(role->PlayerBattleType, onLeaving))
            CServicesMap::SendChangePkMode(*mode, role->pk_state);
    }));
}

void MapManager::ChangeMapSafeAreaJudge() {
    CORV_HOTFIX_HOOK(void, "__MapManager__ChangeMapSafeAreaJudge_Void__Delegate", this);
    // Run for a new map, this reports inside or outside in every case, whereas SafeAreaJudge
    // reports only a crossing.
    if (CheckPlayerInSafetyArea()) {
        CServicesMap::SendEnterSafeArea();
        _isInSaveArea = inSafeArea = true;
        return;
    }
    CServicesMap::SendLeaveSafeArea();
    _isInSaveArea = inSafeArea = false;
    // false marks an arrival, so battle types 21 to 23 get no PK request here.
    RequestPkMode(false);
}

void MapManager::SafeAreaJudge() {
    CORV_HOTFIX_HOOK(void, "__MapManager__SafeAreaJudge_Void__Delegate", this);
    const bool in = CheckPlayerInSafetyArea();
    // _isInSaveArea holds the last reported side, so repeated checks on the same side send
    // nothing.
    if (in && !_isInSaveArea) {
        CServicesMap::SendEnterSafeArea();
        _isInSaveArea = inSafeArea = true;
        // Entering requests mode 0 for every battle type, after the same delay as leaving.
        // Stepping in and out again within the delay sends both requests, in that order.
        TimerManager::Main().doOnce(kPkDelayMs, common::Action([] {
            if (const RoleInfo* role = PlayerManager::characterInfo) CServicesMap::SendChangePkMode(0, role->pk_state);
        }));
    } else if (!in && _isInSaveArea) {
        CServicesMap::SendLeaveSafeArea();
        _isInSaveArea = inSafeArea = false;
        RequestPkMode(true);
    }
}

// ---- fishing, swimming, water ----

void MapManager::FishZoneCheck(bool isUseInfoPos) {
    CORV_HOTFIX_HOOK(void, "__MapManager__FishZoneCheck_Boolean_Void__Delegate", this, isUseInfoPos);
    // The live position is the default. With isUseInfoPos the stored role position wins, which
    // matters during map entry, when the player object may not have moved yet.
    engine::Vector2 w = PlayerWorldPos();
    if (isUseInfoPos)
        if (const RoleInfo* role = PlayerManager::characterInfo) w = {role->pos.x, role->pos.z};
    const bool fish = Astar::IsFish(static_cast<int32_t>(w.x * Astar::Scale), static_cast<int32_t>(w.y * Astar::Scale));
    if (MapWorldLinks::SetInFishArea) MapWorldLinks::SetInFishArea(fish);
}

bool MapManager::SwimZoneCheck(engine::Vector2 pos) {
    CORV_HOTFIX_HOOK(bool, "__MapManager__SwimZoneCheck_Vector2_Boolean__Delegate", nullptr, pos);
    // Cuts to a whole number but forgives values a hair below the next one: 12.9995 becomes 13,
    // while 12.5 stays 12.
    auto snap = [](float v) {
        const auto up = static_cast<int32_t>(v + 0.001f);
        const auto whole = static_cast<int32_t>(v);
        return up == whole + 1 ? up : whole;
    };
    return Astar::IsSwimArea(snap(pos.x), snap(pos.y));
}

void MapManager::FlowerPointCheck() {
    CORV_HOTFIX_HOOK(void, "__MapManager__FlowerPointCheck_Void__Delegate", this);
    if (!FlowerPoint) {
        FlowerPoint.emplace();
        if (const auto* c = LoadConfigManager::MapContainer)
            for (const T_base_map& row : c->list) {
                // Maps without water points get no list at all. "100,200;300,400" gives two points
                // in server units.
                if (row.QUSHUI_AREA.empty()) continue;
                auto& points = FlowerPoint->GetOrAdd(row.MAP_ID);
                for (const std::string& p : config::SplitKeep(row.QUSHUI_AREA, ';')) {
                    auto xy = config::SplitKeep(p, ',');
                    // Further values after the second are ignored; a piece with fewer than two is
                    // skipped.
                    if (xy.size() < 2) continue;
                    points.emplace_back(float(LenientInt(xy[0])), float(LenientInt(xy[1])));
                }
            }
    }
    const auto* points = FlowerPoint->Find(currentId);
    if (!points || points->empty()) return;
    const engine::Vector2 pos = PlayerServerPos();
    bool near = false;
    // One point in range is enough; once near is true no more distances are computed.
    for (const engine::Vector2& p : *points) near = near || Dist(pos, p.x, p.y) < kWaterPointDistance;
    SetIsWaterPoint(near);
}

void MapManager::SetIsWaterPoint(bool value) {
    CORV_HOTFIX_HOOK(void, "__MapManager__SetIsWaterPoint_Boolean_Void__Delegate", this, value);
    // The events mark a change of state, so frequent checks do not repeat them.
    if (value == _IsWaterPoint) return;
    _IsWaterPoint = value;
    GameEvents::TriggerEvent(value ? eGameEventTypes::MainPlayerEnterWaterPoint
                                   : eGameEventTypes::MainPlayerLeaveWaterPoint);
}

// ---- homes and transfer points ----

void MapManager::AddHomeEntry(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__MapManager__AddHomeEntry_Int32_Void__Delegate", this, id);
    const auto* homes = LoadConfigManager::HomeEntryContainer;
    const T_base_home_entry* row = homes ? homes->dict.Get(id) : nullptr;
    if (!row) return;
    // The exits and their effects are made only once per id. A further call skips to the callback
    // below, so nothing is drawn twice.
    if (!HomeEntry.ContainsKey(id)) {
        std::vector<const T_base_home_entry*> list;
        for (const std::string& part : config::SplitKeep(row->TO_HOME_ID, ',')) {
            auto to = ParseInt(part);
            const T_base_home_entry* target = to ? homes->dict.Get(*to) : nullptr;
            // Numbers that do not parse or have no row are left out, and the other exits still
            // count.
            if (!target) continue;
            list.push_back(target);
            engine::LogF(engine::LogLevel::Debug, "home entry {} at {},{}", part, target->MAP_POS_X, target->MAP_POS_Y);
            if (TerrainWorldManager* terrain = TerrainWorldManager::Instance())
                terrain->AddSingleTerrainEffect(
                    "chuansongmen", eSceneEffectType::HomeDelivery,
                    engine::Vector3(float(target->MAP_POS_X) / Astar::Scale, 0.0f, float(target->MAP_POS_Y) / Astar::Scale),
                    part + "号房");
        }
        HomeEntry.GetOrAdd(id) = std::move(list);
    }
    // The effects above are placed at height 0. During a map change their height is set again once
    // it is over, when the new map is in place.
    if (LoginSession::IsChangingMap)
        if (GameSteps* steps = GameServices::GameStep)
            steps->SetMapChangeOverCallBack([](int mapId) {
                if (TerrainWorldManager* terrain = TerrainWorldManager::Instance()) terrain->ResetHomeEntryHeight(mapId);
            });
}

void MapManager::RemoveHomeEntry(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__MapManager__RemoveHomeEntry_Int32_Void__Delegate", this, id);
    // An unknown id ends here, so the effects of another room are not touched by mistake.
    if (!HomeEntry.ContainsKey(id)) return;
    // Forgetting the list lets a later AddHomeEntry build it and its effects again. The effects
    // are removed by type, so those of every room go together.
    HomeEntry.Remove(id);
    if (TerrainWorldManager* terrain = TerrainWorldManager::Instance())
        terrain->RemoveTerrainEffectByType(eSceneEffectType::HomeDelivery);
}

void MapManager::RemoveAllHomeEntry() {
    CORV_HOTFIX_HOOK(void, "__MapManager__RemoveAllHomeEntry_Void__Delegate", this);
    HomeEntry.Clear();
    if (TerrainWorldManager* terrain = TerrainWorldManager::Instance())
        terrain->RemoveTerrainEffectByType(eSceneEffectType::HomeDelivery);
}

void MapManager::EnterHomeCheck() {
    CORV_HOTFIX_HOOK(void, "__MapManager__EnterHomeCheck_Void__Delegate", this);
    // The list is found by homeId, the room last entered, so AddHomeEntry must have run for that
    // room.
    const auto* list = HomeEntry.Find(homeId);
    if (!list) return;
    const engine::Vector2 pos = PlayerServerPos();
    for (const T_base_home_entry* row : *list) {
        // movePosTo is a member and keeps the last exit tested, whether it was in range or not.
        movePosTo = engine::Vector2(float(row->MAP_POS_X), float(row->MAP_POS_Y));
        if (Dist(pos, movePosTo.x, movePosTo.y) < kEntryDistance) {
            CServicesSlzd::SendEnterMszcAuction(row->HOME_ID);
            return;
        }
    }
}

const std::vector<const T_base_active_transform*>* MapManager::GetMapTransferHomePos(int32_t mapid) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_active_transform*>*,
                     "__MapManager__GetMapTransferHomePos_Int32_List__Delegate", this, mapid);
    // Built for all maps on the first call. TransferHomePosCheck depends on this, since it does
    // not build the lookup itself.
    if (!ActiveTransformEntry) {
        ActiveTransformEntry.emplace();
        if (const auto* c = LoadConfigManager::ActiveTransformContainer)
            for (const T_base_active_transform& row : c->list) ActiveTransformEntry->GetOrAdd(row.MAP_ID).push_back(&row);
    }
    return ActiveTransformEntry->Find(mapid);
}

void MapManager::TransferHomePosCheck() {
    CORV_HOTFIX_HOOK(void, "__MapManager__TransferHomePosCheck_Void__Delegate", this);
    // Nothing is checked until GetMapTransferHomePos has been called at least once.
    if (!ActiveTransformEntry) return;
    const auto* list = ActiveTransformEntry->Find(currentId);
    if (!list) return;
    const engine::Vector2 pos = PlayerServerPos();
    for (const T_base_active_transform* row : *list) {
        movePosTo = engine::Vector2(float(row->TPOS_X), float(row->TPOS_Y));
        if (Dist(pos, movePosTo.x, movePosTo.y) < kEntryDistance) {
            CservicesDailyActivity::SendTransferCorpsBattle(row->TO_HOME_ID, row->TRANSFORM_ID);
            // The first point in range sends the only request of this check.
            return;
        }
    }
}
