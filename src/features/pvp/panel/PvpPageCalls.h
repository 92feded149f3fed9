#pragma once
// What the PvP panel forwards to the pages that join it later (the matched-mode pages, the
// multi-player page and the guild battle page). The template gives the panel those pages as
// plain pages; a page takes the calls it answers by implementing its interface, and a forward to
// a page that is unset or does not implement it is dropped (debug log), as the panel drops every
// message for a page that is not there.
#include <vector>

#include "features/pvp/PvpData.h"

namespace Com::Message {
class WarBandPlayerMsg;
}  // namespace Com::Message

// A matched-mode page (1v1, 3v3, 3v3 transformation) with its rank panel and war band panel.
struct PvpModePageCalls {
    virtual ~PvpModePageCalls() = default;
    virtual void UpdateData() = 0;
    virtual void UpdateBox() = 0;
    virtual void UpdateRed() = 0;
    virtual void ShowModelEffect(bool show) = 0;
    // The page's rank panel, when it has one and it exists.
    virtual void UpdateRankPanel() = 0;
    virtual void OpenWarBanInfo(const std::vector<Com::Message::WarBandPlayerMsg>& members) = 0;
    // 1v1: sign-up for matching; a fight-log line for the own (1) or everybody's (2) notice.
    virtual void OnClickSignUp() = 0;
    virtual void AddNotice(int which, const PvpData::PVPLog& log) = 0;
    // 3v3 transformation: the line-up's model; 3v3: the war band and its panel's lists.
    virtual void UpdateTransformModel() = 0;
    virtual void UpdateWarBan() = 0;
    virtual void UpdateWarBandList() = 0;
    virtual void UpdateMyWarBand() = 0;
    virtual void UpdateApplyListData() = 0;
    virtual void UpdateApplyingData() = 0;
};

// The multi-player battle page.
struct PvpMultiplayerCalls {
    virtual ~PvpMultiplayerCalls() = default;
    virtual void UpdateMate() = 0;
    virtual void SetChangeRed(bool show) = 0;
};

// The guild corps battle page.
struct PvpGuildCalls {
    virtual ~PvpGuildCalls() = default;
    virtual void SetBattleInfo() = 0;
    virtual void SetPlayerMsg() = 0;
};

// The ladder arena's point-award page.
struct PvpScoreCalls {
    virtual ~PvpScoreCalls() = default;
    virtual void RefreshAwd(int id) = 0;
};
