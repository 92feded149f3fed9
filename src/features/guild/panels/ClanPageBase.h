/*
 * Supplies a default body for each guild event, so a page class takes up the events it shows and
 * inherits silence for the others. Most handlers carry no data: a page is told that something
 * changed and reads the new state itself, as Clan_Activity does from ClanData. The few with
 * parameters pass what that state does not tell, such as one changed task or a tab index. Each
 * body holds a hook whose string spells out class, method, parameter types and return type, so a
 * changed signature means a changed string too.
 */
#pragma once
// Base of every page the guild panel hosts. The panel routes the guild events to its pages
// through these operations, so it needs none of the pages' headers; each page overrides the
// ones it handles and the rest do nothing.
#include <memory>
#include <vector>

#include "hotfix/Hook.h"
#include "ui/PageBase.h"

namespace Com::Message {
// Declarations are enough because this header just names the two messages in TaskPtr and HelpLog.
// A page that reads their fields includes the protocol header itself, as Clan_Activity.cpp does
// with guild_task.pb.h.
class GuildTaskMsg;
class GuildAskHelpInfoMsg;
}  // namespace Com::Message

// Pages that another page holds (the home tab's log and apply list, the escort page's shop).
enum class ClanChildPage { Log, ApplyList, JieBiaoShop };

// None of the operations is pure virtual, so a new one can be added here without touching the
// existing pages. A pure one would stop each page that lacks it from being created.
class ClanPageBase : public PageBase {
public:
    using TaskPtr = std::shared_ptr<Com::Message::GuildTaskMsg>;
    using HelpLog = std::vector<Com::Message::GuildAskHelpInfoMsg>;

    // The page it holds of that kind, or null.
    virtual ClanPageBase* ChildPage(ClanChildPage arg0) {
        CORV_HOTFIX_HOOK(ClanPageBase*, "__ClanPageBase__ChildPage_ClanChildPage_ClanPageBase__Delegate", this, arg0);
        // Null is the answer of a page that holds no others, so a caller has to test the result
        // before passing an event on to the child.
        return nullptr;
    }

    // Guild list and creation.
    virtual void HandleMsgClanList() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleMsgClanList_Void__Delegate", this);
    }
    // Home.
    virtual void HandleClanInfo() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanInfo_Void__Delegate", this); }
    virtual void HandleClanNotice() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanNotice_Void__Delegate", this); }
    virtual void HandleClanMemberlist() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanMemberlist_Void__Delegate", this);
    }
    // Log and applications.
    virtual void HandleClanLogList() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanLogList_Void__Delegate", this);
    }
    virtual void HandleClanApplyList() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanApplyList_Void__Delegate", this);
    }
    virtual void HandleClanAutoAgree() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanAutoAgree_Void__Delegate", this);
    }
    // Skills.
    virtual void HandleClanSkill() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanSkill_Void__Delegate", this); }
    // Tasks.
    virtual void HandleClanTaskList() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanTaskList_Void__Delegate", this);
    }
    virtual void UpdateOtherShareTask() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdateOtherShareTask_Void__Delegate", this);
    }
    // An override has to repeat this spelling exactly, as Clan_Activity does; a differently spelt
    // method would be a new one that calls through the base do not reach.
    virtual void UpateSendTaskOverMsg() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpateSendTaskOverMsg_Void__Delegate", this);
    }
    // The pointer comes by value, so the page shares ownership for the length of the call and may
    // keep it. An override taking a const reference would not match this signature.
    virtual void UpdataShareState(TaskPtr arg0) {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdataShareState_GuildTaskMsg_Void__Delegate", this, arg0);
    }
    // The hook string follows the signature: one int and no result give SetTogIndex_Int32_Void.
    virtual void SetTogIndex(int arg0) {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__SetTogIndex_Int32_Void__Delegate", this, arg0);
    }
    // Welfare and donation.
    virtual void HandleWelfareInfo() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleWelfareInfo_Void__Delegate", this);
    }
    virtual void UpdateBoxState() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdateBoxState_Void__Delegate", this); }
    virtual void HandleDonationInfo() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleDonationInfo_Void__Delegate", this);
    }
    virtual void HandleUpgradeClan() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleUpgradeClan_Void__Delegate", this);
    }
    // Aid.
    virtual void HandleHelpList() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleHelpList_Void__Delegate", this); }
    virtual void HandleHelpMember() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleHelpMember_Void__Delegate", this); }
    virtual void HandleAskList() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleAskList_Void__Delegate", this); }
    // The log is borrowed for the call; a page that needs it later has to copy it.
    virtual void HandleLogList(const HelpLog& arg0) {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleLogList_List_Void__Delegate", this, arg0);
    }
    // Shops: true when the shop's counts were reset.
    virtual void HandleClanShopLog(bool arg0) {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanShopLog_Boolean_Void__Delegate", this, arg0);
    }
    // Bosses.
    virtual void HandleClanBossList() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__HandleClanBossList_Void__Delegate", this);
    }
    virtual void SetButtonName() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__SetButtonName_Void__Delegate", this); }
    virtual void SetCount() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__SetCount_Void__Delegate", this); }
    virtual void ShowDropLogItem() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__ShowDropLogItem_Void__Delegate", this); }
    virtual void UpDateBossCardData() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpDateBossCardData_Void__Delegate", this);
    }
    virtual void UpdateBossShopCount() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdateBossShopCount_Void__Delegate", this);
    }
    virtual void SetLogData() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__SetLogData_Void__Delegate", this); }
    // Escort.
    virtual void UpdataJieBiaoState() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdataJieBiaoState_Void__Delegate", this);
    }
    // Spellings with Updata and Update stand side by side in this group. Marking an override with
    // the override keyword turns a mix-up into a compile error.
    virtual void UpdataYaBiaoData() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdataYaBiaoData_Void__Delegate", this); }
    virtual void UpdateZhuFuData() { CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdateZhuFuData_Void__Delegate", this); }
    virtual void UpdateBenisonRankData() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdateBenisonRankData_Void__Delegate", this);
    }
    virtual void UpdateOwnBiaoCheData() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpdateOwnBiaoCheData_Void__Delegate", this);
    }
    // Goddess.
    virtual void UpDateGoddessState() {
        CORV_HOTFIX_HOOK(void, "__ClanPageBase__UpDateGoddessState_Void__Delegate", this);
    }
};
