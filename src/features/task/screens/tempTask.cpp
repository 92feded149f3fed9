/*
 * Fills one row of the task panel and handles its go and star refresh buttons. SetInfo sorts the
 * data into a teaser, a game task or a daily task, and the chosen path writes the texts, rewards,
 * stars and button look. The go button's action lives in its label: the fill puts link markup
 * beside the caption, and OnClickGoBtn later reads that same text to decide whether to close the
 * panel and which link to run. Rows are reused, so a path has to set again whatever another path
 * may have hidden or moved. The star refresh works from the TaskID and Config that the last real
 * task left.
 */
#include "features/task/screens/tempTask.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_false_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/task/CServicesTask.h"
#include "features/task/GoalTrack.h"
#include "features/task/MissionData.h"
#include "features/task/screens/Pad_Task.h"
#include "features/task/screens/TaskScreenShared.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIToggle.h"
#include "engine/Log.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using namespace taskscreens;

CORV_TYPE(tempTask, engine::Behaviour, Field("Title", &tempTask::Title), Field("Target", &tempTask::Target),
          Field("Des", &tempTask::Des), Field("Grid", &tempTask::Grid), Field("tempBagItem", &tempTask::tempBagItem),
          Field("Star", &tempTask::Star), Field("Stars", &tempTask::Stars), Field("Down", &tempTask::Down),
          Field("RewardLab", &tempTask::RewardLab), Field("GoBtnLab", &tempTask::GoBtnLab),
          Field("GoBtnSp", &tempTask::GoBtnSp), Field("TaskID", &tempTask::TaskID), Field("Parent", &tempTask::Parent),
          Field("MaxStarLvl", &tempTask::MaxStarLvl), Method("OnClickGoBtn", &tempTask::OnClickGoBtn),
          Method("OnClickRefreshBtn", &tempTask::OnClickRefreshBtn));

namespace {

constexpr const char* kYellowStyle = "yellowbtn";
constexpr const char* kBlueStyle = "bluebtn";
constexpr const char* kGreenStyle = "greenbtn";

// The panel link of each goal type done in a panel (the per-segment types build theirs).
struct PanelLink {
    int funType;
    const char* link;
};
// Each entry is complete markup with its closing tag, ready to be appended to a caption. Types 83
// and 153 to 156 are absent because OpenUi builds their links from the task's track.
constexpr PanelLink kPanelLinks[] = {
    {14, "[url=openui_skill_0][/url]"},      {16, "[url=openui_clan][/url]"},
    {82, "[url=openui_buildequip_0][/url]"}, {143, "[url=openui_buildequip_1][/url]"},
    {144, "[url=openui_buildequip_2][/url]"}, {147, "[url=openui_social_1][/url]"},
    {148, "[url=openui_pet][/url]"},         {149, "[url=openui_pvp][/url]"},
    {150, "[url=openui_drift][/url]"},       {157, "[url=openui_photo][/url]"},
    {159, "[url=openui_mount][/url]"},       {160, "[url=openui_prestige][/url]"},
};

RoleInfo* Role() { return PlayerManager::characterInfo; }

// The result refers either into f or to the static empty string, so it stays valid as long as f
// does. A track with too few fields gives empty text instead of a read past the end.
const std::string& FieldAt(const std::vector<std::string>& f, size_t i) {
    static const std::string kNone;
    return i < f.size() ? f[i] : kNone;
}

// Done comes first and needed second: "4" and "10" give "(4/10)".
std::string Count(const std::string& a, const std::string& b) { return "(" + a + "/" + b + ")"; }

// The caption gets one colour code, the name and its count a second one.
std::string Goal(std::string_view captionKey, const std::string& name, const std::string& count) {
    return "[6a4824]" + T("task", captionKey) + "[229c9b]" + name + count;
}

}  // namespace

void tempTask::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempTask__Awake_Void__Delegate", this);
    SetText(RewardLab, T("task", "MainTaskReward"));
    SetText(GoBtnLab, T("task", "MainTaskGoBtnLab"));
}

