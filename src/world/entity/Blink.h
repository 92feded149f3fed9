#pragma once
// Faces that blink: eyes closed for 0.1 s every 1 to 3 s (the first blink 1 to 2 s after the
// face is enabled), by a texture offset (Blink) or by swapping textures (BlinkWithTexture).
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

class Blink : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OpenEye();

    std::shared_ptr<engine::Material> mat;
    float timer = 0;
    float tick = 1;
    bool eyeopenstate = true;
    engine::Vector2 openoffset{0, 0};
    engine::Vector2 closeoffset{0.25f, 0};

private:
    void CloseEye();
    engine::InvokeHandle reopen_;
};

class BlinkWithTexture : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OpenEye();

    std::shared_ptr<engine::Material> mat;
    std::shared_ptr<engine::Texture2D> openTexture;
    std::shared_ptr<engine::Texture2D> closeTexture;
    float timer = 0;
    float tick = 1;
    bool eyeopenstate = true;

private:
    void CloseEye();
    void ShowOpen();
    engine::InvokeHandle reopen_;
    bool started_ = false;
};
