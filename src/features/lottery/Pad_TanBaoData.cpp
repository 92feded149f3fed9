#include "features/lottery/Pad_TanBaoData.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_tanbao.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_TanBaoData> kRegistration("TanBaoData");
}

void Pad_TanBaoData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__InitData_Void__Delegate", this);
    Treasures.clear();
    const T_base_tanbaoContainer* table = LoadConfigManager::TanBaoContainer;
    if (!table) return;
    for (const T_base_tanbao& row : table->list) Treasures[row.ID] = Treasure{row.ID, row.ITEM_ID, false, false};
}

void Pad_TanBaoData::UpdateCurBag(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCurBag_List_Void__Delegate", this, counts);
    for (const auto& [id, count] : counts) _curTanBaoBag[id] = count;
}

void Pad_TanBaoData::UpdateCurBag(int32_t itemid, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCurBag_Int32_Int32_Void__Delegate", this, itemid, num);
    _curTanBaoBag[itemid] += num;
}

int32_t Pad_TanBaoData::GetHaveNum(int32_t itemid) const {
    auto it = _curTanBaoBag.find(itemid);
    return it == _curTanBaoBag.end() ? 0 : it->second;
}

void Pad_TanBaoData::UpdateCollectState(const std::vector<std::pair<int32_t, int32_t>>& states) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoData__UpdateCollectState_List_Void__Delegate", this, states);
    for (const auto& [id, state] : states) {
        auto it = Treasures.find(id);
        if (it == Treasures.end()) {
            engine::LogWarningF("Pad_TanBaoData: treasure {} is not in the treasure table, skipped", id);
            continue;
        }
        it->second.Collected = true;
        it->second.Decorated = state == 1;
    }
}