void tempTask::ShowGoButton(bool show) {
    CORV_HOTFIX_HOOK(void, "__tempTask__ShowGoButton_Boolean_Void__Delegate", this, show);
    ShowOf(GoBtnSp, show);
}

// The sprite and the font style are passed together so that the caption keeps matching its button;
// either part may be missing.
void tempTask::SetButtonLook(const char* sprite, const char* style) {
    CORV_HOTFIX_HOOK(void, "__tempTask__SetButtonLook_String_String_Void__Delegate", this, sprite, style);
    if (GoBtnSp) GoBtnSp->SetSpriteName(sprite);
    if (GoBtnLab) UIUtility::ChangeFontStyle(*GoBtnLab, style);
}

// The link goes before the caption with nothing between its tags. For AutoMis_12 and gonow the
// label holds "[url=AutoMis_12][/url]" and then the gonow caption, which OnClickGoBtn searches
// for.
void tempTask::SetGoLink(const std::string& link, const char* textKey) {
    CORV_HOTFIX_HOOK(void, "__tempTask__SetGoLink_String_String_Void__Delegate", this, link, textKey);
    SetText(GoBtnLab, "[url=" + link + "][/url]" + T("taskpanel", textKey));
}

// A teaser leaves TaskID and Config as the previous task set them. The normal sprite is copied at
// the end because the paths before it may change the sprite.
void tempTask::SetInfo(const PlayerTaskData& data, int index) {
    CORV_HOTFIX_HOOK(void, "__tempTask__SetInfo_PlayerTaskData_Int32_Void__Delegate", this, &data, index);
    (void)index;
    if (data.isUnopened) {
        SetTeaser(data);
    } else {
        Config = data;
        TaskID = data.TaskID;
        // The game task table is asked first, so an id found in both tables is shown as a game
        // task.
        if (const T_base_game_task* game = MissionData::GameTaskRow(TaskID))
            SetGameTask(data, *game);
        else if (const T_base_daily_task* daily = MissionData::DailyTaskRow(TaskID))
            SetDailyTask(data, *daily);
    }
    // The button keeps the look its sprite shows now when it is not pressed.
    if (GoBtnSp)
        if (engine::Ref<UIButton> btn = GoBtnSp->gameObject()->GetComponent<UIButton>())
            btn->SetNormalSprite(GoBtnSp->spriteName());
}

void tempTask::SetTeaser(const PlayerTaskData& data) {
    CORV_HOTFIX_HOOK(void, "__tempTask__SetTeaser_Object_Void__Delegate", this, &data);
    // The stars and the button are hidden before the table lookup, so they are gone even when the
    // teaser has no row.
    Show(Star, false);
    ShowGoButton(false);
    const auto* table = LoadConfigManager::FalseTaskContainer;
    const T_base_false_task* row = table ? table->dic.Get(data.TaskID) : nullptr;
    if (!row) return;
    // The texts are looked up by row id: row 7 uses the keys name7 and desc7.
    const std::string id = std::to_string(row->ID);
    SetText(Title, "[6A4824]" + T("false_mission", "name" + id) + "[-]");
    SetText(Target, "[6A4824]" + T("false_mission", "desc" + id) + "\n" +
                        common::StringFormat::Format(T("false_mission", "level"), {row->DISAPPEAR}) + "[-]");
    if (tempBagItem) UtilityTools::AddRewardToGrid(tempBagItem->gameObject(), row->REWARD_INFO, Grid, true, false, "", false);
}

