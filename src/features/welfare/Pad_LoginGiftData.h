#pragma once
// The login-gift data object (registry field "_logingiftData"): the role's gifts from the
// login-reward table (career and sex fitting), the gifts received, the summary the login gift
// panel shows, and the answers the main screen and the red-dot manager ask for.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "ui/CheckRedCalls.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadData_base.h"

struct T_base_login_reward;
struct T_base_modelshow;

// The login gift panel's messages.
enum class PadLoginGiftEvents : uint16_t {
    Initial = 39615,
    UpdateLoginGift = 39616,
    SelectFirstLoginItem = 39617,
    MaxValue = 39627,
};

struct LoginGiftItemInfo {
    int32_t state = 0;  // 1: received
    std::optional<std::vector<BagItemPtr>> items;
    std::string showPopTip;
    bool IsMeetSelectCondition = false;
    bool IsMeetReveiveCondition = false;
    std::array<std::string, 2> rigetInfoDes;
    const T_base_modelshow* modelShow = nullptr;
    const T_base_login_reward* reward = nullptr;
};

struct LoginGiftInfo {
    int32_t haveRewardNum = 0;
    common::OrderedMap<int32_t, LoginGiftItemInfo> dicLoginGiftItemInfo;
};

class Pad_LoginGiftData : public PadData_base, public LoginGiftRedCalls {
public:
    using PadData_base::PadData_base;

    // What the gifts read of the artifact (its data lives above): whether it is owned and the
    // unsealing attempts left; unset: no artifact info.
    struct ShenQiFacts {
        int32_t JC_residue = 0;
        bool IsHasShenQi = false;
    };
    static inline std::function<std::optional<ShenQiFacts>()> ReadShenQi;
    // Hands the fitting artifact row to the artifact data as its login-reward row.
    static inline std::function<void(const T_base_login_reward*)> SetShenQiRow;

    static constexpr auto kLoginGiftAdvance = MainGuiEvents::LoginGiftAdvance;
    static constexpr auto kCheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;

    void InitLoginGiftData();
    // The summary (the property LoginGiftInfo), built when there is none.
    LoginGiftInfo& Summary() const;
    const std::vector<const T_base_login_reward*>& SelfReward() const {
        CORV_HOTFIX_HOOK(const std::vector<const T_base_login_reward*>&,
                         "__Pad_LoginGiftData__SelfReward_List__Delegate", this);
        return loginGiftList;
    }
    LoginGiftInfo& GetLoginGiftInfo() const;
    void UpdateLoginGiftInfo() const;
    LoginGiftItemInfo GetLoginGiftItemInfo(const T_base_login_reward& row) const;
    void UpdateHaveReceiveList(const std::vector<int32_t>& ids, bool isShowTip);
    void AddShenQi(int32_t id);
    bool IsReceiveAllRewards() const;
    using PadData_base::CheckSingleRed;
    bool CheckSingleRed(const T_base_login_reward& row) const;
    bool CheckShenQi() const;
    bool CheckReward() const;
    bool CheckIsRewardRead() override;
    bool CheckCurrentIsReward() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_LoginGiftData__CheckCurrentIsReward_Boolean__Delegate", this);
        return CheckReward();
    }
    const T_base_login_reward* GetFirstCanReceiveData() const;
    static std::optional<std::vector<BagItemPtr>> GetBagItem(const T_base_login_reward& row);
    void HaveLoginRewardInfoHandler(const Com::Message::S_GET_LOGIN_AWARDED& msg);
    void ReceiveLoginRewardHandler(const Com::Message::S_GET_LOGIN_REWARD_BYID& msg);

    bool IsReceived(int32_t commonRewardId) const;

    // The gifts received (common reward ids, no duplicates, never emptied).
    std::vector<int32_t> haveReceiveList;
    // The role's gifts, in table order.
    std::vector<const T_base_login_reward*> loginGiftList;

private:
    mutable std::optional<LoginGiftInfo> _loginGiftInfo;
};
