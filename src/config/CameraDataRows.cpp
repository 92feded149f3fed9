/*
 * Turns flat table rows of camera curves and camera shakes into the nested records that hold them.
 * The two Columns tables tie column names to row members by byte offset; the two converters take
 * rows that are already filled in and build their output in row order. Curve text goes through
 * ReadCurve, which uses Pieces twice, first to cut at ';' into keys and then at ':' into numbers.
 * A row that cannot be used is logged and left out while the others go on, so one bad row does not
 * cost the whole table.
 */
#include "config/CameraDataRows.h"

#include <cmath>
#include <cstddef>
#include <map>

#include "common/NumberFormat.h"
#include "config/DataBase.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// The kind of each column has to agree with the type of the member at its offset: Text with
// std::string, Int32 with int32_t, Single with float, Boolean with bool. Retyping a member means
// changing its entry here as well.
std::span<const config::ColumnMappingAttribute> CameraCurveRow::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__CameraCurveRow__Columns_List__Delegate",
                     nullptr);
    using K = config::ColumnKind;
    using R = CameraCurveRow;
    // Static because the returned span only points at this array; an automatic one would be gone
    // before the caller reads it.
    static const config::ColumnMappingAttribute kCols[] = {
        {{"Kind"}, "Kind", K::Text, offsetof(R, Kind)},
        {{"ID"}, "ID", K::Int32, offsetof(R, ID)},
        {{"Name"}, "Name", K::Text, offsetof(R, Name)},
        {{"TotalTm"}, "TotalTm", K::Single, offsetof(R, TotalTm)},
        {{"Delay"}, "Delay", K::Single, offsetof(R, Delay)},
        {{"SimulateSkill"}, "SimulateSkill", K::Boolean, offsetof(R, SimulateSkill)},
        {{"X"}, "X", K::Text, offsetof(R, X)},
        {{"Y"}, "Y", K::Text, offsetof(R, Y)},
        {{"Z"}, "Z", K::Text, offsetof(R, Z)},
        {{"Height"}, "Height", K::Text, offsetof(R, Height)},
        {{"Curve"}, "Curve", K::Text, offsetof(R, Curve)},
    };
    return kCols;
}

std::span<const config::ColumnMappingAttribute> CameraShakeRow::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__CameraShakeRow__Columns_List__Delegate",
                     nullptr);
    using K = config::ColumnKind;
    using R = CameraShakeRow;
    // ShakeDelay is a whole number here, unlike the float Delay of the curve rows, so the two
    // delays need different kinds.
    static const config::ColumnMappingAttribute kCols[] = {
        {{"ShakeID"}, "ShakeID", K::Int32, offsetof(R, ShakeID)},
        {{"ShakeName"}, "ShakeName", K::Text, offsetof(R, ShakeName)},
        {{"ShakeDelay"}, "ShakeDelay", K::Int32, offsetof(R, ShakeDelay)},
        {{"ShakeAmountX"}, "ShakeAmountX", K::Single, offsetof(R, ShakeAmountX)},
        {{"ShakeAmountY"}, "ShakeAmountY", K::Single, offsetof(R, ShakeAmountY)},
        {{"ShakeAmountZ"}, "ShakeAmountZ", K::Single, offsetof(R, ShakeAmountZ)},
        {{"RotationAmountX"}, "RotationAmountX", K::Single, offsetof(R, RotationAmountX)},
        {{"RotationAmountY"}, "RotationAmountY", K::Single, offsetof(R, RotationAmountY)},
        {{"RotationAmountZ"}, "RotationAmountZ", K::Single, offsetof(R, RotationAmountZ)},
        {{"Distance"}, "Distance", K::Single, offsetof(R, Distance)},
        {{"Speed"}, "Speed", K::Single, offsetof(R, Speed)},
        {{"Decay"}, "Decay", K::Single, offsetof(R, Decay)},
        {{"ShakeNum"}, "ShakeNum", K::Int32, offsetof(R, ShakeNum)},
    };
    return kCols;
}

namespace {

// The pieces of text between separators (an empty text has none).
std::vector<std::string_view> Pieces(std::string_view text, char sep) {
    // Empty pieces between separators are kept: "a;" gives "a" and "". The pieces are views into
    // text and are valid only while its characters live.
    std::vector<std::string_view> out;
    if (text.empty()) return out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return out;
}

}  // namespace

