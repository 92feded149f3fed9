// The main screen's buff row and its end-time table, the reserve HP with its automatic use,
// the skill pad's timers, the task buffs of the collect bars, and the removal of buffs the
// server reports.
#include <algorithm>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/mainui/HpReserveTip.h"
#include "features/bag/BagPacks.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/screen/template_main_buff.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "uikit/TweenScale.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/player/PlayController.h"

namespace {
// Slot 0 belongs to the VIP buff and the list buffs start at slot 2, so 20 slots have room for 18
// of them; further ones are counted in the label but not drawn.
constexpr int kBuffSlots = 20;

// Battles in which the reserve HP is never used by itself (single PvP, 1v1, 3v3, 3v3 transformed).
bool IsPvpBattle(int type) { return type == 16 || type == 21 || type == 22 || type == 23; }

// Milliseconds, the unit of EndTime and vipEndTime. The reserve HP's cooldown below works in
// seconds instead.
int64_t ServerMs() { return TimerManager::Main().GetServerMilliseconds(); }
}  // namespace

// ---------------------------------------------------------------- buff row

void Pad_MainGUI::AddBuffTemplate() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AddBuffTemplate_Void__Delegate", this);
    // Every call appends another set of slots to buffs without clearing it, so the row is meant to
    // be built once.
    if (!template_buff || !buffParent) return;
    for (int i = 0; i < kBuffSlots; ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(template_buff->gameObject(), buffParent->transform());
        if (!go) break;
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        // The component is stored without a check, which is why the readers of buffs test each
        // slot for null.
        buffs.push_back(go->GetComponent<template_main_buff>());
    }
}

// Redraws the slots from the two buff lists and the role's VIP time. It changes neither the lists
// nor BuffTimeDic, so callers bring those up to date first.
void Pad_MainGUI::UpdateBuff() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBuff_Void__Delegate", this);
    if (buffs.empty()) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (buffs[0]) {
        if (role && role->vipEndTime > ServerMs()) {
            // Created on first need and reused afterwards; its fields are refilled on each redraw.
            if (!_vipBuff) _vipBuff = std::make_shared<BuffState>();
            _vipBuff->BuffIcon = "buff_vip";
            _vipBuff->Desc = common::GameTexts::Language("ui_text", "mdlg_vip_1");
            _vipBuff->EndTime = role->vipEndTime;
            buffs[0]->gameObject()->SetActive(true);
            buffs[0]->UpdateBuff(*_vipBuff);
        } else {
            buffs[0]->gameObject()->SetActive(false);
        }
    }
    const size_t items = _buffItemList.size(), skills = _buffSkillList.size();
    for (size_t k = 2; k < buffs.size(); ++k) {
        if (!buffs[k]) continue;
        // Item buffs come first, skill buffs after them. With 3 items and 2 skills, slots 2 to 4
        // show items and 5 and 6 show skills; slot 5 gives n = 3, which is skill entry 0. Slots
        // from 7 on are hidden.
        const bool show = k < items + skills + 2;
        buffs[k]->gameObject()->SetActive(show);
        if (!show) continue;
        const size_t n = k - 2;
        const BuffState* b = n < items ? static_cast<const BuffState*>(_buffItemList[n].get())
                                       : static_cast<const BuffState*>(_buffSkillList[n - items].get());
        if (b) buffs[k]->UpdateBuff(*b);
    }
    // Slots were switched on and off above, so the grid has to lay them out again.
    if (engine::Ref<UIGrid> grid = buffParent ? buffParent->GetComponent<UIGrid>() : engine::Ref<UIGrid>())
        grid->Reposition();
}

// Copies the end times of all held buffs into BuffTimeDic, then redraws the row and the count. It
// adds and overwrites but removes nothing; entries leave through RemoveBuffTimeDic.
void Pad_MainGUI::UpdateBuffCount() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBuffCount_Void__Delegate", this);
    std::lock_guard lock(buffTimeLock);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Key 0 is reserved for VIP, which has no entry in either buff list.
    if (role && role->vipEndTime > ServerMs()) BuffTimeDic[0] = role->vipEndTime;
    for (const auto& b : _buffItemList)
        if (b) BuffTimeDic[b->BuffId] = b->EndTime;
    // Runs after the items, so if an id stood in both lists the skill buff's end time would win.
    for (const auto& b : _buffSkillList)
        if (b) BuffTimeDic[b->BuffId] = b->EndTime;
    UpdateBuff();
    // CheckHasBuff reads the slots' active flags, so it gives the right answer only after
    // UpdateBuff has set them.
    const bool any = CheckHasBuff();
    if (buffShowLabel) {
        if (engine::Ref<engine::Transform> btn = buffShowLabel->gameObject()->transform()->parent())
            btn->gameObject()->SetActive(any);
        // Counts table entries and not drawn slots: VIP, two items and one skill with different
        // ids read Buffx4.
        buffShowLabel->SetText("Buffx" + std::to_string(BuffTimeDic.size()));
    }
    if (!any && buffWindow && buffWindow->activeSelf()) buffWindow->SetActive(false);
    BagPacks& bags = BagPacks::Instance();
    if (!bags.HaveLoadItemBuffer()) {
        // The flag is set before the check runs, so the check is not started twice even if it
        // leads back here.
        bags.HaveLoadItemBuffer(true);
        bags.CheckHighQuialty();
    }
}

