#include "features/holysuit/Pad_ShengZhuangData.h"

#include <algorithm>
#include <set>

#include "common/CorvEventFrame/UIBase.h"
#include "common/NumberFormat.h"
#include "common/SingleMsg.h"
#include "common/UtilityTools.h"
#include "config/ConfigTextForms.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/holysuit/PadShengZhuangEvents.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_ShengZhuangData> kRegistration("_ShengZhuangData");

constexpr int32_t kHolySoulListConstant = 94;   // "itemId,limit;itemId,limit"

void Post(uint16_t id) {
    SingleMsg* m = SingleMsg::Allocate(id);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

std::optional<float> BattleRate(std::string_view key) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(std::string(key)) : nullptr;
    if (!row) return std::nullopt;
    return common::NumberFormat::ParseFloat(row->BATTLE_RATE);
}

int32_t ScoreOf(const std::map<int32_t, int64_t>& pro) {
    std::string text;
    for (const auto& [k, v] : pro) {
        if (v == 0) continue;
        if (!text.empty()) text += ';';
        text += std::to_string(k) + "," + std::to_string(v);
    }
    return text.empty() ? 0 : UtilityTools::GetEquipScore(text, 1.0f, BattleRate);
}

// Distinct item ids of the suit in any of the given packs.
template <typename... Packs>
int32_t DistinctOfSuit(int32_t suitId, const Packs&... packs) {
    std::set<int32_t> ids;
    auto take = [&](const auto& pack) {
        for (const auto& [bagId, item] : pack)
            if (item && item->ItemConfig && item->ItemConfig->SUIT_ID == suitId) ids.insert(item->ItemId);
    };
    (take(packs), ...);
    return static_cast<int32_t>(ids.size());
}

bool IsSignetSuit(int32_t suitType) {
    const auto& types = Pad_ShengZhuangData::FUYIN_SUIT_TYPE;
    return std::find(types.begin(), types.end(), suitType) != types.end();
}
}  // namespace

void Pad_ShengZhuangData::UpdateShengHunNum(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__UpdateShengHunNum_String_Void__Delegate", this, value);
    ShengHunNum.clear();
    for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(value)) ShengHunNum[k] = v;
    Post(uint16_t(PadShengZhuangEvents::UpdateShengHunData));
}

void Pad_ShengZhuangData::FuYinDescompose(int32_t result) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__FuYinDescompose_Int32_Void__Delegate", this, result);
    Post(uint16_t(PadShengZhuangEvents::UpdateFenJieBagData));
}

int32_t Pad_ShengZhuangData::GetAllSuitNum(int32_t suitId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetAllSuitNum_Int32_Int32__Delegate", this, suitId);
    const BagPacks& bag = BagPacks::Instance();
    return DistinctOfSuit(suitId, bag.SuitBagItemPackIndexs, bag.SuitEquipmentPackIndexs);
}

int32_t Pad_ShengZhuangData::GetEquipmentSignetNum(int32_t suitId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetEquipmentSignetNum_Int32_Int32__Delegate", this, suitId);
    return DistinctOfSuit(suitId, BagPacks::Instance().SignetEquipmentPackIndexs);
}

void Pad_ShengZhuangData::SaveHaveAllEquipmentSignetSuitPro(std::map<int32_t, int64_t>& values,
                                                            std::map<int32_t, int64_t>& rates) const {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__SaveHaveAllEquipmentSignetSuitPro_Dictionary`2_Dictionary`2_Void__Delegate",
                     this, values, rates);
    const auto* suits = LoadConfigManager::SuitContainer;
    if (!suits) return;
    std::set<int32_t> seen;
    for (const auto& [bagId, item] : BagPacks::Instance().SignetEquipmentPackIndexs) {
        if (!item || !item->ItemConfig) continue;
        const int32_t suitId = item->ItemConfig->SUIT_ID;
        if (suitId == 0 || !seen.insert(suitId).second) continue;
        const T_base_suit* suit = suits->dict.Get(suitId);
        if (!suit || !IsSignetSuit(suit->SUIT_TYPE)) continue;
        const auto* groups = suits->GetSuitProByOpenNum(suitId, GetEquipmentSignetNum(suitId));
        if (!groups) continue;
        // A group holds piece count, attribute, value and percent flag.
        for (const ConfigStringDataBase& g : *groups) (g.data[3] != 0 ? rates : values)[g.data[1]] += g.data[2];
    }
}

void Pad_ShengZhuangData::LoadShengHunBasePro() {
    _shengHunBasePro.emplace();
    if (!config::GeneralValues::HasCommonConstantExt(kHolySoulListConstant)) return;
    const auto* items = LoadConfigManager::ItemContainer;
    for (const auto& [itemId, limit] :
         config::ConfigTextForms::ExactPairs(config::GeneralValues::GetCommonConstantExt(kHolySoulListConstant))) {
        const T_base_item* row = items ? items->dict.Get(config::DecKey(itemId)) : nullptr;
        if (!row) {
            engine::LogWarningF("holy soul {}: no item row, skipped", itemId);
            continue;
        }
        std::string pro = row->PRO;
        std::replace(pro.begin(), pro.end(), '|', ';');
        auto& base = (*_shengHunBasePro)[itemId];
        for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(pro)) base[k] += v;
    }
}

std::optional<std::map<int32_t, int32_t>> Pad_ShengZhuangData::GetShengHunbBaseProByItemId(int32_t itemId) {
    using Result = std::optional<std::map<int32_t, int32_t>>;
    CORV_HOTFIX_HOOK(Result, "__Pad_ShengZhuangData__GetShengHunbBaseProByItemId_Int32_Dictionary`2__Delegate", this, itemId);
    if (!_shengHunBasePro) LoadShengHunBasePro();
    const auto it = _shengHunBasePro->find(itemId);
    if (it == _shengHunBasePro->end()) return std::nullopt;
    return it->second;
}

void Pad_ShengZhuangData::GetShengHunAllPro(std::map<int32_t, int64_t>& pro) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__GetShengHunAllPro_Dictionary`2_Void__Delegate", this, pro);
    for (const auto& [itemId, count] : ShengHunNum) {
        if (count <= 0) continue;
        const auto base = GetShengHunbBaseProByItemId(itemId);
        if (!base) continue;
        for (const auto& [k, v] : *base) pro[k] += static_cast<int64_t>(v) * count;
    }
}

int32_t Pad_ShengZhuangData::GetSignetAllEqpScore() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetSignetAllEqpScore_Int32__Delegate", this);
    int32_t score = 0;
    for (const auto& [bagId, item] : BagPacks::Instance().SignetEquipmentPackIndexs)
        if (item) score += std::max(0, item->GetBaseEquipScore());
    std::map<int32_t, int64_t> values, rates;
    SaveHaveAllEquipmentSignetSuitPro(values, rates);
    score += ScoreOf(values);
    std::map<int32_t, int64_t> souls;
    GetShengHunAllPro(souls);
    score += ScoreOf(souls);
    return score;
}

int32_t Pad_ShengZhuangData::GetFasionState(int32_t suitId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetFasionState_Int32_Int32__Delegate", this, suitId);
    const auto* suits = LoadConfigManager::SuitContainer;
    const T_base_suit* suit = suits ? suits->dict.Get(suitId) : nullptr;
    if (!suit || suit->SHENG_HUN <= 0) return 0;
    const BagPacks& bag = BagPacks::Instance();
    if (bag.GetItemCount(suit->SHENG_HUN) > 0) return 2;
    return GetAllSuitNum(suitId) >= kZhanHunPieces ? 1 : 0;
}
