/*
 * Keeps the player's skills: the catalogue of rows, the learned ones, the fly levels, the display
 * lists by NewType and the combos. The catalogue has to be filled before the server's skill data
 * comes, since a learned id without a row is skipped. RecvSkillMsg records what is learned and
 * then rebuilds the display lists; upgrade replies patch a single display entry and post it to the
 * UI. Rows are held by shared pointers, so the catalogue and the learned map can hold the same
 * object, while a rebuild of the display lists works on clones.
 */
#include "world/skills/NewSkillsData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_combo_skill_client.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_skill_ambit.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/tail/Pad_TailData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/skill_records.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/CServicesSkill.h"
#include "world/skills/CombInfo.h"
#include "world/skills/FlySkillInfo.h"
#include "world/skills/SkillConst.h"
#include "config/tables/extras/SkillXinFaData.h"
#include "world/skills/skillsInfo.h"

namespace {

// The name must stay equal to the one Instance() looks up.
const PadDataManager::Registration<NewSkillsData> kRegistration("NewSkillsData");

// Both ends belong to the range of base skill ids that AddAllBaseSkillList also files by career.
constexpr int32_t kTrialBaseFirst = 61001, kTrialBaseLast = 64001;

void PlaySound(const char* name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

// The event carries a raw pointer. The display list owns the entry, so a listener must not keep
// the pointer past the next SetShowSkill, which clears the lists.
void PostEntry(const std::shared_ptr<AllSkillInfo>& entry) {
    if (entry) PostUi<AllSkillInfo*>(PadNewSkillEvents::UpSkillRes, entry.get());
}

// Can be null; the callers here check it.
const GameConst* Consts() { return GameServices::GameConst; }

}  // namespace

NewSkillsData::~NewSkillsData() = default;

NewSkillsData* NewSkillsData::Instance() {
    CORV_HOTFIX_HOOK(NewSkillsData*, "__NewSkillsData__get_Instance_NewSkillsData__Delegate", nullptr);
    return PadDataManager::Get<NewSkillsData>("NewSkillsData");
}

// Gives 0 while there is no character info.
int64_t NewSkillsData::PlayerLevel() {
    CORV_HOTFIX_HOOK(int64_t, "__NewSkillsData__PlayerLevel_Int64__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? static_cast<int64_t>(role->level) : 0;
}

// Without the constants the level passed on is -1 and LevelReached decides the answer, whereas
// XinUnlocked answers false itself.
bool NewSkillsData::CriUnlocked() {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CriUnlocked_Boolean__Delegate", nullptr);
    const GameConst* gc = Consts();
    return LevelReached(gc ? gc->UnlockCriSkill() : -1);
}

// Only the first level in the list counts; an empty list means locked.
bool NewSkillsData::XinUnlocked() {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__XinUnlocked_Boolean__Delegate", nullptr);
    const GameConst* gc = Consts();
    if (!gc || gc->UnlockXinSkillLevel().empty()) return false;
    return LevelReached(gc->UnlockXinSkillLevel().front());
}

// ---- catalogue ----

void NewSkillsData::AddAllBaseSkillList(int32_t Career, SkillPtr skinfos) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__AddAllBaseSkillList_Int32_skillsInfo_Void__Delegate", this, Career,
                     skinfos.get());
    (void)Career;
    if (!skinfos) return;
    AllSkills.TryAdd(static_cast<int32_t>(skinfos->SkId), skinfos);
    // The levels of a base skill stay in ascending SkId order, whatever order the rows come in:
    // with 101 and 103 held, 102 goes between them. SetShowSkill relies on this when it takes the
    // front row as the lowest level.
    auto& levels = AllBaseSkillList[skinfos->BaseSkillId];
    auto at = std::upper_bound(levels.begin(), levels.end(), skinfos->SkId,
                               [](uint32_t sk, const SkillPtr& s) { return sk < s->SkId; });
    levels.insert(at, skinfos);
    // A row with base id 61001 and AcitveZzCareer 2 has its SkId added to the list of career 2;
    // career 0 means it is not filed.
    if (skinfos->BaseSkillId >= kTrialBaseFirst && skinfos->BaseSkillId <= kTrialBaseLast &&
        skinfos->AcitveZzCareer != 0)
        TransferExperienceSkillDic.GetOrAdd(skinfos->AcitveZzCareer).push_back(static_cast<int32_t>(skinfos->SkId));
}

