// Pet wash replies and the pet skills: the learned skills, the skill list of the fighting pet and
// the row of skill slots.
#include <algorithm>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_other_skill.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_recombine.h"
#include "config/tables/T_base_pet_skill_grid.h"
#include "config/tables/T_base_skill_release.h"
#include "engine/Log.h"
#include "features/pet/PetData.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/mount.pb.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/skill.pb.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/skillsInfo.h"

namespace {

// Takes the place of a skill's own icon in PetSkillIcon while a slot is locked, so the icon field
// is filled there even though no skill is drawn.
constexpr const char* kLockIcon = "技能锁";
constexpr const char* kSkillAtlas = "AllIcon_Atlas";
// The skill grid's row of the pets.
constexpr int32_t kPetSkillGridId = 1;



// Can be null, so each caller checks it before reading the pet fields of the role.
RoleInfo* Role() { return PlayerManager::characterInfo; }

// Type 1 rows are offered to every pet, type 2 rows only to pets that match the row; learned
// skills with other types are kept out of the pet data.
bool IsPetSkillType(int32_t otherType) { return otherType == 1 || otherType == 2; }

// The id, level and base id come from the same table row, so the three always agree with each
// other.
std::shared_ptr<skillsInfo> LearnedFromRow(const T_base_other_skill& row) {
    auto info = std::make_shared<skillsInfo>();
    info->SkId = uint32_t(row.SKILL_ID);
    info->SkLvl = uint32_t(row.SKILL_LEVEL);
    info->BaseSkillId = row.BASE_SKILL_ID;
    return info;
}

// The skill's description template with the level row's values put in.
std::string SkillDesc(int32_t baseSkillId, const T_base_other_skill& row) {
    return UIUtility::GetPrintfString(UIUtility::GetSkillDescCludeParam(uint32_t(baseSkillId)),
                                      config::SplitKeep(row.CONTENT_PARAM, ','));
}

}  // namespace

// ---- wash ----

void PetData::PetWashRes(const Com::Message::S_PET_RECOMBINE& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__PetWashRes_S_PET_RECOMBINE_Void__Delegate", this, msg);
    // The reply type picks the step: 1 brings a wash result, 2 confirms a save, 3 only updates the
    // wash count. Another type changes nothing and posts no event.
    switch (msg.type()) {
    case 1: PetWashSuccessRes(msg); return;
    case 2: PetWashSaveRes(msg); return;
    case 3: PetWashAddNum(msg); return;
    default: return;
    }
}

// Holds the rolled values in RecProCopy and leaves RecPro as it was, so the pet keeps its saved
// attributes until a save reply arrives. The event goes out even when the id matches no pet, and
// then carries a null pet.
void PetData::PetWashSuccessRes(const Com::Message::S_PET_RECOMBINE& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__PetWashSuccessRes_S_PET_RECOMBINE_Void__Delegate", this, msg);
    PlayerPetPtr pet = GetPetInfoById(msg.id());
    if (pet) {
        pet->RecProCopy = GetResValue(msg.recprocopy());
        pet->RecExp = msg.recexp();
        pet->RecLevel = msg.reclevel();
    }
    Post(uint16_t(PadPetEvents::WashRes), pet);
}

// Ends the pending state that PetWashSuccessRes began. The saved values are read from this
// message, not from the pending copy, so the result does not depend on an earlier wash reply
// having been seen.
void PetData::PetWashSaveRes(const Com::Message::S_PET_RECOMBINE& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__PetWashSaveRes_S_PET_RECOMBINE_Void__Delegate", this, msg);
    PlayerPetPtr pet = GetPetInfoById(msg.id());
    if (pet) {
        // Clearing the copy marks that no rolled result waits for a decision any more.
        pet->RecProCopy.reset();
        pet->RecPro = GetResValue(msg.recpro());
        pet->RecExp = msg.recexp();
        pet->RecLevel = msg.reclevel();
    }
    Post(uint16_t(PadPetEvents::WashSave), pet);
}

