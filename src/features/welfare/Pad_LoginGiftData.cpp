/*
 * Tracks which login gifts fit the role, which are received and which can be taken now, and caches
 * a display summary with the bag items of each gift. InitLoginGiftData has to run first, since the
 * list it filters from the table drives the summary and the checks. Server replies then add
 * received ids, refresh the cached summary and post messages to the interface. Received ids and
 * summary keys are COMMON_REWARD_ID values, while REWARD_ID serves only for the link to a
 * preceding gift and for text keys. The summary's items come from a pool and are released when
 * entries are rebuilt.
 */
#include "features/welfare/Pad_LoginGiftData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_login_reward.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "features/welfare/WellfareConst.h"
#include "features/welfare/WelfareRole.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolShowRewardTip.h"

namespace {

const PadDataManager::Registration<Pad_LoginGiftData> kRegistration("_logingiftData");

// The table is keyed by the id's decimal text, hence the conversion. Callers must expect null.
const T_base_common_reward* CommonReward(int32_t id) {
    const auto* rows = LoadConfigManager::CommonRewardContainer;
    return rows ? rows->dict.Get(std::to_string(id)) : nullptr;
}

// Only these two types are decided by login days or level. Rows of other types can open only as
// artifact rows, through CheckShenQi.
bool IsGiftType(int32_t type) {
    return type == LoginGiftConst::REWARD_TYPE_DAY || type == LoginGiftConst::REWARD_TYPE_LV;
}

int32_t LoginDay() {
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    // Without a role the day is 0, so a gift asking for day 1 or later stays closed.
    return role ? role->LoginDay : 0;
}

// The login days or the level a row's common reward asks for is reached (a negative level: none).
bool Reached(const T_base_common_reward& reward) {
    const PadHost::PlayerFacts& role = PadHost::CurrentPlayer();
    if (reward.REWARD_TYPE == LoginGiftConst::REWARD_TYPE_DAY)
        return int64_t(LoginDay()) >= int64_t(reward.REQUIREMENT);
    if (reward.REWARD_TYPE == LoginGiftConst::REWARD_TYPE_LV)
        return reward.REQUIREMENT < 0 || int64_t(role.level) >= int64_t(reward.REQUIREMENT);
    return false;
}

// The row fits the role: career 0 or the role's, and sex 2 or (not negative and) the role's.
bool Fits(const T_base_login_reward& row, const PadHost::PlayerFacts& role) {
    if (row.CAREER != 0 && int64_t(row.CAREER) != int64_t(role.CAREER)) return false;
    return row.SEX == 2 || (row.SEX >= 0 && int64_t(row.SEX) == int64_t(role.sex));
}

bool PanelExists() {
    GUIManager* ui = GUIManager::Instance();
    // Tells whether the panel object exists, not whether it is visible.
    return ui && ui->_pad_LoginGift;
}

}  // namespace

bool Pad_LoginGiftData::IsReceived(int32_t commonRewardId) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_LoginGiftData__IsReceived_Int32_Boolean__Delegate", this, commonRewardId);
    return std::find(haveReceiveList.begin(), haveReceiveList.end(), commonRewardId) != haveReceiveList.end();
}

void Pad_LoginGiftData::InitLoginGiftData() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__InitLoginGiftData_Void__Delegate", this);
    // The old summary goes together with the old rows, because its entries point at them and are
    // keyed by their ids. haveReceiveList is left alone, so gifts already received stay marked
    // after a rebuild.
    _loginGiftInfo.reset();
    loginGiftList.clear();
    const auto* rows = LoadConfigManager::LoginGiftContainer;
    if (!rows) return;
    const PadHost::PlayerFacts& role = PadHost::CurrentPlayer();
    for (const T_base_login_reward& row : rows->list) {
        if (row.COMMON_REWARD_ID <= 0 || !Fits(row, role)) continue;
        loginGiftList.push_back(&row);
        // Runs once for each fitting artifact row, in table order, and is skipped while no setter
        // is installed.
        if (row.IS_ARTIFACT == 1 && SetShenQiRow) SetShenQiRow(&row);
    }
}

LoginGiftInfo& Pad_LoginGiftData::Summary() const {
    CORV_HOTFIX_HOOK(LoginGiftInfo&, "__Pad_LoginGiftData__Summary_LoginGiftInfo__Delegate", this);
    // Returns the cached summary as it stands, without refreshing it. The reference is good only
    // until InitLoginGiftData drops the summary.
    if (!_loginGiftInfo) return GetLoginGiftInfo();
    return *_loginGiftInfo;
}