void tempTask::SetGameTask(const PlayerTaskData& data, const T_base_game_task& row) {
    CORV_HOTFIX_HOOK(void, "__tempTask__SetGameTask_Object_Object_Void__Delegate", this, &data, &row);
    // A reused row may have been a teaser: a task's row has its go button.
    ShowGoButton(true);
    SetText(Target, MissionData::GetBaseGetTaskTarget(&row, &data));
    SetText(Des, T("MissionDesc", row.GAME_TASK_ID));
    if (tempBagItem) UtilityTools::AddRewardToGrid(tempBagItem->gameObject(), row.REWARD_INFO, Grid, true, false, "", false);
    const std::string name = T("MissionName", row.NAME);
    if (row.TYPE == MissionData::EXTENSION_TASK) {
        std::string prefix = T("tasktitle", "extensiontask");
        const std::string own = "gametaskid_" + std::to_string(row.GAME_TASK_ID);
        // The task's own title replaces the general prefix only when the language table has it, so
        // a task without one keeps the general prefix. An empty general prefix skips the lookup.
        if (!prefix.empty() && LoadConfigManager::languageDatabase &&
            LoadConfigManager::languageDatabase->ContainsKey("taskpanletitle", own))
            prefix = T("taskpanletitle", own);
        SetText(Title, "[cd601a]" + prefix + name + "[-]");
        // The height is read after the target text was set above, so it belongs to this task's
        // text. A height of 40 puts Down at y 63, and each further unit lowers it by one.
        const float h = Target ? float(Target->height()) : 0.0f;
        if (Down) Down->SetLocalPosition({0, 103 - h, 0});
    } else {
        SetText(Title, "[6A4824]" + name + "[-]");
        if (Down) Down->SetLocalPosition({0, 0, 0});
    }
    // Links left by the row's previous task must not reach this one.
    openUiUrl.clear();
    // Yellow is the starting look and remains for a state that is neither 0 nor 1; the code below
    // overrides it for those two.
    SetButtonLook(kYellowSprite, kYellowStyle);
    if (data.SubmitState == 0) SetButtonLook(kBlueSprite, kBlueStyle);
    // The state is tested first, so OpenUi builds links only for a task in state 0. When it
    // succeeds the caption is followed by those links, and the return keeps the AutoMis link from
    // replacing them.
    if (data.SubmitState == 0 && OpenUi(row.FUN_TYPE, data)) {
        SetText(GoBtnLab, T("taskpanel", "gonow") + openUiUrl);
        Show(Star, false);
        return;
    }
    const std::string id = std::to_string(TaskID);
    std::string link = "AutoMis_" + id;
    const char* key = "gonow";
    if (data.SubmitState == 1) {
        // These two types keep the gonow caption and the AutoMis link in state 1 as well, so the
        // click still leads on instead of submitting.
        if (row.FUN_TYPE == 10 || row.FUN_TYPE == 100) {
            SetButtonLook(kBlueSprite, kBlueStyle);
        } else {
            // The list holds ids as text, hence the search with the string id. A task in it gets
            // the SubmitTask link; another keeps AutoMis although its caption becomes getreward.
            const auto transform = MissionData::Instance().GetTransformationTask();
            if (transform && std::find(transform->begin(), transform->end(), id) != transform->end())
                link = "SubmitTask_" + id;
            key = "getreward";
            SetButtonLook(kGreenSprite, kGreenStyle);
        }
    }
    SetGoLink(link, key);
    Show(Star, false);
}