// The pointer is borrowed from the catalogue and is null for an unknown id. Code that stores the
// row should take GetSkillPtr, which shares ownership.
skillsInfo* NewSkillsData::GetSkill(int32_t skillId) const {
    CORV_HOTFIX_HOOK(skillsInfo*, "__NewSkillsData__GetSkill_Int32_skillsInfo__Delegate", this, skillId);
    const SkillPtr* s = AllSkills.Find(skillId);
    return s ? s->get() : nullptr;
}

NewSkillsData::SkillPtr NewSkillsData::GetSkillPtr(int32_t skillId) const {
    CORV_HOTFIX_HOOK(NewSkillsData::SkillPtr, "__NewSkillsData__GetSkillPtr_Int32_Object__Delegate", this, skillId);
    return AllSkills.GetOr(skillId, nullptr);
}

// Points into the catalogue itself, not to a copy, so rows added later show up in it. Null when
// the base id has no rows.
const std::vector<NewSkillsData::SkillPtr>* NewSkillsData::GetSkillListByBaseId(int32_t baseId) const {
    CORV_HOTFIX_HOOK(const std::vector<NewSkillsData::SkillPtr>*,
                     "__NewSkillsData__GetSkillListByBaseId_Int32_List__Delegate", this, baseId);
    auto it = AllBaseSkillList.find(baseId);
    return it == AllBaseSkillList.end() ? nullptr : &it->second;
}

// Compares each row's own SkId instead of the map key, so it costs a full scan where GetSkill does
// one lookup.
skillsInfo* NewSkillsData::GetSkillDetailInfo(int32_t skid) const {
    CORV_HOTFIX_HOOK(skillsInfo*, "__NewSkillsData__GetSkillDetailInfo_Int32_skillsInfo__Delegate", this, skid);
    // Without this check the cast would turn -1 into 4294967295 and compare that with the unsigned
    // ids.
    if (skid < 0) return nullptr;
    for (const auto& kv : AllSkills)
        if (kv.second && kv.second->SkId == static_cast<uint32_t>(skid)) return kv.second.get();
    return nullptr;
}

// A skill also counts as learned when a higher id of the same base skill is. With 101 to 104 in
// one base skill and 103 learned, asking for 102 gives true and 104 gives false. skillbaseid is 0
// whenever the answer is false.
bool NewSkillsData::SkillIsLearn(uint32_t skid, int32_t& skillbaseid) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__SkillIsLearn_UInt32_Int32_Boolean__Delegate", this, skid, &skillbaseid);
    skillbaseid = 0;
    const skillsInfo* row = GetSkill(static_cast<int32_t>(skid));
    if (!row || row->BaseSkillId <= 0) return false;
    const auto* levels = GetSkillListByBaseId(row->BaseSkillId);
    if (!levels) return false;
    for (const SkillPtr& s : *levels) {
        if (s->SkId < skid) continue;
        if (AllLearnSkillsDic.ContainsKey(static_cast<int32_t>(s->SkId))) {
            skillbaseid = row->BaseSkillId;
            return true;
        }
    }
    return false;
}

// Tells which level of a base skill is learned: skId receives the first match in the learned map,
// or 0 when there is none.
bool NewSkillsData::HasLearnSkillBaseId(int32_t baseId, int32_t& skId) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__HasLearnSkillBaseId_Int32_Int32_Boolean__Delegate", this, baseId, &skId);
    for (const auto& kv : AllLearnSkillsDic)
        if (kv.second && kv.second->BaseSkillId == baseId) {
            skId = static_cast<int32_t>(kv.second->SkId);
            return true;
        }
    skId = 0;
    return false;
}

// Collects the ids that learned rows name in SpFzSkId; SetShowSkill gives a learned skill on this
// list the BD display type.
std::vector<int32_t> NewSkillsData::GetSpecilSkids() const {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__NewSkillsData__GetSpecilSkids_List__Delegate", this);
    std::vector<int32_t> out;
    for (const auto& kv : AllLearnSkillsDic)
        if (kv.second && kv.second->SpFzSkId > 0) out.push_back(kv.second->SpFzSkId);
    return out;
}

