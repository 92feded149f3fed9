// The built game_client on map 1 with another player in view: a tap on that player in the world
// sends the request for its base record with origin 100; the answer opens the main screen's
// target frame with the record's name, level and hit points; its portrait opens the operate
// panel for that player, and the frame's mask closes it. The portrait is drawn from an atlas the
// package ships with that player's head.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/player.pb.h"
#include "uikit/UIAtlas.h"

namespace {

constexpr int32_t kAroundData = 2005, kSelectBase = 4013, kSelectBaseReply = 4014;
constexpr int32_t kOtherPlayerId = 3001;

struct Asked {
    std::mutex lock;
    std::vector<Com::Message::C_SELECT_BASE_PLAYER> requests;
};

class TargetFrameRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        // Another player a few steps from the main player (map units / 25: 42,40).
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) {
            Com::Message::S_SYN_AROUND_DATA around;
            around.set_mapid(1);
            auto* p = around.add_playerlist();
            p->set_fighterid("p_3001");
            p->set_playerid(kOtherPlayerId);
            p->set_name("路人丙");
            p->set_career(1);
            p->set_level(12);
            p->set_posx(1050);
            p->set_posy(1000);
            p->set_moveendposx(1050);
            p->set_moveendposy(1000);
            p->set_hp(100);
            p->set_maxhp(100);
            s.SendMessage(kAroundData, around);
        });
        game.OnFrame(kSelectBase, [asked = asked](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
            Com::Message::C_SELECT_BASE_PLAYER req;
            if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
            {
                std::lock_guard<std::mutex> g(asked->lock);
                asked->requests.push_back(req);
            }
            Com::Message::S_SELECT_BASE_PLAYER reply;
            reply.set_from(req.from());
            Com::Message::BasePlayerMsg* m = reply.mutable_playermsg();
            m->set_playerid(req.playerid());
            // The name the frame shows tells the reply from the world's own name plate.
            m->set_name("路人丙的记录");
            m->set_level(12);
            m->set_career(1);
            m->set_gender(1);
            m->set_hp(60);
            m->set_maxhp(100);
            m->set_online(1);
            s.SendMessage(kSelectBaseReply, reply);
        });
    }
    std::shared_ptr<Asked> asked = std::make_shared<Asked>();
};

// The label texts of a dumped object's lines, in order.
std::vector<std::string> Labels(const std::string& node) {
    std::vector<std::string> out;
    for (size_t at = node.find("- label \""); at != std::string::npos; at = node.find("- label \"", at + 1)) {
        const size_t start = at + 9, end = node.find('"', start);
        out.push_back(node.substr(start, end - start));
    }
    return out;
}

TEST_F(TargetFrameRoad, ATapOnAnotherPlayerAsksForItsRecordAndOpensTheTargetFrame) {
    std::string out, err;
    ASSERT_EQ(RunClient("target_frame.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    {
        std::lock_guard<std::mutex> g(asked->lock);
        ASSERT_EQ(asked->requests.size(), 1u) << err;
        EXPECT_EQ(asked->requests[0].playerid(), kOtherPlayerId);
        EXPECT_EQ(asked->requests[0].from(), 100);
    }
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;  // the three dumps, then the one at exit
    const std::string frame = e2e::Node(screens[0], "OtherPlayerHp");
    ASSERT_FALSE(frame.empty()) << screens[0];
    const std::vector<std::string> labels = Labels(frame);
    for (const char* text : {"路人丙的记录", "12", "60/100"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << text << "\n" << frame;
    // The portrait names the head of career 1, sex 1, from an atlas whose shipped bundle holds it.
    const std::string portrait = e2e::Node(frame, "OtherPlayerIcon");
    std::smatch drawn;
    ASSERT_TRUE(std::regex_search(portrait, drawn, std::regex(R"re(sprite "head_1_1_q" atlas=(\S+))re"))) << portrait;
    std::string key = drawn[1];
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const std::shared_ptr<UIAtlas> atlas =
        shipped_atlas::Read(std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android", key);
    ASSERT_TRUE(atlas) << key;
    EXPECT_TRUE(atlas->GetSprite("head_1_1_q")) << key << " lacks the portrait";
    EXPECT_NE(frame.find("fill=0.60"), std::string::npos) << frame;
    // A tap on the portrait opens the operate panel for the player of the frame.
    const std::string operate = e2e::Node(screens[1], "OperatePad");
    ASSERT_FALSE(operate.empty()) << screens[1];
    for (const char* text : {"\"路人丙的记录\"", "\"LV.12\"", "\"添加好友\""})
        EXPECT_NE(operate.find(text), std::string::npos) << text << "\n" << operate;
    // The mask's tap hides the frame.
    EXPECT_TRUE(e2e::Node(screens[2], "OtherPlayerHp").empty()) << screens[2];
}

// The player menu a portrait opens lies over the whole main screen: nothing behind it takes a
// finger (the attack and skill buttons, the portrait, the target switch), and a finger on its
// backdrop beside the menu closes it without reaching the world.
TEST_F(TargetFrameRoad, ThePlayerMenuKeepsTheMainScreenFromTheFingerAndItsBackdropClosesIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("player_menu.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    ASSERT_FALSE(e2e::Node(screens[0], "OperatePad").empty()) << screens[0];
    const size_t counted = err.find("letthrough: UI Root/Pad_MainGUI/OperatePad: ");
    ASSERT_NE(counted, std::string::npos) << err;
    EXPECT_EQ(err.substr(counted, err.find('\n', counted) - counted),
              "letthrough: UI Root/Pad_MainGUI/OperatePad: 0 controls behind it take a finger")
        << err;
    EXPECT_TRUE(e2e::Node(screens[1], "OperatePad").empty()) << screens[1];
    // The one world tap is the pick of the player; the backdrop's finger reached no ground.
    size_t taps = 0;
    for (size_t at = err.find("world tap "); at != std::string::npos; at = err.find("world tap ", at + 1)) ++taps;
    EXPECT_EQ(taps, 1u) << err;
}

}  // namespace
