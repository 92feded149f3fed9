// The built game_client into the demo world on its virtual clock: after map entry the map's
// music loops from the package's audio bundle named by the map's sound id.
#include <gtest/gtest.h>

#include <string>

#include "e2e_login/ClientRunFixture.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

class MapMusic : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game);
    }
};

TEST_F(MapMusic, TheFirstMapsMusicLoopsAfterEntry) {
    std::string out, err;
    ASSERT_EQ(RunClient("map_music.txt", &out, &err), 0) << err << "\n" << out;
    const size_t at = out.find("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string screen = out.substr(at);
    EXPECT_NE(screen.find("audio \"1001\" playing loop"), std::string::npos) << screen;
}

TEST_F(MapMusic, StoredMusicOffKeepsItSilent) {
    // The client's stored settings, written before it starts.
    engine::paths::SetDataFolder(tmp / "data");
    engine::Settings::Reload();
    // Music switched off in the settings panel: the settings data's switch and the audio
    // manager's own mute, as the panel stores them.
    engine::Settings::SetInt("musicMuteInt", 0);
    engine::Settings::SetString("music", "False");
    ASSERT_TRUE(engine::Settings::Save());
    std::string out, err;
    ASSERT_EQ(RunClient("map_music.txt", &out, &err), 0) << err << "\n" << out;
    const size_t at = out.find("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string screen = out.substr(at);
    EXPECT_NE(screen.find("scene 3d 1 land_xsc"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("audio \"1001\""), std::string::npos) << screen;
}

}  // namespace