// Rebuilds every entry on each call, unlike Summary. An existing summary object is reused, so
// references to it stay valid, but pointers to its entries and their items do not.
LoginGiftInfo& Pad_LoginGiftData::GetLoginGiftInfo() const {
    CORV_HOTFIX_HOOK(LoginGiftInfo&, "__Pad_LoginGiftData__GetLoginGiftInfo_LoginGiftInfo__Delegate", this);
    if (_loginGiftInfo) {
        // The items have to go back to the pool before Clear, which would otherwise drop the lists
        // without releasing them.
        for (auto& [id, entry] : _loginGiftInfo->dicLoginGiftItemInfo)
            if (entry.items)
                for (const BagItemPtr& item : *entry.items) BagItemEntity::Release(item);
        _loginGiftInfo->dicLoginGiftItemInfo.Clear();
    } else {
        _loginGiftInfo.emplace();
    }
    _loginGiftInfo->haveRewardNum = int32_t(haveReceiveList.size());
    for (const T_base_login_reward* row : loginGiftList)
        _loginGiftInfo->dicLoginGiftItemInfo.Set(row->COMMON_REWARD_ID, GetLoginGiftItemInfo(*row));
    return *_loginGiftInfo;
}

void Pad_LoginGiftData::UpdateLoginGiftInfo() const {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__UpdateLoginGiftInfo_Void__Delegate", this);
    // Refreshes only what was already built: with no summary there is nothing on show, and the
    // next call to Summary builds it from current data.
    if (!_loginGiftInfo || _loginGiftInfo->dicLoginGiftItemInfo.empty()) return;
    _loginGiftInfo->haveRewardNum = int32_t(haveReceiveList.size());
    for (const T_base_login_reward* row : loginGiftList)
        if (LoginGiftItemInfo* entry = _loginGiftInfo->dicLoginGiftItemInfo.Find(row->COMMON_REWARD_ID)) {
            // The replaced entry's items go back to the pool before the new ones are made, so a
            // reply reuses them instead of making a fresh set each time.
            if (entry->items) {
                std::vector<BagItemPtr> old = std::move(*entry->items);
                // The entry gives up its list before the release, so it never refers to items that
                // are already back in the pool.
                entry->items.reset();
                for (const BagItemPtr& item : old) BagItemEntity::Release(item);
            }
            *entry = GetLoginGiftItemInfo(*entry->reward);
        }
}

LoginGiftItemInfo Pad_LoginGiftData::GetLoginGiftItemInfo(const T_base_login_reward& row) const {
    CORV_HOTFIX_HOOK(LoginGiftItemInfo, "__Pad_LoginGiftData__GetLoginGiftItemInfo_Object_LoginGiftItemInfo__Delegate",
                     this, &row);
    LoginGiftItemInfo info;
    info.state = IsReceived(row.COMMON_REWARD_ID) ? 1 : 0;
    // FRONT_ID names the REWARD_ID of the gift that must be taken first, and 0 means none. For
    // FRONT_ID 3, the row with REWARD_ID 3 is looked up and its COMMON_REWARD_ID is tested against
    // the received ids.
    if (row.FRONT_ID == 0) {
        info.IsMeetReveiveCondition = true;
    } else {
        const auto front = std::find_if(loginGiftList.begin(), loginGiftList.end(),
                                        [&row](const T_base_login_reward* r) { return r->REWARD_ID == row.FRONT_ID; });
        // A preceding gift that is not among the role's own gifts leaves the condition false and
        // the tip empty.
        if (front != loginGiftList.end()) {
            if (IsReceived((*front)->COMMON_REWARD_ID))
                info.IsMeetReveiveCondition = true;
            else
                info.showPopTip = common::GameTexts::Language("logingift", "tip_" + std::to_string(row.FRONT_ID));
        }
    }
    // Without a common reward row the items stay unset and the gift cannot be selected.
    if (const T_base_common_reward* reward = CommonReward(row.COMMON_REWARD_ID)) {
        info.IsMeetSelectCondition = CheckSingleRed(row);
        info.items = UIUtility::GetRechargeInfo(reward->REWARD);
    }
    // REWARD_ID 7 reads the texts reward7_1 and reward7_2.
    const std::string key = "reward" + std::to_string(row.REWARD_ID);
    info.rigetInfoDes[0] = common::GameTexts::Language("logingift", key + "_1");
    info.rigetInfoDes[1] = common::GameTexts::Language("logingift", key + "_2");
    const auto* models = LoadConfigManager::ModelShowContainer;
    info.modelShow = models ? models->dic.Get(row.STYLE) : nullptr;
    // A missing model is only logged; the entry is still returned with a null modelShow, which
    // readers must allow for.
    if (!info.modelShow) engine::LogErrorF("ModelShow  no is：{}", row.STYLE);
    // UpdateLoginGiftInfo rebuilds the entry from this pointer, so it must be set and the table
    // row must outlive the summary.
    info.reward = &row;
    return info;
}

