#pragma once
// One ranking of an operator activity: reward bands, rank rows (kept sorted by rank after each
// full update), the own name's hiding state and how many rows a rank page shows.
#include <cstdint>
#include <vector>

#include "protocol/proto/lottery.pb.h"

class AppRankModel {
public:
    AppRankModel();
    ~AppRankModel();

    // Rows by Idx ascending (rows of equal Idx keep no defined order).
    void RankSort();
    // The first band covering index; null when none does.
    const Com::Message::AppRankAwdMsg* GetAppRankAwd(int32_t index) const;
    // The first row of rank index; null when none has it.
    const Com::Message::AppRankMsg* GetAppRankInfo(int32_t index) const;

    std::vector<Com::Message::AppRankAwdMsg> Awd;
    std::vector<Com::Message::AppRankMsg> Rank;
    bool ShowName = false;
    // The server's last hide flags; -1 while none has arrived.
    int32_t OneServerShowName = -1;
    int32_t AllServerShowName = -1;
    int32_t ShowCnt = 0;
};
