#pragma once
// Passes the touches on its object (usually a list entry) to a scroll view.
#include "engine/object/Behaviour.h"
#include "uikit/UIEventReceiver.h"

class UIScrollView;

class UIDragScrollView : public engine::Behaviour, public UIEventReceiver {
public:
    engine::Ref<UIScrollView> scrollView;

    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnScroll(float delta) override;

private:
    engine::Ref<UIScrollView> Resolve();
};
