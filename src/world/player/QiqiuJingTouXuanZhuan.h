#pragma once
// Swings its own object (a camera) around a target object (qiqiu, set in the scene) about the
// world's up axis: on a phone a horizontal swipe of the primary finger sets a direction that
// turns it 30 degrees a second while a finger stays down; on a desktop the right mouse button
// held turns it with the mouse's horizontal movement.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

enum class eTouchDirectionType { Null = 0, Right = 3, Left = 4 };

class QiqiuJingTouXuanZhuan : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> qiqiu;
    float speed = 0;
    bool rotate = false;
    eTouchDirectionType eTouchDirection = eTouchDirectionType::Null;
    float fSensitivity = 15;
    float fInitialX = 0, fInitialY = 0, fFinalX = 0, fFinalY = 0;
    float inputX = 0, inputY = 0, slope = 0, fDistance = 0;
    int iTouchStateFlag = 0;  // 0 idle, 1 tracking a swipe

    void Start() override;
    void Update() override;

    // The direction of a swipe of (dx, dy) pixels on a screen screenWidth wide: longer than a
    // sensitivity-th of the width and within 45 degrees of horizontal, else Null.
    static eTouchDirectionType SwipeDirection(float dx, float dy, float screenWidth, float sensitivity);
    // The current direction; it is reset to Null.
    eTouchDirectionType getTouchDirection();

private:
    void MouseRotation();
    void SwipeRotation();
    void Turn(float degrees);
};
