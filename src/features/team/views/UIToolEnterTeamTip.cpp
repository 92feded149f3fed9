/*
 * Runs the ready check before a team enters an instance. Show sets up the whole view and starts
 * the countdown, Update counts it down, and UpdateTeamReadyState brings in each member's answer.
 * Show and every such answer end in CheckEnter, which compares the ready count with the team size
 * and may send the entry request. Hide undoes what Show started and also serves the time-out, so
 * the countdown and the background texture are released in one place.
 */
#include "features/team/views/UIToolEnterTeamTip.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CServicesInstance.h"
#include "features/role/RoleInfo.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/tempTeamPlayerItem.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "session/LoginSession.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapManager.h"

using M = UIToolEnterTeamTip;
using engine::Field;

CORV_TYPE(UIToolEnterTeamTip, engine::Behaviour, Field("Bg", &M::Bg), Field("TitleName", &M::TitleName),
          Field("ReadyNum", &M::ReadyNum), Field("TimeLab", &M::TimeLab), Field("PlayerList", &M::PlayerList),
          Field("ReadyBtnName", &M::ReadyBtnName), Field("ReadyOverBtnName", &M::ReadyOverBtnName),
          Field("Progess", &M::Progess), Field("ReadyBtn", &M::ReadyBtn), Field("ReadyOverBtn", &M::ReadyOverBtn),
          Field("TweenScl", &M::TweenScl));

namespace {

constexpr const char* kBgTexture = "enterteambg";

std::string Text(const std::string& key) { return common::GameTexts::Language("teaminfo", key); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void UIToolEnterTeamTip::Start() {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__Start_Void__Delegate", this);
    if (ReadyBtnName) ReadyBtnName->SetText(Text("ready"));
    if (ReadyOverBtnName) ReadyOverBtnName->SetText(Text("readyyes"));
    if (ReadyBtn) {
        // The click handler keeps a Ref to the panel and tests it before the call, instead of
        // capturing a bare this pointer.
        engine::Ref<UIToolEnterTeamTip> self(this);
        UIEventListener::Get(ReadyBtn)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickReady(go);
        };
    }
}

void UIToolEnterTeamTip::Show(bool isShow, int id, int num) {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__Show_Boolean_Int32_Int32_Void__Delegate", this, isShow, id, num);
    if (!isShow) {
        Hide();
        return;
    }
    gameObject()->SetActive(true);
    // Must be stored before CheckEnter at the end of this method, which looks up the map and sends
    // the request with this id.
    _instanceid = id;
    if (TweenScl) TweenScl->PlayForward();
    // Show may be called again while the tip is open. The flag keeps the texture from being loaded
    // a second time, so that the single unload in Hide matches the single load.
    if (Bg && !bgHeld_) {
        bgHeld_ = true;
        DynamicUIManager::LoadTexture(kBgTexture, Bg, nullptr, false, nullptr);
    }
    // Every show restarts the full countdown, also when the tip was already open. The time label
    // is first written by the next tick in Update.
    times = TIME;
    isCounting = true;
    if (Progess) Progess->SetValue(1.0f);
    const Pad_TeamData& team = Pad_TeamData::Instance();
    if (TitleName) TitleName->SetText(Text("team_srcid_" + std::to_string(team.TeamMuBiaoId)));
    SetPlayerIcon();
    SetReadyNum(num);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The team leader starts out as ready and sees the ready-over button; the other members get
    // the button to click. Without role data the player is treated as not ready.
    SetReadyBtnState(role && role->fighterId == team.LeaderFighterId());
    // The count passed in may already equal the team size, in which case no later answer is needed
    // to trigger the entry.
    CheckEnter(num);
}

void UIToolEnterTeamTip::Hide() {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__Hide_Void__Delegate", this);
    // Stopping the count here means that a tip hidden early does not go on to send the time-out
    // answer.
    isCounting = false;
    times = 0;
    if (TweenScl) TweenScl->ResetToBeginning();
    // Only a texture that Show really requested is unloaded, so a second Hide, or a Show without
    // Bg, does not cause an extra unload.
    if (bgHeld_) {
        bgHeld_ = false;
        DynamicUIManager::UnLoadDynamicUI(kBgTexture, eUnLoadSource::PanelClose);
    }
    gameObject()->SetActive(false);
}

void UIToolEnterTeamTip::CheckEnter(int num) {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__CheckEnter_Int32_Void__Delegate", this, num);
    // Each check that finds everyone ready asks again: the server decides on the entry, and a
    // client whose earlier request was lost still gets in on the next answer.
    if (!SectionUpdateManager::isContainsMapRes(getMapID(_instanceid))) return;
    // The count must match the team size exactly: in a team of four, a count of 3 ends here and a
    // count of 4 sends the request.
    if (num != Pad_TeamData::Instance().TeamPlayNum()) return;
    CServicesInstance::SendEnterInstance(_instanceid, 0);
}

int UIToolEnterTeamTip::getMapID(int instanceid) {
    CORV_HOTFIX_HOOK(int, "__UIToolEnterTeamTip__getMapID_Int32_Int32__Delegate", this, instanceid);
    const auto* table = LoadConfigManager::InstanceContainer;
    // The table is keyed by the id as decimal text, so id 105 is looked up as "105". A table that
    // is not loaded is treated like a row that is not found.
    const T_base_instance* row = table ? table->dict.Get(std::to_string(instanceid)) : nullptr;
    if (!row) {
        engine::LogInfo("----team enter instanceid = " + std::to_string(instanceid));
        return 0;
    }
    return row->MAP_ID;
}

void UIToolEnterTeamTip::SetPlayerIcon() {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__SetPlayerIcon_Void__Delegate", this);
    const auto& members = Pad_TeamData::Instance().ListTeamdata();
    tempCount = int(members.size());
    // Members beyond the slots are not shown.
    for (size_t i = 0; i < PlayerList.size(); ++i) {
        const engine::Ref<tempTeamPlayerItem>& slot = PlayerList[i];
        if (!slot) continue;
        // Slots are matched to members by index. With five slots and three members, slots 0 to 2
        // are filled and shown, and 3 and 4 are hidden, which also keeps UpdateTeamReadyState from
        // matching a member they held before.
        const bool used = i < members.size();
        if (used) slot->SetData(members[i]);
        slot->gameObject()->SetActive(used);
    }
}

void UIToolEnterTeamTip::SetReadyNum(int num) {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__SetReadyNum_Int32_Void__Delegate", this, num);
    if (ReadyNum)
        ReadyNum->SetText(
            common::StringFormat::Format(Text("readynum"), num, Pad_TeamData::Instance().TeamPlayNum()));
}

void UIToolEnterTeamTip::SetReadyBtnState(bool isReady) {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__SetReadyBtnState_Boolean_Void__Delegate", this, isReady);
    SetActive(ReadyBtn, !isReady);
    SetActive(ReadyOverBtn, isReady);
}

void UIToolEnterTeamTip::UpdateTeamReadyState(int playerId, int state, int num) {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__UpdateTeamReadyState_Int32_Int32_Int32_Void__Delegate", this,
                     playerId, state, num);
    for (const engine::Ref<tempTeamPlayerItem>& slot : PlayerList) {
        // Hidden slots are skipped because they may still hold the player id of an earlier member.
        if (!slot || !slot->gameObject()->activeSelf() || slot->PlayerId() != playerId) continue;
        // State 2 marks a member as ready, the same value OnClickReady sends for the own player.
        slot->SetReady(state == 2);
        break;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && role->playerid == playerId) SetReadyBtnState(true);
    SetReadyNum(num);
    CheckEnter(num);
}

