#pragma once
// Per-player feature data several features share while the player is in the world: the shops'
// purchases left today, the last killers of bosses, the offline players' beds waiting for the
// home map and the divination red-dot flag. Replaced by an empty one when the game steps back
// out of the map.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/role/msg_answer_list.h"
#include "hotfix/Hook.h"
#include "net/msg_records.h"

struct BedInfo;
class PackUpItemInfo;
namespace Com::Message {
class S_OFFLINE_BED;
}

// The shops' purchase state of the day (the shop buy log fills it).
struct item_can_buy {
    // One item template's purchases left today.
    struct sell {
        uint32_t tpid = 0;
        uint32_t left_cnt = 0;
    };
    // A market entry's purchases left, with its market kind (no message fills one yet).
    struct market_data : item_can_buy::sell {
        uint32_t mk_type = 0;
    };
    using SellMap = std::map<int32_t, sell>;
    // Each may be absent: the buy log did not carry it.
    std::optional<SellMap> bndsell;  // bound-ingot shop
    std::optional<SellMap> sell;     // ingot shop
    std::optional<SellMap> clan;
    std::optional<struct item_can_buy::market_data> market_data;
};



class PlayerFunData {
public:
    using BossKillers = std::map<uint32_t, msg_k_boss>;

    std::shared_ptr<item_can_buy> _itemCanBuyData;  // null until the buy log arrives
    std::shared_ptr<BossKillers> _bosskiller;       // null: nothing fills it in this client
    // Set and read by other features through this object.
    std::function<void(const PackUpItemInfo&)> _pkgBackFun;
    std::map<int32_t, std::vector<msg_answer_list>> answerdata;
    float qaleftTime = 0;
    int64_t EndTime = 0;
    uint32_t award_flag = 0;
    // The player is in a tower instance.
    bool InTower = false;
    // Offline players' beds waiting to be placed in the home map (handed over by the map).
    std::vector<std::shared_ptr<BedInfo>> BedInfos;
    // Set by the main screen when the divination entry shows and today's divination is open.
    bool CheckDivineRed = false;

    std::shared_ptr<item_can_buy> GetShopDayItemCntData() const;
    // Purchases left today of item template tpid in the ingot shop (isDiamond) or the
    // bound-ingot shop; 0 when nothing is known of it.
    int32_t GetItemLeftCanBuyCnt(int32_t tpid, bool isDiamond);
    void SetBossKiller(std::shared_ptr<BossKillers> arr);
    // The killer of monid, or null.
    const msg_k_boss* GetBossKiller(uint32_t monid);
    std::shared_ptr<BossKillers> GetAllBossKiller() const {
        CORV_HOTFIX_HOOK(std::shared_ptr<BossKillers>, "__PlayerFunData__GetAllBossKiller_Dictionary__Delegate", this);
        return _bosskiller;
    }

    // The offline players' beds of the server's list, shortest offline time first, each on a
    // bed point from the last row of the table backwards (row 0 stays free); then the map
    // places them. A null message only places what is buffered.
    void SetBedData(const Com::Message::S_OFFLINE_BED* msg);
    // The player came online: its buffered beds go, then its sleeping figure among the remote
    // players, then its bed figures under the player manager's bed parent.
    void RemoveBedData(int32_t cid);

    // The divination red dot: the panel is open to the role, its level is above 14 and the
    // main screen set the flag.
    bool GetCheckDivineRed();
    // Whether the divination panel is open to the role (no level or transfer level blocks it).
    bool CheckRedCanShow();

    // The player's data object of the run, and the map's placement of the pending beds (both
    // set at start-up).
    static inline std::function<PlayerFunData*()> Current;
    static inline std::function<void()> PlaceBeds;
    // The remote players' removal of a player's sleeping figure (set at start-up by the world's
    // objects).
    static inline std::function<void(int32_t cid)> RemoveBedPlayer;
};