void tempTask::SetDailyTask(const PlayerTaskData& data, const T_base_daily_task& row) {
    CORV_HOTFIX_HOOK(void, "__tempTask__SetDailyTask_Object_Object_Void__Delegate", this, &data, &row);
    MissionData& md = MissionData::Instance();
    // The week-run limit below and a teaser both hide the button, so a reused row has to show it
    // again first.
    ShowGoButton(true);
    std::string title = "[cd601a]" + T("task", "dailytype" + std::to_string(row.TYPE)) + T("MissionName", row.NAME) + "[-]";
    // The extra title text starts at level 5.
    if (row.TYPE == MissionData::WeekRunTask && Role() && Role()->viplvl > 4) title += T("taskpanel", "vipWeekTips");
    SetText(Title, title);
    SetText(Target, GetTaskTarget(&row, data));
    SetText(Des, T("DailyMissionChat", row.DAILY_TASK_ID));
    // Rewards depend on the star level as well as the task: task 305 with 3 stars is looked up as
    // "305_3".
    if (const auto it = md.DailyTaskReward.find(std::to_string(row.DAILY_TASK_ID) + "_" + std::to_string(data.Star));
        it != md.DailyTaskReward.end() && tempBagItem)
        UtilityTools::AddRewardToGrid(tempBagItem->gameObject(), it->second, Grid, true, false, "", false);

    const std::string id = std::to_string(row.DAILY_TASK_ID);
    // The three links follow the task's course: accept in state -1, run in state 0 and submit in
    // state 1. The trailing _1 sets a daily run link apart from a game task's, so id 12 gives
    // AutoMis_12_1.
    const std::string run = "AutoMis_" + id + "_1", submit = "SubmitDailyTask_" + id, accept = "DailyTask_" + id;
    const int state = data.SubmitState;
    switch (row.TYPE) {
        case MissionData::DailyExperienceTask:
        case MissionData::DailyToughTask:
            Show(Star, true);
            SetStars(data.Star);
            // Down sits at 22 in rows with stars and at 66 in the daily rows without them.
            if (Down) Down->SetLocalPosition({0, 22, 0});
            // Type 70 is the talk goal, as GetTaskTarget shows, so in state 1 the row still sends
            // the player on with the run link. This test must stay ahead of the general state 1
            // branch, which would offer the reward instead.
            if (state == 1 && row.FUN_TYPE == 70) {
                SetGoLink(run, "gonow");
                SetButtonLook(kBlueSprite, kBlueStyle);
            } else if (state == 1) {
                SetGoLink(submit, "getreward");
                SetButtonLook(kGreenSprite, kGreenStyle);
            } else if (state == 0) {
                SetGoLink(run, "gonow");
                SetButtonLook(kBlueSprite, kBlueStyle);
            } else if (state == -1) {
                SetGoLink(accept, "accept");
                SetButtonLook(kYellowSprite, kYellowStyle);
            }
            return;
        case MissionData::MiJingTask:
        case MissionData::WeekRunTask:
            Show(Star, false);
            if (Down) Down->SetLocalPosition({0, 66, 0});
            if (row.TYPE == MissionData::WeekRunTask) {
                // Reaching the limit is enough: with a limit of 20, the 20th run replaces the
                // target text and hides the button, while 19 leaves the row usable. The return
                // skips the link setup for the hidden button.
                const int32_t limit = md.GetDailyTaskCount(MissionData::WeekRunDayTask);
                if (Role() && Role()->weekRunDayTask >= limit) {
                    SetText(Target, "[229c9b]" + common::StringFormat::Format(T("missiondata", "dayruntask"), {limit}));
                    ShowGoButton(false);
                    return;
                }
            }
            if (state == 1) {
                SetGoLink(submit, "getreward");
                SetButtonLook(kGreenSprite, kGreenStyle);
            } else if (state == 0) {
                // This type is entered through a fixed link that carries no task id.
                if (row.TYPE == MissionData::MiJingTask)
                    SetGoLink("EnterMiJing", "gonow");
                else
                    SetGoLink(run, "gonow");
                SetButtonLook(kBlueSprite, kBlueStyle);
            } else if (state == -1) {
                SetGoLink(accept, "accept");
                SetButtonLook(kYellowSprite, kYellowStyle);
            }
            return;
        default:
            Show(Star, false);
            if (Down) Down->SetLocalPosition({0, 66, 0});
            SetGoLink(run, "accept");
            SetButtonLook(kBlueSprite, kBlueStyle);
            return;
    }
}

