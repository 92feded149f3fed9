// The task track's order and actions: the comparison its table sorts by, the top entry while
// the main task waits for a level, the numbering, running the entries' links for auto-play and
// the queries the auto-play driver asks; and the left info tabs around the track.
#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_general.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/boss/BossHurtRankCalls.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/screens/missionTemplate.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/task.pb.h"
#include "ui/widgets/RichText.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {
constexpr uint16_t kShowBattleInfo = 39696, kTweenPosBattleInfo = 39724;
constexpr int32_t kLevelGateGoal = 84;

// Splits on one separator and drops empty pieces, so an index into the result counts only the
// non-empty pieces: "7,,9" split at ',' gives {"7", "9"}. An empty string gives an empty vector,
// so callers check the size before they index.
std::vector<std::string> SplitDrop(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        std::string part = s.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!part.empty()) out.push_back(std::move(part));
        // The piece after the last separator is pushed before this return, so a string with no
        // separator comes back whole as one element.
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}
// Fields of the first part of a track ("a,b,...;..."), empty ones dropped.
std::vector<std::string> FirstTrackFields(const std::string& track) {
    // Empty parts are dropped here as well, so a track such as ";50,42" still reads "50,42" as its
    // first part.
    const std::vector<std::string> parts = SplitDrop(track, ';');
    return parts.empty() ? std::vector<std::string>{} : SplitDrop(parts[0], ',');
}

// A null transform gives an empty reference, so callers can pass a child or a search result
// straight in and test only what comes back.
engine::Ref<missionTemplate> Entry(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<missionTemplate>() : engine::Ref<missionTemplate>{};
}
// Guild entries keep whatever record their widget held before: they count as entries without one.
const PlayerTaskData* Record(const engine::Ref<missionTemplate>& e) {
    return e && !e->IsGuildTask ? e->GetTaskData() : nullptr;
}

// The keys of the last rule: IsLimit, Type, AcceptTime, Sort descending, then TaskID ascending.
int CompareKeys(const PlayerTaskData& a, const PlayerTaskData& b) {
    // Held as ints so that the greater-than test puts the record with the flag set first.
    const int la = a.IsLimit(), lb = b.IsLimit();
    if (la != lb) return la > lb ? -1 : 1;
    // Each key decides only when the ones before it are equal: a Type 3 record goes ahead of a
    // Type 2 one whatever their accept times are.
    if (a.Type != b.Type) return a.Type > b.Type ? -1 : 1;
    if (a.AcceptTime != b.AcceptTime) return a.AcceptTime > b.AcceptTime ? -1 : 1;
    if (a.Sort != b.Sort) return a.Sort > b.Sort ? -1 : 1;
    if (a.TaskID != b.TaskID) return a.TaskID < b.TaskID ? -1 : 1;
    return 0;
}

void UISound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// The entry's link, run by its label's text-link trigger (its rules and its slot with it): the
// link under the last touch point, else the first of the text. A guild entry in progress carries
// no link in its text, so it runs nothing (its row's raw link is for taps).
void RunEntryLink(const engine::Ref<missionTemplate>& e) {
    // An empty entry, or one whose label is missing, runs nothing, so callers pass the result of
    // Entry() without testing it.
    if (!e || !e->desc || !e->desc->gameObject()) return;
    engine::SendMessage(engine::Ref<engine::GameObject>(e->desc->gameObject()), "Execute", {},
                        engine::SendMessageOptions::DontRequireReceiver);
}

// A level-gated task whose role has not reached the level (field 1 above field 2 of its track).
bool WaitsForLevel(const PlayerTaskData* task) {
    if (!task) return false;
    const T_base_game_task* row = task->GameRow();
    if (!row || row->FUN_TYPE != kLevelGateGoal) return false;
    // With the track "50,42;..." the task waits, since 50 is above 42; with "50,50" it no longer
    // does. A track with fewer than two fields counts as not waiting.
    const std::vector<std::string> f = FirstTrackFields(task->CurrentTrack);
    return f.size() > 1 && ExtensionMethods::ToInt(f[0]) > ExtensionMethods::ToInt(f[1]);
}

