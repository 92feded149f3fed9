/*
 * Turns flat database rows, one per skill effect, into skills that each own a list of effects.
 * Columns tells the database layer where each named column lands in a row; ToSkillsData then
 * checks the rows, groups them by side and skill id, and fills the separate player and monster
 * lists. Skill-wide values repeat on the rows and are taken from the first accepted row of a
 * skill. Particle names pass through unchanged until CheckparticleName is run on the result.
 */
#include "config/SkillEffectRows.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <utility>

#include "common/NumberFormat.h"
#include "config/DataBase.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// Pairs column names with a value kind and a member offset. The kind must agree with the member's
// type, since an offset carries no type of its own. The table is static, so the returned span
// stays valid after the call.
std::span<const config::ColumnMappingAttribute> SkillEffectRow::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__SkillEffectRow__Columns_List__Delegate",
                     nullptr);
    using K = config::ColumnKind;
    using R = SkillEffectRow;
    static const config::ColumnMappingAttribute kCols[] = {
        {{"SkillID"}, "SkillID", K::Int32, offsetof(R, SkillID)},
        {{"Monster"}, "Monster", K::Boolean, offsetof(R, Monster)},
        {{"SkillName"}, "SkillName", K::Text, offsetof(R, SkillName)},
        {{"AnimationID"}, "AnimationID", K::Int32, offsetof(R, AnimationID)},
        {{"MountAnimationID"}, "MountAnimationID", K::Int32, offsetof(R, MountAnimationID)},
        {{"CameraShakeId"}, "CameraShakeId", K::Int32, offsetof(R, CameraShakeId)},
        {{"CameraCurveID"}, "CameraCurveID", K::Int32, offsetof(R, CameraCurveID)},
        {{"TimeScaleCurveID"}, "TimeScaleCurveID", K::Int32, offsetof(R, TimeScaleCurveID)},
        {{"UseLensDistortion"}, "UseLensDistortion", K::Boolean, offsetof(R, UseLensDistortion)},
        {{"LensDistortionDelay"}, "LensDistortionDelay", K::Single, offsetof(R, LensDistortionDelay)},
        {{"ChongPingEffTime"}, "ChongPingEffTime", K::Text, offsetof(R, ChongPingEffTime)},
        {{"EffectName"}, "EffectName", K::Text, offsetof(R, EffectName)},
        {{"SrcPoint"}, "SrcPoint", K::Int32, offsetof(R, SrcPoint)},
        {{"TargetPoint"}, "TargetPoint", K::Int32, offsetof(R, TargetPoint)},
        {{"StartTime"}, "StartTime", K::Single, offsetof(R, StartTime)},
        {{"LifeTime"}, "LifeTime", K::Single, offsetof(R, LifeTime)},
        {{"MoveType"}, "MoveType", K::Int32, offsetof(R, MoveType)},
        {{"TargetType"}, "TargetType", K::Int32, offsetof(R, TargetType)},
        {{"ParticleName"}, "ParticleName", K::Text, offsetof(R, ParticleName)},
        {{"HitSkillId"}, "HitSkillId", K::Int32, offsetof(R, HitSkillId)},
        {{"HitPoint"}, "HitPoint", K::Int32, offsetof(R, HitPoint)},
        {{"HitAudio"}, "HitAudio", K::Text, offsetof(R, HitAudio)},
        {{"OffsetX"}, "OffsetX", K::Single, offsetof(R, OffsetX)},
        {{"OffsetY"}, "OffsetY", K::Single, offsetof(R, OffsetY)},
        {{"OffsetZ"}, "OffsetZ", K::Single, offsetof(R, OffsetZ)},
        {{"AudioDifferBySex"}, "AudioDifferBySex", K::Boolean, offsetof(R, AudioDifferBySex)},
        {{"AudioStartTime"}, "AudioStartTime", K::Single, offsetof(R, AudioStartTime)},
        {{"AudioName"}, "AudioName", K::Text, offsetof(R, AudioName)},
        {{"ManAudioName"}, "ManAudioName", K::Text, offsetof(R, ManAudioName)},
        {{"WomanAudioName"}, "WomanAudioName", K::Text, offsetof(R, WomanAudioName)},
        {{"IsWorld"}, "IsWorld", K::Boolean, offsetof(R, IsWorld)},
    };
    return kCols;
}

namespace {

// Works for enums whose values run from 0 to last without gaps. A kind added after the current
// last one is refused until the checks in ToSkillsData name it as the new end.
bool InRange(int32_t v, int32_t last) { return v >= 0 && v <= last; }

// Reads a list of integers separated by semicolons and leaves out pieces that do not parse:
// "100;x;250" gives {100, 250}. Empty text gives an empty list.
std::vector<int32_t> Millis(const std::string& text) {
    std::vector<int32_t> out;
    size_t from = 0;
    // Allowing from to equal the size covers a trailing semicolon: for "100;" the last pass starts
    // at 4, takes an empty piece and ends the loop.
    while (from <= text.size() && !text.empty()) {
        const size_t at = text.find(';', from);
        const std::string piece = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (auto v = common::NumberFormat::ParseInt32(piece)) out.push_back(*v);
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

}  // namespace

// Lower-cases the particle names of both lists in place. ToSkillsData does not do this itself, so
// it has to run after the skills are built.
void SkillsData::CheckparticleName() {
    CORV_HOTFIX_HOOK(void, "__SkillsData__CheckparticleName_Void__Delegate", this);
    // Looping over pointers changes the real lists; naming the vectors directly in the braces
    // would work on copies.
    for (std::vector<Skill>* list : {&skills, &MonsterSkills})
        for (Skill& skill : *list)
            for (SkillEffect& eff : skill.data) {
                std::string lower = eff.particleName;
                // The lambda takes unsigned char because std::tolower is undefined for negative
                // values, which a plain char can hold for non-ASCII bytes.
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char c) { return char(std::tolower(c)); });
                if (lower != eff.particleName) eff.particleName = std::move(lower);
            }
}

