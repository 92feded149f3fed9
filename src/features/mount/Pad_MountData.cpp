// The mount data object: init, the mount results, the lookups into the mount tables, the model
// of a ridden mount, the wash lock costs and the fight value.
#include "features/mount/Pad_MountData.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_change.h"
#include "config/tables/T_base_mount_recombine.h"
#include "config/tables/T_base_mount_star.h"
#include "config/tables/extras/MountStarData.h"
#include "engine/Log.h"
#include "features/mount/PlayerMountInfo.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/StrongMount.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/mount.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"

namespace {
// Registers the class while the statics of this source file are initialised. The name must stay
// equal to the one that Get asks for.
const PadDataManager::Registration<Pad_MountData> kRegistration("MountData");

// Extended constants of the wash lock costs: lock stones per lock count, bound-diamond prices.
constexpr int32_t kLockStoneRow = 66;
constexpr int32_t kLockBndYbRow = 67;
// GetMountModelId takes any number above this as a model id already, so a mount id has to be 999
// or lower to be looked up in the table.
constexpr int32_t kModelIdFloor = 999;
// Values of the pairs in PlayerMountInfo::MountChangeId, whose keys are the change ids. Both
// values mean that the transformation is owned.
constexpr int32_t kChangeActive = 1, kChangeInUse = 2;

// Tells bonuses that count for all mounts from those of a single mount; GetAllTransPro uses it to
// choose between AllTranPro and TranPro.
bool AllMountsKey(int32_t key) {
    return key == RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_ALL_LEVEL ||
           key == RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_ALL_BASE_PRO ||
           key == RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_ALL_RECPRO;
}

// Null stands for a table that is not loaded as well as for an absent row, so callers need only
// one test.
const T_base_common_constant_ext* ExtRow(int32_t key) {
    const auto* ext = LoadConfigManager::CommonConstantExtContainer;
    return ext ? ext->Dic.Get(key) : nullptr;
}
}  // namespace

Pad_MountData::Pad_MountData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongMount>()) {}

// Defined here because the header only forward-declares BaseItemInfo, and destroying the
// unique_ptr values of LockStone needs the full type.
Pad_MountData::~Pad_MountData() = default;

