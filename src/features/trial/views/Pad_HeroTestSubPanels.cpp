// The hero-trial panel's sweep, log and mystery-task sub-panels.
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_hero.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/activity/CServicesSlzd.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/trial/CServicesJct.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/trial/views/Pad_HeroTest.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Ref;

using namespace trialviews;

namespace {

// The daily task kind of the mystery task, the daily activity of the mystery realm.
constexpr int32_t kMysteryTaskType = 16, kMysteryActivity = 8;
// FUN_TYPE values that GetTaskTarget can put into words; a row with another value yields an empty
// text.
constexpr int32_t kFunKill = 60, kFunCollect = 71, kFunTalk = 70;

// The mystery task and realm open once the day's free entries are used (bought ones do not
// keep them closed).
bool FreeEntriesUsed() {
    // Without hero data the answer is false, so both mystery entry points refuse with a tip. With
    // a configured value of 2, an EnterCnt of 1 keeps them shut and 2 opens them.
    const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
    return hero && hero->EnterCnt >= LoadConfigManager::GetCommonConstant("1308");
}

// Null covers both a table that is not loaded and an id it does not hold; callers must test the
// row before use.
const T_base_daily_task* DailyRow(int32_t id) {
    const auto* table = LoadConfigManager::DailyTaskContainer;
    return table ? table->dict.Get(id) : nullptr;
}

}  // namespace

// ---- sweep ----

void Pad_HeroTest::OpenSaoDangPanel(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OpenSaoDangPanel_Int32_Void__Delegate", this, index);
    if (SaoDangPanel) SaoDangPanel->SetActive(true);
    UpdateSaoDangFloor(_curSaoDangType);
    for (size_t i = 0; i < SaoDangToggles.size(); ++i)
        if (SaoDangToggles[i]) SaoDangToggles[i]->Set(_curType == int(i) + 1, true);
    if (SaoDangTog) SaoDangTog->Set(index == 0, true);
}

void Pad_HeroTest::CloseSaoDangPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__CloseSaoDangPanel_Void__Delegate", this);
    if (SaoDangPanel) SaoDangPanel->SetActive(false);
}

// Toggle callback without arguments, so the sender comes from UIToggle::current. The value test
// turns away a toggle that is going off, so only the newly chosen one refills the floors.
void Pad_HeroTest::OnChangeSaoDangNpc() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnChangeSaoDangNpc_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kSaoDangTypeGroup) return;
    // The object's name carries the type number: a toggle named "2" lists the floors of type 2.
    // Renaming these objects would break the choice.
    const int type = ExtensionMethods::ToInt(tog->gameObject()->name());
    UpdateSaoDangFloor(type);
    _curSaoDangType = type;
    for (size_t i = 0; i < SaodangLabs.size(); ++i)
        if (SaodangLabs[i]) UIUtility::ChangeFontStyle(*SaodangLabs[i], int(i) + 1 == type ? "m18" : "m19");
    PlayClick();
}

// Shows one toggle per floor id offered for the type. SDFloorList is a pool: it grows when too
// short, and surplus toggles are hidden, not destroyed. With 5 toggles and 3 ids, entries 3 and 4
// go inactive and wait for a longer list.
void Pad_HeroTest::UpdateSaoDangFloor(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateSaoDangFloor_Int32_Void__Delegate", this, type);
    Pad_HeroTestData* hero = Pad_HeroTestData::Get();
    if (!hero) return;
    const std::vector<int32_t> ids = hero->GetSaoDangFloors(type);
    if (SaoDangTip) SaoDangTip->gameObject()->SetActive(ids.empty());
    // Each pass adds an entry, an empty Ref if the copy failed, so the loop is sure to end; the
    // fill below skips such entries.
    while (SDFloorList.size() < ids.size() && tempTog && SDGrid) {
        Ref<engine::GameObject> copy = engine::Instantiate(tempTog->gameObject(), SDGrid->transform());
        SDFloorList.push_back(copy ? copy->GetComponent<UIToggle>() : Ref<UIToggle>());
    }
    const auto* heroes = LoadConfigManager::HeroContainer;
    for (size_t k = 0; k < SDFloorList.size(); ++k) {
        const Ref<UIToggle>& tog = SDFloorList[k];
        if (!tog) continue;
        if (k >= ids.size()) {
            tog->gameObject()->SetActive(false);
            continue;
        }
        tog->gameObject()->SetActive(true);
        const T_base_hero* row = heroes ? heroes->Dic.Get(ids[k]) : nullptr;
        SetText(FirstLabel(tog), common::StringFormat::Format(HeroText("floor"), row ? row->FLOOR : 0));
        // OnClickSaoDang turns this name back into the id it sends, so a reused toggle must be
        // renamed at each refill or it would stand for its previous floor.
        tog->gameObject()->SetName(std::to_string(ids[k]));
    }
    if (SDGrid) SDGrid->Reposition();
}

