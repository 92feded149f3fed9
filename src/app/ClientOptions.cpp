/*
 * Turns the command line of game_client into a ClientOptions value, driven by a table that pairs
 * each option name with the way its value is read. Parse looks a name up there, fetches the value
 * if the kind takes one, then stores it through the row's member pointer or in a branch that
 * checks it first. The first bad option ends parsing with a message and no result. Options that
 * stand for settings-store entries are only collected while parsing; they reach the store when
 * ApplySettings runs, which has to come after Parse and before anything reads those keys.
 */
#include "app/ClientOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/io/Settings.h"

namespace app {
namespace {

// Selects the branch of Parse that converts the value. Flag is the one kind that takes no value.
enum class Kind { Text, Frames, Seconds, Seed, StartTime, TimeZone, Flag, LogLevel, Setting, KeyValue };

// The kind decides which of the last three fields a row must fill: Text needs `text`, Flag needs
// `flag`, Setting needs `settingKey`. Parse uses the member pointers without a null test, so a row
// with the wrong one left out breaks at run time, not at compile time. The other kinds need none,
// since their branches name the member themselves.
struct OptionSpec {
    std::string_view name;
    Kind kind;
    std::string ClientOptions::* text = nullptr;
    bool ClientOptions::* flag = nullptr;
    std::string_view settingKey = {};  // Kind::Setting: the settings-store key
};

// Names are compared whole and case-sensitively, after any "=value" has been cut off. A new row
// also needs its line in Usage, which is written by hand.
const OptionSpec kOptions[] = {
    {"--data", Kind::Text, &ClientOptions::dataDir},
    {"--package", Kind::Text, &ClientOptions::packageDir},
    {"--input", Kind::Text, &ClientOptions::input},
    {"--screen", Kind::Text, &ClientOptions::screen},
    {"--scene", Kind::Text, &ClientOptions::scene},
    {"--ca-file", Kind::Text, &ClientOptions::caFile},
    {"--hotfix-public-key", Kind::Text, &ClientOptions::hotfixPublicKey},
    {"--frames", Kind::Frames},
    {"--seconds", Kind::Seconds},
    {"--seed", Kind::Seed},
    {"--start-time", Kind::StartTime},
    {"--time-zone", Kind::TimeZone},
    {"--log-level", Kind::LogLevel},
    {"--virtual-time", Kind::Flag, nullptr, &ClientOptions::virtualTime},
    {"--screen-all", Kind::Flag, nullptr, &ClientOptions::screenAll},
    {"--screen-geometry", Kind::Flag, nullptr, &ClientOptions::screenGeometry},
    {"--help", Kind::Flag, nullptr, &ClientOptions::help},
    {"--debug-keys", Kind::Flag, nullptr, &ClientOptions::debugKeys},
    {"--login-url", Kind::Setting, nullptr, nullptr, "Login_url"},
    {"--sdk-login-url", Kind::Setting, nullptr, nullptr, "Sdk_login_url"},
    {"--reg-url", Kind::Setting, nullptr, nullptr, "Reg_url"},
    {"--web-service-url", Kind::Setting, nullptr, nullptr, "server_config_url"},
    {"--setting", Kind::KeyValue},
};

struct LevelName {
    std::string_view name;
    engine::LogLevel level;
};
// The error text for --log-level repeats these names, so a new level has to be added there too.
constexpr LevelName kLevels[] = {
    {"debug", engine::LogLevel::Debug},
    {"info", engine::LogLevel::Info},
    {"warning", engine::LogLevel::Warning},
    {"error", engine::LogLevel::Error},
};

// The last second of the year 9999: the clocks' dates stay four-digit years.
constexpr int64_t kLastStartTime = 253402300799LL;

// "UTC", or an offset from it with an optional "UTC" before it: "+8", "-05", "+05:30", "UTC+8".
// Seconds east of UTC; nothing when the text is none of these or lies outside -12:00 to +14:00.
std::optional<int> ParseTimeZone(std::string_view text) {
    if (text.starts_with("UTC")) text.remove_prefix(3);
    // A bare "UTC" has nothing left after the prefix is cut and means offset 0.
    if (text.empty()) return 0;
    // After the prefix a sign is required, so "UTC8" and "8" are refused, as is a sign with
    // nothing behind it.
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const int sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
    // Takes one or two characters and demands that the conversion uses them all, so "8x" and "005"
    // fail.
    auto number = [](std::string_view digits, int* out) {
        if (digits.empty() || digits.size() > 2) return false;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), *out);
        return ec == std::errc() && p == digits.data() + digits.size();
    };
    int hours = 0, minutes = 0;
    const size_t colon = text.find(':');
    // Without a colon, substr(0, npos) is the whole text, so "+8" is read as hours alone.
    if (!number(text.substr(0, colon), &hours)) return std::nullopt;
    // A colon must be followed by minutes: "+05:" fails on the empty part.
    if (colon != std::string_view::npos && (!number(text.substr(colon + 1), &minutes) || minutes > 59))
        return std::nullopt;
    // The sign covers hours and minutes together: "-05:30" gives -(18000 + 1800) = -19800.
    const int seconds = sign * (hours * 3600 + minutes * 60);
    // The limits apply to the total, so "-12:00" (-43200) passes while "-12:30" (-45000) does not.
    if (seconds < -12 * 3600 || seconds > 14 * 3600) return std::nullopt;
    return seconds;
}

}  // namespace

