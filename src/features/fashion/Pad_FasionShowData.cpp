/*
 * Holds the player's fashions and the cupboard contents as the server reports them, and derives
 * the worn slots, attribute totals, list order and red marks from them. FreshFasionData replaces
 * everything, while the other message handlers change single entries. The list, the map by fashion
 * id and the map of timed fashions share their record objects, so a change made through one is
 * seen in the others. After a change of worn state setEquipFashionId rebuilds the slots from the
 * list. The first full list also starts a loop that reports expired fashions, which are removed
 * when the server answers.
 */
#include "features/fashion/Pad_FasionShowData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/RewardCell.h"
#include "common/TimerManager.h"
#include "common/eGameEventTypes.h"
#include "config/ConfigStringDataBase.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_add.h"
#include "config/tables/T_base_fashion_store.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "engine/Log.h"
#include "features/fashion/CServicesFashion.h"
#include "features/fashion/StrongFashion.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "net/NetworkManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/TipsIconType.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {
// Being a namespace-scope object, it registers the type during static initialisation. The string
// is the lookup name and has to be kept letter for letter.
const PadDataManager::Registration<Pad_FasionShowData> kRegistration("_fasionShow");

constexpr int kDueCheckMs = 1000;
// The identity of the expiry check among the timer manager's actions (with the object).
constexpr char kDueCheckKey = 0;
constexpr auto kSetFashionTip = MainGuiEvents::SetFashionTip;
constexpr auto kShowBottomTip = MainGuiEvents::ShowBottomTip;
constexpr uint16_t kUpdateFasionState = 40364;  // PadShengZhuangEvents.UpdateFasionState

// Null means either that the table is not loaded or that the id is unknown; callers treat both
// alike.
const T_base_fashion* FashionRow(int32_t id) {
    const auto* table = LoadConfigManager::FashionContainer;
    return table ? table->dict.Get(id) : nullptr;
}

// Rows are keyed by fashion and level joined with an underscore, so fashion 2001 at level 3 is
// looked up as 2001_3.
const T_base_fashion_uplevel* UpLevelRow(int32_t fashionId, int32_t level) {
    const auto* table = LoadConfigManager::FashionUplevelContainer;
    return table ? table->dict.Get(config::JoinKey("_", fashionId, level)) : nullptr;
}

// Counts as 0 while no bag service is set, so checks that need items simply fail to find them.
int64_t BagCount(int32_t itemId) {
    const auto& s = RewardCell::services();
    return s.bagCount ? s.bagCount(itemId) : 0;
}

const RoleInfo* Role() { return PlayerManager::characterInfo; }

// A fashion type that has a worn slot.
bool HasSlot(int32_t type) { return type >= 1 && type <= Pad_FasionShowData::kTypeCount; }

// The model events of one fashion row: a full-body show replaces the model, else the part changes.
void FireModel(const T_base_fashion& row) {
    if (row.FASHION_SHOW != 0)
        GameEvents::TriggerCheckEvent<int32_t, bool>(eGameEventTypes::ChangeFullFashionShowModel, row.FASHION_SHOW, false);
    else
        GameEvents::TriggerCheckEvent<int32_t, int32_t>(eGameEventTypes::ChangeFashionEquip, row.TYPE, row.STYLE);
}
}  // namespace

Pad_FasionShowData::Pad_FasionShowData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongFashion>()) {
    redInts.reserve(20);
}

// The timer manager may outlive this object (and be gone before it at exit): the object only
// marks itself dead, and a dead object's check ends its own timer.
Pad_FasionShowData::~Pad_FasionShowData() { *alive_ = false; }