// Marks a record pulled to the top (the view resets once for it).
void MarkTop(const PlayerTaskData* record, bool& needReposition) {
    // A record that is already marked returns here, which is what limits the view reset to the
    // first time it is pulled up.
    if (!record || record->isSortTop) return;
    const_cast<PlayerTaskData*>(record)->isSortTop = true;
    // The mark is also set on the record the mission data finds under this TaskID, so it holds
    // there too if the entry's record is a different object.
    if (PlayerTaskData* live = MissionData::Instance().GetMisMsgByID(record->TaskID, record->Type == 3))
        live->isSortTop = true;
    needReposition = true;
}
}  // namespace

// Prepares the order now and lays the table out later. The top entry has to be found before the
// delayed Reposition, because SortFunc reads _topMis while it compares.
void Pad_MainGUI::RepositionTable() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RepositionTable_Void__Delegate", this);
    // Cleared before the sort: MarkTop sets it again from inside SortFunc, and the delayed step
    // below reads the outcome.
    isNeedReposition = false;
    usedTask_MissionTemplateDic.clear();
    unusedMissionTemplate.clear();
    if (IsMainTaskLimitLevel()) FindTopmis();
    engine::Ref<UITable> table = BranchStoryList ? BranchStoryList->gameObject()->GetComponent<UITable>() : nullptr;
    if (table) {
        table->sorting = UITable::Sorting::Custom;
        table->onCustomSort = [this](engine::Transform* a, engine::Transform* b) { return SortFunc(a, b); };
    }
    CheckChapterShow();
    RefrashMissionIndex();
    if (!table) return;
    DelayAction(5, [this, table] {
        // This runs after a delay, so the captured table is tested again before use.
        if (!table) return;
        table->Reposition();
        // Without a newly pulled-up record the scroll position is left where the player put it.
        if (!isNeedReposition) return;
        if (engine::Ref<UIScrollView> view = table->gameObject()->GetComponentInParent<UIScrollView>()) view->ResetPosition();
    });
}

// Compares the level in the task's config row with the role's level, not with the progress in the
// track: a target of 50 limits a role at level 42 and no longer one at 50. Having no main task
// also counts as limited, so RepositionTable looks for a top entry then too.
bool Pad_MainGUI::IsMainTaskLimitLevel() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__IsMainTaskLimitLevel_Boolean__Delegate", this);
    const PlayerTaskData* main = MainTask();
    if (!main) return true;
    const T_base_game_task* row = main->GameRow();
    if (!row || row->FUN_TYPE != kLevelGateGoal) return false;
    const int need = ExtensionMethods::ToInt(row->TARGET_INFO);
    const RoleInfo* role = PlayerManager::characterInfo;
    return need >= 0 && role && int64_t(role->level) < need;
}

// A negative result puts t1 ahead of t2, a positive one puts it behind, and 0 leaves them tied.
// The rules run from strongest to weakest, and the first one that applies to either entry decides.
int Pad_MainGUI::SortFunc(engine::Transform* t1, engine::Transform* t2) {
    CORV_HOTFIX_HOOK(int, "__Pad_MainGUI__SortFunc_Object_Object_Int32__Delegate", this, t1, t2);
    const engine::Ref<missionTemplate> A = Entry(t1), B = Entry(t2);
    if (!A || !B) return 0;
    const bool aTop = _topMis && A == _topMis, bTop = _topMis && B == _topMis;
    // 1: the main entry first, or second after the top entry while the main task waits.
    if (A->IsMainTask || B->IsMainTask) {
        if (A->IsMainTask && B->IsMainTask) return 0;
        if (!IsMainTaskLimitLevel()) return B->IsMainTask ? 1 : -1;
        // While the main task waits, the main entry yields to _topMis alone. With main M, top T
        // and another entry X the order is T, M, X.
        if (A->IsMainTask) return bTop ? 1 : -1;
        return aTop ? -1 : 1;
    }
    // 2-4: the timed, transfer and predict entries, in that order.
    const auto flag = [](bool a, bool b) { return a && b ? 0 : b ? 1 : -1; };
    if (A->IsLimitTimeTask || B->IsLimitTimeTask) return flag(A->IsLimitTimeTask, B->IsLimitTimeTask);
    if (A->IsZhuanZhiTask || B->IsZhuanZhiTask) return flag(A->IsZhuanZhiTask, B->IsZhuanZhiTask);
    if (A->IsPredictTask || B->IsPredictTask) return flag(A->IsPredictTask, B->IsPredictTask);
    // 5: records pulled to the top, then entries without a record, then the rest.
    const PlayerTaskData *a = Record(A), *b = Record(B);
    if (!a && !b) return bTop ? 1 : aTop ? -1 : 0;
    // An entry without a record gives way only to a record that is pulled to the top; it stays
    // ahead of an ordinary one.
    if (!a) return b->NeedSortToTop() ? 1 : -1;
    if (a->NeedSortToTop()) {
        MarkTop(a, isNeedReposition);
        // Falls through only when both records are pulled up, and then the keys decide between
        // them.
        if (!b || !b->NeedSortToTop()) return -1;
    } else {
        if (!b) return 1;
        if (b->NeedSortToTop()) {
            MarkTop(b, isNeedReposition);
            return 1;
        }
    }
    // Both records are non-null here, and either both or neither are pulled to the top; the mixed
    // cases have returned above.
    return CompareKeys(*a, *b);
}

