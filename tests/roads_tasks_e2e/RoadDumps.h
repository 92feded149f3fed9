#pragma once
// What the task roads' tests share: the server's clock, the careers' test names and the
// player's hit points, their maximum and the money bar's gold read from a dump.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"

namespace roads {

constexpr int64_t kNowMs = 1767225600000LL;

inline std::string CareerName(const ::testing::TestParamInfo<int>& info) {
    return "Career" + std::to_string(info.param);
}

// The player's hit points in a dump ("- hp f_9001 HP/MAX"), -1 when none shows.
inline int PlayerHp(const std::string& screen) {
    std::smatch m;
    const std::string key = std::string("- hp ") + peers::LoginSession::kFighterId + " (\\d+)/";
    return std::regex_search(screen, m, std::regex(key)) ? std::stoi(m[1]) : -1;
}

// The player's maximum hit points in a dump ("- hp f_9001 HP/MAX"), -1 when none shows.
inline int PlayerMaxHp(const std::string& screen) {
    std::smatch m;
    const std::string key = std::string("- hp ") + peers::LoginSession::kFighterId + " \\d+/(\\d+)";
    return std::regex_search(screen, m, std::regex(key)) ? std::stoi(m[1]) : -1;
}

// The money bar's gold in a dump (empty when no money bar shows).
inline std::string Gold(const std::string& screen) {
    std::smatch m;
    const std::string bar = e2e::Node(screen, "GoldLabel");
    return std::regex_search(bar, m, std::regex("label \"(\\d+)\"")) ? m[1].str() : std::string();
}

}  // namespace roads
