#pragma once
// The transformation data object. Partial: the transformation feature completes it; so far one
// entry per transformation of the table with what the login data says of it.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class IntIntMapMsg;
class bianshenAdvanceMsg;
class bianshenPointMsg;
class transformMsg;
}  // namespace Com::Message

// What the client knows of one transformation.
struct TransformEntry {
    int32_t TransformID = 0;
    int32_t StarLevel = 0;
    int32_t TalentPoint = 0;
    int32_t BuyTalentNum = 0;
    int32_t AdvanceLevel = 0;
    int32_t AdvanceExp = 0;
    bool ShulianAwardTaken = false;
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

    TransformEntry* Find(int32_t transformId);

    std::map<int32_t, TransformEntry> Transforms;
    int32_t CurEquipTransformID = 0;
};