// Career 0 in a row fits every career and sex 2 fits both sexes. A row with career 3 and sex 2
// thus applies to career 3 of either sex. Without a role both of the player's values are taken as
// 0.
bool Pad_FasionShowData::Applies(int32_t career, int32_t sex) {
    CORV_HOTFIX_HOOK(bool, "__Pad_FasionShowData__Applies_Int32_Int32_Boolean__Delegate", nullptr, career, sex);
    const RoleInfo* role = Role();
    const int32_t myCareer = role ? role->CAREER : 0;
    const int32_t mySex = role ? int32_t(role->sex) : 0;
    return (career == 0 || career == myCareer) && (sex == 2 || sex == mySex);
}

// Groups the rows that fit the player by type. The role must be known first, as Applies reads it.
// The lists hold pointers into the table, so they are valid only as long as its rows stay in
// place.
void Pad_FasionShowData::InitFashionInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__InitFashionInfo_Void__Delegate", this);
    _dicAllFashion.Clear();
    const auto* table = LoadConfigManager::FashionContainer;
    if (!table) return;
    for (const T_base_fashion& row : table->list)
        if (Applies(row.CAREER, row.SEX)) _dicAllFashion.GetOrAdd(row.TYPE).push_back(&row);
}

// Same filter and same pointer rule as InitFashionInfo, but in one flat list in table order.
void Pad_FasionShowData::InitFashionAddInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__InitFashionAddInfo_Void__Delegate", this);
    fashion_addList.clear();
    const auto* table = LoadConfigManager::FashionAddContainer;
    if (!table) return;
    for (const T_base_fashion_add& row : table->list)
        if (Applies(row.CAREER, row.SEX)) fashion_addList.push_back(&row);
}

// Merges into the slots already known: a slot that the list does not mention keeps its content.
// The key is the slot and the value the stored player fashion id, with 0 for an empty slot.
void Pad_FasionShowData::FreshCapboardData(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__FreshCapboardData_List_Void__Delegate", this, &list);
    for (const auto& e : list) _dicAllCupboard.Set(e.key(), e.value());
}

// Type and timeleft are left unset: the type comes from the fashion table and the countdown from
// StartCountdown, both up to the caller.
std::shared_ptr<playerFashionMsg> Pad_FasionShowData::NewRecord(const Com::Message::PlayerFashionMsg& m) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<playerFashionMsg>, "__Pad_FasionShowData__NewRecord_Object_Object__Delegate", this,
                     &m);
    auto rec = std::make_shared<playerFashionMsg>();
    rec->PlayerFashionID = m.playerfashionid();
    rec->FashionID = m.fashionid();
    rec->Level = m.level();
    rec->State = m.state();
    rec->AvoidTime = m.avoidtime();
    return rec;
}

void Pad_FasionShowData::StartCountdown(playerFashionMsg& rec) const {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__StartCountdown_Object_Void__Delegate", this, &rec);
    const TimerManager& timers = TimerManager::Main();
    // Both times are in milliseconds and the countdown runs in seconds, so 90500 left becomes
    // 90.5. The server's clock is used, so a wrong clock on the device does not shift the expiry.
    const double left = double(timers.ConvertIntDateTime(double(rec.AvoidTime)) - timers.GetServerTime()) / 1000.0;
    // emplace replaces a countdown that is already running, so a changed AvoidTime only needs
    // another call.
    rec.timeleft.emplace(left);
}