// ---- learned state and display lists ----

namespace {

template <class Records>
void Learn(NewSkillsData& data, const Records& records) {
    // Shared by the three record kinds. It only adds: records at level 0 or below and ids without
    // a catalogue row are passed over, and nothing is removed from the learned map.
    for (const auto& r : records) {
        if (r.level() <= 0) continue;
        NewSkillsData::SkillPtr row = data.GetSkillPtr(r.skillid());
        if (!row) continue;
        data.AllLearnSkillsDic.TryAdd(r.skillid(), row);
    }
}

}  // namespace

void NewSkillsData::AddZdSkill(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__AddZdSkill_Object_Void__Delegate", this, &msg);
    Learn(*this, msg.zdskillmsg());
}
void NewSkillsData::AddBdSkill(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__AddBdSkill_Object_Void__Delegate", this, &msg);
    Learn(*this, msg.bdskillmsg());
}
void NewSkillsData::AddFzSkill(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__AddFzSkill_Object_Void__Delegate", this, &msg);
    Learn(*this, msg.fzskillmsg());
}

void NewSkillsData::AddFlySkill(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__AddFlySkill_Object_Void__Delegate", this, &msg);
    // The message replaces the whole set, so a fly skill it no longer lists is gone. Records at
    // level 0 are left out too, and GetLearnFlySkInfo answers for those with an unlearned record.
    FlySkillDic.Clear();
    for (const auto& r : msg.skillambitmsg())
        if (r.level() > 0) FlySkillDic.Set(r.baseskillid(), std::make_shared<FlySkillInfo>(&r));
}

void NewSkillsData::RecvSkillMsg(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__RecvSkillMsg_S_GET_SKILL_DATA_Void__Delegate", this, &msg);
    AddZdSkill(msg);
    AddBdSkill(msg);
    AddFzSkill(msg);
    AddFlySkill(msg);
    // Has to come last: the rebuild reads both the learned map and FlySkillDic.
    SetShowSkill();
}

// Rebuilds the display lists from the catalogue. A base skill with a learned level shows just that
// level's row; one with none shows its level 1 row, prepared by SetAciveItem. So with levels 1 to
// 3 and level 2 learned, rows 1 and 3 are skipped. Old entries are dropped, so pointers to them
// must not be kept.
void NewSkillsData::SetShowSkill() {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__SetShowSkill_Void__Delegate", this);
    ShowSkillInfo.Clear();
    const std::vector<int32_t> specials = GetSpecilSkids();
    for (const auto& kv : AllSkills) {
        const SkillPtr& row = kv.second;
        if (!row || row->NewType <= 0) continue;
        // The list is made before the row is judged, so a type whose rows are all skipped still
        // has an empty list, and the getters below then do not return null for it.
        ShowList& list = ShowSkillInfo.GetOrAdd(row->NewType);
        int32_t learned = 0;
        const bool any = HasLearnSkillBaseId(row->BaseSkillId, learned);
        SkillPtr copy;
        if (any && learned == static_cast<int32_t>(row->SkId)) {
            // A clone, because the display type set below belongs to the list entry and must not
            // reach the catalogue row.
            copy = row->Clone();
            if (std::find(specials.begin(), specials.end(), learned) != specials.end())
                copy->ShowSkillType = SkillConst::BD_SKILL_TYPE;
        } else if (!any && row->SkLvl == 1) {
            copy = row->Clone();
            copy->SetAciveItem();
        } else {
            continue;
        }
        auto entry = std::make_shared<AllSkillInfo>();
        entry->Skinfo = std::move(copy);
        // Without a learned fly level this is a level 0 record, or null if the ambit table has no
        // fitting row.
        entry->FlySkInfo = GetLearnFlySkInfo(row->BaseSkillId);
        list.push_back(std::move(entry));
    }
    for (auto& kv : ShowSkillInfo) {
        for (auto& entry : kv.second) {
            const auto* levels = GetSkillListByBaseId(entry->Skinfo->BaseSkillId);
            // The front row is the lowest SkId of the base skill, so an entry keeps its place as
            // its level rises.
            const int32_t study = levels && !levels->empty() ? levels->front()->StudyLevel : 0;
            // Orders by study level first and base id second: base 61001 at study level 30 gives
            // 30061001, ahead of base 52000 at level 31 with 31052000. This holds while base ids
            // stay below 1000000, and the int32 key has room for study levels up to 2146.
            entry->Sotrindex = entry->Skinfo->BaseSkillId + 1000000 * study;
        }
        std::stable_sort(kv.second.begin(), kv.second.end(),
                         [](const auto& a, const auto& b) { return a->Sotrindex < b->Sotrindex; });
    }
}

