// The main screen's task track: which tasks get an entry, the entry widgets reused from one
// refresh to the next by the identity of what they show, and the text of every kind of entry;
// around it the left area (its tabs, the extra entries, the chapter, the online-experience line)
// and the mission transfer icon.
#include <algorithm>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_false_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_maintasktime.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/guild/ClanData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/screens/missionTemplate.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/task.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UITools.h"
#include "features/task/CServicesTask.h"
#include "world/entity/PlayerManager.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "protocol/proto/world_boss.pb.h"
#include "features/bag/BagPacks.h"
#include "features/instance/CopyMapData.h"
#include "protocol/proto/red_packet.pb.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/BaseController.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "uikit/UIGrid.h"
#include "uikit/UIToggle.h"
#include "features/tutorial/missionChapter.h"

using namespace mainscreen;

namespace {
// Message id under which ProcessMainTask posts the main entry's finished text when the refresh was
// asked to go on to the next task.
constexpr uint16_t kSetNextTask = 39285;
// Logged when a fill asks for an entry and none is free, which means that fewer entries were
// reserved than the fills need.
constexpr const char* kPoolShort = "可使用的MissionTemplate不足！";
// Layer given to each entry that CheckAddItem creates.
constexpr int kEntryLayer = 23;
// Daily kinds that get an acceptable entry.
constexpr int32_t kAcceptableDailyKinds[] = {1, 2, 5, 8, 11, 16};
// Task id whose count from the mission data is the limit for weekRunDayTask in ProcessAcceptTask.
constexpr int32_t kWeekRunDayTask = 111;

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Replaces the first occurrence only: "Lv %s" with "50" becomes "Lv 50", and a second "%s" would
// stay. Text without the placeholder comes back unchanged.
std::string ReplaceFirst(std::string text, std::string_view what, const std::string& with) {
    if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// Keeps empty fields, so that positions hold: "7,,3" gives "7", "" and "3". An empty string gives
// one empty field, so the result always has at least one element.
std::vector<std::string> SplitKeep(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1) out.push_back(s.substr(start, at - start));
    out.push_back(s.substr(start));
    return out;
}
// Leaves out empty fields, so a trailing separator adds nothing: "a;;b;" gives "a" and "b".
// Positions shift when a field in the middle is empty; use SplitKeep where the index matters.
std::vector<std::string> SplitDrop(const std::string& s, char sep) {
    std::vector<std::string> out;
    for (std::string& p : SplitKeep(s, sep))
        if (!p.empty()) out.push_back(std::move(p));
    return out;
}

// Null when the table is not loaded or holds no such id; the fills test for it before using a row.
// The same goes for the three lookups below.
const T_base_game_task* GameRow(int32_t id) {
    const auto* t = LoadConfigManager::GameTaskContainer;
    return t ? t->dict.Get(id) : nullptr;
}
const T_base_daily_task* DailyRow(int32_t id) {
    const auto* t = LoadConfigManager::DailyTaskContainer;
    return t ? t->dict.Get(id) : nullptr;
}
const T_base_guild_task* GuildRow(int32_t id) {
    const auto* t = LoadConfigManager::GuildTaskContainer;
    // This table is keyed by text, so id 12 is looked up as "12".
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}
const T_base_false_task* FalseRow(int32_t id) {
    const auto* t = LoadConfigManager::FalseTaskContainer;
    return t ? t->dic.Get(id) : nullptr;
}

// The key is made from the record's pointer and not from its task id, so the code that counts a
// record and the code that fills it must pass the same object. A copy is a different object.
int Key(const void* record) { return PlayerTaskData::OwnerKey(record); }

// TrackKeys and ProcessClanTask both use this test, so the entries counted for guild tasks match
// the ones that get filled.
bool GuildShown(const Com::Message::GuildTaskMsg* m) { return m && (m->state() == 1 || m->state() == 2); }

void Show(const engine::Ref<missionTemplate>& e) {
    // Activates only an inactive entry, so one already on screen is not touched again.
    if (e && !e->gameObject()->activeSelf()) e->gameObject()->SetActive(true);
}
// The label's collider follows its text (a tap anywhere on the text runs its link).
void FitCollider(const engine::Ref<missionTemplate>& e) {
    if (e && e->desc) UITools::UpdateWidgetCollider(e->desc->gameObject());
}

// Can be null while no role is loaded; the callers test it and then skip the VIP texts.
const RoleInfo* Role() { return PlayerManager::characterInfo; }

// Whether a pointer still names one of the mission data's held game tasks.
bool HeldTask(const PlayerTaskData* p) {
    // Compares addresses and never reads through p, which is why it may be asked about a pointer
    // whose record is already gone.
    for (const auto& t : MissionData::Instance().mPlayerTask)
        if (&t == p) return true;
    return false;
}
// The same address test for offered tasks, whose records are held by smart pointers.
bool OfferedTask(const Com::Message::PlayerAcceptTaskMsg* p) {
    for (const auto& t : MissionData::Instance().mAcceptTask)
        if (t.get() == p) return true;
    return false;
}

// A guild entry's text: title, then the goal and progress (state 1) or the hand-in (state 2).
std::string GuildText(const T_base_guild_task& row, const Com::Message::GuildTaskMsg& msg, const std::string& state2Link,
                      std::string* link) {
    std::string progress;
    if (!msg.trackinfo().empty()) {
        // The third field is the progress and the second the goal: "7,10,3" gives "(3/10)".
        // SplitKeep holds the positions when a field is empty, and a field that is missing shows
        // as nothing.
        const std::vector<std::string> f = SplitKeep(msg.trackinfo(), ',');
        progress = "(" + (f.size() > 2 ? f[2] : std::string()) + "/" + (f.size() > 1 ? f[1] : std::string()) + ")";
    }
    const std::string id = std::to_string(row.TASK_ID);
    std::string text = "[FFCC26]" + T("tasktitle", "clantask") + "[-][FFFFFF]" + T("tasktitle", "clantask" + id) + "[-]\n";
    // State 1 gives the goal text and the row's link. In the other case the link is already inside
    // the text as state2Link, so the separate link is cleared.
    if (msg.state() == 1) {
        text += T("taskdesc", "clantask" + id) + progress;
        *link = row.LINK;
    } else {
        text += T("mission", "mistae_2") + state2Link;
        link->clear();
    }
    return text;
}
}  // namespace

