/*
 * Fills one entry of the task track and answers its tap. Each public Set...Info call makes the
 * entry a new kind: it writes the owner key, the kind flags, the table rows and the link, then the
 * label and the dot. Later calls go by those flags: Update ticks for a timed offer alone, and
 * RefurbishMainTaskTime picks between restarting the offer and running a link. The offer's start
 * lives in the stored setting MainTaskTime, not in the entry, so entries showing an offer share
 * one start.
 */
#include "features/task/missionTemplate.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_maintasktime.h"
#include "engine/Clock.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(missionTemplate, engine::Behaviour, engine::Field("ownerHashCode", &missionTemplate::ownerHashCode),
          engine::Field("IsMainTask", &missionTemplate::IsMainTask), engine::Field("desc", &missionTemplate::desc),
          engine::Field("dian", &missionTemplate::dian),
          engine::Method("RefurbishMainTaskTime", &missionTemplate::RefurbishMainTaskTime));

namespace {
// Game tasks of the job-transfer story that are not of the transfer type.
constexpr int32_t kTransferStoryTasks[] = {199998, 200000, 200001, 200003};

// A null row counts as no transfer task, so SetGameTaskInfo can pass its row on unchecked.
bool IsTransferRow(const T_base_game_task* row) {
    if (!row) return false;
    return row->TYPE == 6 ||
           std::find(std::begin(kTransferStoryTasks), std::end(kTransferStoryTasks), row->GAME_TASK_ID) !=
               std::end(kTransferStoryTasks);
}
}  // namespace

void missionTemplate::SetText(const std::string& text) {
    if (desc) desc->SetText(text);
}

void missionTemplate::ShowDian(bool show) {
    if (dian) dian->gameObject()->SetActive(show);
}

void missionTemplate::SetDianPos(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetDianPos_String_Void__Delegate", this, text);
    SetText(text);
    // The text is set before this point because the printed size below has to be that of the new
    // text.
    if (!desc || !dian) return;
    // The dot sits after the last printed line, at the label's left edge.
    const engine::Vector2 size = desc->printedSize();
    // The label's local position is reused as the dot's, so both need the same parent frame. A
    // label at (100, 0) with 40 units of printed height puts the dot at (88, -30).
    const engine::Vector3 at = desc->transform()->localPosition();
    dian->transform()->SetLocalPosition({at.x - 12, at.y - size.y + 10, 0});
}

void missionTemplate::SetGameTaskInfo(const std::string& text, const T_base_game_task* row, const PlayerTaskData* task,
                                      bool showDian) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetGameTaskInfo_String_T_base_game_task_PlayerTaskData_Boolean_Void__Delegate",
                     this, text, row, task, showDian);
    ownerHashCode = task ? PlayerTaskData::OwnerKey(task) : 0;
    IsLimitTimeTask = IsZhuanZhiTask = IsPredictTask = IsGuildTask = false;
    IsZhuanZhiTask = IsTransferRow(row);
    mainTaskCof = row;
    dailyTaskCof = nullptr;
    mainTimeCof = nullptr;
    guildLink.clear();
    if (task)
        taskData_ = *task;
    else
        taskData_.reset();
    // The copied record is pointed at the row passed in, whatever row it held before. The row
    // itself is not copied, so it must outlive its use by the entry.
    if (task) taskData_->TaskData = row;
    SetText(text);
    ShowDian(showDian && !text.empty());
}

void missionTemplate::SetDailyTaskInfo(const std::string& text, int32_t ownerKey, const T_base_daily_task* row,
                                       const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetDailyTaskInfo_String_Int32_T_base_daily_task_PlayerTaskData_Void__Delegate",
                     this, text, ownerKey, row, task);
    // The key comes from the caller because an entry without a record has nothing to derive it
    // from.
    ownerHashCode = ownerKey;
    IsLimitTimeTask = IsZhuanZhiTask = IsGuildTask = false;
    IsPredictTask = row && row->TYPE == 17;
    dailyTaskCof = row;
    mainTaskCof = nullptr;
    mainTimeCof = nullptr;
    guildLink.clear();
    if (task)
        taskData_ = *task;
    else
        taskData_.reset();
    SetText(text);
    // The dot needs both a row and a record, so an entry given without a record shows none.
    ShowDian(row && task && !text.empty());
}