// Shares the WashRes event with PetWashSuccessRes, so a listener cannot tell from the event id
// whether the values or just the count changed.
void PetData::PetWashAddNum(const Com::Message::S_PET_RECOMBINE& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__PetWashAddNum_S_PET_RECOMBINE_Void__Delegate", this, msg);
    PlayerPetPtr pet = GetPetInfoById(msg.id());
    if (pet) pet->RecNum = msg.recnum();
    Post(uint16_t(PadPetEvents::WashRes), pet);
}

// Builds records of its own with id and value only, so the pet's lists do not point into the
// message and outlive it.
std::vector<Com::Message::recProValue> PetData::GetResValue(
    const google::protobuf::RepeatedPtrField<Com::Message::recProValue>& values) {
    CORV_HOTFIX_HOOK(std::vector<Com::Message::recProValue>, "__PetData__GetResValue_List_List__Delegate", nullptr,
                     values);
    std::vector<Com::Message::recProValue> out;
    out.reserve(values.size());
    for (const Com::Message::recProValue& v : values) {
        Com::Message::recProValue& copy = out.emplace_back();
        copy.set_id(v.id());
        copy.set_value(v.value());
    }
    return out;
}

// Fills two parallel lists: quals[i] is the grade of the returned entry i. A null or empty input
// gives nullopt rather than an empty list, which lets a caller tell "no wash values" apart.
std::optional<std::vector<PetAtt>> PetData::GetAttByMsg(const std::vector<Com::Message::recProValue>* msg, int32_t type,
                                                        std::vector<int32_t>& quals) const {
    CORV_HOTFIX_HOOK(std::optional<std::vector<PetAtt>>, "__PetData__GetAttByMsg_List_Int32_List_List__Delegate", this,
                     msg, type, quals);
    // Emptied before the early return, so the caller never keeps grades from a previous pet.
    quals = {};
    if (!msg || msg->empty()) return std::nullopt;
    std::vector<PetAtt> out;
    for (const Com::Message::recProValue& v : *msg) {
        PetAtt& att = out.emplace_back();
        att.Att = v.id();
        att.Value = v.value();
        quals.push_back(GetAttQual(v.id(), v.value(), type));
    }
    return out;
}

int32_t PetData::GetAttQual(int32_t att, int32_t val, int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetAttQual_Int32_Int32_Int32_Int32__Delegate", this, att, val, type);
    // Wash values carry no quality grade.
    return -1;
}

// The match on REC_NUM_MAX is exact, not a range: with rows for 10 and 20, num 10 finds the first
// and num 15 finds nothing. The first match in list order wins and null entries are skipped.
const T_base_pet_recombine* PetData::GetSelectRecombineData(const std::vector<const T_base_pet_recombine*>* list,
                                                            int32_t num) const {
    CORV_HOTFIX_HOOK(const T_base_pet_recombine*, "__PetData__GetSelectRecombineData_List_Int32_T_base_pet_recombine__Delegate",
                     this, list, num);
    if (!list) return nullptr;
    for (const T_base_pet_recombine* row : *list)
        if (row && row->REC_NUM_MAX == num) return row;
    return nullptr;
}

// ---- skills ----

void PetData::PetSkillRes(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__PetSkillRes_S_GET_SKILL_DATA_Void__Delegate", this, msg);
    // The reply is taken as the full set: what was learned before is dropped, not merged.
    AllLearnSkills = {};
    for (const Com::Message::PlayerOtherSkillMsg& skill : msg.otherskillmsg()) {
        // The message level serves only as a filter for unlearned entries; the stored level is the
        // SKILL_LEVEL of the row found by skill id.
        if (skill.level() <= 0) continue;
        const T_base_other_skill* row = GetSkillinfo(skill.skillid());
        if (!row || !IsPetSkillType(row->OTHER_TYPE)) continue;
        // The first record of a base skill wins.
        const int32_t baseId = row->BASE_SKILL_ID;
        if (baseId > 0 && !AllLearnSkills.ContainsKey(baseId)) AllLearnSkills.Set(baseId, LearnedFromRow(*row));
    }
    // Must follow the loop, because the skill list looks up each learned level in AllLearnSkills.
    GetAllPetSkillId();
    GetSkillLeftData();
}

