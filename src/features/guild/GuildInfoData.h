#pragma once
// The player's own guild and standing in it, one record per membership.
#include <cstdint>
#include <memory>

namespace Com::Message {
class GuildMsg;
}

class GuildInfoData {
public:
    GuildInfoData();

    // The guild's server record; an empty record until the guild information arrives.
    std::shared_ptr<Com::Message::GuildMsg> baseData;
    int32_t costmoney = 0;
    // The own position, 1 leader to 5 member; 0 before the first guild information.
    int32_t position = 0;
    int32_t currentContribution = 0;
    int32_t totalContribution = 0;
    int32_t donation_type_1_times = 0, donation_type_2_times = 0, donation_type_3_times = 0;
};
