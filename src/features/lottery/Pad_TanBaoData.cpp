/*
 * Turns the hunt table into hunt items and keeps their clue counts, collection flags and the
 * current hunt's state in step with the server's replies. InitData has to run before collection
 * replies, because UpdateCollectState only marks items that already exist. Each reply handler
 * stores its values and posts UI messages; the red-dot checks then compute their answers from the
 * stored state, the clue bag and the item limits. Progress is not stored here: it is worked out
 * from the task in MissionData's mTanBaoTask, the daily-task rows and the cumulative percentages
 * of the item's chain.
 */
#include "features/lottery/Pad_TanBaoData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_tanbao.h"
#include "engine/Log.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/treasure_hunt.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"

namespace {
// The name is the key that Get() and the hunt shop look this object up by, so all of them have to
// change together.
const PadDataManager::Registration<Pad_TanBaoData> kRegistration("TanBaoData");

// The main screen's hunt notice.
constexpr auto kUpdateTanBaoTip = MainGuiEvents::UpdateTanBaoTip;

void PostTab(TanbaoTogEnum tab) { PostUi<TanbaoTogEnum>(PadTanBaoEvents::CheckPadRed, tab); }

// Order and repeated keys are kept. When the pairs are applied one after another, the last pair of
// a repeated key wins.
std::vector<std::pair<int32_t, int32_t>> Pairs(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Com::Message::IntIntMapMsg& p : list) out.emplace_back(p.key(), p.value());
    return out;
}

// Clearing the shared task changes what the items report: without it GetCurPro gives 100 and
// UpdateEventState marks the tasks of a chain as done (2).
void DropHuntTask() {
    MissionData::Instance().mTanBaoTask.reset();
    PostUi(kUpdateTanBaoTip);
}

// Reward and cost texts: "kind,field,...;..." records, one item each (empty when not an item).
std::vector<BagItemPtr> Items(const std::string& text) {
    // Empty records are skipped, so a trailing ";" adds nothing. Every other record takes one slot
    // even when no item could be made, so readers have to check each pointer.
    std::vector<BagItemPtr> out;
    for (const std::string& record : ExtensionMethods::StringSplit(text, ";")) {
        if (record.empty()) continue;
        const std::vector<std::string> fields = ExtensionMethods::StringSplit(record, ",");
        out.push_back(UIUtilityHost::GetBagItem ? UIUtilityHost::GetBagItem(fields, false) : BagItemPtr());
    }
    return out;
}

// Records with fewer than two fields are dropped. A TASK_INFO of "5001,30;5002,70;5003,100" gives
// three chained tasks whose numbers are running totals, not shares; GetEventPro takes the
// difference. The owner stays null here and is set by InitData.
Pad_TanBaoData::TanBaoItem MakeItem(const T_base_tanbao& row) {
    Pad_TanBaoData::TanBaoItem item;
    item.ItemID = row.ITEM_ID;
    item.ReqNum = row.ITEM_NUM;
    item.LimitLvl = row.LIMIT_LEVEL;
    for (const std::string& record : ExtensionMethods::StringSplit(row.TASK_INFO, ";")) {
        const std::vector<std::string> f = ExtensionMethods::StringSplit(record, ",");
        if (f.size() < 2) continue;
        const int32_t task = ExtensionMethods::ToInt(f[0]);
        item.TanBaoEvents.Set(task, Pad_TanBaoData::TanBaoEvent{task, ExtensionMethods::ToInt(f[1]), 0});
    }
    item.HalfReward = Items(row.TASK_REWARD);
    item.FullReward = Items(row.TASK_ALL_REWARD);
    item.NormalAdvanceCost = Items(row.NORMAL_ADVANCE);
    item.HalfRewardText = row.TASK_REWARD;
    item.FullRewardText = row.TASK_ALL_REWARD;
    item.BestAdvanceCost = row.BEST_ADVANCE;
    for (const std::string& record : ExtensionMethods::StringSplit(row.PRO, ";")) {
        const std::vector<std::string> f = ExtensionMethods::StringSplit(record, ",");
        if (f.size() < 2) continue;
        // The key is the looked-up display name, not the attribute id, so two ids with the same
        // name would share one entry.
        item.Property.Set(common::GameTexts::Language("AttName", f[0]), f[1]);
    }
    item.Star = row.QUALITY;
    return item;
}

// The hunt task under way, none when no hunt runs.
const PlayerTaskData* HuntTask() {
    const auto& task = MissionData::Instance().mTanBaoTask;
    return task ? &*task : nullptr;
}

// The previous task of a daily row: BEFORE_TASK_ID as a number ("0" or empty: none).
int32_t BeforeTask(const T_base_daily_task& row) { return ExtensionMethods::ToInt(row.BEFORE_TASK_ID); }
}  // namespace