// Rebuilds the skill list for the pet the role has fighting now. Without a role, a fighting pet or
// its order row the list stays empty, type 1 skills included. It reads PetUseId and
// AllLearnSkills, so both must be up to date before the call.
void PetData::GetAllPetSkillId() {
    CORV_HOTFIX_HOOK(void, "__PetData__GetAllPetSkillId_Void__Delegate", this);
    // Has to be empty before the loop, since IsHave searches this same list and would take old
    // cards for ones already added.
    PetSkills.SkillItems = {};
    const auto* skills = LoadConfigManager::PetSkillContainer;
    if (!skills) return;
    const RoleInfo* role = Role();
    PlayerPetPtr pet = role ? GetPetInfoById(role->PetUseId) : nullptr;
    const T_base_pet_order* order = pet ? GetPetOrderData(pet->PetId) : nullptr;
    if (!order) return;
    const std::string baseId = std::to_string(pet->PetBaseId);
    for (const T_base_other_skill& row : skills->list) {
        const bool forEveryPet = row.OTHER_TYPE == 1;
        // A type 2 row fits in one of two ways: its OTHER_ID is the pet order's PET_SKILL_ID, or
        // its comma list names the pet's base id.
        const bool forThisPet =
            row.OTHER_TYPE == 2 && (order->PET_SKILL_ID == row.OTHER_ID || HasStr(row.OTHER_NEED_PARAM, baseId));
        // The table holds a row per skill level, but the list wants one card per base skill. The
        // first fitting row makes the card and IsHave turns the later levels away; the level shown
        // comes from the learned skill, not from that row.
        if ((forEveryPet || forThisPet) && !IsHave(row.BASE_SKILL_ID))
            PetSkills.SkillItems.push_back(TransformSkillData(row, GetLearnSkill(row.BASE_SKILL_ID)));
    }
}

// Builds the whole slot row, open and locked. With 2 initial slots, 1 bought by the role and a
// maximum of 6, openCount is 3: positions 0 to 2 are open and 3 to 5 locked.
void PetData::GetSkillLeftData() {
    CORV_HOTFIX_HOOK(void, "__PetData__GetSkillLeftData_Void__Delegate", this);
    PetSkills.LeftSkillBox = {};
    const auto* grids = LoadConfigManager::PetSkillGridContainer;
    const T_base_pet_skill_grid* grid = grids ? grids->dict.Get(kPetSkillGridId) : nullptr;
    if (!grid) {
        // Without the pets' grid row there is no slot count to show.
        engine::LogError("pet skill slots: no skill-grid row 1, no slots shown");
        openCount = 0;
        openMax = 0;
        return;
    }
    openCount = grid->SKILL_GRID_INIT;
    openMax = grid->SKILL_GRID_MAX;
    if (const RoleInfo* role = Role()) openCount += role->PetSkillNum;
    // Positions count from 0 but the keys of PetSkillMap count from 1, hence i + 1 for the lookup
    // and plain i for the box.
    for (int32_t i = 0; i < openMax; ++i)
        PetSkills.LeftSkillBox.push_back(TranfromSkillBox(GetSkillId(i + 1), i, openCount));
}

// Stores the new level first and then redraws the card, and posts last so that listeners read the
// finished state. A skill id without a table row is dropped without an event.
void PetData::UpPetSkillRes(const Com::Message::S_OTHER_SKILL_UPGRADE* msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__UpPetSkillRes_S_OTHER_SKILL_UPGRADE_Void__Delegate", this, msg);
    // Types 4 to 6 are the mounts' replies.
    if (!msg || msg->type() < 1 || msg->type() > 3) return;
    const T_base_other_skill* row = GetSkillinfo(msg->newskillid());
    if (!row) return;
    std::shared_ptr<skillsInfo> info = LearnedFromRow(*row);
    // Replaces the entry of the lower level, as the map is keyed by base skill and not by skill
    // id.
    AllLearnSkills.Set(info->BaseSkillId, info);
    RefreshSkillItem(*info);
    Post(uint16_t(PadPetEvents::UpGradeSkillRes));
}