// Looks at each slot's own flag; whether the window around the slots is open makes no difference.
bool Pad_MainGUI::CheckHasBuff() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__CheckHasBuff_Boolean__Delegate", this);
    for (const auto& b : buffs)
        if (b && b->gameObject()->activeSelf()) return true;
    return false;
}

// Drops buffs whose end time has passed. All expired ones leave their list in this pass, but the
// table loses just the last one met; with two expired together, the other key goes on the next
// call.
void Pad_MainGUI::UpdateBuffTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateBuffTime_Void__Delegate", this);
    if (BuffTimeDic.empty()) return;
    int expired = -1;
    for (const auto& [key, end] : BuffTimeDic) {
        // A buff ending at this very millisecond still counts as running.
        if (end >= ServerMs()) continue;
        expired = key;
        if (key == 0) continue;
        auto byId = [key](const auto& b) { return b && b->BuffId == key; };
        if (auto it = std::find_if(_buffItemList.begin(), _buffItemList.end(), byId); it != _buffItemList.end())
            _buffItemList.erase(it);
        else if (auto jt = std::find_if(_buffSkillList.begin(), _buffSkillList.end(), byId); jt != _buffSkillList.end())
            _buffSkillList.erase(jt);
    }
    // Done after the loop because erasing from the table while walking it would invalidate the
    // iteration. With nothing expired the key is -1, which matches no entry, so no redraw follows.
    RemoveBuffTimeDic(expired);
}

// The buff must already be gone from its list when this is called: the recount copies every listed
// buff back into the table and would restore the key just erased. An unknown key ends the call
// without a redraw.
void Pad_MainGUI::RemoveBuffTimeDic(int dicKey) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RemoveBuffTimeDic_Int32_Void__Delegate", this, dicKey);
    if (BuffTimeDic.erase(dicKey) == 0) return;
    UpdateBuffCount();
}

void Pad_MainGUI::OnClickBuffShowBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickBuffShowBtn_Void__Delegate", this);
    if (buffWindow) buffWindow->SetActive(true);
}

void Pad_MainGUI::OnClickBuffShowPanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickBuffShowPanel_GameObject_Void__Delegate", this, go);
    if (buffWindow) buffWindow->SetActive(false);
}

// ---------------------------------------------------------------- reserve HP

void Pad_MainGUI::UpDataReserveHp() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDataReserveHp_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int pool = role ? role->BloodPool : 0;
    // 3,000,000 is a tenth of the 30,000,000 that fills the gauge. At or below it the tween runs;
    // without a role the pool counts as 0 and so as low.
    const bool low = pool <= 3000000;
    if (HpReserveTween && low != HpReserveTween->enabled()) {
        HpReserveTween->SetEnabled(low);
        // The tween can be stopped in mid-swing, so the scale is put back to normal by hand.
        if (!low && HpReserveObj) HpReserveObj->transform()->SetLocalScale({1, 1, 1});
    }
    if (HpReserve) HpReserve->SetFillAmount(float(pool) / 30000000.0f);
    if (HpReserveTipObj) HpReserveTipObj->UpDataReserveHp();
}

// Starts the cooldown. BloodCdNew is an end time in server seconds: an end of 1000 seen at 985
// leaves 15. From there the local real-time clock counts, so UpDataReserveTime need not ask for
// server time.
void Pad_MainGUI::UpDataReserveCd() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDataReserveCd_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    useBloodCd = (role ? role->BloodCdNew : 0) - TimerManager::Main().GetServerSeconds();
    cdStartTime = engine::Time().realtimeSinceStartup();
    isOver = false;
}

