#pragma once
// The team tab of the main screen: one row per other member (portrait, name and level, camp,
// leader mark, hp bar), empty rows inviting to add members, and the team's buttons (create, open
// the panel, leave, follow, call to follow). It keeps no team state of its own: every refresh
// reads the team data, every button sends through the team's request sender.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"

class TweenAlpha;
class UILabel;
class template_main_team;
namespace engine {
class GameObject;
}

class MainTeam : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> WuDuiObj, YouDuiObj, CallFollowObj, FollowBtn;
    engine::Ref<TweenAlpha> EndFollowTween;
    engine::Ref<UILabel> FollowLab, CallFollowLab;
    std::vector<engine::Ref<template_main_team>> teamitems;
    // The members shown: the team without the player, in team order.
    std::vector<team_teammate> ListTeamdata;

    void Awake() override;
    void Start() override;

    void UpdataItemsInfo();
    void UpdataBtnState();
    void UpDataFollowState();
    void UpdateMatchingState();
    // A max hp of -1 keeps the member's stored maximum.
    void UpDataTeamPlayerHp(const std::string& FighterID, int hp, int maxhp);
    // At most one row's menu is open.
    void OnClickMenu(template_main_team* item);

    void OnClickOpenTeam();
    void OnClickCreatTeam();
    void OnClickOutTeam();
    void OnClickFollowBtn();
    void OnCallFollowBtn();
    void _yes();
    // The bandit-suppression tip's way in: nothing else in the client opens it.
    void OnClickJiaoFei();

private:
    // The leave dialog's confirm action, made on first use.
    static std::function<void()>& LeaveConfirm();
};
