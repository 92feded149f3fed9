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

    // The entries a grid or table lays out inside a scroll view pass a finger's drag to it: an
    // entry (or a control directly on it) with a collider and no drag of its own gets one of
    // these, also when it was cloned from a template kept outside the list.
    static void PassEntryDrags(engine::Transform& container);

private:
    engine::Ref<UIScrollView> Resolve();
};
