// Which arrived items the new-item notice offers: equipment better than what is worn, and
// consumables marked for prompting whose use would still have an effect. The whole bag is
// examined once per login and again after each level change.
#include <algorithm>
#include <string>

#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_trainer.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagUseLinks.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

// Equipment TYPEs, which take the score comparison in SetShowItem; other types must have
// PROMPT_USE 1.
constexpr int32_t kEquipTypes[] = {6000, 1801};
constexpr int32_t kPetEquipSubType = 1800;
constexpr int32_t kBuffSubTypes[] = {7002, 7003};
// Items the notice never offers, whatever their row says.
constexpr int32_t kNeverOffered[] = {8911, 8961, 10244};
constexpr int32_t kBloodPoolSubType = 9000, kOfflineSubType = 5010, kHolySoulSubType = 11100;
constexpr int64_t kBloodPoolCeiling = 30000000;
constexpr int32_t kOfflineLimitConstant = 2200, kHolySoulLimitsConstant = 94;
// Any sex, any career, any camp.
constexpr int32_t kAnySex = 2, kAnyCareer = 0, kAnyCamp = 2;

template <class T, size_t N>
bool In(const T (&list)[N], T v) {
    return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

bool FitsSexAndCareer(const T_base_item& row, const RoleInfo& role) {
    return (row.SEX == kAnySex || row.SEX == int64_t(role.sex)) && (row.CAREER == kAnyCareer || row.CAREER == role.CAREER);
}

// Aptitude is the role's own ZzLevel, except for sub type 1800, where it is the STEP of the
// trainer row found under xunshouId. A missing table or row makes the item unfit.
bool FitsAptitude(const T_base_item& row, const RoleInfo& role) {
    if (row.SUB_TYPE != kPetEquipSubType) return role.ZzLevel >= row.ZZ_LEVEL;
    const auto* trainers = LoadConfigManager::TrainerContainer;
    const T_base_trainer* trainer = trainers ? trainers->dict.Get(std::to_string(role.xunshouId)) : nullptr;
    return trainer && trainer->STEP >= row.ZZ_LEVEL;
}

// A row with AVOID_TIME 0 has no expiry. Otherwise the item's own AvoidTime is compared in
// seconds, hence the division of the server's milliseconds; an item whose second has just been
// reached no longer passes.
bool NotExpired(const T_base_item& row, const BagItem& item) {
    if (row.AVOID_TIME == 0) return true;
    return int64_t(item.AvoidTime) > TimerManager::Main().GetServerMilliseconds() / 1000;
}

}  // namespace