// Applies an upgrade to the display entry that still shows the old id, then to the learned map and
// the equipped list. With a negative old id, or when no entry matches, only the sound and the
// UpdateSkillPos call take effect.
void NewSkillsData::UpdateSkill(int32_t newSkillId, int32_t oldSkillId) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__UpdateSkill_Int32_Int32_Void__Delegate", this, newSkillId, oldSkillId);
    PlaySound("success");
    SkillPtr row = GetSkillPtr(newSkillId);
    ShowList* list = row ? ShowSkillInfo.Find(row->NewType) : nullptr;
    if (list && oldSkillId >= 0) {
        for (auto& entry : *list) {
            if (!entry->Skinfo || entry->Skinfo->BaseSkillId != row->BaseSkillId ||
                entry->Skinfo->SkId != static_cast<uint32_t>(oldSkillId))
                continue;
            // Must be read before the next line replaces Skinfo. The row comes from GetSkillPtr,
            // so the type is written to the shared catalogue row, and the entry then holds that
            // row instead of a clone.
            row->SkillType = entry->Skinfo->SkillType;
            entry->Skinfo = row;
            AllLearnSkillsDic.Set(newSkillId, row);
            // When both ids are equal, removing the old one would delete the row just stored.
            if (newSkillId != oldSkillId) AllLearnSkillsDic.Remove(oldSkillId);
            if (row->NewType == SkillConst::NEW_TYPE_XIN) {
                // The id is exchanged in place so the skill keeps its position in the equipped
                // list; ids without a catalogue row are passed over.
                for (int32_t& id : EqpXinSkillList) {
                    const skillsInfo* eq = GetSkill(id);
                    if (eq && eq->BaseSkillId == row->BaseSkillId) {
                        id = newSkillId;
                        break;
                    }
                }
            }
            // Posted after the maps above are updated, so a listener that queries them sees the
            // new level.
            PostEntry(entry);
            break;
        }
    }
    UpdateSkillPos(newSkillId, oldSkillId);
}

// Null means none of the three lists exists yet. Otherwise all three keys are present, with an
// empty list for a missing type. The lists are copies, but their entries are shared with this
// object.
std::unique_ptr<NewSkillsData::ShowMap> NewSkillsData::GetShowSkillInfo() const {
    CORV_HOTFIX_HOOK(std::unique_ptr<NewSkillsData::ShowMap>, "__NewSkillsData__GetShowSkillInfo_Dictionary__Delegate",
                     this);
    if (!ShowSkillInfo.ContainsKey(1) && !ShowSkillInfo.ContainsKey(2) && !ShowSkillInfo.ContainsKey(3)) return nullptr;
    auto out = std::make_unique<ShowMap>();
    for (int32_t type : {1, 2, 3}) {
        const ShowList* list = ShowSkillInfo.Find(type);
        out->Set(type, list ? GetActiveSkillInfo(*list) : ShowList{});
    }
    return out;
}

// Drops entries whose row is at level 0.
NewSkillsData::ShowList NewSkillsData::GetActiveSkillInfo(const ShowList& all) {
    CORV_HOTFIX_HOOK(NewSkillsData::ShowList, "__NewSkillsData__GetActiveSkillInfo_List_List__Delegate", nullptr, all);
    ShowList out;
    for (const auto& e : all)
        if (e && e->Skinfo && e->Skinfo->SkLvl != 0) out.push_back(e);
    return out;
}

