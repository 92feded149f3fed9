#pragma once
// The main screen's red-packet offer: the packet it stands for and how long it stays in.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"

namespace Com::Message {
class BasePlayerMsg;
}

class template_main_redPacket : public engine::Behaviour {
public:
    // Moves the offer out after the delay (real time). A newer offer's delay replaces the
    // earlier one, so a packet that just took the offer's place keeps it for its whole delay.
    void ShowWaitTime(int32_t milliseconds);
    void SetRedPacketInfo(int32_t packetId, int32_t id, const Com::Message::BasePlayerMsg& sender);
    // The offer stands for that packet kind.
    bool isSelf(int32_t packetId) const;
    // Every frame; shows no time of its own (a patch may give it one).
    void Update() override;
    void UpdateTipsTime();
    // The offer's artwork "qiang" goes with it.
    void OnDestroy() override;

    int32_t PacketID = 0, Id = 0;
    std::shared_ptr<const Com::Message::BasePlayerMsg> sender;
    // The running delay's timer (0: none).
    uint32_t waitTimer = 0;
};
