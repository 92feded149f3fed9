#pragma once
// A UI sprite whose particles fade with it through their shaders' strength or light value.
#include <vector>

#include "ui/SpecialUIBasicSprite.h"

class StrengthColorParticlesUIBasicSprite : public SpecialUIBasicSprite {
public:
    StrengthColorParticlesUIBasicSprite();

    void RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) override;
    void ChangeAlpha(float alpha) override;

    int StrengthColorID;
    int Light_Color;
    // Each renderer's value at full alpha, in allRenderers order.
    std::vector<float> originStrengthValueList;
};
