// The built game_client against the login, world, bag, trial and instance sessions, by finger
// only: a hero floor entered from the hero trial's panel and won in its battle map, its end page
// over a backdrop with the panel's title at the top, its reward cards turned by a finger (the
// first free, the second for its price, asked in a dialog and confirmed, a third refused), each
// showing the reward the server put under it.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TrialSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/hero_trial.pb.h"
#include "roads_copy_e2e/EndPageChecks.h"

namespace herocards {

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int64_t kBoundDiamonds = 50;

class HeroCardRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.boundDiamonds = kBoundDiamonds;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        trial = peers::TrialSession::Install(game, [] { return kServerMs; });
        {
            std::lock_guard<std::mutex> g(trial->lock);
            trial->heroFights = true;
            trial->boundDiamonds = kBoundDiamonds;
        }
        // The quit out of the floor's map back to map 1.
        peers::InstanceSession::Install(game, [] { return kServerMs; });
    }
    std::vector<int32_t> TurnsAsked() const {
        std::vector<int32_t> out;
        std::lock_guard<std::mutex> g(trial->lock);
        for (const peers::TrialSession::Request& r : trial->requests) {
            if (r.id != peers::TrialSession::kGetHeroCard) continue;
            Com::Message::C_GET_HERO_CARDREWARD msg;
            EXPECT_TRUE(msg.ParseFromArray(r.payload.data(), int(r.payload.size())));
            out.push_back(msg.pos());
        }
        return out;
    }
    std::shared_ptr<peers::TrialSession::Record> trial;
};

TEST_F(HeroCardRoad, AWonHeroFloorsCardsAreTurnedByAFingerTheSecondForItsPrice) {
    std::string out, err;
    ASSERT_EQ(RunClient("hero_cards.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    struct Card {
        bool turned;
        const char* cost;  // the price shown, empty when the card is turned
    };
    // The three cards as each screen shows them: face down and free, then the second turned and
    // the others at the price, then the first turned as well.
    const struct {
        size_t screen;
        Card cards[3];
    } rows[] = {
        {0, {{false, "免费"}, {false, "免费"}, {false, "免费"}}},
        {1, {{false, "10"}, {true, ""}, {false, "10"}}},
        {3, {{true, ""}, {true, ""}, {false, "10"}}},
    };
    for (const auto& row : rows) {
        const std::string page = e2e::Node(screens[row.screen], "HeroPanel");
        ASSERT_FALSE(page.empty()) << row.screen << "\n" << screens[row.screen];
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("screen " + std::to_string(row.screen) + " card " + std::to_string(i));
            const std::string card = e2e::Node(page, "Card" + std::to_string(i));
            const std::string back = e2e::Node(card, "reverse");
            if (row.cards[i].turned) {
                // The back face shows the floor's card reward and the turned mark.
                EXPECT_NE(e2e::Node(back, "Icon").find("sprite \"icon_1001\""), std::string::npos) << card;
                EXPECT_NE(e2e::Node(back, "HaveClickLab").find("label \"已翻开\""), std::string::npos) << card;
                EXPECT_TRUE(e2e::Node(card, "positive").empty()) << card;
            } else {
                EXPECT_TRUE(back.empty()) << card;
                EXPECT_FALSE(e2e::Node(card, "positive").empty()) << card;
                EXPECT_NE(e2e::Node(card, "CostLab").find("label \"" + std::string(row.cards[i].cost) + "\""),
                          std::string::npos)
                    << card;
            }
        }
    }
    e2e::ExpectEndPageKeepsTheFinger(screens[0], err);
    // The second turn asks for its price first; a third card is refused.
    EXPECT_NE(e2e::Node(screens[2], "ToolDialogTip").find("是否花费绑钻翻牌？"), std::string::npos) << screens[2];
    EXPECT_NE(screens[4].find("翻牌次数已用完"), std::string::npos) << screens[4];
    EXPECT_FALSE(e2e::Node(e2e::Node(screens[4], "Card2"), "positive").empty()) << screens[4];
    // What the server got: the second card, then the first; the price taken once.
    EXPECT_EQ(TurnsAsked(), (std::vector<int32_t>{1, 0}));
    {
        std::lock_guard<std::mutex> g(trial->lock);
        EXPECT_TRUE(trial->heroEnded);
        EXPECT_EQ(trial->boundDiamonds, kBoundDiamonds - peers::TrialSession::kFlipPrice);
    }
}

}  // namespace herocards
