#pragma once
// The war-letter (challenge letter) data object. Partial: the trials feature completes it; so
// far the finished letters of the login data.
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
}

class Pad_WarLetterData : public PadData_base {
public:
    Pad_WarLetterData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // The finished letters: letter id -> 1 reward can be taken, 2 reward taken. Replaces the
    // previous state.
    void InitFinishIds(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& msgs);

    std::map<int32_t, int32_t> FinishIds;

    // The war letter to show next, as the trials feature picks it from the challenge rows;
    // Id 0 when there is none. A negative minimum level is no limit.
    struct WarLetter {
        int32_t Id = 0;
        int32_t MinShowLevel = -1;
        int32_t NeedCombat = 0;
        int32_t NeedPrestige = 0;
    };
    WarLetter CurLetter;
    // True when there is a letter and the role meets its level, combat power and prestige (the
    // role's numbers are handed in: the role data sits above this layer).
    bool CanOpen(int64_t level, int64_t combpt, int64_t prestige) const;
    // When a letter is current, posts it as GetAwdRes (40050).
    void SendAwdMsg();
};
