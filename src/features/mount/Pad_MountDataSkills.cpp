// The mount skills of the ridden mount: learned skills, the skill list, the slots, the automatic
// first skill and put-on, and the slot replies.
#include <algorithm>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_skill_grid.h"
#include "config/tables/T_base_other_skill.h"
#include "engine/Log.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/Pad_MountData.h"
#include "features/pet/PetData.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/mount.pb.h"
#include "protocol/proto/skill.pb.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/skillsInfo.h"

namespace {

constexpr const char* kLockIcon = "技能锁";
// C_MOUNT_SKILL_INFO types and the learning type of C_OTHER_SKILL_UPGRADE.
constexpr int32_t kPutOn = 1, kTakeOff = 2, kOpenSlot = 3;
constexpr int32_t kLearnMountSkill = 4;
// One of the two types IsMountSkillType accepts; AutoActiveFirstSkill looks for its skill among
// this type only.
constexpr int32_t kFirstSkillType = 3;

bool IsMountSkillType(int32_t otherType) { return otherType == 3 || otherType == 4; }
// Upgrade replies with a type outside 4 to 6 are left alone by UpMountSkillRes.
bool IsMountRequest(int32_t type) { return type >= 4 && type <= 6; }

int32_t UseMountId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->UseMountId : 0;
}

// The level comes from the config row of the skill id, not from the server's message.
std::shared_ptr<skillsInfo> Learned(int32_t skillId, const T_base_other_skill& row) {
    auto info = std::make_shared<skillsInfo>();
    info->SkId = uint32_t(skillId);
    info->SkLvl = uint32_t(row.SKILL_LEVEL);
    info->BaseSkillId = row.BASE_SKILL_ID;
    return info;
}

}  // namespace

// Replaces the whole set of learned skills, then rebuilds the list and the slots from it. The
// records are keyed by base skill, so each skill has one entry whatever its level.
void Pad_MountData::MountSkillRes(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__MountSkillRes_S_GET_SKILL_DATA_Void__Delegate", this, &msg);
    AllLearnSkills.Clear();
    for (const auto& skill : msg.otherskillmsg()) {
        if (skill.level() <= 0) continue;
        const T_base_other_skill* row = GetSkillinfo(skill.skillid());
        if (!row || !IsMountSkillType(row->OTHER_TYPE)) continue;
        // The first record of a base skill wins.
        if (row->BASE_SKILL_ID > 0 && !AllLearnSkills.ContainsKey(row->BASE_SKILL_ID))
            AllLearnSkills.Set(row->BASE_SKILL_ID, Learned(skill.skillid(), *row));
    }
    SetMounSkill();
}

// The order matters: AutoActiveFirstSkill reads both the skill list and the slots, so it must run
// after the two have been rebuilt for the ridden mount.
void Pad_MountData::SetMounSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__SetMounSkill_Void__Delegate", this);
    GetAllMountSkillId();
    GetSkillLeftData();
    AutoActiveFirstSkill();
}

// Lists each base skill of the ridden mount once, in table order. The table can hold several rows
// for one base skill; the first matching row makes the entry and the learned record, if there is
// one, goes along with it.
void Pad_MountData::GetAllMountSkillId() {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__GetAllMountSkillId_Void__Delegate", this);
    // Cleared before the early returns, so that without a ridden mount no skills of the previous
    // one stay behind.
    MountSkills.SkillItems = {};
    const auto* skills = LoadConfigManager::PetSkillContainer;
    if (!skills) return;
    const T_base_mount* mount = GetMountData(UseMountId());
    if (!mount) return;
    const std::string mountId = std::to_string(mount->MOUNT_ID);
    for (const T_base_other_skill& row : skills->list) {
        if (!IsMountSkillType(row.OTHER_TYPE)) continue;
        // A row belongs to the mount either directly by its OTHER_ID or through the mount id found
        // in OTHER_NEED_PARAM.
        if (row.OTHER_ID != mount->MOUNT_ID && !HasStr(row.OTHER_NEED_PARAM, mountId)) continue;
        if (IsHave(row.BASE_SKILL_ID)) continue;
        MountSkills.SkillItems.push_back(TransformSkillData(row, GetLearnSkill(row.BASE_SKILL_ID)));
    }
}

