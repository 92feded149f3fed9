// The hooks the recharge gifts provide: the red card's time left and the gifts' numbered
// properties.
#include "features/haoli/HaoliLinks.h"

#include <string>

#include "features/haoli/Pad_FirstChargeData.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleLinks.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {

// Registers the data type under its lookup name during static initialisation; the receiver of
// property 409 below must use the same text.
const PadDataManager::Registration<Pad_FirstChargeData> kFirstCharge("_firstchargeData");

// Looked up at each use instead of being kept, so the callbacks cope with a data object that does
// not exist yet.
Pad_HaoliData* Haoli() { return PadDataManager::Get<Pad_HaoliData>("HaoliData"); }

}  // namespace

// The function-local static is built on the first call, so other files can set hooks without
// depending on initialisation order.
HaoliLinks& HaoliLinks::links() {
    CORV_HOTFIX_HOOK(HaoliLinks&, "__HaoliLinks__links_HaoliLinks__Delegate", nullptr);
    static HaoliLinks l;
    return l;
}

void InstallHaoliLinks() {
    using NetSocket::Handler::SSynPropertyNewHandler;
    // Without gift data the answer is -1, the same value GetRedCardLeftTime gives for a card that
    // has run out.
    RoleLinks::links().redCardLeftTime = []() -> int64_t {
        const Pad_HaoliData* d = Haoli();
        return d ? d->GetRedCardLeftTime() : -1;
    };
    SSynPropertyNewHandler::SetReceiver(235, [](int32_t, const std::string& text, int32_t) {
        if (Pad_HaoliData* d = Haoli()) d->UpdateReceiveLastCharge(text);
    });
    SSynPropertyNewHandler::SetReceiver(236, [](int32_t value, const std::string&, int32_t) {
        if (Pad_HaoliData* d = Haoli()) d->UpdateLastChargeDay(value);
    });
    SSynPropertyNewHandler::SetReceiver(237, [](int32_t, const std::string& text, int32_t) {
        if (Pad_HaoliData* d = Haoli()) d->UpdateReceiveDayReward(text);
    });
    SSynPropertyNewHandler::SetReceiver(238, [](int32_t, const std::string& text, int32_t) {
        if (Pad_HaoliData* d = Haoli()) d->UpdateChargeNumByDay(text);
    });
    // Stores the value without posting a message; the red-dot checks read it the next time they
    // run.
    SSynPropertyNewHandler::SetReceiver(409, [](int32_t value, const std::string&, int32_t) {
        if (auto* d = PadDataManager::Get<Pad_FirstChargeData>("_firstchargeData")) d->firstChargeReceiveState = value;
    });
}
