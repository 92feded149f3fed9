#include "features/trial/Pad_WarLetterData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_WarLetterData> kRegistration("WarLetterData");
}  // namespace

void Pad_WarLetterData::InitFinishIds(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& msgs) {
    FinishIds.clear();
    for (const auto& e : msgs) FinishIds[e.key()] = e.value();
}

bool Pad_WarLetterData::CanOpen(int64_t level, int64_t combpt, int64_t prestige) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_WarLetterData__CanOpen_Int64_Int64_Int64_Boolean__Delegate", this, level, combpt,
                     prestige);
    if (CurLetter.Id == 0) return false;
    if (CurLetter.MinShowLevel >= 0 && level < CurLetter.MinShowLevel) return false;
    return combpt >= CurLetter.NeedCombat && prestige >= CurLetter.NeedPrestige;
}

void Pad_WarLetterData::SendAwdMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_WarLetterData__SendAwdMsg_Void__Delegate", this);
    if (CurLetter.Id == 0) return;
    constexpr uint16_t kGetAwdRes = 40050;  // PadWarLetterEvents.GetAwdRes
    PostUi(kGetAwdRes, CurLetter);
}
