// The pet split-data lookups for script code (PetHandBookData, PetLevelData, PetOrderData and
// PetStarData of the bridge assembly): the script names the table, the column, the pet base id
// and the level; the groups the loaded table parsed come back flattened (index, value count,
// values, per group), or null when the table is not loaded or holds no groups there.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <vector>

#include "config/LevelCostGroups.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_handbook.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/extras/PetHandBookData.h"
#include "config/tables/extras/PetLevelData.h"
#include "config/tables/extras/PetOrderData.h"
#include "config/tables/extras/PetStarData.h"
#include "hotfix/bridge/CompiledViews.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using scripthost::ScriptRuntime;
using Groups = config::LevelCostGroups::Groups;

// The numbers PetSplitData.cs uses.
enum Table : std::int32_t { kHandBook = 0, kLevel = 1, kOrder = 2, kStar = 3 };
enum Column : std::int32_t { kPro = 0, kItem = 1, kComposItem = 2 };

const Groups* Lookup(std::int32_t table, std::int32_t column, std::int32_t baseId, std::int32_t level) {
    switch (table) {
    case kHandBook:
        if (const auto* t = LoadConfigManager::PetHandBookContainer; t && t->SplitData && column == kPro)
            return t->SplitData->GetProSplitData(baseId, level);
        break;
    case kLevel:
        if (const auto* t = LoadConfigManager::PetLevelContainer; t && t->SplitData) {
            if (column == kPro) return t->SplitData->GetProSplitData(baseId, level);
            if (column == kItem) return t->SplitData->GetItemSplitData(baseId, level);
        }
        break;
    case kOrder:
        if (const auto* t = LoadConfigManager::PetOrderContainer; t && t->SplitData) {
            if (column == kPro) return t->SplitData->GetProSplitData(baseId, level);
            if (column == kItem) return t->SplitData->GetItemSplitData(baseId, level);
            if (column == kComposItem) return t->SplitData->GetComposItemSplitData(baseId, level);
        }
        break;
    case kStar:
        if (const auto* t = LoadConfigManager::PetStarContainer; t && t->SplitData) {
            if (column == kPro) return t->SplitData->GetProSplitData(baseId, level);
            if (column == kItem) return t->SplitData->GetItemSplitData(baseId, level);
        }
        break;
    default:
        break;
    }
    return nullptr;
}

MonoArray* PetGroups(std::int32_t table, std::int32_t column, std::int32_t baseId, std::int32_t level) {
    const Groups* groups = Lookup(table, column, baseId, level);
    if (!groups) return nullptr;
    std::vector<std::int32_t> flat;
    for (const ConfigStringDataBase& g : *groups) {
        flat.push_back(g.index);
        flat.push_back(std::int32_t(g.data.size()));
        flat.insert(flat.end(), g.data.begin(), g.data.end());
    }
    MonoArray* a = mono_array_new(ScriptRuntime::Get().domain(), mono_get_int32_class(), flat.size());
    for (std::size_t i = 0; i < flat.size(); ++i) mono_array_set(a, std::int32_t, i, flat[i]);
    return a;
}

void RegisterPetSplitDataCalls() {
    ScriptRuntime::AddInternalCall("Corv.PetSplitTables::NativeGroups", reinterpret_cast<const void*>(&PetGroups));
}
[[maybe_unused]] const bool gPetSplitDataProvided = (ProvideViewCalls(&RegisterPetSplitDataCalls), true);

}  // namespace
}  // namespace ILH::bridge
