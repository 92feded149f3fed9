#include "features/social/ChatData.h"

#include "protocol/proto/map_records.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<ChatData> kRegistration("chatData");
}  // namespace

void ChatData::SetBubbleVaildTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    for (const auto& e : list) BubbleValidTime[e.key()] = e.value();
}
