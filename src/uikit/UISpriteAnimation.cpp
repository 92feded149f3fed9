/*
 * Steps the sprite on its object through a sorted list of atlas names. Start or a new prefix fills
 * the list, and Update gathers time in delta_ and spends it one frame period at a time, so the
 * speed does not follow the frame rate. The names are copies: after the sprite gets another atlas,
 * RebuildSpriteList has to run again.
 */
#include "uikit/UISpriteAnimation.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIAtlas.h"
#include "uikit/UISprite.h"

using namespace engine;

struct UISpriteAnimationFields {
    static auto Fps() { return &UISpriteAnimation::mFPS; }
    static auto Prefix() { return &UISpriteAnimation::mPrefix; }
    static auto Loop() { return &UISpriteAnimation::mLoop; }
};

CORV_TYPE(UISpriteAnimation, Behaviour, Field("mFPS", UISpriteAnimationFields::Fps()),
          Field("mPrefix", UISpriteAnimationFields::Prefix()), Field("mLoop", UISpriteAnimationFields::Loop()),
          Field("mSnap", &UISpriteAnimation::snap), Method("Play", &UISpriteAnimation::Play),
          Method("Pause", &UISpriteAnimation::Pause), Method("ResetToBeginning", &UISpriteAnimation::ResetToBeginning));

void UISpriteAnimation::SetNamePrefix(std::string prefix) {
    if (prefix == mPrefix) return;
    mPrefix = std::move(prefix);
    RebuildSpriteList();
}

void UISpriteAnimation::RebuildSpriteList() {
    spriteNames_.clear();
    auto sprite = owner()->GetComponent<UISprite>();
    if (!sprite || !sprite->atlas()) return;
    for (const auto& s : sprite->atlas()->spriteList())
        if (mPrefix.empty() || s.name.compare(0, mPrefix.size(), mPrefix) == 0) spriteNames_.push_back(s.name);
    // Sorts as text, not by number: run_10 comes before run_2 unless the numbers have leading
    // zeros.
    std::sort(spriteNames_.begin(), spriteNames_.end());
    if (frameIndex_ >= int(spriteNames_.size())) frameIndex_ = 0;
}

void UISpriteAnimation::Show(int index) {
    if (index < 0 || index >= int(spriteNames_.size())) return;
    auto sprite = owner()->GetComponent<UISprite>();
    if (!sprite) return;
    sprite->SetSpriteName(spriteNames_[size_t(index)]);
    if (snap) sprite->MakePixelPerfect();
}

void UISpriteAnimation::ResetToBeginning() {
    active_ = true;
    frameIndex_ = 0;
    delta_ = 0;
    Show(0);
}

void UISpriteAnimation::Start() { RebuildSpriteList(); }

void UISpriteAnimation::Update() {
    // Fewer than two frames leave nothing to step, and a rate of zero would divide by zero below.
    if (!active_ || spriteNames_.size() < 2 || mFPS <= 0) return;
    // The cap limits the catch-up after a long stall to one second, about 30 steps at 30 frames
    // per second.
    delta_ += std::min(1.0f, Time().unscaledDeltaTime());
    const float rate = 1.0f / float(mFPS);
    while (active_ && rate <= delta_) {
        delta_ -= rate;
        if (++frameIndex_ >= int(spriteNames_.size())) {
            if (mLoop) {
                frameIndex_ = 0;
            } else {
                frameIndex_ = int(spriteNames_.size()) - 1;
                active_ = false;
                delta_ = 0;
                if (onFinished) {
                    // Runs a copy, so the callback may replace onFinished. The state is settled
                    // before the call, so it may also restart the animation.
                    auto cb = onFinished;
                    try {
                        cb();
                    } catch (const std::exception& e) {
                        LogErrorF("exception in the finish callback of {}'s sprite animation: {}", owner()->name(),
                                  e.what());
                    }
                }
                return;
            }
        }
        Show(frameIndex_);
    }
}