// True means openUiUrl now holds the links for this goal type. On false it is left as it was,
// which is why SetGameTask clears it beforehand.
bool tempTask::OpenUi(int funtype, const PlayerTaskData& task) {
    CORV_HOTFIX_HOOK(bool, "__tempTask__OpenUi_Int32_PlayerTaskData_Boolean__Delegate", this, funtype, &task);
    for (const PanelLink& p : kPanelLinks)
        if (p.funType == funtype) {
            openUiUrl = p.link;
            return true;
        }
    const bool copyMap = funtype == 83, heroTest = funtype >= 153 && funtype <= 156;
    if (!copyMap && !heroTest) return false;
    openUiUrl.clear();
    // Each segment of the track becomes one link. For type 83 the track "1,2,30,4;1,2,31,5" gives
    // openui_copymap_30_4 and openui_copymap_31_5.
    const std::vector<std::string> segments = goaltrack::Split(task.CurrentTrack, ';');
    for (size_t i = 0; i < segments.size(); ++i) {
        const std::vector<std::string> f = goaltrack::Split(segments[i], ',');
        // Copy maps use the third and fourth fields. Hero tests use the first field less one, so a
        // segment starting with 3 links to openui_herotest_2.
        if (copyMap)
            openUiUrl += "[url=openui_copymap_" + FieldAt(f, 2) + "_" + FieldAt(f, 3) + "]";
        else
            openUiUrl += "[url=openui_herotest_" + std::to_string(ExtensionMethods::ToInt(FieldAt(f, 0)) - 1) + "]";
        // The line break sits inside each link but the last, which puts the links on separate
        // lines without a blank one at the end.
        openUiUrl += i + 1 == segments.size() ? "[/url]" : "\n[/url]";
    }
    return true;
}

std::string tempTask::GetTaskTarget(const T_base_daily_task* data, const PlayerTaskData& task) const {
    CORV_HOTFIX_HOOK(std::string, "__tempTask__GetTaskTarget_T_base_daily_task_PlayerTaskData_String__Delegate", this,
                     data, &task);
    if (!data) return {};
    const std::vector<std::string> f = SplitKeep(task.CurrentTrack, ',');
    switch (data->FUN_TYPE) {
        case 60: {
            const auto* monsters = LoadConfigManager::SceneMonsterContainer;
            const std::string name =
                monsters && monsters->dict.ContainsKey(f[0]) ? T("MonsterName", f[0]) : std::string();
            // The needed amount is the second field, but the place of the done amount depends on
            // the length: "1001,10,4" and "1001,10,0,4" both give (4/10). A shorter track shows
            // the name without a count.
            const std::string count = f.size() > 3 ? Count(f[3], f[1]) : f.size() == 3 ? Count(f[2], f[1]) : "";
            return Goal("targetkill", name, count);
        }
        case 71: {
            // The item id is the second field, so a shorter track has nothing to name.
            if (f.size() < 2) return {};
            // A track of three fields carries no progress yet and counts as zero: "5,2001,10"
            // gives (0/10), and "5,2001,10,3" gives (3/10).
            const std::string count = f.size() >= 4 ? Count(f[3], f[2]) : f.size() == 3 ? "(0/" + f[2] + ")" : "";
            return Goal("targetcol", T("ItemName", f[1]), count);
        }
        // The name comes from the table row, so a talk goal does not depend on the track.
        case 70: return Goal("targettalk", T("NpcName", data->TARGET_NPC_ID), "");
        default: return {};
    }
}

std::string tempTask::GetTaskTarget(const T_base_game_task* data, const PlayerTaskData& task) const {
    CORV_HOTFIX_HOOK(std::string, "__tempTask__GetTaskTarget_T_base_game_task_PlayerTaskData_String__Delegate", this,
                     data, &task);
    if (!data) return {};
    const std::vector<std::string> f = SplitKeep(task.CurrentTrack, ',');
    switch (data->FUN_TYPE) {
        case 10: return Goal("targettalk", T("NpcName", data->TARGET_NPC_ID), "");
        // Here the done amount is the third field however long the track is: "1001,10,4" gives
        // (4/10), while two fields give no count.
        case 11: return Goal("targetkill", T("MonsterName", f[0]), f.size() > 2 ? Count(f[2], f[1]) : "");
        case 12: {
            if (f.size() < 2) return {};
            const auto* items = LoadConfigManager::ItemContainer;
            // The text key is the NAME of the item's row, unlike the daily version, which uses the
            // item id itself.
            const T_base_item* item = items ? items->dict.Get(f[1]) : nullptr;
            const std::string count = f.size() >= 4 ? Count(f[3], f[2]) : f.size() == 3 ? "(0/" + f[2] + ")" : "";
            return Goal("targetcol", T("ItemName", item ? item->NAME : std::string()), count);
        }
        default: return {};
    }
}