// Applies one slot change to both places that hold it, the boxes on show and the role's
// PetSkillMap, so that a later GetSkillLeftData gives the same row. The event is posted for
// unknown types too, and also when there is no role.
void PetData::ChangeSkillPosRes(const Com::Message::S_PET_SKILL_INFO* msg) {
    CORV_HOTFIX_HOOK(void, "__PetData__ChangeSkillPosRes_S_PET_SKILL_INFO_Void__Delegate", this, msg);
    if (!msg) return;
    RoleInfo* role = Role();
    const int32_t idx = msg->idx();
    // Finds the box by its Index, which counts from 1 like idx, and makes a new one from the
    // current openCount. An idx that no box carries changes nothing.
    auto rebuild = [&](int32_t skillId) {
        auto& boxes = PetSkills.LeftSkillBox;
        for (size_t p = 0; p < boxes.size(); ++p)
            if (boxes[p] && boxes[p]->Index == idx) boxes[p] = TranfromSkillBox(skillId, int32_t(p), openCount);
    };
    switch (msg->type()) {
    // Places a skill. An existing entry for the slot is overwritten and a new one is added only
    // when there is none, which keeps one pair per slot for GetSkillId to find.
    case 1: {
        rebuild(msg->skillid());
        if (!role) break;
        const int32_t at = GetSameIdexSkill(role->PetSkillMap, idx);
        if (at >= 0) role->PetSkillMap[size_t(at)].Value = msg->skillid();
        else role->PetSkillMap.push_back({idx, msg->skillid()});
        break;
    }
    // Takes the skill out. Skill id 0 gives an open, empty box, and the pair is erased instead of
    // being set to 0.
    case 2: {
        rebuild(0);
        if (!role) break;
        const int32_t at = GetSameIdexSkill(role->PetSkillMap, idx);
        if (at >= 0) role->PetSkillMap.erase(role->PetSkillMap.begin() + at);
        break;
    }
    // Opens one more slot. The role's count grows along with openCount, because GetSkillLeftData
    // computes openCount anew from it.
    case 3:
        if (role) ++role->PetSkillNum;
        // Must come before the rebuild, which compares against openCount. For slot 4 with 3 open,
        // position 3 is still locked at 3 >= 3 and turns open once the count is 4.
        ++openCount;
        rebuild(0);
        break;
    default:
        break;
    }
    Post(uint16_t(PadPetEvents::ChangeUseSkill));
}

// Remakes the whole card instead of changing its level, since the descriptions, costs and the
// IsMax flag all move with the level. A skill not in the current pet's list has no card and
// nothing happens.
void PetData::RefreshSkillItem(const skillsInfo& skInfo) {
    CORV_HOTFIX_HOOK(void, "__PetData__RefreshSkillItem_skillsInfo_Void__Delegate", this, skInfo);
    const T_base_other_skill* row = GetSkillinfo(int32_t(skInfo.SkId));
    if (!row) return;
    for (auto& item : PetSkills.SkillItems)
        if (item && item->BaseSkillId == skInfo.BaseSkillId) item = TransformSkillData(*row, &skInfo);
}

// Position i counts from 0, the Index it writes from 1. With openCount_ 2, i = 1 gives open slot 2
// and i = 2 gives locked slot 3.
std::shared_ptr<PetSkillBox> PetData::TranfromSkillBox(int32_t skid, int32_t i, int32_t openCount_) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<PetSkillBox>, "__PetData__TranfromSkillBox_Int32_Int32_Int32_PetSkillBox__Delegate",
                     this, skid, i, openCount_);
    auto box = std::make_shared<PetSkillBox>();
    box->Index = i + 1;
    box->SkillId = skid;
    // The lock is tested before the skill, so a locked slot shows the lock icon even if a skill id
    // is passed; SkillId still keeps that id.
    if (i >= openCount_) {
        box->Islock = true;
        box->PetSkillIcon = kLockIcon;
    } else if (skid > 0) {
        // A placed skill without a row shows an open slot without icon or level.
        if (const T_base_other_skill* row = GetSkillinfo(skid)) {
            box->BaseSkillId = row->BASE_SKILL_ID;
            box->PetSkillIcon = GetSkillIcon(row->BASE_SKILL_ID);
            box->PetSkillLevel = row->SKILL_LEVEL;
        }
    }
    return box;
}

