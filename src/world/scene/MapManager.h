#pragma once
// The map the main player stands in and the map rules of the config tables: map entries and
// the cross-map path, jump points and their areas, the proximity entries the movement part
// asks for, safe areas and the PK mode after them, fishing, swimming and water points, the
// rooms of the instance war and the corps-battle transfer points, and the task continuation
// auto-play runs after the next map change. A behaviour of the main map scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"
#include "world/scene/MapSafetyZoneConfig.h"
#include "world/scene/PlayerMapInfo.h"

struct T_base_map;
struct T_base_map_entry;
struct T_base_jump_point;
struct T_base_npc;
struct T_base_home_entry;
struct T_base_active_transform;
struct BedInfo;

class MapManager : public engine::Behaviour {
public:
    // Entry distance of map exits, homes, transfer points and portals (server units).
    static constexpr float kEntryDistance = 1.1f * 25.0f;
    static constexpr float kJumpDistance = 37.5f;
    static constexpr float kCopyNpcDistance = 25.0f;
    static constexpr float kWaterPointDistance = 50.0f;
    static constexpr int kPkDelayMs = 300;

    struct SpecialMap {
        int32_t mapid = 0;
        std::vector<std::string> animationTrsNames;
        std::vector<engine::Vector3> animationTrsOriginPos;
        std::vector<engine::Vector3> animationTrsOriginEuler;
    };
    struct BlockZone {
        int32_t id = 0, top = 0, bottom = 0, left = 0, right = 0;
    };
    struct SafetyArea {
        int32_t CenterXpixel = 0, CenterYpixel = 0, XpixelRadius = 0, YpixelRadius = 0;
        bool Contains(int32_t x, int32_t y) const {
            return int64_t(CenterXpixel) - XpixelRadius <= x && x <= int64_t(CenterXpixel) + XpixelRadius &&
                   int64_t(CenterYpixel) - YpixelRadius <= y && y <= int64_t(CenterYpixel) + YpixelRadius;
        }
    };

    MapManager();
    ~MapManager() override;

    // The map manager, or none.
    static MapManager* Instance();
    // The start of a map change as a routine: onFin runs at its first step, then it yields once
    // and ends. The ids are not used here (a script may replace it through its slot).
    engine::Routine onMapChangeBegin(int32_t newMapID, int32_t iid, std::function<void()> onFin);
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine onMapChangeBeginSteps(int32_t newMapID, int32_t iid, std::function<void()> onFin);
    // The main map scene supplies the manager; without it (tests, or an enter-map message
    // before the scene) one is made on an object of its own.
    static MapManager& CreateInstance();
    static void DestroyInstance();

    void Awake() override;
    void OnDestroy() override;

    // Size of the loaded map data, server units.
    int32_t MapWidth = 0;
    int32_t MapHeight = 0;
    int32_t currentId = 0;
    int32_t currentLine = 0;
    int32_t homeId = 0;
    bool isCopyMap = false;
    bool& IsCopyMap() {
        CORV_HOTFIX_HOOK(bool&, "__MapManager__get_IsCopyMap_Boolean__Delegate", this);
        return isCopyMap;
    }
    int32_t PkMode = 0;
    // Kept for the callers that read the safe-area flag by its old name.
    bool inSafeArea = false;

    // Made on first use.
    ::PlayerMapInfo& PlayerMapInfo();
    bool HasPlayerMapInfo() const {
        CORV_HOTFIX_HOOK(bool, "__MapManager__HasPlayerMapInfo_Boolean__Delegate", this);
        return playerMapInfo_ != nullptr;
    }

    // The id of the map the server last put the player in.
    inline static int32_t ServerCurrentMapID = 0;
    static void SetCurrentServerMapId(int32_t mapID) {
        CORV_HOTFIX_HOOK(void, "__MapManager__SetCurrentServerMapId_Int32_Void__Delegate", nullptr, mapID);
        ServerCurrentMapID = mapID;
    }

    // Rules read at creation.
    std::vector<SpecialMap> specialMaps;
    std::vector<int32_t> notAutoPickInstanceMapIDs;
    inline static std::optional<std::vector<int32_t>> recoverMaps;

    // Queries of the current map.
    int32_t GetMapType() const;
    float GetMapRoleAngle() const;
    float GetMapCameraAngle() const;
    bool isFlyDropItemMap() const;
    bool RecoverAi() const;
    bool IsInJJSL() const;
    bool isCurmapCutSceneMap() const {
        CORV_HOTFIX_HOOK(bool, "__MapManager__isCurmapCutSceneMap_Boolean__Delegate", this);
        return false;
    }
    bool isCurmapCutSceneMap(int32_t arg0) const {
        CORV_HOTFIX_HOOK(bool, "__MapManager__isCurmapCutSceneMap_Int32_Boolean__Delegate", this, arg0);
        return false;
    }
    bool isCurCutsceneInstance(int32_t arg0) const {
        CORV_HOTFIX_HOOK(bool, "__MapManager__isCurCutsceneInstance_Int32_Boolean__Delegate", this, arg0);
        return false;
    }
    const std::vector<const T_base_jump_point*>* GetCurMapJumpPoints();
    std::vector<engine::Vector2> getMapJumoPointPos();

    // Maps to travel through to reach toMapID, first hop first, toMapID last.
    std::vector<int32_t> GetCrossMap(int32_t toMapID);
    // JUMP_ID of the jump point to take first from (sx, sy) towards (tx, ty), world units; -1.
    int32_t GetJumpPoint(float sx, float sy, float tx, float ty);
    int32_t GetPosArea(float x, float y);