// Types 1 and 2 only and, unlike GetShowSkillInfo, with level 0 entries left in.
std::unique_ptr<NewSkillsData::ShowMap> NewSkillsData::GetNormalSkill() const {
    CORV_HOTFIX_HOOK(std::unique_ptr<NewSkillsData::ShowMap>, "__NewSkillsData__GetNormalSkill_Dictionary__Delegate",
                     this);
    if (!ShowSkillInfo.ContainsKey(1) && !ShowSkillInfo.ContainsKey(2)) return nullptr;
    auto out = std::make_unique<ShowMap>();
    for (int32_t type : {1, 2}) {
        const ShowList* list = ShowSkillInfo.Find(type);
        out->Set(type, list ? *list : ShowList{});
    }
    return out;
}

std::unique_ptr<NewSkillsData::ShowMap> NewSkillsData::GetXinSkill() const {
    CORV_HOTFIX_HOOK(std::unique_ptr<NewSkillsData::ShowMap>, "__NewSkillsData__GetXinSkill_Dictionary__Delegate",
                     this);
    const ShowList* list = ShowSkillInfo.Find(3);
    if (!list) return nullptr;
    auto out = std::make_unique<ShowMap>();
    out->Set(3, *list);
    return out;
}

// Matches the exact SkId on display, so another level of the same base skill is not found.
std::shared_ptr<AllSkillInfo> NewSkillsData::GetAllSkillInfo(uint32_t skid) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<AllSkillInfo>, "__NewSkillsData__GetAllSkillInfo_UInt32_AllSkillInfo__Delegate",
                     this, skid);
    for (const auto& kv : ShowSkillInfo)
        for (const auto& e : kv.second)
            if (e && e->Skinfo && e->Skinfo->SkId == skid) return e;
    return nullptr;
}

// ---- fly skills ----

std::shared_ptr<FlySkillInfo> NewSkillsData::GetLearnFlySkInfo(int32_t baseId) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<FlySkillInfo>, "__NewSkillsData__GetLearnFlySkInfo_Int32_FlySkillInfo__Delegate",
                     this, baseId);
    // A learned record is the stored object itself. The fallback is made anew on each call and not
    // stored, so changes to it do not last.
    if (const auto* f = FlySkillDic.Find(baseId)) return *f;
    return GetFlySkInfo(baseId, 0);
}

// Makes an unlearned record and answers level 0 only. The table row at ambit level 0 or 1 merely
// supplies the ids; Level stays 0, so IsLearn is false.
std::shared_ptr<FlySkillInfo> NewSkillsData::GetFlySkInfo(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(std::shared_ptr<FlySkillInfo>, "__NewSkillsData__GetFlySkInfo_Int32_Int32_FlySkillInfo__Delegate",
                     nullptr, baseId, level);
    if (level != 0) return nullptr;
    const auto* table = LoadConfigManager::SkillAmbitContainer;
    if (!table) return nullptr;
    for (const T_base_skill_ambit& row : table->list) {
        if (row.BASE_SKILL_ID != baseId || (row.SKILL_AMBIT_LEVEL != 1 && row.SKILL_AMBIT_LEVEL != 0)) continue;
        auto f = std::make_shared<FlySkillInfo>();
        f->AmbitId = row.SKILL_AMBIT_ID;
        f->BaseSkillId = row.BASE_SKILL_ID;
        return f;
    }
    return nullptr;
}

std::shared_ptr<FlySkillInfo> NewSkillsData::GetFlySkInfoByAmbitId(int32_t ambitId, int32_t level) {
    CORV_HOTFIX_HOOK(std::shared_ptr<FlySkillInfo>,
                     "__NewSkillsData__GetFlySkInfoByAmbitId_Int32_Int32_FlySkillInfo__Delegate", nullptr, ambitId,
                     level);
    const auto* table = LoadConfigManager::SkillAmbitContainer;
    if (!table) return nullptr;
    // The record for level 0 takes its ids from the level 1 row but keeps Level 0; level 3 needs a
    // row of level 3, or the result is null.
    const int32_t want = level != 0 ? level : 1;
    for (const T_base_skill_ambit& row : table->list) {
        if (row.SKILL_AMBIT_ID != ambitId || row.SKILL_AMBIT_LEVEL != want) continue;
        auto f = std::make_shared<FlySkillInfo>();
        f->AmbitId = row.SKILL_AMBIT_ID;
        f->BaseSkillId = row.BASE_SKILL_ID;
        f->Level = level;
        return f;
    }
    return nullptr;
}