// Builds openMax slots, of which the first openCount are open: the initial number from the config
// plus those opened for this mount. With 2 initial, 1 opened and a maximum of 5, slots 1 to 3 are
// open and 4 and 5 are locked.
void Pad_MountData::GetSkillLeftData() {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__GetSkillLeftData_Void__Delegate", this);
    MountSkills.LeftSkillBox = {};
    openCount = 0;
    openMax = 0;
    // The old slots are gone with the list: their cost items go back to the pool.
    for (const BagItemPtr& item : _penBoxstItem) BagItemEntity::Release(item);
    _penBoxstItem.clear();
    const auto* grids = LoadConfigManager::MountSkillContainer;
    if (!grids || grids->list.empty()) return;
    const T_base_mount_skill_grid& grid = grids->list.front();
    openCount = grid.SKILL_GRID_INIT;
    openMax = grid.SKILL_GRID_MAX;
    // The parsed items are kept here for all locked slots together and are released on the next
    // rebuild.
    if (auto items = UIUtility::GetListItemByStr(grid.COST_ITEM)) _penBoxstItem = std::move(*items);
    // Must be added before the loop, because TranfromSkillBox locks each slot by comparing it with
    // openCount.
    if (const PlayerMountSkil* slots = GetMountSk(UseMountId())) openCount += slots->MountSkillNum;
    // Positions count from 0, but the stored slot numbers count from 1, hence GetSkillId(i + 1).
    for (int32_t i = 0; i < openMax; ++i)
        MountSkills.LeftSkillBox.push_back(TranfromSkillBox(GetSkillId(i + 1), i, openCount));
}

// Acts only while slot 1 exists and is empty. It sends at most one request: put the skill on if it
// is learned, otherwise learn it first.
void Pad_MountData::AutoActiveFirstSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__AutoActiveFirstSkill_Void__Delegate", this);
    const auto& slots = MountSkills.LeftSkillBox;
    if (slots.empty() || !slots.front() || slots.front()->SkillId >= 1) return;
    const auto& items = MountSkills.SkillItems;
    auto first = std::find_if(items.begin(), items.end(),
                              [](const auto& v) { return v && v->SkillIsType == kFirstSkillType; });
    if (first == items.end()) return;
    const int32_t mountId = UseMountId();
    // Already learned, so the put-on can go out at once, without the detour through
    // UpMountSkillRes.
    if ((*first)->IsActive) {
        CServicesMount::SendPutMountSkillMsg(kPutOn, (*first)->BaseSkillId, 1, mountId);
        return;
    }
    CServicesMount::SendMountSkillUp(kLearnMountSkill, mountId, (*first)->SkillId);
    // Tells UpMountSkillRes that the coming result belongs to this request and must be put into
    // slot 1.
    AutoSetSkill = true;
}

void Pad_MountData::UpMountSkillRes(const Com::Message::S_OTHER_SKILL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__UpMountSkillRes_S_OTHER_SKILL_UPGRADE_Void__Delegate", this, &msg);
    if (!IsMountRequest(msg.type())) return;
    const T_base_other_skill* row = GetSkillinfo(msg.newskillid());
    if (!row) {
        engine::LogWarningF("mount skill result: no skill row {}", msg.newskillid());
        return;
    }
    std::shared_ptr<skillsInfo> learned = Learned(msg.newskillid(), *row);
    // Overwrites the record of the lower level, unlike MountSkillRes, where an entry already there
    // stays.
    AllLearnSkills.Set(row->BASE_SKILL_ID, learned);
    RefreshSkillItem(*learned);
    // The automatic request's result goes into slot 1 of the mount ridden now; the server
    // decides whether it fits there.
    if (AutoSetSkill) {
        CServicesMount::SendPutMountSkillMsg(kPutOn, row->BASE_SKILL_ID, 1, UseMountId());
        AutoSetSkill = false;
    } else {
        // A skill the player learned by hand goes to the first free slot instead of slot 1.
        CheckNeedPutOnSkill(*learned);
    }
    // Posted last, so that listeners find the learned record and the list entry already renewed.
    Post(PadMountEvents::UpGradeSkillRes);
}

