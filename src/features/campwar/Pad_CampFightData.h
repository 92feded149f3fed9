#pragma once
// The camp-war data object (registry field "_campfightData"): going to war from a daily task's
// link (the first confirmation, the team check and the transfer bar), the entry into the battle
// map and the point ranking as last received.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hotfix/Hook.h"
#include "protocol/proto/camp_war.pb.h"
#include "ui/PadData_base.h"

class Pad_CampFightData : public PadData_base {
public:
    Pad_CampFightData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    static Pad_CampFightData* Get();

    // The menu whose lock text answers a camp-war team search.
    static constexpr int32_t kTeamMenu = 195;

    bool showTipsOnce = false;  // the first dialog's do-not-show toggle
    int32_t CampFight_Shaguai = 0;
    int32_t taskID = 0;   // the daily task of the camp war being entered
    int32_t HasTeam = 0;  // the task kept while the player is asked to leave a team; 0 none
    // Run once at the next map quit, then emptied; armed on every entry.
    std::function<void()> OnLeaveCampWarAc;

    // Asks first unless the toggle was ticked, then checks the team.
    void GoToWar(int32_t taskId);
    // In a team: asks to leave it and keeps the task until the leave arrives; otherwise enters.
    void teamCheck(int32_t taskId);
    void SetWarTeamTips(const std::string& tips, bool isEnter);
    // Hands the main screen's transfer bar the entry request.
    void GoToWar();
    void CreatWarTeam();
    void FindTeam();
    void OnEnterCampWar(const Com::Message::S_ENTER_CAMP_WAR& msg);
    void OnRefreshCampWarRank(const Com::Message::S_REFRESH_CAMP_WAR_RANK& msg);
    void OnCampActOver(const Com::Message::S_CAMP_ACT_OVER& msg);
    // After the player's team was left: the entry that waited for it starts.
    void AfterLeaveTeam();
    // The quit-map step: the leave action runs once and is emptied.
    void RunLeaveCampWarAc();

    const std::vector<Com::Message::CampWarPointRankMsg>& RankList() const {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::CampWarPointRankMsg>&,
                         "__Pad_CampFightData__RankList_List__Delegate", this);
        return _rankList;
    }

    // The instance guide above: its camp-war calls (set by the guide's installer).
    struct Links {
        std::function<void(const Com::Message::S_ENTER_CAMP_WAR&)> guideEnter;
        std::function<void(const Com::Message::S_REFRESH_CAMP_WAR_RANK&)> guideRefresh;
        std::function<void(const Com::Message::S_CAMP_ACT_OVER&)> guideActOver;
    };
    static Links& links();

private:
    template <class Rank>
    void SetRankList(const Rank& ranks);

    std::vector<Com::Message::CampWarPointRankMsg> _rankList;
};
