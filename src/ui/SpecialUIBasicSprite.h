#pragma once
// An invisible widget with a draw call of its own that carries renderers (particles, models on
// the UI): they take its draw call's final render queue and sorting order whenever its depth
// changes, and follow its alpha through the subclasses' ChangeAlpha.
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "uikit/UIBasicSprite.h"

namespace engine {
class Renderer;
class Texture2D;
}  // namespace engine

class SpecialUIBasicSprite : public UIBasicSprite {
public:
    SpecialUIBasicSprite();

    // Appends them (duplicates kept) and moves them to the draw call's order at the end of
    // the next frame; nothing for an empty list.
    virtual void RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    // Removes the first occurrence of each.
    virtual void UnRegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    // Render queue of each renderer's shared material, and its sorting order.
    virtual void ChangeDepth(int renderqueue, int sortLayer);
    // Each kind of carried renderer follows the alpha its own way; the base has none.
    virtual void ChangeAlpha(float alpha) = 0;
    void SetActiveAllRenderers(bool active);

    // A new depth re-sorts the widget in its panel and moves the renderers after the next frame.
    void SetDepth(int d) override;
    // The widget's own 2 x 2 texture, so it never shares a draw call; writing does nothing.
    std::shared_ptr<engine::Texture2D> mainTexture() const override {
        CORV_HOTFIX_HOOK(std::shared_ptr<engine::Texture2D>, "__SpecialUIBasicSprite__mainTexture_Object__Delegate",
                         this);
        return mTex;
    }
    void SetMainTexture(std::shared_ptr<engine::Texture2D> arg0) override {
        CORV_HOTFIX_HOOK(void, "__SpecialUIBasicSprite__SetMainTexture_Object_Void__Delegate", this, arg0);
    }

    void Awake() override;
    // Runs ChangeAlpha whenever the final alpha changes.
    float CalculateFinalAlpha(int frameID) override;

    std::vector<engine::Ref<engine::Renderer>> allRenderers;
    std::shared_ptr<engine::Texture2D> mTex;

private:
    engine::Routine DepthRoutine();
    float _alpha = 0;
};