// Takes the message as the complete state: records that are not in it are gone afterwards,
// together with their countdowns.
void Pad_FasionShowData::FreshFasionData(const google::protobuf::RepeatedPtrField<Com::Message::PlayerFashionMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__FreshFasionData_List_Void__Delegate", this, &list);
    PFdata.Clear();
    playerFashionTime.Clear();
    for (const auto& m : list) {
        std::shared_ptr<playerFashionMsg> rec = NewRecord(m);
        // An id without a row is logged but still kept, so it can be found by id although it fills
        // no slot.
        if (const T_base_fashion* row = FashionRow(rec->FashionID))
            rec->Type = row->TYPE;
        else
            engine::LogError("！！！！not fashion id = " + std::to_string(rec->FashionID));
        PFdata.PFashion.push_back(rec);
        // The list, this map and the timed map receive the same object, not copies. The message
        // handlers rely on this when they update one view only.
        PFdata.PFashionDic.Set(rec->FashionID, rec);
        // An AvoidTime of 0 means no expiry, and such a record stays out of the timed map.
        if (rec->AvoidTime != 0) {
            StartCountdown(*rec);
            playerFashionTime.Set(rec->FashionID, rec);
        }
    }
    // The loop is started once; later full lists find the action set and keep using it.
    if (!CheckFashionDueAC) {
        const void* self = this;
        // The callback holds its own share of the alive flag, which therefore outlives the object.
        // It must test the flag before it touches any member; self serves only as an address to
        // identify the timer.
        CheckFashionDueAC = common::Action(self, &kDueCheckKey, [this, self, alive = alive_] {
            if (*alive)
                CheckFashionDue();
            else
                TimerManager::Main().clearTimer(common::Action(self, &kDueCheckKey, {}));
        });
        // A timer of this identity left by a dead object at the same address is replaced.
        TimerManager::Main().doLoop(kDueCheckMs, 0, CheckFashionDueAC);
    }
    setEquipFashionId();
    InitModelShow();
}

void Pad_FasionShowData::setEquipFashionId() {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__setEquipFashionId_Void__Delegate", this);
    // Starting from zero clears slots whose fashion was taken off or removed. Type 7 goes to index
    // 6, and if two worn records share a type, the later one in the list wins.
    equipFashionId.fill(0);
    for (const auto& rec : PFdata.PFashion) {
        if (!rec || rec->State != kWorn) continue;
        // A type outside the slots (0 for an id the table lacks) fills no worn slot.
        if (!HasSlot(rec->Type)) continue;
        equipFashionId[size_t(rec->Type - 1)] = rec->FashionID;
    }
}

// Sends one model event for each worn record that has a table row, in list order. It reads the
// records and not the slots, so worn types outside the slots are included.
void Pad_FasionShowData::InitModelShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__InitModelShow_Void__Delegate", this);
    for (const auto& rec : PFdata.PFashion)
        if (rec && rec->State == kWorn)
            if (const T_base_fashion* row = FashionRow(rec->FashionID)) FireModel(*row);
}

