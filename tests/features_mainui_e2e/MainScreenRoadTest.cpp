// The built game_client on map 1 on its virtual clock, against the login service and the game
// server's demo world: after the map entry the dump shows the main screen with the role's
// name, level and hit points; the server receives the operator-app request; the first-visit
// map banner shows once and not again in a second run on the same data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/operator_activity.pb.h"

namespace {

class MainScreenRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
    }
};

// The first-visit banner's label with the map's name (the mini map names the map too).
bool BannerShown(const std::string& screen) {
    const size_t at = screen.find("MapNameLab/");
    return at != std::string::npos && screen.substr(at, 120).find("\"新手村\"") != std::string::npos;
}

std::string LastScreen(const std::string& out) {
    const size_t at = out.rfind("=== screen");
    return at == std::string::npos ? std::string() : out.substr(at);
}

TEST_F(MainScreenRoad, MapEntryShowsTheMainScreenAndTheBannerOnce) {
    std::string out, err;
    ASSERT_EQ(RunClient("mainscreen.txt", &out, &err), 0) << err << "\n" << out;
    const std::string screen = LastScreen(out);
    ASSERT_NE(screen.find("Pad_MainGUI"), std::string::npos) << screen;
    EXPECT_NE(screen.find("\"英雄\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("\"12\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("\"500/500\""), std::string::npos) << screen;
    EXPECT_TRUE(BannerShown(screen)) << "the first-visit banner\n" << screen;

    int appRequests = 0;
    for (const auto& f : game.Received()) {
        if (f.id != 3074) continue;
        Com::Message::C_GET_APP_TIMES m;
        ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
        EXPECT_EQ(m.type(), 1);
        EXPECT_EQ(m.appid(), 0);
        ++appRequests;
    }
    EXPECT_EQ(appRequests, 1);

    // The same role on the same device: no banner the second time. The login page's remembered
    // account is dropped from the settings so the script types it again; the rest stays.
    const std::filesystem::path settings = tmp / "data" / "settings.json";
    std::ifstream in(settings);
    ASSERT_TRUE(in) << settings;
    nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(all.is_object() && all.contains("entries")) << settings;
    nlohmann::json kept = nlohmann::json::object();
    for (auto it = all["entries"].begin(); it != all["entries"].end(); ++it)
        if (it.key() != "LoginName" && it.key().rfind("Pass", 0) != 0) kept[it.key()] = it.value();
    EXPECT_TRUE(kept.contains("ChangeMapTip" + std::to_string(9001) + "1")) << all.dump();
    all["entries"] = kept;
    in.close();
    std::ofstream(settings) << all.dump();
    game.ClearReceived();
    out.clear();
    ASSERT_EQ(RunClient("mainscreen.txt", &out, &err), 0) << err << "\n" << out;
    const std::string again = LastScreen(out);
    ASSERT_NE(again.find("\"英雄\""), std::string::npos) << again;
    EXPECT_FALSE(BannerShown(again)) << again;
}

}  // namespace