PlayerTaskData* Pad_MainGUI::MainTask() const {
    CORV_HOTFIX_HOOK(PlayerTaskData*, "__Pad_MainGUI__MainTask_Object__Delegate", this);
    // The last type-1 task of the held tasks, as the list sort chose it.
    PlayerTaskData* main = nullptr;
    // The loop has no break, so with several type-1 tasks the last one wins. The pointer leads
    // into the mission data's own record and is good only as long as that record is held.
    for (auto& t : MissionData::Instance().mPlayerTask)
        if (t.Type == 1) main = &t;
    return main;
}

// The whole refresh: the lists named by the change flags, the pool, each kind's fill, the order.
void Pad_MainGUI::SetTaskData(bool isDoNext, uint32_t changed) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetTaskData_Boolean_UInt32_Void__Delegate", this, isDoNext, changed);
    lastTaskChange = changed;
    lastTaskDoNext = isDoNext;
    const bool main = changed & Change_zhuXianTask, branch = changed & Change_zhiXianTask,
               transfer = changed & Change_zhuanZhiTask, accept = changed & Change_canAcceptTask;
    // A changed list is emptied here because ProcessTaskLists appends to it. A list whose flag is
    // off keeps its records, and its entries keep the text of an earlier refresh.
    if (main) {
        _zhuXianTask.clear();
        _mainTimeTask = nullptr;
    }
    if (branch) _zhiXianTask.clear();
    if (transfer) _zhuanZhiTask.clear();
    if (accept) _canAcceptTask.clear();
    // Records the mission data dropped since the last refresh leave the kept lists (their
    // memory is gone; a kept pointer would read freed memory).
    std::erase_if(_zhuXianTask, [](PlayerTaskData* p) { return !HeldTask(p); });
    std::erase_if(_zhiXianTask, [](PlayerTaskData* p) { return !HeldTask(p); });
    std::erase_if(_zhuanZhiTask, [](PlayerTaskData* p) { return !HeldTask(p); });
    std::erase_if(_canAcceptTask, [](const Com::Message::PlayerAcceptTaskMsg* p) { return !OfferedTask(p); });
    // Claims are built anew on each refresh. What lasts between refreshes is the ownerHashCode in
    // each entry, by which GetUnusedMissionTemplate finds a record's former entry.
    usedTask_MissionTemplateDic.clear();
    unusedMissionTemplate.clear();
    // Without the list, the template or the parent no entry is touched, but the two layout calls
    // at the end still run.
    if (_taskList && _missionTemplate && BranchStoryList) {
        // The transfer flag goes before the branch flag, as the signature wants; all of them are
        // bools, so a swap would compile. The lists must be ready before CheckAddItem, which
        // counts their records to size the pool.
        ProcessTaskLists(main, transfer, branch, accept, false);
        CheckAddItem();
        // The fills take free entries from the front of the pool in this order, which is also the
        // order of the keys in TrackKeys.
        ProcessMainTask(isDoNext, main);
        ProcessMainTaskTime(main);
        ProcessZhuanZhiTask(transfer);
        ProcessUnopenedTask(changed & Change_unopenedTask);
        ProcessClanTask(changed & Change_ClanTask);
        ProcessDailyTask(changed & Change_dailyTask);
        ProcessAcceptTask(accept);
        ProcessExtTask(changed & Change_ExtTaskList);
        ProcessZhiXianTask(branch);
        // Entries the pool reserved but no fill used show nothing current: they hide.
        for (const engine::Ref<missionTemplate>& e : unusedMissionTemplate)
            if (e) e->gameObject()->SetActive(false);
        // Comes after the hiding, because only active entries are put in order; a leftover still
        // active could otherwise keep a place in the track.
        OrderEntriesByFill();
    }
    // Laid out last, when the texts, the active states and the child order are final.
    RepositionTable();
    ResetDownIconTable();
}

void Pad_MainGUI::ProcessTaskLists(bool isZhuXianTaskChange, bool isZhuanZhiTaskChange, bool isZhiXianTaskChange,
                                   bool isCanAcceptTaskChange, bool) {
    // Only lists whose flag is set are appended to. SetTaskData has emptied just those, and
    // appending to another would list its records twice.
    MissionData& data = MissionData::Instance();
    PlayerTaskData* main = nullptr;
    for (auto& t : data.mPlayerTask) {
        if (t.Type == 1) {
            if (isZhuXianTaskChange) _zhuXianTask.push_back(&t);
            main = &t;
        } else if (t.Type == 6 && isZhuanZhiTaskChange) {
            _zhuanZhiTask.push_back(&t);
        } else if (t.Type == 2 && isZhiXianTaskChange) {
            _zhiXianTask.push_back(&t);
        }
    }
    // The row depends on the main task, so it is searched for only when that changed; SetTaskData
    // has already reset it to null, and it stays null when no range fits.
    if (main && isZhuXianTaskChange) {
        if (const auto* table = LoadConfigManager::MainTaskTimeContainer) {
            // The row is bound by reference because its address is kept in _mainTimeTask; the
            // address of a loop copy would be dead after the loop.
            for (const T_base_maintasktime& row : table->list) {
                // Both ends belong to the range: a row from 100 to 120 covers tasks 100 and 120.
                // The first row that fits wins, so with overlapping ranges the table order
                // decides.
                if (row.TASKID <= main->TaskID && main->TaskID <= row.TASKID_1) {
                    _mainTimeTask = &row;
                    break;
                }
            }
        }
    }
    if (isCanAcceptTaskChange) {
        for (const auto& msg : data.mAcceptTask) {
            if (!msg) continue;
            // Offers other than type 3 are taken without a table test. Daily offers need a row of
            // a listed kind, so kind 5 passes while kind 3, or an id without a row, is left out.
            if (msg->type() != 3) {
                _canAcceptTask.push_back(msg.get());
                continue;
            }
            const T_base_daily_task* row = DailyRow(msg->taskid());
            if (row && std::find(std::begin(kAcceptableDailyKinds), std::end(kAcceptableDailyKinds), row->TYPE) !=
                           std::end(kAcceptableDailyKinds))
                _canAcceptTask.push_back(msg.get());
        }
    }
    // Sorted by task id, so that the branch entries come in the same order whatever order the
    // tasks were received in.
    if (isZhiXianTaskChange)
        std::stable_sort(_zhiXianTask.begin(), _zhiXianTask.end(),
                         [](const PlayerTaskData* a, const PlayerTaskData* b) { return a->TaskID < b->TaskID; });
}

