#include "engine/io/Settings.h"

#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
namespace fs = std::filesystem;

// File format: {"version": 1, "entries": {"key": {"int": 5} | {"float": 0.5} | {"string": "x"}}}
constexpr int kFormatVersion = 1;
constexpr const char* kTypeNames[] = {"int", "float", "string"};

struct Store {
    std::mutex mu;
    bool loaded = false;
    bool dirty = false;
    fs::path file;
    std::map<std::string, Value, std::less<>> values;
};

Store& S() {
    static Store s;
    return s;
}

std::optional<Value> ParseEntry(const nlohmann::json& e) {
    if (!e.is_object() || e.size() != 1) return std::nullopt;
    auto it = e.begin();
    if (it.key() == "int" && it->is_number_integer()) {
        auto v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return Value(int(v));
    }
    if (it.key() == "float" && it->is_number()) return Value(it->get<float>());
    if (it.key() == "string" && it->is_string()) return Value(it->get<std::string>());
    return std::nullopt;
}

void Load(Store& s) {
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.file = Settings::FilePath();

    // A temporary file is what a save interrupted before its rename leaves: never trusted.
    std::error_code ec;
    const fs::path tmp = files::AtomicTempPath(s.file);
    if (fs::exists(tmp, ec)) {
        LogWarningF("settings: ignoring unfinished save {}", tmp.string());
        fs::remove(tmp, ec);
    }
    if (!files::Exists(s.file)) return;

    auto text = files::ReadAllText(s.file);
    nlohmann::json doc;
    if (text) doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    const nlohmann::json* entries = nullptr;
    // A "version" of another type is a corrupt file like any other (value() would throw).
    const auto version = doc.is_object() ? doc.find("version") : doc.end();
    if (doc.is_object() && version != doc.end() && version->is_number_integer() && *version == kFormatVersion) {
        auto it = doc.find("entries");
        if (it != doc.end() && it->is_object()) entries = &*it;
    }
    if (!entries) {
        const fs::path bad = Settings::CorruptPath();
        fs::rename(s.file, bad, ec);
        LogErrorF("settings: {} is not a settings file; moved to {} and starting empty", s.file.string(),
                  ec ? std::string("(move failed: ") + ec.message() + ")" : bad.string());
        return;
    }
    for (auto& [key, e] : entries->items()) {
        if (auto v = ParseEntry(e)) {
            s.values.emplace(key, std::move(*v));
        } else {
            LogErrorF("settings: dropping malformed entry \"{}\" in {}", key, s.file.string());
        }
    }
}

Store& Loaded(std::unique_lock<std::mutex>& lock) {
    Store& s = S();
    lock = std::unique_lock(s.mu);
    if (!s.loaded) Load(s);
    return s;
}

template <class T>
T Get(std::string_view key, T def) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

void Set(std::string_view key, Value v) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(v));
    } else if (it->second != v) {
        it->second = std::move(v);
    } else {
        return;
    }
    s.dirty = true;
}

}  // namespace

fs::path Settings::FilePath() { return paths::DataFolder() / "settings.json"; }

fs::path Settings::CorruptPath() {
    fs::path p = FilePath();
    p += ".corrupt";
    return p;
}

bool Settings::HasKey(std::string_view key) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    return s.values.find(key) != s.values.end();
}

int Settings::GetInt(std::string_view key, int def) { return Get<int>(key, def); }
float Settings::GetFloat(std::string_view key, float def) { return Get<float>(key, def); }
std::string Settings::GetString(std::string_view key, std::string_view def) {
    return Get<std::string>(key, std::string(def));
}

void Settings::SetInt(std::string_view key, int value) { Set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Set(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Settings::DeleteKey(std::string_view key) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void Settings::DeleteAll() {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

namespace {

// Saves run one at a time (the settings writer's thread, the save at quit); each serializes a
// snapshot under the store's lock and writes the file after releasing it, so a slow disk never
// holds up the main thread's reads and changes.
// (Never destroyed: the writer's thread may save while static objects go at exit.)
std::mutex& SaveMutex() {
    static std::mutex& m = *new std::mutex;
    return m;
}

}  // namespace

bool Settings::Save() {
    std::lock_guard saving(SaveMutex());
    fs::path file;
    std::string text;
    {
        std::unique_lock<std::mutex> lock;
        Store& s = Loaded(lock);
        if (!s.dirty) return true;
        nlohmann::json entries = nlohmann::json::object();
        for (auto& [key, v] : s.values) {
            nlohmann::json e = nlohmann::json::object();
            std::visit([&](auto& x) { e[kTypeNames[v.index()]] = x; }, v);
            entries[key] = std::move(e);
        }
        nlohmann::json doc = {{"version", kFormatVersion}, {"entries", std::move(entries)}};
        // Keys are game text: replace invalid UTF-8 instead of failing the whole save.
        text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
        file = s.file;
        // A change made while the file is written marks the store again for the next save.
        s.dirty = false;
    }
    if (!files::WriteAtomically(file, text)) {
        LogErrorF("settings: save to {} failed; changes kept in memory", file.string());
        std::unique_lock<std::mutex> lock;
        Loaded(lock).dirty = true;
        return false;
    }
    return true;
}

void Settings::Reload() {
    // A save in progress ends first, so it never writes the old store after the reload.
    std::lock_guard saving(SaveMutex());
    Store& s = S();
    std::lock_guard lock(s.mu);
    s.loaded = false;
    s.dirty = false;
    s.values.clear();
}

}  // namespace engine
