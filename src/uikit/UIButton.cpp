/*
 * Adds state sprites and click callbacks to the colour states of UIButtonColor. A state change
 * runs the base class's tint first and then swaps the target's sprite. Unless SetNormalSprite gave
 * one, the normal sprite's name is read from a UISprite, in Start or on a state change.
 */
#include "uikit/UIButton.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/TweenColor.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UIButton, UIButtonColor, Field("dragHighlight", &UIButton::dragHighlight),
          Field("hoverSprite", &UIButton::hoverSprite), Field("pressedSprite", &UIButton::pressedSprite),
          Field("disabledSprite", &UIButton::disabledSprite), Field("onClick", &UIButton::onClick));

UIButton* UIButton::current = nullptr;

void UIButton::Start() {
    if (auto sp = owner()->GetComponent<UISprite>(); sp && normalSprite_.empty()) normalSprite_ = sp->spriteName();
}

void UIButton::SetNormalSprite(std::string name) {
    normalSprite_ = std::move(name);
    if (state_ == State::Normal)
        if (auto sp = (tweenTarget ? tweenTarget : gameObject())->GetComponent<UISprite>())
            sp->SetSpriteName(normalSprite_);
}

// With a collider on the object both the component and the collider must be enabled; without one
// the component alone decides.
bool UIButton::isEnabled() const {
    if (!enabled()) return false;
    auto box = owner()->GetComponent<BoxCollider>();
    return !box || box->enabled();
}

void UIButton::SetIsEnabled(bool on) {
    if (isEnabled() == on) return;
    if (auto box = owner()->GetComponent<BoxCollider>()) box->SetEnabled(on);
    else SetEnabled(on);
    SetState(on ? State::Normal : State::Disabled, false);
}

void UIButton::SetState(State s, bool instant) {
    UIButtonColor::SetState(s, instant);
    Ref<GameObject> target = tweenTarget ? tweenTarget : gameObject();
    auto sp = target->GetComponent<UISprite>();
    if (!sp) return;
    // Read before the swap below, or the name kept as normal would be that of a state sprite.
    if (normalSprite_.empty()) normalSprite_ = sp->spriteName();
    const std::string& name = s == State::Hover && !hoverSprite.empty()        ? hoverSprite
                              : s == State::Pressed && !pressedSprite.empty()  ? pressedSprite
                              : s == State::Disabled && !disabledSprite.empty() ? disabledSprite
                                                                               : normalSprite_;
    if (!name.empty()) sp->SetSpriteName(name);
}

void UIButton::OnClick() {
    // One click runs at a time across all buttons: a click raised from inside a callback finds
    // current set and is dropped.
    if (current || !isEnabled()) return;
    current = this;
    EventDelegate::Execute(onClick);
    current = nullptr;
}
