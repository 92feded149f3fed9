// The built game_client on map 1 on its virtual clock, against the login service and a game
// server whose surroundings hold a boss two units from the spawn point and which sends one
// world chat line: the chat box shows the line; the boss bar shows the boss's name and level,
// its full hit points and the bar counter; after the server reports 700 of 1000 (3 bars) it
// shows two full bars beneath the current one; once the player has run away it hides. The task
// list holds a fly-shoe main task whose monster lives on the second map: its mission act raises
// the quick-transfer icon, whose tap (no fly shoe, VIP 0) opens the quick-buy; the purchase goes
// out, and once its answer is back the transfer follows, once. A fly shoe held in the
// holy-equipment bag pays the transfer; one held in the signet bag does not.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/SkillSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/task.pb.h"

namespace {

constexpr int32_t kAroundData = 2005, kReleaseSkill = 3002, kSynFighterHp = 3015, kSendChat = 7002;
constexpr int32_t kMapTransfer = 2014, kGetTaskList = 5008, kTaskList = 5009;
constexpr const char* kBoss = "b_1102";
// The fly-shoe task (its goal 1150 on map 2), the fly shoe and its shop row.
constexpr int32_t kFlyShoeTask = 90013, kGoalMonster = 1150, kFlyShoeShopRow = 108;
constexpr int32_t kToSceneMonster = 7;

class BarsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::SkillSession::Install(game);
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) {
            Com::Message::S_SYN_AROUND_DATA around;
            around.set_mapid(1);
            auto* m = around.add_monsterlist();
            m->set_fighterid(kBoss);
            m->set_objectid(1102);
            m->set_monsterid(1001);  // its monster row: the wolf's numbers
            m->set_posx(1050);  // the spawn point is (1000, 1000): two units away
            m->set_posy(1000);
            m->set_hp(1000);
            s.SendMessage(kAroundData, around);
            Com::Message::S_SEND_CHAT chat;
            chat.set_chattype(1);
            chat.set_playername("路人甲");
            chat.set_content("组队打狼王");
            s.SendMessage(kSendChat, chat);
        });
        game.OnFrame(kReleaseSkill, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SYN_FIGHTER_HP hp;
            hp.set_fighterid(kBoss);
            hp.set_hp(700);
            hp.set_maxhp(1000);
            s.SendMessage(kSynFighterHp, hp);
        });
        // After the map entry's: the role's diamonds pay for the fly shoe.
        shop = peers::ShopSession::Install(game);
        game.OnFrame(kGetTaskList, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_GET_PLAYER_TASK_LIST list;
            Com::Message::PlayerTaskMsg* t = list.add_playertasklist();
            t->set_playertaskid(kFlyShoeTask);
            t->set_taskid(kFlyShoeTask);
            t->set_type(1);
            t->set_currenttrack("1150,5,0");
            s.SendMessage(kTaskList, list);
        });
    }

    // The bag list with the one fly shoe in the holy-equipment or the signet bag.
    void HoldFlyShoe(bool inHolyEquipmentBag) {
        peers::BagSession::Layout layout;
        layout.stacks.clear();
        const peers::BagSession::Stack shoe{901, kFlyShoe, 1};
        (inHolyEquipmentBag ? layout.holyEquipStacks : layout.signetStacks).push_back(shoe);
        peers::BagSession::Install(game, [] { return int64_t(1767225600000LL); }, layout,
                                   peers::BagSession::DemoScript());
    }
    int Transfers() const {
        int n = 0;
        for (const auto& f : game.Received()) n += f.id == kMapTransfer;
        return n;
    }

    static constexpr int32_t kFlyShoe = 533306;
    std::shared_ptr<peers::ShopSession::Record> shop;
};

// The dump's lines from the node's own line on.
std::string Node(const std::string& screen, const std::string& name) {
    const size_t at = screen.find(" " + name + "/\n");
    return at == std::string::npos ? std::string() : screen.substr(at, 1200);
}

