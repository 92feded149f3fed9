#pragma once
// The camera data of the database bundle in its readable form. Curves: one CSV row per curve,
// Kind "camera" (the camera rig's x, y, z and height offsets over the curve's progress) or
// "timescale" (the time scale over its progress); each curve column holds the keys
// "time:value" or "time:value:inTangent:outTangent" joined by ';'. Shakes: one row per single
// shake, the rows of one ShakeID forming its combined shake in file order.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/CsvImporter.h"
#include "engine/math/AnimationCurve.h"

struct CameraCurveData;
struct CameraShakeData;

struct CameraCurveRow {
    static constexpr const char* kTypeName = "CameraCurveRow";
    std::string Kind;
    int32_t ID = 0;
    std::string Name;
    float TotalTm = 0.0f;  // seconds
    float Delay = 0.0f;    // milliseconds
    bool SimulateSkill = false;
    std::string X, Y, Z, Height, Curve;

    static std::span<const config::ColumnMappingAttribute> Columns();
    // A row with no id, an unknown kind or a key list that does not read is skipped (logged).
    static CameraCurveData ToCameraCurveData(std::span<const CameraCurveRow> rows);
    // The keys of one curve column (empty text: no keys); none when a key does not read.
    static std::optional<engine::AnimationCurve> ReadCurve(std::string_view keys);
};

struct CameraShakeRow {
    static constexpr const char* kTypeName = "CameraShakeRow";
    int32_t ShakeID = 0;
    std::string ShakeName;
    int32_t ShakeDelay = 0;  // milliseconds
    float ShakeAmountX = 0, ShakeAmountY = 0, ShakeAmountZ = 0;
    float RotationAmountX = 0, RotationAmountY = 0, RotationAmountZ = 0;
    float Distance = 0, Speed = 0, Decay = 0;
    int32_t ShakeNum = 0;

    static std::span<const config::ColumnMappingAttribute> Columns();
    // Rows of one id form one shake, in the order the ids first appear; a row without an id is
    // skipped (logged).
    static CameraShakeData ToCameraShakeData(std::span<const CameraShakeRow> rows);
};