// Makes one skill card in one of two shapes. A learned skill shows its current level and what the
// next one costs; an unlearned one, with learnSkill null, shows level 1 and what activates it.
// skilldata supplies the base id and type and may be the row of another level than the learned
// one.
std::shared_ptr<PetSkillDescInfo> PetData::TransformSkillData(const T_base_other_skill& skilldata,
                                                              const skillsInfo* learnSkill) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<PetSkillDescInfo>,
                     "__PetData__TransformSkillData_T_base_other_skill_skillsInfo_PetSkillDescInfo__Delegate", this,
                     &skilldata, learnSkill);
    auto info = std::make_shared<PetSkillDescInfo>();
    const int32_t baseId = skilldata.BASE_SKILL_ID;
    info->BaseSkillId = baseId;
    info->IocnAtlas = kSkillAtlas;
    info->SkillIcon = GetSkillIcon(baseId);
    info->SkillName = UIUtility::GetSkillName(uint32_t(baseId));
    info->SkillIsType = skilldata.OTHER_TYPE;
    info->IsActive = learnSkill != nullptr;
    info->SkillTypeName = common::GameTexts::Language("Pet", "SkillTypeName" + std::to_string(info->SkillIsType));
    // Copies the conditions of whichever row the player is heading for: the next level of a
    // learned skill, or level 1 of an unlearned one.
    auto requirements = [&](const T_base_other_skill& row) {
        info->StduyLevel = row.STUDY_LEVEL;
        info->Carr = row.CAREER;
        info->Zzlevel = row.ZZ_LEVEL;
        info->Money = row.COST_MONEY;
    };
    if (learnSkill) {
        info->SkillId = int32_t(learnSkill->SkId);
        info->SkillLevel = int32_t(learnSkill->SkLvl);
        // Saves a table scan when the given row already is the learned level. With a level 1 row
        // and a skill learned at 3, the row for level 3 is searched for.
        const T_base_other_skill* cur =
            skilldata.SKILL_LEVEL == info->SkillLevel ? &skilldata : GetSkillinfo(baseId, info->SkillLevel);
        if (cur) {
            info->CurSkillDesc = SkillDesc(baseId, *cur);
            info->SkillTip = common::GameTexts::Language("PetSkillTip", std::to_string(baseId));
        }
        // The highest level is found by the missing row above it, not by a stored limit. At level
        // 5 without a row for 6, IsMax is set and the next description, costs and conditions keep
        // their defaults.
        const T_base_other_skill* next = GetSkillinfo(baseId, info->SkillLevel + 1);
        info->IsMax = next == nullptr;
        if (next) {
            info->NextSkillDesc = SkillDesc(baseId, *next);
            info->UpGradeCostItems = UIUtility::GetItemByString(next->COST_ITEM);
            requirements(*next);
        }
        return info;
    }
    // Level 0 stands for not learned. These two are set before the row lookup so that a skill
    // without a level 1 row still gives a consistent card.
    info->SkillLevel = 0;
    info->IsMax = false;
    const T_base_other_skill* first = GetSkillinfo(baseId, 1);
    if (!first) return info;
    info->SkillId = first->SKILL_ID;
    // Both an empty text and "0" mean that the skill has no activation item. Only the first item
    // of the list is kept, moved out of the temporary result.
    if (!first->COST_ITEM.empty() && first->COST_ITEM != "0") {
        auto items = UIUtility::GetItemByString(first->COST_ITEM);
        if (items && !items->empty()) info->NeedActiveItems = std::move(items->front());
    }
    // Without an activation item the conditions stay at their defaults.
    if (info->NeedActiveItems) requirements(*first);
    info->CurSkillDesc = SkillDesc(baseId, *first);
    info->NextSkillDesc = "";
    info->OriginTxt = common::GameTexts::Language("PetSkillOrigin", std::to_string(baseId));
    return info;
}

