// The pet data's look-ups over the pet config tables and the star summary of a pet.
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_food.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/T_base_pet_transformation.h"
#include "config/tables/T_base_pet_zz.h"
#include "config/tables/extras/PetStarData.h"
#include "features/pet/PetData.h"
#include "features/pet/PetUpStarInfo.h"
#include "features/pet/PlayerPetInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "ui/UIUtility.h"

namespace {

// The rows of a table that pass a test, in file order.
template <class Row, class Container, class Test>
std::vector<const Row*> Scan(const Container* table, Test test) {
    // The pointers handed back point into the table's own list, so they hold only while that list
    // stays in place. A table that is not loaded gives an empty result, the same as no match.
    std::vector<const Row*> out;
    if (!table) return out;
    for (const Row& row : table->list)
        if (test(row)) out.push_back(&row);
    return out;
}

// Takes the same tests as Scan but stops at the first hit, so it returns what Scan would put at
// the front without building a vector. Row appears only in the return type and the body, so
// callers must name it explicitly; Container and Test are deduced.
template <class Row, class Container, class Test>
const Row* First(const Container* table, Test test) {
    if (!table) return nullptr;
    for (const Row& row : table->list)
        if (test(row)) return &row;
    return nullptr;
}

// The tests of the scans that also have a first-row form.
auto NextOrder(int32_t baseId, int32_t level) {
    // Captured by value because the lambda outlives this function's parameters; references would
    // dangle once it is returned.
    return [=](const T_base_pet_order& r) { return r.PET_BASE_ID == baseId && r.ORDER_LEVEL == level + 1; };
}
// Matches on UP_ID, not PET_BASE_ID: the rows found are those that name this base id as their
// UP_ID. Only rows at order level 0 with a positive LEVEL_RATE count.
auto NextEvo(int32_t baseId) {
    return [=](const T_base_pet_order& r) { return r.UP_ID == baseId && r.ORDER_LEVEL == 0 && r.LEVEL_RATE > 0; };
}
// Exactly one level up: from level 9 only a row for 10 passes, so a gap in the table yields
// nothing rather than the next higher row.
auto NextLevel(int32_t baseId, int32_t level) {
    return [=](const T_base_pet_level& r) { return r.PET_BASE_ID == baseId && r.LEVEL == level + 1; };
}
// The pet level must equal NEED_PET_LEVEL, while ZZ_LEVEL may be the given one or higher. With
// level 20 and zzLevel 2, a row needing 20 at ZZ_LEVEL 2 or 3 passes; one at ZZ_LEVEL 1, or one
// needing 30, does not.
auto NextPetZz(int32_t baseId, int32_t level, int32_t zzLevel) {
    return [=](const T_base_pet_zz& r) {
        return r.PET_BASE_ID == baseId && r.NEED_PET_LEVEL == level && r.ZZ_LEVEL >= zzLevel;
    };
}

}  // namespace

const T_base_pet_order* PetData::GetPetOrderData(int32_t id) {
    // The look-up uses no object state, so the hook gets nullptr where GetSelectPetStarInfo passes
    // this.
    CORV_HOTFIX_HOOK(const T_base_pet_order*, "__PetData__GetPetOrderData_Int32_Object__Delegate", nullptr, id);
    const auto* t = LoadConfigManager::PetOrderContainer;
    // The dictionary is keyed by the id as decimal text, so id 12 is looked up as "12".
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}

// 0 stands for an id without an order row, so callers must not take it for a real base id.
int32_t PetData::GetPetBaseId(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetPetBaseId_Int32_Int32__Delegate", nullptr, id);
    const T_base_pet_order* row = GetPetOrderData(id);
    return row ? row->PET_BASE_ID : 0;
}

// Several order rows can share a base id; the one returned is simply the earliest in the table,
// whatever its order level.
const T_base_pet_order* PetData::GetPetOrderDataByBaseId(int32_t baseId) {
    CORV_HOTFIX_HOOK(const T_base_pet_order*, "__PetData__GetPetOrderDataByBaseId_Int32_Object__Delegate", nullptr,
                     baseId);
    return First<T_base_pet_order>(LoadConfigManager::PetOrderContainer,
                                   [&](const T_base_pet_order& r) { return r.PET_BASE_ID == baseId; });
}