bool Pad_LoginGiftData::CheckSingleRed(const T_base_login_reward& row) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_LoginGiftData__CheckSingleRed_T_base_login_reward_Boolean__Delegate", this, &row);
    if (IsReceived(row.COMMON_REWARD_ID)) return false;
    const T_base_common_reward* reward = CommonReward(row.COMMON_REWARD_ID);
    if (!reward) return false;
    // The reward type is tested before the artifact mark, so an artifact row whose reward is of a
    // day or level type follows its requirement and not CheckShenQi.
    if (IsGiftType(reward->REWARD_TYPE)) return Reached(*reward);
    return row.IS_ARTIFACT == 1 && CheckShenQi();
}

bool Pad_LoginGiftData::CheckShenQi() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_LoginGiftData__CheckShenQi_Boolean__Delegate", this);
    if (!WelfareRole::Values()) return false;
    // A missing setting counts as 0 and a negative one lifts the level limit altogether.
    const int32_t from = config::GeneralValues::TryGetInt("actiface_level").value_or(0);
    if (from >= 0 && int64_t(PadHost::CurrentPlayer().level) < from) return false;
    // With no reader installed, or no artifact info, the answer is false. Otherwise attempts must
    // be left and the artifact not yet owned.
    const std::optional<ShenQiFacts> shenQi = ReadShenQi ? ReadShenQi() : std::nullopt;
    return shenQi && shenQi->JC_residue > 0 && !shenQi->IsHasShenQi;
}

bool Pad_LoginGiftData::CheckReward() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_LoginGiftData__CheckReward_Boolean__Delegate", this);
    // Also covers an empty gift list, for which IsReceiveAllRewards is true.
    if (IsReceiveAllRewards()) return false;
    for (const T_base_login_reward* row : loginGiftList) {
        if (IsReceived(row->COMMON_REWARD_ID)) continue;
        const T_base_common_reward* reward = CommonReward(row->COMMON_REWARD_ID);
        if (!reward || !IsGiftType(reward->REWARD_TYPE) || !Reached(*reward)) continue;
        // A positive answer for a day or level gift also refreshes the cached summary, so this
        // const check can release and replace the items of its entries. Do not hold them across
        // the call.
        UpdateLoginGiftInfo();
        return true;
    }
    const bool artifact = std::any_of(loginGiftList.begin(), loginGiftList.end(),
                                      [](const T_base_login_reward* r) { return r->IS_ARTIFACT == 1; });
    return artifact && CheckShenQi();
}

bool Pad_LoginGiftData::CheckIsRewardRead() {
    CORV_HOTFIX_HOOK(bool, "__Pad_LoginGiftData__CheckIsRewardRead_Boolean__Delegate", this);
    // The red dot starts at level 15; CheckCurrentIsReward asks the same question without that
    // limit.
    return PadHost::CurrentPlayer().level > 14 && CheckReward();
}

const T_base_login_reward* Pad_LoginGiftData::GetFirstCanReceiveData() const {
    CORV_HOTFIX_HOOK(const T_base_login_reward*, "__Pad_LoginGiftData__GetFirstCanReceiveData_T_base_login_reward__Delegate",
                     this);
    // Ordinary gifts are judged by the cached summary, so their answer is as fresh as its last
    // update, while artifact rows are checked live.
    const LoginGiftInfo& info = Summary();
    const T_base_login_reward* firstOpen = nullptr;
    for (const T_base_login_reward* row : loginGiftList) {
        const LoginGiftItemInfo* entry = info.dicLoginGiftItemInfo.Find(row->COMMON_REWARD_ID);
        if (!entry) continue;
        const bool now = row->IS_ARTIFACT == 1 ? CheckShenQi() : entry->IsMeetSelectCondition;
        if (now) return row;
        // Remembers the first gift not yet received as a fallback. With A received, B not reached
        // and C ready the result is C; if C is not ready either it is B, and once all are received
        // it is null.
        if (!firstOpen && !IsReceived(row->COMMON_REWARD_ID)) firstOpen = row;
    }
    return firstOpen;
}