// Merges changed and new fashions entry by entry, first into the map and then into the list, and
// refreshes slots and pending callbacks after each entry. The main equipment view and the panels
// are told once, after the whole message. Only new fashions with an expiry are collected for the
// tip at the end.
void Pad_FasionShowData::SynPlayerFashionMsgReturn(const Com::Message::S_SYN_PLAYER_FASHION& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__SynPlayerFashionMsgReturn_S_SYN_PLAYER_FASHION_Void__Delegate", this,
                     &msg);
    std::vector<int> added;
    for (const auto& e : msg.fashionlist()) {
        // A size of 0 means that no field of the entry is set, so there is no fashion to apply.
        if (e.ByteSizeLong() == 0) continue;
        // The map view.
        bool skip = false;
        // A known record is changed in place, not replaced, so the list and the timed map, which
        // point to the same object, stay in step.
        if (std::shared_ptr<playerFashionMsg>* known = PFdata.PFashionDic.Find(e.fashionid()); known && *known) {
            (*known)->Level = e.level();
            (*known)->State = e.state();
            (*known)->AvoidTime = e.avoidtime();
            if (e.avoidtime() != 0)
                if (std::shared_ptr<playerFashionMsg>* timed = playerFashionTime.Find(e.fashionid()); timed && *timed) {
                    (*timed)->AvoidTime = e.avoidtime();
                    // timeleft was worked out from the old AvoidTime, so it has to be started
                    // again.
                    StartCountdown(**timed);
                }
        } else {
            std::shared_ptr<playerFashionMsg> rec = NewRecord(e);
            const T_base_fashion* row = FashionRow(rec->FashionID);
            // A new fashion of the mount type is kept out of both views. The skip below also
            // passes over the slot refresh and the callbacks for this entry.
            if (row && row->TYPE == kMountType) {
                skip = true;
            } else {
                if (row)
                    rec->Type = row->TYPE;
                else
                    engine::LogError("！！！！not fashion id = " + std::to_string(rec->FashionID));
                if (e.avoidtime() != 0) {
                    StartCountdown(*rec);
                    playerFashionTime.Set(rec->FashionID, rec);
                    added.push_back(rec->FashionID);
                }
                PFdata.PFashionDic.Set(rec->FashionID, rec);
            }
        }
        // Must come before the list is touched, or the record would be in the list but not in the
        // map.
        if (skip) continue;
        // The list view.
        const int32_t at = [&] {
            // A linear search by fashion id; -1 means that the list has no such record yet.
            for (size_t i = 0; i < PFdata.PFashion.size(); ++i)
                if (PFdata.PFashion[i] && PFdata.PFashion[i]->FashionID == e.fashionid()) return int32_t(i);
            return -1;
        }();
        if (at >= 0) {
            PFdata.PFashion[size_t(at)]->Level = e.level();
            PFdata.PFashion[size_t(at)]->State = e.state();
        } else {
            // The map view's record, as the full list shares it: a later change (dressing, the
            // time left) is then seen through either view.
            std::shared_ptr<playerFashionMsg>* mapped = PFdata.PFashionDic.Find(e.fashionid());
            std::shared_ptr<playerFashionMsg> rec = mapped && *mapped ? *mapped : NewRecord(e);
            const T_base_fashion* row = FashionRow(rec->FashionID);
            if (row && row->TYPE == kMountType) continue;
            if (row) rec->Type = row->TYPE;
            PFdata.PFashion.push_back(rec);
        }
        // Runs before the callbacks, so that they already find this entry in the worn slots.
        setEquipFashionId();
        if (AutoDressOnAC) {
            reflashMask = true;
            // The callback is moved out and the member cleared before the call. It therefore runs
            // once, for the first entry that gets this far, and a new callback it may set is not
            // wiped out afterwards.
            auto dress = std::move(AutoDressOnAC);
            AutoDressOnAC = nullptr;
            dress(e.playerfashionid());
        }
        if (UpLevelAc) {
            // Same order as above: cleared first, then called, so the callback may register the
            // next one.
            auto up = std::move(UpLevelAc);
            UpLevelAc = nullptr;
            up();
        }
    }
    if (RefreshMainEquips) RefreshMainEquips();
    PostUi(uint16_t(PadFashionEvents::handleGetFashionList));
    PostUi(kUpdateFasionState);
    // Panels are closed before the tip is shown, as closing them afterwards could take the tip
    // with them. Without MainModelReady, or while it returns false, the panels still close but no
    // tip appears.
    if (!added.empty()) {
        PadBase::CloseAllPanel(true);
        if (MainModelReady && MainModelReady())
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
                tips->ShowFahsion(true, &added, true);
                tips->ShowGetPetTips(0, true, "petland");
            }
    }
}

void Pad_FasionShowData::OnChuGuiAction(const Com::Message::S_FASHION_CUPBOARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__OnChuGuiAction_S_FASHION_CUPBOARD_Void__Delegate", this, &msg);
    // The message names the player fashion id, which is not the key of the map, so the list is
    // searched. The shared record makes the new state visible through the map too.
    for (const auto& rec : PFdata.PFashion)
        if (rec && rec->PlayerFashionID == msg.playerfashionid()) rec->State = msg.putstate();
    // A putstate of 1 takes the fashion out, so slot 3 becomes 0; with another value slot 3 holds
    // the player fashion id.
    _dicAllCupboard.Set(msg.index(), msg.putstate() == 1 ? 0 : msg.playerfashionid());
}