// An item the pool counted but its fill skips: its claimed entry would keep an old text.
void Pad_MainGUI::HideClaimed(int key) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideClaimed_Int32_Void__Delegate", this, key);
    // A key without a claim needs nothing here: the free entry reserved for it stays unused and is
    // hidden at the end of SetTaskData.
    if (auto it = usedTask_MissionTemplateDic.find(key); it != usedTask_MissionTemplateDic.end() && it->second)
        it->second->gameObject()->SetActive(false);
}

int Pad_MainGUI::GetUnusedMissionTemplate(const std::vector<int>& ownerKeys) {
    CORV_HOTFIX_HOOK(int, "__Pad_MainGUI__GetUnusedMissionTemplate_List_Int32__Delegate", this, ownerKeys);
    int missing = 0;
    // Each key looks for the entry that showed its record before. A hit moves from the free list
    // to the claimed map, so no other record can take it, and a miss adds one to the count of
    // entries still needed.
    for (int key : ownerKeys) {
        // An entry already claimed is gone from the free list, so the same key given twice counts
        // as missing the second time.
        auto it = std::find_if(unusedMissionTemplate.begin(), unusedMissionTemplate.end(),
                               [key](const engine::Ref<missionTemplate>& e) { return e && e->ownerHashCode == key; });
        if (it == unusedMissionTemplate.end()) {
            ++missing;
            continue;
        }
        usedTask_MissionTemplateDic[key] = *it;
        unusedMissionTemplate.erase(it);
    }
    return missing;
}

void Pad_MainGUI::CheckAddItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckAddItem_Void__Delegate", this);
    unusedMissionTemplate.clear();
    // The argument true takes in inactive children as well, so entries hidden by an earlier
    // refresh are used again before new ones are created.
    std::vector<engine::Ref<missionTemplate>> all =
        BranchStoryList->gameObject()->GetComponentsInChildren<missionTemplate>(true);
    // The first entry is the fixed main entry, never pooled.
    if (!all.empty()) all.erase(all.begin());
    unusedMissionTemplate = std::move(all);

    // The keys cover the kinds that did not change, too. Their entries are thereby claimed and
    // kept out of the free list, and a changed kind can't overwrite them.
    const std::vector<int> keys = TrackKeys();
    const int need = GetUnusedMissionTemplate(keys);
    const int have = int(unusedMissionTemplate.size());
    // After the claims, need is the number of free entries wanted. With 5 free and 3 needed, the
    // last two are hidden and dropped; with 1 free and 3 needed, two are created.
    if (have > need) {
        for (int i = need; i < have; ++i)
            if (unusedMissionTemplate[i]) unusedMissionTemplate[i]->gameObject()->SetActive(false);
        unusedMissionTemplate.resize(need);
    } else {
        for (int i = have; i < need; ++i) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(_missionTemplate, BranchStoryList);
            // If no copy can be made the pool stays short, and GetMissionTemplate then logs the
            // shortage and returns an empty reference.
            if (!go) break;
            go->SetActive(true);
            go->SetLayer(kEntryLayer);
            go->SetName("mission");
            go->transform()->SetLocalScale({1, 1, 1});
            // Only a copy that carries the component joins the pool, so a fill can use what it
            // takes without looking the component up again.
            if (engine::Ref<missionTemplate> e = go->GetComponent<missionTemplate>()) unusedMissionTemplate.push_back(e);
        }
    }
}

// Serves both to count the needed entries and to set their final order. It has to list the same
// records the fills draw, in the fills' order; a new kind of entry needs a place here as well as
// in SetTaskData.
std::vector<int> Pad_MainGUI::TrackKeys() const {
    CORV_HOTFIX_HOOK(std::vector<int>, "__Pad_MainGUI__TrackKeys_List__Delegate", this);
    const MissionData& data = MissionData::Instance();
    std::vector<int> keys;
    if (_mainTimeTask) keys.push_back(Key(_mainTimeTask));
    for (const PlayerTaskData* t : _zhuanZhiTask) keys.push_back(Key(t));
    for (const PlayerTaskData& t : data.mUnopenedTask) keys.push_back(Key(&t));
    if (const ClanData* clan = GameDataManager::clanData.get()) {
        if (GuildShown(clan->CurrentAcceptShaerTask.get())) keys.push_back(Key(clan->CurrentAcceptShaerTask.get()));
        for (const auto& m : clan->myGuildTask)
            if (GuildShown(m.get())) keys.push_back(Key(m.get()));
    }
    // Bound by reference, since the key comes from the record's own address and a copy would give
    // a key that no fill asks for.
    for (const auto& t : data.mDailyTask) keys.push_back(Key(&t));
    for (const auto* m : _canAcceptTask) keys.push_back(Key(m));
    for (const auto& [id, ext] : ExtTaskList) keys.push_back(Key(&ext));
    for (const PlayerTaskData* t : _zhiXianTask) keys.push_back(Key(t));
    return keys;
}

