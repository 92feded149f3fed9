#pragma once
// Lights the arrow of a scroll bar while the view is dragged forward at the end of its range.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "uikit/EventDelegate.h"

class UIProgressBar;
class UISprite;
class UIScrollView;

class ScrollBarCtr : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DragFinished();

    engine::Ref<UIProgressBar> uibar;
    engine::Ref<UISprite> arrow;
    engine::Ref<UIScrollView> ScrollView;

private:
    EventDelegate finished_;
};
