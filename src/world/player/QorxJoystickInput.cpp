/*
 * Places the joystick's panel under the GUI root and passes each joystick notification on as a
 * game event, while one static flag says whether the player is steering. Awake attaches the panel,
 * makes the joystick usable and subscribes; OnDestroy takes the subscriptions back. Start and end
 * have two handlers each, one for the move event and one for the touch event. Because the flag is
 * static it outlives the component, so the component lowers it when it goes.
 */
#include "world/player/QorxJoystickInput.h"

#include "common/GameEvents.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "uikit/UIPanel.h"
#include "world/player/QorxJoystick.h"

CORV_TYPE(QorxJoystickInput, engine::Behaviour, engine::Field("Joystick", &QorxJoystickInput::Joystick),
          engine::Field("JoyStickCollider", &QorxJoystickInput::JoyStickCollider));

namespace {
using Self = QorxJoystickInput;
}

void QorxJoystickInput::Awake() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__Awake_Void__Delegate", this);
    // The panel joins the one UI root of the run (the map scene's own root gives way to it) and
    // is the GUI manager's joystick panel.
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->gameObject()) {
        // A panel that already hangs under the GUI root is left alone; only a different parent, or
        // none, is replaced.
        if (gameObject()->transform()->parent().get() != gui->gameObject()->transform().get())
            gameObject()->transform()->SetParent(gui->gameObject()->transform(), false);
        gui->_pad_QorxJoyStick = gameObject()->GetComponent<PadBase>();
    } else if (!gameObject()->transform()->parent()) {
        // With neither a GUI manager nor a parent, the panel is a root object and would go with
        // its scene, so it is kept across scene loads.
        engine::DontDestroyOnLoad(gameObject());
    }
    if (Joystick && !Joystick->gameObject()->activeSelf()) HideQorxJoyStick(false);
    if (JoyStickCollider && !JoyStickCollider->enabled()) JoyStickCollider->SetEnabled(true);
    Panel = gameObject()->GetComponent<UIPanel>();
    // A second pass would deliver each event twice, so the flag allows one subscription. Without a
    // joystick the flag stays false and OnDestroy has nothing to remove.
    if (!Joystick || subscribed_) return;
    subscribed_ = true;
    Joystick->onMoveStart.Add(common::Delegate<>::Bind<&Self::On_JoystickMoveStart>(this));
    Joystick->onMoveStart.Add(common::Delegate<>::Bind<&Self::On_JoystickTouchStart>(this));
    Joystick->onMove.Add(common::Delegate<engine::Vector2>::Bind<&Self::On_JoystickMove>(this));
    Joystick->onMoveEnd.Add(common::Delegate<>::Bind<&Self::On_JoystickMoveEnd>(this));
    Joystick->onMoveEnd.Add(common::Delegate<>::Bind<&Self::On_JoystickTouchUp>(this));
}

void QorxJoystickInput::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__OnDestroy_Void__Delegate", this);
    // Lowered before the early return: once unsubscribed, this component hears of no move end, and
    // readers of the flag would go on seeing a steering player.
    IsJoyStickMoving = false;
    if (!Joystick || !subscribed_) return;
    subscribed_ = false;
    // Each removal must name the same method and object as its Add in Awake; a handler added there
    // needs its line here too.
    Joystick->onMoveStart.Remove(common::Delegate<>::Bind<&Self::On_JoystickMoveStart>(this));
    Joystick->onMoveStart.Remove(common::Delegate<>::Bind<&Self::On_JoystickTouchStart>(this));
    Joystick->onMove.Remove(common::Delegate<engine::Vector2>::Bind<&Self::On_JoystickMove>(this));
    Joystick->onMoveEnd.Remove(common::Delegate<>::Bind<&Self::On_JoystickMoveEnd>(this));
    Joystick->onMoveEnd.Remove(common::Delegate<>::Bind<&Self::On_JoystickTouchUp>(this));
}

// The argument is the hidden state, so false shows the joystick. Hiding it runs the joystick's
// OnDisable, whose move end lowers the flag here.
void QorxJoystickInput::HideQorxJoyStick(bool hide) {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__HideQorxJoyStick_Boolean_Void__Delegate", this, hide);
    if (Joystick) Joystick->gameObject()->SetActive(!hide);
}

// Only the collider is switched; the joystick's object stays active, unlike with HideQorxJoyStick.
void QorxJoystickInput::SetQorxJoyStickEnable(bool can) {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__SetQorxJoyStickEnable_Boolean_Void__Delegate", this, can);
    if (JoyStickCollider) JoyStickCollider->SetEnabled(can);
}

void QorxJoystickInput::On_JoystickMoveStart() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__On_JoystickMoveStart_Void__Delegate", this);
    IsJoyStickMoving = true;
    GameEvents::TriggerCheckEvent(eGameEventTypes::JoyStickMoveStart);
}

void QorxJoystickInput::On_JoystickTouchStart() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__On_JoystickTouchStart_Void__Delegate", this);
    IsJoyStickMoving = true;
    GameEvents::TriggerCheckEvent(eGameEventTypes::JoyStickTouchStart);
}

// Called once a frame while the thumb is outside the dead zone, so listeners get a steady stream
// of axis values and not only the changes.
void QorxJoystickInput::On_JoystickMove(engine::Vector2 vec_move) {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__On_JoystickMove_Object_Void__Delegate", this, vec_move);
    IsJoyStickMoving = true;
    GameEvents::TriggerCheckEvent<engine::Vector2>(eGameEventTypes::JoyStickMove, vec_move);
}

// Also reached when an idle joystick is disabled, so listeners must accept an end that had no
// start.
void QorxJoystickInput::On_JoystickMoveEnd() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__On_JoystickMoveEnd_Void__Delegate", this);
    IsJoyStickMoving = false;
    GameEvents::TriggerCheckEvent(eGameEventTypes::JoyStickMoveEnd);
}

void QorxJoystickInput::On_JoystickTouchUp() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystickInput__On_JoystickTouchUp_Void__Delegate", this);
    IsJoyStickMoving = false;
    GameEvents::TriggerCheckEvent(eGameEventTypes::JoyStickTouchEnd);
}