// Skills appear in each list in the order of their first accepted row, and effects keep the row
// order within their skill. A refused row is logged and skipped, and the rest still load.
SkillsData SkillEffectRow::ToSkillsData(std::span<const SkillEffectRow> rows) {
    CORV_HOTFIX_HOOK(SkillsData, "__SkillEffectRow__ToSkillsData_List_Object__Delegate", nullptr, rows);
    SkillsData out;
    // (side, id) -> index in its list, so rows of one skill need not be adjacent.
    std::map<std::pair<bool, int32_t>, size_t> at;
    // For player rows with ids 5, 7, 5, the first two create the skills at index 0 and 1, and the
    // third finds index 0 again and adds its effect there.
    for (const SkillEffectRow& r : rows) {
        // Id 0 counts as missing, so it can never name a real skill.
        if (r.SkillID == 0) {
            engine::LogWarning("skill effects: a row without a skill id is skipped");
            continue;
        }
        // Runs before the skill is looked up, so a bad row neither creates a skill nor supplies
        // its shared values, and the enum casts below only see declared values. Bind points run
        // from 0 to 12, moves from 0 to 5 and targets from 0 to 1, so a row with move 6 is
        // dropped.
        if (!InRange(r.SrcPoint, int32_t(BindPointType::RightShoulder)) ||
            !InRange(r.TargetPoint, int32_t(BindPointType::RightShoulder)) ||
            !InRange(r.HitPoint, int32_t(BindPointType::RightShoulder)) ||
            !InRange(r.MoveType, int32_t(MoveType::BulletFollowSelf)) ||
            !InRange(r.TargetType, int32_t(TargetType::Other))) {
            engine::LogWarning("skill effects: skill " + std::to_string(r.SkillID) +
                               " has a row with a bind point, move or target kind out of range; skipped");
            continue;
        }
        std::vector<Skill>& list = r.Monster ? out.MonsterSkills : out.skills;
        // list.size() is the index the new skill will get, as it is pushed just below. An index is
        // kept instead of a pointer because later push_backs may move the skills. The side belongs
        // to the key because a player skill and a monster skill may share an id.
        auto [it, fresh] = at.try_emplace({r.Monster, r.SkillID}, list.size());
        // Later rows of the same skill skip this block, so differing skill-wide values on them
        // have no effect.
        if (fresh) {
            Skill sk;
            sk.Name = r.SkillName;
            sk.ID = r.SkillID;
            sk.AnimationID = r.AnimationID;
            sk.MountAnimationID = r.MountAnimationID;
            sk.CameraShakeId = r.CameraShakeId;
            sk.CameraCurveID = r.CameraCurveID;
            sk.TimeScaleCurveID = r.TimeScaleCurveID;
            sk.UseLensDistortion = r.UseLensDistortion;
            sk.LensDistortionDelay = r.LensDistortionDelay;
            sk.ChongPingEffTime = Millis(r.ChongPingEffTime);
            list.push_back(std::move(sk));
        }
        // A row with no particle and no sound of its own adds no effect, and a HitAudio alone does
        // not count. The test comes after the skill is created, so a skill with only such rows
        // still exists with its animation and camera settings.
        if (r.ParticleName.empty() && r.AudioName.empty() && r.ManAudioName.empty() && r.WomanAudioName.empty())
            continue;
        SkillEffect e;
        e.name = r.EffectName;
        e.srcCharacterPoint = BindPointType(r.SrcPoint);
        e.targetCharacterPoint = BindPointType(r.TargetPoint);
        e.startTime = r.StartTime;
        e.lifeTime = r.LifeTime;
        // The leading :: is needed because this is a member of SkillEffectRow, whose fields
        // MoveType and TargetType hide the enums of the same names.
        e.moveType = ::MoveType(r.MoveType);
        e.targetType = ::TargetType(r.TargetType);
        e.particleName = r.ParticleName;
        e.hitSkillId = r.HitSkillId;
        e.hitPoint = BindPointType(r.HitPoint);
        e.hitAudio = r.HitAudio;
        e.offset = {r.OffsetX, r.OffsetY, r.OffsetZ};
        e.audioDifferBySex = r.AudioDifferBySex;
        e.audioStartTime = r.AudioStartTime;
        e.audioName = r.AudioName;
        e.manaudioName = r.ManAudioName;
        e.womanaudioName = r.WomanAudioName;
        e.isWorld = r.IsWorld;
        // The index fits both a skill just added and one found earlier, and list is the side that
        // was used in the key.
        list[it->second].data.push_back(std::move(e));
    }
    return out;
}
