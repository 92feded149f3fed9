#pragma once
// One entry of the main screen's task track: a rich-text label with its marker dot, the flags
// the track's order reads and the row and record it was last given. Partial: the task screens
// complete it (fly-shoe button, item slot, help request).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/task/PlayerTaskData.h"

class UILabel;
class UISprite;
struct T_base_daily_task;
struct T_base_game_task;
struct T_base_guild_task;
struct T_base_maintasktime;
namespace Com::Message {
class GuildTaskMsg;
}

class missionTemplate : public engine::Behaviour {
public:
    // The identity of what the entry shows (0: nothing, or the fixed main entry).
    int32_t ownerHashCode = 0;
    // Set by the template on the fixed main entry only.
    bool IsMainTask = false;
    bool IsLimitTimeTask = false, IsZhuanZhiTask = false, IsPredictTask = false, IsGuildTask = false;
    int32_t missionIndex = 0;
    engine::Ref<UILabel> desc;
    engine::Ref<UISprite> dian;
    // The game-task row last given, null when none.
    const T_base_game_task* mainTaskCof = nullptr;
    const T_base_daily_task* dailyTaskCof = nullptr;
    const T_base_maintasktime* mainTimeCof = nullptr;
    // The guild entry's link (run by a tap), empty for none.
    std::string guildLink;

    // A main, transfer or branch task: the row, the record (or none) and whether the dot may show.
    void SetGameTaskInfo(const std::string& text, const T_base_game_task* row, const PlayerTaskData* task, bool showDian);
    // A daily, acceptable, unopened or external entry (row and record only for daily tasks).
    void SetDailyTaskInfo(const std::string& text, int32_t ownerKey, const T_base_daily_task* row,
                          const PlayerTaskData* task);
    // A guild task; the entry keeps whatever record it held.
    void SetGuildTaskInfo(const std::string& text, const std::string& link, const T_base_guild_task* row,
                          const Com::Message::GuildTaskMsg* msg, int32_t ownerKey);
    // The timed offer of the main task: its name and the count-down to its end.
    void SetMainTimeInfo(const T_base_maintasktime* row, int32_t ownerKey);
    // Shows the text so far and puts the marker dot after its last line.
    void SetDianPos(const std::string& text);
    void SetMissionIndex(int32_t index) { missionIndex = index; }
    // The record last given by SetGameTaskInfo or SetDailyTaskInfo, null when that call gave none.
    const PlayerTaskData* GetTaskData() const { return taskData_ ? &*taskData_ : nullptr; }
    PlayerTaskData* GetTaskData() { return taskData_ ? &*taskData_ : nullptr; }
    // The first link of the label's text, empty when it has none.
    std::string FirstLink() const;
    // The label's tap: the timed offer restarts its ended count-down (else a tip), a guild
    // entry runs its link, any other entry runs the link of its text.
    void RefurbishMainTaskTime();
    void Update() override;

private:
    void SetText(const std::string& text);
    void ShowDian(bool show);
    void RefreshCountdown();
    // A copy: the mission data may drop the record while the entry still shows it.
    std::optional<PlayerTaskData> taskData_;
    float countdownAccum_ = 1;
};