// Only restyles the label; the choice itself stays in the toggle and is read when the sweep is
// sent. Switching off is handled too, because the label then needs its a11 style back.
void Pad_HeroTest::OnClickSaoDangFloor() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnClickSaoDangFloor_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || tog->group != kFloorGroup) return;
    if (Ref<UILabel> l = tog->gameObject()->GetComponentInChildren<UILabel>(true))
        UIUtility::ChangeFontStyle(*l, tog->value() ? "a9" : "a11");
}

void Pad_HeroTest::OnClickSaoDang() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnClickSaoDang_Void__Delegate", this);
    // Rebuilt at each click, so floors picked for an earlier request are not sent again.
    _saoDangCache.clear();
    // Hidden floor choices keep their state but are not the floors on view: only the shown ones
    // count.
    for (const Ref<UIToggle>& tog : SDFloorList)
        if (tog && tog->value() && tog->gameObject()->activeSelf())
            _saoDangCache.push_back(ExtensionMethods::ToInt(tog->gameObject()->name()));
    const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
    const int32_t left = hero ? hero->GetLeftEnterTimes() : 0;
    if (!_saoDangCache.empty()) {
        // Each chosen floor counts as one entry and the request is all or nothing: 3 floors with 2
        // entries left give the tip, with 3 left all go out. Missing hero data counts as 0 left.
        if (left < int32_t(_saoDangCache.size()))
            MidTip(HeroText("notimes"));
        else
            CServicesJct::SendSweepHero(_saoDangCache);
    }
    PlayClick();
}

void Pad_HeroTest::OnChangeSaodangToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnChangeSaodangToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kSaoDangTabGroup) return;
    if (tog->gameObject()->name() == "saodang" && SaodangGo) SaodangGo->SetActive(true);
    PlayClick();
}

// ---- log ----

void Pad_HeroTest::OpenLogPanel() {
    // Only asks for the ranks. UpdateLog is what switches LogPanel on, so this click alone does
    // not show the panel.
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OpenLogPanel_Void__Delegate", this);
    CServicesJct::SendGetHeroRank(0);
    PlayClick();
}

void Pad_HeroTest::CloseLogPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__CloseLogPanel_Void__Delegate", this);
    if (LogPanel) LogPanel->SetActive(false);
}

// MyLog decides how many rows there are, and row i shows rank data i + 1. The clan and server
// label lists may be shorter; a missing label becomes an empty Ref.
void Pad_HeroTest::UpdateLog() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateLog_Void__Delegate", this);
    if (LogPanel) LogPanel->SetActive(true);
    const Pad_HeroTestData* hero = Pad_HeroTestData::Get();
    for (size_t i = 0; i < MyLog.size(); ++i) {
        const Com::Message::HeroRankMessage* r = hero ? hero->GetRankData(int32_t(i) + 1) : nullptr;
        const Ref<UILabel> clan = i < ClanLog.size() ? ClanLog[i] : Ref<UILabel>();
        const Ref<UILabel> server = i < ServerLog.size() ? ServerLog[i] : Ref<UILabel>();
        // Labels are reused between fills, so a row without data is blanked explicitly or it would
        // keep its earlier text.
        if (!r) {
            SetText(MyLog[i], "");
            SetText(clan, "");
            SetText(server, "");
            continue;
        }
        // A floor below 1 is treated as no record. The three labels are judged separately, so a
        // row can show a server record while the player's own stays blank.
        SetText(MyLog[i], r->selffloor() < 1 ? "" : common::StringFormat::Format(HeroText("mylog"), r->selffloor()));
        SetText(clan, r->guildfloor() < 1 ? ""
                                          : common::StringFormat::Format(HeroText("clanlog"), r->guildfloor(),
                                                                         r->guildplayername()));
        SetText(server, r->maxfloor() < 1
                            ? ""
                            : common::StringFormat::Format(HeroText("clanlog"), r->maxfloor(), r->maxplayername()));
    }
}

// ---- mystery ----

void Pad_HeroTest::OpenMysteryPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OpenMysteryPanel_Void__Delegate", this);
    // The entries are checked before the task, so a player with free entries left gets the first
    // tip even when there is no mystery task either.
    if (!FreeEntriesUsed()) {
        MidTip(HeroText("mysterytip"));
        return;
    }
    if (!HaveMysteryTask()) {
        MidTip(HeroText("mysterytip2"));
        return;
    }
    if (MysteryPanel) MysteryPanel->SetActive(true);
    UpdateTaskAndReward();
}

void Pad_HeroTest::CloseMysteryPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__CloseMysteryPanel_Void__Delegate", this);
    if (MysteryPanel) MysteryPanel->SetActive(false);
}

// Matches on the table row's TYPE, the same test UpdateTaskAndReward applies; the two must agree,
// or the panel could open without a task to show.
bool Pad_HeroTest::HaveMysteryTask() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HeroTest__HaveMysteryTask_Boolean__Delegate", this);
    for (const PlayerTaskData& task : MissionData::Instance().mDailyTask)
        if (const T_base_daily_task* row = DailyRow(task.TaskID); row && row->TYPE == kMysteryTaskType) return true;
    return false;
}

