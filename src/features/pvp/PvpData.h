#pragma once
// The arena and PvP data. Partial: the owner names of cross-server bosses, which the main
// screen's boss bar shows; the PvP subsystem completes the rest and records the owners.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/pvp/DefensePetData.h"
#include "features/pvp/PlayerAllArena.h"
#include "protocol/proto/map_records.pb.h"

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
};