    // The task continuation auto-play runs after the next map change.
    std::function<void()> TaskAction;
    static void AddTaskCache(std::function<void()> act);
    static void CheckTaskCache();
    void RevmoveTask() {
        CORV_HOTFIX_HOOK(void, "__MapManager__RevmoveTask_Void__Delegate", this);
        TaskAction = nullptr;
    }

    // Proximity entries (the movement part calls them in this order).
    bool EnterCrossToChangeMap();
    void EnterJumpPoint();
    void EnterCopyMap();
    void EnterCrossBoss();
    void CheckStopMapAnimation();
    // Hands the pending offline beds to the bed manager (home map only; low memory drops them).
    void SetBedData();
    // The bed manager's placement of one offline bed (set at start-up).
    static inline std::function<void(const BedInfo&)> AddBedData;
    // The map's drops: all picked up on leaving a map that keeps them, all gone on entering one
    // (the drop manager of the main player sets them at start-up).
    static inline std::function<void()> PickAllDrops;
    static inline std::function<void()> ClearDrops;
    // The main player's auto-play, as the map's transfers and panels drive it: stop it, whether it
    // runs, and a walk across to a spot of another map (the main player sets them at start-up).
    static inline std::function<void()> StopAutoPlay;
    static inline std::function<bool()> AutoPlayRunning;
    static inline std::function<void(int32_t map, int32_t x, int32_t y)> CrossMapMoveTo;
    // The mini map follows the entered map (the head displays set it at start-up).
    static inline std::function<void(int32_t mapId)> MiniMapChangeMap;
    // Who may be attacked changed: the main player and its partner drop their skill targets (the
    // main player sets it at start-up).
    static inline std::function<void()> DropMainTargets;

    // Map change.
    bool processMapChange(int32_t mapId);
    void OnChangeMap(int32_t mapId, bool iscopymap);
    static bool LoadDiffLandResouce(int32_t targetMapId, int32_t preMapId, const T_base_map** curInfo,
                                    const T_base_map** preInfo);

    // Safe areas and the PK mode after them.
    std::vector<SafetyArea> SafeTyArea;
    bool IsInSaveArea() const {
        CORV_HOTFIX_HOOK(bool, "__MapManager__get_IsInSaveArea_Boolean__Delegate", this);
        return _isInSaveArea;
    }
    void InitSafetyArea(const std::string& safetyAreaStr);
    static std::optional<SafetyArea> CreateSafety(const std::string& cfg);
    bool CheckPlayerInSafetyArea() const;
    void ChangeMapSafeAreaJudge();
    void SafeAreaJudge();
    // The PK mode asked for after a safe area (none: no request), by battle type.
    static std::optional<int32_t> PkModeAfterSafeArea(int32_t battleType, bool onLeaving);

    // Fishing, swimming and water points.
    void FishZoneCheck(bool isUseInfoPos);
    static bool SwimZoneCheck(engine::Vector2 pos);
    void FlowerPointCheck();
    bool IsWaterPoint() const {
        CORV_HOTFIX_HOOK(bool, "__MapManager__get_IsWaterPoint_Boolean__Delegate", this);
        return _IsWaterPoint;
    }
    void SetIsWaterPoint(bool value);

    // Rooms of the instance war and corps-battle transfer points.
    common::OrderedMap<int32_t, std::vector<const T_base_home_entry*>> HomeEntry;
    engine::Vector2 movePosTo;
    void AddHomeEntry(int32_t homeId);
    void RemoveHomeEntry(int32_t homeId);
    void RemoveAllHomeEntry();
    void EnterHomeCheck();
    const std::vector<const T_base_active_transform*>* GetMapTransferHomePos(int32_t mapid);
    void TransferHomePosCheck();

    // The main player's position in server units (what the player rides, when riding).
    static engine::Vector2 PlayerServerPos();
    // The main player's world position (x, z).
    static engine::Vector2 PlayerWorldPos();

private:
    void InitMapEntry();
    void InitJumpPoint();
    void InitSpecialMapInfo();
    void InitNotAutoPickInstanceMaps();
    void InitRecoverAIWhenReliveMaps();
    bool VisitMap(int32_t x);
    bool VisitArea(int32_t t);
    void RequestPkMode(bool onLeaving);

    std::unique_ptr<::PlayerMapInfo> playerMapInfo_;
    common::OrderedMap<int32_t, std::vector<const T_base_map_entry*>> _dicToMapEntry;
    std::vector<int32_t> _listPath;
    std::vector<std::string> judgeID;
    int32_t curListCount = -1;
    std::vector<int32_t> tempListPath;
    common::OrderedMap<int32_t, std::vector<const T_base_jump_point*>> _dictToJumpEntry;
    int32_t curstartAreaID = 0;
    std::vector<std::string> judgeJumpID;
    int32_t curJumpListCount = -1;
    std::vector<int32_t> jumpPath;
    int32_t curJumpPointID = -1;
    std::optional<common::OrderedMap<int32_t, std::vector<const T_base_map_entry*>>> _mapEnterDic;
    std::optional<std::vector<const T_base_npc*>> _CopymapDic;
    std::optional<common::OrderedMap<int32_t, std::vector<const T_base_jump_point*>>> _mapJumpDic;
    std::optional<common::OrderedMap<int32_t, std::vector<engine::Vector2>>> FlowerPoint;
    std::optional<common::OrderedMap<int32_t, std::vector<const T_base_active_transform*>>> ActiveTransformEntry;
    bool _isInSaveArea = false;
    bool _IsWaterPoint = false;
};
