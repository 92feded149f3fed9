#pragma once
// The chapter-opening tip: the short title, big title and description of the story chapter of a
// task fade and slide in, the background picture fades in 3 s later; a tap closes it. The tips
// layer calls it through ui/tips/FeatureTipCalls.h.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class TweenAlpha;
class TweenPosition;
class UILabel;
class UITexture;
struct T_base_chapter_reward;

class ToolOpenChapter : public engine::Behaviour, public OpenChapterTipCalls {
public:
    static constexpr float kBgDelay = 3;

    engine::Ref<UILabel> chapLabel;
    engine::Ref<UILabel> titleLabel;
    engine::Ref<UILabel> desLabel;
    engine::Ref<UITexture> bgTexture;
    engine::Ref<TweenAlpha> bgAph;
    engine::Ref<TweenAlpha> chapAph;
    engine::Ref<TweenAlpha> titleAph;
    engine::Ref<TweenAlpha> desAph;
    engine::Ref<TweenPosition> chapPos;
    // The chapter row of the task being shown, or null.
    const T_base_chapter_reward* rewad = nullptr;

    // A show sets the panel from the task's chapter row, hides the joystick and shows the
    // chapter; a hide does nothing (the tip manager hides its tips so).
    void Show(int taskid, bool isShow) override;
    void SetPanel(int32_t taskid);
    void _showPanle();
    void PlayBgAph();
    // Gives the joystick back and hides the tip (the player's tap).
    void Close();
    void OnEnable() override;

private:
    void StartBgDelay();
    bool bgPending_ = false;
};
