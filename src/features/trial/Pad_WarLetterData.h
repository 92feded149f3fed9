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
};