// One instance is shared by all callers and created on the first call. It is returned by
// reference, so a callback set through it is seen by every later reader; until then roleLevel is
// empty and has to be tested before use.
TanBaoLinks& TanBaoLinks::links() {
    CORV_HOTFIX_HOOK(TanBaoLinks&, "__TanBaoLinks__links_Object__Delegate", nullptr);
    static TanBaoLinks l;
    return l;
}

Pad_TanBaoData* Pad_TanBaoData::Get() {
    CORV_HOTFIX_HOOK(Pad_TanBaoData*, "__Pad_TanBaoData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_TanBaoData>("TanBaoData");
}

// An item built outside InitData has no owner and falls back to the registry's object. With
// neither, the count is 0, so MeetReq then holds only for a ReqNum of 0 or less.
int32_t Pad_TanBaoData::TanBaoItem::GetHaveNum() const {
    const Pad_TanBaoData* data = owner ? owner : Pad_TanBaoData::Get();
    return data ? data->GetHaveNum(ItemID) : 0;
}

// The running task does not count yet, so the result is the running total of the task before it.
// In a chain of 30, 70 and 100 with the second task running, this gives 30. On the first task no
// previous entry is found and the result is 0.
int32_t Pad_TanBaoData::TanBaoItem::GetCurPro() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TanBaoData_TanBaoItem__GetCurPro_Int32__Delegate", this);
    const PlayerTaskData* task = HuntTask();
    if (!task) return 100;
    const T_base_daily_task* row = MissionData::DailyTaskRow(task->TaskID);
    if (!row) return 0;
    const TanBaoEvent* before = TanBaoEvents.Find(BeforeTask(*row));
    return before ? before->Proportion : 0;
}

void Pad_TanBaoData::TanBaoItem::UpdateEventState() {
    for (auto& [id, ev] : TanBaoEvents) UpdateEventState(id);
}

// States follow from comparing running totals with the current task's. With totals 30, 70 and 100
// and the second task running, the states become 2, 1 and 0. Without a hunt task the state is 2.
void Pad_TanBaoData::TanBaoItem::UpdateEventState(int32_t evid) {
    TanBaoEvent* ev = TanBaoEvents.Find(evid);
    if (!ev) return;
    const PlayerTaskData* task = HuntTask();
    if (!task) return ev->SetState(2);
    const TanBaoEvent* cur = TanBaoEvents.Find(task->TaskID);
    // The running task belongs to another item's chain, so this item's states stay as they were.
    if (!cur) return;
    ev->SetState(ev->Proportion < cur->Proportion ? 2 : ev->Proportion == cur->Proportion ? 1 : 0);
}

// Returns the state as last stored; UpdateEventState has to run first for it to match the current
// task. An unknown task gives 0, the same as one still ahead.
int32_t Pad_TanBaoData::TanBaoItem::GetEventState(int32_t evid) const {
    const TanBaoEvent* ev = TanBaoEvents.Find(evid);
    return ev ? ev->State : 0;
}

// The share is this task's running total minus that of its predecessor: totals of 30 and 70 give
// the second task 40. A first task keeps its whole total. A missing table row, or a predecessor
// outside this chain, gives 0.
int32_t Pad_TanBaoData::TanBaoItem::GetEventPro(int32_t evid) const {
    const TanBaoEvent* ev = TanBaoEvents.Find(evid);
    const T_base_daily_task* row = ev ? MissionData::DailyTaskRow(evid) : nullptr;
    if (!row) return 0;
    if (BeforeTask(*row) == 0) return ev->Proportion;
    const TanBaoEvent* before = TanBaoEvents.Find(BeforeTask(*row));
    return before ? ev->Proportion - before->Proportion : 0;
}

// States are refreshed before the list is built, so callers need not call UpdateEventState. The
// pointers lead into this item's own map and must not be kept across InitData.
std::vector<const Pad_TanBaoData::TanBaoEvent*> Pad_TanBaoData::TanBaoItem::GetEventList() {
    UpdateEventState();
    std::vector<const TanBaoEvent*> out;
    for (const auto& [id, ev] : TanBaoEvents) out.push_back(&ev);
    return out;
}

// Writes one line per attribute with no line break after the last. An item on show repeats the
// value as a bonus: a name "HP" with value "50" becomes "HP:  50 [198f4e]+50".
std::string Pad_TanBaoData::TanBaoItem::GetPropertyString() const {
    std::string out = "[2E5B90]";
    size_t n = 0;
    for (const auto& [name, value] : Property) {
        out += name + ":  " + value;
        if (IsDecorate) out += " [198f4e]+" + value;
        if (++n < Property.size()) out += "\n";
    }
    return out;
}

