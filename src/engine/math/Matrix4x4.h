/*
 * Defines a transform matrix that starts as the identity, a state the factory functions build on.
 * Products apply their right-hand factor first, and the three Multiply methods differ in how they
 * treat w.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

// Column-major 4x4 matrix: m[column][row].
struct Matrix4x4 {
    // Each inner brace group is a column, not a row.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();
    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // Takes the row first, the reverse of indexing m directly: the x translation is Get(0, 3),
    // stored in m[3][0]. Indices are not checked.
    float Get(int row, int column) const { return m[column][row]; }
    void Set(int row, int column, float v) { m[column][row] = v; }
    Vector4 GetColumn(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
    Vector4 GetRow(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }

    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    Vector3 MultiplyPoint(Vector3 p) const;    // with the projective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;  // affine part only
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    bool operator==(const Matrix4x4& o) const;
};

}  // namespace engine