Pad_MountData* Pad_MountData::Get() {
    CORV_HOTFIX_HOOK(Pad_MountData*, "__Pad_MountData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_MountData>("MountData");
}

// Only the id is sent. Receivers read the new values from this object, so every field must be
// written before the call.
void Pad_MountData::Post(PadMountEvents id) const {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__Post_Object_Void__Delegate", this, id);
    PostUi(uint16_t(id));
}

// ---------------------------------------------------------------- init and results

void Pad_MountData::InitWashCost() {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__InitWashCost_Void__Delegate", this);
    if (const T_base_common_constant_ext* stones = ExtRow(kLockStoneRow)) {
        int32_t k = 0;
        for (const std::string& piece : config::SplitKeep(stones->VALUE, ';')) {
            // A piece that isn't a pair still takes up its lock count, with id 0 and count 0, so
            // the later ones keep their place. For "5,1;x;5,3" key 2 gets the zeroed item and key
            // 3 gets three of item 5.
            auto stone = std::make_unique<BaseItemInfo>();
            stone->tpid = 0;
            stone->cnt = 0;
            const std::vector<std::string> parts = config::SplitKeep(piece, ',');
            if (parts.size() == 2) {
                stone->tpid = ExtensionMethods::ToUint(parts[0]);
                stone->cnt = ExtensionMethods::ToUint(parts[1]);
            }
            // The counter is raised before use, so the keys start at 1, the lowest number of locks
            // that has a cost.
            LockStone.Set(++k, std::move(stone));
        }
    }
    if (const T_base_common_constant_ext* prices = ExtRow(kLockBndYbRow)) {
        const std::vector<std::string> parts = config::SplitKeep(prices->VALUE, ',');
        // Bounded by both sizes: values past the fourth are ignored, and a shorter row leaves the
        // remaining prices as they were. "10,20" sets the prices for one and two locks only.
        for (size_t i = 0; i < parts.size() && i < LockCostBndYb.size(); ++i)
            LockCostBndYb[i] = ExtensionMethods::ToInt(parts[i]);
    }
}

void Pad_MountData::InitSelfMountInfo(const Com::Message::S_MOUNT_INIT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__InitSelfMountInfo_S_MOUNT_INIT_Void__Delegate", this, &msg);
    InitWashCost();
    // An init replaces the whole state. Without this a second init would append the same slots
    // again.
    MountSkillEqpList.clear();
    for (const auto& s : msg.playermountskilllist()) {
        // The reference is good for this round only, as the next emplace_back may move the
        // elements.
        PlayerMountSkil& slots = MountSkillEqpList.emplace_back();
        slots.Id = s.id();
        slots.PlayerId = s.playerid();
        slots.MountId = s.mountid();
        slots.MountSkillNum = s.mountskillnum();
        for (const auto& e : s.mountskillmap()) slots.MountSkillMap.push_back({e.key(), e.value()});
    }
    // Drops the old list and starts an empty one, which also marks the owned mounts as known. It
    // has to be filled before the relinking and GetShowData below, since both search it through
    // GetOwnInfo.
    MountInfos.emplace();
    for (const auto& m : msg.playermountlist()) MountInfos->push_back(std::make_shared<PlayerMountInfo>(m));
    // A shown list built before this init points to the records it replaces: relink it.
    if (ShowMonutInfos)
        for (const std::shared_ptr<MountInfo>& shown : *ShowMonutInfos)
            if (shown) shown->Info = GetOwnInfo(shown->GetMountId());
    // Called for its effect, not its result: the handlers for activation, stars, washes and
    // transformations return at once while the shown list has not been built.
    GetShowData();
    ShowLockWashAttFlag = true;
    // Comes last because it sums over the owned records filled above.
    GetAllTransPro();
}

// An engaged optional marks the list as built, even when it is empty. The order is that of the
// mount table, with one entry per row whether the mount is owned or not. The result is a reference
// to the member, so edits to it change the shared list.
std::vector<std::shared_ptr<MountInfo>>& Pad_MountData::GetShowData() {
    CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<MountInfo>>&, "__Pad_MountData__GetShowData_List__Delegate", this);
    if (ShowMonutInfos) return *ShowMonutInfos;
    ShowMonutInfos.emplace();
    if (const auto* mounts = LoadConfigManager::MountContainer) {
        ShowMonutInfos->reserve(mounts->list.size());
        for (const T_base_mount& row : mounts->list) {
            auto info = std::make_shared<MountInfo>();
            // Points at the row inside the table's own list, so that list must neither be freed
            // nor resized while shown entries exist.
            info->Data = &row;
            info->Info = GetOwnInfo(row.MOUNT_ID);
            ShowMonutInfos->push_back(std::move(info));
        }
    }
    return *ShowMonutInfos;
}

// Puts one new record into both the shown list and the owned list. Because they share it, a later
// star or wash reply that patches it through the shown entry is also seen by code that walks
// MountInfos. An id without a shown entry changes nothing and posts nothing.
void Pad_MountData::ActiveMountRes(const Com::Message::S_MOUNT_ACTIVATE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__ActiveMountRes_S_MOUNT_ACTIVATE_Void__Delegate", this, &msg);
    if (!ShowMonutInfos) return;
    const int32_t id = msg.playermount().mountid();
    for (const std::shared_ptr<MountInfo>& shown : *ShowMonutInfos) {
        if (!shown || shown->GetMountId() != id) continue;
        shown->Info = std::make_shared<PlayerMountInfo>(msg.playermount());
        // The new mount is owned from now on: its transformations count with the others.
        if (!MountInfos) MountInfos.emplace();
        auto same = [id](const std::shared_ptr<PlayerMountInfo>& r) { return r && r->MountId == id; };
        auto it = std::find_if(MountInfos->begin(), MountInfos->end(), same);
        // A repeated activation replaces the owned record. A second entry with the same id would
        // make GetAllTransPro count its bonuses twice.
        if (it != MountInfos->end())
            *it = shown->Info;
        else
            MountInfos->push_back(shown->Info);
        Post(PadMountEvents::ActiveMountRes);
        return;
    }
}

// The reply carries the new level itself, not a step, so handling it twice gives the same result.
// Mounts that are not owned have no record to patch and are passed over without an event.
void Pad_MountData::UpStarRes(const Com::Message::S_MOUNT_UPGRADE_STAR& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__UpStarRes_S_MOUNT_UPGRADE_STAR_Void__Delegate", this, &msg);
    if (!ShowMonutInfos) return;
    for (const std::shared_ptr<MountInfo>& shown : *ShowMonutInfos) {
        if (!shown || !shown->Info || shown->GetMountId() != msg.mountid()) continue;
        shown->Info->StarLevel = msg.starlevel();
        Post(PadMountEvents::UpStarMountRes);
        return;
    }
}

