#pragma once
// The job-transfer feature's data. Partial: the lit stars as the server confirms them, the
// last star answer, and the transfer rows of the main player's career.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"

namespace Com::Message {
class S_TRANSFER_LEVEL_STAR;
}
struct T_base_transfer_pro;

class Pad_TransferData {
public:
    static constexpr int32_t kSmallStar = 1, kBigStar = 2;

    static Pad_TransferData& Instance();

    // Small stars: (transfer level, order level) -> star levels lit, each once.
    std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> litStars;
    // Big stars: transfer level -> order levels lit, each once.
    std::map<int32_t, std::vector<int32_t>> litBigStars;
    // The last star answer, for the open transfer panel.
    std::shared_ptr<const Com::Message::S_TRANSFER_LEVEL_STAR> lastStarMsg;

    void OnTransferUpLevelMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR& msg);
    bool IsStarLit(int32_t zzLevel, int32_t orderLevel, int32_t starLevel) const;
    bool IsBigStarLit(int32_t zzLevel, int32_t orderLevel) const;
    // The server's star data (numbered property 408): (transfer step, sub-step) -> star ids.
    std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> serverStarData;
    // Rebuilds serverStarData from "<key>;<ids>|<key>;<ids>", key/10 the step and key%10 the
    // sub-step; a piece without its two parts is skipped (logged).
    void InitServerTransferStarData(const std::string& serverStarData);

    // Level -> row, and transfer career -> those, as the transfer table indexes its rows.
    using Levels = common::OrderedMap<int32_t, const T_base_transfer_pro*>;
    using Branches = common::OrderedMap<int32_t, Levels>;
    // The transfer careers under the main player's base career; null without rows or player.
    const Branches* NotSelectTransferData() const;
    // The levels of the main player's transfer career under its base career; null when none.
    const Levels* NowTransferData() const;
};
