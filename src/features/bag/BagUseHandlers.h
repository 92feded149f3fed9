#pragma once
// Handlers of the use answer and of the look at another player's item.
#include <cstdint>

#include "net/IMessageHandler.h"
#include "protocol/proto/bag.pb.h"

namespace NetSocket::Handler {

// The reward text of a use, shown in the reward tip (with the VIP hint for item 310016).
class SUseBackpackItemHandler : public MessageHandlerOf<Com::Message::S_USE_BACKPACK_ITEM> {
public:
    void action() override;
};

}  // namespace NetSocket::Handler
