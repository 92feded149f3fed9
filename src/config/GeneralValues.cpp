/*
 * Reads settings out of tables that LoadConfigManager holds, turning their stored text into the
 * type the caller asks for. General settings go through Row, text constants through ExtRow, and
 * the int constants and fighter properties are looked up directly. Nothing is cached here, so each
 * call searches and parses again and sees whatever tables are loaded at that moment. A read made
 * before loading yields the same miss value as an unknown key.
 */
#include "config/GeneralValues.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace config {

namespace {

// Folds an unloaded table and an unknown key into one nullptr, so the text constant getters need a
// single check.
const T_base_common_constant_ext* ExtRow(int32_t key) {
    const auto* c = LoadConfigManager::CommonConstantExtContainer;
    return c ? c->Dic.Get(key) : nullptr;
}

}  // namespace

const T_base_general* GeneralValues::Row(std::string_view key) {
    CORV_HOTFIX_HOOK(const T_base_general*, "__GeneralValues__Row_String_Object__Delegate", nullptr, key);
    return LoadConfigManager::GetGeneralConfig(key);
}

bool GeneralValues::Has(std::string_view key) {
    CORV_HOTFIX_HOOK(bool, "__GeneralValues__Has_String_Boolean__Delegate", nullptr, key);
    return Row(key) != nullptr;
}

std::string GeneralValues::GetStringValue(std::string_view key) {
    CORV_HOTFIX_HOOK(std::string, "__GeneralValues__GetStringValue_String_String__Delegate", nullptr, key);
    const T_base_general* row = Row(key);
    // An empty stored VALUE and a missing key both come back as ""; Has tells them apart.
    return row ? row->VALUE : std::string();
}

int32_t GeneralValues::GetIntValue(std::string_view key) {
    CORV_HOTFIX_HOOK(int32_t, "__GeneralValues__GetIntValue_String_Int32__Delegate", nullptr, key);
    const T_base_general* row = Row(key);
    // Tested before parsing, so that a blank cell counts as a miss and gives -1 instead of
    // throwing. A stored "-1" gives the same result, so use TryGetInt where -1 is a legal value.
    if (!row || row->VALUE.empty()) return -1;
    auto v = common::NumberFormat::ParseInt32(row->VALUE);
    // Bad text such as "abc" interrupts the caller here, while TryGetInt and GetFloatValue log it
    // and carry on.
    if (!v) throw std::invalid_argument(fmt::format("general value {} is not a number: {}", key, row->VALUE));
    return *v;
}

std::optional<int32_t> GeneralValues::TryGetInt(std::string_view key) {
    CORV_HOTFIX_HOOK(std::optional<int32_t>, "__GeneralValues__TryGetInt_String_Int32__Delegate", nullptr, key);
    const T_base_general* row = Row(key);
    if (!row || row->VALUE.empty()) return std::nullopt;
    auto v = common::NumberFormat::ParseInt32(row->VALUE);
    // The empty optional is still returned after the log, so the caller sees bad text just as it
    // sees a missing key.
    if (!v) engine::LogError(fmt::format("general value {} is not a number: {}", key, row->VALUE));
    return v;
}

float GeneralValues::GetFloatValue(std::string_view key, float fallback) {
    CORV_HOTFIX_HOOK(float, "__GeneralValues__GetFloatValue_String_Single_Single__Delegate", nullptr, key, fallback);
    const T_base_general* row = Row(key);
    if (!row || row->VALUE.empty()) return fallback;
    auto v = common::NumberFormat::ParseFloat(row->VALUE);
    if (!v) {
        engine::LogError(fmt::format("general value {} is not a number: {}", key, row->VALUE));
        return fallback;
    }
    return *v;
}