// Null means not learned, and TransformSkillData relies on that for IsActive. The pointer is
// borrowed from AllLearnSkills, so it should not be kept past a reply that refills the map or
// replaces the entry.
const skillsInfo* PetData::GetLearnSkill(int32_t baseId) const {
    CORV_HOTFIX_HOOK(const skillsInfo*, "__PetData__GetLearnSkill_Int32_Object__Delegate", this, baseId);
    const std::shared_ptr<skillsInfo>* learned = AllLearnSkills.Find(baseId);
    return learned ? learned->get() : nullptr;
}

// The table's dictionary is keyed by text, so the number is converted first. An absent table and
// an unknown id both give null.
const T_base_other_skill* PetData::GetSkillinfo(int32_t skid) {
    CORV_HOTFIX_HOOK(const T_base_other_skill*, "__PetData__GetSkillinfo_Int32_Object__Delegate", nullptr, skid);
    const auto* skills = LoadConfigManager::PetSkillContainer;
    return skills ? skills->dict.Get(std::to_string(skid)) : nullptr;
}

// Goes through the full list, since the dictionary is keyed by skill id alone. The returned row
// belongs to the table.
const T_base_other_skill* PetData::GetSkillinfo(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_other_skill*, "__PetData__GetSkillinfo_Int32_Int32_Object__Delegate", nullptr, baseId,
                     level);
    if (const auto* skills = LoadConfigManager::PetSkillContainer)
        for (const T_base_other_skill& row : skills->list)
            if (row.BASE_SKILL_ID == baseId && row.SKILL_LEVEL == level) return &row;
    return nullptr;
}

// An empty name stands for a skill without a release row.
std::string PetData::GetSkillIcon(int32_t baseId) {
    CORV_HOTFIX_HOOK(std::string, "__PetData__GetSkillIcon_Int32_String__Delegate", nullptr, baseId);
    const auto* releases = LoadConfigManager::SkillReleaseContainer;
    const T_base_skill_release* row = releases ? releases->GetSkillRelease(baseId) : nullptr;
    return row ? row->ICON : std::string();
}

// Takes the slot number counted from 1. The result 0 covers an empty slot as well as a missing
// role, and TranfromSkillBox draws it as a slot without a skill.
int32_t PetData::GetSkillId(int32_t index) {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetSkillId_Int32_Int32__Delegate", nullptr, index);
    const RoleInfo* role = Role();
    if (!role) return 0;
    for (const IntIntPair& pair : role->PetSkillMap)
        if (pair.Key == index) return pair.Value;
    return 0;
}

// Gives the position in the list rather than the value, so that the caller can overwrite or erase
// the pair; -1 when the slot has none.
int32_t PetData::GetSameIdexSkill(const std::vector<IntIntPair>& data, int32_t index) {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetSameIdexSkill_List_Int32_Int32__Delegate", nullptr, data, index);
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i].Key == index) return int32_t(i);
    return -1;
}

// Compares whole pieces, not substrings: "12" is found in "11,12" but not in "112,13". A plain
// text search would give pets the skills of others with similar ids.
bool PetData::HasStr(const std::string& str, const std::string& sym) {
    CORV_HOTFIX_HOOK(bool, "__PetData__HasStr_String_String_Boolean__Delegate", nullptr, str, sym);
    const std::vector<std::string> pieces = config::SplitKeep(str, ',');
    return std::find(pieces.begin(), pieces.end(), sym) != pieces.end();
}

// Looks only at the cards added so far, which makes it the duplicate check while GetAllPetSkillId
// fills the list.
bool PetData::IsHave(int32_t baseId) const {
    CORV_HOTFIX_HOOK(bool, "__PetData__IsHave_Int32_Boolean__Delegate", this, baseId);
    return std::any_of(PetSkills.SkillItems.begin(), PetSkills.SkillItems.end(),
                       [baseId](const auto& item) { return item && item->BaseSkillId == baseId; });
}
