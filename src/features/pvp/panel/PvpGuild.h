#pragma once
// The guild corps battle page of the PvP panel: when activity 29 opens, the player's own card, the
// corps count, the winning guild with its logo, chairman and win count, the chairman's model and
// the button that enters the battle.
#include <string>

#include "engine/object/Ref.h"
#include "features/pvp/panel/PvpPageCalls.h"
#include "ui/PageBase.h"

class GuiModelBag;
class HeadControl;
class UIButton;
class UILabel;
class UISprite;
struct T_base_daily_activity;
namespace common {
class DateTime;
}

class PvpGuild : public PageBase, public PvpGuildCalls {
public:
    static constexpr int32_t kActivityId = 29;

    engine::Ref<GuiModelBag> ModelMgr;
    engine::Ref<UILabel> opentime;
    engine::Ref<HeadControl> PlayerIcon;
    engine::Ref<UILabel> PlayerName, PlayerComt, PlayerClan, PlayerAddNum, WinNum;
    engine::Ref<UISprite> WinGuildIcon;
    engine::Ref<UILabel> WinGuild, WinGuildLeader;
    engine::Ref<UIButton> EnterBtn;
    int START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    const T_base_daily_activity* _curnCof = nullptr;

    void InitUiEvents() override;
    void ShowPage(bool isShow) override;
    void initData();
    void SetMyInfo();
    void SetBattleInfo() override;
    void GetPlayerInfo(int cid);
    void SetPlayerMsg() override;
    void OnClickEnterCorpsBattle();

    // The open state of the activity row at now for a role open-server day count.
    std::string OpenText(const T_base_daily_activity& row, const common::DateTime& now, int openServiceDays);
};
