#include "features/trial/Pad_WarLetterData.h"

#include "protocol/proto/map_records.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_WarLetterData> kRegistration("WarLetterData");
}  // namespace

void Pad_WarLetterData::InitFinishIds(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& msgs) {
    FinishIds.clear();
    for (const auto& e : msgs) FinishIds[e.key()] = e.value();
}