// Walks the active children once, keeping the best candidate so far in _topMis. It is cleared
// first, so with no suitable child it stays empty and SortFunc gives no entry the top place.
void Pad_MainGUI::FindTopmis() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__FindTopmis_Void__Delegate", this);
    _topMis = nullptr;
    if (!BranchStoryList) return;
    const engine::ChildList& children = BranchStoryList->children();
    // The walk starts at the second child, so child 0 is never a candidate.
    for (size_t i = 1; i < children.size(); ++i) {
        const engine::Ref<missionTemplate> E = Entry(children[i]);
        if (!E || !E->gameObject()->activeSelf()) continue;
        // The first timed, transfer or predict entry in child order ends the search at once,
        // replacing any candidate already held.
        if (E->IsLimitTimeTask || E->IsZhuanZhiTask || E->IsPredictTask) {
            _topMis = E;
            return;
        }
        if (!_topMis) {
            _topMis = E;
            continue;
        }
        // Candidates rank as pulled-up record, then entry without a record, then ordinary record.
        // If the children come as ordinary, no record, pulled up, the choice moves twice and ends
        // on the last.
        const PlayerTaskData *t = Record(_topMis), *e = Record(E);
        if (!t) {
            // A candidate without a record is kept only against an ordinary record; a later entry
            // that also has none replaces it.
            if (!(e && !e->NeedSortToTop())) _topMis = E;
        } else if (!t->NeedSortToTop()) {
            // An ordinary candidate loses to a missing record, to a pulled-up one, or to an
            // ordinary one with better keys.
            if (!e || e->NeedSortToTop() || CompareKeys(*e, *t) < 0) _topMis = E;
        } else if (e && e->NeedSortToTop() && CompareKeys(*e, *t) < 0) {
            // A pulled-up candidate yields only to another pulled-up record that comes earlier by
            // the keys.
            _topMis = E;
        }
    }
}

// Numbers the active entries from 0 in child order. Inactive ones use up no number: active,
// inactive, active gives 0 and 1.
void Pad_MainGUI::RefrashMissionIndex() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RefrashMissionIndex_Void__Delegate", this);
    if (!BranchStoryList) return;
    int index = 0;
    for (engine::Transform* child : BranchStoryList->children()) {
        const engine::Ref<missionTemplate> e = Entry(child);
        if (e && e->gameObject()->activeSelf()) e->SetMissionIndex(index++);
    }
}

// Runs the link of each active entry in turn, not just the first, except those still waiting for a
// level.
void Pad_MainGUI::DoZhiXianTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__DoZhiXianTask_Void__Delegate", this);
    if (_zhiXianTask.empty() || !BranchStoryList) return;
    // Copied: a link may rebuild the track while the walk runs.
    std::vector<engine::Ref<missionTemplate>> entries;
    for (engine::Transform* child : BranchStoryList->children()) {
        const engine::Ref<missionTemplate> e = Entry(child);
        // The copy ends at the first child that carries no missionTemplate; children after it are
        // not run.
        if (!e) break;
        entries.push_back(e);
    }
    for (const engine::Ref<missionTemplate>& e : entries) {
        // State is read at the moment of each entry's turn, since an earlier link may have hidden
        // it. An entry without a record never counts as waiting, so it runs.
        if (!e || !e->gameObject()->activeSelf() || WaitsForLevel(Record(e))) continue;
        RunEntryLink(e);
    }
}

