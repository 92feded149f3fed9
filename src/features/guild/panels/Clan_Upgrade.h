#pragma once
// The guild upgrade view, a child view of the home tab: the guild's level, the privileges of
// the next, the guild contribution against the next level's need and the upgrade request.
#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class UILabel;
class UIProgressBar;
struct T_base_guild;
namespace engine {
class GameObject;
}

class Clan_Upgrade : public ClanPageBase {
public:
    void Start() override;
    void OnEnable() override;

    void Init();
    void OnPressHelp(engine::Ref<engine::GameObject> go, bool isPress);
    // Also run by the home tab on every guild information (HandleClanInfo).
    void UpdateUpgradeInfo();
    void HandleClanInfo() override;
    void OnClickUpgrade();
    void OnClickClose();

    // The level row of the next upgrade as last computed (none before, or without level rows).
    const T_base_guild* baseguild = nullptr;

    engine::Ref<engine::GameObject> HelpBtn, HelpTips;
    engine::Ref<UILabel> HelpTipsDes, ProgressDes, clanupdate_text, nowlevel_text, privilege_text, updateneed_text,
        updatebtn_text, updatetip_text, clanNowlevel, clanPrivilege, award_item1_num;
    engine::Ref<UIProgressBar> ProgressBar;
};
