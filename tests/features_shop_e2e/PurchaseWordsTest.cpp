// The built game_client's mall against the login, world, bag and shop sessions, for purchases
// that do not go through: the server refuses each with its error notice and the player reads
// why (money short, over the day's limit), while a 复活石 the role can pay is sold from the
// day's stock; a purchase the server never answers ends its wait with a word, while every tap
// of the buy button still sends its purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/shop.pb.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace purchase_words {

using e2e::Node;
using peers::ShopSession;

constexpr int64_t kWordsServerMs = 1767225600000LL;
constexpr const char* kNoAnswer = "购买超时，服务器没有回应，请稍后再试";

// The role with the shop session's gold in its login data.
class PurchaseWords : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.money = int32_t(ShopSession::kGold);
        peers::LoginSession::Install(game, [] { return kWordsServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kWordsServerMs; }, {});
        ShopSession::Install(game);
    }
    // Every purchase that reached the server, answered or not.
    std::vector<Com::Message::C_SHOP_BUY> Purchases() const {
        std::vector<Com::Message::C_SHOP_BUY> out;
        for (const auto& f : game.Received())
            if (f.id == ShopSession::kBuy) out.emplace_back().ParseFromArray(f.payload.data(), int(f.payload.size()));
        return out;
    }
};

TEST_F(PurchaseWords, EachRefusedPurchaseTellsItsReason) {
    std::string out, err;
    ASSERT_EQ(RunClient("mall_refused.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    // The purchases in order, with the screen after each and the refusal it tells (none for the
    // 复活石 the role can pay, nor for the day's five bought; -1: no screen of its own).
    const struct {
        int32_t shopId, num, money;
        int screen;
        const char* told;
    } cases[] = {{104, 1, 15, 0, "钻石不足"},
                 {120, 1, 15, 1, nullptr},
                 {106, 10, 1, 2, "金币不足"},
                 {101, 5, 14, -1, nullptr},
                 {101, 1, 14, 3, "今日购买次数已达上限"}};
    const std::vector<Com::Message::C_SHOP_BUY> sent = Purchases();
    ASSERT_EQ(sent.size(), std::size(cases)) << err;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].shopid(), cases[i].shopId);
        EXPECT_EQ(sent[i].num(), cases[i].num);
        EXPECT_EQ(sent[i].type(), cases[i].money);
        if (cases[i].screen < 0) continue;
        const std::string tip = Node(screens[size_t(cases[i].screen)], "ToolPopTip");
        if (cases[i].told)
            EXPECT_NE(tip.find(cases[i].told), std::string::npos) << screens[size_t(cases[i].screen)];
        else
            EXPECT_EQ(tip.find("该商品已售罄"), std::string::npos) << screens[size_t(cases[i].screen)];
    }
    // The money bar keeps the role's 50 diamonds until the 复活石's 20 are taken.
    EXPECT_NE(Node(Node(screens[0], "TitleShow"), "YbLabel").find("\"50\""), std::string::npos) << screens[0];
    EXPECT_NE(Node(Node(screens[2], "TitleShow"), "YbLabel").find("\"30\""), std::string::npos) << screens[2];
    EXPECT_EQ(out.find(kNoAnswer), std::string::npos) << out;
}

class PurchaseUnanswered : public PurchaseWords {
protected:
    void SetUp() override {
        PurchaseWords::SetUp();
        std::string fault;
        ASSERT_TRUE(game.faults().AddFail(std::to_string(ShopSession::kBuy) + "=hang", fault)) << fault;
    }
};

TEST_F(PurchaseUnanswered, BothTapsSendAndTheNewestWaitEndsWithAWord) {
    std::string out, err;
    ASSERT_EQ(RunClient("mall_unanswered.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    EXPECT_EQ(Purchases().size(), 2u) << err;
    EXPECT_EQ(screens[0].find(kNoAnswer), std::string::npos) << screens[0];
    EXPECT_NE(Node(screens[1], "ToolPopTip").find(kNoAnswer), std::string::npos) << screens[1];
    EXPECT_NE(err.find("shop purchase: the game server gave no answer within 10 s"), std::string::npos) << err;
}

}  // namespace purchase_words
