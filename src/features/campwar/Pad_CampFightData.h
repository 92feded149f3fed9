#pragma once
// The camp-war data object (registry field "_campfightData"). Partial: going to war from a
// daily task's link (the first confirmation, the team check and the transfer bar); the camp-war
// feature completes it.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class Pad_CampFightData : public PadData_base {
public:
    Pad_CampFightData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    static Pad_CampFightData* Get();

    bool showTipsOnce = false;  // the first dialog's do-not-show toggle
    int32_t taskID = 0;         // the daily task of the camp war being entered
    int32_t HasTeam = 0;        // the task kept while the player is asked to leave a team; 0 none

    // Asks first unless the toggle was ticked, then checks the team.
    void GoToWar(int32_t taskId);
    // In a team: asks to leave it and keeps the task until the leave arrives; otherwise enters.
    void teamCheck(int32_t taskId);
    void SetWarTeamTips(const std::string& tips, bool isEnter);
    // Hands the main screen's transfer bar the entry request.
    void GoToWar();
};