PetData::OrderRows PetData::GetNextOrdersData(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(PetData::OrderRows, "__PetData__GetNextOrdersData_Int32_Int32_List__Delegate", nullptr, baseId,
                     level);
    return Scan<T_base_pet_order>(LoadConfigManager::PetOrderContainer, NextOrder(baseId, level));
}

// Shares its test with GetNextOrdersData, so the two agree: this is that list's first row, or null
// when the list would be empty.
const T_base_pet_order* PetData::GetNextOrderRow(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_pet_order*, "__PetData__GetNextOrderRow_Int32_Int32_Object__Delegate", nullptr,
                     baseId, level);
    return First<T_base_pet_order>(LoadConfigManager::PetOrderContainer, NextOrder(baseId, level));
}

// The second argument reaches the hook only; it does not narrow the rows.
PetData::OrderRows PetData::GetNextEvoData(int32_t baseId, int32_t arg1 /*petId*/) {
    CORV_HOTFIX_HOOK(PetData::OrderRows, "__PetData__GetNextEvoData_Int32_Int32_List__Delegate", nullptr, baseId, arg1);
    return Scan<T_base_pet_order>(LoadConfigManager::PetOrderContainer, NextEvo(baseId));
}

const T_base_pet_order* PetData::GetNextEvoRow(int32_t baseId) {
    CORV_HOTFIX_HOOK(const T_base_pet_order*, "__PetData__GetNextEvoRow_Int32_Object__Delegate", nullptr, baseId);
    return First<T_base_pet_order>(LoadConfigManager::PetOrderContainer, NextEvo(baseId));
}

// An id without a row counts as maxed. Otherwise the id is turned into its base id and only
// evolution rows are asked for; further order levels under the same base id do not enter into it.
bool PetData::IsMaxGrade(int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__PetData__IsMaxGrade_Int32_Boolean__Delegate", nullptr, id);
    const T_base_pet_order* row = GetPetOrderData(id);
    return !row || GetNextEvoData(row->PET_BASE_ID, id).empty();
}

const T_base_pet_food* PetData::GetPetFoodData(int32_t foodId) {
    CORV_HOTFIX_HOOK(const T_base_pet_food*, "__PetData__GetPetFoodData_Int32_Object__Delegate", nullptr, foodId);
    const auto* t = LoadConfigManager::PetFoodContainer;
    return t ? t->dict.Get(std::to_string(foodId)) : nullptr;
}

// The argument is used directly as the food table's key; 0 means there is no such row.
int32_t PetData::GetFoodId(int32_t foodGroup) {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetFoodId_Int32_Int32__Delegate", nullptr, foodGroup);
    const T_base_pet_food* row = GetPetFoodData(foodGroup);
    return row ? row->FOOD_ITEM : 0;
}

const T_base_pet_level* PetData::GetPetLevelData(int32_t baseid, int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_pet_level*, "__PetData__GetPetLevelData_Int32_Int32_Object__Delegate", nullptr,
                     baseid, level);
    // Capturing by reference is fine here, since the lambda is used up before the call returns.
    return First<T_base_pet_level>(LoadConfigManager::PetLevelContainer, [&](const T_base_pet_level& r) {
        return r.PET_BASE_ID == baseid && r.LEVEL == level;
    });
}

std::vector<const T_base_pet_level*> PetData::GetNextPetLevelData(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_level*>, "__PetData__GetNextPetLevelData_Int32_Int32_List__Delegate",
                     nullptr, baseId, level);
    return Scan<T_base_pet_level>(LoadConfigManager::PetLevelContainer, NextLevel(baseId, level));
}

const T_base_pet_level* PetData::GetNextPetLevelRow(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_pet_level*, "__PetData__GetNextPetLevelRow_Int32_Int32_Object__Delegate", nullptr,
                     baseId, level);
    return First<T_base_pet_level>(LoadConfigManager::PetLevelContainer, NextLevel(baseId, level));
}

