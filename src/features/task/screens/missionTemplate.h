#pragma once
// One entry of the main screen's task track: the task's text as rich text with its point marker,
// the fly-shoe transfer button, the ask-for-help button, the item cell of the limited-time main
// task with its countdown and the trust badge of elf-predict tasks. The main screen owns a pool
// of entries, fills one per tracked task and orders them by the flags below.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class RichText;
class UILabel;
class UIScrollView;
class UISprite;
struct T_base_daily_task;
struct T_base_game_task;
struct T_base_guild_task;
struct T_base_maintasktime;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Com::Message {
class GuildTaskMsg;
}

class missionTemplate : public engine::Behaviour {
public:
    // Limits of the scroll band in which the countdown is rebuilt (local y of entry plus parent).
    static constexpr float kBandTop = 93, kBandBottom = -148;
    static constexpr const char* kGreen = "[00ff00]";
    static constexpr const char* kRed = "[ff0000]";

    missionTemplate();
    ~missionTemplate() override;

    // Identity of what the entry shows (0: nothing, or the fixed main entry).
    int32_t ownerHashCode = 0;
    // Set by the template on the fixed main entry only.
    bool IsMainTask = false;
    bool IsLimitTimeTask = false, IsZhuanZhiTask = false, IsPredictTask = false;
    // The entry shows a guild task.
    bool IsGuildTask = false;
    int32_t missionIndex = 0;

    // Widgets bound in the entry's template; any may be absent.
    engine::Ref<UILabel> desc;
    engine::Ref<engine::GameObject> QiuZhuBtn;
    engine::Ref<GuiBagItem> bagItem;
    engine::Ref<UISprite> transfer;
    engine::Ref<RichText> rich;
    engine::Ref<engine::Transform> Dian;
    engine::Ref<engine::GameObject> Trust;
    engine::Ref<UILabel> TrustValue;
    engine::Ref<UILabel> TrustTipLab;
    engine::Ref<engine::GameObject> TrustTip;
    engine::Ref<engine::GameObject> TrustTipMask;

    // The rows and records of the shown task; a fill of one kind clears those of the others.
    const T_base_game_task* mainTaskCof = nullptr;
    const T_base_daily_task* dailyTaskCof = nullptr;
    const T_base_guild_task* guildTaskCof = nullptr;
    const T_base_maintasktime* mainTimeCof = nullptr;
    // The guild entry's link (run by a tap), empty for none.
    std::string guildLink;

    // The scroll view the entry sits in (its parent), or none.
    engine::Ref<engine::Transform> branch;
    engine::Ref<UIScrollView> branchScorllView;
    bool isCliped = false;

    // The limited-time entry: its title line, its line about the task that ends the limit and
    // the countdown.
    std::string mainTaskDesc;
    std::string mainTaskName;
    std::string mainTaskOverName;
    float cacheTime = 0;
    bool isCounting = false;
    int32_t _endTime = 0;
    int32_t _timeCount = 0;
    bool _isTaskTime = false;
    std::string _misMsg;
    std::string color = kGreen;
    int32_t _taskSubmitState = 0;
    std::string _qiuZhuDes;

    void Start() override;
    void Update() override;

    // A main, transfer or branch task: the row, the record (or none) and whether the dot may show.
    void SetGameTaskInfo(const std::string& misMsg, const T_base_game_task* config, const PlayerTaskData* taskData,
                         bool showdian);
    // A daily, offered, unopened or external entry (row and record only for daily tasks).
    void SetDailyTaskInfo(const std::string& misMsg, int32_t ownerHash, const T_base_daily_task* config,
                          const PlayerTaskData* taskData);
    // A guild task with the link a tap runs.
    void SetGuildTaskInfo(const std::string& misMsg, const std::string& link, const T_base_guild_task* config,
                          const Com::Message::GuildTaskMsg* taskData, int32_t ownerHash);
    // The limited-time main task of the row, with its countdown.
    void SetMainTimeInfo(const T_base_maintasktime* cof, int32_t ownerHash);
    // Shows the text and puts the point marker at its last line.
    void SetDianPos(const std::string& misMsg);
    // Text lines of the rich text: its height over one line's height.
    int GetLineNum();
    void SetQiuZhuState(bool isShow);
    void SetMissionIndex(int32_t index) {
        CORV_HOTFIX_HOOK(void, "__missionTemplate__SetMissionIndex_Int32_Void__Delegate", this, index);
        missionIndex = index;
    }
    // Whether the game-task row makes this a transfer task entry.
    bool CheckMainTaskConf() const;
    // No behaviour of its own (the script layer supplies one).
    void SetItem(int32_t itemId, bool show);
    const T_base_game_task* GetTask() const {
        CORV_HOTFIX_HOOK(const T_base_game_task*, "__missionTemplate__GetTask_Object__Delegate", this);
        return mainTaskCof;
    }
    // The record last given by SetGameTaskInfo or SetDailyTaskInfo, null when that call gave none.
    const PlayerTaskData* GetTaskData() const {
        CORV_HOTFIX_HOOK(const PlayerTaskData*, "__missionTemplate__GetTaskData_Object__Delegate", this);
        return taskData_ ? &*taskData_ : nullptr;
    }
    PlayerTaskData* GetTaskData() { return taskData_ ? &*taskData_ : nullptr; }
    // The first link of the label's text, empty when it has none.
    std::string FirstLink() const;

    // Taps: the text (the limited-time entry restarts its ended countdown, else a tip; a guild
    // entry in progress runs its row's link; then the text's link under the finger, else its
    // first, runs), the ask-for-help button
    // and the fly-shoe button.
    void RefurbishMainTaskTime();
    void OnClickQiuZhu();
    void OnClickTransfer();

private:
    void ShowText(const std::string& text);
    void ShowDian(bool show);
    void ShowBagItem(bool show);
    void SetTransferEnabled(bool on);
    void SetTrustBadge(const std::string& misMsg);
    // The countdown text of the remaining seconds (or "notime", ending the count).
    void CountdownText(int32_t now);
    void RebuildTimeText();
    bool HelpAllowed() const;
    void ClearKinds();

    // A copy: the mission data may drop the record while the entry still shows it.
    std::optional<PlayerTaskData> taskData_;
    std::unique_ptr<Com::Message::GuildTaskMsg> guildPtd_;
};
