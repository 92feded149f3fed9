// The built game_client on the login screen, tilted by scripted gyroscope readings: the
// background's tilt parallax moves it against the turn and stops at its limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"

namespace {

class TiltParallax : public e2e::ClientRunFixture<> {};

// The geometry line of the login background in a screen ("" without one).
std::string BackgroundGeometry(const std::string& screen) {
    const size_t at = screen.find("BgAnimation/");
    if (at == std::string::npos) return "<no background>";
    const size_t g = screen.find("- geometry ", at);
    if (g == std::string::npos) return "";
    return screen.substr(g + 11, screen.find('\n', g) - g - 11);
}

TEST_F(TiltParallax, TheLoginBackgroundSlidesWithTheTiltUpToItsLimits) {
    std::string out, err;
    ASSERT_EQ(RunClient("tilt.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    EXPECT_EQ(BackgroundGeometry(screens[0]).find("pos="), std::string::npos) << screens[0];
    // A turn of -0.5 rad/s about y moves it right at 80 / 0.6 × 0.5 units a second.
    const std::string moving = BackgroundGeometry(screens[1]);
    ASSERT_EQ(moving.rfind("pos=(", 0), 0u) << screens[1];
    const float x = std::stof(moving.substr(5));
    EXPECT_GT(x, 15.0f) << moving;
    EXPECT_LT(x, 25.0f) << moving;
    EXPECT_EQ(BackgroundGeometry(screens[2]).rfind("pos=(40.00, 0.00, 0.00)", 0), 0u) << screens[2];
    EXPECT_EQ(BackgroundGeometry(screens[3]).rfind("pos=(40.00, 20.00, 0.00)", 0), 0u) << screens[3];
}

}  // namespace
