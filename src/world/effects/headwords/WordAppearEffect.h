/*
 * Declares the component that owns one Anim per child word, each holding the settings and the two
 * tweens of its word.
 */
#pragma once
// Title words that appear one after another: each child drops in from 20 times its size while
// fading in, the next child starting a fixed delay later.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class Transform;
}
class TweenAlpha;
class TweenScale;

class WordAppearEffect : public engine::Behaviour {
public:
    class Anim {
    public:
        Anim(engine::Ref<engine::Transform> trans, int index, const std::optional<engine::AnimationCurve>& scaleCurve,
             const std::optional<engine::AnimationCurve>& alphaCurve, float Duration, float Delay);
        void InitAnim();
        void PlayAnim();
        void StopAnim();
        void SetDoneAction(std::function<void()> action);

        // Both durations are replaced together by a positive constructor value.
        float _scaleDuration = 0.3f;
        // Start scale on x and y; the tween ends at 1.
        int _scaleFrom = 20;
        float _alphaDuration = 0.3f;
        float _alphaFrom = 0.2f;
        // Gap between neighbouring words, multiplied by Index to get this word's own delay.
        float _animDelay = 0.5f;
        int Index = 0;
        engine::Ref<engine::Transform> Trans;
        engine::Ref<TweenScale> _scaleAnim;
        engine::Ref<TweenAlpha> _alphaAnim;
        std::function<void()> _done;
    };

    void Show(std::function<void()> done);
    void Stop();
    void InitData();
    void Start() override {
        CORV_HOTFIX_HOOK(void, "__WordAppearEffect__Start_Void__Delegate", this);
        InitData();
    }

    // An empty curve leaves the tween's own curve in place.
    std::optional<engine::AnimationCurve> TempScaleCurve, TempAlphaCurve;
    // 0 here and in AnimDelay keeps the defaults of Anim.
    float AnimDuration = 0;
    float AnimDelay = 0;
    // Filled once by InitData, in child order; a non-empty list is never rebuilt.
    std::vector<Anim> AnimList;
};
