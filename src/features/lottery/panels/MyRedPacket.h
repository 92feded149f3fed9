#pragma once
// One of the player's own packets in the red-packet panel: the kind's name and the send button
// (greyed and inert once the kind is sent).
#include "config/tables/T_base_redpacket_info.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class MyRedPacket : public engine::Behaviour {
public:
    void Awake() override;
    void InitMyRedPacketInfo(const T_base_redpacket_info& row, bool sendable);
    void OnClickSendRedPacket();

    // Set by the template.
    engine::Ref<UILabel> nameLabel, btnLabel;
    engine::Ref<engine::GameObject> sendBtn;

    T_base_redpacket_info row;
    bool sendable = false;
};