// The pool hands a record the entry it had before, else the first free one, so which child
// shows which record depends on the refreshes before (and on where records were allocated).
// Entries the table's order ties keep their child order: putting them in the fill order makes
// the same tasks give the same track every run.
void Pad_MainGUI::OrderEntriesByFill() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OrderEntriesByFill_Void__Delegate", this);
    if (!BranchStoryList) return;
    std::vector<engine::Transform*> rows;
    for (engine::Transform* child : BranchStoryList->children()) {
        const engine::Ref<missionTemplate> e = child->gameObject()->GetComponent<missionTemplate>();
        // The fixed main entry and hidden entries are left out, so only visible track entries get
        // a new place.
        if (e && !e->IsMainTask && e->gameObject()->activeSelf()) rows.push_back(child);
    }
    int next = 1;  // the fixed main entry stays first
    for (int key : TrackKeys()) {
        auto it = std::find_if(rows.begin(), rows.end(), [key](engine::Transform* t) {
            return t->gameObject()->GetComponent<missionTemplate>()->ownerHashCode == key;
        });
        // A record without a visible entry uses up no place: for keys A, B and C with B hidden, A
        // goes to index 1 and C to index 2.
        if (it == rows.end()) continue;
        (*it)->SetSiblingIndex(next++);
        // A placed row leaves the list, so the same entry can't be moved a second time.
        rows.erase(it);
    }
}

engine::Ref<missionTemplate> Pad_MainGUI::GetMissionTemplate(int key) {
    CORV_HOTFIX_HOOK(engine::Ref<missionTemplate>, "__Pad_MainGUI__GetMissionTemplate_Int32_Object__Delegate", this,
                     key);
    // A claimed entry stays in the map and is given again on a second call. A free one is removed
    // from the pool and not entered in the map, so each fill must ask once per record.
    if (auto it = usedTask_MissionTemplateDic.find(key); it != usedTask_MissionTemplateDic.end()) return it->second;
    if (unusedMissionTemplate.empty()) {
        engine::LogError(kPoolShort);
        return {};
    }
    engine::Ref<missionTemplate> e = unusedMissionTemplate.front();
    unusedMissionTemplate.erase(unusedMissionTemplate.begin());
    return e;
}

void Pad_MainGUI::ProcessMainTask(bool IsDoNext, bool isZhuXianTaskChange) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessMainTask_Boolean_Boolean_Void__Delegate", this, IsDoNext,
                     isZhuXianTaskChange);
    if (!isZhuXianTaskChange) return;
    // The main entry is found by name below the task list and not taken from the pool, so it needs
    // no key and no claim.
    engine::Ref<engine::Transform> mainGo = _taskList->transform()->FindDeep("mainmission");
    engine::Ref<missionTemplate> mainEntry = mainGo ? mainGo->gameObject()->GetComponent<missionTemplate>() : nullptr;
    for (PlayerTaskData* task : _zhuXianTask) {
        if (mainGo) mainGo->gameObject()->SetActive(true);
        const T_base_game_task* row = GameRow(task->TaskID);
        // A task whose row is missing leaves the old text standing, though the entry has been
        // switched on by then.
        if (!row || !mainEntry) continue;
        _tempTaskId = task->TaskID;
        std::string text = MissionData::GetBaseGameTaskTitle(task->Type, row, false);
        const std::string key = "maintaskdes_" + std::to_string(task->TaskID);
        const std::string d = T("maintask", key);
        // The description is added only when it is not empty and the language data really lists
        // the key, so a reply given for an unlisted key does not reach the screen.
        if (!d.empty() && LoadConfigManager::languageDatabase &&
            LoadConfigManager::languageDatabase->ContainsKey("maintask", key))
            text += "[fffcaf]" + d + "[-]" + "\n";
        // Compares the row the entry still shows with the new one, so it must run before
        // SetGameTaskInfo hands over the new row. A first fill, with no earlier row, plays no
        // effect.
        if (mainEntry->mainTaskCof && mainEntry->mainTaskCof->GAME_TASK_ID != row->GAME_TASK_ID && !IsMainTaskLimitLevel() &&
            mainMissionEffect) {
            mainMissionEffect->SetActive(true);
            engine::Ref<engine::GameObject> effect = mainMissionEffect;
            // The callback holds its own reference to the effect and not the panel, so it uses no
            // member of the panel when it fires later.
            TimerManager::Main().doOnce(4000, common::Action([effect] {
                if (effect) effect->SetActive(false);
            }));
        }
        // Called while the text is only the title and the optional description; the goal text is
        // appended afterwards and does not count for the position. The other task fills keep this
        // order too.
        mainEntry->SetDianPos(text);
        text += "      " + MissionData::GetBaseTaskFunDesc(row, task);
        mainEntry->SetGameTaskInfo(text, row, task, true);
        FitCollider(mainEntry);
        // Posted after the entry is filled, with the whole text including the goal.
        if (IsDoNext) {
            PostUi(kSetNextTask, text);
        }
        if (Pad_Tutorial::Current) Pad_Tutorial::Current->CheckTutorial(false);
        ShowChangeTips(row->CHANGE_TYPE == 1, _tempTaskId);
    }
    // Asks the mission data and not _zhuXianTask, so the waiting text appears only when no type-1
    // task is held at all. A non-null entry also means mainGo was found, so it can be used below
    // without a test.
    if (MainTask() || !mainEntry) return;
    // No main task held: the next one and the level it waits for.
    mainGo->gameObject()->SetActive(true);
    const T_base_game_task* row = GameRow(MissionData::Instance().GameTaskID);
    if (!row) return;
    const std::string level = std::to_string(row->LEVEL);
    // The level is used twice: in place of "%s" in the general text and as the end of a second
    // key. Level 50 reads "mismaxlv_50".
    std::string text = MissionData::GetBaseGameTaskTitle(row->TYPE, row, false) +
                       ReplaceFirst(T("taskpanel", "mismaxlv"), "%s", level) + T("taskpanel", "mismaxlv_" + level);
    // There is no task behind this text, so the entry gets neither row nor record.
    mainEntry->SetGameTaskInfo(text, nullptr, nullptr, false);
    FitCollider(mainEntry);
}

