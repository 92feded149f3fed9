/*
 * Runs a draw as a chain of animations: a press turns the switch, the end of that turn starts a
 * timed shake of the box, and the end of the shake sends the request for the reward. _lockEggBox
 * bars a second draw along the whole chain, _BoxEffextTime holds the seconds of shaking left, and
 * the enabled state of EggBox tells Update that a shake is still to be finished. Beside this the
 * page shows the draws left and opens a panel with the possible prizes.
 */
#include "features/haoli/pages/Haoli_lunpan.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Haoli_lunpan, PageBase, Field("tempBagItem", &Haoli_lunpan::tempBagItem), Field("EggGrid", &Haoli_lunpan::EggGrid),
          Field("SwitchBtn", &Haoli_lunpan::SwitchBtn), Field("EggLeftTime", &Haoli_lunpan::EggLeftTime),
          Field("DetailBtn", &Haoli_lunpan::DetailBtn), Field("DetailPanel", &Haoli_lunpan::DetailPanel),
          Field("DetailMask", &Haoli_lunpan::DetailMask), Field("EggBtn", &Haoli_lunpan::EggBtn),
          Field("SwitchEffect", &Haoli_lunpan::SwitchEffect), Field("EggBox", &Haoli_lunpan::EggBox),
          Field("EggDes", &Haoli_lunpan::EggDes), Field("EggDetail", &Haoli_lunpan::EggDetail),
          Field("EggDetail2", &Haoli_lunpan::EggDetail2), Field("EggPlayOnce", &Haoli_lunpan::EggPlayOnce),
          Field("EggChargeBtnLab", &Haoli_lunpan::EggChargeBtnLab), Field("shaketime", &Haoli_lunpan::shaketime),
          Field("EggBalls", &Haoli_lunpan::EggBalls), Method("OnClickEggBtn", &Haoli_lunpan::OnClickEggBtn),
          Method("OnClickEggChargeBtn", &Haoli_lunpan::OnClickEggChargeBtn),
          Method("FinishPlaySwitchEffect", &Haoli_lunpan::FinishPlaySwitchEffect),
          Method("CloseDetailPanle", &Haoli_lunpan::CloseDetailPanle));

void Haoli_lunpan::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__LoadResource_Action_Void__Delegate", this, act);
    engine::Ref<Haoli_lunpan> self(this);
    PageBase::LoadResource([self, act] {
        if (act) act();
        // Sent before the page is tested, so the request goes out even if the page is gone by now.
        CServicesHaoli::SendGetNiudanInfo();
        if (!self) return;
        SetClick(self->DetailBtn, [self] { if (self) self->OpenDetailPanel(); });
        SetClick(self->DetailMask, [self] { if (self) self->CloseDetailPanel(); });
    });
}

void Haoli_lunpan::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__InitLanguage_Void__Delegate", this);
    SetLabel(EggDes, HaoliText("EggDes"));
    SetLabel(EggDetail, HaoliText("EggDetail"));
    SetLabel(EggDetail2, HaoliText("EggDetail"));
    SetLabel(EggPlayOnce, HaoliText("EggPlayOnce"));
    SetLabel(EggChargeBtnLab, HaoliText("Charge"));
}

void Haoli_lunpan::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_lunpan> self(this);
    OnClick(EggBtn, self, [](Haoli_lunpan& p) { p.OnClickEggBtn(); });
    // The charge button has no field of its own, so the click is put on the parent of its label.
    if (EggChargeBtnLab && EggChargeBtnLab->transform()->parent())
        SetClick(engine::Ref<engine::GameObject>(EggChargeBtnLab->transform()->parent()->gameObject()),
                 [self] { if (self) self->OnClickEggChargeBtn(); });
    if (SwitchEffect)
        SwitchEffect->SetOnFinished(EventDelegate([self] { if (self) self->FinishPlaySwitchEffect(); }, this,
                                                  "FinishPlaySwitchEffect"));
}

void Haoli_lunpan::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__OnEnable_Void__Delegate", this);
    UpdateEgg();
}

void Haoli_lunpan::UpdateEgg() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__UpdateEgg_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    const int32_t left = data ? data->EggLeftTimes : 0;
    SetLabel(EggLeftTime, common::StringFormat::Format(HaoliText("EggTime"), left));
    engine::Ref<UILabel> lab = EggBtn ? EggBtn->gameObject()->GetComponentInChildren<UILabel>() : engine::Ref<UILabel>();
    // Grey is more than a look: OnClickEggBtn reads it to refuse a draw, so it must follow the
    // draws left. Without data the count is 0 and the button turns grey.
    if (left < 1) {
        ExtensionMethods::SetGray(EggBtn);
        if (lab) {
            lab->SetEffectStyle(UILabel::Effect::None);
            lab->SetColor(engine::Color::FromBytes(128, 128, 128, 255));
        }
    } else {
        ExtensionMethods::SetDefault(EggBtn);
        if (lab) {
            lab->SetEffectStyle(UILabel::Effect::Outline8);
            lab->SetColor(engine::Color::FromBytes(255, 255, 255, 255));
        }
    }
}

