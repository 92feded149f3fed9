#pragma once
// The other players in view, by fighter id. Partial: what the view, movement and look
// messages need; the world-object subsystem adds the models and components.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/entity/BaseAttrInfo.h"
#include "world/objects/FighterTable.h"

namespace Com::Message {
class PlayerDataMsg;
class MonsterDataMsg;
}  // namespace Com::Message

// One equipment position of a remote player as its look shows it.
struct RemoteEquipPos {
    int32_t Pos = 0;
    int32_t Level = 0;
    bool isPutOn = false;
};

// The record of another player: its attribute record (player id in `cid` and `playerid`, name, `sex`,
// `CAREER`, `level`, `HP`/`Max_HP`, `dirction`) and what its look and view need besides. The table
// key is the world record's fighter id; the attribute record's `fighterId` holds the same.
struct RemotePlayerInfo : WorldObjectInfo, BaseAttrInfo {
    using WorldObjectInfo::fighterId;
    int32_t mountState = 0;  // eMountState; the mount shows above 0
    bool sleeping = false;
    int32_t bedId = 0;
    // 1 while the player robs escort carts.
    int32_t jieBiaoState = 0;
    std::vector<int32_t> titles;     // worn titles, head display order
    std::vector<int32_t> fashions;   // worn fashion ids
    std::vector<int32_t> equips;     // worn equipment ids
    std::vector<int32_t> extEquips;  // worn extra equipment ids
    int32_t starPrecious = 0;        // star-equipment style
    std::vector<RemoteEquipPos> equipPos;
    // Shown from an arena opponent (a monster dressed as a player).
    bool fromArenaMonster = false;

    // Marks the position worn or taken off; an unknown position is added when worn.
    void UpdateEquiPosStrongData(int32_t pos, int32_t isWear, int32_t level);
};

class RemotePlayerManager : public FighterTable<RemotePlayerManager, RemotePlayerInfo> {
public:
    // Adds the player of the record, or takes over the record's state when it is held.
    RemotePlayerInfo* AddPlayer(const Com::Message::PlayerDataMsg& msg);
    // The single arena opponent of the simple PvP form, shown as a player.
    RemotePlayerInfo* AddArenaPlayer(const Com::Message::MonsterDataMsg& msg);
    // Removes the player as if it left the view; false when it is not held.
    bool RemovePlayer(std::string_view fighterId) { return OnRemotePlayerLeave(fighterId); }
    // The player leaves: its object goes, giving back its model slot and count.
    bool OnRemotePlayerLeave(std::string_view fighterId);

    void UpdateEquipPosStrong(int32_t pos, int32_t iswear, int32_t level, std::string_view fighterID);
    void UpdataTitle(int32_t id, bool operation, std::string_view fighterID);
    // Put on (isOperation) or take off a look piece of kind type (4 the star-equipment style,
    // others fashion or equipment ids).
    void UpdateRemotePlayerStyle(int32_t itemId, bool isOperation, std::string_view fighterId, int32_t type);

    // Removes every remote player, each as if it left the view (link lost).
    void ClientDisconnectClear();

    // Maps without remote players on a device low on memory (general config
    // "noRemoteplayerMapIds"); none: every map admits them. Read once per manager.
    void InitNotSpwanMaps(bool lowMemory);
    bool CheckCanSpwan() const;
    std::optional<std::vector<int32_t>> NotSpwanMaps;

    // The players the server has shown in view, for the nearby-player lists (kept apart from
    // the spawned ones: a player leaving the scene may still be in view).
    void AddViewPlayer(const Com::Message::PlayerDataMsg& msg);
    void AddViewPlayer(const RemotePlayerInfo& info);
    void RemoveViewPlayer(std::string_view fighterId);
    const RemotePlayerInfo* FindView(std::string_view fighterId) const;
    // Records the mount state (0 on foot) of a player in view or spawned.
    void updateRemotePlayerMountState(std::string_view fighterId, int32_t mountState);
    std::map<std::string, RemotePlayerInfo, std::less<>> DicViewInfo;
    // Forgets the map's players, the view records with them.
    void Dispose() {
        DicViewInfo.clear();
        FighterTable::Dispose();
    }
};
