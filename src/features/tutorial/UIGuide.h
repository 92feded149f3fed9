#pragma once
// The spotlight mask of the guide: a dark full-screen picture with a clear circle that shrinks
// onto the guide's pointer position when the player taps beside the target. Runs on real time,
// so it plays while a lesson holds the game's time at 0.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UITexture;
namespace engine {
class Material;
}

class UIGuide : public engine::Behaviour {
public:
    float radius = 0.5f;
    float border = 0.148f;
    engine::Vector3 uiPostion{0, 0, 0};
    int playTime = 2;
    bool isStart = false;
    float lastTime = 0;
    float deltaTime = 0;
    engine::Ref<UITexture> uITexture;

    void Awake() override;
    void Update() override;
    void Play();
    void Stop();
    // The shader centre handed over last (screen fractions).
    engine::Vector3 shaderCentre{0, 0, 0};
    // The mask's material: "_startPos", "_Radius" and "_border" are written into it each frame.
    std::shared_ptr<engine::Material> material;
};