// `error` must not be null, as each failure writes through it; on success it is left untouched.
// --help does not cut parsing short, so a bad option after it still fails.
std::optional<ClientOptions> ClientOptions::Parse(const std::vector<std::string>& args, std::string* error) {
    ClientOptions o;
    auto fail = [&](std::string why) {
        *error = std::move(why);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string> inlineValue;
        // Cuts at the first '=' only: "--setting=a=b" becomes the name "--setting" and the value
        // "a=b".
        if (auto eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--")) {
            name = arg.substr(0, eq);
            inlineValue = std::string(arg.substr(eq + 1));
        }
        const OptionSpec* entry = nullptr;
        for (const OptionSpec& s : kOptions)
            if (s.name == name) entry = &s;
        if (!entry) return fail("unknown option '" + std::string(arg) + "'");
        if (entry->kind == Kind::Flag) {
            // Tests whether '=' was present, not what followed it, so "--help=" is refused too.
            if (inlineValue) return fail(std::string(name) + " takes no value");
            o.*(entry->flag) = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) return fail(std::string(name) + " needs a value");
            // The next argument is taken whatever it looks like, which lets "-" and "-05:00"
            // through as values. The increment keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (value.empty()) return fail(std::string(name) + " needs a value");
        switch (entry->kind) {
            case Kind::Text:
                // A repeated option overwrites the earlier value, unlike the settings below, which
                // add up.
                o.*(entry->text) = value;
                break;
            case Kind::Frames: {
                long long n = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                // The end-pointer test refuses trailing text such as "10x"; a number too large for
                // the type shows up in ec.
                if (ec != std::errc() || p != value.data() + value.size() || n <= 0)
                    return fail("--frames needs a whole number above 0, not '" + value + "'");
                o.frames = n;
                break;
            }
            case Kind::Seconds: {
                double s = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), s);
                // from_chars also reads "inf" and "nan" as doubles, and NaN would slip past the
                // `<= 0` test, hence isfinite.
                if (ec != std::errc() || p != value.data() + value.size() || !std::isfinite(s) || s <= 0)
                    return fail("--seconds needs a number above 0, not '" + value + "'");
                o.seconds = s;
                break;
            }
            case Kind::Seed: {
                uint64_t n = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                // For an unsigned type from_chars accepts no minus sign, so "-1" is an error and
                // does not wrap round.
                if (ec != std::errc() || p != value.data() + value.size())
                    return fail("--seed needs a whole number from 0 to 18446744073709551615, not '" + value + "'");
                o.seed = n;
                break;
            }
            case Kind::StartTime: {
                int64_t s = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), s);
                if (ec != std::errc() || p != value.data() + value.size() || s < 0 || s > kLastStartTime)
                    return fail("--start-time needs seconds since 1970-01-01 UTC, from 0 to " +
                                std::to_string(kLastStartTime) + "; not '" + value + "'");
                o.startTime = s;
                break;
            }
            case Kind::TimeZone: {
                const std::optional<int> zone = ParseTimeZone(value);
                if (!zone)
                    return fail("--time-zone needs UTC or an offset from -12:00 to +14:00 such as +8, -05:00 or "
                                "UTC+8; not '" + value + "'");
                // An explicit UTC is stored as 0, which stays distinct from an empty optional,
                // meaning the option was not given.
                o.timeZoneSeconds = zone;
                break;
            }
            case Kind::LogLevel: {
                bool found = false;
                for (const LevelName& l : kLevels)
                    if (l.name == value) {
                        o.logLevel = l.level;
                        found = true;
                    }
                if (!found) return fail("--log-level is one of debug, info, warning, error; not '" + value + "'");
                break;
            }
            case Kind::Setting:
                o.settings.emplace_back(std::string(entry->settingKey), value);
                break;
            case Kind::KeyValue: {
                const auto eq = value.find('=');
                // The key must not be empty, but the value may be: "a=" stores an empty text under
                // "a".
                if (eq == std::string::npos || eq == 0)
                    return fail("--setting needs KEY=VALUE, not '" + value + "'");
                o.settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
                break;
            }
            // Flags have already left through the `continue` above; the case is here so that the
            // switch names each Kind.
            case Kind::Flag:
                break;
        }
    }
    // The real clock is the device's: only the virtual one can start elsewhere.
    if (o.startTime && !o.virtualTime) return fail("--start-time needs --virtual-time");
    // The clock check comes after the loop, so --start-time and --virtual-time may be given in
    // either order.
    return o;
}