void Pad_MainGUI::DoMainTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__DoMainTask_Void__Delegate", this);
    if (!_taskList) return;
    // The main entry is looked up by object name below the task list; if it is not found, nothing
    // runs.
    if (engine::Ref<engine::Transform> main = _taskList->transform()->FindDeep("mainmission")) RunEntryLink(Entry(main.get()));
}

// With a daily task held or on offer, only the first child's link runs. If the list has no
// children then, nothing runs; the branch tasks are the fallback only when there is no daily task
// at all.
void Pad_MainGUI::DoDailyTask() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__DoDailyTask_Void__Delegate", this);
    if (!MissionData::Instance().mDailyTask.empty() || isDailyAcceptTask()) {
        if (BranchStoryList && BranchStoryList->childCount() > 0) RunEntryLink(Entry(BranchStoryList->children()[0]));
        return;
    }
    DoZhiXianTask();
}

// True when an offered task has type 3, the type DoDailyTask treats as daily. Null messages are
// skipped.
bool Pad_MainGUI::isDailyAcceptTask() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__isDailyAcceptTask_Boolean__Delegate", this);
    for (const auto& msg : MissionData::Instance().mAcceptTask)
        if (msg && msg->type() == 3) return true;
    return false;
}

// Tells whether the main task can go on: any goal other than the level gate passes, while a level
// gate passes once field 2 reaches field 1, so "50,42" fails and "50,50" passes. No main task, or
// a gate track with fewer than two fields, gives false.
bool Pad_MainGUI::CheckCurrentMainTask() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__CheckCurrentMainTask_Boolean__Delegate", this);
    const PlayerTaskData* first = nullptr;
    // Takes just the first element of the list; an empty list leaves the pointer null.
    for (const PlayerTaskData* t : _zhuXianTask) {
        first = t;
        break;
    }
    // The panel's list may name a record the mission data dropped: take the held one.
    if (first) first = MainTask();
    if (!first) return false;
    const T_base_game_task* row = first->GameRow();
    if (!row || row->FUN_TYPE != kLevelGateGoal) return true;
    const std::vector<std::string> f = FirstTrackFields(first->CurrentTrack);
    return f.size() > 1 && ExtensionMethods::ToInt(f[1]) >= ExtensionMethods::ToInt(f[0]);
}

// True as soon as one held branch task has field 2 below field 1, such as "10,3". Unlike the main
// task check, this looks at the track alone and not at the goal type.
bool Pad_MainGUI::CheckCurrentZhiXianTask() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__CheckCurrentZhiXianTask_Boolean__Delegate", this);
    const std::list<PlayerTaskData>& held = MissionData::Instance().mPlayerTask;
    for (const PlayerTaskData* t : _zhiXianTask) {
        // A record the mission data dropped since the last refresh is gone: skip it.
        if (std::none_of(held.begin(), held.end(), [t](const PlayerTaskData& h) { return &h == t; })) continue;
        const std::vector<std::string> f = FirstTrackFields(t->CurrentTrack);
        if (f.size() > 1 && ExtensionMethods::ToInt(f[1]) < ExtensionMethods::ToInt(f[0])) return true;
    }
    return false;
}

void Pad_MainGUI::OnClickMainMis() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickMainMis_Void__Delegate", this);
    if (const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost")) {
        if (post->VALUE != "True") return;
        const RoleInfo* role = PlayerManager::characterInfo;
        // The point is recorded only with both the SDK and a role at hand; without either, the
        // click carries on and still hides the arrow.
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance(); sdk && role)
            sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level1", "2");
    }
    ShowMainMisArrow(false);
}

// ---------------------------------------------------------------- left info tabs

void Pad_MainGUI::ChangeTaskOrTeamToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeTaskOrTeamToggle_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // UIToggle::current is the toggle whose change is being reported. One that was just switched
    // off reports too, so only the one now on selects a tab.
    if (!toggle || !toggle->value()) return;
    SelectLeftTab(toggle->gameObject()->name());
}