// Called by the loop once a second. Expired records are reported but not removed here: they stay
// in the timed map until OnFashionDueMsgReturn, so the report and the tip repeat on each tick
// until then.
void Pad_FasionShowData::CheckFashionDue() {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__CheckFashionDue_Void__Delegate", this);
    _dueId.clear();
    if (playerFashionTime.empty()) return;
    for (const auto& [fashionId, rec] : playerFashionTime) {
        // A record without a countdown is never due, and one with exactly 0 left already is.
        if (!rec || !rec->timeleft || rec->timeleft->GetLeftTime() > 0) continue;
        CServicesFashion::SendFashionDue(rec->PlayerFashionID);
        // The request carries the player fashion id, while the tip works with fashion ids, each
        // listed once.
        if (std::find(_dueId.begin(), _dueId.end(), rec->FashionID) == _dueId.end()) _dueId.push_back(rec->FashionID);
    }
    if (_dueId.empty()) return;
    PostUi(kSetFashionTip, 1);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowFahsion(true, &_dueId, false);
}

// Removes the fashions that the server confirms as expired from all three views. Each view is
// searched separately, since a fashion may be in one and not in another, and the slots are rebuilt
// after the last removal.
void Pad_FasionShowData::OnFashionDueMsgReturn(const Com::Message::S_FASHION_DUE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__OnFashionDueMsgReturn_S_FASHION_DUE_Void__Delegate", this, &msg);
    for (int32_t p : msg.playerfashionid()) {
        // The maps are keyed by fashion id but the message brings player fashion ids, so the key
        // has to be found first.
        if (const int32_t key = GetIndexOrID(playerFashionTime, p); key != -1) playerFashionTime.Remove(key);
        if (const int32_t key = GetIndexOrID(PFdata.PFashionDic, p); key != -1) PFdata.PFashionDic.Remove(key);
        // The result is a position and is used at once, as the erase shifts the records behind it.
        if (const int32_t at = GetIndexOrID(PFdata.PFashion, p); at != -1) PFdata.PFashion.erase(PFdata.PFashion.begin() + at);
    }
    setEquipFashionId();
    if (RefreshMainEquips) RefreshMainEquips();
    PostUi<TipsIconType, int32_t>(kShowBottomTip, TipsIconType::Fashion, 0);
}

void Pad_FasionShowData::SendFashionGetList() {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__SendFashionGetList_Void__Delegate", this);
    Com::Message::C_FASHION_GET_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

bool Pad_FasionShowData::CheckIsInCapBoard(int32_t playerfashionID) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_FasionShowData__CheckIsInCapBoard_Int32_Boolean__Delegate", this, playerfashionID);
    // 0 marks an empty slot, so without this check an id of 0 would match any empty slot.
    if (playerfashionID == 0) return false;
    for (const auto& [slot, stored] : _dicAllCupboard)
        if (stored == playerfashionID) return true;
    return false;
}

// Asks about one slot; a slot that the server has not reported gives false.
bool Pad_FasionShowData::CheckIsInCapBoard(int32_t id, int32_t playerfashionID) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_FasionShowData__CheckIsInCapBoard_Int32_Int32_Boolean__Delegate", this, id,
                     playerfashionID);
    if (playerfashionID == 0) return false;
    const int32_t* stored = _dicAllCupboard.Find(id);
    return stored && *stored == playerfashionID;
}

int32_t Pad_FasionShowData::GetEmptyCapBoard() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetEmptyCapBoard_Int32__Delegate", this);
    const auto* table = LoadConfigManager::FashionStoreContainer;
    if (!table) return -1;
    // Slots are tried in table order. A slot is empty only if it is known and holds 0; one without
    // an entry is not offered. With slot 1 holding 57, slot 2 unknown and slot 3 holding 0, the
    // result is 3.
    for (const T_base_fashion_store& row : table->list)
        if (const int32_t* stored = _dicAllCupboard.Find(row.ID); stored && *stored == 0) return row.ID;
    return -1;
}

