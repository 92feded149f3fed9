// End to end: a signed script in the data folder serves a server message id with its own
// handler; the game-server stand-in sends that message with the role list, the handler's
// label shows in the dump, its answer, written by the script, reaches the stand-in, and the
// script panel it opens from a downloaded bundle shows.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "e2e_login/ClientRunFixture.h"
#include "engine/bundle/BundleWriter.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/login.pb.h"

namespace {

namespace fs = std::filesystem;
using Frame = peers::GameServerStandIn::Frame;

constexpr int32_t kUserLogin = 1031;
constexpr int32_t kGmCommand = 90001, kScriptServed = 90002;
constexpr int32_t kUpStepStarPrecious = 11320;

class ScriptHandlerRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        game.OnFrame(kUserLogin, [](peers::GameServerStandIn& s, const Frame&) {
            peers::LoginSession::SendRoleList(s);
            Com::Message::C_GM_COMMAND ping;
            ping.set_command("ping-7 数据");
            s.SendMessage(kScriptServed, ping);
        });
        // The downloaded copy wins over the package's demo script.
        const fs::path texture = tmp / "data" / "assetbundles_android" / "texture";
        fs::create_directories(texture);
        fs::copy_file(CORV_HF_ROAD_FILE, texture / "hf.corvpak");
        // The script's panel, downloaded: a bundle at the bundle manager's panel path.
        const fs::path panel = tmp / "data" / "assetbundles_android" / "panel";
        fs::create_directories(panel);
        engine::BundleWriter w("panel/pad_roadprobe.prefab.corvpak");
        const std::string t = R"({"root": {"name": "Pad_RoadProbe", "active": false, "layer": 5, "components": [
            {"type": "UIPanel"}, {"type": "ILH.GeneralPadBase", "fields": {"scriptName": "RoadPad"}}],
            "children": [{"name": "Title", "layer": 5, "components": [{"type": "UILabel",
                "fields": {"mText": "road panel from its bundle", "mWidth": 300, "mHeight": 40}}]}]}})";
        std::string error;
        ASSERT_TRUE(w.Add("pad_roadprobe.prefab.json", engine::AssetKind::Template,
                          std::vector<std::uint8_t>(t.begin(), t.end()), "pad_roadprobe", error))
            << error;
        ASSERT_TRUE(w.WriteTo(panel / "pad_roadprobe.prefab.corvpak", error)) << error;
    }

    int Run(std::string* out, std::string* err) { return RunClient("script_handler_road.txt", out, err); }
};

TEST_F(ScriptHandlerRoad, TheScriptHandlerShowsTheMessageAndAnswersThroughTheConnection) {
    std::string out, err;
    ASSERT_EQ(Run(&out, &err), 0) << err << "\n" << out;
    EXPECT_NE(err.find("ver 3.1.4-road"), std::string::npos) << err;
    EXPECT_NE(err.find("script handler got ping-7 数据"), std::string::npos) << err;
    EXPECT_NE(out.find("script got ping-7 数据"), std::string::npos) << out;
    // Through the static-call door the script started the map scene's slow motion and reached the
    // skill tip window (the role step has no skill data yet).
    EXPECT_NE(out.find("slow motion time scale 0.06"), std::string::npos) << out;
    EXPECT_NE(err.find("UIToolSkilltip: no skill 1001 in the skill data"), std::string::npos) << err;
    // The panel came through the bundle manager and shows under the UI root.
    EXPECT_NE(err.find("road panel placed: True"), std::string::npos) << err;
    EXPECT_NE(out.find("road panel from its bundle"), std::string::npos) << out;

    ASSERT_TRUE(game.WaitForFrames(1));
    bool answered = false;
    for (const Frame& f : game.Received()) {
        if (f.id != kGmCommand) continue;
        Com::Message::C_GM_COMMAND pong;
        ASSERT_TRUE(pong.ParseFromArray(f.payload.data(), int(f.payload.size())));
        EXPECT_EQ(pong.command(), "pong ping-7 数据");
        answered = true;
    }
    EXPECT_TRUE(answered) << "the script's message did not reach the game server";
    // The sender the script reached through its door: the star step request with its id.
    ASSERT_TRUE(game.WaitForFrames(2));
    bool stepped = false;
    for (const Frame& f : game.Received()) {
        if (f.id != kUpStepStarPrecious) continue;
        EXPECT_EQ(f.payload, (std::vector<std::uint8_t>{0x08, 21}));
        stepped = true;
    }
    EXPECT_TRUE(stepped) << "the star step request did not reach the game server";
}

}  // namespace
