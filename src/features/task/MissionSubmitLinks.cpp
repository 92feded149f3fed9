// What a hand-in reports and opens beyond the task lists: the story milestones of the main and
// branch lines (to the platform) and the feature link the handed-in task unlocks.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_open_panel.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/task.pb.h"

namespace {

// One main-line milestone: taskID is the search key, and the other three values go to Report as
// they stand. The level appears twice, as a number and inside key, and the two have to agree.
struct StoryPoint {
    int32_t taskID;
    const char* key;
    int32_t level;
    const char* step;
};

// Searched from the front by task id, so the order of rows does not matter, but an id listed twice
// would report its first row alone.
constexpr std::array<StoryPoint, 19> kMainPoints{{
    {10, "Level1", 1, "3"},       {230, "Level10", 10, "2"},  {235, "Level10", 10, "7"},  {240, "Level10", 10, "10"},
    {350, "Level14", 14, "1"},    {360, "Level14", 14, "2"},  {370, "Level14", 14, "4"},  {380, "Level14", 14, "12"},
    {390, "Level14", 14, "16"},   {520, "Level19", 19, "1"},  {530, "Level19", 19, "2"},  {550, "Level19", 19, "12"},
    {850, "Level26", 26, "1"},    {860, "Level26", 26, "7"},  {870, "Level26", 26, "8"},  {880, "Level26", 26, "9"},
    {890, "Level26", 26, "10"},   {960, "Level28", 28, "1"},  {970, "Level28", 28, "2"},
}};

// The branch line: the six tasks from 300200 on.
constexpr int32_t kFirstBranchPoint = 300200;
// The position is the task id minus kFirstBranchPoint, so the order here matters.
constexpr std::array<const char*, 6> kBranchSteps{"4", "5", "6", "7", "8", "9"};

// The switch needs the exact text "True"; "true", "1" or a missing row leaves the milestones off.
bool MilestonesOn() {
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    return row && row->VALUE == "True";
}

void Report(int32_t level, const char* key, const char* step) {
    if (MissionLinks::StoryMilestone) MissionLinks::StoryMilestone(level, key, step);
}

// Index of the first "url=" in text at or after from, letters in any case; npos when none.
size_t FindUrl(std::string_view text, size_t from) {
    static constexpr std::string_view kUrl = "url=";
    // Adding on the left keeps this right for short texts: size() - 4 on a text of two letters
    // would wrap to a huge unsigned number.
    for (size_t i = from; i + kUrl.size() <= text.size(); ++i) {
        bool same = true;
        // Only the text's letters are lowered, so kUrl must stay in lower case. The cast is needed
        // because tolower is undefined for negative values, which bytes of non-ASCII text can be.
        for (size_t j = 0; j < kUrl.size() && same; ++j)
            same = std::tolower(static_cast<unsigned char>(text[i + j])) == kUrl[j];
        if (same) return i;
    }
    return std::string_view::npos;
}

}  // namespace

// Other task types report nothing. For the main and branch types the setting governs just the
// story milestones; the finish event below is sent either way.
void MissionData::SubmitMilestones(int32_t type, int32_t taskID) {
    CORV_HOTFIX_HOOK(void, "__MissionData__SubmitMilestones_Int32_Int32_Void__Delegate", nullptr, type, taskID);
    if (type != 1 && type != 2) return;
    if (MilestonesOn()) {
        if (type == 1)
            MainTaskPoint(taskID);
        else
            BranchTaskPoint(taskID);
    }
    if (MissionLinks::EventPoint)
        MissionLinks::EventPoint("custom_active", type == 1 ? "finish_mainmission" : "finish_sidemission", "1");
}

// Task 360 reports level 14, "Level14" and step "2". Most tasks are no milestone, so a miss is
// normal and silent.
void MissionData::MainTaskPoint(int32_t taskID) {
    CORV_HOTFIX_HOOK(void, "__MissionData__MainTaskPoint_Int32_Void__Delegate", nullptr, taskID);
    const auto it = std::find_if(kMainPoints.begin(), kMainPoints.end(),
                                 [taskID](const StoryPoint& p) { return p.taskID == taskID; });
    if (it != kMainPoints.end()) Report(it->level, it->key, it->step);
}

void MissionData::BranchTaskPoint(int32_t taskID) {
    CORV_HOTFIX_HOOK(void, "__MissionData__BranchTaskPoint_Int32_Void__Delegate", nullptr, taskID);
    // Task 300203 gives 3 and so step "7". The index stays signed until both bounds are tested, so
    // a smaller id turns negative and is refused.
    const int32_t i = taskID - kFirstBranchPoint;
    if (i >= 0 && i < int32_t(kBranchSteps.size())) Report(28, "Level28", kBranchSteps[size_t(i)]);
}

// Follows the task id to its open-panel row, from there by LINK_ID to the link row, and runs the
// target inside that row's text. A gap at any step, or a LINK_ID of 0, ends it quietly.
void MissionData::OpenUiToTaskId(const Com::Message::S_SUBMIT_TASK& msg) const {
    CORV_HOTFIX_HOOK(void, "__MissionData__OpenUiToTaskId_S_SUBMIT_TASK_Void__Delegate", this, &msg);
    const int32_t id = msg.submittaskid();
    const T_base_open_panel* panel =
        LoadConfigManager::openPanelContainer ? LoadConfigManager::openPanelContainer->dict.Get(id) : nullptr;
    if (!panel || panel->LINK_ID == 0 || !LoadConfigManager::LinkContainer) return;
    const T_base_link* row = LoadConfigManager::LinkContainer->Dic.Get(panel->LINK_ID);
    if (!row) return;
    // The second piece of the text split at "url=", up to its first "]".
    const std::string_view text = row->LINK;
    const size_t at = FindUrl(text, 0);
    if (at == std::string_view::npos) return;
    // Four is the length of "url=", so the piece begins right behind it.
    const size_t start = at + 4;
    const size_t nextUrl = FindUrl(text, start);
    // From "[url=openui_bag_0]Go[/url]" this takes "openui_bag_0]Go[/url]", and the cut at "]"
    // leaves "openui_bag_0". Without a "]" the whole piece is kept.
    std::string_view piece = text.substr(start, nextUrl == std::string_view::npos ? std::string_view::npos : nextUrl - start);
    piece = piece.substr(0, piece.find(']'));
    std::string link(piece);
    // A chapter effect has to know its task, so the id goes on the end: for task 230,
    // "chapterEffect" becomes "chapterEffect_230".
    if (link.find("chapterEffect") != std::string::npos) link += "_" + std::to_string(id);
    if (MissionLinks::RunLink) MissionLinks::RunLink(link);
}
