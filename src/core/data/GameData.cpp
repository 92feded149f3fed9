/*
 * Serves the game data key from a cache shared by the whole process: the first Key() fills it from
 * the settings store, and ReloadKey() empties it.
 */
#include "core/data/GameData.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "hotfix/Hook.h"

namespace {

std::optional<std::string>& CachedKey() {
    static std::optional<std::string> key;
    return key;
}

bool IsHexKey(const std::string& s) {
    return s.size() == 48 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

const std::string& GameData::Key() {
    CORV_HOTFIX_HOOK(const std::string&, "__GameData__Key_String__Delegate", nullptr);
    auto& key = CachedKey();
    // An empty optional means not read yet, while one that holds "" means read but not set, so a
    // missing key is looked up and warned about once, not on each call.
    if (!key) {
        key = engine::Settings::GetString(kKeySetting);
        // Only the shape is reported: the key itself never reaches the log.
        if (key->empty())
            engine::LogWarningF("settings key {} is not set; the game data key is empty", kKeySetting);
        else if (!IsHexKey(*key))
            engine::LogWarningF("settings key {} does not hold 48 hexadecimal digits", kKeySetting);
    }
    return *key;
}

void GameData::ReloadKey() {
    CORV_HOTFIX_HOOK(void, "__GameData__ReloadKey_Void__Delegate", nullptr);
    // The string that Key() returned by reference ends here, so callers must fetch it again after
    // a reload.
    CachedKey().reset();
}
