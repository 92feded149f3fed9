// The built game_client with a member of guild 7 against the ancient boss stand-in: the
// activities tab's ancient boss entry shows the stand-in's bosses with their hit points, the
// killed one with its revive button, and a revive pressed by a plain member reaches the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionBoss2.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild_battle.pb.h"

namespace {

using peers::GuildSession;
using peers::GuildSessionBoss2;

constexpr int64_t kNowMs = 1767225600000LL;

class GuildBoss2Road : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 50;
        role.serverTimeMs = kNowMs;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        GuildSession::InstallMembership(game, membership);
        GuildSessionBoss2::Install(game, [] { return kNowMs; });
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(GuildBoss2Road, TheCardsShowTheServersBossesAndAMemberRevives) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_boss2.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string& page = screens[0];
    EXPECT_TRUE(Has(page, "Lv.80 远古石像")) << page;
    EXPECT_TRUE(Has(page, "Lv.90 远古魔龙")) << page;
    EXPECT_TRUE(Has(page, "剩余血量6%")) << page;
    EXPECT_TRUE(Has(page, "ReviveBtn/")) << page;

    int revives = 0;
    for (const auto& f : game.Received())
        if (f.id == GuildSessionBoss2::kRevive) {
            Com::Message::C_RELIVE_MONSTER req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            EXPECT_EQ(req.yzid(), 2);
            ++revives;
        }
    EXPECT_EQ(revives, 1);
}

}  // namespace
