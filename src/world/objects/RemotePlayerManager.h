#pragma once
// The other players around the main player: a scene component of the map that admits, refreshes,
// moves and removes them by fighter id. Online players in view, simple-PvP opponents shown as
// players, and offline players asleep in their beds each get a record and a world object; the
// view records feed the nearby-player lists apart from the objects.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/small_event.pb.h"
#include "protocol/proto/team_records.pb.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/ControllerManagerBase.h"
#include "world/objects/FighterTable.h"

namespace Com::Message {
class PlayerDataMsg;
class MonsterDataMsg;
class playerPosInfoMsg;
class S_SYNC_RELEASE_SKILL;
}  // namespace Com::Message
struct BedInfo;
class RemotePlayerController;

// One equipment position of a remote player as its look shows it.
struct RemoteEquipPos {
    int32_t Pos = 0;
    int32_t Level = 0;
    bool isPutOn = false;
    // The position's strengthen level (the look's record carries it; a position added by a
    // style change has none).
    int32_t StrongLevel = 0;
};

// The record of another player: its attribute record (player id in `cid` and `playerid`, name, `sex`,
// `CAREER`, `level`, `HP`/`Max_HP`, `dirction`, guild, red name) and what its look, head display
// and view need besides. The table key is the world record's fighter id; the attribute record's
// `fighterId` holds the same. The held record is the one the player's object reads.
struct RemotePlayerInfo : WorldObjectInfo, BaseAttrInfo {
    using WorldObjectInfo::fighterId;
    bool sleeping = false;
    int32_t bedId = 0;
    // 1 while the player robs escort carts.
    int32_t jieBiaoState = 0;
    std::vector<int32_t> titles;     // worn titles, head display order
    std::vector<int32_t> fashions;   // worn fashion ids
    std::vector<int32_t> equips;     // worn equipment ids
    std::vector<int32_t> extEquips;  // worn extra equipment ids
    int32_t starPrecious = 0;        // star-equipment style
    // Per-position equipment data: entries are added or replaced, never removed.
    std::vector<RemoteEquipPos> equipPos;
    // The strengthen level of each position of the last look record (its first entry of a position).
    std::map<int32_t, int32_t> StongEffectPosInfor;
    // Shown from an arena opponent (a monster dressed as a player).
    bool isMonster = false;
    // A show copy of the main player (a preview scene), not a player in the world.
    bool Faker = false;
    // The pets shown with the player: (slot, pet base id) pairs.
    std::vector<std::pair<int, int>> UsePets;
    // Buff ids shown over the head: a set, each id once.
    std::vector<int32_t> ShowBuffList;
    // The low 32 bits of the server's VIP end time, unsigned: above 0 marks a VIP.
    int64_t vipEndTime = 0;
    int32_t realm_id = 0;
    int32_t GuildId = 0;
    std::string GuildName;
    int32_t MoveEndPosX = 0, MoveEndPosY = 0;
    std::string ChairType;
    std::string MateName;
    int32_t MateGender = 0, MateFlag = 0;
    // A bed player's offline idle time (from the bed data).
    int64_t offlineGuajiTime = 0;
    // The help pets of each pet-play type: (follower id, style) pairs.
    std::map<int32_t, std::vector<std::pair<int, int>>> UseLevelPets;
    // The record of the player's team leader; none without a team (teamid 0).
    std::shared_ptr<Com::Message::TeamLeaderMsg> TeamLeaderMsg;
    // The help pets of the type; none when the player has none of it.
    using HelpPets = std::optional<std::vector<std::pair<int, int>>>;
    std::optional<std::vector<std::pair<int, int>>> GetHelpPets(int32_t type) const;

    std::shared_ptr<BaseAttrInfo> Clone() const override {
        CORV_HOTFIX_HOOK(std::shared_ptr<BaseAttrInfo>, "__RemotePlayerInfo__Clone_BaseAttrInfo__Delegate", this);
        return std::make_shared<RemotePlayerInfo>(*this);
    }
    // Fills the record from a player message (each fill overwrites; buff ids are added once).
    void SetValues(const Com::Message::PlayerDataMsg& msg);
    // Fills the record of an offline player asleep in a bed ("bed_" + player id).
    void SetValues(const BedInfo& bed);
    // Each entry replaces (or becomes) the stored entry of its position, in list order.
    void SetEquipPosData(const google::protobuf::RepeatedPtrField<Com::Message::playerPosInfoMsg>& list);
    // Marks the position worn or taken off; an unknown position is added when worn.
    void UpdateEquiPosStrongData(int32_t pos, int32_t isWear, int32_t level);
    // The position's entry, or an empty one that is not stored.
    RemoteEquipPos GetPosInfo(int32_t pos) const;
    // The strengthen level of the position from the last look record; -1 when absent.
    int32_t GetStongEffectLevel(int32_t pos) const;
    // Worn positions strengthened to at least the level.
    int32_t GetEquipMentStrengthenLevelNum(int32_t level) const;
    // The last strengthen chain (in table order) that six worn positions reach; 0 when none.
    int32_t GetStrengthenChainLevel() const;
    bool HasShowBuff(int32_t buffId) const;
    // The tail level the player shows (its model is that level's tail row's).
    int32_t TailID = 0;
    // The models of the worn wing and right glove, from the look's wing id and properties.
    int32_t CurrnWingWear = 0;
    int32_t GloveID = 0;
    void UpdateTail(int32_t tailLevel) {
        CORV_HOTFIX_HOOK(void, "__RemotePlayerInfo__UpdateTail_Int32_Void__Delegate", this, tailLevel);
        TailID = tailLevel;
    }
};

