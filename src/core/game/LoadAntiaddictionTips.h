#pragma once
// The anti-addiction notice of the package's first scene: its label shows the notice text, the
// fade plays once, and at the fade's end the update step's scene loads.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TextAsset;
}
class TweenAlpha;
class UILabel;

class LoadAntiaddictionTips : public engine::Behaviour {
public:
    // Set in the first scene.
    std::shared_ptr<engine::TextAsset> Anit_addictionTips;
    engine::Ref<UILabel> thisLabel;
    engine::Ref<TweenAlpha> tweenAlpha;

    void Awake() override;
    // Bound to the fade's end in the scene.
    void OnTweenAlphaOver();
};
