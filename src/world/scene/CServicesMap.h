#pragma once
// Requests of map entry, movement and scene states. Positions go out in map units: a world
// coordinate times 25, truncated toward zero (x from world x, y from world z).
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"

class PlayerTaskData;
struct T_base_game_task;
struct T_base_daily_task;
struct T_base_guild_task;
struct T_base_scene_monster;
namespace Com::Message {
class GuildTaskMsg;
}

class CServicesMap {
public:
    static constexpr float kScale = 25.0f;  // map units per world unit
    static int32_t ToMapUnit(float world) {
        CORV_HOTFIX_HOOK(int32_t, "__CServicesMap__ToMapUnit_Single_Int32__Delegate", nullptr, world);
        return static_cast<int32_t>(world * kScale);
    }

    // The main player's fighter id for the path messages (the role data sets it).
    static std::string& MainFighterID();

    static void SendEnterMap(int mapId);
    static void SendChangeMap(int mapId, int type);
    static void SendChangeLine(int line);
    // Sets the boss data's IsSameMap for the kinds whose target names a map (the NPC's map for
    // types 0 and 9, the scene monster's for 7, ObjID for 8): the reply then asks for the
    // surroundings when the player stays in its map.
    static void Transfer(int objId, int type, int transferType, int posx, int posy, bool isleavedelay = false);
    // The transfer after the main screen's teleport bar, then callBack; with no main screen to
    // play the bar the transfer goes at once.
    static void SendMapTransfer(int objId, int type, std::function<void()> callBack, int transferType = 0, int posx = 0,
                                int posy = 0);
    static void TransferAfterLoad(int objId, int type, std::function<void()> callBack, int transferType, int posx,
                                  int posy);
    static void SendJump(int jumpID);
    // Stops position reports until S_QUIT_MAP, then sends C_QUIT_MAP.
    static void SendQuitMap();
    static void SendReqAroundData();
    // On the current map.
    static void SendSynPos(int angle, int posx, int posy, int movetype);
    // One point: the position reached (its x and z go out).
    static void SendSynPath(const engine::Vector3& targetPos, int movetype);
    static void SendSynPath(float x, float z, int movetype) { SendSynPath(engine::Vector3(x, 0, z), movetype); }
    // A computed path, flat x, y pairs in map units.
    static void SendSynPath(std::span<const int32_t> path, int movetype);
    static void SendPartnerSynPath(const std::string& fightID, int posx, int posy);
    static void SendSummonSynPath(const std::string& fightID, int posx, int posy);
    static void SendSetMonsterPosition(const std::string& monfighterID, int x, int y);
    static void SendCheckPos();
    static void SendEnterSafeArea();
    static void SendLeaveSafeArea();
    // Sent only when the mode differs from the current one (a negative one always differs).
    static bool SendChangePkMode(int pkMode, uint32_t currentMode);
    // Against the role's PK state (always sent without role data).
    static bool SendChangePkMode(int pkMode);
    static void SendAroundData();
    static void SendSleepMsg(bool flag);
    static void SendResetTransferTime();

    // Within this distance (world units) of the target a VIP transfer asks first.
    static constexpr int kStartTransferDistance = 90;
    // VIP transfers: to an NPC, running action once the player has arrived; to what a task
    // needs (its finish NPC, or the monster of its target); to a guild task's monster. Each
    // transfer that goes out replaces the pending continuation.
    static void SetMapVipTransfer(const std::function<void()>& action, int npcId);
    static void SendMapVipTransfer(const PlayerTaskData* ptd, const T_base_game_task* gameTask,
                                   const T_base_daily_task* dailyTask, const T_base_guild_task* guildTask);
    static void SendMapVipTransfer(const Com::Message::GuildTaskMsg* ptd, const T_base_guild_task* guildTask);
    // Whether the map's scene resources are present (the section manager offers them when not).
    static bool CheckSceneAsset(int mapID);
    // The spawn point of the scene monster nearest to the player (server units; x, 0, y).
    static engine::Vector3 GetNearPos(const T_base_scene_monster& sm);
};
