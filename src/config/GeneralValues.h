#pragma once
// Typed reads of the general table (settings by text key) and of the two constant tables (by
// int key). Every getter names its miss value and never inserts; values are read as stored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct T_base_general;

namespace config {

class GeneralValues {
public:
    // The general row under key, nullptr when the table is not loaded or has no such key.
    static const T_base_general* Row(std::string_view key);
    static bool Has(std::string_view key);

    // VALUE, or "" when the key is missing.
    static std::string GetStringValue(std::string_view key);
    // -1 when the key is missing or VALUE is empty; VALUE as a decimal int32 otherwise.
    // Throws std::invalid_argument (naming key and value) when VALUE is not a number.
    static int32_t GetIntValue(std::string_view key);
    // VALUE as an int32, nullopt when missing, empty or not a number (the last is logged).
    static std::optional<int32_t> TryGetInt(std::string_view key);
    // VALUE as a float, fallback when missing, empty or not a number (the last is logged).
    static float GetFloatValue(std::string_view key, float fallback = -1.0f);
    // True when VALUE is exactly "True" (the switches of the game compare with that text).
    static bool GetBoolValue(std::string_view key);
    // VALUE split at sep with empty pieces kept; empty when the key is missing.
    static std::vector<std::string> GetStringList(std::string_view key, char sep = ',');
    // The same pieces as numbers (a piece that is not a number gives 0); empty when missing.
    static std::vector<int32_t> GetIntList(std::string_view key, char sep = ',');

    // VALUE of the int constant table under key, 0 when missing.
    static int32_t GetCommonConstant(int32_t key);
    static bool HasCommonConstant(int32_t key);
    // VALUE of the text constant table under key, "" when missing.
    static std::string GetCommonConstantExt(int32_t key);
    static bool HasCommonConstantExt(int32_t key);
    // The text constant split at sep into numbers; empty when missing.
    static std::vector<int32_t> GetCommonConstantExtIntList(int32_t key, char sep = ',');

    // The fight-value weight of one point of a fighter-property type (its BATTLE_RATE); none for
    // a type the table does not know, 0 (logged) for a rate that is no number.
    static std::optional<float> BattleRate(std::string_view type);
};

}  // namespace config
