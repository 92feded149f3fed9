#pragma once
// A collider size value (centre, radius, height, box size) that counts its changes. The broad
// phase keeps each shape's reach from its pivot; it takes the reaches again only after one of
// these values changed somewhere, instead of asking every collider on every query. A value is
// read as the plain value and changed by assigning a whole new one.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/FieldCodec.h"

namespace engine {

// Bumped by every change of a shape value; the broad phase compares it with the count it last
// took the reaches at.
inline uint64_t shapeValueChanges = 0;

template <class T>
class ShapeField {
public:
    ShapeField() = default;
    ShapeField(T v) : v_(v) {}  // NOLINT: reads and writes as the plain value
    ShapeField(const ShapeField&) = default;
    ShapeField& operator=(const ShapeField& o) { return *this = o.v_; }
    ShapeField& operator=(T v) {
        // Exact: any change counts, however small.
        if (v_ != v) {
            v_ = v;
            ++shapeValueChanges;
        }
        return *this;
    }
    ShapeField& operator+=(T v) { return *this = v_ + v; }
    ShapeField& operator-=(T v) { return *this = v_ - v; }
    ShapeField& operator*=(T v) { return *this = v_ * v; }

    operator T() const { return v_; }  // NOLINT
    T get() const { return v_; }

private:
    T v_{};
};

// The vector keeps its components readable as x, y, z; only whole assignments are counted,
// so change a centre or size by assigning a new vector.
template <>
class ShapeField<Vector3> : public Vector3 {
public:
    ShapeField() = default;
    ShapeField(Vector3 v) : Vector3(v) {}  // NOLINT
    ShapeField(const ShapeField&) = default;
    ShapeField& operator=(const ShapeField& o) { return *this = static_cast<const Vector3&>(o); }
    ShapeField& operator=(Vector3 v) {
        if (x != v.x || y != v.y || z != v.z) {
            Vector3::operator=(v);
            ++shapeValueChanges;
        }
        return *this;
    }
    Vector3 get() const { return *this; }
};

template <class T>
struct FieldCodec<ShapeField<T>> {
    static bool Read(const FieldValue& v, ShapeField<T>& out, FieldContext& ctx) {
        T value = out.get();
        if (!FieldCodec<T>::Read(v, value, ctx)) return false;
        out = value;
        return true;
    }
    static FieldValue Write(const ShapeField<T>& v) { return FieldCodec<T>::Write(v.get()); }
};

}  // namespace engine
