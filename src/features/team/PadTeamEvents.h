#pragma once
// UI messages of the team panel. The team data posts most of them; the panel (and the items it
// holds) listens while shown and reads the data object when it opens.
#include <cstdint>

enum class PadTeamEvents : uint16_t {
    Initial = 39240,
    GetResources = 39241,
    InitPanel = 39242,
    RefreshSelfTeamMates = 39243,
    RefreshMuBiaoData = 39244,
    RefreshTeamList = 39245,
    SetToPlayerState = 39246,
    SetToTeamState = 39247,
    SetFollowState = 39248,
    SetFollowleaderState = 39249,
    ResApplyList = 39250,
    SetRobotForTeam = 39251,
    ShowAskStarTip = 39252,
    RefreshAllModel = 39253,
    RefreshRobotModel = 39254,
    ShowModelEffect = 39255,
    SetCurtSrcIdToggle = 39256,
    MaxValue = 39266,
};