void Pad_MainGUI::ProcessMainTaskTime(bool isZhuXianTaskChange) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessMainTaskTime_Boolean_Void__Delegate", this, isZhuXianTaskChange);
    const PlayerTaskData* main = MainTask();
    if (!isZhuXianTaskChange || !main || !_mainTimeTask) return;
    const int key = Key(_mainTimeTask);
    // A claimed entry already shows this row from an earlier refresh and keeps its text, so only a
    // row new to the track takes a free entry.
    if (usedTask_MissionTemplateDic.count(key)) return;
    if (!(_mainTimeTask->TASKID <= main->TaskID && main->TaskID <= _mainTimeTask->TASKID_1)) return;
    if (unusedMissionTemplate.empty()) {
        engine::LogError(kPoolShort);
        return;
    }
    engine::Ref<missionTemplate> e = unusedMissionTemplate.front();
    unusedMissionTemplate.erase(unusedMissionTemplate.begin());
    Show(e);
    // The key goes to the entry together with the row, so that the next refresh can match the two
    // again.
    e->SetMainTimeInfo(_mainTimeTask, key);
    FitCollider(e);
}

void Pad_MainGUI::ProcessZhuanZhiTask(bool change) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessZhuanZhiTask_Boolean_Void__Delegate", this, change);
    if (!change) return;
    for (PlayerTaskData* task : _zhuanZhiTask) {
        const T_base_game_task* row = GameRow(task->TaskID);
        if (!row) {
            // TrackKeys counted this task, so its claimed entry has to be hidden, or the track
            // would go on showing the old text.
            HideClaimed(Key(task));
            continue;
        }
        engine::Ref<missionTemplate> e = GetMissionTemplate(Key(task));
        if (!e) continue;
        Show(e);
        std::string text = MissionData::GetBaseGameTaskTitle(task->Type, row, false);
        e->SetDianPos(text);
        text += "      " + MissionData::GetBaseTaskFunDesc(row, task);
        // A transfer goal whose part is done (fourth field equal to the third) is handed in at once.
        if (row->FUN_TYPE == 20) {
            // Parts are split by ';' and their fields by ','. A part "1,5,10,10" has equal third
            // and fourth fields and is submitted; "1,5,10,4" is not. The fields are compared as
            // text, and parts with fewer than four are passed over.
            for (const std::string& part : SplitDrop(task->CurrentTrack, ';')) {
                const std::vector<std::string> f = SplitDrop(part, ',');
                if (f.size() > 3 && f[3] == f[2]) CServicesTask::SendSubmitTask(task->TaskID);
            }
        }
        e->SetGameTaskInfo(text, row, task, true);
        FitCollider(e);
    }
}

void Pad_MainGUI::ProcessUnopenedTask(bool change) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessUnopenedTask_Boolean_Void__Delegate", this, change);
    MissionData& data = MissionData::Instance();
    data.canEnter = false;
    if (!change) return;
    for (const PlayerTaskData& task : data.mUnopenedTask) {
        const T_base_false_task* row = FalseRow(task.TaskID);
        if (!row) {
            HideClaimed(Key(&task));
            continue;
        }
        engine::Ref<missionTemplate> e = GetMissionTemplate(Key(&task));
        if (!e) continue;
        Show(e);
        const std::string id = std::to_string(row->ID);
        // Name, description and a level line, each on its own line; the row's DISAPPEAR value
        // replaces "{0}" in the last.
        const std::string text = T("false_mission", "name" + id) + "\n" + T("false_mission", "desc" + id) + "\n" +
                                 ReplaceFirst(T("false_mission", "level"), "{0}", std::to_string(row->DISAPPEAR));
        // No row or record is given to the entry, only the text and the key that ties it to this
        // task.
        e->SetDailyTaskInfo(text, Key(&task), nullptr, nullptr);
        FitCollider(e);
    }
}

void Pad_MainGUI::ProcessClanTask(bool change) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessClanTask_Boolean_Void__Delegate", this, change);
    const ClanData* clan = GameDataManager::clanData.get();
    if (!change || !clan) return;
    // Shared by both kinds of guild task, which differ only in the link shown in state 2. It
    // returns false when no entry could be had.
    const auto fill = [this](const Com::Message::GuildTaskMsg& msg, const T_base_guild_task& row,
                             const char* state2Link) -> bool {
        engine::Ref<missionTemplate> e = GetMissionTemplate(Key(&msg));
        if (!e) return false;
        Show(e);
        std::string link;
        const std::string text = GuildText(row, msg, state2Link, &link);
        e->SetGuildTaskInfo(text, link, &row, &msg, Key(&msg));
        FitCollider(e);
        return true;
    };
    if (const Com::Message::GuildTaskMsg* shared = clan->CurrentAcceptShaerTask.get(); GuildShown(shared)) {
        if (const T_base_guild_task* row = GuildRow(shared->guildtaskid()))
            if (!fill(*shared, *row, "[url=openui_clan_2_5_2][/url]")) return;
    }
    for (const auto& m : clan->myGuildTask) {
        // The same filter as in TrackKeys. A task in another state was never counted, so it holds
        // no claim that would have to be hidden.
        if (!GuildShown(m.get())) continue;
        if (const T_base_guild_task* row = GuildRow(m->guildtaskid()))
            fill(*m, *row, "[url=openui_clan_2_5][/url]");
        else
            HideClaimed(Key(m.get()));
    }
}