// Collects the levels above the current one up to and including ownLevel: level 10 with ownLevel
// 13 gives 11, 12 and 13. A row must also have a LEVEL_ID above levelId. The result is empty when
// ownLevel is not above level, and it follows table order, not level order.
std::vector<const T_base_pet_level*> PetData::GetOwnExpPetData(int32_t baseId, int32_t levelId, int32_t level,
                                                               int32_t ownLevel) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_level*>,
                     "__PetData__GetOwnExpPetData_Int32_Int32_Int32_Int32_List__Delegate", nullptr, baseId, levelId,
                     level, ownLevel);
    return Scan<T_base_pet_level>(LoadConfigManager::PetLevelContainer, [&](const T_base_pet_level& r) {
        return r.PET_BASE_ID == baseId && r.LEVEL_ID > levelId && r.LEVEL > level && r.LEVEL <= ownLevel;
    });
}

std::vector<const T_base_pet_zz*> PetData::GetNextPetZzData(int32_t baseId, int32_t level, int32_t zzLevel) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_zz*>, "__PetData__GetNextPetZzData_Int32_Int32_Int32_List__Delegate",
                     nullptr, baseId, level, zzLevel);
    return Scan<T_base_pet_zz>(LoadConfigManager::PetZzContainer, NextPetZz(baseId, level, zzLevel));
}

const T_base_pet_zz* PetData::GetNextPetZzRow(int32_t baseId, int32_t level, int32_t zzLevel) {
    CORV_HOTFIX_HOOK(const T_base_pet_zz*, "__PetData__GetNextPetZzRow_Int32_Int32_Int32_Object__Delegate", nullptr,
                     baseId, level, zzLevel);
    return First<T_base_pet_zz>(LoadConfigManager::PetZzContainer, NextPetZz(baseId, level, zzLevel));
}

// Unlike GetNextPetZzData, this ignores the pet level a row needs and accepts only the ZZ_LEVEL
// directly above the given one.
std::vector<const T_base_pet_zz*> PetData::GetNextZzData(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_zz*>, "__PetData__GetNextZzData_Int32_Int32_List__Delegate", nullptr,
                     baseId, level);
    return Scan<T_base_pet_zz>(LoadConfigManager::PetZzContainer, [&](const T_base_pet_zz& r) {
        return r.PET_BASE_ID == baseId && r.ZZ_LEVEL == level + 1;
    });
}

const T_base_pet_star* PetData::GetPetStarData(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_pet_star*, "__PetData__GetPetStarData_Int32_Object__Delegate", nullptr, id);
    const auto* t = LoadConfigManager::PetStarContainer;
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}

// Star level comes first and base id second, the reverse of GetNextStarRow. Both are plain
// integers, so swapped arguments would still compile.
const T_base_pet_star* PetData::GetPetStarData(int32_t level, int32_t baseId) {
    CORV_HOTFIX_HOOK(const T_base_pet_star*, "__PetData__GetPetStarData_Int32_Int32_Object__Delegate", nullptr, level,
                     baseId);
    return First<T_base_pet_star>(LoadConfigManager::PetStarContainer, [&](const T_base_pet_star& r) {
        return r.SATR_LEVEL == level && r.PET_BASE_ID == baseId;
    });
}

std::vector<const T_base_pet_star*> PetData::GetPetStarList(int32_t baseId) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_star*>, "__PetData__GetPetStarList_Int32_List__Delegate", nullptr,
                     baseId);
    return Scan<T_base_pet_star>(LoadConfigManager::PetStarContainer,
                                 [&](const T_base_pet_star& r) { return r.PET_BASE_ID == baseId; });
}

// Narrows a list already fetched, such as GetPetStarList's, instead of walking the table again. A
// null list or null entries are tolerated.
std::vector<const T_base_pet_star*> PetData::GetNextLevelStarData(const std::vector<const T_base_pet_star*>* list,
                                                                  int32_t level) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_pet_star*>, "__PetData__GetNextLevelStarData_List_Int32_List__Delegate",
                     nullptr, list, level);
    std::vector<const T_base_pet_star*> out;
    if (!list) return out;
    for (const T_base_pet_star* r : *list)
        if (r && r->SATR_LEVEL == level + 1) out.push_back(r);
    return out;
}

