#pragma once
// The skill presentation data of the database bundle in its readable form: one CSV row per
// effect of a skill (the skill's own fields repeated on each of its rows, read from its first),
// grouped into the skills the effect manager looks up.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/CsvImporter.h"

struct SkillsData;

struct SkillEffectRow {
    static constexpr const char* kTypeName = "SkillEffectRow";
    int32_t SkillID = 0;
    bool Monster = false;
    std::string SkillName;
    int32_t AnimationID = 0;
    int32_t MountAnimationID = 0;
    int32_t CameraShakeId = 0;
    int32_t CameraCurveID = 0;
    int32_t TimeScaleCurveID = 0;
    bool UseLensDistortion = false;
    float LensDistortionDelay = 0.0f;
    std::string ChongPingEffTime;  // milliseconds joined by ';'
    std::string EffectName;
    int32_t SrcPoint = 0;
    int32_t TargetPoint = 0;
    float StartTime = 0.0f;
    float LifeTime = 0.0f;
    int32_t MoveType = 0;
    int32_t TargetType = 0;
    std::string ParticleName;
    int32_t HitSkillId = 0;
    int32_t HitPoint = 0;
    std::string HitAudio;
    float OffsetX = 0.0f, OffsetY = 0.0f, OffsetZ = 0.0f;
    bool AudioDifferBySex = false;
    float AudioStartTime = 0.0f;
    std::string AudioName, ManAudioName, WomanAudioName;
    bool IsWorld = false;

    static std::span<const config::ColumnMappingAttribute> Columns();
    // Rows of one id and side form one skill, in the order the ids first appear. A row without
    // a skill id, or with a bind point, move or target kind outside its range, is skipped (logged);
    // a row with neither a particle nor a sound only carries its skill's fields.
    static SkillsData ToSkillsData(std::span<const SkillEffectRow> rows);
};
