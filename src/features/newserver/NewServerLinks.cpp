// The hooks the new-server activities provide: the item tip's discount button, the recharge
// hub's gift-pack flags and charge-ranking records, and the level times the role reports.
#include "features/newserver/NewServerLinks.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/T_base_open_activity.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CardData.h"
#include "features/haoli/HaoliLinks.h"
#include "features/newserver/LGUINewKfActivityData.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/role/RoleLinks.h"
#include "hotfix/Hook.h"
#include "ui/tips/TipServices.h"

NewServerLinks& NewServerLinks::links() {
    CORV_HOTFIX_HOOK(NewServerLinks&, "__NewServerLinks__links_NewServerLinks__Delegate", nullptr);
    static NewServerLinks l;
    return l;
}

void InstallNewServerLinks() {
    // The discount of item 142110 is on while popular type 410 is shown and its row not bought.
    TipServices::Get().discountOn = [] {
        const Pad_NewServerData& data = Pad_NewServerData::Instance();
        const Pad_NewServerData::Group* group = data.GetPopularData(Pad_NewServerData::kDiscountType);
        if (!group || group->empty()) return false;
        const Pad_NewServerData::NewServerActivity& first = *group->front();
        return first.IsShow(0) && data.GetActivityState(first.Config->OPEN_ACTIVITY_ID) != 2;
    };
    HaoliLinks::links().giftPackFlags = [] {
        const auto& states = Pad_NewServerData::Instance().GetChargeState();
        return std::vector<bool>(states.begin(), states.end());
    };
    HaoliLinks::links().newServerRankMsg = [](int32_t rank) {
        return Pad_NewServerData::Instance().GetRankMsgData(rank);
    };
    RoleLinks::links().setLevelTime = [](int32_t level, int32_t time) {
        Pad_NewServerData::Instance().SetLevelTime(level, time);
    };
    // The recharge cards tell the investment pages' data of their selection and investment.
    auto& kf = LGUINewKfActivityDataHooks::hooks();
    kf.RefreshActivityInfo = [](int32_t mode, const std::string& type, int32_t id) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->RefreshActivityInfo(uint32_t(mode), type, id);
    };
    kf.SetInvestInfo = [](uint32_t invest, uint32_t left) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->SetInvestInfo(int32_t(invest), int32_t(left));
    };
    kf.SetInvestNumber = [](const std::vector<uint32_t>& amounts) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->SetInvestNumber(std::vector<int32_t>(amounts.begin(), amounts.end()));
    };
    kf.SetBuySjTzBtnState = [](bool canBuy) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->SetBuySjTzBtnState(canBuy);
    };
    kf._setShowData = [](const std::vector<msg_cards>& cards, int32_t tab) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->_setShowData(cards, tab);
    };
    kf.hideRadio = [](int32_t tab) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->hideRadio(tab);
    };
    kf.OnGetAwardRes = [](const msg_cards* card) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->OnGetAwardRes(card);
    };
    kf.OpenRemind = [](const msg_cards* card) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->OpenRemind(card);
    };
    kf.OpenRemindOne = [](const std::vector<std::string>& codes) {
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->OpenRemindOne(codes);
    };
    kf.setUpLvlAwdList = [](const std::vector<msg_noretbndyb>& levels, uint32_t invest) {
        std::vector<int32_t> lv;
        for (const msg_noretbndyb& l : levels) lv.push_back(int32_t(l.level));
        if (const auto& d = GameDataManager::lguiNewKfActivityData) d->setUpLvlAwdList(lv, int32_t(invest));
    };
}

namespace {
// The rebate and investment pages are drawn by the downloaded scripts: they reach the one data
// object through the static-call door of a type of its name. With no data object (between a
// renewal and the next creation) a call is a logged error and does nothing.
class LGUINewKfActivityDataDoor : public engine::Object {};

LGUINewKfActivityData* DoorData(const char* op) {
    LGUINewKfActivityData* d = GameDataManager::lguiNewKfActivityData.get();
    if (!d) engine::LogErrorF("LGUINewKfActivityData door: no data object for {}", op);
    return d;
}
void DoorEvent(std::string type, int32_t amount) {
    if (LGUINewKfActivityData* d = DoorData("evtCallBack")) d->evtCallBack(type, amount);
}
int64_t DoorServerTime() {
    const LGUINewKfActivityData* d = DoorData("getServerTime");
    return d ? d->getServerTime() : 0;
}
std::string DoorTimeText(int64_t stamp, bool isNeedYear) {
    const LGUINewKfActivityData* d = DoorData("TimeStampToTime");
    return d ? d->TimeStampToTime(stamp, isNeedYear) : std::string();
}
std::string DoorItemStr() {
    const LGUINewKfActivityData* d = DoorData("GetItemStr");
    return d ? d->GetItemStr() : std::string();
}
// The activity a page selects (mode, type, id); an incomplete selection leaves the last one.
void DoorTitleMessage(uint32_t mode, std::string type, int32_t id) {
    if (LGUINewKfActivityData* d = DoorData("SendTitleMessage")) d->SendTitleMessage(mode, type, id);
}
void DoorRefreshActivityInfo(uint32_t mode, std::string type, int32_t id) {
    if (LGUINewKfActivityData* d = DoorData("RefreshActivityInfo")) d->RefreshActivityInfo(mode, type, id);
}
// The selected activity read back, one part a door (as the pages read the fields); the unsigned
// mode crosses as a long.
int64_t DoorSelectedMode() {
    const LGUINewKfActivityData* d = DoorData("_curSelectActMode");
    return d ? int64_t(d->_curSelectActMode) : 0;
}
std::string DoorSelectedType() {
    const LGUINewKfActivityData* d = DoorData("_curSelectActType");
    return d ? d->_curSelectActType : std::string();
}
int32_t DoorSelectedId() {
    const LGUINewKfActivityData* d = DoorData("_curSelectActId");
    return d ? d->_curSelectActId : 0;
}
void DoorSetItemStr(std::string text) {
    if (LGUINewKfActivityData* d = DoorData("_setItemStr")) d->_setItemStr(text);
}
// One red-tip counter (2 daily cumulative recharge, 3 level-up investment, 4 cumulative tab).
int32_t DoorRedTip(int32_t index) {
    const LGUINewKfActivityData* d = DoorData("ChargeBackRedTip");
    if (!d || index < 0 || size_t(index) >= d->ChargeBackRedTips.size()) return 0;
    return d->ChargeBackRedTips[size_t(index)];
}
}  // namespace

CORV_TYPE_NAMED(LGUINewKfActivityDataDoor, engine::Object, "LGUINewKfActivityData",
                engine::StaticMethod("evtCallBack", &DoorEvent), engine::StaticMethod("getServerTime", &DoorServerTime),
                engine::StaticMethod("TimeStampToTime", &DoorTimeText), engine::StaticMethod("GetItemStr", &DoorItemStr),
                engine::StaticMethod("ChargeBackRedTip", &DoorRedTip),
                engine::StaticMethod("SendTitleMessage", &DoorTitleMessage),
                engine::StaticMethod("RefreshActivityInfo", &DoorRefreshActivityInfo),
                engine::StaticMethod("_curSelectActMode", &DoorSelectedMode),
                engine::StaticMethod("_curSelectActType", &DoorSelectedType),
                engine::StaticMethod("_curSelectActId", &DoorSelectedId),
                engine::StaticMethod("_setItemStr", &DoorSetItemStr));