// Only a freshly learned skill, at level 1, is put on; a later upgrade must not take another slot.
// The request goes out for the first open, empty slot, and with no such slot nothing is sent.
void Pad_MountData::CheckNeedPutOnSkill(const skillsInfo& info) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__CheckNeedPutOnSkill_skillsInfo_Void__Delegate", this, &info);
    if (info.SkLvl != 1) return;
    for (const std::shared_ptr<PetSkillBox>& slot : MountSkills.LeftSkillBox) {
        if (!slot || slot->Islock || slot->SkillId >= 1) continue;
        CServicesMount::SendPutMountSkillMsg(kPutOn, info.BaseSkillId, slot->Index, UseMountId());
        return;
    }
}

// Brings two copies up to date with the server's reply: the slot views in LeftSkillBox and the
// ridden mount's record in MountSkillEqpList. GetSkillLeftData rebuilds the views from that
// record, so a change made in one only would be lost or undone at the next rebuild.
void Pad_MountData::ChangeSkillPosRes(const Com::Message::S_MOUNT_SKILL_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__ChangeSkillPosRes_S_MOUNT_SKILL_INFO_Void__Delegate", this, &msg);
    const int32_t idx = msg.idx();
    auto& boxes = MountSkills.LeftSkillBox;
    // The meaning of idx depends on the reply: the slot number for put-on and take-off, the OpenId
    // of a locked slot when one is opened.
    auto rebuild = [&](bool byOpenId, int32_t baseId) {
        for (size_t p = 0; p < boxes.size(); ++p)
            if (boxes[p] && (byOpenId ? boxes[p]->OpenId : boxes[p]->Index) == idx)
                boxes[p] = TranfromSkillBox(baseId, int32_t(p), openCount);
    };
    // A mount that never had a skill put on or a slot opened may have no record yet, so one is
    // made on first use.
    auto ridden = [this]() -> PlayerMountSkil& {
        if (PlayerMountSkil* found = GetMountSk(UseMountId())) return *found;
        PlayerMountSkil& made = MountSkillEqpList.emplace_back();
        made.Id = made.MountId = UseMountId();
        return made;
    };
    switch (msg.type()) {
    case kPutOn: {
        rebuild(false, msg.skillbaseid());
        auto& map = ridden().MountSkillMap;
        // A slot that has a pair gets the new skill written over it; otherwise a pair is added.
        // This keeps one pair per slot number, which GetSkillId relies on when it returns the
        // first match.
        const int32_t at = GetSameIdexSkill(map, idx);
        if (at >= 0)
            map[size_t(at)].Value = msg.skillbaseid();
        else
            map.push_back({idx, msg.skillbaseid()});
        break;
    }
    case kTakeOff: {
        // Base id 0 stands for no skill, so the slot is rebuilt empty.
        rebuild(false, 0);
        if (PlayerMountSkil* slots = GetMountSk(UseMountId()); slots && !slots->MountSkillMap.empty()) {
            const int32_t at = GetSameIdexSkill(slots->MountSkillMap, idx);
            if (at >= 0) slots->MountSkillMap.erase(slots->MountSkillMap.begin() + at);
        }
        // The callback goes out of the field before it runs: it may set a new one.
        if (std::function<void()> then = std::move(OnDropMountSkillReturn)) {
            // A moved-from std::function is not guaranteed to be empty, so the field is reset
            // explicitly. Doing it after the call would wipe a callback set by the call itself.
            OnDropMountSkillReturn = nullptr;
            then();
        }
        break;
    }
    case kOpenSlot:
        // The count must rise before the rebuild. With 3 slots open, slot 4 is at position 3 with
        // OpenId 1; checked against 3 it would stay locked, against 4 it opens.
        ++openCount;
        ++ridden().MountSkillNum;
        rebuild(true, 0);
        break;
    default:
        break;
    }
    // Sent for every reply, even one whose type changed nothing above.
    Post(PadMountEvents::ChangeUseSkill);
}

