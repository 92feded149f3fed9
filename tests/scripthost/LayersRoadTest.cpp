// End to end: a signed fix in the data folder replaces, from its entry, one function of each
// layer of the client (network, world, UI framework, a feature panel); along the road from the
// login to a panel on the first map the client calls each of them, and the fix's replacement
// runs instead of the compiled body.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kServerMs = 1767225600000LL;

class LayersRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kServerMs; });
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        // The downloaded copy wins over the package's demo script.
        const fs::path texture = tmp / "data" / "assetbundles_android" / "texture";
        fs::create_directories(texture);
        fs::copy_file(CORV_HF_LAYERS_FILE, texture / "hf.corvpak");
    }
};

TEST_F(LayersRoad, EachLayerRunsTheFixInPlaceOfItsCompiledFunction) {
    std::string out, err;
    ASSERT_EQ(RunClient("layers_road.txt", &out, &err), 0) << err << "\n" << out;
    ASSERT_NE(err.find("ver 4.2.0-layers"), std::string::npos) << err;
    // Each layer's function ran the fix's replacement.
    for (const char* ran : {"fix ran net NetworkManager.HideReconnectTip", "fix ran world AudioManager.CanPlay",
                            "fix ran ui PadBase.GuideCheck", "fix ran panel LoginPanel.FillCaptions"})
        EXPECT_NE(err.find(ran), std::string::npos) << ran << "\n" << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // The login panel's captions are the fix's: once logged in, its label shows and the compiled
    // caption of the server choice does not.
    EXPECT_NE(screens[0].find("captions by the fix"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("点击选服"), std::string::npos) << screens[0];
    // With the four replacements the road still reaches the map and the panel opens there.
    EXPECT_NE(screens[1].find("scene 3d 1 land_xsc"), std::string::npos) << screens[1];
    EXPECT_FALSE(e2e::Node(screens[1], "Pad_LuckyBag").empty()) << screens[1];
}

}  // namespace
