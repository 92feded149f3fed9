#pragma once
// The command line of game_client.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace app {

struct ClientOptions {
    std::string dataDir;     // empty: the engine's default
    std::string packageDir;  // empty: the engine's default
    std::string input;       // script file, "-" for standard input, empty for none
    std::string screen;      // dump file, "-" for standard output, empty for none
    std::string scene;       // first scene; empty: the first of the package's scene list
    std::string caFile;
    std::string hotfixPublicKey;  // PEM of the key hot-fix scripts must be signed with; empty: the built-in one
    std::optional<long long> frames;
    std::optional<double> seconds;
    // Seed of the game's random source; nothing: a fixed seed on the virtual clock, the
    // device's entropy on the real one.
    std::optional<uint64_t> seed;
    bool virtualTime = false;
    // The virtual clock's wall clock at start, seconds since 1970-01-01 UTC (only with
    // virtualTime); nothing: VirtualClock's default.
    std::optional<int64_t> startTime;
    // The device's time zone as seconds east of UTC; nothing: the system's on the real clock,
    // UTC on the virtual one.
    std::optional<int> timeZoneSeconds;
    bool screenAll = false;
    bool screenGeometry = false;
    bool help = false;
    // The developer's desktop keys of the world, the main screen and the marquee (off: a
    // player's keyboard opens no test panel).
    bool debugKeys = false;
    std::optional<engine::LogLevel> logLevel;  // nothing: the engine default (CORV_LOG_LEVEL)
    // Settings-store keys to write before the first scene loads (--login-url, --sdk-login-url,
    // --reg-url, --web-service-url and --setting KEY=VALUE), in command-line order.
    std::vector<std::pair<std::string, std::string>> settings;

    // Writes `settings` into the settings store; call once the data folder is set.
    void ApplySettings() const;

    // Parses argv (without the program name). Nothing, with *error, on a bad option.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& args, std::string* error);
    static const char* Usage();
};

}  // namespace app
