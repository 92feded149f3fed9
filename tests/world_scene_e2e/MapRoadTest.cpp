// The built game_client into the demo world on its virtual clock, against the login service and
// the game server's demo-world session on loopback; each step read from the screen dump.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

namespace fs = std::filesystem;
using Frame = peers::GameServerStandIn::Frame;
using e2e::Quoted;
using e2e::ReadFile;

constexpr int32_t kReqAroundData = 2013;

class MapRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game);
    }

    int Run(const std::string& script, std::string* out, std::string* err) {
        const fs::path errFile = tmp / "stderr.txt";
        const std::string cmd = ClientCommand(script, "--log-level debug --screen - 2>" + Quoted(errFile) + " </dev/null");
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out->append(buf.data(), n);
        const int status = pclose(p);
        *err = ReadFile(errFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<int32_t> Ids() {
        std::vector<int32_t> ids;
        for (const Frame& f : game.Received()) ids.push_back(f.id);
        return ids;
    }
};

TEST_F(MapRoad, EntersTheFirstMapWithItsSceneAndGrid) {
    std::string out, err;
    ASSERT_EQ(Run("map_road.txt", &out, &err), 0) << err << "\n" << out;
    const auto last = out.rfind("=== screen");
    ASSERT_NE(last, std::string::npos) << out;
    const std::string screen = out.substr(last);
    EXPECT_NE(screen.find("map 1 line 1"), std::string::npos) << screen;
    EXPECT_NE(screen.find("scene 3d 1 land_xsc"), std::string::npos) << screen;
    EXPECT_NE(screen.find("grid block 1001 80x80 cells, 2000x2000 units"), std::string::npos) << screen;
    EXPECT_NE(screen.find("safe area inside, 1 on the map"), std::string::npos) << screen;
    EXPECT_NE(screen.find("effect delivery"), std::string::npos) << screen;
    bool around = false;
    for (int32_t id : Ids()) around = around || id == kReqAroundData;
    EXPECT_TRUE(around) << err;
}

}  // namespace