class RemotePlayerManager : public ControllerManagerBase {
public:
    static RemotePlayerManager* Instance() {
        CORV_HOTFIX_HOOK(RemotePlayerManager*, "__RemotePlayerManager__get_Instance_RemotePlayerManager__Delegate",
                         nullptr);
        return _instance;
    }
    // The model another player's look shows for its ridden mount and transformation in use
    // (0: none); the mount home owns the rule.
    static inline std::function<int32_t(int32_t useMountId, int32_t useMountChangeId)> MountModelOf;
    // The live manager; made on its own kept object when the map scene brought none.
    static RemotePlayerManager& CreateInstance();
    static void DestroyInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Admits the player of the record, or refreshes the held one (no second object).
    RemotePlayerInfo* AddRemotePlayer(const Com::Message::PlayerDataMsg& msg);
    RemotePlayerInfo* AddPlayer(const Com::Message::PlayerDataMsg& msg);
    // The single arena opponent of the simple PvP form, shown as a player (a held opponent keeps
    // its first record and is only refreshed from it).
    RemotePlayerInfo* AddArenaPlayer(const Com::Message::MonsterDataMsg& msg);
    // Shows an opponent record the around data built: a known one keeps its object and takes the
    // new view record.
    RemotePlayerInfo* AddArenaPlayer(const std::shared_ptr<RemotePlayerInfo>& record);
    // An offline player asleep in its bed, without the map filter; a held bed only refreshes.
    RemotePlayerInfo* AddRemotePlayer(const BedInfo& bed);
    // A sleeper brought into range by the bed manager: an object for the record under its
    // fighter id (one already standing there is kept, never doubled).
    RemotePlayerController* AddBedRemotePlayer(const std::shared_ptr<RemotePlayerInfo>& record);
    // The bed player of the player id goes (that player came online).
    void RemoveRemoteBedPlayer(int32_t playerId);
    // Removes the player as if it left the view; false when it has no object.
    bool RemovePlayer(std::string_view fighterId) {
        CORV_HOTFIX_HOOK(bool, "__RemotePlayerManager__RemovePlayer_String_Boolean__Delegate", this, fighterId);
        return OnRemotePlayerLeave(fighterId);
    }
    // The player leaves: its object goes, giving back its model slot and count.
    bool OnRemotePlayerLeave(std::string_view fighterId);