// Builds a new record instead of changing the old one, so the current and next rows that
// FlySkillInfo remembers are looked up again for the new level.
void NewSkillsData::UpAmbitSkillRes(const Com::Message::S_SKILL_AMBIT_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__UpAmbitSkillRes_S_SKILL_AMBIT_UPGRADE_Void__Delegate", this, &msg);
    auto fly = GetFlySkInfoByAmbitId(msg.ambitid(), msg.level());
    if (!fly) {
        engine::LogWarningF("fly upgrade reply for ambit {} level {} matches no ambit row; ignored", msg.ambitid(),
                           msg.level());
        return;
    }
    fly->Exp = msg.exp();
    FlySkillDic.Set(fly->BaseSkillId, fly);
    for (const auto& kv : ShowSkillInfo)
        for (const auto& e : kv.second)
            if (e && e->Skinfo && e->Skinfo->BaseSkillId == fly->BaseSkillId) {
                // Only the first entry with this base skill gets the new record and is announced.
                e->FlySkInfo = fly;
                PostEntry(e);
                return;
            }
}

// ---- combos ----

void NewSkillsData::InitCombSkills() {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__InitCombSkills_Void__Delegate", this);
    const auto* table = LoadConfigManager::ComboSkillSetContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!table) return;
    // Without character info the career is 0, so only rows of career 0 would be taken. Combos
    // already held are kept, which makes a repeated call harmless to them.
    const int32_t career = role ? role->CAREER : 0;
    for (const T_base_combo_skill_client& row : table->list)
        if (row.CARRER == career && !CombInfos.ContainsKey(row.COMBO_SKILL_ID))
            CombInfos.Set(row.COMBO_SKILL_ID, std::make_shared<CombInfo>(&row));
}

// First in the container's order; null when there are no combos.
std::shared_ptr<CombInfo> NewSkillsData::GetFirstCombInfo() const {
    CORV_HOTFIX_HOOK(std::shared_ptr<CombInfo>, "__NewSkillsData__GetFirstCombInfo_CombInfo__Delegate", this);
    for (const auto& kv : CombInfos) return kv.second;
    return nullptr;
}

// ---- other ----

int32_t NewSkillsData::GetFightValue() const {
    // Adds up the battle value from two sources: the equipped xin skills and the learned skills.
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetFightValue_Int32__Delegate", this);
    int32_t sum = 0;
    const auto* bd = LoadConfigManager::BdSkillContainer;
    for (int32_t id : EqpXinSkillList) {
        // Without the bd table the equipped skills add nothing, but the learned ones below are
        // still counted.
        if (!bd) break;
        if (const T_base_bd_skill* row = bd->dict.Get(id)) sum += row->ADD_BATTLE;
        // Added on top of ADD_BATTLE: the skill's attributes, converted to a battle value.
        if (bd->SkillXinFaData) sum += UIUtility::GetCpmbpt(bd->SkillXinFaData->GetXinFaAttr(id));
    }
    const auto* zd = LoadConfigManager::ZdSkillContainer;
    const auto* fz = LoadConfigManager::FzSkillContainer;
    const auto* tr = LoadConfigManager::TransformSkillContainer;
    for (const auto& kv : AllLearnSkillsDic) {
        const int32_t id = kv.first;
        // The tables are tried in order and the first that has the id counts, so an id found in
        // both zd and fz adds its zd value alone. An id in none of them adds nothing. The
        // transform table is keyed by text, hence the conversion.
        if (const T_base_zd_skill* r = zd ? zd->dict.Get(id) : nullptr)
            sum += r->ADD_BATTLE;
        else if (const T_base_fz_skill* f = fz ? fz->dict.Get(id) : nullptr)
            sum += f->ADD_BATTLE;
        else if (const T_base_transform_skill* t = tr ? tr->dict.Get(std::to_string(id)) : nullptr)
            sum += t->ADD_BATTLE;
    }
    return sum;
}