// Returns the map's key, which is the fashion id, for a player fashion id, or -1 if no record has
// it.
int32_t Pad_FasionShowData::GetIndexOrID(const common::OrderedMap<int32_t, std::shared_ptr<playerFashionMsg>>& map,
                                         int32_t playerfashionid) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetIndexOrID_Dictionary_Int32_Int32__Delegate", nullptr, map,
                     playerfashionid);
    for (const auto& [key, rec] : map)
        if (rec && rec->PlayerFashionID == playerfashionid) return key;
    return -1;
}

// Returns the position in the list and not an id; it is valid only until the list changes.
int32_t Pad_FasionShowData::GetIndexOrID(const std::vector<std::shared_ptr<playerFashionMsg>>& list,
                                         int32_t playerfashionid) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetIndexOrID_List_Int32_Int32__Delegate", nullptr, list,
                     playerfashionid);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->PlayerFashionID == playerfashionid) return int32_t(i);
    return -1;
}

// Adds to total without clearing it, so several fashions can be summed by calling this for each
// one. A fashion without attribute pairs adds nothing.
void Pad_FasionShowData::GetAtt(const playerFashionMsg& info, common::OrderedMap<int32_t, float>& total) const {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__GetAtt_playerFashionMsg_Dictionary_Void__Delegate", this, &info,
                     &total);
    const auto* table = LoadConfigManager::FashionContainer;
    const auto* pairs = table ? table->GetPros(info.FashionID) : nullptr;
    if (!pairs) return;
    // 1000 is the plain factor and stays when the level has no row. A MULTI_PRO of 250 makes it
    // 1250.
    int32_t m = 1000;
    if (const T_base_fashion_uplevel* up = UpLevelRow(info.FashionID, info.Level)) m = 1000 + up->MULTI_PRO;
    for (const auto& [key, value] : UIUtility::GetAtt(pairs, m)) total.GetOrAdd(key) += value;
}

// Sums the worn fashion and those in the cupboard, then has the total turned into one value.
// _curAllAtt is shared between calls, so it must be cleared first, or each call would add to the
// last.
int32_t Pad_FasionShowData::GetFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetFightValue_Int32__Delegate", this);
    _curAllAtt.Clear();
    // One worn fashion counts: the first in list order.
    for (const auto& rec : PFdata.PFashion)
        if (rec && rec->State == kWorn) {
            GetAtt(*rec, _curAllAtt);
            break;
        }
    for (const auto& [slot, stored] : _dicAllCupboard)
        if (stored >= 1)
            if (std::shared_ptr<playerFashionMsg> rec = PFdata.GetFashionData(stored)) GetAtt(*rec, _curAllAtt);
    return UIUtility::GetCpmbpt(&_curAllAtt);
}

// Gives the sort key of a row: -300 if worn, a hundredth of the id if owned with state 1, so 2503
// gives 25, then -1 if marked red, and otherwise the id itself. Records in another state fall
// through to the red test. RedFashion must be current, so CheckSingleRed has to run before
// sorting.
int32_t Pad_FasionShowData::GetSort(const T_base_fashion& row) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetSort_T_base_fashion_Int32__Delegate", this, &row);
    if (const std::shared_ptr<playerFashionMsg>* owned = PFdata.PFashionDic.Find(row.ID); owned && *owned) {
        if ((*owned)->State == kWorn) return -300;
        if ((*owned)->State == 1) return (*owned)->FashionID / 100;
    }
    redInts.clear();
    if (const std::vector<int32_t>* red = RedFashion.Find(row.TYPE)) {
        redInts = *red;
        if (std::find(redInts.begin(), redInts.end(), row.ID) != redInts.end()) return -1;
    }
    return row.ID;
}

