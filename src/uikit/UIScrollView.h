#pragma once
// A clipped panel whose content is dragged: the object with the panel moves and the panel's
// clip offset moves back, so the clip rectangle stays in place on screen. Drags add momentum
// that decays after the release (spring dampening of strength `dampenStrength`); content
// dragged past its bounds is pulled back by a panel spring (MomentumAndSpring) or at once.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/object/Behaviour.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIPivot.h"

class UIPanel;
class UIProgressBar;
class UICenterOnChild;

class UIScrollView : public engine::Behaviour {
public:
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
    enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };
    enum class ShowCondition { Always = 0, OnlyIfNeeded = 1, WhenDragging = 2 };

    static std::vector<engine::Ref<UIScrollView>> list();

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    bool smoothDragStart = true;
    bool iOSDragEmulation = true;
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35;
    float dampenStrength = 9;
    engine::Ref<UIProgressBar> horizontalScrollBar;
    engine::Ref<UIProgressBar> verticalScrollBar;
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    engine::Vector2 customMovement{1, 0};
    UIPivot contentPivot = UIPivot::TopLeft;
    engine::Ref<UICenterOnChild> centerOnChild;

    std::vector<EventDelegate> onDragStarted;
    std::vector<EventDelegate> onDragFinished;
    std::vector<EventDelegate> onMomentumMove;
    std::vector<EventDelegate> onStoppedMoving;

    engine::Ref<UIPanel> panel() const;
    bool isDragging() const { return pressed_ && dragStarted_; }
    engine::Vector3 currentMomentum() const { return momentum_; }
    void SetCurrentMomentum(engine::Vector3 m) { momentum_ = m; }
    // The last drag step in the scroll view's local space.
    engine::Vector3 MoveDir;

    // Box of the content in the scroll view's local space.
    engine::Bounds bounds();
    void InvalidateBounds() { boundsValid_ = false; }
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    bool shouldMoveHorizontally();
    bool shouldMoveVertically();

    // Pulls the content back inside the clip region: at once or with a spring. False when it
    // was inside.
    bool RestrictWithinBounds(bool instant);
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    void DisableSpring();
    void UpdateScrollbars(bool recalculateBounds);
    // Shows the content at a relative place (0..1 each; 0,0 the top-left).
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Back to the start, as the content pivot says.
    void ResetPosition();
    void UpdatePosition();
    void MoveRelative(engine::Vector3 relative);
    void MoveAbsolute(engine::Vector3 absolute);

    // Touch input (from UIDragScrollView or the scroll view's own collider).
    void Press(bool pressed);
    void Drag();
    void Scroll(float delta);
    void OnScrollBar();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    bool pressed_ = false;
    bool dragStarted_ = false;
    bool boundsValid_ = false;
    bool ignoreBarCallbacks_ = false;
    engine::Bounds bounds_;
    engine::Vector3 momentum_;
    float scroll_ = 0;
    bool moving_ = false;
};
