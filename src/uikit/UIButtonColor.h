#pragma once
// Tints a target widget by the touch state: normal, hover, pressed, disabled.
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "uikit/UIEventReceiver.h"

class UIButtonColor : public engine::Behaviour, public UIEventReceiver {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    engine::Ref<engine::GameObject> tweenTarget;
    engine::Color hover{0.88f, 0.78f, 0.59f, 1};
    engine::Color pressed{0.72f, 0.64f, 0.48f, 1};
    engine::Color disabledColor = engine::Color::gray();
    float duration = 0.2f;

    State state() const { return state_; }
    virtual void SetState(State s, bool instant);
    engine::Color defaultColor();
    void SetDefaultColor(engine::Color c);
    virtual bool isEnabled() const;
    virtual void SetIsEnabled(bool on);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool isPressed) override;
    // A drag coming over the button shows it pressed and leaving it shows it normal, when it
    // highlights on drag or is the one the touch pressed.
    void OnDragOver(engine::Ref<engine::GameObject> dragged) override;
    void OnDragOut(engine::Ref<engine::GameObject> dragged) override;

protected:
    virtual bool HighlightsOnDrag() const { return false; }
    void Init();
    State state_ = State::Normal;
    engine::Color default_ = engine::Color::white();
    bool init_ = false;
};
