#pragma once
// A UI widget that hosts particle renderers inside a panel: they take the widget's draw-call
// order, follow its alpha through their start colour, and are switched off while any corner of
// the widget is clipped by the panel (checked when it starts and whenever the clip moves).
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/SpecialUIBasicSprite.h"

class UIPanel;

class ParticleStartColorUIBasicSprite : public SpecialUIBasicSprite {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RegistRenders(const std::vector<engine::Ref<engine::Renderer>>& renderers) override;
    void ChangeDepth(int renderqueue, int sortLayer) override;
    void ChangeAlpha(float alpha) override;

    // True unless all four corners of the widget are visible in the panel (false without one).
    bool GetClipState(const UIPanel* panel) const;
    void OnClippingMoved(UIPanel& panel);
    // Hands a scale other than one to the direct children and takes scale one itself.
    void ResetScale();
    bool IsCliped() const {
        CORV_HOTFIX_HOOK(bool, "__ParticleStartColorUIBasicSprite__IsCliped_Boolean__Delegate", this);
        return currentCliped;
    }
    void SetIsCliped(bool cliped);

    bool isFirstOpen = false;
    bool currentCliped = false;
    int currentRenderQueue = -1;

private:
    engine::Ref<UIPanel> listened_;
    int listenerId_ = 0;
};