// Maps the toggle's name to a tab index and clears the click counts of the tabs being left, so
// that returning to one takes a fresh first click. A name not in the table keeps the current
// index, and the panels are refreshed for that one.
void Pad_MainGUI::SelectLeftTab(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SelectLeftTab_String_Void__Delegate", this, name);
    struct Tab {
        const char* name;
        int index;
        bool resetTask, resetTeam;
    };
    static constexpr Tab kTabs[] = {{"TaskToggle", 0, false, true},
                                    {"TeamToggle", 1, true, false},
                                    {"BattleTipsToggle", 2, true, true},
                                    {"BossHurtRankToggle", 3, true, true},
                                    {"MszcTipsToggle", 4, true, true}};
    for (const Tab& tab : kTabs) {
        if (name != tab.name) continue;
        _currnTaskOrTeamIndex = tab.index;
        if (tab.resetTask) _clickTaskNum = 0;
        if (tab.resetTeam) _clickTeamNum = 0;
        break;
    }
    ChangeLeftTogData();
    // The team details are filled in after the panels have been switched, and only for the team
    // tab.
    if (_currnTaskOrTeamIndex == 1) SetMainTeamInfo();
}

// Brings the panels in line with _currnTaskOrTeamIndex, which must be set beforehand. Indexes 2
// and 4 show none of the three panels switched here.
void Pad_MainGUI::ChangeLeftTogData() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeLeftTogData_Void__Delegate", this);
    if (TaskInfo) TaskInfo->SetActive(_currnTaskOrTeamIndex == 0);
    if (TeamInfo) TeamInfo->SetActive(_currnTaskOrTeamIndex == 1);
    ShowBossHurtRankPanle(_currnTaskOrTeamIndex == 3);
    // Sent for every index, not just the battle tab's, so a listener learns both when to show and
    // when to hide.
    PostUi<int>(kShowBattleInfo, _currnTaskOrTeamIndex);
}

void Pad_MainGUI::ShowBossHurtRankPanle(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowBossHurtRankPanle_Boolean_Void__Delegate", this, isShow);
    // A panel already in the wanted state is left alone, so refreshing the tabs again does not
    // repeat its show.
    if (!BossHurtRankObj || BossHurtRankObj->gameObject()->activeSelf() == isShow) return;
    // The rank's own show also repositions its list.
    if (auto* rank = dynamic_cast<BossHurtRankCalls*>(BossHurtRankObj.get()))
        rank->ShowPad(isShow);
    else
        BossHurtRankObj->gameObject()->SetActive(isShow);
}

void Pad_MainGUI::OnClickLeftArrow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickLeftArrow_Void__Delegate", this);
    // Flipped first, because the arrow, the slide and the event below all read the new state.
    _isShrink = !_isShrink;
    if (ArrowSpr) ArrowSpr->SetFlip(_isShrink ? UIBasicSprite::Flip::Horizontally : UIBasicSprite::Flip::Nothing);
    // Collapsing slides the panel 405 units to the left in 0.05 seconds; expanding brings it back
    // to the origin.
    if (LeftInfon) TweenPosition::Begin(LeftInfon, 0.05f, _isShrink ? engine::Vector3{-405, 0, 0} : engine::Vector3{0, 0, 0});
    // The event carries the opposite of _isShrink: true means the panel is expanded.
    PostUi<bool>(kTweenPosBattleInfo, !_isShrink);
    UISound();
}

void Pad_MainGUI::OnClickTaskTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickTaskTog_Void__Delegate", this);
    // The first click only counts, as it is the one that selects the tab; from the second on, the
    // task screen opens. SelectLeftTab sets the count back to 0 when a tab other than task is
    // chosen.
    if (++_clickTaskNum > 1) ShowPad_Task();
}

void Pad_MainGUI::ShowPad_Task() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowPad_Task_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("onbuttonclick");
    // Linkfun may be unset; then the click sound is heard but no screen opens.
    if (PadHost::Linkfun) PadHost::Linkfun("openui_task", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_MainGUI::OnClickOpenTeam() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickOpenTeam_Void__Delegate", this);
    // The count goes up before Linkfun is tested, so a click is counted even when no screen can be
    // opened. The first click opens nothing, as with the task tab.
    if (++_clickTeamNum > 1 && PadHost::Linkfun) PadHost::Linkfun("openui_padteam", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    UISound();
}
