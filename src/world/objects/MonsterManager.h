#pragma once
// The monsters around the main player: a scene component of the map that spawns, keeps, ticks,
// hides and removes them by fighter id. A monster leaving view is hidden and kept up to 45 s for
// reuse; a dead monster's object is reused for the next monster of its spawn point.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/ControllerManagerBase.h"
#include "world/objects/MonsterController.h"

namespace Com::Message {
class S_SYN_PRE_RELEASE_SKILL;
class S_SYNC_RELEASE_SKILL;
class MonsterDataMsg;
}
struct T_base_scene_monster;
struct T_base_monster;

// What the boss graves need of the boss feature above (set at start-up; unset, a dead boss
// record is never shown, neither as a monster nor as a grave).
struct BossGraveLinks {
    // Seconds until the boss of the row dead since deathTime (server seconds) revives.
    static inline std::function<int32_t(const T_base_scene_monster&, int64_t deathTime)> GetBossReviveTime;
    // Creates or updates the grave (revival at server second reviveTime, world position).
    static inline std::function<void(const std::string& fighterId, const T_base_scene_monster&, const T_base_monster&,
                                     int64_t reviveTime, engine::Vector3 pos)>
        AddBossGrave;
    static inline std::function<void(const std::string& fighterId)> RemoveBossGrave;
};

class MonsterManager : public ControllerManagerBase {
public:
    static constexpr float deletemonsterTick = 45.0f;

    static MonsterManager* Instance() {
        CORV_HOTFIX_HOOK(MonsterManager*, "__MonsterManager__get_Instance_MonsterManager__Delegate", nullptr);
        return _instance;
    }
    // The live manager; made on its own kept object when the map scene brought none.
    static MonsterManager& CreateInstance();
    // Destroys the manager (and with it every monster) at once.
    static void DestroyInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Adds, reuses, refreshes or (a boss waiting for revival) ignores one reported monster.
    void AddMonster(const Com::Message::MonsterDataMsg& record, bool relive = false);
    void SpawnMonster(std::shared_ptr<MonsterInfo> info);
    void LeaveHide(const std::string& fighterId);
    void DestroyMonster(const std::string& fighterId);
    void MonsterDie(const std::string& fighterId, const std::string& killerId);
    // A dead boss of show type 1 or 3 waiting for its revival shows its grave: on its death from
    // the held record, otherwise from the reported one.
    void CheckNeedAddBossGrave(bool onDeath, const std::string& fighterId, const Com::Message::MonsterDataMsg* record);
    void HandleSyncMove(const std::string& fighterId, std::span<const int32_t> path);
    void HandleSetMonsterPosition(const std::string& fighterId, int32_t x, int32_t y);
    // The server's kill report of a monster (type 0: how many players it killed, 1: the career
    // of the one it killed): its condition AI checks, and type 0 sets its kill count.
    void HandleMonsterKillPlayerInfo(const std::string& fighterId, int32_t type, int32_t value);
    // A held monster casts: it stops walking, plays the cast, feeds its condition AI and, for a
    // skill of the show-warning list, shows the skill's warning areas.
    void HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg);
    // The warning areas of a cast skill: its positions, or its cast point for base skill 617.
    void ClientHandleMonsterSkillWarning(const Com::Message::S_SYNC_RELEASE_SKILL& msg);
    // The warning areas a monster announces before its skill lands (world points).
    void HandleMonsterSkillWarning(const Com::Message::S_SYN_PRE_RELEASE_SKILL& msg);
    // The warning row's AI action, then one warning area per point while the monster is valid.
    void ProcessMonsterSkillWarning(MonsterController& monster, int32_t skillId,
                                    const std::vector<engine::Vector3>& points);
    // One action of the monster AI for a held monster.
    void HandleMonsterAIAction(int32_t actionId, const std::string& fighterId);
    std::vector<engine::Vector3> skillwarningTargetsPos;
    void CheckMonsterCollect();
    // Destroys every monster (link lost).
    void ClientDisconnectClear();
    // Takes every monster out of the scene and the tables (map change, manager gone).
    void Dispose();

    MonsterController* GetMonsterBcByFighterID(const std::string& fighterId) const;
    MonsterController* GetMonsterBySMid(uint32_t sceneMonsterId) const;
    MonsterController* GetMonsterByMonsterID(uint32_t monsterId) const;
    // A dead monster of the spawn point (for reuse), and a living one.
    MonsterController* GetHideMC(int32_t sceneMonsterId) const;
    MonsterController* GetDeadMC(int32_t sceneMonsterId) const;
    // The owner of a turret (its record's owner id); none for any other fighter.
    std::optional<std::string> GetTurretControllerOwnerID(std::string_view fighterId) const;
    // The valid escort cart of the main player's side, none without one.
    MonsterController* GetMajorDartcar() const;
    // The buff icons over a held monster's plate follow its record's buff list.
    void UpdateMonsterBuff(std::string_view fighterId);

    // The record of a fighter id, none when not held.
    MonsterInfo* Find(std::string_view fighterId) const;
    bool Contains(std::string_view fighterId) const {
        CORV_HOTFIX_HOOK(bool, "__MonsterManager__Contains_String_Boolean__Delegate", this, fighterId);
        return Find(fighterId) != nullptr;
    }
    size_t Count() const {
        CORV_HOTFIX_HOOK(size_t, "__MonsterManager__Count_Int32__Delegate", this);
        return MonsterInfos.size();
    }
    // Compatibility with the movement handlers: the held monster walks or stands; false when not held.
    bool SetPosition(std::string_view fighterId, int32_t x, int32_t y);
    bool SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType);
    bool RemoveMonster(std::string_view fighterId);

    // Every record by fighter id (the controller of each is its `controller`: the game's
    // MonsterControllers table is read through these records).
    common::OrderedMap<std::string, std::shared_ptr<MonsterInfo>> MonsterInfos;
    // Hidden monsters with the engine time they were hidden at.
    common::OrderedMap<std::string, float> monsterHideList;
    float updateDeleteMonTimer = 0;
    float _time = 0;
    float _collectTime = 0;

private:
    static MonsterController* ControllerOf(const MonsterInfo* info);
    void Unregister(const std::string& fighterId, const MonsterController* mc);
    std::vector<std::string> toremove;
    // The graves this manager put up (taken down with the map).
    std::set<std::string> bossGraveIds;
    inline static MonsterManager* _instance = nullptr;
};
