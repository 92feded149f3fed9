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

namespace config {

namespace {

const T_base_common_constant_ext* ExtRow(int32_t key) {
    const auto* c = LoadConfigManager::CommonConstantExtContainer;
    return c ? c->Dic.Get(key) : nullptr;
}

}  // namespace

const T_base_general* GeneralValues::Row(std::string_view key) { return LoadConfigManager::GetGeneralConfig(key); }

bool GeneralValues::Has(std::string_view key) { return Row(key) != nullptr; }

std::string GeneralValues::GetStringValue(std::string_view key) {
    const T_base_general* row = Row(key);
    return row ? row->VALUE : std::string();
}

int32_t GeneralValues::GetIntValue(std::string_view key) {
    const T_base_general* row = Row(key);
    if (!row || row->VALUE.empty()) return -1;
    auto v = common::NumberFormat::ParseInt32(row->VALUE);
    if (!v) throw std::invalid_argument(fmt::format("general value {} is not a number: {}", key, row->VALUE));
    return *v;
}

std::optional<int32_t> GeneralValues::TryGetInt(std::string_view key) {
    const T_base_general* row = Row(key);
    if (!row || row->VALUE.empty()) return std::nullopt;
    auto v = common::NumberFormat::ParseInt32(row->VALUE);
    if (!v) engine::LogError(fmt::format("general value {} is not a number: {}", key, row->VALUE));
    return v;
}

float GeneralValues::GetFloatValue(std::string_view key, float fallback) {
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
    const T_base_general* row = Row(key);
    return row && row->VALUE == "True";
}

std::vector<std::string> GeneralValues::GetStringList(std::string_view key, char sep) {
    const T_base_general* row = Row(key);
    return row ? SplitKeep(row->VALUE, sep) : std::vector<std::string>();
}

std::vector<int32_t> GeneralValues::GetIntList(std::string_view key, char sep) {
    const T_base_general* row = Row(key);
    return row ? ConfigTextForms::IntList(row->VALUE, sep) : std::vector<int32_t>();
}

int32_t GeneralValues::GetCommonConstant(int32_t key) { return LoadConfigManager::GetCommonConstant(key); }

std::string GeneralValues::GetCommonConstantExt(int32_t key) {
    const T_base_common_constant_ext* row = ExtRow(key);
    return row ? row->VALUE : std::string();
}

bool GeneralValues::HasCommonConstantExt(int32_t key) { return ExtRow(key) != nullptr; }

bool GeneralValues::HasCommonConstant(int32_t key) {
    const auto* c = LoadConfigManager::CommonConstantContainer;
    return c && c->dict.Get(std::to_string(key)) != nullptr;
}

std::optional<float> GeneralValues::BattleRate(std::string_view type) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(std::string(type)) : nullptr;
    if (!row) return std::nullopt;
    const std::optional<float> rate = common::NumberFormat::ParseFloat(row->BATTLE_RATE);
    if (!rate) engine::LogErrorF("fighter property {}: BATTLE_RATE \"{}\" is not a number; weighs 0", type, row->BATTLE_RATE);
    return rate.value_or(0.0f);
}

std::vector<int32_t> GeneralValues::GetCommonConstantExtIntList(int32_t key, char sep) {
    const T_base_common_constant_ext* row = ExtRow(key);
    return row ? ConfigTextForms::IntList(row->VALUE, sep) : std::vector<int32_t>();
}

}  // namespace config
