// The built game_client on map 1 against the demo world, with a married VIP player coming into
// view after the map entry: its head plate shows the marriage line in its colour with the
// spouse's name, and the VIP mark; its camp icon and VIP mark are drawn from the atlas the
// package ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/scene.pb.h"

namespace {

constexpr int32_t kGetAppTimes = 3074, kEnterView = 2006;

class MarriedPlate : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        // The main screen's first request comes once the map is entered.
        game.OnFrame(kGetAppTimes, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SOME_BODY_ENTER_VIEW enter;
            auto* p = enter.mutable_playermsg();
            p->set_fighterid("p_2009");
            p->set_name("路人丁");
            p->set_career(1);
            p->set_posx(960);
            p->set_posy(1060);
            p->set_moveendposx(960);
            p->set_moveendposy(1060);
            p->set_hp(100);
            p->set_maxhp(100);
            p->set_level(20);
            p->set_vipendtime(2000000000);
            p->set_matename("阿花");
            p->set_mategender(1);
            s.SendMessage(kEnterView, enter);
        });
    }
};

TEST_F(MarriedPlate, AMarriedVipPlayerShowsItsSpouseAndVipMark) {
    std::string out, err;
    ASSERT_EQ(RunClient("married_plate.txt", &out, &err), 0) << err << "\n" << out;
    const size_t at = out.rfind("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string screen = out.substr(at);
    EXPECT_NE(screen.find("- label \"[FF76F6]伴侣：阿花\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("- sprite \"VIP标识\""), std::string::npos) << screen;
    // The plate's marks as the dump shows them: each names its atlas, which holds it.
    std::string marks;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);)
        if (line.find("- sprite \"VIP标识\"") != std::string::npos ||
            line.find("- sprite \"西盟 小\"") != std::string::npos)
            marks += line + "\n";
    EXPECT_NE(marks.find("西盟 小"), std::string::npos) << "camp 0 shows its icon\n" << screen;
    shipped_atlas::Atlases atlases(std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(marks, atlases);
    EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " marks drawn from no atlas: " << undrawn.front() << "\n"
                                 << marks;
}

}  // namespace