// Puts a new view object in place of the old one, so pointers taken from the list earlier still
// show the old level. A skill that is not in the ridden mount's list changes nothing.
void Pad_MountData::RefreshSkillItem(const skillsInfo& skInfo) {
    CORV_HOTFIX_HOOK(void, "__Pad_MountData__RefreshSkillItem_skillsInfo_Void__Delegate", this, &skInfo);
    const T_base_other_skill* row = GetSkillinfo(int32_t(skInfo.SkId));
    if (!row) return;
    for (auto& item : MountSkills.SkillItems)
        if (item && item->BaseSkillId == skInfo.BaseSkillId) item = TransformSkillData(*row, &skInfo);
}

// Makes the view of one slot: locked, filled or empty. i counts from 0 while Index counts from 1,
// and baseId is 0 for an empty slot.
std::shared_ptr<PetSkillBox> Pad_MountData::TranfromSkillBox(int32_t baseId, int32_t i, int32_t openCount_) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<PetSkillBox>,
                     "__Pad_MountData__TranfromSkillBox_Int32_Int32_Int32_PetSkillBox__Delegate", this, baseId, i,
                     openCount_);
    auto box = std::make_shared<PetSkillBox>();
    box->Index = i + 1;
    // A base skill without a learned record gives SkillId 0, so the slot counts as empty.
    const skillsInfo* learned = GetLearnSkill(baseId);
    box->SkillId = learned ? int32_t(learned->SkId) : 0;
    // Numbers the locked slots from 1: with 3 open, slot 4 gets 1 and slot 5 gets 2. Open slots
    // get 0 or less.
    box->OpenId = box->Index - openCount_;
    if (i >= openCount_) {
        // These are the items owned through _penBoxstItem. GetSkillLeftData returns them to the
        // pool, so a box kept beyond that must not use them.
        box->CostItems = _penBoxstItem;
        box->Islock = true;
        box->PetSkillIcon = kLockIcon;
    } else if (box->SkillId >= 1) {
        if (const T_base_other_skill* row = GetSkillinfo(box->SkillId)) {
            box->BaseSkillId = row->BASE_SKILL_ID;
            box->PetSkillIcon = GetSkillIcon(row->BASE_SKILL_ID);
            box->PetSkillLevel = row->SKILL_LEVEL;
        }
    }
    return box;
}

std::shared_ptr<PetSkillDescInfo> Pad_MountData::TransformSkillData(const T_base_other_skill& skilldata,
                                                                    const skillsInfo* learnSkill) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<PetSkillDescInfo>,
                     "__Pad_MountData__TransformSkillData_T_base_other_skill_skillsInfo_PetSkillDescInfo__Delegate",
                     this, &skilldata, learnSkill);
    // Pet and mount skills share their views; the mount's keep the row's parameter too.
    const PetData* pets = PetData::Get();
    std::shared_ptr<PetSkillDescInfo> info =
        pets ? pets->TransformSkillData(skilldata, learnSkill) : std::make_shared<PetSkillDescInfo>();
    // The fallback fills just what this class needs to go on: the base id for IsHave and
    // RefreshSkillItem, the type and the active flag for AutoActiveFirstSkill.
    if (!pets) {
        engine::LogError("mount skill view: no pet data to build it");
        info->BaseSkillId = skilldata.BASE_SKILL_ID;
        info->SkillIsType = skilldata.OTHER_TYPE;
        info->IsActive = learnSkill != nullptr;
    }
    info->OtherParam = skilldata.OTHER_PARAM;
    return info;
}

