#pragma once
// What the in-instance guide calls on the PvP battle pages it hosts (the pages sit below the
// guide, so their calls live beside them), and the disable flag every guide page shares.
#include <cstdint>
#include <vector>

namespace Com::Message {
class BasePlayerMsg1;
class BattleResultMsg;
class S_CAMP_ACT_OVER;
class S_ENTER_CAMP_WAR;
class S_REFRESH_CAMP_WAR_RANK;
}  // namespace Com::Message

// The guide's pages share the disable flag (the photo mode hides their buttons).
struct GuidePageDisableCalls {
    virtual ~GuidePageDisableCalls() = default;
    virtual void SetDisable(bool dis) = 0;
};

// The matched 3v3 battle page (kinds of countdown: 1 start, 2 end with the result).
struct GS_PVP3V3Calls : GuidePageDisableCalls {
    virtual void Show(bool isshow, int32_t endtime, int32_t opt, int32_t type) = 0;
    virtual void UpdateData(const std::vector<Com::Message::BasePlayerMsg1>& players) = 0;
    virtual void SetCountDown(int32_t kind, const Com::Message::BattleResultMsg* result) = 0;
    virtual void UpdateBlood(int32_t playerId, int32_t hp) = 0;
    virtual void UpdateTransInfo(int32_t playerId, int32_t transformId) = 0;
};

// The arena instance's page.
struct GS_PvpCalls {
    virtual ~GS_PvpCalls() = default;
    virtual void SetTip(int32_t seconds) = 0;
};

// The multi-player PvP battle page with its end-of-game part.
struct GS_PvpMultiplayerCalls {
    virtual ~GS_PvpMultiplayerCalls() = default;
    virtual void SetTip(uint16_t type) = 0;
    virtual void SetAllPlayerIconData() = 0;
    virtual void UpdataScore() = 0;
    virtual void UpdataKillDieNum() = 0;
    // The end of one game (PvpMultiplayerEachgame.SetData with the page).
    virtual void ShowGameEnd(bool isShow, int32_t type) = 0;
};

// The camp war's guide on the guide panel's "Fight" object.
struct FightGuideCalls {
    virtual ~FightGuideCalls() = default;
    virtual void InitData(const Com::Message::S_ENTER_CAMP_WAR& msg) = 0;
    virtual void OnRefreshCampWarRank(const Com::Message::S_REFRESH_CAMP_WAR_RANK& msg) = 0;
    virtual void OnCampActOver(const Com::Message::S_CAMP_ACT_OVER& msg) = 0;
};
