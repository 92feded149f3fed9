/*
 * Holds the lucky-bag offer and tells the main screen whether to show its entry. The draw reply
 * stores bag, discount and end time, the purchase reply closes that offer, and CheckShow works the
 * entry out again from these fields, the player's level and the server clock. No timer is started
 * here, so an offer that runs out posts nothing by itself.
 */
#include "features/lottery/Pad_LuckyBagData.h"

#include <functional>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_lucky.h"
#include "features/lottery/PadLuckyBagEvents.h"
#include "hotfix/Hook.h"
#include "ui/AppType.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {
const PadDataManager::Registration<Pad_LuckyBagData> kRegistration("LuckyBagData");
constexpr auto kSetRedPoint = MainGuiEvents::SetRedPoint;  // main screen event: app type and its check
}  // namespace

Pad_LuckyBagData::Pad_LuckyBagData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_LuckyBagData* Pad_LuckyBagData::Get() {
    CORV_HOTFIX_HOOK(Pad_LuckyBagData*, "__Pad_LuckyBagData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_LuckyBagData>("LuckyBagData");
}

const T_base_lucky* Pad_LuckyBagData::GetCurLuckyData() {
    CORV_HOTFIX_HOOK(const T_base_lucky*, "__Pad_LuckyBagData__GetCurLuckyData_Object__Delegate", nullptr);
    const auto* table = LoadConfigManager::LuckyContainer;
    if (!table) return nullptr;
    const int64_t level = PadHost::CurrentPlayer().level;
    const T_base_lucky* cur = nullptr;
    // There is no break, so a later match replaces an earlier one and the row order matters. With
    // LEVEL -1, 30 and 60 and a player at level 45, the second row is the result.
    for (const T_base_lucky& row : table->list)
        if (row.LEVEL < 0 || row.LEVEL <= level) cur = &row;
    return cur;
}

int32_t Pad_LuckyBagData::GetCurDiscount() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_LuckyBagData__GetCurDiscount_Int32__Delegate", this);
    const T_base_lucky* row = GetCurLuckyData();
    // After a level-up into a new tier CurID still names the old bag, whose discount must not
    // carry over.
    return row && row->LUCKY_ID == CurID ? CurDiscount : 0;
}

void Pad_LuckyBagData::CheckShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBagData__CheckShow_Void__Delegate", this);
    const T_base_lucky* row = GetCurLuckyData();
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // A tier counts as undrawn while its LUCKY_ID is above the last drawn one, so ids have to rise
    // with the tiers.
    if (row && CurID < row->LUCKY_ID) {
        // An earlier tier's end (or purchase time) says nothing of this tier's offer: the entry
        // shows without a countdown, which would hide it at once.
        if (CurEndTime <= now) CurEndTime = 0;
        PostUi(kShowLuckyBag, true);
        SetRedPoint();
        return;
    }
    if (row && row->LUCKY_ID == CurID && now < CurEndTime) {
        PostUi(kShowLuckyBag, true);
        SetRedPoint();
        return;
    }
    PostUi(kShowLuckyBag, false);
}

void Pad_LuckyBagData::SetRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBagData__SetRedPoint_Void__Delegate", this);
    // The check captures a copy, so a later change of ShowRed reaches the main screen only through
    // another call.
    const bool red = ShowRed;
    PostUi<AppType, std::function<bool()>>(kSetRedPoint, AppType::LuckyBag, [red] { return red; });
}

void Pad_LuckyBagData::HandleGetXYLBDiscount(const Com::Message::S_GET_XYLB_DISCOUNT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBagData__HandleGetXYLBDiscount_S_GET_XYLB_DISCOUNT_Void__Delegate", this, msg);
    CurID = msg.id();
    CurDiscount = msg.discount();
    CurEndTime = msg.endtime();
    PostUi(PadLuckyBagEvents::UpdateState);
    PostUi(kShowLuckyBag, true);
    SetRedPoint();
}

void Pad_LuckyBagData::HandleBuyXylb(const Com::Message::S_BUY_XYLB& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyBagData__HandleBuyXylb_S_BUY_XYLB_Void__Delegate", this, msg);
    if (msg.succ() != 1) return;
    CurDiscount = 0;
    // Ending the offer at the current second makes every later "now < CurEndTime" test fail. CurID
    // stays, so CheckShow does not take the bought tier for an undrawn one.
    CurEndTime = TimerManager::Main().GetServerSeconds();
    PostUi(PadLuckyBagEvents::ClosePanel);
    PostUi(kShowLuckyBag, false);
}