void UIToolEnterTeamTip::OnClickReady(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__OnClickReady_GameObject_Void__Delegate", this, go);
    MapManager* map = MapManager::Instance();
    const bool inCopy = map && map->IsCopyMap();
    // The click is ignored in a copy map or during a map change. Otherwise it only sends the
    // answer; the buttons switch when UpdateTeamReadyState reports the own player.
    if (!inCopy && !LoginSession::IsChangingMap) CServicesTeam::SendAgreeInstance(2);
}

void UIToolEnterTeamTip::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__Update_Void__Delegate", this);
    if (!isCounting) return;
    const float now = engine::Time().realtimeSinceStartup();
    // Lets one tick through per second, whatever the frame rate. The initial cacheTime of -1000
    // makes the very first tick due at once, so the label goes straight to "19s".
    if (now - cacheTime <= 1.0f) return;
    // The zero is displayed for a full tick before the time-out: the twentieth tick writes "0s"
    // and the one after it sends 1 and hides the tip.
    if (times < 1) {
        CServicesTeam::SendAgreeInstance(1);
        if (TimeLab) TimeLab->SetText("0s");
        isCounting = false;
        Hide();
    } else {
        --times;
        if (TimeLab) TimeLab->SetText(std::to_string(times) + "s");
        // Both values are converted to float because an integer division would give 0 for every
        // value below TIME; 15 seconds left fill the bar to 0.75.
        if (Progess) Progess->SetValue(float(times) / float(TIME));
    }
    cacheTime = now;
}