void Haoli_lunpan::OnClickEggBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__OnClickEggBtn_Void__Delegate", this);
    if (ExtensionMethods::isGray(EggBtn)) {
        TipText(HaoliText("outtimes"));
    } else if (!_lockEggBox) {
        if (SwitchEffect) {
            if (!SwitchEffect->enabled()) SwitchEffect->SetEnabled(true);
            SwitchEffect->PlayForward();
        }
        // Held until FinishShakeEggBox clears it. Until then a press on the button only makes the
        // click sound.
        _lockEggBox = true;
    }
    ClickSound();
}

void Haoli_lunpan::OnClickEggChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__OnClickEggChargeBtn_Void__Delegate", this);
    Link(kRechargeLink);
    ClickSound();
}

// Called at the end of the turn in both directions. After the forward turn the z angle is not 0,
// so the switch is sent back and the shake starts. After the way back the angle is 0 and the
// method returns, without which each return would start another shake.
void Haoli_lunpan::FinishPlaySwitchEffect() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__FinishPlaySwitchEffect_Void__Delegate", this);
    if (!SwitchEffect) return;
    // The switch has just played back: the draw is already under way.
    if (SwitchEffect->transform()->localEulerAngles().z == 0) return;
    SwitchEffect->PlayReverse();
    // Puts the box at rest before its tween is enabled, so the shake does not start from a
    // leftover angle.
    ResetBoxRotation();
    if (EggBox) EggBox->SetEnabled(true);
    // Update counts this down. With 1.5 seconds and frames of 0.5, three frames use it up and the
    // fourth finishes the shake.
    _BoxEffextTime = shaketime;
    AllMoveOnce();
}

void Haoli_lunpan::AllMoveOnce() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__AllMoveOnce_Void__Delegate", this);
    const auto& move = HaoliLinks::links().eggBallMoveOnce;
    // The move comes from a link that may be unset. The balls then stay still, but the shake and
    // the draw go on.
    for (const engine::Ref<engine::GameObject>& ball : EggBalls)
        if (ball && move) move(ball);
}

void Haoli_lunpan::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__Update_Void__Delegate", this);
    if (_BoxEffextTime > 0) {
        _BoxEffextTime -= engine::Time().unscaledDeltaTime();
        return;
    }
    // FinishShakeEggBox disables the box, so later frames stop here and each shake sends a single
    // request.
    if (!EggBox || !EggBox->enabled()) return;
    FinishShakeEggBox();
}

void Haoli_lunpan::FinishShakeEggBox() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__FinishShakeEggBox_Void__Delegate", this);
    // Disabling the tween leaves the box at the angle it had reached, which is why the rotation is
    // reset next.
    if (EggBox) EggBox->SetEnabled(false);
    ResetBoxRotation();
    // The reward is asked for here and not at the press, so the request follows the animation. The
    // number of draws left is not changed on this side.
    CServicesHaoli::SendGetNiudanReward();
    _lockEggBox = false;
}

void Haoli_lunpan::ResetBoxRotation() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__ResetBoxRotation_Void__Delegate", this);
    if (EggBox) EggBox->transform()->SetLocalRotation(engine::Quaternion::identity());
}

void Haoli_lunpan::OpenDetailPanel() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__OpenDetailPanel_GameObject_Void__Delegate", this);
    Show(DetailPanel, true);
    std::string prizes;
    const auto* table = LoadConfigManager::CommonRewardContainer;
    // The prize text is joined anew from the reward table each time the panel opens.
    for (int id : kPrizeRewards) {
        const T_base_common_reward* row = table ? table->GetReward(id) : nullptr;
        if (!row) {
            engine::LogWarningF("Haoli_lunpan: no common reward {} for the prize list", id);
            continue;
        }
        // The separator goes only between non-empty rewards, so "a", an empty one and "b" give
        // "a;b" with no empty entry.
        if (!prizes.empty() && !row->REWARD.empty()) prizes += ';';
        prizes += row->REWARD;
    }
    FillRewardCells(tempBagItem, EggGrid, DetailItemList, prizes);
}

void Haoli_lunpan::CloseDetailPanel() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__CloseDetailPanel_GameObject_Void__Delegate", this);
    Show(DetailPanel, false);
}

// This spelling is the one registered in CORV_TYPE, so a rename must change both places. The
// mask's click goes to CloseDetailPanel instead, which has the same effect.
void Haoli_lunpan::CloseDetailPanle() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lunpan__CloseDetailPanle_Void__Delegate", this);
    Show(DetailPanel, false);
}