void Pad_MainGUI::ProcessDailyTask(bool change) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessDailyTask_Boolean_Void__Delegate", this, change);
    if (!change) return;
    MissionData& data = MissionData::Instance();
    data.canEnter = false;
    const RoleInfo* role = Role();
    // The mission data's own list, by task id (a list sort keeps every record where it is, so
    // the entries claimed by record stay theirs).
    data.mDailyTask.sort([](const PlayerTaskData& a, const PlayerTaskData& b) { return a.TaskID < b.TaskID; });
    for (auto& task : data.mDailyTask) {
        // Only type 3 belongs here. Another type is logged, and its entry is hidden because
        // TrackKeys counted it without looking at the type.
        if (task.Type != 3) {
            engine::LogInfo("不是日常任务，类型为" + std::to_string(task.Type));
            HideClaimed(Key(&task));
            continue;
        }
        const T_base_daily_task* row = DailyRow(task.TaskID);
        if (!row || row->FUN_TYPE == 61) {
            // A row with FUN_TYPE 61 gets no entry; its presence is noted in canEnter instead,
            // which was set to false before the loop.
            if (row) data.canEnter = true;
            HideClaimed(Key(&task));
            continue;
        }
        engine::Ref<missionTemplate> e = GetMissionTemplate(Key(&task));
        if (!e) continue;
        Show(e);
        std::string text = MissionData::GetDailyTaskTitle(row, false);
        // The tip is added for kind 11 at VIP level 0 only, and before SetDianPos, so it counts as
        // part of the title there.
        if (row->TYPE == 11 && role && role->viplvl == 0) text += T("dailymission", "vipWeekTips");
        e->SetDianPos(text);
        text += "     " + MissionData::GetDailyTaskFunDesc(row, &task);
        e->SetDailyTaskInfo(text, Key(&task), row, &task);
        FitCollider(e);
    }
}

void Pad_MainGUI::ProcessAcceptTask(bool change) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessAcceptTask_Boolean_Void__Delegate", this, change);
    if (!change) return;
    const std::string accept = T("taskpanel", "accept");
    // Builds the tap link for an offer: id 305 with suffix "_1" gives a url of AutoMis_305_1,
    // followed by the accept text. Game tasks pass an empty suffix.
    const auto autoLink = [&accept](int32_t id, const char* suffix) {
        return "[e0efff][url=AutoMis_" + std::to_string(id) + suffix + "][/url][-]" + accept;
    };
    const RoleInfo* role = Role();
    const MissionData& data = MissionData::Instance();
    for (const Com::Message::PlayerAcceptTaskMsg* msg : _canAcceptTask) {
        std::string text;
        if (msg->type() == 3) {
            const T_base_daily_task* row = DailyRow(msg->taskid());
            // Only classified daily kinds reach this list; a row gone since is left out.
            if (!row) {
                HideClaimed(Key(msg));
                continue;
            }
            text = MissionData::GetDailyTaskTitle(row, false);
            if (row->TYPE == 11) {
                if (role && role->viplvl >= 5) text += T("dailymission", "vipWeekTips");
                const int32_t days = data.GetDailyTaskCount(kWeekRunDayTask);
                // Below the limit the entry carries the link: with a limit of 7, six done still
                // gives one and seven gives the count text. Without a role the count text is shown
                // too.
                if (role && role->weekRunDayTask < days)
                    text += autoLink(msg->taskid(), "_1");
                else
                    text += "[e0efff]" + ReplaceFirst(T("missiondata", "dayruntask"), "{0}", std::to_string(days));
            } else if (row->TYPE == 1 || row->TYPE == 2 || row->TYPE == 16) {
                text += "[e0efff][url=openui_task_3][/url][-]" + accept;
            } else {
                text += autoLink(msg->taskid(), "_1");
            }
        } else {
            // An offer without a row still gets an entry, but one that holds just the link and no
            // title.
            if (const T_base_game_task* row = GameRow(msg->taskid()))
                text = MissionData::GetBaseGameTaskTitle(msg->type(), row, false);
            text += autoLink(msg->taskid(), "");
        }
        engine::Ref<missionTemplate> e = GetMissionTemplate(Key(msg));
        if (!e) continue;
        Show(e);
        // The offer itself is not handed over, only the key made from it, which lets the next
        // refresh find this entry again.
        e->SetDailyTaskInfo(text, Key(msg), nullptr, nullptr);
        FitCollider(e);
    }
}

void Pad_MainGUI::ProcessExtTask(bool change) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessExtTask_Boolean_Void__Delegate", this, change);
    if (!change) return;
    // The record is taken by reference so that its key equals the one TrackKeys made; a copied
    // record would have another address.
    for (const auto& [id, ext] : ExtTaskList) {
        engine::Ref<missionTemplate> e = GetMissionTemplate(Key(&ext));
        if (!e) continue;
        Show(e);
        e->SetDailyTaskInfo(ext.ExtTaskLink + ext.ExtTaskName + ext.ExtTaskMsg, Key(&ext), nullptr, nullptr);
        FitCollider(e);
    }
}

void Pad_MainGUI::ProcessZhiXianTask(bool change) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ProcessZhiXianTask_Boolean_Void__Delegate", this, change);
    if (!change) return;
    for (PlayerTaskData* task : _zhiXianTask) {
        engine::Ref<missionTemplate> e = GetMissionTemplate(Key(task));
        if (!e) continue;
        Show(e);
        std::string text;
        const T_base_game_task* row = GameRow(task->TaskID);
        // Unlike the transfer fill, a missing row does not hide the entry: it is filled with an
        // empty text and a null row.
        if (row) {
            text = MissionData::GetBaseGameTaskTitle(task->Type, row, false);
            e->SetDianPos(text);
            text += "      " + MissionData::GetBaseTaskFunDesc(row, task);
        }
        e->SetGameTaskInfo(text, row, task, true);
        FitCollider(e);
    }
}

void Pad_MainGUI::AddExtMissionItem(const std::string& name, const std::string& text, const std::string& link,
                                    int activityId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AddExtMissionItem_String_String_String_Int32_Void__Delegate", this, name,
                     text, link, activityId);
    // The first text given for an activity stays: a second call with the same id changes nothing
    // and sends no request. To replace it, remove the item first.
    if (ExtTaskList.count(activityId)) return;
    ExtTaskList[activityId] = ExtTaskShow{name, link, text};
    // Nothing is drawn here. The new item becomes visible when SetTaskData runs with the flag for
    // extra tasks set.
    CServicesTask::SendGetPlayerTaskList();
}

