// The built game_client's bag against the stand-in's bag record (20 open cells: the better
// sword 305 of item 1006 in the first cell, stack 301 of item 1001 x 3 in the second; the iron
// sword 401 worn): the put-on from the sword's tip swaps the iron sword into the bag, whose sale
// the server accepts and pays; the take-off from the column's tip puts the sword back into a free
// cell; the tidy answers with the bag in item order. Each step is checked by what the stand-in
// received and by the dump.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/equip.pb.h"

namespace {

using e2e::Node;
using peers::BagSession;

constexpr int64_t kServerMs = 1767225600000LL;
constexpr BagSession::Stack kBetterSword{305, 1006, 1};

class BagWorldRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.money = int32_t(BagSession::kGold);
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        BagSession::Layout layout;
        layout.bagSize = 20;
        // The sword in cell 0, the stack in cell 1: the tidy puts the stack (item 1001) first.
        layout.stacks = {kBetterSword, {301, 1001, 3}};
        BagSession::Install(game, [] { return kServerMs; }, layout, {});
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
};

// The bag page of a screen: its cells and its worn column.
std::string Cells(const std::string& screen) {
    const size_t at = screen.find("Pad_Bag/");
    return at == std::string::npos ? std::string() : Node(screen.substr(at), "Items");
}
std::string WornSlot0(const std::string& screen) {
    const size_t at = screen.find("Pad_Bag/");
    return at == std::string::npos ? std::string() : Node(Node(screen.substr(at), "LeftEquip"), "Slot0");
}

TEST_F(BagWorldRoad, PutOnSellTheSwappedPieceTakeOffAndTidy) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_world.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 7u) << out;

    // The put-on of 305 into slot 1: the sword is worn, the iron sword it replaced is in the bag.
    const auto putOn = Payloads(BagSession::kEquipmentPutOn);
    ASSERT_EQ(putOn.size(), 1u) << err;
    Com::Message::C_EQUIPMENT_PUT_ON on;
    ASSERT_TRUE(on.ParseFromArray(putOn[0].data(), int(putOn[0].size())));
    EXPECT_EQ(on.playerbackpackid(), kBetterSword.backpackId);
    EXPECT_NE(WornSlot0(screens[1]).find("icon_1006"), std::string::npos) << screens[1];
    EXPECT_NE(Cells(screens[1]).find("icon_1002"), std::string::npos) << screens[1];

    // The iron sword (bag id 401) sold from its tip: the server takes it and pays its 20 gold.
    const auto sales = Payloads(BagSession::kSellBackPackItem);
    ASSERT_EQ(sales.size(), 1u) << err;
    Com::Message::C_SELL_BACKPACK_ITEM sale;
    ASSERT_TRUE(sale.ParseFromArray(sales[0].data(), int(sales[0].size())));
    ASSERT_EQ(sale.playerbackpackmap_size(), 1);
    EXPECT_EQ(sale.playerbackpackmap(0).key(), BagSession::kWorn.backpackId);
    EXPECT_EQ(screens[3].find("该物品不可出售"), std::string::npos) << screens[3];
    EXPECT_EQ(Cells(screens[3]).find("icon_1002"), std::string::npos) << screens[3];
    EXPECT_NE(Node(screens[3], "GoldLabel").find("\"8908\""), std::string::npos) << screens[3];
    EXPECT_FALSE(BagSession::Find(game, BagSession::kWorn.backpackId).has_value());

    // 卸下 from the column's tip: the sword leaves the column for a cell of the bag.
    EXPECT_NE(Node(Node(screens[4], "ToolTipItem"), "ButtonPutOnEquipment").find("卸下"), std::string::npos) << screens[4];
    const auto putDown = Payloads(BagSession::kEquipmentPutDown);
    ASSERT_EQ(putDown.size(), 1u) << err;
    Com::Message::C_EQUIPMENT_PUT_DOWN down;
    ASSERT_TRUE(down.ParseFromArray(putDown[0].data(), int(putDown[0].size())));
    EXPECT_EQ(down.playerbackpackid(), kBetterSword.backpackId);
    EXPECT_EQ(WornSlot0(screens[5]).find("icon_1006"), std::string::npos) << screens[5];
    EXPECT_NE(Cells(screens[5]).find("icon_1006"), std::string::npos) << screens[5];

    // 整理: the tidy of the bag is answered with its stacks in item order, nothing lost.
    const auto tidies = Payloads(BagSession::kTidyBackpack);
    ASSERT_EQ(tidies.size(), 1u) << err;
    Com::Message::C_TIDY_BACKPACK tidy;
    ASSERT_TRUE(tidy.ParseFromArray(tidies[0].data(), int(tidies[0].size())));
    EXPECT_EQ(tidy.location(), BagSession::kBagLocation);
    for (const char* icon : {"icon_1001", "icon_1006"})
        EXPECT_NE(Cells(screens[6]).find(icon), std::string::npos) << icon << "\n" << screens[6];
    auto held = BagSession::Of(game);
    std::lock_guard<std::mutex> g(held->lock);
    EXPECT_EQ(held->byId[301].index, 0);
    EXPECT_EQ(held->byId[kBetterSword.backpackId].index, 1);
    EXPECT_EQ(held->gold, BagSession::kGold + 20);
}

}  // namespace