// Asks the server to raise the career skills at level 0 that cost nothing. Nothing is marked as
// requested, so a second call before the entries change sends the same requests again.
void NewSkillsData::CheckAutoLearnSkill() {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__CheckAutoLearnSkill_Void__Delegate", this);
    const ShowList* list = ShowSkillInfo.Find(SkillConst::NEW_TYPE_CARRER);
    if (!list) return;
    for (const auto& e : *list)
        if (e && e->Skinfo && e->Skinfo->SkLvl == 0 && IsAutoActiveSkill(e->Skinfo.get())) SendUpLevelMsg(e->Skinfo.get());
}

bool NewSkillsData::IsAutoActiveSkill(const skillsInfo* sk) {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__IsAutoActiveSkill_skillsInfo_Boolean__Delegate", nullptr, sk);
    if (!sk) return false;
    // Free means no cost items and less than 1 money; CanUpSkill is asked last, once the other
    // conditions hold.
    return sk->CostItem.empty() && sk->CostMoney < 1 && sk->SkLvl == 0 && sk->CanUpSkill();
}

// Picks the request by SkillType and sends SendSkillId, which is a separate field from SkId. Other
// types send nothing.
void NewSkillsData::SendUpLevelMsg(const skillsInfo* sk) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__SendUpLevelMsg_skillsInfo_Void__Delegate", nullptr, sk);
    if (!sk) return;
    const auto id = static_cast<int32_t>(sk->SendSkillId);
    switch (sk->SkillType) {
        case SkillConst::ZD_SKILL_TYPE: CServicesSkill::SendZdSkillUpgrade(id, 1); break;
        case SkillConst::BD_SKILL_TYPE: CServicesSkill::SendBdSkillUpgrade(id); break;
        case SkillConst::FZ_SKILL_TYPE: CServicesSkill::SendFzSkillUpgrade(id, 1); break;
        default: break;
    }
}

namespace {

// Works on any table whose rows have these three columns. The result points into the table, so it
// must not outlive it; null means no such level or no table.
template <class Container>
const std::string* RaisedEffectParam(const Container* table, int32_t baseId, int64_t level) {
    if (!table) return nullptr;
    for (const auto& row : table->list)
        if (row.BASE_SKILL_ID == baseId && row.SKILL_LEVEL == level) return &row.CONTENT_PARAM;
    return nullptr;
}

}  // namespace

// Returns how many tail levels can be applied to the skill and sets the effect text of the raised
// level. If the full bonus goes past the table, it steps down: at level 8 with a bonus of 5 and
// rows up to 10, it tries 13, 12 and 11, then finds 10 and returns 2.
int32_t NewSkillsData::GetTailAddSkillLevel(const skillsInfo& info, std::string& skillEffect) const {
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetTailAddSkillLevel_skillsInfo_String_Int32__Delegate", this, &info,
                     &skillEffect);
    skillEffect.clear();
    int32_t lvl = 0;
    const Pad_TailData* tail = PadDataManager::Get<Pad_TailData>("TailData");
    if (!tail) return 0;
    for (const auto& pair : tail->CurSkills) {
        if (pair.first != info.BaseSkillId) continue;
        lvl = pair.second;
        // For other skill types there is no table to search, so the bonus stays as given and the
        // text stays empty.
        if (info.SkillType < 1 || info.SkillType > 3) continue;
        while (lvl > 0) {
            // Widened before adding, so the sum is formed in 64 bits.
            const int64_t want = static_cast<int64_t>(info.SkLvl) + lvl;
            const std::string* param = nullptr;
            if (info.SkillType == SkillConst::ZD_SKILL_TYPE)
                param = RaisedEffectParam(LoadConfigManager::ZdSkillContainer, info.BaseSkillId, want);
            else if (info.SkillType == SkillConst::BD_SKILL_TYPE)
                param = RaisedEffectParam(LoadConfigManager::BdSkillContainer, info.BaseSkillId, want);
            else
                param = RaisedEffectParam(LoadConfigManager::FzSkillContainer, info.BaseSkillId, want);
            if (param) {
                // The formatter is optional; without it the raw parameter is the text.
                skillEffect = SkillEffectText ? SkillEffectText(info.BaseSkillId, *param) : *param;
                return lvl;
            }
            --lvl;
        }
    }
    // Reached with an empty text: 0 when the tail has nothing for this skill or no raised row was
    // found, or the unchecked bonus for a type outside 1 to 3.
    return lvl;
}
