#pragma once
// Base of every page the guild panel hosts. The panel routes the guild events to its pages
// through these operations, so it needs none of the pages' headers; each page overrides the
// ones it handles and the rest do nothing.
#include <memory>
#include <vector>

#include "ui/PageBase.h"

namespace Com::Message {
class GuildTaskMsg;
class GuildAskHelpInfoMsg;
}  // namespace Com::Message

// Pages that another page holds (the home tab's log and apply list, the escort page's shop).
enum class ClanChildPage { Log, ApplyList, JieBiaoShop };

class ClanPageBase : public PageBase {
public:
    using TaskPtr = std::shared_ptr<Com::Message::GuildTaskMsg>;
    using HelpLog = std::vector<Com::Message::GuildAskHelpInfoMsg>;

    // The page it holds of that kind, or null.
    virtual ClanPageBase* ChildPage(ClanChildPage) { return nullptr; }

    // Guild list and creation.
    virtual void HandleMsgClanList() {}
    // Home.
    virtual void HandleClanInfo() {}
    virtual void HandleClanNotice() {}
    virtual void HandleClanMemberlist() {}
    // Log and applications.
    virtual void HandleClanLogList() {}
    virtual void HandleClanApplyList() {}
    virtual void HandleClanAutoAgree() {}
    // Skills.
    virtual void HandleClanSkill() {}
    // Tasks.
    virtual void HandleClanTaskList() {}
    virtual void UpdateOtherShareTask() {}
    virtual void UpateSendTaskOverMsg() {}
    virtual void UpdataShareState(TaskPtr) {}
    virtual void SetTogIndex(int) {}
    // Welfare and donation.
    virtual void HandleWelfareInfo() {}
    virtual void UpdateBoxState() {}
    virtual void HandleDonationInfo() {}
    virtual void HandleUpgradeClan() {}
    // Aid.
    virtual void HandleHelpList() {}
    virtual void HandleHelpMember() {}
    virtual void HandleAskList() {}
    virtual void HandleLogList(const HelpLog&) {}
    // Shops: true when the shop's counts were reset.
    virtual void HandleClanShopLog(bool) {}
    // Bosses.
    virtual void HandleClanBossList() {}
    virtual void SetButtonName() {}
    virtual void SetCount() {}
    virtual void ShowDropLogItem() {}
    virtual void UpDateBossCardData() {}
    virtual void UpdateBossShopCount() {}
    virtual void SetLogData() {}
    // Escort.
    virtual void UpdataJieBiaoState() {}
    virtual void UpdataYaBiaoData() {}
    virtual void UpdateZhuFuData() {}
    virtual void UpdateBenisonRankData() {}
    virtual void UpdateOwnBiaoCheData() {}
    // Goddess.
    virtual void UpDateGoddessState() {}
};
