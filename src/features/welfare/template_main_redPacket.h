#pragma once
// The main screen's red-packet offer. Partial: the offer's timing and the packet it stands
// for; the welfare feature completes it with its own widgets.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"

namespace Com::Message {
class BasePlayerMsg;
}

class template_main_redPacket : public engine::Behaviour {
public:
    // Moves the offer out after the delay (real time). Earlier delays keep running: the first
    // to end moves the offer out, even when a newer packet took its place.
    void ShowWaitTime(int32_t milliseconds);
    void SetRedPacketInfo(int32_t packetId, int32_t id, const Com::Message::BasePlayerMsg& sender);
    // The offer stands for that packet kind.
    bool isSelf(int32_t packetId) const;

    int32_t PacketID = 0, Id = 0;
    std::shared_ptr<const Com::Message::BasePlayerMsg> sender;
};
