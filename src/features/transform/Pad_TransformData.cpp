#include "features/transform/Pad_TransformData.h"

#include <algorithm>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_skill.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/skill.pb.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_TransformData> kRegistration("TransformData");
}  // namespace

void Pad_TransformData::InitTransformEntries() {
    const auto* table = LoadConfigManager::TransformContainer;
    if (!table) return;
    for (const auto& row : table->list) {
        if (Transforms.count(row.TRANSFORM_ID)) continue;
        TransformEntry e;
        e.TransformID = row.TRANSFORM_ID;
        Transforms.emplace(row.TRANSFORM_ID, e);
    }
}

TransformEntry* Pad_TransformData::Find(int32_t transformId) {
    auto it = Transforms.find(transformId);
    return it == Transforms.end() ? nullptr : &it->second;
}

void Pad_TransformData::UpdateTransformTalentData(const List<Com::Message::bianshenPointMsg>& list) {
    for (const auto& m : list)
        if (TransformEntry* e = Find(m.bianshenid())) {
            e->TalentPoint = m.bianshenpoint();
            e->BuyTalentNum = m.buynum();
        }
}

void Pad_TransformData::UpdateTransformStarData(const List<Com::Message::transformMsg>& list) {
    for (const auto& m : list)
        if (TransformEntry* e = Find(m.transformid())) e->StarLevel = m.transformlevel();
}

void Pad_TransformData::UpdateTransformAdvanceData(const List<Com::Message::bianshenAdvanceMsg>& list) {
    for (const auto& m : list)
        if (TransformEntry* e = Find(m.bianshenid())) {
            e->AdvanceLevel = m.advancelevel();
            e->AdvanceExp = m.advanceexp();
        }
}

void Pad_TransformData::UpdateShulianState(const List<Com::Message::IntIntMapMsg>& list) {
    for (const auto& m : list)
        if (TransformEntry* e = Find(m.key())) e->ShulianAwardTaken = m.value() == 1;
}

void Pad_TransformData::HandleBianshenSkill(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleBianshenSkill_S_GET_SKILL_DATA_Void__Delegate", this, &msg);
    const auto* table = LoadConfigManager::TransformSkillContainer;
    if (!table) return;
    auto record = [&](int32_t bianshenId, int32_t skillId, int32_t level) {
        if (bianshenId == 0) return;
        TransformEntry* entry = Find(bianshenId);
        const T_base_transform_skill* row = entry ? table->dict.Get(std::to_string(skillId)) : nullptr;
        if (row) entry->Skills[row->BASE_SKILL] = {skillId, level};
    };
    for (const auto& e : msg.bdskillmsg()) record(e.bianshenid(), e.skillid(), e.level());
    for (const auto& e : msg.zdskillmsg()) record(e.bianshenid(), e.skillid(), e.level());
}

Pad_TransformData* Pad_TransformData::Get() { return PadDataManager::Get<Pad_TransformData>("TransformData"); }

int32_t TransformEntry::GetMaxStar() const {
    const auto* table = LoadConfigManager::TransformContainer;
    int32_t top = 0;
    if (table)
        for (const auto& row : table->list)
            if (row.TRANSFORM_ID == TransformID) top = std::max(top, row.STAR_LEVEL);
    return top;
}

const T_base_transform* TransformEntry::GetStarData(int32_t star) const {
    const auto* table = LoadConfigManager::TransformContainer;
    if (!table) return nullptr;
    for (const auto& row : table->list)
        if (row.TRANSFORM_ID == TransformID && row.STAR_LEVEL == star) return &row;
    return nullptr;
}

std::string TransformEntry::GetIcon(bool isactive) const {
    const T_base_transform* row = GetStarData(0);
    if (!row) return {};
    return isactive ? row->ICON_1 : row->ICON_0;
}

TransformEntry* Pad_TransformData::GetTransData() { return CurEquipTransformID > 0 ? Find(CurEquipTransformID) : nullptr; }

int32_t Pad_TransformData::GetCurTransformMakeUpSkillID() {
    const TransformEntry* e = GetTransData();
    const T_base_transform* row = e ? e->GetStarData(e->GetCurStar()) : nullptr;
    if (!row && e) row = e->GetStarData(0);
    return row ? row->TRANSFORMSKILLID : -1;
}

std::vector<const T_base_transform_skill*> Pad_TransformData::GetCurEquipTransformSkill() {
    std::vector<const T_base_transform_skill*> out;
    const auto* table = LoadConfigManager::TransformSkillContainer;
    if (!table || CurEquipTransformID <= 0) return out;
    for (const auto& row : table->list)
        if (row.TRANSFORM_ID == CurEquipTransformID) out.push_back(&row);
    return out;
}

void Pad_TransformData::UpdateProficiency(const List<Com::Message::IntIntMapMsg>& list) {
    for (const auto& m : list)
        if (TransformEntry* e = Find(m.key())) e->Proficiency = m.value();
}
