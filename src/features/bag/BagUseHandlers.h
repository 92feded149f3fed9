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

// One item of some player, shown in the item tip without buttons: equipment when its item
// row's TYPE is 6000, 6100 or 6200; an item without a row is not shown (logged).
class SSelectItemInfoHandler : public MessageHandlerOf<Com::Message::S_SELECT_ITEM_INFO> {
public:
    void action() override;
    static bool IsEquipType(int32_t itemType);
};

}  // namespace NetSocket::Handler