// Rebuilding drops the collected and on-show flags, which come back only through
// UpdateCollectState, and ends the life of item pointers handed out earlier. The clue bag,
// TanBaoState and CurUseTanBaoID are kept. Without a table the map stays empty.
void Pad_TanBaoData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__InitData_Void__Delegate", this);
    _tanBaoData.Clear();
    const T_base_tanbaoContainer* table = LoadConfigManager::TanBaoContainer;
    if (!table) return;
    for (const T_base_tanbao& row : table->list) _tanBaoData.Set(row.ITEM_ID, MakeItem(row)).owner = this;
}

std::vector<Pad_TanBaoData::TanBaoItem*> Pad_TanBaoData::GetAllTanBaoItems() {
    CORV_HOTFIX_HOOK(std::vector<TanBaoItem*>, "__Pad_TanBaoData__GetAllTanBaoItems_List__Delegate", this);
    std::vector<TanBaoItem*> out;
    for (auto& [id, item] : _tanBaoData) out.push_back(&item);
    return out;
}

// A negative LimitLvl means no level limit. If the level callback is not set, the level counts as
// 0, so items needing level 1 or more are left out.
std::vector<Pad_TanBaoData::TanBaoItem*> Pad_TanBaoData::GetTanBaoItemsByLvl() {
    CORV_HOTFIX_HOOK(std::vector<TanBaoItem*>, "__Pad_TanBaoData__GetTanBaoItemsByLvl_List__Delegate", this);
    const int32_t level = TanBaoLinks::links().roleLevel ? TanBaoLinks::links().roleLevel() : 0;
    std::vector<TanBaoItem*> out;
    for (auto& [id, item] : _tanBaoData)
        if (item.LimitLvl < 0 || item.LimitLvl <= level) out.push_back(&item);
    SortTanBaoItem(out);
    return out;
}

void Pad_TanBaoData::SortTanBaoItem(std::vector<TanBaoItem*>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__SortTanBaoItem_List_Void__Delegate", nullptr, list);
    // The game's exchange pass: ready items first in their order, then the most clues held.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i; j < list.size(); ++j) {
            // Unready items are ordered by the plain count held, not by how close they are to
            // ReqNum: 8 of 100 goes before 7 of 10. For 3, 12 and 7 clues with 10 needed each, the
            // passes give 12, 7, 3.
            const bool iMeets = list[i]->MeetReq(), jMeets = list[j]->MeetReq();
            if ((!iMeets && jMeets) || (!iMeets && !jMeets && list[i]->GetHaveNum() < list[j]->GetHaveNum()))
                std::swap(list[i], list[j]);
        }
}

// Null for an unknown id. The overload without arguments passes CurUseTanBaoID, so its callers
// have to expect null as well.
Pad_TanBaoData::TanBaoItem* Pad_TanBaoData::GetTanBaoItem(int32_t id) {
    CORV_HOTFIX_HOOK(Pad_TanBaoData::TanBaoItem*, "__Pad_TanBaoData__GetTanBaoItem_Int32_Object__Delegate", this, id);
    return _tanBaoData.Find(id);
}

bool Pad_TanBaoData::CheckTogRed(TanbaoTogEnum tog) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TanBaoData__CheckTogRed_TanbaoTogEnum_Boolean__Delegate", this, tog);
    switch (tog) {
        case TanbaoTogEnum::Clue: return CheckClueRed();
        case TanbaoTogEnum::Treasure: return CheckTreasureRed();
        case TanbaoTogEnum::Collect: return CheckCollectRed();
    }
    return false;
}

// State 2 rules this dot out, while CheckTreasureRed requires state 2, so the two are never lit
// together. Otherwise one item within the role's level with enough clues is enough.
bool Pad_TanBaoData::CheckClueRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TanBaoData__CheckClueRed_Boolean__Delegate", this);
    if (TanBaoState == 2) return false;
    for (const TanBaoItem* item : GetTanBaoItemsByLvl())
        if (item->GetHaveNum() >= item->ReqNum) return true;
    return false;
}

// Lights when the chain's progress is 100, which GetCurPro also reports once no hunt task is held.
// The state test is therefore needed: without it the dot could light with no hunt running.
bool Pad_TanBaoData::CheckTreasureRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TanBaoData__CheckTreasureRed_Boolean__Delegate", this);
    const TanBaoItem* item = TanBaoState == 2 ? GetTanBaoItem() : nullptr;
    return item && item->GetCurPro() > 99;
}

// Lit while at least one collected item is not on show.
bool Pad_TanBaoData::CheckCollectRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TanBaoData__CheckCollectRed_Boolean__Delegate", this);
    for (const auto& [id, item] : _tanBaoData)
        if (item.IsCollect && !item.IsDecorate) return true;
    return false;
}