TEST_F(BarsRoad, ChatLineAndBossBarShowAndHide) {
    std::string out, err;
    ASSERT_EQ(RunClient("boss_bar.txt", &out, &err), 0) << err << "\n" << out;
    // The seven dumps of the script, then the one at its end.
    const auto screens = e2e::Screens(out);
    ASSERT_EQ(screens.size(), 8u) << out;

    // The chat line in the box (the sender's name in its colour, room left for the channel icon); the boss
    // near the spawn point shows its bar at full health.
    EXPECT_NE(screens[0].find("\"[FFFFFF00]----[-][A16868]路人甲[-]:组队打狼王\""), std::string::npos) << screens[0];
    ASSERT_NE(screens[0].find("object b_1102 monster"), std::string::npos) << screens[0] << err;
    const std::string full = Node(screens[0], "BossHpContent");
    ASSERT_FALSE(full.empty()) << screens[0];
    EXPECT_NE(full.find("\"狼王.Lv10\""), std::string::npos) << full;
    EXPECT_NE(full.find("\"1000/1000\""), std::string::npos) << full;
    EXPECT_NE(full.find("\"X4\""), std::string::npos) << full;

    // The report: 3 bars of 333, two full beneath the current one (cyan over purple).
    const std::string bar = Node(screens[1], "BossHpContent");
    ASSERT_FALSE(bar.empty()) << screens[1] << err;
    EXPECT_NE(bar.find("\"700/1000\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("\"X3\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("BOSS青色血条"), std::string::npos) << bar;

    // Far from the boss the bar is gone.
    EXPECT_EQ(Node(screens[2], "BossHpContent"), std::string()) << screens[2];

    // The fly-shoe task's act on its way to the second map: the quick-transfer icon is up.
    EXPECT_NE(Node(screens[3], "TransferIcon").find("sprite \"transfer\""), std::string::npos) << screens[3] << err;
    // Its tap without a fly shoe: the quick-buy of the fly shoe at its shop price.
    const std::string buy = Node(screens[4], "toolAttrTip");
    ASSERT_FALSE(buy.empty()) << screens[4] << err;
    EXPECT_NE(buy.find("\"小飞鞋\""), std::string::npos) << buy;
    EXPECT_NE(buy.find("\"10\""), std::string::npos) << buy;
    // Nothing is sent before the purchase: no transfer question yet.
    EXPECT_EQ(Node(screens[4], "ToolDialogTip"), std::string()) << screens[4];
    // The purchase's answer sends the transfer, which asks first (the goal's map is near).
    EXPECT_NE(Node(screens[5], "ToolDialogTip").find("\"目标就在附近，是否仍要传送？\""), std::string::npos) << screens[5];
    EXPECT_EQ(Node(screens[6], "ToolDialogTip"), std::string()) << screens[6];

    // The stand-ins received one purchase of the fly shoe's row and, after it, one transfer to
    // the goal monster.
    std::vector<Com::Message::C_SHOP_BUY> buys;
    {
        std::lock_guard<std::mutex> g(shop->lock);
        for (const auto& r : shop->requests) {
            if (r.id != peers::ShopSession::kBuy) continue;
            buys.emplace_back();
            buys.back().ParseFromArray(r.payload.data(), int(r.payload.size()));
        }
    }
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].shopid(), kFlyShoeShopRow);
    EXPECT_EQ(buys[0].num(), 1);
    EXPECT_EQ(buys[0].type(), 15);  // diamonds
    std::vector<Com::Message::C_MAP_TRANSFER> transfers;
    size_t buyAt = 0, transferAt = 0;
    const auto frames = game.Received();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].id == peers::ShopSession::kBuy) buyAt = i;
        if (frames[i].id != kMapTransfer) continue;
        transferAt = i;
        transfers.emplace_back();
        transfers.back().ParseFromArray(frames[i].payload.data(), int(frames[i].payload.size()));
    }
    ASSERT_EQ(transfers.size(), 1u) << err;
    EXPECT_GT(transferAt, buyAt);
    EXPECT_EQ(transfers[0].objid(), kGoalMonster);
    EXPECT_EQ(transfers[0].type(), kToSceneMonster);
}

// Below VIP 3 the tap pays with a fly shoe of the bag, the suit bag or the holy-equipment bag.
TEST_F(BarsRoad, AFlyShoeInTheHolyEquipmentBagPaysTheQuickTransfer) {
    HoldFlyShoe(true);
    std::string out, err;
    ASSERT_EQ(RunClient("transfer_holy_bag.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = e2e::Screens(out);
    ASSERT_EQ(screens.size(), 4u) << out;
    ASSERT_NE(Node(screens[0], "TransferIcon").find("sprite \"transfer\""), std::string::npos) << screens[0] << err;
    // No quick-buy: the transfer goes ahead and asks first, the goal's map being near.
    EXPECT_EQ(Node(screens[1], "toolAttrTip").find("\"小飞鞋\""), std::string::npos) << screens[1];
    EXPECT_NE(Node(screens[1], "ToolDialogTip").find("\"目标就在附近，是否仍要传送？\""), std::string::npos) << screens[1];
    EXPECT_EQ(Transfers(), 1) << err;
    const auto buys = [this] {
        std::lock_guard<std::mutex> g(shop->lock);
        int n = 0;
        for (const auto& r : shop->requests) n += r.id == peers::ShopSession::kBuy;
        return n;
    };
    EXPECT_EQ(buys(), 0);
}

// A fly shoe in the signet bag is not counted: the tap offers the quick-buy and transfers nothing.
TEST_F(BarsRoad, AFlyShoeInTheSignetBagLeavesTheQuickTransferToAPurchase) {
    HoldFlyShoe(false);
    std::string out, err;
    ASSERT_EQ(RunClient("transfer_signet_bag.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = e2e::Screens(out);
    ASSERT_EQ(screens.size(), 3u) << out;
    ASSERT_NE(Node(screens[0], "TransferIcon").find("sprite \"transfer\""), std::string::npos) << screens[0] << err;
    EXPECT_NE(Node(screens[1], "toolAttrTip").find("\"小飞鞋\""), std::string::npos) << screens[1];
    EXPECT_EQ(Node(screens[1], "ToolDialogTip"), std::string()) << screens[1];
    EXPECT_EQ(Transfers(), 0) << err;
}

}  // namespace
