/*
 * Runs the notice's dismissal as an animation that ends in hiding the panel. Either button leads
 * through OnClickClose to PlayTween, and the position tween's finish callback, TweenEnd, hides the
 * panel; the fade has no say in when that happens. A SetTween message moves the target point,
 * which PlayTween reads at the click, so the message must arrive before then to have an effect.
 */
#include "features/mainui/Pad_Features.h"

#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

CORV_TYPE(Pad_Features, PadBase, engine::Field("closeBtn", &Pad_Features::closeBtn),
          engine::Field("sureBtn", &Pad_Features::sureBtn), engine::Field("sureBtnLab", &Pad_Features::sureBtnLab),
          engine::Field("tips", &Pad_Features::tips), engine::Field("tweenTransform", &Pad_Features::tweenTransform),
          engine::Field("bgAlpha", &Pad_Features::bgAlpha), engine::Field("tweenTransformTo", &Pad_Features::tweenTransformTo));

void Pad_Features::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (msg.msgId != uint16_t(PadFeaturesEvents::SetTween)) return;
    // The payload is checked by type: a SetTween message without a Vector3, or a panel without a
    // target, changes nothing.
    if (auto* m = dynamic_cast<MsgOneParam<engine::Vector3>*>(&msg); m && tweenTransformTo)
        tweenTransformTo->SetPosition(m->Data());
}

void Pad_Features::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    if (tips) tips->SetText(common::GameTexts::Language("Features", "Tips"));
    if (sureBtnLab) sureBtnLab->SetText(common::GameTexts::Language("setting", "NoticeBtn"));
}

void Pad_Features::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    for (UIButton* b : {sureBtn.get(), closeBtn.get()})
        if (b) b->onClick.push_back(EventDelegate([this] { OnClickClose(); }, this));
    if (tweenTransform) tweenTransform->AddOnFinished(EventDelegate([this] { TweenEnd(); }, this));
}

void Pad_Features::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadFeaturesEvents>();
}

void Pad_Features::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // A dismissal leaves the tweens played forward, so they are rewound on each show; otherwise
    // the panel would come back faded and displaced.
    if (isShow) ResetTween();
}

void Pad_Features::ResetTween() {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__ResetTween_Void__Delegate", this);
    if (bgAlpha) bgAlpha->ResetToBeginning();
    if (tweenTransform) tweenTransform->ResetToBeginning();
}

void Pad_Features::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__OnClickClose_Void__Delegate", this);
    PlayTween();
}

void Pad_Features::PlayTween() {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__PlayTween_Void__Delegate", this);
    if (bgAlpha) bgAlpha->PlayForward();
    if (!tweenTransform) {
        // Without a position tween no finish callback would come and the panel would stay open, so
        // it is closed directly.
        TweenEnd();
        return;
    }
    if (tweenTransformTo) {
        engine::Ref<engine::Transform> parent = tweenTransform->transform()->parent();
        // The tween's end is given in its parent's space, while the target may hang elsewhere, so
        // the target's world point is converted. With an unscaled, unrotated parent at (100, 0,
        // 0), a target at (150, 20, 0) gives (50, 20, 0).
        tweenTransform->to = parent ? parent->InverseTransformPoint(tweenTransformTo->position()) : tweenTransformTo->position();
    }
    tweenTransform->PlayForward();
}

void Pad_Features::TweenEnd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Features__TweenEnd_Void__Delegate", this);
    ShowPad(false);
}