bool GeneralValues::GetBoolValue(std::string_view key) {
    CORV_HOTFIX_HOOK(bool, "__GeneralValues__GetBoolValue_String_Boolean__Delegate", nullptr, key);
    const T_base_general* row = Row(key);
    // The match is exact and case-sensitive: "true" and "1" both read as false, as does a missing
    // key.
    return row && row->VALUE == "True";
}

std::vector<std::string> GeneralValues::GetStringList(std::string_view key, char sep) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__GeneralValues__GetStringList_String_Char_List__Delegate", nullptr,
                     key, sep);
    const T_base_general* row = Row(key);
    // Because empty pieces are kept, "a,,b" gives three entries and positions stay aligned with
    // the stored text.
    return row ? SplitKeep(row->VALUE, sep) : std::vector<std::string>();
}

std::vector<int32_t> GeneralValues::GetIntList(std::string_view key, char sep) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__GeneralValues__GetIntList_String_Char_List__Delegate", nullptr, key, sep);
    const T_base_general* row = Row(key);
    // A bad piece keeps its place as 0, so "3,x,5" gives 3, 0, 5 and a 0 may be either real or
    // unreadable.
    return row ? ConfigTextForms::IntList(row->VALUE, sep) : std::vector<int32_t>();
}

int32_t GeneralValues::GetCommonConstant(int32_t key) {
    CORV_HOTFIX_HOOK(int32_t, "__GeneralValues__GetCommonConstant_Int32_Int32__Delegate", nullptr, key);
    // A result of 0 may be a stored 0 or a miss; HasCommonConstant settles which.
    return LoadConfigManager::GetCommonConstant(key);
}

std::string GeneralValues::GetCommonConstantExt(int32_t key) {
    CORV_HOTFIX_HOOK(std::string, "__GeneralValues__GetCommonConstantExt_Int32_String__Delegate", nullptr, key);
    const T_base_common_constant_ext* row = ExtRow(key);
    return row ? row->VALUE : std::string();
}

bool GeneralValues::HasCommonConstantExt(int32_t key) {
    CORV_HOTFIX_HOOK(bool, "__GeneralValues__HasCommonConstantExt_Int32_Boolean__Delegate", nullptr, key);
    return ExtRow(key) != nullptr;
}

bool GeneralValues::HasCommonConstant(int32_t key) {
    CORV_HOTFIX_HOOK(bool, "__GeneralValues__HasCommonConstant_Int32_Boolean__Delegate", nullptr, key);
    const auto* c = LoadConfigManager::CommonConstantContainer;
    // This table is keyed by text, unlike the int-keyed one in ExtRow, so 7 is looked up as "7"
    // and a row stored under "07" would not match.
    return c && c->dict.Get(std::to_string(key)) != nullptr;
}

std::optional<float> GeneralValues::BattleRate(std::string_view type) {
    CORV_HOTFIX_HOOK(std::optional<float>, "__GeneralValues__BattleRate_String_Single__Delegate", nullptr, type);
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(std::string(type)) : nullptr;
    // Leaves before parsing, so nullopt means that the table or the row is missing, never that the
    // rate was bad.
    if (!row) return std::nullopt;
    const std::optional<float> rate = common::NumberFormat::ParseFloat(row->BATTLE_RATE);
    if (!rate) engine::LogErrorF("fighter property {}: BATTLE_RATE \"{}\" is not a number; weighs 0", type, row->BATTLE_RATE);
    // A known type with an unreadable rate such as "abc" yields 0, so it adds nothing to a
    // weighted sum, yet the optional still holds a value.
    return rate.value_or(0.0f);
}

std::vector<int32_t> GeneralValues::GetCommonConstantExtIntList(int32_t key, char sep) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__GeneralValues__GetCommonConstantExtIntList_Int32_Char_List__Delegate",
                     nullptr, key, sep);
    const T_base_common_constant_ext* row = ExtRow(key);
    // Without a row the list is empty, so check its size before indexing.
    return row ? ConfigTextForms::IntList(row->VALUE, sep) : std::vector<int32_t>();
}

}  // namespace config