// Runs the cooldown, sends the automatic use once it is over, and gives up waiting if no new
// cooldown arrives. isOver marks the end of the cooldown, isSendUseBlood a request still
// unanswered.
void Pad_MainGUI::UpDataReserveTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDataReserveTime_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    if (!isOver) {
        // Compares the time measured on the previous call. A cooldown that is zero or negative
        // goes straight to the other branch.
        if (cdPassTime < float(useBloodCd)) {
            cdPassTime = now - cdStartTime;
            // The mask shrinks as time passes: 6 of 15 seconds leave it 0.6 full.
            if (MaskBg && useBloodCd > 0) MaskBg->SetFillAmount(1.0f - cdPassTime / float(useBloodCd));
        } else {
            isOver = true;
            isSendUseBlood = false;
            cdPassTime = 0;
        }
    }
    if (isOver && !isSendUseBlood) {
        const RoleInfo* role = PlayerManager::characterInfo;
        PlayController* player = PlayController::Instance();
        if (role && role->HP < role->Max_HP && player && player->IsValid() && !IsPvpBattle(role->PlayerBattleType)) {
            // Set before sending so that the next calls do not repeat the request while the HP is
            // still below the maximum.
            isSendUseBlood = true;
            sendBloodMsgOffTiem = 10;
            CServicesPlayer::SendUseBlood();
        }
    }
    // Ten ticks at least a second apart, after which the request may be sent again. bloodCacheTime
    // is not restarted by sending, so the first tick can fall in the very call that sent it.
    if (isSendUseBlood && now - bloodCacheTime >= 1.0f) {
        if (--sendBloodMsgOffTiem <= 0) {
            isSendUseBlood = false;
            sendBloodMsgOffTiem = 10;
        }
        bloodCacheTime = now;
    }
}

// ---------------------------------------------------------------- skill timers

void Pad_MainGUI::SetSkillReleaseTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetSkillReleaseTime_Void__Delegate", this);
    _lastSkillReleaseTime = engine::Time().time();
}

void Pad_MainGUI::ResetSkillReleaseTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ResetSkillReleaseTime_Void__Delegate", this);
    // Zero reads as a release long ago, so CheckSkillState can move the buttons out without
    // waiting for the rest of the delay.
    _lastSkillReleaseTime = 0;
}

// Moves the partner button out and starts a count of 20 seconds, which CheckSkillState runs down.
void Pad_MainGUI::SetPartnerSkillCD() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetPartnerSkillCD_Void__Delegate", this);
    _partnerSkillCD = 20;
    if (!PartnerSkillGo.empty() && PartnerSkillGo[0]) UtilityTools::MoveOutOrBack(PartnerSkillGo[0], false);
}

// The hideable skill buttons stay for 10 s of game time after a release (or while a cancel
// shows); the partner button comes back when its count ends.
void Pad_MainGUI::CheckSkillState() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckSkillState_Void__Delegate", this);
    if (CanHideSkills) {
        const bool keep = IsShowCancelSkill || engine::Time().time() - _lastSkillReleaseTime < float(_skillsHideCD);
        // canHideShown_ remembers the last direction, so the move is started on a change and not
        // restarted on every call.
        if (keep != canHideShown_) {
            canHideShown_ = keep;
            UtilityTools::MoveOutOrBack(CanHideSkills, keep);
        }
    }
    // The count is tested for being positive first, so the button is brought back once, in the
    // call where it crosses zero.
    if (_partnerSkillCD > 0) {
        _partnerSkillCD -= engine::Time().deltaTime();
        if (_partnerSkillCD <= 0 && !PartnerSkillGo.empty() && PartnerSkillGo[0])
            UtilityTools::MoveOutOrBack(PartnerSkillGo[0], true);
    }
}

// ---------------------------------------------------------------- task buffs of the collect bars

void Pad_MainGUI::RemoveFuToubuff() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RemoveFuToubuff_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    if (!player) return;
    if (player->components && player->components->buffmgr) player->components->buffmgr->RemoveBuff(FuTouBuffId);
    player->RemoveSavePlotBuff(FuTouBuffId);
    // Comes after both removals, so the equipment is refreshed without the buff.
    if (player->components && player->components->equipModelMgr) player->components->equipModelMgr->RefreshEquips();
    if (AImgr* ai = player->aiMgr()) {
        // Stopped and then set running again, so the AI does not carry on with what it was doing
        // under the buff.
        ai->stop();
        ai->SetAIRun(true);
    }
}

// Takes the same steps as RemoveFuToubuff for the other buff, but hides the right control and
// leaves the AI as it is.
void Pad_MainGUI::RemoveWeiShibuff() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RemoveWeiShibuff_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    if (!player) return;
    if (player->components && player->components->buffmgr) player->components->buffmgr->RemoveBuff(WeiShiBuffId);
    player->RemoveSavePlotBuff(WeiShiBuffId);
    HideRightControl(false);
    if (player->components && player->components->equipModelMgr) player->components->equipModelMgr->RefreshEquips();
}
