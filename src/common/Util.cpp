/*
 * Measures distances and places points in the horizontal x-z plane, picks layers for object types,
 * and rounds float coordinates to an integer point. The Vector3 distance overloads pass x and z to
 * the float ones, and the plain distance is the root of the squared one. Where a Vector3 goes in
 * and a Vector2 comes out, the result's y holds a z coordinate. SetObjectLayerWithTagFilter looks
 * up a layer and hands it to SetLayerWithTagFilter. Util keeps no state between calls.
 */
#include "common/Util.h"

#include "hotfix/Hook.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "common/NumberFormat.h"
#include "common/WrapInt.h"
#include "engine/Random.h"

namespace {

engine::Vector2 RandomInsideUnitCircle() { return engine::Random::insideUnitCircle(); }

}  // namespace

void Util::ReverseByte(std::vector<uint8_t>& arr) {
    CORV_HOTFIX_HOOK(void, "__Util__ReverseByte_Byte_arr__Void__Delegate", nullptr, arr);
    std::reverse(arr.begin(), arr.end());
}

float Util::Get2DDistance(engine::Vector3 a, engine::Vector3 b) {
    CORV_HOTFIX_HOOK(float, "__Util__Get2DDistance_Vector3_Vector3_Single__Delegate", nullptr, a, b);
    return Get2DDistance(a.x, a.z, b.x, b.z);
}
float Util::Get2DDistance(float ax, float az, float bx, float bz) {
    CORV_HOTFIX_HOOK(float, "__Util__Get2DDistance_Single_Single_Single_Single_Single__Delegate", nullptr, ax, az, bx,
                     bz);
    return std::sqrt(Get2DSqrDistance(ax, az, bx, bz));
}
float Util::Get2DSqrDistance(engine::Vector3 a, engine::Vector3 b) {
    CORV_HOTFIX_HOOK(float, "__Util__Get2DSqrDistance_Vector3_Vector3_Single__Delegate", nullptr, a, b);
    return Get2DSqrDistance(a.x, a.z, b.x, b.z);
}
float Util::Get2DSqrDistance(float ax, float az, float bx, float bz) {
    CORV_HOTFIX_HOOK(float, "__Util__Get2DSqrDistance_Single_Single_Single_Single_Single__Delegate", nullptr, ax, az, bx, bz);
    // Height plays no part: (1, 2) and (4, 6) give 9 + 16 = 25, and Get2DDistance turns that into
    // 5.
    float dx = ax - bx, dz = az - bz;
    return dx * dx + dz * dz;
}

// Works in all three axes and uses f at its given length, so an f of length 2 moves the point 2 *
// dis.
engine::Vector3 Util::GetForwardPos(engine::Vector3 src, engine::Vector3 f, float dis) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__Util__GetForwardPos_Vector3_Vector3_Single_Vector3__Delegate", nullptr, src, f, dis);
    return {src.x + f.x * dis, src.y + f.y * dis, src.z + f.z * dis};
}

engine::Vector2 Util::GetTransRandomPosByRadius(engine::Vector3 c, float radius) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__Util__GetTransRandomPosByRadius_Vector3_Single_Vector2__Delegate", nullptr, c, radius);
    engine::Vector2 r = RandomInsideUnitCircle();
    // The circle's y offset goes to z: centre (10, 3, 20), radius 4 and offset (0.5, -0.25) give
    // (12, 19).
    return {c.x + r.x * radius, c.z + r.y * radius};
}

engine::Vector2 Util::GetVec2SurroundPosByRadius(engine::Vector2 c, float radius) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__Util__GetVec2SurroundPosByRadius_Vector2_Single_Vector2__Delegate", nullptr, c, radius);
    engine::Vector2 r = RandomInsideUnitCircle();
    return {c.x + r.x * radius, c.y + r.y * radius};
}

engine::Vector2 Util::GetTransSurroundPosByRadius(engine::Vector3 c, float radius, float angle) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__Util__GetTransSurroundPosByRadius_Vector3_Single_Single_Vector2__Delegate", nullptr, c, radius, angle);
    // The angle is in degrees and turns from +x towards +z, so 90 lands at c.z + radius.
    float a = angle * 3.14159265f / 180.0f;
    return {c.x + std::cos(a) * radius, c.z + std::sin(a) * radius};
}

