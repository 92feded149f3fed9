#pragma once
// The game's key/value store. Each key holds one value of one type (int, float or
// string); reading a key as another type gives the default, and setting a key replaces
// its value and type. Kept as one JSON file in the writable data folder, loaded on first
// use and written atomically by Save, so a crash mid-save leaves the previous file intact.
// Main thread only, except Save, which the settings writer's thread also runs.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    Settings() = delete;

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since the last load or save; true on success.
    static bool Save();
    // Forgets the store in memory (unsaved changes included); the next use loads the
    // file again from the current data folder.
    static void Reload();

    // The store's file: DataFolder() / "settings.json".
    static std::filesystem::path FilePath();
    // A main file that does not parse is moved here (and logged) so it is never
    // overwritten by the empty store that replaces it.
    static std::filesystem::path CorruptPath();
};

}  // namespace engine
