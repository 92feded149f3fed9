// The role step's slots in the built game_client: a login reply with two roles, the slot of
// the second chosen by a tap shows its dressed model, the game entered with that role and the
// role data's first requests in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/role_records.pb.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;

constexpr int32_t kUserLogin = 1031, kUserLoginReply = 1032, kUserRequestData = 1038;
constexpr int64_t kSecondRole = 9002;
// Items whose styles are the demo's cloth and sword models.
constexpr int32_t kCloth = 1005, kSword = 1006;

class RoleSlots : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        game.OnFrame(kUserLogin, [](peers::GameServerStandIn& s, const Frame&) {
            Com::Message::S_USER_LOGIN_NEW reply;
            reply.set_userid(peers::LoginSession::kUserId);
            reply.set_connectionflag(3);
            for (auto [id, name, level] : {std::tuple{peers::LoginSession::kPlayerId, "英雄", 12},
                                           std::tuple{kSecondRole, "游侠", 5}}) {
                auto* role = reply.add_rolelist();
                role->set_playerid(int32_t(id));
                role->set_name(name);
                role->set_level(level);
                role->set_career(1);
            }
            // The second role wears clothes and a sword.
            reply.mutable_rolelist(1)->set_clothes(kCloth);
            reply.mutable_rolelist(1)->set_weapon(kSword);
            s.SendMessage(kUserLoginReply, reply);
        });
    }
};

TEST_F(RoleSlots, TheTappedSlotsRoleEntersAndItsDataIsAskedInOrder) {
    std::string out, err;
    ASSERT_EQ(RunClient("role_slots.txt", &out, &err), 0) << err << "\n" << out;

    // Both slots show their role; the higher level is preselected, the tap selects the other.
    const auto first = out.find("scene CharBuilder/");
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find("游侠", first), std::string::npos) << out.substr(first);
    const auto shots = out.rfind("=== screen");
    ASSERT_NE(shots, std::string::npos);

    // The preselected role's model undressed; the tapped role's model with its cloth and sword.
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    EXPECT_NE(screens[2].find("preview model 4 \"role_1_0(Clone)\" parts []"), std::string::npos) << screens[2];
    EXPECT_NE(screens[3].find("preview model 4 \"role_1_0(Clone)\" parts [1001 2001]"), std::string::npos) << screens[3];

    const std::vector<Frame> frames = game.Received();
    auto request = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == kUserRequestData; });
    ASSERT_NE(request, frames.end());
    Com::Message::C_USER_REQUEST_DATA_NEW msg;
    msg.ParseFromArray(request->payload.data(), int(request->payload.size()));
    EXPECT_EQ(msg.playerid(), kSecondRole);

    // The role data's requests, each first one after the data request, in order (level 12: no
    // secret treasure).
    const std::vector<int32_t> want = {2001, 11450, 11209, 6301, 6325, 6001, 6201, 6105,
                                       11477, 3566, 3810, 9705, 4418, 9501, 8416, 8901};
    std::vector<int32_t> seen;
    for (auto it = request + 1; it != frames.end(); ++it)
        if (std::find(want.begin(), want.end(), it->id) != want.end() &&
            std::find(seen.begin(), seen.end(), it->id) == seen.end())
            seen.push_back(it->id);
    EXPECT_EQ(seen, want);
    EXPECT_EQ(std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == 11494; }), frames.end());
}

// The slots' heads and the screen's title draw from the role screen's atlas, which the screen
// also loads as its dynamic atlas: a slot shows "head_<career>_<sex>_q" of its role and its job
// icon "head_<career>_<sex>+q".
class RoleHeads : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        game.OnFrame(kUserLogin, [](peers::GameServerStandIn& s, const Frame&) {
            Com::Message::S_USER_LOGIN_NEW reply;
            reply.set_userid(peers::LoginSession::kUserId);
            reply.set_connectionflag(3);
            for (auto [id, name, career, sex] : {std::tuple{peers::LoginSession::kPlayerId, "英雄", 2, 1},
                                                 std::tuple{kSecondRole, "游侠", 3, 0}}) {
                auto* role = reply.add_rolelist();
                role->set_playerid(int32_t(id));
                role->set_name(name);
                role->set_level(10);
                role->set_career(career);
                role->set_gender(sex);
            }
            s.SendMessage(kUserLoginReply, reply);
        });
    }
};

TEST_F(RoleHeads, TheSlotsHeadsAndTheTitleDrawFromTheRoleScreensAtlas) {
    std::string out, err;
    ASSERT_EQ(RunClient("role_heads.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string page = e2e::Node(screens[0], "ChoosePage");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_TRUE(e2e::DrawsFrom(e2e::Node(page, "Title"), "选择角色", "CharBuilder_Atlas")) << page;
    const std::string first = e2e::Node(page, "char_c_0"), second = e2e::Node(page, "char_c_1");
    EXPECT_TRUE(e2e::DrawsFrom(first, "head_2_1_q", "CharBuilder_Atlas")) << first;
    EXPECT_TRUE(e2e::DrawsFrom(e2e::Node(first, "JobIcon"), "head_2_1+q", "CharBuilder_Atlas")) << first;
    EXPECT_TRUE(e2e::DrawsFrom(second, "head_3_0_q", "CharBuilder_Atlas")) << second;
    EXPECT_TRUE(e2e::DrawsFrom(e2e::Node(second, "JobIcon"), "head_3_0+q", "CharBuilder_Atlas")) << second;
    // The screen's dynamic atlas load found its bundle and holds its copy.
    EXPECT_NE(screens[0].find("copy charbuilder_atlas users 1"), std::string::npos) << screens[0];
    EXPECT_EQ(err.find("OnDynamicUILoadFail  Error uiName = charbuilder_atlas"), std::string::npos) << err;
}

}  // namespace