std::optional<engine::AnimationCurve> CameraCurveRow::ReadCurve(std::string_view keys) {
    CORV_HOTFIX_HOOK(std::optional<engine::AnimationCurve>,
                     "__CameraCurveRow__ReadCurve_String_AnimationCurve__Delegate", nullptr, keys);
    std::vector<engine::Keyframe> frames;
    // A trailing ';' yields an empty key, which has no parts and fails the count test below, so
    // "0:0;1:1;" makes the whole column unreadable.
    for (std::string_view key : Pieces(keys, ';')) {
        const std::vector<std::string_view> parts = Pieces(key, ':');
        if (parts.size() != 2 && parts.size() != 4) return std::nullopt;
        // The zeros serve as both tangents of a two-part key: "0.5:2" becomes the keyframe (0.5,
        // 2, 0, 0).
        float v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < parts.size(); ++i) {
            std::optional<float> f = common::NumberFormat::ParseFloat(parts[i]);
            // A value that parses but is infinite or NaN is refused too, so it cannot get into a
            // curve.
            if (!f || !std::isfinite(*f)) return std::nullopt;
            v[i] = *f;
        }
        frames.emplace_back(v[0], v[1], v[2], v[3]);
    }
    // Empty text arrives here with no frames and gives a curve without keys, which is not the same
    // as nullopt: a blank column is accepted, a malformed one is not.
    return engine::AnimationCurve(std::move(frames));
}

CameraCurveData CameraCurveRow::ToCameraCurveData(std::span<const CameraCurveRow> rows) {
    CORV_HOTFIX_HOOK(CameraCurveData, "__CameraCurveRow__ToCameraCurveData_List_CameraCurveData__Delegate", nullptr,
                     rows);
    CameraCurveData out;
    for (const CameraCurveRow& r : rows) {
        const std::string what = "camera curves: row " + std::to_string(r.ID) + " (" + r.Kind + ")";
        if (r.ID == 0) {
            engine::LogWarning("camera curves: a row without an id is skipped");
            continue;
        }
        if (r.Kind == "camera") {
            // One unreadable column drops the whole row, so a camera curve is not stored with only
            // some of its axes. The Curve column is not looked at for this kind.
            auto x = ReadCurve(r.X), y = ReadCurve(r.Y), z = ReadCurve(r.Z), h = ReadCurve(r.Height);
            if (!x || !y || !z || !h) {
                engine::LogWarning(what + " has a key that does not read; skipped");
                continue;
            }
            CameraCurve c;
            c.Name = r.Name;
            c.curveID = r.ID;
            c.xAnimCurve = std::move(*x);
            c.yAnimCurve = std::move(*y);
            c.zAnimCurve = std::move(*z);
            c.heightCurve = std::move(*h);
            c.totalTm = r.TotalTm;
            c.delay = r.Delay;
            out.cameraCurves.push_back(std::move(c));
        } else if (r.Kind == "timescale") {
            // This kind reads only the Curve column; bad text in X, Y, Z or Height does not matter
            // to it.
            auto t = ReadCurve(r.Curve);
            if (!t) {
                engine::LogWarning(what + " has a key that does not read; skipped");
                continue;
            }
            TimeScaleCurve c;
            c.Name = r.Name;
            c.ID = r.ID;
            c.tAnimCurve = std::move(*t);
            c.totalTm = r.TotalTm;
            c.delay = r.Delay;
            c.SimulateSkill = r.SimulateSkill;
            out.timeScaleCurves.push_back(std::move(c));
        } else {
            engine::LogWarning(what + ": the kind is neither camera nor timescale; skipped");
        }
    }
    return out;
}

CameraShakeData CameraShakeRow::ToCameraShakeData(std::span<const CameraShakeRow> rows) {
    CORV_HOTFIX_HOOK(CameraShakeData, "__CameraShakeRow__ToCameraShakeData_List_CameraShakeData__Delegate", nullptr,
                     rows);
    CameraShakeData out;
    // Maps a shake id to its index in the output list. An index stays right when push_back moves
    // the elements, where a pointer would dangle.
    std::map<int32_t, size_t> at;
    for (const CameraShakeRow& r : rows) {
        if (r.ShakeID == 0) {
            engine::LogWarning("camera shakes: a row without a shake id is skipped");
            continue;
        }
        // The current size is the index the new entry will get, so the push_back below must follow
        // whenever the id is fresh. Ids 7, 9, 7 give 7 index 0 and 9 index 1, and the third row
        // joins index 0.
        auto [it, fresh] = at.try_emplace(r.ShakeID, out.cameraShakeDatas.size());
        if (fresh) {
            CombinedCameraShakeData c;
            // The name comes from the first row of an id; a different name in a later row of that
            // id is ignored.
            c.ShakeName = r.ShakeName;
            c.ShakeID = r.ShakeID;
            out.cameraShakeDatas.push_back(std::move(c));
        }
        SingleCameraShakeData s;
        s.ShakeDelay = r.ShakeDelay;
        s.ShakeAmountX = r.ShakeAmountX;
        s.ShakeAmountY = r.ShakeAmountY;
        s.ShakeAmountZ = r.ShakeAmountZ;
        s.RotationAmountX = r.RotationAmountX;
        s.RotationAmountY = r.RotationAmountY;
        s.RotationAmountZ = r.RotationAmountZ;
        s.Distance = r.Distance;
        s.Speed = r.Speed;
        s.Decay = r.Decay;
        s._shakeNum = r.ShakeNum;
        out.cameraShakeDatas[it->second].singleCameraShakeDatas.push_back(s);
    }
    return out;
}
