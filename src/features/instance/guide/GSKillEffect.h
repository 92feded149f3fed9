#pragma once
// The kill banner of battle maps (a page of the in-instance guide panel): each count reported
// plays the banner with the count as a number sprite in three chained tween stages; counts that
// arrive meanwhile wait their turn.
#include <cstdint>
#include <deque>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class TweenAlpha;
class TweenPosition;
class TweenScale;
class UISprite;
class UITexture;

class GSKillEffect : public PageBase {
public:
    engine::Ref<UITexture> Tex;
    engine::Ref<TweenPosition> AnimPos;
    engine::Ref<TweenAlpha> AnimAlpha;
    engine::Ref<TweenScale> AnimScale;
    engine::Ref<UISprite> Num;
    std::deque<int32_t> _queue;
    bool _isPlaying = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void AddEffect(int32_t num);
    void Test();
    void InitAnim();
    void Play(int32_t n);

private:
    void Stage2();
    void Stage3();
    void StartFade();
};
