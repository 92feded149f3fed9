#pragma once
// The feature notice panel: a tip text and an OK button; dismissing it fades the background and
// flies the content to a point on the screen (a screen may send its button's place), then the
// panel closes.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

namespace engine {
class Transform;
}
class TweenAlpha;
class TweenPosition;
class UIButton;
class UILabel;

enum class PadFeaturesEvents : uint16_t { Initial = 40403, SetTween = 40404, MaxValue = 40405 };

class Pad_Features : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;

    void OnClickClose();
    void TweenEnd();

    engine::Ref<UIButton> closeBtn;
    engine::Ref<UIButton> sureBtn;
    engine::Ref<UILabel> sureBtnLab;
    engine::Ref<UILabel> tips;
    engine::Ref<TweenPosition> tweenTransform;
    engine::Ref<TweenAlpha> bgAlpha;
    engine::Ref<engine::Transform> tweenTransformTo;

private:
    void ResetTween();
    void PlayTween();
};