// The distance is not limited to the segment: from (0, 0, 0) towards (3, 0, 4), a distance of 10
// gives (6, 8), past the end.
engine::Vector2 Util::GetBetweenPointFromStartVector2D(engine::Vector3 s, engine::Vector3 e, float distance) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__Util__GetBetweenPointFromStartVector2D_Vector3_Vector3_Single_Vector2__Delegate", nullptr, s, e, distance);
    float dx = e.x - s.x, dz = e.z - s.z;
    float len = std::sqrt(dx * dx + dz * dz);
    // Dividing by a zero length would turn the result into NaN, so nearly equal points take the
    // other branch.
    if (len > 1e-5f) {
        dx /= len;
        dz /= len;
    } else {
        dx = dz = 0;  // no direction: stays at the start
    }
    return {s.x + dx * distance, s.z + dz * distance};
}

// Matches the whole value, not single bits: 2 gives 9, but 3 is in no row and falls to 11.
int Util::LayerOfObjectType(int obtype) {
    CORV_HOTFIX_HOOK(int, "__Util__LayerOfObjectType_Int32_Int32__Delegate", nullptr, obtype);
    struct Row {
        int type, layer;
    };
    static constexpr Row kLayers[] = {{1, 8}, {4096, 8}, {2, 9}, {4, 10}, {32768, 10}, {16, 12},
                                      {128, 23}, {256, 23}, {8192, 27}};
    for (const auto& r : kLayers)
        if (r.type == obtype) return r.layer;
    return 11;
}

void Util::SetObjectLayerWithTagFilter(int obtype, engine::Ref<engine::GameObject> go, std::string_view tag,
                                       int filterTargetLayer) {
    CORV_HOTFIX_HOOK(void, "__Util__SetObjectLayerWithTagFilter_Int32_GameObject_String_Int32_Void__Delegate", nullptr,
                     obtype, go, tag, filterTargetLayer);
    if (!go) return;
    SetLayerWithTagFilter(go, LayerOfObjectType(obtype), tag, filterTargetLayer);
}

void Util::SetLayerWithTagFilter(engine::Ref<engine::GameObject> go, int layer, std::string_view filterTag,
                                 int filterTargetLayer) {
    CORV_HOTFIX_HOOK(void, "__Util__SetLayerWithTagFilter_GameObject_Int32_String_Int32_Void__Delegate", nullptr, go,
                     layer, filterTag, filterTargetLayer);
    if (!go) return;
    go->SetLayerRecursively(layer, filterTag, filterTargetLayer);
}

namespace {
// Nearest integer, halves to even; a value the point cannot hold is refused as the runtime's
// conversion refuses it (NaN included).
int32_t PointCoordinate(float v) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(double(v));
    // Written as a negated range test because NaN fails both comparisons. It must come before the
    // cast, which is undefined for values outside int32.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw std::overflow_error(fmt::format("PointZ: {} is outside the int32 range", v));
    return int32_t(r);
}
}  // namespace

PointZ::PointZ(float fx, float fy) : x(PointCoordinate(fx)), y(PointCoordinate(fy)) {}

double PointZ::GetMagnitude() const {
    CORV_HOTFIX_HOOK(double, "__PointZ__GetMagnitude_Double__Delegate", this);
    // The sum is held in an int32 before it is widened, so the result is exact only while x * x +
    // y * y fits: (3, 4) gives 25, then 5.
    int32_t sq = common::WrapInt::Add(common::WrapInt::Mul(x, x), common::WrapInt::Mul(y, y));
    return std::sqrt(double(sq));
}

double PointZ::GetArgument() const {
    CORV_HOTFIX_HOOK(double, "__PointZ__GetArgument_Double__Delegate", this);
    // Radians from -pi to pi, with y passed first; (0, 1) gives pi / 2 and (0, 0) gives 0.
    return std::atan2(double(y), double(x));
}
