// End to end: a signed script in the data folder opens the narration panel from the package by
// its name in the role step and has it type two lines; the dump shows the panel with the typed
// line, the colour tag of the first line is only ever shown whole, and after the pause and the
// fade the panel is gone and the script's finish callback ran once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"

namespace {

namespace fs = std::filesystem;

class NarrationRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        // The downloaded copy wins over the package's demo script.
        const fs::path texture = tmp / "data" / "assetbundles_android" / "texture";
        fs::create_directories(texture);
        fs::copy_file(CORV_HF_NARRATION_FILE, texture / "hf.corvpak");
    }
};

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST_F(NarrationRoad, TheScriptsNarrationTypesItsLinesThenFadesAndReportsOnce) {
    std::string out, err;
    ASSERT_EQ(RunClient("narration.txt", &out, &err), 0) << err << "\n" << out;
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/Pad_BlackTalk"), "") << "the narration: controls a finger cannot use";
    EXPECT_NE(err.find("ver narration-road"), std::string::npos) << err;
    EXPECT_NE(err.find("narration panel: True"), std::string::npos) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("Pad_BlackTalk/"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("\"江湖\""), std::string::npos) << screens[0];
    EXPECT_EQ(screens[1].find("Pad_BlackTalk/"), std::string::npos) << screens[1];
    // Typed a step at a time, the colour tag always whole, then the second line.
    EXPECT_NE(err.find("narration finished after: [ffd700]夜 | [ffd700]夜[-]深 | 江 | 江湖"), std::string::npos)
        << err;
    EXPECT_EQ(Count(err, "narration finished after"), 1u) << err;
}

}  // namespace