    // The walk the server relays (flat x, y points in map units).
    void HandleSyncMove(std::string_view fighterId, std::span<const int32_t> path);
    // The caster's controller plays the cast (none for a fighter id it does not hold).
    void HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg);
    bool SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType);
    // Sets the player on the ground at the point (map units), ending its walk.
    bool SetPosition(std::string_view fighterId, int32_t posX, int32_t posY);
    bool StopMove(std::string_view fighterId);
    // S_JUMP_BEGIN: the jumping player stops its walk (the landing places it).
    void HandleStartRemoteJump(const std::string& fighterId, int32_t jumpId);
    // The end of a jump: the record refreshed, the player put down at its position.
    void HandleEndRemoteJump(const Com::Message::PlayerDataMsg& msg, int32_t jumpId);

    // Death and revival of a remote player (or of an arena opponent shown as one).
    void PlayerDie(const Com::Message::S_PLAYER_DEAD& msg);
    // S_MONSTER_DEAD: the death of a PvP opponent shown as a player (none for a plain monster).
    void MonsterPlayerDie(const Com::Message::S_MONSTER_DEAD& msg);
    void Relive(const Com::Message::S_SOMEBODY_REVIVAL& msg);
    void UpdateRemotePalyerRedName(std::string_view fighterId, int32_t value);
    // The skill-buff handler: the buff is shown over the player's head (once).
    void AddShowBuff(std::string_view fighterId, int32_t buffId);
    // The remove-buff handler: the buff leaves the shown list (false when it was not there);
    // the handler redraws the plate once, after the whole message.
    bool RemoveShowBuff(std::string_view fighterId, int32_t buffId);
    // Redraws the head display with the shown buffs.
    void UpdateBuffShow(std::string_view fighterId);
    // Another player starts (1: sits down and casts) or stops fishing.
    void OnRemotePlayerFishing(const Com::Message::S_DO_FISHING& msg);
    // Sleep of another player: recorded, played when the model is there.
    void SwitchSleep(std::string_view fighterId, bool sleeping, int32_t bedId);

    void UpdateEquipPosStrong(int32_t pos, int32_t iswear, int32_t level, std::string_view fighterID);
    void UpdataTitle(int32_t id, bool operation, std::string_view fighterID);
    // Put on (isOperation) or take off a look piece of kind type (4 the star-equipment style,
    // others fashion or equipment ids); the player is dressed again.
    void UpdateRemotePlayerStyle(int32_t itemId, bool isOperation, std::string_view fighterId, int32_t type);

    // Shows (on) or removes the player's follow pet of the style; with other players' pets
    // switched off in the settings a pet is only removed.
    void ChangeFollowPet(std::string_view fighterId, bool on, int style);
    // Adds (on) or removes the star-equipment figure of a player whose model is built.
    void ChangeStarEquip(std::string_view fighterId, bool on, int style);
    // Hides or shows every remote player at once (a timeline hiding the world): mounts, pets,
    // names and shadows, then their layer in the camera.
    void ShowRemotePlayerPet(bool show);
    // Every other player in view shows its gauntlet parts unless the own role's setting
    // "<id>_glove_alleffect" holds 1 (the flag itself is not read).
    void ShowRemoteGlove(bool flag);

    // Removes every remote player, each as if it left the view (link lost).
    void ClientDisconnectClear();
    // Takes every object out and empties the tables (map change); bed records stay.
    void Dispose();

    // Maps without remote players on a device low on memory (general config
    // "noRemoteplayerMapIds"); none: every map admits them. Only scripts read it in.
    void InitNotSpwanMaps(bool lowMemory);
    bool CheckCanSpwan() const;
    std::optional<std::vector<int32_t>> NotSpwanMaps;

    // The players the server has shown in view, for the nearby-player lists (kept apart from
    // the spawned ones: a player leaving the scene may still be in view).
    void AddViewPlayer(const Com::Message::PlayerDataMsg& msg);
    void AddViewPlayer(const RemotePlayerInfo& info);
    void RemoveViewPlayer(std::string_view fighterId);
    const RemotePlayerInfo* FindView(std::string_view fighterId) const;
    // Records the mount state (0 on foot) of a player in view or spawned, and shows or hides
    // the mount of a spawned one.
    void updateRemotePlayerMountState(std::string_view fighterId, int32_t mountState);

    // The held record of a fighter id (online, opponent or bed player), none when not held.
    RemotePlayerInfo* Find(std::string_view fighterId) const;
    bool Contains(std::string_view fighterId) const {
        CORV_HOTFIX_HOOK(bool, "__RemotePlayerManager__Contains_String_Boolean__Delegate", this, fighterId);
        return Find(fighterId) != nullptr;
    }
    size_t Count() const {
        CORV_HOTFIX_HOOK(size_t, "__RemotePlayerManager__get_Count_Int32__Delegate", this);
        return RemotePlayerControllers.size();
    }
    RemotePlayerController* GetController(std::string_view fighterId) const;
    // The world object of a player in view, by fighter id or by player id; null when none.
    BaseController* GetBaseController(std::string_view figthId) const;
    BaseController* GetBaseController(int32_t cid) const;
    std::string GetFightIdByCid(int64_t cid) const;
    // The player id of the admitted player with that fighter id; 0 when none (nothing in the
    // client asks).
    int64_t GetRemotePlayerIndex(const std::string& fighterId) const;

    common::OrderedMap<std::string, engine::Ref<RemotePlayerController>> RemotePlayerControllers;
    // Every admitted online player and arena opponent (not the sleepers in beds).
    common::OrderedMap<std::string, std::shared_ptr<RemotePlayerInfo>> RemotePlayerInfos;
    // The sleepers the bed manager brought into range, by fighter id.
    common::OrderedMap<std::string, std::shared_ptr<RemotePlayerInfo>> BedRemotePlayerInfos;
    std::map<std::string, RemotePlayerInfo, std::less<>> DicViewInfo;
    std::map<int32_t, std::shared_ptr<RemotePlayerInfo>> RemoteplayerBedControllers;

private:
    engine::Ref<RemotePlayerController> Spawn(const std::shared_ptr<RemotePlayerInfo>& record);
    void UpdateRemotePlayer(const RemotePlayerInfo& record);
    // The record's fashion, equipment and star-equipment lists after a put-on or take-off.
    static void ApplyStyle(RemotePlayerInfo& record, int32_t itemId, bool isOperation, int32_t type);
    inline static RemotePlayerManager* _instance = nullptr;
};