void Pad_MountData::WashMountRes(const Com::Message::S_MOUNT_RECOMBINE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__WashMountRes_S_MOUNT_RECOMBINE_Void__Delegate", this, &msg);
    // The handlers below look the mount up through GetMountInfo, which would build the shown list
    // if there were none. This test keeps a wash reply from doing so before the init.
    if (!ShowMonutInfos) return;
    switch (msg.type()) {
    case 1: WashMountSuccess(msg); return;
    case 2: WashSvaeRes(msg); return;
    case 3: WashAddNumRes(msg); return;
    default: return;
    }
}

// The rolled attributes go into RecProCopy only, and RecPro keeps the ones in force until
// WashSvaeRes. Experience and level take effect at once.
void Pad_MountData::WashMountSuccess(const Com::Message::S_MOUNT_RECOMBINE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__WashMountSuccess_S_MOUNT_RECOMBINE_Void__Delegate", this, &msg);
    std::shared_ptr<PlayerMountInfo> r = GetMountInfo(msg.id());
    if (!r) return;
    r->RecProCopy = GetResValue(msg.recprocopy());
    r->RecExp = msg.recexp();
    r->RecLevel = msg.reclevel();
    Post(PadMountEvents::WashItemRes);
}

void Pad_MountData::WashSvaeRes(const Com::Message::S_MOUNT_RECOMBINE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__WashSvaeRes_S_MOUNT_RECOMBINE_Void__Delegate", this, &msg);
    std::shared_ptr<PlayerMountInfo> r = GetMountInfo(msg.id());
    if (!r) return;
    r->RecPro = GetResValue(msg.recpro());
    // The saved attributes are in force now, so no result is left waiting to be accepted.
    r->RecProCopy.reset();
    r->RecExp = msg.recexp();
    r->RecLevel = msg.reclevel();
    Post(PadMountEvents::WashSaveRes);
}

// Touches only the slot number; the attributes and a result still waiting stay as they are.
void Pad_MountData::WashAddNumRes(const Com::Message::S_MOUNT_RECOMBINE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__WashAddNumRes_S_MOUNT_RECOMBINE_Void__Delegate", this, &msg);
    std::shared_ptr<PlayerMountInfo> r = GetMountInfo(msg.id());
    if (!r) return;
    r->RecNum = msg.recnum();
    Post(PadMountEvents::WashAddNumRes);
}

void Pad_MountData::TransfromStarRes(const Com::Message::S_MOUNT_TRANSFORMATION& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__TransfromStarRes_S_MOUNT_TRANSFORMATION_Void__Delegate", this, &msg);
    if (!ShowMonutInfos) return;
    std::shared_ptr<PlayerMountInfo> r = GetMountInfo(msg.mountid());
    if (!r) return;
    PadMountEvents event = PadMountEvents::ActiveTransfromRes;
    // Activation only adds the transformation as owned and leaves the one in use alone, so the
    // role and its model need no update here.
    if (msg.type() == 1) {
        r->MountChangeId.push_back({msg.changeid(), kChangeActive});
    } else {
        // Rewrites every state, so that only the given id ends up in use. With {11,2} and {12,1},
        // a reply for 12 gives {11,1} and {12,2}. An id that matches no key leaves them all merely
        // active.
        for (IntIntPair& change : r->MountChangeId)
            change.Value = change.Key == msg.changeid() ? kChangeInUse : kChangeActive;
        // Only the ridden mount shows on the character. An id below 1 means the mount's own look
        // and is stored as 0; GetSendPutMountBaseID can't supply that, as it returns the mount id
        // when nothing is in use.
        if (RoleInfo* role = PlayerManager::characterInfo; role && role->UseMountId == msg.mountid()) {
            role->UseMountChangeId = msg.changeid() < 1 ? 0 : GetSendPutMountBaseID(msg.mountid());
            // The character or its parts may be absent; the role's fields are already set by then
            // and only the redraw is left out.
            if (BaseController* major = BaseController::MainCharacter)
                if (major->components && major->components->equipModelMgr)
                    major->components->equipModelMgr->RefreshEquips();
        }
        event = PadMountEvents::TransfromMountRes;
    }
    // A new transformation brings its bonus, so the sums are renewed before the event lets
    // receivers read them.
    GetAllTransPro();
    Post(event);
}

// ---------------------------------------------------------------- lookups