const char* ClientOptions::Usage() {
    return "usage: game_client [options]\n"
           "  --data DIR          writable data folder\n"
           "  --package DIR       read-only package folder\n"
           "  --input FILE|-      scripted input ('-' reads standard input)\n"
           "  --screen FILE|-     where screen dumps go ('-' is standard output)\n"
           "  --screen-all        dumps show every active object, also those without content\n"
           "  --screen-geometry   dumps add position, rotation, size and colour where they\n"
           "                      differ from the defaults\n"
           "  --scene NAME        first scene (default: the first in the package's scenes/scenes.txt)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of unscaled game time\n"
           "  --virtual-time      run on a virtual clock, as fast as possible\n"
           "  --start-time S      the virtual clock's wall clock at start, in seconds since\n"
           "                      1970-01-01 UTC (default 1767225600, 2026-01-01 00:00 UTC;\n"
           "                      needs --virtual-time)\n"
           "  --time-zone ZONE    the device's time zone: UTC or an offset such as +8, -05:00,\n"
           "                      UTC+8 (default: the system's, UTC on the virtual clock)\n"
           "  --seed N            seed of the game's random draws (default: fixed on the virtual\n"
           "                      clock, from the device otherwise)\n"
           "  --ca-file FILE      extra trusted certificates (PEM) for https://\n"
           "  --hotfix-public-key FILE  the Ed25519 public key (PEM) hot-fix scripts must be\n"
           "                      signed with, in place of the built-in one\n"
           "  --log-level LEVEL   debug, info, warning or error (default info)\n"
           "  --debug-keys        the developer's desktop keys (world F1, P, F, L, Z, D; main\n"
           "                      screen Q, O; marquee T, N); off by default\n"
           "  --login-url URL     the account service's direct-login endpoint (https://)\n"
           "  --sdk-login-url URL the account service's SDK-login endpoint (https://)\n"
           "  --reg-url URL       the account service's registration endpoint (https://)\n"
           "  --web-service-url URL  base address of the game's web services\n"
           "  --setting KEY=VALUE a text entry of the settings store (repeatable)\n"
           "  --help              this text\n";
}

void ClientOptions::ApplySettings() const {
    for (const auto& [key, value] : settings) engine::Settings::SetString(key, value);
    // Without settings on the command line the store is not saved at all.
    if (!settings.empty()) engine::Settings::Save();
}

}  // namespace app