const T_base_pet_star* PetData::GetNextStarRow(int32_t baseId, int32_t level, int32_t& count) {
    CORV_HOTFIX_HOOK(const T_base_pet_star*, "__PetData__GetNextStarRow_Int32_Int32_Int32_Object__Delegate", nullptr,
                     baseId, level, count);
    const T_base_pet_star* first = nullptr;
    // Reset before the table is tested, so the caller reads 0, not a stale value, when nothing is
    // loaded.
    count = 0;
    if (const auto* table = LoadConfigManager::PetStarContainer)
        for (const T_base_pet_star& r : table->list)
            if (r.PET_BASE_ID == baseId && r.SATR_LEVEL == level + 1) {
                // Keeps the first match but walks on, because count must cover every row of the
                // next star level. Three matching rows return the first with count 3.
                if (!first) first = &r;
                ++count;
            }
    return first;
}

const T_base_pet_transformation* PetData::GetPetTransfromData(int32_t baseId) {
    CORV_HOTFIX_HOOK(const T_base_pet_transformation*, "__PetData__GetPetTransfromData_Int32_Object__Delegate", nullptr,
                     baseId);
    return First<T_base_pet_transformation>(LoadConfigManager::PetTransformContainer,
                                            [&](const T_base_pet_transformation& r) { return r.PET_BASE_ID == baseId; });
}

// Null means there is no pet or no current star row. A pet at its top star still gets a summary,
// so a non-null result alone does not mean it can be raised.
std::unique_ptr<PetUpStarInfo> PetData::GetSelectPetStarInfo(const PlayerPetInfo* info) const {
    CORV_HOTFIX_HOOK(std::unique_ptr<PetUpStarInfo>, "__PetData__GetSelectPetStarInfo_PlayerPetInfo_PetUpStarInfo__Delegate",
                     this, info);
    if (!info) return nullptr;
    const PlayerPetInfo::StarStep step = info->GetStarStep();
    if (!step.cur) return nullptr;
    const auto* table = LoadConfigManager::PetStarContainer;
    // Without a table or its split data, GetAtt below is handed null instead of a look-up being
    // made through a null pointer.
    const PetStarData* split = table ? table->SplitData.get() : nullptr;
    auto star = std::make_unique<PetUpStarInfo>();
    star->Id = info->Id;
    star->PetId = info->PetId;
    star->PetBaseId = info->PetBaseId;
    star->CurStar = info->StarLevel;
    star->CurAtt =
        UIUtility::GetAtt(split ? split->GetProSplitData(step.cur->PET_BASE_ID, step.cur->SATR_LEVEL) : nullptr, 1000);
    star->MaxStar = step.nextCount;
    star->IsMax = !step.next;
    // Must come before the next row is read, since it is null here. A maxed summary carries only
    // the current attributes; the next-star and cost fields are never filled in.
    if (star->IsMax) return star;
    const T_base_pet_star* n = step.next;
    star->NextAtt = UIUtility::GetAtt(split ? split->GetProSplitData(n->PET_BASE_ID, n->SATR_LEVEL) : nullptr, 1000);
    star->NextStar = n->SATR_LEVEL;
    star->CostItemInfos = UIUtility::GetItemByString(step.cost);
    // CheckUpStar adds the bag count of this item to that of the first cost item when the id is 1
    // or more: with 10 needed, 6 owned plus 4 of this one is enough.
    star->CostComItemTpid = n->UNIVERSAL_ITEM_ID;
    return star;
}

std::string PetData::GetHelpPetAttBaseAndAdd(int32_t baseId, int32_t currZzLevel, int32_t targetZzLevel) {
    CORV_HOTFIX_HOOK(std::string, "__PetData__GetHelpPetAttBaseAndAdd_Int32_Int32_Int32_String__Delegate", nullptr,
                     baseId, currZzLevel, targetZzLevel);
    const T_base_pet_order* first = GetPetOrderDataByBaseId(baseId);
    // Judged on the first order row of the base id alone; a missing row or an EQUAL_ORDER of 3 or
    // less gives an empty text.
    if (!first || first->EQUAL_ORDER < 4) return {};
    // The current level's data goes first and the target's second. The trailing space is part of
    // every text returned from here, unlike the empty result above.
    return GetPetDesc(GetShowData(baseId, currZzLevel), GetShowData(baseId, targetZzLevel), baseId) + " ";
}
