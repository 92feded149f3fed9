/*
 * Plain value records for camera shakes: a named and numbered shake owns a list of single shakes,
 * and the top record owns the list of those. A single shake stores its axis amounts as separate
 * floats, and its accessors bundle them into ShakeAxes by value.
 */
#pragma once
// Camera-shake records of the client database.
#include <cstdint>
#include <string>
#include <vector>

#include "hotfix/Hook.h"

// Per-axis amounts of a shake.
struct ShakeAxes {
    float x = 0, y = 0, z = 0;
};

struct SingleCameraShakeData {
    int32_t ShakeDelay = 0;
    float ShakeAmountX = 0, ShakeAmountY = 0, ShakeAmountZ = 0;
    float RotationAmountX = 0, RotationAmountY = 0, RotationAmountZ = 0;
    float Distance = 0;
    float Speed = 0;
    float Decay = 0;
    int32_t _shakeNum = 0;

    // Never below 1.
    int32_t ShakeNum() const {
        CORV_HOTFIX_HOOK(int32_t, "__SingleCameraShakeData__get_ShakeNum_Int32__Delegate", this);
        // The field keeps the raw number; the default 0 and a negative such as -3 both read as 1
        // here.
        return _shakeNum < 1 ? 1 : _shakeNum;
    }
    ShakeAxes ShakeAmount() const {
        CORV_HOTFIX_HOOK(ShakeAxes, "__SingleCameraShakeData__get_ShakeAmount_ShakeAxes__Delegate", this);
        return {ShakeAmountX, ShakeAmountY, ShakeAmountZ};
    }
    ShakeAxes RotationAmount() const {
        CORV_HOTFIX_HOOK(ShakeAxes, "__SingleCameraShakeData__get_RotationAmount_ShakeAxes__Delegate", this);
        return {RotationAmountX, RotationAmountY, RotationAmountZ};
    }
};

struct CombinedCameraShakeData {
    std::string ShakeName;
    int32_t ShakeID = 0;
    std::vector<SingleCameraShakeData> singleCameraShakeDatas;
};

struct CameraShakeData {
    std::vector<CombinedCameraShakeData> cameraShakeDatas;
};
