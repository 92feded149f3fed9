// The main screen's folding bar: packing and expanding the entry rows, the entry shake, and the
// bottom tips row with its icons.
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "features/mainui/Pad_MainGUI.h"
#include "ui/TipsIconType.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "uikit/UIGrid.h"
#include "uikit/TweenScale.h"
#include "uikit/TweenPosition.h"
#include "features/mainui/tempTipIcon.h"

using namespace mainscreen;

// Packing swaps the two buttons: false parks AppPackBtn and true brings AppExpandBtn back, the
// same sense of the flag as in ShowAllAPP. OnClickAppExpandBtn undoes each step.
void Pad_MainGUI::OnClickAppPackBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppPackBtn_Void__Delegate", this);
    if (AppZoomEffect3) {
        if (!AppZoomEffect3->enabled()) AppZoomEffect3->SetEnabled(true);
        AppZoomEffect3->PlayForward();
    }
    MoveOutOrBack(AppPackBtn, false);
    MoveOutOrBack(AppExpandBtn, true);
    // While packed, the dot follows the stored _upRightRed. Expanding hides the dot but leaves
    // that value alone, so the next pack can show it again.
    if (UpRightRed) UtilityTools::ShowOrHideRedIcon(UpRightRed, _upRightRed);
    PostBool(kSetInsBuffInfoState, true);
    ButtonSound();
    // Must be cleared before the next call: ShowInstancePetHelp reads isUpAppShow and keeps the
    // tip hidden while it is true.
    isUpAppShow = false;
    ShowInstancePetHelp(true);
}

void Pad_MainGUI::OnClickAppExpandBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppExpandBtn_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Refused before anything moves, so the buttons, the dot and isUpAppShow still agree on the
    // packed state. Without a role the check is skipped and the bar expands.
    if (role && FighterRegistryHooks::IsInCrossServer && FighterRegistryHooks::IsInCrossServer()) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text57"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                    UIToolTipManager::TYPE_NONE, 0);
        return;
    }
    if (AppZoomEffect3) {
        if (!AppZoomEffect3->enabled()) AppZoomEffect3->SetEnabled(true);
        AppZoomEffect3->PlayReverse();
    }
    MoveOutOrBack(AppPackBtn, true);
    MoveOutOrBack(AppExpandBtn, false);
    if (UpRightRed) UtilityTools::ShowOrHideRedIcon(UpRightRed, false);
    PostBool(kSetInsBuffInfoState, false);
    CloseOtherPlayerIcon();
    isUpAppShow = true;
    ShowInstancePetHelp(false);
}

void Pad_MainGUI::ShowAllAPP(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowAllAPP_Boolean_Void__Delegate", this, show);
    for (const auto& go : {UpAllApp, AppExpandBtn, AppPackBtn, SkillTip, HeadInfoApp}) MoveOutOrBack(go, show);
}

void Pad_MainGUI::SetUpAppShow(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetUpAppShow_Boolean_Void__Delegate", this, show);
    if (UpAppObj) UpAppObj->SetActive(show);
}

void Pad_MainGUI::IconShake(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__IconShake_Int32_Void__Delegate", this, type);
    // Only type 2 has a shake; other values do nothing.
    if (type != 2 || !BagBg) return;
    BagBg->SetEnabled(true);
    // Rewound first, because a tween that already stands at its end would have nothing left to
    // play forward.
    BagBg->ResetToBeginning();
    BagBg->PlayForward();
}

// Level 30 and up gets every kind; at level 29, or with no role loaded, only Mail, Bang and
// Fashion pass. AddTipIcon takes the same two ints in the opposite order, and the compiler won't
// catch a swap.
void Pad_MainGUI::ShowBottomTip(int kind, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowBottomTip_TipsIconType_Int32_Void__Delegate", this, kind, type);
    const RoleInfo* role = PlayerManager::characterInfo;
    const auto k = TipsIconType(kind);
    if ((role && role->level > 29) || k == TipsIconType::Mail || k == TipsIconType::Bang || k == TipsIconType::Fashion)
        AddTipIcon(type, kind);
}

void Pad_MainGUI::AddTipIcon(int type, int kind) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AddTipIcon_Int32_TipsIconType_Void__Delegate", this, type, kind);
    // TipsData holds (kind, type) pairs, one per kind. A kind already listed keeps its first type.
    if (std::none_of(TipsData.begin(), TipsData.end(), [kind](const auto& e) { return e.first == kind; }))
        TipsData.emplace_back(kind, type);
    // Lower types come first and equal types keep their order of arrival: types 2, 1, 2 for kinds
    // A, B, C give B, A, C.
    std::stable_sort(TipsData.begin(), TipsData.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    UpDateTipIcon();
}

void Pad_MainGUI::RemoveTipIcon(int kind) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RemoveTipIcon_TipsIconType_Void__Delegate", this, kind);
    // An unlisted kind removes nothing. Removing one of the first five lets the sixth entry move
    // into view on the redraw.
    std::erase_if(TipsData, [kind](const auto& e) { return e.first == kind; });
    UpDateTipIcon();
}

// The shown cells close; the first five kinds fill the cells in order; the row lines up.
void Pad_MainGUI::UpDateTipIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpDateTipIcon_Void__Delegate", this);
    BindBarNodes();
    // Closed before refilling, so a list that got shorter leaves no old icon in the cells past its
    // end.
    for (const auto& cell : TipsAllIcon)
        if (cell && cell->gameObject()->activeSelf()) cell->CloseThis();
    // Entries past the fifth stay in TipsData and wait. A null cell is skipped along with its
    // entry, which doesn't shift to the next cell.
    for (size_t n = 0; n < TipsData.size() && n < 5 && n < TipsAllIcon.size(); ++n)
        if (TipsAllIcon[n]) TipsAllIcon[n]->SetData(TipsIconType(TipsData[n].first), TipsData[n].second);
    if (BottomTipList) BottomTipList->Reposition();
}

// Read from TipsData, not from the cells, so its limit of five has to match the one in
// UpDateTipIcon.
std::vector<int> Pad_MainGUI::ShownTipKinds() const {
    CORV_HOTFIX_HOOK(std::vector<int>, "__Pad_MainGUI__ShownTipKinds_List__Delegate", this);
    std::vector<int> out;
    for (size_t i = 0; i < TipsData.size() && i < 5; ++i) out.push_back(TipsData[i].first);
    return out;
}

// Each call also advances the watchdog's timers by one frame's time, on top of the call Update
// makes.
void Pad_MainGUI::CheckHide() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckHide_Void__Delegate", this);
    CheckMainPanelShow();
}

// The flag goes straight to SetActive: true turns MapTitle on, false turns it off.
void Pad_MainGUI::HideMap(bool hide) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideMap_Boolean_Void__Delegate", this, hide);
    if (MapTitle) MapTitle->SetActive(hide);
}
