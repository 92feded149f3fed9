// The server choice of the login panel in the built game_client: areas newest key first, the
// account's server under its own toggle, an area's servers newest first with their marks, and
// a tap that enters the chosen server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/login/LoginServiceStandIn.h"
#include "protocol/proto/login.pb.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;
using peers::LoginServiceStandIn;

constexpr int32_t kUserLogin = 1031;
// Opening days: server 2 the newest (recommended), server 3 one day before it.
constexpr int64_t kDay = 86400, kNewest = 1767225600 + 30 * kDay;

class ServerList : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        // The account's role on server 1: level 12, career 3, gender 1.
        LoginServiceStandIn::Account account{"player01", "pw-123456", 1, 0, {1}};
        account.roleLevel = "12";
        account.roleCareer = "3";
        account.roleGender = 1;
        login->AddAccount(account);
        const std::string host = "127.0.0.1";
        login->SetServers(nlohmann::json::array({
            LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, host, game.port()),
            LoginServiceStandIn::ServerEntry(3, 2, "二区", "老服乙", kNewest - kDay, 3, host, game.port()),
            LoginServiceStandIn::ServerEntry(2, 2, "二区", "新服甲", kNewest, 4, host, game.port()),
        }));
    }
};

size_t At(const std::string& s, const std::string& what, size_t from = 0) { return s.find(what, from); }

TEST_F(ServerList, AreasAndServersInOrderAndATapEntersTheServer) {
    std::string out, err;
    ASSERT_EQ(RunClient("server_list.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // The account's own server under "haverole"; the recommended toggle, then the areas by
    // key, highest first.
    const std::string& opened = screens[0];
    const size_t areas = At(opened, "areaGrid/");
    ASSERT_NE(areas, std::string::npos) << opened;
    const size_t rec = At(opened, "AToggle_1/", areas), two = At(opened, " Toggle_2/", areas),
                 one = At(opened, " Toggle_1/", areas);
    ASSERT_NE(rec, std::string::npos) << opened;
    ASSERT_NE(one, std::string::npos) << opened;
    EXPECT_LT(rec, two) << opened;
    EXPECT_LT(two, one) << opened;
    // The server choice's background, loaded while the login panel shows.
    EXPECT_NE(opened.find("texture \"xuanzefuwuqi\""), std::string::npos) << opened;
    const size_t mine = At(opened, "roleGrid/");
    ASSERT_NE(mine, std::string::npos) << opened;
    EXPECT_NE(At(opened, "Btn_1/", mine), std::string::npos) << opened;
    // The role's row: its level, and its head picture of the login record's career and gender,
    // drawn from the entry's atlas.
    const std::string role = e2e::Node(opened.substr(mine), "Btn_1");
    EXPECT_NE(e2e::Node(role, "characterlvl").find("\"12\""), std::string::npos) << role;
    EXPECT_TRUE(e2e::DrawsFrom(e2e::Node(role, "headicon"), "head_3_1_q", "LoginStep_Atlas")) << role;
    shipped_atlas::Atlases atlases{e2e::fs::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(role, atlases);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << role;

    // Area 2: the newest first, recommended; the testing server's first name marked.
    const std::string& area = screens[1];
    const size_t grid = At(area, "serverGrid/");
    const size_t s2 = At(area, "Btn_2/", grid), s3 = At(area, "Btn_3/", grid);
    ASSERT_NE(s2, std::string::npos) << area;
    ASSERT_NE(s3, std::string::npos) << area;
    EXPECT_LT(s2, s3) << area;
    EXPECT_NE(At(area, "荐", s2), std::string::npos) << area;
    EXPECT_NE(At(area, "[f96657][测试中][-]老服乙", s3), std::string::npos) << area;
    // A row shows its server's name once.
    const std::string row = e2e::Node(area, "Btn_3");
    size_t names = 0;
    for (size_t at = row.find("老服乙"); at != std::string::npos; at = row.find("老服乙", at + 1)) ++names;
    EXPECT_EQ(names, 1u) << row;

    // The tapped server is entered: its site in the game login.
    const std::vector<Frame> frames = game.Received();
    auto loginFrame = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == kUserLogin; });
    ASSERT_NE(loginFrame, frames.end());
    Com::Message::C_USER_LOGIN_NEW msg;
    msg.ParseFromArray(loginFrame->payload.data(), int(loginFrame->payload.size()));
    EXPECT_EQ(msg.site(), "site2");
}

}  // namespace
