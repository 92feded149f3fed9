#pragma once
// The red-packet data (the registry's "_redPacketData"). Partial: what the main screen's
// red-packet offer reads; the red-packet feature completes it from the server's packet lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/PadData_base.h"

namespace Com::Message {
class IntIntMapMsg;
}

class Pad_RedPacketData : public PadData_base {
public:
    Pad_RedPacketData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_RedPacketData* Get();

    // New packets are offered on the main screen (the player's red-packet setting).
    bool ShowMainRedPacket = true;
    // Red packets grabbed today.
    int32_t hongbaoNum = 0;

    // The achievement red packets reached, and every red packet id known, in arrival order.
    std::vector<int32_t> AchieveHongbaoList, AllHongbaoList;
    // Adds an achievement red packet to both lists when missing.
    void SetAchieveHongbaoList(int32_t id);
    // The guild's red-packet progress and the guild red packets already taken, as the guild
    // information last gave them.
    std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> ClanRedPacketProgress;
    std::vector<int32_t> ClanHongBaoList;
    void SetClanRedPacketData(std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> msg);
    void SetClanHongBaoList(std::vector<int32_t> listId);
};