void tempTask::SetStars(int star) {
    CORV_HOTFIX_HOOK(void, "__tempTask__SetStars_Int32_Void__Delegate", this, star);
    // With 3 stars the sprites 0 to 2 are lit and the others turn grey, so a reused row loses its
    // old stars. The cast keeps the comparison signed, so a negative value lights none.
    for (size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i]) Stars[i]->SetSpriteName(int(i) < star ? kStarLit : kStarGrey);
}

void tempTask::OnClickGoBtn() {
    CORV_HOTFIX_HOOK(void, "__tempTask__OnClickGoBtn_Void__Delegate", this);
    const std::string text = GoBtnLab ? GoBtnLab->text() : std::string();
    const std::string gonow = T("taskpanel", "gonow"), accept = T("taskpanel", "accept");
    // Going to a task or accepting it closes the panel, while a getreward caption leaves it open.
    // The empty checks matter because searching for an empty string succeeds in any text, so a
    // missing translation would close the panel on each click.
    const bool leaves = (!gonow.empty() && text.find(gonow) != std::string::npos) ||
                        (!accept.empty() && text.find(accept) != std::string::npos);
    if (leaves && Parent) Parent->ShowPad(false);
    ButtonSound();
    RunFirstLink(GoBtnLab);
}

void tempTask::OnClickRefreshBtn() {
    CORV_HOTFIX_HOOK(void, "__tempTask__OnClickRefreshBtn_Void__Delegate", this);
    // Only a daily task with stars has stars to refresh. The button lies in the star row, but a
    // tap that still arrives (a main task, or a teaser row that kept an earlier task's id) must
    // not ask the server to refresh the wrong task.
    const T_base_daily_task* daily = MissionData::DailyTaskRow(TaskID);
    // These are the two types for which SetDailyTask shows stars; a change to that switch has to
    // be matched here.
    const bool starred = daily && (daily->TYPE == MissionData::DailyExperienceTask ||
                                   daily->TYPE == MissionData::DailyToughTask);
    if (!starred || !Star || !Star->activeSelf()) {
        engine::LogWarning("tempTask: star refresh tapped on task " + std::to_string(TaskID) +
                           ", which shows no stars; nothing sent");
        return;
    }
    ButtonSound();
    // Config is the copy made at the last SetInfo, so the star level compared is the one the row
    // was filled with.
    if (Config.Star >= MaxStarLvl) {
        MidTip(T("task", "maxstar"));
        return;
    }
    MissionData& md = MissionData::Instance();
    // Once the player has ticked the dialog's toggle and confirmed, later refreshes are sent
    // without asking. The flag belongs to MissionData and so applies to the other rows too.
    if (!md.ShowDailyStarRefreshTips) {
        CServicesTask::SendRefreshTaskStar(TaskID);
        return;
    }
    const int cost = daily->COST;
    // Any bndyb balance above zero selects that currency's name for the dialog text.
    const std::string money = Role() && Role()->bndyb > 0 ? T("common", "bndyb") : T("common", "yb");
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("tempTask: no tip manager for the star refresh dialog; nothing sent");
        return;
    }
    // The dialog shows its do-not-show-again toggle cleared; its state on confirm decides.
    const int taskId = TaskID;
    // The confirm callback holds the id by value and not the row, so refilling the row while the
    // dialog is open does not change which task is refreshed. Cancelling sends nothing and leaves
    // the prompt setting alone.
    tips->ShowDialogTip(
        common::StringFormat::Format(T("task", "refreshstar"), {std::to_string(cost) + money}),
        [taskId] {
            // The manager is fetched again because this runs later. If the dialog or its toggle is
            // missing the box counts as not ticked, so the prompt stays on.
            UIToolTipManager* t = UIToolTipManager::Instance();
            const bool ticked = t && t->ToolDialogTip && t->ToolDialogTip->DontShowAgain &&
                                t->ToolDialogTip->DontShowAgain->value();
            MissionData::Instance().ShowDailyStarRefreshTips = !ticked;
            CServicesTask::SendRefreshTaskStar(taskId);
        },
        [] {}, true, false);
}
