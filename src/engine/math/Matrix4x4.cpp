/*
 * Builds affine transforms and products directly in column-major storage, and hands projections,
 * inverse, transpose and determinant to glm. ToGlm and FromGlm bridge the two types by copying raw
 * floats, which works because glm stores its columns in the same order. Vectors are columns on the
 * right of the matrix, so in a product the right-hand factor acts first.
 */
#include "engine/math/Matrix4x4.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

namespace engine {

namespace {
glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 g;
    std::memcpy(&g[0][0], &m.m[0][0], sizeof(float) * 16);
    return g;
}
Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 m;
    std::memcpy(&m.m[0][0], &g[0][0], sizeof(float) * 16);
    return m;
}
}  // namespace

Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 m;
    // A default matrix is the identity, so it has to be cleared explicitly.
    std::memset(m.m, 0, sizeof m.m);
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    // Starts as the identity, so only the fourth column needs writing.
    Matrix4x4 m;
    m.m[3][0] = v.x;
    m.m[3][1] = v.y;
    m.m[3][2] = v.z;
    return m;
}

// Expects a unit quaternion; another length would mix scale into the result. A quarter turn about
// z has z = w = 0.7071, giving 0 at (0, 0) and 1 at (1, 0), so the x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 m;
    float x = q.x, y = q.y, z = q.z, w = q.w;
    m.Set(0, 0, 1 - 2 * (y * y + z * z));
    m.Set(0, 1, 2 * (x * y - w * z));
    m.Set(0, 2, 2 * (x * z + w * y));
    m.Set(1, 0, 2 * (x * y + w * z));
    m.Set(1, 1, 1 - 2 * (x * x + z * z));
    m.Set(1, 2, 2 * (y * z - w * x));
    m.Set(2, 0, 2 * (x * z - w * y));
    m.Set(2, 1, 2 * (y * z + w * x));
    m.Set(2, 2, 1 - 2 * (x * x + y * y));
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m;
    m.m[0][0] = v.x;
    m.m[1][1] = v.y;
    m.m[2][2] = v.z;
    return m;
}

// Applied to a point, this scales, then rotates, then translates; another order would let the
// scale or rotation act on the position.
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale) { return Translate(pos) * Rotate(rot) * Scale(scale); }

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    return FromGlm(glm::perspective(glm::radians(fovDegrees), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::ortho(left, right, bottom, top, zNear, zFar));
}

// Needs a non-zero determinant, which a scale with a zero component does not have.
Matrix4x4 Matrix4x4::inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }
Matrix4x4 Matrix4x4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }
float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    // A zero w would divide by zero, so the coordinates are then returned undivided.
    float w = r.w != 0 ? r.w : 1.0f;
    return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // With w = 0 the translation column contributes nothing, so directions are rotated and scaled
    // but not moved.
    Vector4 r = *this * Vector4(v.x, v.y, v.z, 0.0f);
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Sums go into a separate matrix, so both operands may be the same object.
    Matrix4x4 r = zero();
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) out[row] += m[k][row] * in[k];
    return {out[0], out[1], out[2], out[3]};
}

// Compares bits, with no tolerance: 0.0 and -0.0 differ, and matrices reached by different
// arithmetic may not match.
bool Matrix4x4::operator==(const Matrix4x4& o) const { return std::memcmp(m, o.m, sizeof m) == 0; }

}  // namespace engine
