#pragma once
// A plain record of where an object stood at a clock tick: position, heading (only the yaw
// counts), an animation id, a 16-bit direction and a speed. The client's own sync reads and
// writes none; the type is there for the hot-fix scripts.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class NetworkTransform {
public:
    engine::Vector3 position() const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__NetworkTransform__position_Object__Delegate", this);
        return _position;
    }
    void set_position(engine::Vector3 p) {
        CORV_HOTFIX_HOOK(void, "__NetworkTransform__set_position_Object_Void__Delegate", this, p);
        _position = p;
    }
    engine::Vector3 angleRotation() const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__NetworkTransform__angleRotation_Object__Delegate", this);
        return _angleRotation;
    }
    void set_angleRotation(engine::Vector3 e) {
        CORV_HOTFIX_HOOK(void, "__NetworkTransform__set_angleRotation_Object_Void__Delegate", this, e);
        _angleRotation = e;
    }
    int32_t clock() const {
        CORV_HOTFIX_HOOK(int32_t, "__NetworkTransform__clock_Int32__Delegate", this);
        return _clock;
    }
    void set_clock(int32_t c) {
        CORV_HOTFIX_HOOK(void, "__NetworkTransform__set_clock_Int32_Void__Delegate", this, c);
        _clock = c;
    }

    // The yaw alone: Euler (0, y, 0) of the stored angles.
    engine::Quaternion rotation() const;
    engine::Vector3 AngleRotationY() const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__NetworkTransform__AngleRotationY_Object__Delegate", this);
        return {0, _angleRotation.y, 0};
    }

    // The transform stands farther than accuracy from the stored position.
    bool IsDifferent(const engine::Transform& transform, float accuracy) const;
    // Stores the position, the direction (kept in 16 bits) and the speed.
    void SetDirection(engine::Vector3 position, int32_t dir, engine::Vector3 speed);
    void SetRemotePlayerDirection(engine::Vector3 position, int32_t dir, engine::Vector3 speed) {
        CORV_HOTFIX_HOOK(void, "__NetworkTransform__SetRemotePlayerDirection_Object_Int32_Object_Void__Delegate", this,
                         position, dir, speed);
        SetDirection(position, dir, speed);
    }
    // A record of the transform's position and local Euler angles.
    static NetworkTransform FromTransform(const engine::Transform& transform);

    engine::Vector3 _position;
    engine::Quaternion _rotation = engine::Quaternion::identity();
    int32_t _clock = 0;
    engine::Ref<engine::GameObject> _obj;
    int32_t animationId = 0;
    int16_t direction = 0;
    engine::Vector3 speed;
    engine::Vector3 _angleRotation;
};