void Pad_MainGUI::MiusExtMissionItem(int activityId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__MiusExtMissionItem_Int32_Void__Delegate", this, activityId);
    // An id that was not listed removes nothing, and then no request is sent either.
    if (ExtTaskList.erase(activityId) == 0) return;
    CServicesTask::SendGetPlayerTaskList();
}

void Pad_MainGUI::PlayMissonCompleteEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PlayMissonCompleteEffect_Void__Delegate", this);
    Sound("renwuwancheng");
}

void Pad_MainGUI::CheckChapterShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckChapterShow_Void__Delegate", this);
    if (missionChapter) missionChapter->Updata();
}

void Pad_MainGUI::RefrashSelectMissionColor(int taskId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RefrashSelectMissionColor_Int32_Void__Delegate", this, taskId);
    if (!BranchStoryList) return;
    // The entry of that index is outlined in green, every other one is plain.
    for (int i = 0; i < BranchStoryList->childCount(); ++i) {
        engine::Ref<engine::Transform> child = BranchStoryList->GetChild(i);
        engine::Ref<missionTemplate> entry = child ? child->gameObject()->GetComponent<missionTemplate>() : nullptr;
        // Children without an entry component or a label are passed over. The fixed main entry is
        // a child as well and is coloured by the same rule.
        if (!entry || !entry->desc) continue;
        const bool selected = entry->missionIndex == taskId;
        entry->desc->SetEffectStyle(selected ? UILabel::Effect::Outline8 : UILabel::Effect::None);
        entry->desc->SetEffectColor(selected ? engine::Color::green() : engine::Color::white());
    }
}

void Pad_MainGUI::RefreshOnlineExpInfo(int64_t exp) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RefreshOnlineExpInfo_Int64_Void__Delegate", this, exp);
    // Hidden first in each case, so a value below the threshold leaves the notice off: 9999 hides
    // it and 10000 can show it.
    if (Online_ExpObj) Online_ExpObj->SetActive(false);
    // The next auto-game label update hides the notice again when auto-game is off.
    OnAutoStateChange = common::Delegate<bool>::Bind<&Pad_MainGUI::OnAutoGameChange>(this);
    if (exp >= 10000) {
        // The notice needs auto-fight, a place outside an instance and a map that allows it. The
        // texts below are set even when it stays hidden.
        if (Online_ExpObj && isAutoFight() && !CopyMapData::Instance().CheckInInstance() && CheckShowOnlineExpMap())
            Online_ExpObj->SetActive(true);
        SetText(OnlineExpInfo, common::StringFormat::Format(common::GameTexts::Language("maingui", "onlineExpInfo"),
                                                           std::to_string(exp)));
        if (OnlineExpVipInfo) {
            OnlineExpVipInfo->gameObject()->SetActive(false);
            const RoleInfo* role = PlayerManager::characterInfo;
            // The extra VIP line is for levels 0 to 4; it is switched off beforehand, so from
            // level 5 on, or without a role, it stays off.
            if (role && role->viplvl <= 4) {
                OnlineExpVipInfo->gameObject()->SetActive(true);
                OnlineExpVipInfo->SetText(common::GameTexts::Language("maingui", "onlineExpVipInfo"));
            }
        }
        if (OnlineExpGrid) {
            // Done after the VIP line has been switched, so that the layout sees which lines are
            // active.
            OnlineExpGrid->Reposition();
            OnlineExpGrid->SetRepositionNow(true);
        }
    }
    ResetDownIconTable();
}

void Pad_MainGUI::ChangeTransferExpInstance(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeTransferExpInstance_Boolean_Void__Delegate", this, show);
    // Inside such an instance the shape change and the pad switch are off.
    if (playerskillusec) {
        // The two buttons are the inverse of show, so leaving with false brings them back.
        if (playerskillusec->ShapeChangeBtn) playerskillusec->ShapeChangeBtn->SetActive(!show);
        if (playerskillusec->switchSkillPad) playerskillusec->switchSkillPad->SetActive(!show);
    }
    if (BaseController* major = BaseController::MainCharacter)
        if (major->components && major->components->equipModelMgr) major->components->equipModelMgr->RefreshEquips();
}

void Pad_MainGUI::ShowMainMisArrow(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowMainMisArrow_Boolean_Void__Delegate", this, show);
    if (!misArrow) return;
    misArrow->SetActive(show);
    // Hiding ends here and leaves the tween's path as it was; the path is worked out anew each
    // time the arrow is shown.
    if (!show) return;
    // The arrow nods beside the track's first entry, lower while the chapter banner takes the top.
    if (engine::Ref<TweenPosition> tween = misArrow->GetComponent<TweenPosition>()) {
        const float y = missionChapter && missionChapter->gameObject()->activeSelf() ? -38.0f : 17.0f;
        tween->from = engine::Vector3(290, y, 0);
        tween->to = engine::Vector3(297, y, 0);
    }
}

void Pad_MainGUI::SetLeftInfoActiveSelf(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLeftInfoActiveSelf_Boolean_Int32_Void__Delegate", this, isShow, type);
    if (LeftInfon) LeftInfon->SetActive(isShow);
    // Type 1 keeps the arrow box visible while the info itself is hidden; with another type the
    // two go on and off together.
    if (LeftArrowCheckBox) LeftArrowCheckBox->SetActive(isShow || type == 1);
}

void Pad_MainGUI::SetLeftAllInfo(bool isShow, int posY) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLeftAllInfo_Boolean_Int32_Void__Delegate", this, isShow, posY);
    // The height is stored even when the node is missing, and x and z keep their cached values.
    CacheLeftPos.y = float(posY);
    if (!LeftAllInfon) return;
    LeftAllInfon->transform()->SetLocalPosition(CacheLeftPos);
    LeftAllInfon->SetActive(isShow);
}

