/*
 * Keeps the player's camp war state and leads the way into the war. GoToWar(taskId) asks for
 * confirmation unless that is switched off, then teamCheck either posts the enter request or first
 * has the player leave the team. In the second case the task id waits in HasTeam until
 * AfterLeaveTeam resumes the entry. The entry message then sets the current instance from taskID,
 * arms the leave action and stores the ranking, which later refreshes replace.
 */
#include "features/campwar/Pad_CampFightData.h"

#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/campwar/CServicesCampWar.h"
#include "features/instance/CopyMapData.h"
#include "features/team/TeamLinks.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"

namespace {
// The key must match the one Get passes to the registry.
const PadDataManager::Registration<Pad_CampFightData> kRegistration("_campfightData");
constexpr auto kInitLoadObj = MainGuiEvents::InitLoadObj;  // the main screen's transfer bar

// The actions every call shares.
void EnterCampWar() { CServicesCampWar::SendEnterCampWar(); }
// Declining needs no action of its own.
void HideDialog() {}
void LeaveCampWar() {}
}  // namespace

Pad_CampFightData* Pad_CampFightData::Get() {
    CORV_HOTFIX_HOOK(Pad_CampFightData*, "__Pad_CampFightData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_CampFightData>("_campfightData");
}

// The links live in a function-local static and not in the data object, so installed hooks survive
// when that object is created anew.
Pad_CampFightData::Links& Pad_CampFightData::links() {
    CORV_HOTFIX_HOOK(Pad_CampFightData::Links&, "__Pad_CampFightData__links_Object__Delegate", nullptr);
    static Links l;
    return l;
}

void Pad_CampFightData::GoToWar(int32_t taskId) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__GoToWar_Int32_Void__Delegate", this, taskId);
    // Set by the dialog's checkbox callback; while it is true the confirmation is skipped.
    if (showTipsOnce) {
        teamCheck(taskId);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    tips->ShowDialogTip(
        common::GameTexts::Language("campfight", "tips1"), common::GameTexts::Language("campfight", "tips2"), "",
        // The dialog can outlive this object (the data registry is rebuilt on a new login): look it up again.
        [taskId] {
            if (Pad_CampFightData* camp = Get()) camp->teamCheck(taskId);
        },
        [] {},
        [](bool on) {
            if (Pad_CampFightData* camp = Get()) camp->showTipsOnce = on;
        },
        "");
}

// A player in a team is asked to leave it first, and nothing is sent to enter yet. Otherwise the
// entry is posted at once and the task id is kept for OnEnterCampWar.
void Pad_CampFightData::teamCheck(int32_t taskId) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__teamCheck_Int32_Void__Delegate", this, taskId);
    if (Pad_TeamData::Instance().SelfHasTeam()) {
        SetWarTeamTips(common::GameTexts::Language("campfight", "tips3"), true);
        // Despite its name this holds the pending task id, not a flag; 0 means no entry is
        // waiting.
        HasTeam = taskId;
        return;
    }
    GoToWar();
    taskID = taskId;
}

// One dialog serves two questions, and isEnter decides what confirming does: true leaves the
// current team on the way into the war, false goes on to FindTeam.
void Pad_CampFightData::SetWarTeamTips(const std::string& tips, bool isEnter) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__SetWarTeamTips_String_Boolean_Void__Delegate", this, tips, isEnter);
    UIToolTipManager* manager = UIToolTipManager::Instance();
    if (!manager) return;
    std::function<void()> sure = [isEnter] {
        if (!isEnter) {
            if (Pad_CampFightData* camp = Get()) camp->FindTeam();
            return;
        }
        CServicesTeam::SendLeaveTeam(0);
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    };
    manager->ShowDialogTip(tips, std::move(sure), &HideDialog, nullptr, "", false, true, "", "");
}

void Pad_CampFightData::GoToWar() {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__GoToWar_Void__Delegate", this);
    using Action = std::function<void()>;
    // The action is wrapped explicitly so that the event carries a std::function and not a plain
    // function pointer. The enter request goes out only when the receiver runs it.
    PostUi(kInitLoadObj, Action(&EnterCampWar));
}

void Pad_CampFightData::CreatWarTeam() {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__CreatWarTeam_Void__Delegate", this);
    SetWarTeamTips(common::GameTexts::Language("campfight", "tips4"), false);
}

void Pad_CampFightData::FindTeam() {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__FindTeam_Void__Delegate", this);
    const std::string answer = TeamLinks::MenuAuthority(kTeamMenu);
    // The answer "-1" means there is nothing to tell the player; any other answer is shown as a
    // message.
    if (answer == "-1") return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(answer, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The template can be defined here because both rank messages that use it are handled in this
// file. The new list replaces the old one completely, so an empty message clears it.
template <class Rank>
void Pad_CampFightData::SetRankList(const Rank& ranks) {
    _rankList.assign(ranks.begin(), ranks.end());
}

// Relies on taskID having been set by teamCheck or AfterLeaveTeam: task 7 makes the current
// instance -7.
void Pad_CampFightData::OnEnterCampWar(const Com::Message::S_ENTER_CAMP_WAR& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__OnEnterCampWar_S_ENTER_CAMP_WAR_Void__Delegate", this, &msg);
    CreatWarTeam();
    // A negative current instance is the camp war of that daily task.
    CopyMapData::Instance().CurrentInstanceID = -taskID;
    // Arms the one-shot action that RunLeaveCampWarAc consumes, so each entry has to set it again.
    OnLeaveCampWarAc = &LeaveCampWar;
    SetRankList(msg.rankmsg());
    // Called last, so the guide hook finds the instance id and the ranking already updated.
    if (links().guideEnter) links().guideEnter(msg);
}

void Pad_CampFightData::OnRefreshCampWarRank(const Com::Message::S_REFRESH_CAMP_WAR_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__OnRefreshCampWarRank_S_REFRESH_CAMP_WAR_RANK_Void__Delegate", this,
                     &msg);
    SetRankList(msg.rankmsg());
    if (links().guideRefresh) links().guideRefresh(msg);
}

void Pad_CampFightData::OnCampActOver(const Com::Message::S_CAMP_ACT_OVER& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__OnCampActOver_S_CAMP_ACT_OVER_Void__Delegate", this, &msg);
    // What the end shows is the script layer's; the data keeps nothing of it.
    engine::LogInfo("camp war over, result " + std::to_string(msg.result()));
    if (links().guideActOver) links().guideActOver(msg);
}

// Runs after a team leave and resumes an entry that was waiting for it. With HasTeam at 7, the
// entry is posted, taskID becomes 7 and HasTeam returns to 0, so a later leave does not enter
// again. A leave with nothing pending ends at the first test.
void Pad_CampFightData::AfterLeaveTeam() {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__AfterLeaveTeam_Void__Delegate", this);
    if (HasTeam == 0) return;
    GoToWar();
    taskID = HasTeam;
    HasTeam = 0;
}

void Pad_CampFightData::RunLeaveCampWarAc() {
    CORV_HOTFIX_HOOK(void, "__Pad_CampFightData__RunLeaveCampWarAc_Void__Delegate", this);
    // The action is taken out of the member before it runs, so it runs once per arming, and an
    // action that arms the member again is not overwritten afterwards.
    if (auto ac = std::move(OnLeaveCampWarAc)) {
        // A move need not empty its source, so the member is cleared explicitly.
        OnLeaveCampWarAc = nullptr;
        ac();
    }
}
