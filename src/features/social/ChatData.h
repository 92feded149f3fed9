#pragma once
// The chat data object. Partial: the chat feature completes it; so far the chat bubbles of the
// login data.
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

class ChatData : public PadData_base {
public:
    ChatData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Each entry sets or replaces the valid time (server seconds, -1 for ever) of its bubble id.
    void SetBubbleVaildTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);

    // The chat bubble in use, 0 for none.
    int32_t CurBubbleID = 0;
    std::map<int32_t, int64_t> BubbleValidTime;
};
