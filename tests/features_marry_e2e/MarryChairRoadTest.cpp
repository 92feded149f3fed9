// The built game_client with a role married to 路人甲 (marriage 12) against the login, world and
// marriage stand-ins: at login the client asks for the mate's records; her invitation to sit
// together shows the marriage dialog, whose confirm sends the sit request with flag 1; the sit
// reply puts the couple's chair into the world with both seated, fades the joystick and the skill
// pad and shows the stand-up button, whose tap sends flag 3; the reply to that takes the chair away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::WireFrames;

using peers::MarrySession;

constexpr int64_t kNowMs = 1767225600000LL;

class MarryChairRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNowMs; });
        peers::WorldSession::Install(game);
        record = MarrySession::Install(game, [] { return kNowMs; });
    }
    std::shared_ptr<MarrySession::Record> record;
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

// The world line that starts with text (after its "- " mark), "" when none.
std::string LineOf(const std::string& screen, const std::string& text) {
    const size_t at = screen.find("- " + text);
    if (at == std::string::npos) return {};
    const size_t end = screen.find('\n', at);
    return screen.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
}

TEST_F(MarryChairRoad, TheMatesInvitationSeatsTheCoupleAndTheButtonStandsThemUp) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_chair.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // Married at login: the marriage record and then the mate's records were asked for.
    bool info = false, mate = false;
    {
        std::lock_guard<std::mutex> g(record->lock);
        for (const auto& r : record->requests) {
            info = info || r.id == MarrySession::kGetInfo;
            mate = mate || (info && (r.id == MarrySession::kSelectBase || r.id == MarrySession::kShowInfo));
        }
    }
    EXPECT_TRUE(info) << err;
    EXPECT_TRUE(mate) << "the client asks for 2002's records after the marriage record\n" << err;

    // The dialog with the invitation.
    EXPECT_TRUE(Has(screens[0], "ToolMarryTip/")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "你的伴侣邀请你一起坐上情侣椅，是否同意？")) << screens[0];

    // Agreeing and standing up, byte for byte.
    const std::vector<std::vector<uint8_t>> sits = WireFrames(game.RawReceived(), MarrySession::kDoSweet);
    ASSERT_EQ(sits.size(), 2u);
    EXPECT_EQ(sits[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x22, 0xEC, 0x08, 0x01}));
    EXPECT_EQ(sits[1], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x22, 0xEC, 0x08, 0x03}));

    // Seated: the chair with both partners on it, the joystick faded, the stand-up button shown.
    const std::string chair = LineOf(screens[1], "chair 12 ");
    EXPECT_EQ(chair, "chair 12 model 2 female p_2002 seated male f_9001 seated") << screens[1];
    EXPECT_TRUE(Has(screens[1], "object f_9001 main state Sit")) << screens[1];
    // The joystick's panel, faded to nothing, is no longer on the screen.
    EXPECT_TRUE(Has(screens[0], "Pad_QorxJoyStick/")) << screens[0];
    EXPECT_FALSE(Has(screens[1], "Pad_QorxJoyStick/")) << screens[1];
    EXPECT_TRUE(Has(screens[1], "MarryChairBtn/")) << screens[1];
    // The skill pad on the right fades with the joystick; the stand-up button is not in it.
    EXPECT_TRUE(Has(screens[0], "SkillPad/")) << screens[0];
    EXPECT_FALSE(Has(screens[1], "SkillPad/")) << screens[1];

    // Standing up: no chair, the button gone again.
    EXPECT_EQ(LineOf(screens[2], "chair "), "") << screens[2];
    EXPECT_FALSE(Has(screens[2], "MarryChairBtn/")) << screens[2];
    EXPECT_FALSE(Has(screens[2], "object f_9001 main state Sit")) << screens[2];
    EXPECT_TRUE(Has(screens[2], "Pad_QorxJoyStick/")) << screens[2];
    EXPECT_TRUE(Has(screens[2], "SkillPad/")) << screens[2];
}

}  // namespace
