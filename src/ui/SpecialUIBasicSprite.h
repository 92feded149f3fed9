#pragma once
// A sprite widget that carries renderers (particles on the UI): they take the widget's draw
// order and follow its alpha. So far: what the render components of panel templates use.
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "uikit/UIBasicSprite.h"

namespace engine {
class Renderer;
}

class SpecialUIBasicSprite : public UIBasicSprite {
public:
    // Appends them and gives them the widget's last draw order.
    virtual void RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    virtual void UnRegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    // Render queue of each renderer's shared material, and its sorting order.
    virtual void ChangeDepth(int renderqueue, int sortLayer);
    virtual void ChangeAlpha(float alpha);

    // Runs ChangeAlpha whenever the final alpha changes.
    float CalculateFinalAlpha(int frameID) override;

    std::vector<engine::Ref<engine::Renderer>> allRenderers;

private:
    float lastAlpha_ = -1;
    int lastQueue_ = -1;
    int lastSort_ = 0;
};
