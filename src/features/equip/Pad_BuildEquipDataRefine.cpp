// The refine tables of the forging data object: five rows of the constant table, each parsed
// once on first read into a map (the first entry of a key wins).
#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "engine/Log.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"
#include "ui/utility/TextSplit.h"

namespace {

// Turns five texts of the constant table into lookup maps for refine costs, prices, opening levels
// and property maxima. Each getter first calls its Init method, which parses the text once and
// afterwards returns at once, so callers need no set-up step of their own. The constant table has
// to be loaded before the first getter runs, because a map built without its text stays empty.
// Keys that are not listed give null or 0, and LianHuaCheck relies on those defaults.
constexpr int32_t kNeedItemKey = 35;
constexpr int32_t kAttOpenPriceKey = 33;
constexpr int32_t kFixedPriceKey = 34;
constexpr int32_t kOpenPosLevelKey = 37;
constexpr int32_t kProMaxNumKey = 48;

// Null when the table is not loaded or has no such row. The pointer refers to text inside the
// config row, so it must not outlive the table.
const std::string* ConstantText(int32_t key) {
    const auto* c = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = c ? c->Dic.Get(key) : nullptr;
    return row ? &row->VALUE : nullptr;
}

// key -> fields 2..n of each entry.
void BuildList(std::optional<Pad_BuildEquipData::ListTable>& table, int32_t key) {
    if (table) return;
    // Filled in before the text is looked up, so a missing constant leaves an empty table that
    // counts as built and is not looked up again.
    table.emplace();
    const std::string* text = ConstantText(key);
    if (!text) return;
    for (std::string_view entry : ui_utility::Split(*text, ';')) {
        const auto fields = ui_utility::Split(entry, ',');
        // An entry "3,10,20" is stored as 3 -> [10, 20]. An entry with only a key stores an empty
        // list, so readers must check the size before indexing.
        const int32_t k = fields.empty() ? 0 : ExtensionMethods::ToInt(fields[0]);
        // Tested before the values are parsed, so a repeated key costs nothing and cannot replace
        // the first entry.
        if (table->Find(k)) continue;
        std::vector<int32_t> values;
        for (size_t i = 1; i < fields.size(); ++i) values.push_back(ExtensionMethods::ToInt(fields[i]));
        table->Set(k, std::move(values));
    }
}

// key -> field 2; an entry without its value is malformed and skipped.
void BuildValue(std::optional<Pad_BuildEquipData::ValueTable>& table, int32_t key) {
    if (table) return;
    table.emplace();
    const std::string* text = ConstantText(key);
    if (!text) return;
    for (std::string_view entry : ui_utility::Split(*text, ';')) {
        const auto fields = ui_utility::Split(entry, ',');
        // Guards the read of fields[1] below. Fields after the second are ignored, so "7,60,5"
        // gives 7 -> 60.
        if (fields.size() < 2) {
            engine::LogErrorF("constant {}: entry \"{}\" has no value; skipped", key, std::string(entry));
            continue;
        }
        const int32_t k = ExtensionMethods::ToInt(fields[0]);
        if (table->Find(k)) continue;
        table->Set(k, ExtensionMethods::ToInt(fields[1]));
    }
}

}  // namespace

void Pad_BuildEquipData::InitLianHuaNeedItemData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__InitLianHuaNeedItemData_Void__Delegate", this);
    BuildList(NeedItemData, kNeedItemKey);
}

void Pad_BuildEquipData::InitAttOpenPriceData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__InitAttOpenPriceData_Void__Delegate", this);
    BuildList(AttOpenPriceData, kAttOpenPriceKey);
}

void Pad_BuildEquipData::InitOpenPosLevelData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__InitOpenPosLevelData_Void__Delegate", this);
    BuildValue(OpenPosLevelData, kOpenPosLevelKey);
}

void Pad_BuildEquipData::InitFixedPriceData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__InitFixedPriceData_Void__Delegate", this);
    BuildValue(FixedPriceData, kFixedPriceKey);
}

void Pad_BuildEquipData::InitProMaxNumData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__InitProMaxNumData_Void__Delegate", this);
    BuildValue(ProMaxNumData, kProMaxNumKey);
}

// Returns a pointer into the cached table, still owned by it, or null for an unlisted key. A
// non-null list can still be empty.
const std::vector<int32_t>* Pad_BuildEquipData::GetLianHuaNeedItem(int32_t clockNum) {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>*, "__Pad_BuildEquipData__GetLianHuaNeedItem_Int32_List__Delegate",
                     this, clockNum);
    InitLianHuaNeedItemData();
    return NeedItemData->Find(clockNum);
}

int32_t Pad_BuildEquipData::GetFixedPrice(int32_t clockNum) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetFixedPrice_Int32_Int32__Delegate", this, clockNum);
    InitFixedPriceData();
    return FixedPriceData->GetOr(clockNum, 0);
}

// The index counts from 0 after the key: with "2,100,200", slot 2 and index 1 give 200, while
// index 2 is logged and gives 0. An unlisted slot gives 0 without a log line.
int32_t Pad_BuildEquipData::GetAttOpenPrice(int32_t pos, int32_t index) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetAttOpenPrice_Int32_Int32_Int32__Delegate", this, pos, index);
    InitAttOpenPriceData();
    const std::vector<int32_t>* prices = AttOpenPriceData->Find(pos);
    if (!prices) return 0;
    if (index < 0 || size_t(index) >= prices->size()) {
        engine::LogErrorF("refine hole price: slot {} lists {} prices, hole {} asked; 0", pos, prices->size(), index);
        return 0;
    }
    return (*prices)[size_t(index)];
}

// An unlisted slot gets 0, which any role level of 0 or more meets, so LianHuaCheck treats it as
// open from the start.
int32_t Pad_BuildEquipData::GetOpenPosLevel(int32_t pos) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetOpenPosLevel_Int32_Int32__Delegate", this, pos);
    InitOpenPosLevelData();
    return OpenPosLevelData->GetOr(pos, 0);
}

// The default of 0 makes an unlisted property look full to LianHuaCheck, so it does not keep a dot
// lit by itself.
int32_t Pad_BuildEquipData::GetProMaxNum(int32_t proId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetProMaxNum_Int32_Int32__Delegate", this, proId);
    InitProMaxNumData();
    return ProMaxNumData->GetOr(proId, 0);
}
