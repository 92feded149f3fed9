/*
 * Declares static helpers that need no Util object, together with two small value types. Short
 * helpers are defined inline here, while the longer ones live in the source file. Distances come
 * in plain and squared forms, and the squared form saves the root when only a comparison is
 * needed. PointZ can be filled from floats, which are rounded and range-checked, or from integers,
 * which are stored as they are.
 */
#pragma once
// Geometry in the horizontal x-z plane and layer helpers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class Util {
public:
    static void ReverseByte(std::vector<uint8_t>& arr);
    // Compare the result with a squared limit: (3, 4) gives 25, which is to be tested against 5 *
    // 5, not 5.
    static float GetSqrMagnitude(float x, float y) {
        CORV_HOTFIX_HOOK(float, "__Util__GetSqrMagnitude_Single_Single_Single__Delegate", nullptr, x, y);
        return x * x + y * y;
    }
    static float GetSqrMagnitude(float x, float y, float z) {
        CORV_HOTFIX_HOOK(float, "__Util__GetSqrMagnitude_Single_Single_Single_Single__Delegate", nullptr, x, y, z);
        return x * x + y * y + z * z;
    }
    static float Get2DDistance(engine::Vector3 a, engine::Vector3 b);
    static float Get2DDistance(float ax, float az, float bx, float bz);
    static float Get2DSqrDistance(engine::Vector3 a, engine::Vector3 b);
    static float Get2DSqrDistance(float ax, float az, float bx, float bz);
    // Drops the height and moves z into the result's y, so (1, 2, 3) becomes (1, 3).
    static engine::Vector2 GetVector2(engine::Vector3 src) {
        CORV_HOTFIX_HOOK(engine::Vector2, "__Util__GetVector2_Vector3_Vector2__Delegate", nullptr, src);
        return {src.x, src.z};
    }
    static engine::Vector3 GetForwardPos(engine::Vector3 src, engine::Vector3 forward, float dis);
    static engine::Vector2 GetTransRandomPosByRadius(engine::Vector3 center, float radius);
    static engine::Vector2 GetVec2SurroundPosByRadius(engine::Vector2 center, float radius);
    static engine::Vector2 GetTransSurroundPosByRadius(engine::Vector3 center, float radius, float angle);
    static engine::Vector2 GetBetweenPointFromStartVector2D(engine::Vector3 start, engine::Vector3 end, float distance);
    // Layer by object type (eObjectType values), then the tag-filtered layer walk.
    static int LayerOfObjectType(int obtype);
    static void SetObjectLayerWithTagFilter(int obtype, engine::Ref<engine::GameObject> go, std::string_view tag,
                                            int filterTargetLayer);
    static void SetLayerWithTagFilter(engine::Ref<engine::GameObject> go, int layer, std::string_view filterTag,
                                      int filterTargetLayer);
    // Apart from its hook this does nothing with the text.
    static void EditorDebugError(std::string_view arg0) {
        CORV_HOTFIX_HOOK(void, "__Util__EditorDebugError_String_Void__Delegate", nullptr, arg0);
    }
};

// The range bounds an editor-set range field carries; nothing reads it at run time.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

// An integer point; a float coordinate rounds half to even (outside int32: overflow_error).
class PointZ {
public:
    PointZ() = default;
    // Integers passed here go through float first, which cannot hold every value above 16777216:
    // 16777217 arrives as 16777216. Use SetXY for exact integers.
    PointZ(float x, float y);
    void SetXY(int32_t nx, int32_t ny) {
        CORV_HOTFIX_HOOK(void, "__PointZ__SetXY_Int32_Int32_Void__Delegate", this, nx, ny);
        x = nx;
        y = ny;
    }
    double GetMagnitude() const;
    double GetArgument() const;
    int32_t x = 0, y = 0;
};
