// The main screen's side buttons: the passive-skill buff icon, the boss panel, the flower,
// fishing and watering icons, the touch alpha and the show and hide steps of the panel.
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "uikit/UIPanel.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "features/stronger/Pad_StrongerData.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIRect.h"
#include "world/scene/ui/Pad_Map.h"
#include "world/entity/controller/BuffState.h"

using namespace mainscreen;

// The name is written to the passive-skill buff state. While there is no such state the call is
// dropped and the name is not kept for later.
void Pad_MainGUI::SetBeiDongSkillBuffIcon(const std::string& icon) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetBeiDongSkillBuffIcon_String_Void__Delegate", this, icon);
    if (_beiDongSkillBuff) _beiDongSkillBuff->BuffIcon = icon;
}

void Pad_MainGUI::OnClickOpenBossPanle(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickOpenBossPanle_GameObject_Void__Delegate", this, go);
    // Linkfun is a callback that may be unset, so it is tested before the call. The tapped object
    // plays no part in which panel is asked for.
    if (PadHost::Linkfun) PadHost::Linkfun("openui_clan_2_1", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_MainGUI::OnClickHideFlower() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickHideFlower_Void__Delegate", this);
    Pad_SystemSetData& set = Pad_SystemSetData::Instance();
    // Once the flower is hidden the dialog is not offered again.
    if (set.HideFlower) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    tips->ShowDialogTip(
        common::GameTexts::Language("setting", "HideFlowerTip"),
        [this] {
            // The flag in memory is what the check at the top of this method reads, and the
            // "hideFlower" setting is its stored copy, so the two change together. The icon table
            // is reset after the button is switched off, so the layout sees the button's new
            // state.
            Pad_SystemSetData& s = Pad_SystemSetData::Instance();
            s.HideFlower = true;
            s.SetSystemSet("hideFlower", "true");
            if (HideFlowerBtn) HideFlowerBtn->SetActive(false);
            ResetDownIconTable();
        },
        nullptr);
}

void Pad_MainGUI::ShowFishIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowFishIcon_Void__Delegate", this);
    // True slides the icon in and false slides it out. HideFishIcon and the icon's own close
    // button, OnClickloseFish, both use the false side.
    MoveOutOrBack(FishTipIcon, true);
}

void Pad_MainGUI::HideFishIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideFishIcon_Void__Delegate", this);
    MoveOutOrBack(FishTipIcon, false);
}

void Pad_MainGUI::PvpStartWait() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PvpStartWait_Void__Delegate", this);
    _pvpStartWait = true;
}

void Pad_MainGUI::ShowWaterBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowWaterBtn_Boolean_Void__Delegate", this, show);
    MoveOutOrBack(WaterTrees, show);
}

void Pad_MainGUI::ShowTouchControlAlpha(bool show) {
    // With show true the normal controls are opaque and the chair button is off; with false it is
    // the reverse. A call with false needs a later call with true, or the joystick and the
    // right-hand area stay invisible.
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowTouchControlAlpha_Boolean_Void__Delegate", this, show);
    // The right-hand controls fade out while the marriage chair's button takes their place.
    if (rightarea) rightarea->SetAlpha(show ? 1.0f : 0.0f);
    // The joystick's own panel fades with them (the scene holds it beside the main screen).
    if (engine::Ref<engine::GameObject> stick = engine::FindObject("Pad_QorxJoyStick"))
        if (engine::Ref<UIPanel> panel = stick->GetComponent<UIPanel>()) panel->SetAlpha(show ? 1.0f : 0.0f);
    if (HorseBtn) HorseBtn->SetActive(show);
    if (MarryChairBtn) MarryChairBtn->SetActive(!show);
}

void Pad_MainGUI::OnClickGetWater() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickGetWater_Void__Delegate", this);
    // Built at the first click and kept. It captures nothing, so the same function serves every
    // later click.
    if (!_getWaterAction) _getWaterAction = [] { CservicesDailyActivity::SendGetWater(); };
    // The request goes out when the 2.7-second bar has filled, not at the click. SetCollectBar
    // ignores the call while another bar runs, so repeated taps do not queue requests. Item "2" is
    // not the teleport item "0", so the player gathers unless the current task has an action of
    // its own.
    SetCollectBar(2.7f, common::GameTexts::Language("uitips", "use"), _getWaterAction, "2");
}

void Pad_MainGUI::OnClickCloseWater() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickCloseWater_Void__Delegate", this);
    // This slides the icon away and nothing more: a bar already started by OnClickGetWater goes on
    // and still sends its request.
    MoveOutOrBack(WaterTrees, false);
}

void Pad_MainGUI::OnClickloseFish() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickloseFish_Void__Delegate", this);
    MoveOutOrBack(FishTipIcon, false);
}

void Pad_MainGUI::CheckLuckyBag() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckLuckyBag_Void__Delegate", this);
    if (Pad_LuckyBagData* bag = Pad_LuckyBagData::Get()) bag->CheckShow();
}

void Pad_MainGUI::OnMainGuiShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnMainGuiShow_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
    // The become-stronger button is evaluated again, since its condition may have changed while
    // the panel was hidden.
    SetStrongerShow();
    // The anchored widgets follow the groups while they tween in.
    SetNeedUpdateAnchors(int(UIRect::AnchorUpdate::OnUpdate));
}

void Pad_MainGUI::OnMainGuiHideBegin() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnMainGuiHideBegin_Void__Delegate", this);
    // Ends the OnUpdate mode that OnMainGuiShow sets, so the per-frame anchor work does not go on
    // for a panel that is leaving.
    SetNeedUpdateAnchors(int(UIRect::AnchorUpdate::OnStart));
}

void Pad_MainGUI::OnMainGuiHideEnd() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnMainGuiHideEnd_Void__Delegate", this);
    // The tip panel is switched off at the end of the hide, not at its beginning, so tips stay up
    // while the groups move out. OnMainGuiShow switches it back on.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
}

void Pad_MainGUI::RefreshStrongerFightValues() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RefreshStrongerFightValues_Void__Delegate", this);
    if (Pad_StrongerData* stronger = Pad_StrongerData::Get()) stronger->RefreshAllFightValue();
}

void Pad_MainGUI::HideMapPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideMapPanel_Void__Delegate", this);
    // ShowPad(false) is called only for a map that is open, so a closed map does not go through
    // its hide steps again.
    if (Pad_Map* map = Pad_Map::Instance(); map && map->gameObject() && map->gameObject()->activeSelf()) map->ShowPad(false);
}
