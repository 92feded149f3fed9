#pragma once
// One mount the player owns, as the server sent it. Every list here is a copy of the message's.
#include <cstdint>
#include <optional>
#include <vector>

#include "features/mount/BaseMountInfo.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/pet_records.pb.h"

namespace Com::Message {
class PlayerMountMessage;
}

class PlayerMountInfo : public BaseMountInfo {
public:
    PlayerMountInfo() = default;
    explicit PlayerMountInfo(const Com::Message::PlayerMountMessage& msg);

    int32_t PlayerId = 0;
    int32_t StarLevel = 0;
    // Transformation id to its state: 1 activated, 2 in use.
    std::vector<IntIntPair> MountChangeId;
    int32_t RecId = 0;
    int32_t RecExp = 0;
    int32_t RecLevel = 0;
    std::vector<Com::Message::recProValue> RecPro;  // the saved wash attributes, in slot order
    int32_t RecNum = 0;                             // wash slots opened beyond the wash level's
    std::optional<std::vector<Com::Message::recProValue>> RecProCopy;  // a wash waiting to be saved
};