// Works out again which rows deserve a red mark: an owned fashion that can go up a level, or one
// not owned that can be activated. The result goes into RedFashion by type, into RedList and into
// the shared _strong list.
bool Pad_FasionShowData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_FasionShowData__CheckSingleRed_Boolean__Delegate", this);
    _strong->Clear();
    if (auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) role->StrongRed.AddList(_strong);
    _redScratch.clear();
    if (const auto* table = LoadConfigManager::FashionContainer) {
        _redScratch.reserve(table->list.size());
        for (const T_base_fashion& row : table->list) {
            // Leaves out rows for another career or sex and the mount type, which the sync handler
            // keeps out of the records too.
            if (!Applies(row.CAREER, row.SEX) || row.TYPE == kMountType) continue;
            const std::shared_ptr<playerFashionMsg>* owned = PFdata.PFashionDic.Find(row.ID);
            const bool red = owned && *owned ? CheckFashionUp(**owned) : CheckAcitve(row);
            if (red) _redScratch.emplace_back(row.TYPE, row.ID);
        }
    }
    // Grouped by type in first-seen order, as the per-type lists are filled; the last type seen
    // first is the list created last.
    _redGrouped.clear();
    _redGrouped.reserve(_redScratch.capacity());
    RedList = 0;
    for (size_t i = 0; i < _redScratch.size(); ++i) {
        const int32_t type = _redScratch[i].first;
        bool seen = false;
        // Looks back for the type, so each group is gathered only at its first appearance. The
        // pairs (2, a), (1, b), (2, c) become (2, a), (2, c), (1, b), and RedList ends as 1.
        for (size_t k = 0; k < i && !seen; ++k) seen = _redScratch[k].first == type;
        if (seen) continue;
        RedList = type;
        for (size_t k = i; k < _redScratch.size(); ++k)
            if (_redScratch[k].first == type) _redGrouped.push_back(_redScratch[k]);
    }
    // RedFashion is rebuilt only when the result differs, so an unchanged check leaves its lists
    // as they are.
    if (!RedFashionIs(_redGrouped)) {
        RedFashion.Clear();
        for (const auto& [type, id] : _redGrouped) RedFashion.GetOrAdd(type).push_back(id);
    }
    const bool any = !_redScratch.empty();
    // The entry is added even when nothing is red, since _strong was cleared at the start and
    // would otherwise hold no answer.
    _strong->Add(StrongEnum::UPSTAR_FASHION, any);
    return any;
}

// Walks the lists in order alongside the flat pairs, so the same ids in a different order count as
// a change.
bool Pad_FasionShowData::RedFashionIs(const std::vector<std::pair<int32_t, int32_t>>& grouped) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_FasionShowData__RedFashionIs_List_Boolean__Delegate", this, grouped);
    size_t at = 0;
    for (const auto& [type, ids] : RedFashion)
        for (const int32_t id : ids) {
            if (at >= grouped.size() || grouped[at].first != type || grouped[at].second != id) return false;
            ++at;
        }
    // Catches pairs left over when everything before them matched, such as two known ids against
    // three new ones.
    return at == grouped.size();
}

// A fashion can be activated when its cost items are in the bag and the gold suffices; either one
// alone is not enough. Without a role the answer is false.
bool Pad_FasionShowData::CheckAcitve(const T_base_fashion& row) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_FasionShowData__CheckAcitve_T_base_fashion_Boolean__Delegate", this, &row);
    const auto* table = LoadConfigManager::FashionContainer;
    const auto* cost = table ? table->GetFahionCostConfigString(row.ID) : nullptr;
    // No cost pair: nothing can be activated.
    const bool anyPair = cost && std::any_of(cost->begin(), cost->end(), [](const ConfigStringDataBase& g) {
        return g.data.size() >= 2 || g.dataStr.size() >= 2;
    });
    if (!anyPair) return false;
    if (!UIUtility::HasEngouchItem(UIUtility::GetTempBaseItemInfoList(cost))) return false;
    const RoleInfo* role = Role();
    return role && role->gold >= int64_t(row.COST_MONEY);
}

