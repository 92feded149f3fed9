// The built game_client's map camera effects: the pond's mirror renders with every frame of the
// main camera (its bloom is on at the high settings level), a transfer between two maps of one
// land shows the water ripple for two seconds, and a panel that blurs the world behind it turns
// the depth of field on; map 3's weather is snow.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

class CameraEffects : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game);
    }
};

// The mirror camera's render count in a screen, -1 without a mirror drawing into its texture.
int MirrorRenders(const std::string& screen) {
    static const std::regex re("mirror Pond texture renders ([0-9]+)");
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::stoi(m[1]) : -1;
}

bool Has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

TEST_F(CameraEffects, MirrorRippleAndDepthOfFieldInTheRunningClient) {
    std::string out, err;
    // A player who chose the high settings level (the headless phone would start at the middle one).
    ASSERT_EQ(RunClient("camera_effects.txt", &out, &err, "--setting ShowLevel=2"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << out;

    // Map 1: the mirror renders once a frame with the main camera; no ripple, no depth of field.
    const int first = MirrorRenders(screens[0]);
    ASSERT_GT(first, 0) << screens[0] << err;
    EXPECT_EQ(MirrorRenders(screens[1]) - first, 10) << "ten frames later\n" << screens[1];
    // The pond's own material draws what the mirror renders.
    EXPECT_TRUE(std::regex_search(screens[1], std::regex("mirror Pond texture renders [0-9]+ on pond_mirror")))
        << screens[1];
    EXPECT_FALSE(Has(screens[0], "water ripple")) << screens[0];
    EXPECT_FALSE(Has(screens[0], "depth of field")) << screens[0];

    // Map 4 shares map 1's land: no land is loaded, the ripple runs through its material.
    EXPECT_TRUE(Has(screens[2], "map 4 line 1")) << screens[2];
    EXPECT_TRUE(std::regex_search(screens[2], std::regex("water ripple WaterRipple wave=[0-9.]+ draws=1")))
        << screens[2];
    // Two seconds later it is off again.
    EXPECT_TRUE(Has(screens[3], "map 4 line 1")) << screens[3];
    EXPECT_FALSE(Has(screens[3], "water ripple")) << screens[3];

    // The equipment-building panel blurs the world behind it.
    EXPECT_TRUE(Has(screens[4], "depth of field MainCamera focal=12")) << screens[4];
    EXPECT_GT(MirrorRenders(screens[4]), MirrorRenders(screens[3])) << screens[4];
}

TEST_F(CameraEffects, MapThreeShowsItsSnow) {
    std::string out, err;
    ASSERT_EQ(RunClient("snow.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // Map 1 has no weather effect; map 3's snow plays in front of the main camera.
    EXPECT_FALSE(Has(screens[0], "SnowEffect/")) << screens[0];
    EXPECT_TRUE(Has(screens[1], "scene texture 3 texmap_3")) << screens[1];
    const size_t snow = screens[1].find("SnowEffect/\n");
    ASSERT_NE(snow, std::string::npos) << screens[1];
    const size_t line = snow + std::string("SnowEffect/\n").size();
    const std::string next = screens[1].substr(line, screens[1].find('\n', line) - line);
    EXPECT_NE(next.find("- particles playing"), std::string::npos) << screens[1];
    EXPECT_FALSE(Has(screens[1], "RainEffect/")) << screens[1];
}

}  // namespace
