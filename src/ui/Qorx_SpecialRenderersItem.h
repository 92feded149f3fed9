#pragma once
// Hands the renderers on its node and below to the nearest renderer-carrying sprite, so they
// take its draw order and alpha.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class SpecialUIBasicSprite;
namespace engine {
class Renderer;
}

class Qorx_SpecialRenderersItem : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<SpecialUIBasicSprite> parentWidget;
    std::vector<engine::Ref<engine::Renderer>> myRenderers;
};
