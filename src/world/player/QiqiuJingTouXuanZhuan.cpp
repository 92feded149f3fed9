/*
 * Orbits its own transform around qiqiu about the vertical axis, driven by a swipe on mobile
 * devices and by a right-button mouse drag elsewhere. Update picks the input path for the frame,
 * and both paths end in Turn. The swipe path keeps its progress in iTouchStateFlag and its result
 * in eTouchDirection, which getTouchDirection also reads and clears.
 */
#include "world/player/QiqiuJingTouXuanZhuan.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(QiqiuJingTouXuanZhuan, engine::Behaviour, engine::Field("qiqiu", &QiqiuJingTouXuanZhuan::qiqiu),
          engine::Field("speed", &QiqiuJingTouXuanZhuan::speed), engine::Field("rotate", &QiqiuJingTouXuanZhuan::rotate),
          engine::Field("fSensitivity", &QiqiuJingTouXuanZhuan::fSensitivity));

void QiqiuJingTouXuanZhuan::Start() {
    CORV_HOTFIX_HOOK(void, "__QiqiuJingTouXuanZhuan__Start_Void__Delegate", this);
    // Replaces whatever speed was set before Start.
    speed = 0.4f;
    iTouchStateFlag = 0;
    eTouchDirection = eTouchDirectionType::Null;
    fInitialX = fInitialY = fFinalX = fFinalY = inputX = inputY = 0;
}

void QiqiuJingTouXuanZhuan::Update() {
    CORV_HOTFIX_HOOK(void, "__QiqiuJingTouXuanZhuan__Update_Void__Delegate", this);
    if (engine::Device::IsMobile())
        SwipeRotation();
    else
        MouseRotation();
}

void QiqiuJingTouXuanZhuan::Turn(float degrees) {
    CORV_HOTFIX_HOOK(void, "__QiqiuJingTouXuanZhuan__Turn_Single_Void__Delegate", this, degrees);
    // Without a qiqiu there is no centre to orbit, so the call does nothing.
    if (!qiqiu || degrees == 0) return;
    transform()->RotateAround(qiqiu->position(), engine::Vector3(0, 1, 0), degrees);
}

void QiqiuJingTouXuanZhuan::MouseRotation() {
    CORV_HOTFIX_HOOK(void, "__QiqiuJingTouXuanZhuan__MouseRotation_Void__Delegate", this);
    // The turn follows the button by one frame: this frame's press turns from the next.
    if (rotate) Turn(speed * engine::Input::GetAxis("Mouse X"));
    if (engine::Input::GetMouseButtonDown(1)) rotate = true;
    // Tested after the press, so a press and release within one frame leave rotate off.
    if (engine::Input::GetMouseButtonUp(1)) rotate = false;
}

eTouchDirectionType QiqiuJingTouXuanZhuan::SwipeDirection(float dx, float dy, float screenWidth, float sensitivity) {
    CORV_HOTFIX_HOOK(eTouchDirectionType,
                     "__QiqiuJingTouXuanZhuan__SwipeDirection_Single_Single_Single_Single_Object__Delegate", nullptr,
                     dx, dy, screenWidth, sensitivity);
    const float distance = std::sqrt(dx * dx + dy * dy);
    // A higher sensitivity accepts a shorter swipe: width 1000 and sensitivity 5 need more than
    // 200 pixels. The zero tests also keep both divisions defined.
    if (sensitivity == 0 || distance <= screenWidth / sensitivity || dx == 0) return eTouchDirectionType::Null;
    const float s = dy / dx;
    // Swipes at 45 degrees or steeper don't count as horizontal: dx 300 with dy 150 gives 0.5 and
    // Right, while dy 300 gives 1 and Null.
    if (std::fabs(s) >= 1) return eTouchDirectionType::Null;
    return dx > 0 ? eTouchDirectionType::Right : eTouchDirectionType::Left;
}

void QiqiuJingTouXuanZhuan::SwipeRotation() {
    CORV_HOTFIX_HOOK(void, "__QiqiuJingTouXuanZhuan__SwipeRotation_Void__Delegate", this);
    // The primary pointer: the first finger drives it on a phone.
    const engine::Vector3 at = engine::Input::mousePosition();
    if (iTouchStateFlag == 0 && engine::Input::GetMouseButtonDown(0)) {
        fInitialX = at.x;
        fInitialY = at.y;
        eTouchDirection = eTouchDirectionType::Null;
        iTouchStateFlag = 1;
    }
    // Also runs in the frame of the press, where the distance is still zero and no direction
    // results.
    if (iTouchStateFlag == 1) {
        fFinalX = at.x;
        fFinalY = at.y;
        inputX = fFinalX - fInitialX;
        inputY = fFinalY - fInitialY;
        // slope and fDistance just record the swipe; SwipeDirection works out its own values from
        // the same offsets.
        slope = inputX != 0 ? inputY / inputX : 0;
        fDistance = std::sqrt(inputX * inputX + inputY * inputY);
        eTouchDirection = SwipeDirection(inputX, inputY, float(engine::Device::ScreenWidth()), fSensitivity);
        // Tracking ends at the first recognised direction, so moving back during the same press
        // doesn't reverse the turn. A release ends it too, after that frame's movement has been
        // judged.
        if (eTouchDirection != eTouchDirectionType::Null || engine::Input::GetMouseButtonUp(0)) iTouchStateFlag = 0;
    }
    // The kept direction turns the camera while a finger stays down; the next press resets it.
    if (engine::Input::touchCount() > 0) {
        // This is 30 degrees per second whatever the frame rate, 0.6 degrees for a 0.02 second
        // frame; speed plays no part here.
        const float step = engine::Time().deltaTime() * 30;
        if (eTouchDirection == eTouchDirectionType::Right) Turn(step);
        if (eTouchDirection == eTouchDirectionType::Left) Turn(-step);
    }
}

eTouchDirectionType QiqiuJingTouXuanZhuan::getTouchDirection() {
    CORV_HOTFIX_HOOK(eTouchDirectionType, "__QiqiuJingTouXuanZhuan__getTouchDirection_Object__Delegate", this);
    const eTouchDirectionType d = eTouchDirection;
    // Reading consumes the direction, which also stops the turn in SwipeRotation: tracking has
    // already ended, so it takes a new press to set one again.
    eTouchDirection = eTouchDirectionType::Null;
    return d;
}
