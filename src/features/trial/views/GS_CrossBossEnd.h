#pragma once
// The end panel's page of the cross-server boss activity: the same banner and drops as the
// forbidden land's result (equipment first, by quality) and twenty seconds to leave; leaving
// also asks for the guild's data again.
#include "features/trial/views/GS_FuyinJindiEnd.h"

class GS_CrossBossEnd : public GS_FuyinJindiEnd {
public:
    void Show(const Com::Message::BattleResultMsg& msg, engine::Ref<PadBase> copyEndObj) override;
    // Hides the page and the panel and leaves; the countdown flag stays (a hidden page does not count).
    void OnClickExit() override;
    void ExitMap() override;
    void CreatGift(int count) override;
};