std::shared_ptr<PlayerMountInfo> Pad_MountData::GetOwnInfo(int32_t id) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<PlayerMountInfo>, "__Pad_MountData__GetOwnInfo_Int32_Object__Delegate", this, id);
    // Searches the owned list, unlike GetMountInfo, which goes through the shown one. GetShowData
    // needs this one while it builds, because the entry for the row at hand isn't in the shown
    // list yet.
    if (!MountInfos) return nullptr;
    for (const std::shared_ptr<PlayerMountInfo>& r : *MountInfos)
        if (r && r->MountId == id) return r;
    return nullptr;
}

std::shared_ptr<PlayerMountInfo> Pad_MountData::GetMountInfo(int32_t id) {
    CORV_HOTFIX_HOOK(std::shared_ptr<PlayerMountInfo>, "__Pad_MountData__GetMountInfo_Int32_Object__Delegate", this,
                     id);
    std::shared_ptr<MountInfo> shown = GetNowMountInfo(id);
    return shown ? shown->Info : nullptr;
}

std::shared_ptr<MountInfo> Pad_MountData::GetNowMountInfo(int32_t id) {
    CORV_HOTFIX_HOOK(std::shared_ptr<MountInfo>, "__Pad_MountData__GetNowMountInfo_Int32_MountInfo__Delegate", this,
                     id);
    // Null means either an unknown id or a mount that is not owned. Callers that get an entry can
    // therefore use its Info without a test.
    for (const std::shared_ptr<MountInfo>& shown : GetShowData())
        if (shown && shown->GetMountId() == id) return shown->Info ? shown : nullptr;
    return nullptr;
}

const T_base_mount* Pad_MountData::GetMountData(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_mount*, "__Pad_MountData__GetMountData_Int32_Object__Delegate", this, id);
    // This goes through the owned mounts, so the result is null for a mount that isn't owned even
    // though the table has its row.
    std::shared_ptr<MountInfo> shown = GetNowMountInfo(id);
    return shown ? shown->Data : nullptr;
}

int32_t Pad_MountData::GetAllMountFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_MountData__GetAllMountFightValue_Int32__Delegate", this);
    int32_t sum = 0;
    // Asks every shown mount, owned or not, so what a mount that isn't owned adds is up to
    // MountInfo::GetCombpt.
    for (const std::shared_ptr<MountInfo>& shown : GetShowData())
        if (shown) sum += shown->GetCombpt();
    return sum;
}

// Null or empty data clears the entry instead of storing an empty list, so that no locks and no
// entry are the same case for GetLockInfo.
void Pad_MountData::SetLockInfo(int32_t id, const RecPros* data) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__SetLockInfo_Int32_List_Void__Delegate", this, id, data);
    std::optional<std::vector<int32_t>> pos = GetLockPos(data);
    if (pos)
        LockInfo.Set(id, std::move(*pos));
    else
        LockInfo.Remove(id);
}

std::optional<std::vector<int32_t>> Pad_MountData::GetLockPos(const RecPros* data) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<int32_t>>, "__Pad_MountData__GetLockPos_List_List__Delegate", nullptr,
                     data);
    if (!data || data->empty()) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(data->size());
    // Ids count from 1 and positions from 0: ids 1 and 3 give positions 0 and 2. Order and
    // duplicates are kept.
    for (const auto& v : *data) out.push_back(v.id() - 1);
    return out;
}

const std::vector<int32_t>* Pad_MountData::GetLockInfo(int32_t id) const {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>*, "__Pad_MountData__GetLockInfo_Int32_List__Delegate", this, id);
    // The pointer leads into the map, so use it before the next SetLockInfo and don't store it.
    return LockInfo.Find(id);
}

// Works out all bonuses anew from the owned records and the transformation table. Both maps are
// cleared first, so repeated calls don't pile up, and they stay empty when no mounts are known.
void Pad_MountData::GetAllTransPro() {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__GetAllTransPro_Void__Delegate", this);
    TranPro.Clear();
    AllTranPro.Clear();
    if (!MountInfos) return;
    for (const std::shared_ptr<PlayerMountInfo>& r : *MountInfos) {
        if (!r) continue;
        for (const T_base_mount_change* t : GetMountChangeData(r->MountId)) {
            for (const IntIntPair& e : r->MountChangeId) {
                // Only the id is compared, not the state: an active transformation gives its bonus
                // even when another one is in use.
                if (e.Key != t->CHANGE_ID) continue;
                // The text is a list of "key,value" pieces, and repeated keys add up: "7,10;7,5"
                // raises key 7 by 15. A piece with fewer than two fields is skipped, and fields
                // after the second are ignored.
                for (const std::string& piece : config::SplitKeep(t->CHANGEPRO, ';')) {
                    const std::vector<std::string> kv = config::SplitKeep(piece, ',');
                    if (kv.size() < 2) continue;
                    const int32_t key = ExtensionMethods::ToInt(kv[0]), value = ExtensionMethods::ToInt(kv[1]);
                    // Bonuses for all mounts go into one sum across mounts, the others into the
                    // map of the mount that owns the transformation.
                    if (AllMountsKey(key))
                        AllTranPro.GetOrAdd(key) += value;
                    else
                        TranPro.GetOrAdd(r->MountId).GetOrAdd(key) += value;
                }
            }
        }
    }
}