void Pad_MainGUI::SetLeftGuildBackInfoShow(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLeftGuildBackInfoShow_Int32_Void__Delegate", this, index);
    // The chosen page's toggle goes on and its change actions switch the left area to that page.
    // As a toggle's value does, an exclusive toggle is never switched off directly: switching
    // the chosen one on switches its group off.
    for (size_t i = 0; i < CopyMapTogObj.size(); ++i) {
        engine::Ref<UIToggle> toggle = CopyMapTogObj[i] ? CopyMapTogObj[i]->GetComponent<UIToggle>() : nullptr;
        if (!toggle) continue;
        // An index outside the list, such as -1, switches no toggle on; ungrouped toggles, and
        // those that may be none, are then all switched off.
        const bool on = int(i) == index;
        if (!on && toggle->group != 0 && !toggle->optionCanBeNone) continue;
        toggle->Set(on, true);
    }
}

void Pad_MainGUI::SetLeftToggleShow(const std::vector<int32_t>& args) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetLeftToggleShow_List_Void__Delegate", this, args);
    for (size_t i = 0; i < CopyMapTogObj.size(); ++i) {
        // An empty list means the default, the first two tabs. Otherwise the list names the tabs
        // to show: {1, 3} shows tabs 1 and 3 and moves out the others, and an index without a tab
        // is ignored.
        const bool show = args.empty() ? i < 2 : std::find(args.begin(), args.end(), int32_t(i)) != args.end();
        MoveOutOrBack(CopyMapTogObj[i], show);
    }
}

void Pad_MainGUI::ResetDownIconTable() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ResetDownIconTable_Void__Delegate", this);
    if (DownIconGrid) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        // The icon row moves up from 120 to 216 while tips are active, so it has to be laid out
        // again when that changes.
        const float y = tips && tips->CheckHasActiveTips() ? 216.0f : 120.0f;
        DownIconGrid->gameObject()->transform()->SetLocalPosition({-28, y, 0});
        DownIconGrid->Reposition();
    }
    if (TransferIcon) {
        // The icon's height is read after the grid has been laid out and is kept; only x and z are
        // fixed, at 7 and 0.
        engine::Vector3 p = TransferIcon->transform()->localPosition();
        TransferIcon->transform()->SetLocalPosition({7, p.y, 0});
    }
}

void Pad_MainGUI::SetTransferIconActive(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetTransferIconActive_Boolean_Void__Delegate", this, show);
    if (TransferIcon) TransferIcon->SetActive(show);
    // The layout follows the switch, so the row is arranged with the icon's new state.
    ResetDownIconTable();
}

void Pad_MainGUI::SetMoveToNpcTransferIconState(bool isShow, std::function<void()> action, int npcId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetMoveToNpcTransferIconState_Boolean_Action_Int32_Void__Delegate", this,
                     isShow, action, npcId);
    // Each kind of target clears the ones the icon's tap would try first, so the tap pays for
    // this target and not an older one (the guild task stays: it ranks above the walk).
    _transferAction = std::move(action);
    // The target is replaced whether isShow is true or false, so hiding the icon with an empty
    // action also drops the earlier walk.
    _transferNpcId = npcId;
    _transferPtd = nullptr;
    _transferGameTask = nullptr;
    _transferDailyTask = nullptr;
    SetTransferIconActive(isShow);
}

void Pad_MainGUI::SetMissionTransferIconState(bool isShow, const PlayerTaskData* task, const T_base_game_task* mainTask,
                                              const T_base_daily_task* dailyTask) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetMissionTransferIconState_Boolean_PlayerTaskData_T_base_game_task_T_base_daily_task_Void__Delegate",
                     this, isShow, task, mainTask, dailyTask);
    // The records live in the mission data; the guild task and the NPC walk are dropped.
    _transferPtd = task ? std::make_shared<const PlayerTaskData>(*task) : nullptr;
    // The task record above is copied, but the table rows are kept as plain pointers, so the rows
    // have to outlive the icon's use of them.
    _transferGameTask = mainTask;
    _transferDailyTask = dailyTask;
    _transferGuildTask = nullptr;
    _transferAction = nullptr;
    SetTransferIconActive(isShow);
}

void Pad_MainGUI::SetGuildMissionTransferIconState(bool isShow, const Com::Message::GuildTaskMsg* task,
                                                   const T_base_guild_task* row) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetGuildMissionTransferIconState_Boolean_GuildTaskMsg_T_base_guild_task_Void__Delegate",
                     this, isShow, task, row);
    // The task rows and the NPC walk are dropped (the task record itself stays, unused without
    // its rows), so the tap pays for the guild task.
    _transferGuildPtd = task ? std::make_shared<const Com::Message::GuildTaskMsg>(*task) : nullptr;
    // The row is what marks the guild task as the target: SetMissionTransferIconState clears this
    // pointer and leaves the copied record.
    _transferGuildTask = row;
    _transferGameTask = nullptr;
    _transferDailyTask = nullptr;
    _transferAction = nullptr;
    SetTransferIconActive(isShow);
}

void Pad_MainGUI::OnClickTransfer(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickTransfer_GameObject_Void__Delegate", this, go);
    // VIP 3 and above transfer for free; below, one transfer item pays (the buy tip when none).
    const RoleInfo* role = PlayerManager::characterInfo;
    // The test "above 2" means level 3 and up. Without a role this branch is skipped and the item
    // count decides.
    if (role && role->viplvl > 2)
        SendBuyTransfer(true);
    else if (BagPacks::Instance().GetItemNum(config::GeneralValues::TryGetInt("TransferItemId").value_or(0)) < 1) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            // Buying in the tip adds the transfer to the bag's answer of that purchase.
            tips->ShowBuyAttrTipPad(true, 533306, true, [] {
                BagPacks& bag = BagPacks::Instance();
                // The earlier callback is moved into the new one and called first, so its work is
                // still done. The panel is looked up when the answer comes and not captured, since
                // it may be gone by then.
                bag._buy_callback = [before = std::move(bag._buy_callback)](int32_t itemId) {
                    if (before) before(itemId);
                    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->SendBuyTransfer(false);
                };
            });
    } else
        SendBuyTransfer(true);
    // The icon goes off after each tap, also when the buy tip was opened and no transfer has been
    // sent yet.
    if (TransferIcon) TransferIcon->SetActive(false);
}
