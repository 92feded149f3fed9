/*
 * Fills the pose record from a live transform or from separate values, and answers two questions
 * about it: which way it faces, and whether a transform has moved away from it. The heading comes
 * from the stored Euler angles, not from the stored quaternion.
 */
#include "world/player/NetworkTransform.h"

#include "engine/object/Transform.h"
#include "hotfix/Hook.h"

engine::Quaternion NetworkTransform::rotation() const {
    CORV_HOTFIX_HOOK(engine::Quaternion, "__NetworkTransform__rotation_Object__Delegate", this);
    return engine::Quaternion::Euler(0, _angleRotation.y, 0);
}

bool NetworkTransform::IsDifferent(const engine::Transform& transform, float accuracy) const {
    CORV_HOTFIX_HOOK(bool, "__NetworkTransform__IsDifferent_Object_Single_Boolean__Delegate", this, &transform,
                     accuracy);
    // Strict and by position alone: at accuracy 0.5 a transform exactly 0.5 away is not different,
    // nor is one that has merely turned.
    return (_position - transform.position()).magnitude() > accuracy;
}

void NetworkTransform::SetDirection(engine::Vector3 position, int32_t dir, engine::Vector3 speed_) {
    CORV_HOTFIX_HOOK(void, "__NetworkTransform__SetDirection_Object_Int32_Object_Void__Delegate", this, position, dir,
                     speed_);
    _position = position;
    // The record keeps the low 16 bits, as the wire's short does.
    direction = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(dir) & 0xFFFFu));
    speed = speed_;
}

NetworkTransform NetworkTransform::FromTransform(const engine::Transform& transform) {
    CORV_HOTFIX_HOOK(NetworkTransform, "__NetworkTransform__FromTransform_Object_NetworkTransform__Delegate", nullptr,
                     &transform);
    // Clock, direction and animation id keep their default of 0.
    NetworkTransform t;
    t._position = transform.position();
    t._angleRotation = transform.localEulerAngles();
    return t;
}
