#pragma once
// What the main screen calls on its boss damage-rank panel. The panel's class lives in the boss
// views above the main screen; the screen holds it as a plain behaviour and reaches it through
// this interface with a cast.
namespace Com::Message {
class S_REFRESH_BOSS_DMG_RANK;
}

struct BossHurtRankCalls {
    virtual ~BossHurtRankCalls() = default;
    // Shows or hides the panel and lays its rows out again.
    virtual void ShowPad(bool isShow) = 0;
    // Redraws the panel from one live ranking.
    virtual void UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK& msg) = 0;
};
