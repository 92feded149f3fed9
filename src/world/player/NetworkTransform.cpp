#include "world/player/NetworkTransform.h"

#include "engine/object/Transform.h"

engine::Quaternion NetworkTransform::rotation() const { return engine::Quaternion::Euler(0, _angleRotation.y, 0); }

bool NetworkTransform::IsDifferent(const engine::Transform& transform, float accuracy) const {
    return (_position - transform.position()).magnitude() > accuracy;
}

void NetworkTransform::SetDirection(engine::Vector3 position, int32_t dir, engine::Vector3 speed_) {
    _position = position;
    // The record keeps the low 16 bits, as the wire's short does.
    direction = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(dir) & 0xFFFFu));
    speed = speed_;
}

NetworkTransform NetworkTransform::FromTransform(const engine::Transform& transform) {
    NetworkTransform t;
    t._position = transform.position();
    t._angleRotation = transform.localEulerAngles();
    return t;
}
