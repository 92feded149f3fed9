#include "features/transform/Pad_TransformData.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player_records.pb.h"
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
