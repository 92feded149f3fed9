#pragma once
// Plays a clip through the UI's sound source when its trigger happens on its object.
#include <memory>

#include "engine/object/Behaviour.h"
#include "uikit/UIEventReceiver.h"

namespace engine {
class AudioClip;
}

class UIPlaySound : public engine::Behaviour, public UIEventReceiver {
public:
    enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, Custom = 5,
                         OnEnable = 6, OnDisable = 7 };

    std::shared_ptr<engine::AudioClip> audioClip;
    Trigger trigger = Trigger::OnClick;
    float volume = 1;
    float pitch = 1;

    void Play();

    void OnEnable() override;
    void OnDisable() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
};