bool Pad_LoginGiftData::IsReceiveAllRewards() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_LoginGiftData__IsReceiveAllRewards_Boolean__Delegate", this);
    // True for an empty list as well, so before the gifts are filled in this reads as everything
    // received.
    return std::all_of(loginGiftList.begin(), loginGiftList.end(),
                       [this](const T_base_login_reward* r) { return IsReceived(r->COMMON_REWARD_ID); });
}

std::optional<std::vector<BagItemPtr>> Pad_LoginGiftData::GetBagItem(const T_base_login_reward& row) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<BagItemPtr>>, "__Pad_LoginGiftData__GetBagItem_Object_List__Delegate",
                     nullptr, &row);
    const T_base_common_reward* reward = CommonReward(row.COMMON_REWARD_ID);
    // A missing row and an empty reward both give no list. Items returned here never enter the
    // summary, so its release steps do not reach them.
    if (!reward || reward->REWARD.empty()) return std::nullopt;
    return UIUtility::GetRechargeInfo(reward->REWARD);
}

void Pad_LoginGiftData::UpdateHaveReceiveList(const std::vector<int32_t>& ids, bool isShowTip) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__UpdateHaveReceiveList_List_Boolean_Void__Delegate", this, ids,
                     isShowTip);
    for (int32_t id : ids) {
        const T_base_common_reward* reward = CommonReward(id);
        // The ids may repeat gifts already known; only new ones of the day or level types go on.
        // Others are dropped here, which is why the artifact's id comes in through AddShenQi.
        if (!reward || !IsGiftType(reward->REWARD_TYPE) || IsReceived(id)) continue;
        haveReceiveList.push_back(id);
        if (!isShowTip) continue;
        const std::string hidden = config::GeneralValues::GetStringValue("LoginGiftHideRewardShow");
        std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward->REWARD);
        // One hidden item is enough to suppress the tip for the whole reward.
        const bool hide = std::any_of(items.begin(), items.end(), [&hidden](const BagItemPtr& item) {
            return item && hidden.find(std::to_string(item->ItemId)) != std::string::npos;
        });
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (!hide && tips && tips->ToolShowReward) tips->ToolShowReward->ShowRewardTip(items, nullptr, false);
    }
    // Done once after the loop, so that the entries see all the new ids, including those of
    // preceding gifts.
    UpdateLoginGiftInfo();
    PostUi(kCheckLevelOrMission);
}

void Pad_LoginGiftData::AddShenQi(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__AddShenQi_Int32_Void__Delegate", this, id);
    if (IsReceived(id)) return;
    haveReceiveList.push_back(id);
    // Builds the summary even if there was none, whereas UpdateLoginGiftInfo would leave it
    // unbuilt.
    GetLoginGiftInfo();
}

void Pad_LoginGiftData::HaveLoginRewardInfoHandler(const Com::Message::S_GET_LOGIN_AWARDED& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__HaveLoginRewardInfoHandler_S_GET_LOGIN_AWARDED_Void__Delegate", this,
                     msg);
    // Tips are off because this reply reports gifts taken earlier as well.
    UpdateHaveReceiveList(std::vector<int32_t>(msg.hasawarded().begin(), msg.hasawarded().end()), false);
    WelfareRole::Change([&msg](WelfareRoleValues& v) { v.LoginDay = msg.loginday(); });
    PostUi(kLoginGiftAdvance);
    if (!IsReceiveAllRewards()) return;
    GUIManager* ui = GUIManager::Instance();
    if (ui && ui->_pad_LoginGift) ui->_pad_LoginGift->ShowPad(false);
    // Posted again after the panel is told to hide, since the post inside UpdateHaveReceiveList
    // came before that.
    PostUi(kCheckLevelOrMission);
}

void Pad_LoginGiftData::ReceiveLoginRewardHandler(const Com::Message::S_GET_LOGIN_REWARD_BYID& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__ReceiveLoginRewardHandler_S_GET_LOGIN_REWARD_BYID_Void__Delegate", this,
                     msg);
    // Tips are on, but only for ids not yet known: with 101 already held, a reply of 101 and 102
    // shows the tip for 102 alone.
    UpdateHaveReceiveList(std::vector<int32_t>(msg.hasawarded().begin(), msg.hasawarded().end()), true);
    GUIManager* ui = GUIManager::Instance();
    if (IsReceiveAllRewards() && ui && ui->_pad_LoginGift) ui->_pad_LoginGift->ShowPad(false);
    // The panel is looked up afresh after the possible hide, and its refresh message goes out only
    // if the object still exists.
    if (PanelExists()) {
        UpdateLoginGiftInfo();
        PostUi(PadLoginGiftEvents::UpdateLoginGift);
    }
    PostUi(kLoginGiftAdvance);
}