namespace {
// The transformation in use of an owned mount, read from its transformation record.
template <class Pick>
int32_t InUse(Pad_MountData& data, int32_t mountId, Pick pick) {
    std::shared_ptr<MountInfo> shown = data.GetNowMountInfo(mountId);
    // The mount id itself is the answer for a mount that isn't owned, has no transformations or
    // has none in use. Callers recognise "no transformation" by getting back the number they
    // passed in.
    if (!shown) return mountId;
    std::unique_ptr<MountTransfromInfo> trans = shown->GetTransfromInfo(0);
    if (!trans || !trans->TransInfos) return mountId;
    // The pick returns a plain number while trans still holds the records, so nothing outlives
    // them.
    for (const auto& t : *trans->TransInfos)
        if (t && t->IsWorking) return pick(*t);
    return mountId;
}
}  // namespace

// Gives the model id of the transformation in use, while GetSendPutMountBaseID gives its BaseId.
// Both fall back to the mount id.
int32_t Pad_MountData::GetSendPutMountId(int32_t mountId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_MountData__GetSendPutMountId_Int32_Int32__Delegate", this, mountId);
    return InUse(*this, mountId, [](const MountTranfromData& t) { return t.modelId; });
}

int32_t Pad_MountData::GetSendPutMountBaseID(int32_t mountId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_MountData__GetSendPutMountBaseID_Int32_Int32__Delegate", this, mountId);
    return InUse(*this, mountId, [](const MountTranfromData& t) { return t.BaseId; });
}

// Tries three sources in turn. A state of 1200 is returned unchanged. For a state of 5 with self
// set, the model of the player's transformation in use wins; if there is none, or self is not set,
// the table's model for mount 5 is used. With no row either, the result is 5.
int32_t Pad_MountData::GetMountModelId(int32_t state, bool self) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_MountData__GetMountModelId_Int32_Boolean_Int32__Delegate", nullptr, state, self);
    if (state > kModelIdFloor) return state;
    if (self)
        if (Pad_MountData* data = Get()) {
            const int32_t m = data->GetSendPutMountId(state);
            // Getting the same number back means that no transformation is in use, so the search
            // goes on in the table.
            if (m != state) return m;
        }
    if (const auto* mounts = LoadConfigManager::MountContainer)
        for (const T_base_mount& row : mounts->list)
            if (row.MOUNT_ID == state) return row.MODLE_ID;
    return state;
}

// This table is keyed by the id as text, hence the conversion. The result is 0 when the table or
// the row is absent.
int32_t Pad_MountData::GetChangeModelId(int32_t changeId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_MountData__GetChangeModelId_Int32_Int32__Delegate", nullptr, changeId);
    const auto* changes = LoadConfigManager::MountTransforContainer;
    const T_base_mount_change* row = changes ? changes->dict.Get(std::to_string(changeId)) : nullptr;
    return row ? row->MODLE_ID : 0;
}

// Both the mount and the level must match exactly. Null is the normal answer for a level past the
// last row, so callers must test it. The pointer leads into the table and isn't owned by the
// caller.
const T_base_mount_star* Pad_MountData::GetUpStarData(int32_t mountId, int32_t startLevel) {
    CORV_HOTFIX_HOOK(const T_base_mount_star*, "__Pad_MountData__GetUpStarData_Int32_Int32_Object__Delegate", nullptr,
                     mountId, startLevel);
    if (const auto* stars = LoadConfigManager::MountStarContainer)
        for (const T_base_mount_star& row : stars->list)
            if (row.MOUNT_ID == mountId && row.MOUNT_STAR_LEVEL == startLevel) return &row;
    return nullptr;
}