// These are absolute counts that overwrite the old ones; ids not listed keep theirs. With 3 held,
// a pair with count 2 leaves 2, while the overload below, given 2, leaves 5.
void Pad_TanBaoData::UpdateCurBag(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCurBag_List_Void__Delegate", this, counts);
    for (const auto& [id, count] : counts) _curTanBaoBag[id] = count;
}

void Pad_TanBaoData::UpdateCurBag(int32_t itemid, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCurBag_Int32_Int32_Void__Delegate", this, itemid, num);
    // An id not yet in the bag starts from 0, so the first gain needs no separate insert.
    _curTanBaoBag[itemid] += num;
}

int32_t Pad_TanBaoData::GetHaveNum(int32_t itemid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TanBaoData__GetHaveNum_Int32_Int32__Delegate", this, itemid);
    // Looked up with find so that asking for an absent item adds no entry to the bag.
    auto it = _curTanBaoBag.find(itemid);
    return it == _curTanBaoBag.end() ? 0 : it->second;
}

// Being listed is what marks an item as collected; the state only decides whether it is on show.
// Items not listed are left unchanged, and nothing here clears IsCollect.
void Pad_TanBaoData::UpdateCollectState(const std::vector<std::pair<int32_t, int32_t>>& states) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCollectState_List_Void__Delegate", this, states);
    for (const auto& [id, state] : states) {
        TanBaoItem* item = _tanBaoData.Find(id);
        if (!item) {
            engine::LogWarningF("Pad_TanBaoData: item {} is no hunt item, skipped", id);
            continue;
        }
        item->IsCollect = true;
        item->IsDecorate = state == 1;
    }
}

// Bag, item id and state are all stored before the posts, since the clue check depends on the new
// counts and the state. This is the only handler that sets CurUseTanBaoID; the later replies rely
// on the value it left.
void Pad_TanBaoData::HandleStartTanBao(const Com::Message::S_START_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleStartTanBao_S_START_TANBAO_Void__Delegate", this, &msg);
    UpdateCurBag(Pairs(msg.itemmsg()));
    CurUseTanBaoID = msg.tanbaoid();
    TanBaoState = msg.tanbaostate();
    PostUi(PadTanBaoEvents::UpdateState);
    PostTab(TanbaoTogEnum::Clue);
}

void Pad_TanBaoData::HandleReadyTanBao(const Com::Message::S_READY_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleReadyTanBao_S_READY_TANBAO_Void__Delegate", this, &msg);
    TanBaoState = msg.tanbaostate();
    PostUi(PadTanBaoEvents::UpdateState);
    PostTab(TanbaoTogEnum::Clue);
}

// Both tabs are checked because leaving or entering state 2 affects both dots: Treasure needs that
// state and Clue is blocked by it. The item id is kept.
void Pad_TanBaoData::HandleGiveUpTanBao(const Com::Message::S_GIVE_UP_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleGiveUpTanBao_S_GIVE_UP_TANBAO_Void__Delegate", this, &msg);
    TanBaoState = msg.tanbaostate();
    DropHuntTask();
    PostUi(PadTanBaoEvents::UpdateState);
    PostTab(TanbaoTogEnum::Treasure);
    PostTab(TanbaoTogEnum::Clue);
}

void Pad_TanBaoData::HandleGetTanBaoBox(const Com::Message::S_GET_TANBAO_BOX& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleGetTanBaoBox_S_GET_TANBAO_BOX_Void__Delegate", this, &msg);
    DropHuntTask();
    TanBaoState = msg.tanbaostate();
    PostUi(PadTanBaoEvents::UpdateState);
    // Posted after the new state is stored, so a reader of this message finds the state that
    // follows the opened box.
    PostUi(PadTanBaoEvents::ShowReward);
    PostTab(TanbaoTogEnum::Treasure);
}

// Only the state changes here; the hunt task, the clue bag and the item id stay as they are.
void Pad_TanBaoData::HandleSDTanBao(const Com::Message::S_SD_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleSDTanBao_S_SD_TANBAO_Void__Delegate", this, &msg);
    TanBaoState = msg.tanbaostate();
    PostUi(PadTanBaoEvents::UpdateState);
}

void Pad_TanBaoData::HandleMountTanBao(const Com::Message::S_MOUNT_TANBAO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleMountTanBao_S_MOUNT_TANBAO_Void__Delegate", this, &msg);
    UpdateCollectState(Pairs(msg.shoucangstate()));
    PostUi(PadTanBaoEvents::UpdateCollect);
    PostTab(TanbaoTogEnum::Collect);
}

void Pad_TanBaoData::HandleSynTanBaoShouCang(const Com::Message::S_SYN_TANBAO_SHOUCANG& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__HandleSynTanBaoShouCang_S_SYN_TANBAO_SHOUCANG_Void__Delegate", this, &msg);
    UpdateCollectState(Pairs(msg.shoucangstate()));
    PostUi(PadTanBaoEvents::UpdateCollect);
}
