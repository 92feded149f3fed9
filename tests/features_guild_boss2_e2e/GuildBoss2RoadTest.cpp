// The built game_client with a member of guild 7 against the ancient boss stand-in: the
// activities tab's ancient boss entry shows the stand-in's bosses with their hit points, the
// killed one with its revive button, and a revive pressed by a plain member reaches the server;
// the boss shop's rows show their items' quality frames.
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
// The quality frames of the boss shop's rows a level-50 member sees, in order: the shop table's
// type 9 rows give items 1001 (white), 1002 (green) and 1001 again.
const std::vector<std::string> kShopFrames = {"白", "绿", "白"};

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

TEST_F(GuildBoss2Road, TheCardsShowTheServersBossesAMemberRevivesAndTheShopShowsItsFrames) {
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

    // The boss shop opened from its button: every offered item's cell shows its quality frame.
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string& shop = screens[2];
    const size_t at = shop.find(" Clan_BossShop/");
    ASSERT_NE(at, std::string::npos) << shop;
    std::vector<std::string> frames;
    for (size_t cell = shop.find(" BagItem/", at); cell != std::string::npos; cell = shop.find(" BagItem/", cell + 1)) {
        const size_t qual = shop.find(" Qual/", cell);
        const size_t next = shop.find(" BagItem/", cell + 1);
        if (qual == std::string::npos || (next != std::string::npos && qual > next)) {
            frames.push_back("<none>");
            continue;
        }
        const size_t sprite = shop.find("- sprite \"", qual);
        const size_t end = sprite == std::string::npos ? sprite : shop.find('"', sprite + 10);
        frames.push_back(end == std::string::npos ? "<none>" : shop.substr(sprite + 10, end - sprite - 10));
    }
    EXPECT_EQ(frames, kShopFrames) << shop.substr(at, 4000);
}

}  // namespace
