#pragma once
// The guild freight's data object (registry field "_guildFreightData"): the eight freight tasks of
// the player whose freight is shown, the activity's time-window tests, the replies of the freight
// queries and submits, and the searches of the bag for items that fit a task.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "protocol/proto/guild_task.pb.h"
#include "ui/PadData_base.h"

class TimeCount;

class Pad_GuildFreightData : public PadData_base {
public:
    Pad_GuildFreightData(std::string padName, std::string padMemu);

    // The object of the running session, null (logged) before the data objects exist.
    static Pad_GuildFreightData* Get();

    static constexpr int kTaskCount = 8;
    static constexpr int kCompleteNeeded = 5;

    // 0 or the own role id: the own freight; any other id: that guild member's.
    uint32_t NowShowPlayer = 0;
    int32_t ActivityID = 17;
    // The countdown of the last help request, made by the panel; null until the first one.
    std::shared_ptr<TimeCount> timeleft;
    int32_t CarryCount = 0;
    int32_t HelpOtherCarryCount = 0;
    int32_t isAllOver = 0;
    std::vector<Com::Message::GuildCarrySelectItemMsg> GuildCarrySelectItemMsgList;
    std::map<int32_t, int32_t> RewardsLink;  // panel row to the task's AwardID
    bool isShowLeft = false;
    std::vector<int32_t> FreightEquipList;  // backpack ids of the bag items that fit

    // Opens the freight of player Cid (0: own) when the activity runs now.
    void InitGuildFreightInfo(uint32_t Cid);
    // The time window with its tips (weekday, open days, level, start, end; both ends inside).
    bool CheckActiveTime(int activityID, int status);
    // The same without the weekday test and without tips.
    bool CheckFirstActiveTime(int activityID, int status);
    // Asks about the own freight only to decide whether the main screen offers its entry.
    void ShowLeftTask();

    void InitMyGuildFreightInfo(const Com::Message::S_GUILD_CARRY_SELECT& msg);
    void InitOtherGuildFreightInfo(const Com::Message::S_GUILD_CARRY_GET_SELECT& msg);
    void OnSubmitOneMsgReturn(const Com::Message::S_GUILD_CARRY_SUBMIT_ONE& msg);
    void OnWaitHelpMsgReturn(const Com::Message::S_GUILD_CARRY_WANT_HELP& msg);
    void OnSubmitAllMsgReturn(const Com::Message::S_GUILD_CARRY_SUBMIT_ALL& msg);

    // The panel's redraw after a task changes: redraws the open freight panel, if any.
    void ReFreshGuildFreightShow();
    // The panel's first show: redraws when the eight tasks are held.
    void InitPanelShow();

    void GetFreightEquipList(int minlevel, int minquality);
    void GetFreightGemList();
    void GetFreightListbySubtype(int subtype);

    bool CheckAllComplete() const;
    int CheckAllCompleteNum() const;

    // Whether the shown freight is the player's own.
    bool IsMyFreight() const;

private:
    // The freight a link opened: its panel opens once the reply's eight tasks are held.
    void OpenPanelWhenHeld();
    bool openPanel_ = false;
    bool ActiveTime(int activityID, bool withTips, bool withWeekday);
    void PostFreightEntry();
    void SetTaskState(int32_t idx, int32_t state);
};
