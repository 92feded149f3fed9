#pragma once
// The arena and PvP data. Partial: the owner names of cross-server bosses, which the main
// screen's boss bar shows; the PvP subsystem completes the rest and records the owners.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/pvp/DefensePetData.h"
#include "features/pvp/PlayerAllArena.h"
#include "features/pvp/PvpShopData.h"
#include "protocol/proto/map_records.pb.h"

namespace Com::Message {
class S_SHOP_GET_EXCHANGE_LOG;
}

class PvpData {
public:
    static PvpData& Instance();

    // The guided flag: a guide step on the main screen's arena button sets it; the PvP panel sets
    // FirstGuild each time it is enabled then, and the next PvP link clears it instead of opening
    // the panel.
    bool IsGuild = false;
    bool FirstGuild = false;

    // The arena opponent's fighter id (the around data sets it; giving the fight up sends it).
    std::string OtherFithtId;
    // Boss fighter id -> the name of the player who owns it.
    std::map<std::string, std::string> BossBelong;
    // The kind of the match queue the player waits in (1, 2, 3: the three arenas; 0: none).
    int32_t StartType = 0;

    // The owner name recorded for a cross-server boss, else the empty text.
    std::string GetBossBelong(const std::string& fightid) const;

    // The multiplayer PvP's transformation order (the login data gives it).
    std::vector<int32_t> BianShenOrder;
    static constexpr uint16_t kPvpBianShenChange = 39871, kPvpPageRefresh = 39877;
    // Replaces the order, tells the player in a middle tip and the PvP panel by its two
    // messages (the second with page 3).
    void UpDataBianShenData(std::vector<int32_t> order);

    // The arenas' numbered properties.
    static constexpr uint16_t kPvpExtNumChanged = 39856, kPvpPointChanged = 39857;
    int32_t PvpRefreshCnt = 0, AreanRefreshCnt = 0, TotalPvpPoint = 0;
    std::map<int32_t, int32_t> buyPvpNum, pvpTotalEnter, pvpExtNum;  // kind -> count
    std::map<int32_t, int32_t> pvpPoint;                              // point kind -> point
    std::vector<int32_t> receivePvpReward, receiveGongxunReward;
    void UpdateBuyPvpNum(const std::string& value);
    void UpdatePvpTotalEnter(const std::string& value);
    void UpdatePvpExtNum(const std::string& value);
    // Stores the point of kind type and tells the arena panel (39857 with the kind); the rank
    // tip of a higher stage belongs to the arena feature's rank table.
    void UpdatePvpPoint(int32_t type, int32_t point, bool isinit);
    void UpdateReceivePvpReward(const std::string& value);
    void UpdateReceiveGongxunReward(const std::string& value);

    // The ladder arena: the last arena list (absent before the first), the defence pets, and the
    // challenge under way (the opponent's rank index and the attack pets chosen for it).
    std::optional<PlayerAllArena> PlayerAllPvpData;
    DefensePetData DefensePet;
    int32_t ChallengingIdx = 0;
    std::vector<Com::Message::IntIntMapMsg> ChallengingPets;

    // ---- exchange shops ----
    static constexpr int32_t kArenaShop = 4, kMultiPvpShop = 7, kGuildShop = 1, kGuildJieBiaoShop = 10;
    // Shop types whose refresh reply names the shop ids to list (the others list every row).
    std::vector<int32_t> ServerRandomShop;
    std::shared_ptr<PvpShopList> ArenaShopItems, MultiPvpShopItems;
    // The cross-server shop's purchase log: shop id -> count bought.
    std::map<int32_t, int32_t> CrossShopLog;
    // The entries of shop type: the rows of the given ids when the type is a server-random one
    // and ids are given, else every row of the type; rows above the player's level are left
    // out. A new list each time, stored where the type belongs (the guild's two shops in the
    // guild data).
    std::shared_ptr<PvpShopList> GetShoppData(int32_t type, const std::vector<int32_t>& ids = {});
    // The lists of the arena, multiplayer, guild contribution and interception shops.
    void InitArenaAndPvpShopInfo();
    // The purchase log of the arena shop (multi false) or of the multiplayer shop.
    void SetShopButInfo(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg, bool multi);
    void HandleCrossShopLog(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg);

    // ---- cross-server rooms and the PvP logs ----
    // A cross-server role id is server number * CrossNum + local role id.
    static constexpr int64_t CrossNum = 100000;
    // The player's cross-server room, 1-based; 0 for none.
    int32_t CrossRoomID = 0;
    // The transfer point of the player's cross room; 0, 0 without a room.
    std::pair<float, float> CurTransferPo{0.f, 0.f};
    std::pair<float, float> GetCurTransferPo() const { return CrossRoomID > 0 ? CurTransferPo : std::pair<float, float>{0.f, 0.f}; }
    // The latest 20 entries each of the player's own and the general PvP log, oldest first.
    static constexpr size_t kPvpLogLimit = 20;
    std::vector<std::string> SelfPvpLog, PvpLog;
    void AddPvpLog(const std::string& str, bool isself);

    // The guild's shop lists live in the guild data, a layer above.
    struct Links {
        std::function<void(int32_t type, std::shared_ptr<PvpShopList> list)> storeGuildShop;
    };
    static Links& links();
};