// Each refusal returns early; what passes is handed on, equipment through AddEquipToShowEquipList
// and the rest by appending to showItemList. Nothing is cleared or displayed here, so the callers
// empty the list before and show it after.
void BagPacks::SetShowItem(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetShowItem_BagItem_Void__Delegate", this, item);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!item || !item->ItemConfig || !role) return;
    const T_base_item& row = *item->ItemConfig;
    if (row.LEVEL >= 0 && int64_t(row.LEVEL) > int64_t(role->level)) return;
    if (In(kEquipTypes, row.TYPE)) {
        // An equal score is not offered: the item's base score must be strictly higher than what
        // GetEquipTotalScoreBySubType returns for its sub type.
        const bool offered = FitsSexAndCareer(row, *role) && FitsAptitude(row, *role) &&
                             (row.CAMP == kAnyCamp || row.CAMP == int64_t(role->camp)) &&
                             GetEquipTotalScoreBySubType(row.SUB_TYPE) < item->GetBaseEquipScore() && NotExpired(row, *item);
        if (offered) AddEquipToShowEquipList(std::move(item));
        return;
    }
    if (row.PROMPT_USE != 1 || !FitsSexAndCareer(row, *role)) return;
    if (In(kBuffSubTypes, row.SUB_TYPE)) {
        // An unset hook blocks nothing; the item is then offered without the buff check.
        if (BagUseLinks::HasBuffFromItemAtLeast && BagUseLinks::HasBuffFromItemAtLeast(item->ItemId)) return;
        showItemList.push_back(std::move(item));
        return;
    }
    if (In(kNeverOffered, item->ItemId)) return;
    if (row.SUB_TYPE == kBloodPoolSubType) {
        // Reaching the ceiling exactly is allowed: 29000000 held plus 1000000 is offered, one more
        // is not.
        if (int64_t(role->BloodPool) + row.EFFECT_VALUE > kBloodPoolCeiling) return;
    } else if (row.SUB_TYPE == kOfflineSubType) {
        if (int64_t(role->OfflineTime) + row.EFFECT_VALUE > LoadConfigManager::GetCommonConstant(kOfflineLimitConstant))
            return;
    } else if (row.ITEM_TIMES >= 1) {
        // UseNum still holds the row's full ITEM_TIMES after a fill, so the uses left are fetched
        // before deciding. Branch order matters: a holy soul with ITEM_TIMES of 1 or more is
        // judged here, not by HolySoulStillWanted.
        item->UseNum = GetItemUseNum(item->ItemId);
        if (item->UseNum < 1) return;
    } else if (row.SUB_TYPE == kHolySoulSubType) {
        if (!HolySoulStillWanted(row.ITEM_ID)) return;
    }
    showItemList.push_back(std::move(item));
}

bool BagPacks::HolySoulStillWanted(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__HolySoulStillWanted_Int32_Boolean__Delegate", this, itemId);
    // The constant is split once and its pieces kept: "5,2;6,3" becomes "5,2" and "6,3". While the
    // constant is absent the cache stays empty, so the next call asks again.
    if (tempShItemId.empty()) {
        if (!config::GeneralValues::HasCommonConstantExt(kHolySoulLimitsConstant)) return false;
        const std::string all = config::GeneralValues::GetCommonConstantExt(kHolySoulLimitsConstant);
        size_t from = 0;
        while (true) {
            const size_t semi = all.find(';', from);
            tempShItemId.push_back(all.substr(from, semi == std::string::npos ? std::string::npos : semi - from));
            if (semi == std::string::npos) break;
            from = semi + 1;
        }
    }
    for (const std::string& piece : tempShItemId) {
        if (piece.empty()) continue;
        const size_t comma = piece.find(',');
        if (comma == std::string::npos) {
            engine::LogWarning("common constant 94: piece \"" + piece + "\" has no limit, skipped");
            continue;
        }
        int32_t id = 0, limit = 0;
        try {
            // std::stoi throws when there is no number or it does not fit an int; either way only
            // this piece is dropped.
            id = std::stoi(piece.substr(0, comma));
            limit = std::stoi(piece.substr(comma + 1));
        } catch (const std::exception&) {
            engine::LogWarning("common constant 94: piece \"" + piece + "\" is no item id and limit, skipped");
            continue;
        }
        if (id != itemId || !UIUtility::GetOwnItemBool(id, 1)) continue;
        const std::optional<int32_t> used = BagPacksHooks::HolySoulUsed ? BagPacksHooks::HolySoulUsed(id) : std::nullopt;
        // No reported count means still wanted. With a limit of 3, 2 used gives true and 3 used
        // gives false.
        return !used || *used < limit;
    }
    return false;
}

void BagPacks::CheckHighQuialty() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__CheckHighQuialty_Void__Delegate", this);
    // Returning here leaves _haveChecked down, so a call made before the bag and both load flags
    // are ready does not use up the check.
    if (_haveChecked || BagItemPackIndexs.empty() || !_haveLoadEquip || !_haveLoadItemBuffer) return;
    showItemList.clear();
    for (const auto& [id, item] : BagItemPackIndexs) SetShowItem(item);
    _haveChecked = true;
    ShowNoticeList();
}
