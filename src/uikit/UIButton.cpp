#include "uikit/UIButton.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/TweenColor.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UIButtonColor, Behaviour, Field("tweenTarget", &UIButtonColor::tweenTarget),
          Field("hover", &UIButtonColor::hover), Field("pressed", &UIButtonColor::pressed),
          Field("disabledColor", &UIButtonColor::disabledColor), Field("duration", &UIButtonColor::duration));
CORV_TYPE(UIButton, UIButtonColor, Field("dragHighlight", &UIButton::dragHighlight),
          Field("hoverSprite", &UIButton::hoverSprite), Field("pressedSprite", &UIButton::pressedSprite),
          Field("disabledSprite", &UIButton::disabledSprite), Field("onClick", &UIButton::onClick));

UIButton* UIButton::current = nullptr;

void UIButtonColor::Init() {
    init_ = true;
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
    if (state_ == State::Normal) SetState(State::Normal, true);
}

bool UIButtonColor::isEnabled() const { return enabled(); }
void UIButtonColor::SetIsEnabled(bool on) { SetEnabled(on); }

void UIButtonColor::SetState(State s, bool instant) {
    if (!init_) Init();
    state_ = s;
    if (!tweenTarget) return;
    Color c = s == State::Hover ? hover : s == State::Pressed ? pressed : s == State::Disabled ? disabledColor : default_;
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
    if (init_ && tweenTarget) SetState(State::Normal, true);
}

void UIButtonColor::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    SetState(isPressed ? State::Pressed : State::Normal, false);
}

void UIButton::Start() {
    if (auto sp = owner()->GetComponent<UISprite>(); sp && normalSprite_.empty()) normalSprite_ = sp->spriteName();
}

void UIButton::SetNormalSprite(std::string name) {
    normalSprite_ = std::move(name);
    if (state_ == State::Normal)
        if (auto sp = (tweenTarget ? tweenTarget : gameObject())->GetComponent<UISprite>())
            sp->SetSpriteName(normalSprite_);
}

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
    if (normalSprite_.empty()) normalSprite_ = sp->spriteName();
    const std::string& name = s == State::Hover && !hoverSprite.empty()        ? hoverSprite
                              : s == State::Pressed && !pressedSprite.empty()  ? pressedSprite
                              : s == State::Disabled && !disabledSprite.empty() ? disabledSprite
                                                                               : normalSprite_;
    if (!name.empty()) sp->SetSpriteName(name);
}

void UIButton::OnClick() {
    if (current || !isEnabled()) return;
    current = this;
    EventDelegate::Execute(onClick);
    current = nullptr;
}
