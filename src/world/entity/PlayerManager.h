#pragma once
// The fighter registry of the map: every world object the server names, by fighter id, and the
// services that work on all of them (alliance types, titles, emoticons, distance sorts, the
// minimap pass, the death and revival prompts, the PK-mode request). A component of the map
// scene; the player's role data and bag are shared and live for the whole run. What it needs of
// combat, AI, the main screen and the map comes through PlayerManagerHooks, set at start-up.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class RoleInfo;
class BagPacks;
class BaseController;
class DataBase;
struct T_base_biaoqing;
namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace Com::Message {
class S_PLAYER_DEAD;
}

enum class PKStateType : int32_t { Peace = 0, Whole = 1, Team = 2, School = 3, Force = 4 };

class PlayerManager;

// Services of other subsystems; unset, each does nothing (or answers the neutral value).
struct PlayerManagerHooks {
    // The combat services of the world (damage, combos, the target ring), then the monster AI:
    // made where absent and started when the component is created, cleared and dropped when it
    // goes.
    static inline std::function<void()> StartCombatServices;
    static inline std::function<void()> ClearCombatServices;
    static inline std::function<void()> StartMonsterAI;
    static inline std::function<void()> ClearMonsterAI;
    // Per frame: the potion use of the settings; then the damage step (the combat flag lapses in
    // the player controller's own update).
    static inline std::function<void()> FrameServices;
    static inline std::function<void()> StepCombat;
    // The id of the target-selection ring (0 without the service).
    static inline std::function<uint32_t()> SelectRootGuid;
    // Whether the main player is in combat.
    static inline std::function<bool()> IsCombatStats;
    // After the frame's updates (the minimap pass over the registered objects).
    static inline std::function<void(PlayerManager&)> AfterFrame;
    // The alliance types of the remote players again (after a PK-mode change); set with the
    // registry's services.
    static inline std::function<void()> UpdateAlliance;
    // The main screen's camera when the scene set none.
    static inline std::function<engine::Ref<engine::Camera>()> MainCamera;
    // The strengthen chain level the main player's model shows (the forging data's).
    static inline std::function<int()> MainStrengthenChainLevel;
    // Another player's, from its own record (0 without one).
    static inline std::function<int(const BaseController&)> RemoteStrengthenChainLevel;
};

class PlayerManager : public engine::Behaviour {
public:
    // The current player's role data; set once the role data has arrived (main thread).
    static RoleInfo* characterInfo;
    // The player's BagPacks (the current store: a new map step renews it); set at start-up.
    static inline std::function<BagPacks&()> bagPacks;

    // The live component, none before the map scene made one. Held by handle: a component that
    // is gone (destroyed, or dropped with every object when the runtime is torn down) answers
    // none, never a freed object.
    static PlayerManager* Instance() {
        CORV_HOTFIX_HOOK(PlayerManager*, "__PlayerManager__get_Instance_PlayerManager__Delegate", nullptr);
        return s_instance.get();
    }
    static void SetInstance(PlayerManager* m) {
        CORV_HOTFIX_HOOK(void, "__PlayerManager__SetInstance_Object_Void__Delegate", nullptr, m);
        s_instance = engine::Ref<PlayerManager>(m);
    }
    // The live component; made on its own kept object when the map scene brought none (a map
    // entered before the map scene's objects exist).
    static PlayerManager& EnsureInstance();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // --- the registry (adding a present id replaces the entry)
    common::OrderedMap<std::string, BaseController*> Recipients;
    void AddRecipients(const std::string& fightID, BaseController* bc);
    void RemoveRecipients(const std::string& fightID);
    // The object of that fighter id, none when absent.
    BaseController* GetRecipient(const std::string& fightID) const;
    BaseController* GetCharacterByFighterID(const std::string& fightID) const {
        CORV_HOTFIX_HOOK(BaseController*, "__PlayerManager__GetCharacterByFighterID_String_BaseController__Delegate",
                         this, fightID);
        return GetRecipient(fightID);
    }
    // The registry, then the monster manager's objects.
    BaseController* GetObjectByFighterID(const std::string& fightID) const;
    // Looks a fighter up in the monster manager when the registry lacks it.
    static inline std::function<BaseController*(const std::string&)> FindMonster;

    engine::Ref<engine::Camera> cameraCurrent();
    void SetCameraCurrent(engine::Ref<engine::Camera> c) {
        CORV_HOTFIX_HOOK(void, "__PlayerManager__SetCameraCurrent_Camera_Void__Delegate", this, c);
        cam = std::move(c);
    }
    // Id of the object under the target-selection ring, 0 without the service.
    uint32_t SelectRootGuid() const;
    bool isCombatStats() const;

    // --- world services (defined with the world objects); Install sets the after-frame pass.
    static void InstallServices();
    // Asks the server for the PK mode, or tells why the map forbids it.
    void SendChangePKState(int mode);
    void OnPlayerDie(const Com::Message::S_PLAYER_DEAD& msg);
    static std::string GetAtkName(const Com::Message::S_PLAYER_DEAD& msg);
    // Re-offers revival when the player is dead after a map change (not on a cross server).
    void CheckPlayerDieState();
    void UpdateControllersAllianceType();
    // After each frame's updates: the minimap places of the objects that run or attack.
    void UpdateMiniMapPos();
    void RefreshHead(bool show, int type);
    void SetTitleByID(BaseController* bc, const std::vector<int32_t>& ids);
    // Players, NPCs, partners and summons nearest first (NPC distances count half).
    const std::vector<std::string>& SortBcsByToDisUp(engine::Vector3 position);
    // The objects of one photo kind (0 NPCs, 1 monsters, 2 passers-by, 3 self, 4 players); null
    // for other kinds.
    const std::vector<std::string>* SortBcsByToDisUpPhoto(bool show, int photoType);
    void AddEmoticon(const T_base_biaoqing& row, int64_t id);
    void RemoveEmoticon(const T_base_biaoqing& row, int64_t id);
    void ChangeMaigcWeapon(const std::string& id, bool on, int avatarId);
    // Behaviour supplied by the downloaded scripts.
    void SetVipName(BaseController* bc, int vipLevel, bool remove);

    // A random name: a surname, then a boy's or a girl's given name (even chance), each drawn
    // from all but the last entry of its list; an empty list adds nothing.
    static std::string getPlayerName(const DataBase* db);
    static std::string getPlayerName();

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> petParent, mountParent, bedParent;
    std::vector<std::string> bclist;
    std::vector<std::string> bcNpc, bcMonster, bcPasserby, bcSelf, bcPet;

private:
    inline static engine::Ref<PlayerManager> s_instance;
    bool yielded_ = false;
};
