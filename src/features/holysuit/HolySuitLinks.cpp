/*
 * Installs the callbacks through which the stronger guide, the role's numbered properties, the
 * item tip and the bag reach the holy-suit data object. Property values flow in and change the
 * object, while the other callbacks answer queries from it. Those that use Holy() look the object
 * up on each call, so it need not exist yet at install time.
 */
#include "features/holysuit/HolySuitLinks.h"

#include <string>

#include "features/bag/BagPacks.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"
#include "ui/utility/UIUtilityHost.h"
#include "features/stronger/Pad_StrongerData.h"

namespace {
Pad_ShengZhuangData* Holy() { return PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData"); }
}  // namespace

void InstallHolySuitLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_ShengZhuangData>(Pad_StrongerData::StrongerType::ShengZhuang,
                                                       [](auto& d) { return d.GetAllEqpScore(); });
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    // Property 240 arrives as text and replaces all the counts; 242 arrives as a plain integer.
    Recv::SetReceiver(240, [](int32_t, const std::string& s, int32_t) { if (auto* d = Holy()) d->UpdateShengHunNum(s); });
    Recv::SetReceiver(242, [](int32_t v, const std::string&, int32_t) { if (auto* d = Holy()) d->ShengYuanNum = v; });
    UIUtilityHost::ShengYuanNum = []() -> int64_t {
        const auto* d = Holy();
        return d ? d->ShengYuanNum : 0;
    };
    // The item tip's suit line: worn signets of a signet suit, the pieces ever owned of a holy suit.
    TipServices::Get().suitOwnedCount = [](int suitId, bool signet) -> int {
        const auto* d = Holy();
        if (!d) return 0;
        return signet ? d->GetEquipmentSignetNum(suitId) : d->GetAllSuitNum(suitId);
    };
    // An empty result means no count is known for the item, which the caller can tell apart from a
    // stored 0.
    BagPacksHooks::HolySoulUsed = [](int32_t itemId) -> std::optional<int32_t> {
        const auto* d = Holy();
        if (!d) return std::nullopt;
        const auto it = d->ShengHunNum.find(itemId);
        if (it == d->ShengHunNum.end()) return std::nullopt;
        return it->second;
    };
}