void Pad_HeroTest::UpdateTaskAndReward() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__UpdateTaskAndReward_Void__Delegate", this);
    bool found = false;
    const MissionData& missions = MissionData::Instance();
    for (const PlayerTaskData& task : missions.mDailyTask) {
        const T_base_daily_task* row = DailyRow(task.TaskID);
        if (!row || row->TYPE != kMysteryTaskType) continue;
        found = true;
        if (MysterGrid) MysterGrid->gameObject()->SetActive(true);
        SetText(MysteryTask, GetTaskTarget(*row, task));
        // The reward key joins task id and star with an underscore: task 1601 at star 3 looks up
        // "1601_3". Without such an entry the task text still shows.
        auto it = missions.DailyTaskReward.find(std::to_string(row->DAILY_TASK_ID) + "_" + std::to_string(task.Star));
        if (it != missions.DailyTaskReward.end() && tempBagItem)
            UtilityTools::AddRewardToGrid(tempBagItem->gameObject(), it->second, MysterGrid, false, false, "", false);
    }
    if (found) return;
    // With no mystery task the grid is hidden, so rewards from an earlier fill do not stay on
    // view; a match above switches it on again.
    SetText(MysteryTask, common::GameTexts::Language("textmsg", "text2"));
    if (MysterGrid) MysterGrid->gameObject()->SetActive(false);
}

std::string Pad_HeroTest::GetTaskTarget(const T_base_daily_task& data, const PlayerTaskData& task) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_HeroTest__GetTaskTarget_T_base_daily_task_PlayerTaskData_String__Delegate",
                     nullptr, &data, &task);
    // The meaning of each comma-separated field depends on FUN_TYPE. An empty track becomes an
    // empty list, which the size checks below rely on before they index it.
    const std::vector<std::string> parts = task.CurrentTrack.empty() ? std::vector<std::string>()
                                                                     : config::SplitKeep(task.CurrentTrack, ',');
    const auto lang = [](std::string_view g, std::string_view k) { return common::GameTexts::Language(g, k); };
    switch (data.FUN_TYPE) {
        case kFunKill: {
            if (parts.empty()) return "任务信息出错";
            const auto* monsters = LoadConfigManager::SceneMonsterContainer;
            const std::string name =
                monsters && monsters->dict.ContainsKey(parts[0]) ? lang("MonsterName", parts[0]) : std::string();
            // Field 1 is the target; the current count is field 3 if there are four or more
            // fields, otherwise field 2. Both "1001,5,2" and "1001,5,0,2" give (2/5), and fewer
            // than three fields give no progress.
            std::string progress;
            if (parts.size() > 3) progress = "(" + parts[3] + "/" + parts[1] + ")";
            else if (parts.size() == 3) progress = "(" + parts[2] + "/" + parts[1] + ")";
            return "[6a4824]" + lang("task", "targetkill") + "[229c9b]" + name + progress;
        }
        case kFunCollect: {
            if (parts.size() < 2) return "任务信息出错";
            // Here field 1 is the item and field 2 the target: "7,2001,10,4" gives (4/10), and
            // "7,2001,10" gives (0/10) because it holds no count yet.
            std::string progress;
            if (parts.size() >= 4) progress = "(" + parts[3] + "/" + parts[2] + ")";
            else if (parts.size() == 3) progress = "(0/" + parts[2] + ")";
            return "[6a4824]" + lang("task", "targetcol") + "[229c9b]" + lang("ItemName", parts[1]) + progress;
        }
        // The NPC comes from the table row, so this kind works with an empty track.
        case kFunTalk:
            return "[6a4824]" + lang("task", "targettalk") + "[229c9b]" +
                   lang("NpcName", std::to_string(data.TARGET_NPC_ID));
        default: return "";
    }
}

// Picks the map for a level from "level,map" entries parted by semicolons. The last matching entry
// wins, so they must be in rising order: "1,101;50,102;80,103" at level 60 gives 102. A negative
// level matches everyone, and 0 is returned when nothing matches.
int32_t Pad_HeroTest::MysteryMapFor(const std::string& levelMap, int64_t level) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HeroTest__MysteryMapFor_String_Int64_Int32__Delegate", nullptr, levelMap, level);
    int32_t map = 0;
    for (const std::string& entry : config::SplitKeep(levelMap, ';')) {
        const std::vector<std::string> f = config::SplitKeep(entry, ',');
        if (f.size() < 2) continue;
        const int32_t need = ExtensionMethods::ToInt(f[0]);
        if (need <= level || need < 0) map = ExtensionMethods::ToInt(f[1]);
    }
    return map;
}

void Pad_HeroTest::OnClickHeroMystery() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTest__OnClickHeroMystery_Void__Delegate", this);
    // Tests the entry rule itself instead of relying on the panel having been opened; a mystery
    // task is not required here.
    if (!FreeEntriesUsed()) {
        MidTip(HeroText("mysterytip"));
        return;
    }
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(kMysteryActivity) : nullptr;
    if (!row) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    CServicesSlzd::SendEnterSlzdAuction(MysteryMapFor(row->LEVEL_MAP, role ? int64_t(role->level_()) : 0));
}
