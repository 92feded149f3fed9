#pragma once
// One packet slot of the red-packet panel: a packet's title, sender and condition, its look
// (closed, or opened once grabbed), its reached or not-reached mark, and the grab and record
// buttons.
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/lottery/Pad_RedPacketData.h"

class Pad_RedPacket;
class UILabel;
class UISprite;
class UITexture;

class PanelRedPacket : public engine::Behaviour {
public:
    static constexpr const char* kClosed = "小红包-未开启";
    static constexpr const char* kOpened = "小红包-开启状态";

    void Awake() override;
    // Hidden, closed, no mark, button or label.
    void ResetSlot();
    void SetPacket(const PanelPacketInfo& info, int tab);
    void OnClickRobRedPacket();
    void OnClickCheck();

    // Set by the template.
    engine::Ref<Pad_RedPacket> root;
    engine::Ref<UITexture> takeRedPacketTexture;
    engine::Ref<engine::GameObject> takeRedPacketButton, checkBtn, reached, noReached;
    engine::Ref<UILabel> conditionName, packetPlayerName, conditionLabel;
    engine::Ref<UISprite> openState;

    std::optional<PanelPacketInfo> packetInfo;
};