std::optional<Pad_MountData::AttMap> Pad_MountData::GetUpStarAtt(int32_t mountId, int32_t startLevel) {
    CORV_HOTFIX_HOOK(std::optional<Pad_MountData::AttMap>,
                     "__Pad_MountData__GetUpStarAtt_Int32_Int32_Dictionary__Delegate", nullptr, mountId, startLevel);
    const auto* stars = LoadConfigManager::MountStarContainer;
    const MountStarData* split = stars ? stars->SplitData.get() : nullptr;
    const auto* groups = split ? split->GetProSplitData(mountId, startLevel) : nullptr;
    // Absent tables, an absent level and an empty group list all end as nullopt, so a caller has a
    // single case for "no attributes".
    if (!groups || groups->empty()) return std::nullopt;
    return UIUtility::GetAtt(groups, 1000);
}

int32_t Pad_MountData::GetUpStarMaxLevel(int32_t mountId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_MountData__GetUpStarMaxLevel_Int32_Int32__Delegate", nullptr, mountId);
    const auto* stars = LoadConfigManager::MountStarContainer;
    if (!stars) return 0;
    // Counts the mount's rows instead of looking for the highest level. The two agree as long as
    // the levels start at 1 without gaps: rows 1 to 10 give 10.
    return int32_t(std::count_if(stars->list.begin(), stars->list.end(),
                                 [mountId](const T_base_mount_star& row) { return row.MOUNT_ID == mountId; }));
}

// Makes a separate list, so changing the result leaves the mount's record alone. Null input gives
// nullopt, while an empty list gives an empty list.
std::optional<Pad_MountData::RecPros> Pad_MountData::GetWashrAtt(const RecPros* pros) {
    CORV_HOTFIX_HOOK(std::optional<Pad_MountData::RecPros>, "__Pad_MountData__GetWashrAtt_List_List__Delegate", nullptr,
                     pros);
    if (!pros) return std::nullopt;
    RecPros out;
    out.reserve(pros->size());
    for (const auto& p : *pros) {
        Com::Message::recProValue& copy = out.emplace_back();
        copy.set_id(p.id());
        copy.set_value(p.value());
    }
    return out;
}

// Copies id and value out of the reply, so the stored attributes don't depend on the message's
// lifetime.
Pad_MountData::RecPros Pad_MountData::GetResValue(
    const google::protobuf::RepeatedPtrField<Com::Message::recProValue>& recPro) {
    CORV_HOTFIX_HOOK(Pad_MountData::RecPros, "__Pad_MountData__GetResValue_List_List__Delegate", nullptr, recPro);
    RecPros out;
    out.reserve(size_t(recPro.size()));
    for (const auto& p : recPro) {
        Com::Message::recProValue& copy = out.emplace_back();
        copy.set_id(p.id());
        copy.set_value(p.value());
    }
    return out;
}

const T_base_mount_recombine* Pad_MountData::GetMountRecData(int32_t id, int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_mount_recombine*, "__Pad_MountData__GetMountRecData_Int32_Int32_Object__Delegate",
                     nullptr, id, level);
    if (const auto* washes = LoadConfigManager::MountRecombineContainer)
        for (const auto& [key, row] : washes->dict)
            if (row && row->MOUNT_ID == id && row->REC_LEVEL == level) return row;
    return nullptr;
}

std::vector<const T_base_mount_recombine*> Pad_MountData::GetMountSuitListData(int32_t id) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_mount_recombine*>,
                     "__Pad_MountData__GetMountSuitListData_Int32_List__Delegate", nullptr, id);
    std::vector<const T_base_mount_recombine*> out;
    if (const auto* washes = LoadConfigManager::MountRecombineContainer)
        for (const auto& [key, row] : washes->dict)
            if (row && row->MOUNT_ID == id) out.push_back(row);
    // Callers get the levels in rising order whatever the order of the dictionary; rows of equal
    // level keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->REC_LEVEL < b->REC_LEVEL; });
    return out;
}

// Lists every transformation the table has for the mount, owned or not, in rising order of change
// id. Without a table or a matching row it is empty, so the loop in GetAllTransPro simply adds
// nothing.
std::vector<const T_base_mount_change*> Pad_MountData::GetMountChangeData(int32_t id) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_mount_change*>,
                     "__Pad_MountData__GetMountChangeData_Int32_List__Delegate", nullptr, id);
    std::vector<const T_base_mount_change*> out;
    if (const auto* changes = LoadConfigManager::MountTransforContainer)
        for (const auto& [key, row] : changes->dict)
            if (row && row->MOUNT_ID == id) out.push_back(row);
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->CHANGE_ID < b->CHANGE_ID; });
    return out;
}
