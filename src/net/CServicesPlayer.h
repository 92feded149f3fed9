#pragma once
// The main player's own requests: progress and reconnection, player lookups and view, daily
// data, titles, job transfer, rename, beds and growth, attribute points, holy weapons and the
// blood pool. Each builds one request from its arguments and queues it; none waits for its
// answer.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Com::Message {
class S_SHOW_PLAYER_INFO;
}

class CServicesPlayer {
public:
    // C_UPDATE_GAME_STEP with a progress code (20 once the game connection is open).
    static void SendUpdateGameStep(int step);
    // C_USER_RECONNECTION after a reconnect; playerId goes as 0 while the current map id is 0.
    // The connection value is the one the last login reply issued (the network's links).
    static void SendReConnection(const std::string& userName, int playerId, const std::string& site);
    // The map manager's current map id (0 without a map manager); set by the map's home.
    static inline std::function<int32_t()> CurrentMapId;

    static void SendSelectBasePlayer(int playerID, int from);
    static void SendSelectPlayerFacade(std::span<const int32_t> playerIDList, int from);

    // C_SHOW_PLAYER_INFO; callback is registered for the reply of showType first. While a callback
    // of that show type still waits, the new one is dropped and the waiting one gets the reply.
    // False when nothing was sent: no registration is linked.
    using ShowPlayerInfoCallback = std::function<void(const Com::Message::S_SHOW_PLAYER_INFO&)>;
    static bool SendShowPlayerInfo(int playerID, int type, int showType, ShowPlayerInfoCallback callback);
    // Registers the reply callback of a show type with the reply's handler; set by the role's home.
    static inline std::function<void(int showType, ShowPlayerInfoCallback callback)> AddShowPlayerInfoAct;

    static void SendReqDailyData();
    static void SendGetShengwangDailyReward();

    static void SendPutOnTitle(int titleID);
    static void SendPutDownTitle(int titleID);
    static void SendLoseTitle(int titleID);
    static void SendGetTitleData();
    static void SendBuyTitleBox();

    static void SendTransferFirst(int zzCareer);
    static void SendTransferLevel();
    static void SendTransferStarUpLevel(int subType, int zzLevel, int orderLevel, int starLevel, int type);
    static void SendCheckTransferFlag();
    static void SendChangeRoleName(const std::string& newRoleName);
    static void SendReincarnation();

    // Attribute points: operation 1 take back, 2 spend points (attribute id to count; the
    // fraction is dropped), 3 switch to plan planIndex (sent only when above 0).
    static void SendAttPoint(int operation, const std::vector<std::pair<int32_t, float>>* points, int planIndex);
    static void SendBedUpLevel(int type, int subType);
    static void SendSelectBed(int bedID);
    static void SendWuXunUpLevel();
    static void SendXunShouUpLevel();
    static void SendUseBlood();
    static void SendMountOperation(int mountState);
    static void SendGetPlayerWealthExt();
    static void SendShengqiStrong(int32_t id);
    static void SendShengqiStar(int32_t id);
    static void SendShengqiGetInfo();
    static void SendShengqiFuling(int32_t id);
    static void SendShengqiFenjie(const std::vector<int32_t>& ids);
    static void SendBuyMoney(int32_t type);
};
