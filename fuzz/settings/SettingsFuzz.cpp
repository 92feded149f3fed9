// Fuzz target: any bytes as the settings file in the data folder. The store loads it the way
// the client does on first use, answers reads of a few keys, takes a change and saves; after a
// reload every value read before must read the same (the save loses nothing it kept) and the
// change must be there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

namespace {

namespace fs = std::filesystem;

struct Read {
    bool has;
    int i;
    float f;
    std::string s;
    bool operator==(const Read&) const = default;
};

constexpr const char* kKeys[] = {"a", "b", "LoginName", "Login_url", ""};

Read ReadKey(const char* key) {
    return {engine::Settings::HasKey(key), engine::Settings::GetInt(key, -7), engine::Settings::GetFloat(key, -7.5f),
            engine::Settings::GetString(key, "-")};
}

void Fail(const char* what, const char* key) {
    std::fprintf(stderr, "settings fuzz: %s (key \"%s\")\n", what, key);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = [] {
        // Refusals of bad files are expected here by the thousand: nothing goes to stderr.
        engine::SetStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("corv-settings-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d, ec);
        engine::paths::SetDataFolder(d);
        std::atexit([] {
            std::error_code e;
            fs::remove_all(engine::paths::DataFolder(), e);
        });
        return d;
    }();
    std::error_code ec;
    fs::remove(engine::Settings::CorruptPath(), ec);
    if (!engine::files::WriteAllBytes(engine::Settings::FilePath(), {data, size})) return 0;
    engine::Settings::Reload();

    Read before[std::size(kKeys)];
    for (size_t k = 0; k < std::size(kKeys); ++k) before[k] = ReadKey(kKeys[k]);
    engine::Settings::SetString("fuzz.changed", "yes");
    if (!engine::Settings::Save()) Fail("save failed", "fuzz.changed");
    engine::Settings::Reload();
    for (size_t k = 0; k < std::size(kKeys); ++k)
        if (!(ReadKey(kKeys[k]) == before[k])) Fail("a value changed across save and reload", kKeys[k]);
    if (engine::Settings::GetString("fuzz.changed") != "yes") Fail("the change was not saved", "fuzz.changed");
    return 0;
}