void missionTemplate::SetGuildTaskInfo(const std::string& text, const std::string& link, const T_base_guild_task*,
                                       const Com::Message::GuildTaskMsg*, int32_t ownerKey) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetGuildTaskInfo_String_String_T_base_guild_task_GuildTaskMsg_Void__Delegate",
                     this, text, link);
    ownerHashCode = ownerKey;
    IsGuildTask = true;
    guildLink = link;
    IsLimitTimeTask = IsZhuanZhiTask = IsPredictTask = false;
    // mainTaskCof and dailyTaskCof are not cleared here and may still hold rows of an earlier
    // task, so test IsGuildTask before reading them.
    mainTimeCof = nullptr;
    ShowDian(false);
    SetText(text);
}

void missionTemplate::SetMainTimeInfo(const T_base_maintasktime* row, int32_t ownerKey) {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__SetMainTimeInfo_T_base_maintasktime_Void__Delegate", this, row);
    ownerHashCode = ownerKey;
    IsLimitTimeTask = true;
    IsZhuanZhiTask = IsPredictTask = IsGuildTask = false;
    mainTimeCof = row;
    mainTaskCof = nullptr;
    dailyTaskCof = nullptr;
    taskData_.reset();
    guildLink.clear();
    ShowDian(false);
    // Writes the text at once instead of waiting for the next tick; mainTimeCof must be set by
    // now, or this returns without a text.
    RefreshCountdown();
}

// The offer's name (a key of the mission names) and its end: the stored start plus the row's
// seconds.
void missionTemplate::RefreshCountdown() {
    if (!mainTimeCof) return;
    const int32_t start = engine::Settings::GetInt("MainTaskTime", 0);
    // With a start of 1000 and a TIME of 600, server second 1300 leaves 300; at 1700 the result
    // would be -100 and is held at 0.
    const int32_t left = std::max(0, start + mainTimeCof->TIME - TimerManager::Main().GetServerSeconds());
    SetText("[FFCC26]" + common::GameTexts::Language("MissionName", mainTimeCof->NAME) + "[-]\n" + TimeData(left).ToFormatString(3, false, true));
}

void missionTemplate::Update() {
    if (!IsLimitTimeTask) return;
    countdownAccum_ += engine::Time().unscaledDeltaTime();
    if (countdownAccum_ < 1) return;
    // The part beyond one second is dropped, which does not add up to an error: the time left is
    // worked out afresh from the server clock. The counter starts at 1, so the first Update of an
    // offer refreshes at once.
    countdownAccum_ = 0;
    RefreshCountdown();
}

std::string missionTemplate::FirstLink() const {
    if (!desc) return {};
    const std::string& t = desc->text();
    const size_t at = t.find("url=");
    if (at == std::string::npos) return {};
    const size_t end = t.find(']', at);
    // Skips the four characters of "url=" and stops before the bracket: "[url=AutoMis_5]Go[/url]"
    // gives "AutoMis_5". A link without a closing bracket counts as none.
    return end == std::string::npos ? std::string() : t.substr(at + 4, end - at - 4);
}

void missionTemplate::RefurbishMainTaskTime() {
    CORV_HOTFIX_HOOK(void, "__missionTemplate__RefurbishMainTaskTime_Void__Delegate", this);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    if (IsLimitTimeTask && mainTimeCof) {
        const int32_t now = TimerManager::Main().GetServerSeconds();
        // The end second itself counts as ended: a start of 1000 with a TIME of 600 gives the tip
        // at 1599 and a restart at 1600, which stores 1600 as the new start.
        if (engine::Settings::GetInt("MainTaskTime", 0) + mainTimeCof->TIME <= now) {
            engine::Settings::SetInt("MainTaskTime", now);
            RefreshCountdown();
        } else if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
            tips->ShowPopTipMessage(common::GameTexts::Language("missionmiantime", "timetips"),
                                    UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
        }
        return;
    }
    // A guild entry with an empty link falls back to the first link in its text.
    const std::string link = IsGuildTask && !guildLink.empty() ? guildLink : FirstLink();
    if (!link.empty() && PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
