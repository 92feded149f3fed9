/*
 * Moves a target widget's colour between its state colours as presses, drags and enabling change
 * the state. The handlers pass a state to SetState, which either starts a TweenColor or sets the
 * colour at once. Init must read the widget's colour before the first tint, so SetState runs it if
 * nothing has yet.
 */
#include "uikit/UIButtonColor.h"

#include "engine/object/TypeRegistry.h"
#include "uikit/TweenColor.h"
#include "uikit/UICamera.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UIButtonColor, Behaviour, Field("tweenTarget", &UIButtonColor::tweenTarget),
          Field("hover", &UIButtonColor::hover), Field("pressed", &UIButtonColor::pressed),
          Field("disabledColor", &UIButtonColor::disabledColor), Field("duration", &UIButtonColor::duration));

void UIButtonColor::Init() {
    init_ = true;
    // Without a tweenTarget the button tints its own object.
    if (!tweenTarget) tweenTarget = gameObject();
    if (auto w = tweenTarget->GetComponent<UIWidget>()) default_ = w->color();
}

Color UIButtonColor::defaultColor() {
    if (!init_) Init();
    return default_;
}

void UIButtonColor::SetDefaultColor(Color c) {
    if (!init_) Init();
    default_ = c;
    // Only the normal state shows default_, so in another state the new colour waits until the
    // button returns to normal.
    if (state_ == State::Normal) SetState(State::Normal, true);
}

bool UIButtonColor::isEnabled() const { return enabled(); }
void UIButtonColor::SetIsEnabled(bool on) { SetEnabled(on); }

void UIButtonColor::SetState(State s, bool instant) {
    if (!init_) Init();
    state_ = s;
    if (!tweenTarget) return;
    Color c = s == State::Hover ? hover : s == State::Pressed ? pressed : s == State::Disabled ? disabledColor : default_;
    // An existing TweenColor is disabled before the colour is set, so that a tween from an earlier
    // state does not go on changing it.
    if (instant || duration <= 0) {
        // No new component while the object may be switching off: set the colour directly.
        if (auto tc = tweenTarget->GetComponent<TweenColor>()) tc->SetEnabled(false);
        if (auto w = tweenTarget->GetComponent<UIWidget>()) w->SetColor(c);
        return;
    }
    TweenColor::Begin(tweenTarget, duration, c);
}

void UIButtonColor::Awake() {
    if (!init_) Init();
}

void UIButtonColor::OnEnable() {
    if (!init_) Init();
    if (state_ != State::Normal) SetState(State::Normal, true);
}

void UIButtonColor::OnDisable() {
    // A button that was never initialised has tinted nothing, so there is nothing to put back.
    if (init_ && tweenTarget) SetState(State::Normal, true);
}

void UIButtonColor::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    SetState(isPressed ? State::Pressed : State::Normal, false);
}

namespace {
bool PressedBy(const UIButtonColor& b) {
    return UICamera::currentTouch && UICamera::currentTouch->pressed == b.gameObject();
}
}  // namespace

void UIButtonColor::OnDragOver(engine::Ref<engine::GameObject>) {
    if (isEnabled() && (HighlightsOnDrag() || PressedBy(*this))) SetState(State::Pressed, false);
}

void UIButtonColor::OnDragOut(engine::Ref<engine::GameObject>) {
    if (isEnabled() && (HighlightsOnDrag() || PressedBy(*this))) SetState(State::Normal, false);
}

