#pragma once
// The exchange shops' data (registry field "ExchangeData"): the NPC exchange rows by NPC, the
// times each exchange row was used as the server reports, the NPC rows' red flags; and the one
// router of every exchange reply, whatever shop made the purchase (all share one table).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

struct T_base_exchange_shop;
namespace Com::Message {
class S_SHOP_GET_EXCHANGE_LOG;
class S_SHOP_EXCHANGE;
}  // namespace Com::Message

// The exchange panel's UI messages.
enum class PadExchangEvents : uint16_t {
    Initial = 40210,
    SetCurrentNpcShop = 40211,  // int: NPC id
    UpdateShopNum = 40212,
    MaxValue = 40217,
};

class Pad_ExchangeData : public PadData_base {
public:
    // The shop type of an exchange row (TYPE) and of an exchange log.
    enum class ExchangeType : int32_t {
        Clan = 1,
        SinglePvp = 4,
        Tanbao = 6,
        MutiplePvp = 7,
        NpcExchange = 8,
        BossShopExchange = 9,
        ClanJieBiao = 10,
        CrossShop = 11,
    };

    Pad_ExchangeData(std::string padName, std::string padMemu);

    // The object of the running session, null before the data objects exist.
    static Pad_ExchangeData* Get();

    // The NPC exchange rows (type 8) by NPC id (TAG), NPCs in the order of their first row.
    void InitData();
    // The exchange log of type 8 replaces the counts.
    void SetShopInfo(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg);
    // One exchange reply's count.
    void SetShopInfo(const Com::Message::S_SHOP_EXCHANGE& msg);
    // Routes an exchange reply by its row's type; a row missing from the table changes nothing.
    void ExChangeResult(const Com::Message::S_SHOP_EXCHANGE& msg);
    void CheckAllRedPoint();
    // Times exchange row shopId was used, 0 when none is known.
    int32_t BoughtNum(int32_t shopId) const;

    const std::vector<std::pair<int32_t, std::vector<const T_base_exchange_shop*>>>& NpcShopData() const {
        using Result = const std::vector<std::pair<int32_t, std::vector<const T_base_exchange_shop*>>>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_ExchangeData__get_NpcShopData_List__Delegate", this);
        return _shopData;
    }
    const std::map<int32_t, int32_t>& ShopNum() const {
        using Result = const std::map<int32_t, int32_t>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_ExchangeData__ShopNum_Dictionary__Delegate", this);
        return _shopNum;
    }

    // NPC id -> its rows, in NPC order.
    std::vector<std::pair<int32_t, std::vector<const T_base_exchange_shop*>>> _shopData;
    std::map<int32_t, int32_t> _shopNum;
    std::map<int32_t, bool> RedData;
};
