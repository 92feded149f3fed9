#pragma once
// The transformation data object. Partial: the transformation feature completes it; so far one
// entry per transformation of the table with what the login data says of it.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class IntIntMapMsg;
class S_GET_SKILL_DATA;
class bianshenAdvanceMsg;
class bianshenPointMsg;
class transformMsg;
}  // namespace Com::Message

// What the client knows of one transformation.
struct T_base_transform;
struct T_base_transform_skill;

struct TransformEntry {
    int32_t TransformID = 0;
    int32_t StarLevel = 0;
    int32_t TalentPoint = 0;
    int32_t BuyTalentNum = 0;
    int32_t AdvanceLevel = 0;
    int32_t AdvanceExp = 0;
    bool ShulianAwardTaken = false;
    int32_t Proficiency = 0;
    // Learnt skills of this transformation: base skill -> (skill id, level).
    struct LearntSkill {
        int32_t SkillId = 0;
        int32_t Level = 0;
    };
    std::map<int32_t, LearntSkill> Skills;

    int32_t GetProficiency() const { return Proficiency; }
    int32_t GetCurStar() const { return StarLevel; }
    // The highest star the table lists for this transformation.
    int32_t GetMaxStar() const;
    // The table row of this transformation at that star, or null.
    const T_base_transform* GetStarData(int32_t star) const;
    // ICON_1 of star 0 when active, else ICON_0 ("" without the row).
    std::string GetIcon(bool isactive) const;
};

class Pad_TransformData : public PadData_base {
public:
    template <class T>
    using List = google::protobuf::RepeatedPtrField<T>;

    Pad_TransformData(std::string padName, std::string padMemu)
        : PadData_base(std::move(padName), std::move(padMemu)) {}

    // An entry for every transformation of the transformation table not held yet.
    void InitTransformEntries();
    // Each applies to held transformations only; entries of other ids change nothing.
    void UpdateTransformTalentData(const List<Com::Message::bianshenPointMsg>& list);
    void UpdateTransformStarData(const List<Com::Message::transformMsg>& list);
    void UpdateTransformAdvanceData(const List<Com::Message::bianshenAdvanceMsg>& list);
    // Value 1: the proficiency reward of that transformation has been taken.
    void UpdateShulianState(const List<Com::Message::IntIntMapMsg>& list);
    // The transformation skills of the skill-data reply (passive entries, then active ones):
    // an entry naming a held transformation and a skill of the transformation skill table is
    // recorded on that transformation; every other entry is ignored.
    void HandleBianshenSkill(const Com::Message::S_GET_SKILL_DATA& msg);

    TransformEntry* Find(int32_t transformId);
    // The equipped transformation's entry, or null.
    TransformEntry* GetTransData();
    // TRANSFORMSKILLID of the equipped transformation, -1 when none.
    int32_t GetCurTransformMakeUpSkillID();
    // The skill rows of the equipped transformation, in table order.
    std::vector<const T_base_transform_skill*> GetCurEquipTransformSkill();
    // The proficiency of each listed transformation (key: id, value: proficiency).
    void UpdateProficiency(const List<Com::Message::IntIntMapMsg>& list);
    // The live object, or null before the data registry has it.
    static Pad_TransformData* Get();

    std::map<int32_t, TransformEntry> Transforms;
    int32_t CurEquipTransformID = 0;
};