// The pointer leads into MountSkillEqpList itself: writing through it changes the stored record,
// and it must not be kept while the list changes. Null means the mount has no record.
PlayerMountSkil* Pad_MountData::GetMountSk(int32_t useId) {
    CORV_HOTFIX_HOOK(PlayerMountSkil*, "__Pad_MountData__GetMountSk_Int32_Object__Delegate", this, useId);
    for (PlayerMountSkil& slots : MountSkillEqpList)
        if (slots.MountId == useId) return &slots;
    return nullptr;
}

// Returns the base skill id, not the id of a skill level, for a slot number counted from 1. 0
// means an empty slot or a mount without a record.
int32_t Pad_MountData::GetSkillId(int32_t index) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_MountData__GetSkillId_Int32_Int32__Delegate", this, index);
    const PlayerMountSkil* slots = GetMountSk(UseMountId());
    if (!slots) return 0;
    for (const IntIntPair& pair : slots->MountSkillMap)
        if (pair.Key == index) return pair.Value;
    return 0;
}

// Gives the position of the slot's pair in the list; callers take a negative result as not found.
int32_t Pad_MountData::GetSameIdexSkill(const std::vector<IntIntPair>& data, int32_t index) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_MountData__GetSameIdexSkill_List_Int32_Int32__Delegate", nullptr, data, index);
    return PetData::GetSameIdexSkill(data, index);
}

// The record stays owned by AllLearnSkills, so the pointer is good only until that entry is
// replaced or the set is cleared. Null means not learned.
const skillsInfo* Pad_MountData::GetLearnSkill(int32_t baseId) const {
    CORV_HOTFIX_HOOK(const skillsInfo*, "__Pad_MountData__GetLearnSkill_Int32_Object__Delegate", this, baseId);
    const std::shared_ptr<skillsInfo>* learned = AllLearnSkills.Find(baseId);
    return learned ? learned->get() : nullptr;
}

// Mount skills share the skill table with the pets, so this and the lookups below hand over to
// PetData.
const T_base_other_skill* Pad_MountData::GetSkillinfo(int32_t skid) {
    CORV_HOTFIX_HOOK(const T_base_other_skill*, "__Pad_MountData__GetSkillinfo_Int32_T_base_other_skill__Delegate",
                     nullptr, skid);
    return PetData::GetSkillinfo(skid);
}

const T_base_other_skill* Pad_MountData::GetSkillinfo(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_other_skill*, "__Pad_MountData__GetSkillinfo_Int32_Int32_Object__Delegate", nullptr,
                     baseId, level);
    return PetData::GetSkillinfo(baseId, level);
}

std::string Pad_MountData::GetSkillIcon(int32_t baseId) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_MountData__GetSkillIcon_Int32_String__Delegate", nullptr, baseId);
    return PetData::GetSkillIcon(baseId);
}

bool Pad_MountData::HasStr(const std::string& str, const std::string& sym) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MountData__HasStr_String_String_Boolean__Delegate", nullptr, str, sym);
    return PetData::HasStr(str, sym);
}

// Asks whether the list already shows the base skill, not whether the player has learned it.
// GetAllMountSkillId calls it while filling the list, to drop repeated rows.
bool Pad_MountData::IsHave(int32_t baseId) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MountData__IsHave_Int32_Boolean__Delegate", this, baseId);
    return std::any_of(MountSkills.SkillItems.begin(), MountSkills.SkillItems.end(),
                       [baseId](const auto& item) { return item && item->BaseSkillId == baseId; });
}
