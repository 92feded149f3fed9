/*
 * Fills the result page of a match and then counts down to leaving the map. Show stores the panel
 * and the result before it calls SetWinLoss, which reads _result to choose the artwork. Update
 * takes frame time off remainTime and calls ExitMap when it runs out, and the exit button takes
 * the same route. remainTime is both the clock and the on/off switch, since zero or less means
 * that no countdown is running.
 */
#include "features/instance/guide/GS_CopyEnd_MultiplayerPvp.h"

#include "features/instance/guide/GuideUi.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/guide/EndPageKit.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/combat/UIToolMultiplayerDeathTip.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;

CORV_TYPE(GS_CopyEnd_MultiplayerPvp, PageBase, Field("WinBg", &GS_CopyEnd_MultiplayerPvp::WinBg),
          Field("WinTitle", &GS_CopyEnd_MultiplayerPvp::WinTitle),
          Field("goldTexture", &GS_CopyEnd_MultiplayerPvp::goldTexture),
          Field("TweenPos", &GS_CopyEnd_MultiplayerPvp::TweenPos), Field("goldValue", &GS_CopyEnd_MultiplayerPvp::goldValue),
          Field("time", &GS_CopyEnd_MultiplayerPvp::time), Field("HideObj", &GS_CopyEnd_MultiplayerPvp::HideObj),
          Method("OnClickExit", &GS_CopyEnd_MultiplayerPvp::OnClickExit));

void GS_CopyEnd_MultiplayerPvp::Show(int32_t result, int32_t goldCount, engine::Ref<PadBase> panel) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_MultiplayerPvp__Show_Int32_Int32_CopyEndPanel_Void__Delegate", this, result,
                     goldCount, panel);
    gameObject()->SetActive(true);
    remainTime = 15;
    _copyEndPanle = panel;
    _result = result;
    guideui::Text(goldValue, std::to_string(goldCount));
    if (goldTexture) LoadTextureUi(goldTexture, "holygold", false, {});
    SetWinLoss();
    // The death tip of the match goes, through its own show step.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* death = dynamic_cast<UIToolMultiplayerDeathTip*>(tips->ToolMultiplayerDeathTip.get())) death->Show(false, 0);
}

void GS_CopyEnd_MultiplayerPvp::SetWinLoss() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_MultiplayerPvp__SetWinLoss_Void__Delegate", this);
    const char* bg = nullptr;
    const char* title = nullptr;
    // A draw (2) shares the loss background but has its own title. A result other than 0, 1 or 2
    // leaves both pointers null, so the images keep what they showed before.
    if (_result == 2) bg = "失败底", title = "copyend_pinglable";
    else if (_result == 1) bg = "胜利底", title = "copyend_winlable";
    else if (_result == 0) bg = "失败底", title = "copyend_loselable";
    if (bg && WinBg) WinBg->SetSpriteName(bg);
    if (title && WinTitle) LoadTextureUi(WinTitle, title, false, {});
    if (TweenPos) {
        // The rewind comes first so that a page shown again plays its entrance from the start.
        TweenPos->ResetToBeginning();
        TweenPos->PlayForward();
    }
}

void GS_CopyEnd_MultiplayerPvp::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_MultiplayerPvp__Update_Void__Delegate", this);
    // Without this return, ExitMap would send its messages again on each later frame.
    if (remainTime <= 0) return;
    remainTime -= engine::Time().deltaTime();
    // The cast drops the fraction: at 14.98 s left the label is given 14, and during the last
    // second it is given 0.
    if (remainTime > 0) guideui::Text(time, endpage::CountdownText(int32_t(remainTime)));
    else ExitMap();
}

void GS_CopyEnd_MultiplayerPvp::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_MultiplayerPvp__ExitMap_Void__Delegate", this);
    // Zeroing the clock first keeps Update from leaving a second time when the button was pressed
    // before the time ran out.
    remainTime = 0;
    CServicesMap::SendQuitMap();
    CServicesMap::SendChangePkMode(0);
    if (_copyEndPanle) _copyEndPanle->ShowPad(false);
}

void GS_CopyEnd_MultiplayerPvp::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_MultiplayerPvp__OnClickExit_Void__Delegate", this);
    ExitMap();
}
