#pragma once
// The red-packet grab tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

namespace Com::Message {
class BasePlayerMsg;
}

class RobPacket : public engine::Behaviour, public TipShowIdCalls {
public:
    // Shows (type 0 waiting, 1 opened) or hides the tip.
    void Show(bool show, int type) override;

    // The packet to grab and who sent it (a copy of the sender's record).
    void SetPlayerMsg(const Com::Message::BasePlayerMsg& sender, int32_t packetId, int32_t id);

    bool shown = false;
    int type = 0;
    std::shared_ptr<const Com::Message::BasePlayerMsg> playerMsg;
    int32_t PacketID = 0, Id = 0;
};