// Tests the next level: a record at level 4 needs the row and the cost of level 5. Without such a
// row there is nothing to rise to and the answer is false.
bool Pad_FasionShowData::CheckFashionUp(const playerFashionMsg& record) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_FasionShowData__CheckFashionUp_playerFashionMsg_Boolean__Delegate", this, &record);
    const T_base_fashion_uplevel* next = UpLevelRow(record.FashionID, record.Level + 1);
    if (!next) return false;
    int32_t needItem = 0;
    int64_t needCount = 0;
    const auto* table = LoadConfigManager::FashionUplevelContainer;
    if (const auto* groups = table ? table->GetFahionUpLevelCostConfigString(record.FashionID, record.Level + 1) : nullptr)
        if (const std::vector<BaseItemInfo*>* items = UIUtility::GetTempBaseItemInfoList(groups); items && !items->empty())
            if (const BaseItemInfo* first = items->front()) {
                needItem = int32_t(first->tpid);
                needCount = first->cnt;
            }
    // The common item makes up for missing cost items one for one: with 10 needed, 6 in the bag
    // and 4 common ones are enough. An id below 1 means the level accepts none.
    const int64_t common = next->COMMON_ITEM >= 1 ? BagCount(next->COMMON_ITEM) : 0;
    return BagCount(needItem) + common >= needCount;
}

// Counts records with a state above 0, whether worn or not.
int32_t Pad_FasionShowData::GetActivityFashionNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetActivityFashionNum_Int32__Delegate", this);
    return int32_t(std::count_if(PFdata.PFashion.begin(), PFdata.PFashion.end(),
                                 [](const auto& r) { return r && r->State > 0; }));
}

// Sums the levels of the same records: levels 3 and 5 with a state above 0 and a level 4 with
// state 0 give 8.
int32_t Pad_FasionShowData::GetActivtyStars() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetActivtyStars_Int32__Delegate", this);
    int32_t sum = 0;
    for (const auto& r : PFdata.PFashion)
        if (r && r->State > 0) sum += r->Level;
    return sum;
}

// Compares for equality, so only a level of exactly kFullStars counts.
int32_t Pad_FasionShowData::GetActivtyFullStarsNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetActivtyFullStarsNum_Int32__Delegate", this);
    return int32_t(std::count_if(PFdata.PFashion.begin(), PFdata.PFashion.end(),
                                 [](const auto& r) { return r && r->State > 0 && r->Level == kFullStars; }));
}

// The condition is a list of fashion ids separated by commas. Of 2001,2002,2005 with the first two
// owned, the result is 2; an id that appears twice is counted twice.
int32_t Pad_FasionShowData::FindConditionFashion(const std::string& condition) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__FindConditionFashion_String_Int32__Delegate", this, condition);
    int32_t n = 0;
    for (const std::string& part : ExtensionMethods::StringSplit(condition, ","))
        if (const std::shared_ptr<playerFashionMsg>* rec = PFdata.PFashionDic.Find(ExtensionMethods::ToInt(part));
            rec && *rec && (*rec)->State > 0)
            ++n;
    return n;
}

// The collection rows' progress: the owned fashions of the type.
int32_t Pad_FasionShowData::GetFashionNumByType(int32_t type, bool needStar) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_FasionShowData__GetFashionNumByType_Int32_Boolean_Int32__Delegate", this, type,
                     needStar);
    // The owned fashions of that type; with needStar only those at full stars.
    return int32_t(std::count_if(PFdata.PFashion.begin(), PFdata.PFashion.end(), [type, needStar](const auto& r) {
        // Type was filled from the table when the record arrived, so a record whose id had no row
        // is not counted under a slot type.
        return r && r->State > 0 && r->Type == type && (!needStar || r->Level == kFullStars);
    }));
}

// Behaviour only through a downloaded script.
void Pad_FasionShowData::GetFashionCardNum(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__GetFashionCardNum_Int32_Void__Delegate", this, type);
}

// Behaviour only through a downloaded script.
void Pad_FasionShowData::CheckFashionData(const playerFashionMsg& record) {
    CORV_HOTFIX_HOOK(void, "__Pad_FasionShowData__CheckFashionData_playerFashionMsg_Void__Delegate", this, &record);
}
