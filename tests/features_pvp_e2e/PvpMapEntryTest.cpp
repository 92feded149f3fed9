// The built game_client on map 1 against the login, world and PvP sessions: after the map entry
// the PvP server has the full arena info asked (type 1), the player's war band and its
// applications, each as its exact frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (uint8_t b : bytes) out += fmt::format("{:02X} ", b);
    return out;
}

class PvpMapEntry : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        pvp = peers::PvpSession::Install(game);
    }
    std::shared_ptr<peers::PvpSession::Record> pvp;
};

TEST_F(PvpMapEntry, TheArenaTheWarBandAndItsApplicationsAreAsked) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_map_entry.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = Hex(game.RawReceived());
    for (const char* frame : {"00 00 00 06 00 00 2C D5 08 01 ", "00 00 00 04 00 00 19 1A ", "00 00 00 04 00 00 19 10 "})
        EXPECT_NE(wire.find(frame), std::string::npos) << frame;
    // The arena info reached the client without a refused row or text of the PvP data.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && (line.find("pvp") != std::string::npos ||
                                                          line.find("arena") != std::string::npos))
            ADD_FAILURE() << line;
}

}  // namespace
