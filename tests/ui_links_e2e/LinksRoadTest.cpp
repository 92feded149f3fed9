// The built game_client on map 1 on its virtual clock against the login service and the bag
// session holding 20 open cells: the main screen's bag icon opens the bag page under auto-fight
// and leaves auto-fight on; a bag cell's item tip uses the stack 301 (item 1001 x 3) through the
// use dialog, and the answer empties the cell; a gained better sword (305, item 1006) shows the
// quick-use tip, whose button puts it on, and the worn-list answer shows it in the column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

using peers::BagSession;

constexpr int64_t kServerMs = 1767225600000LL;
// The gained sword: after the expiry answers of the first seconds on the map.
constexpr BagSession::Stack kGain{305, 1006, 1};
constexpr int32_t kGainAfterDue = 8;

class LinksRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        BagSession::Layout layout;
        layout.bagSize = 20;
        layout.stacks = {{301, 1001, 3}, {302, 1001, 99}, {303, 1001, 99}};
        bag = BagSession::Install(game, [] { return kServerMs; }, layout,
                                  {{kGainAfterDue, BagSession::kSynBackPack, BagSession::Gain(0, gain, 3)}});
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
    std::shared_ptr<BagSession::Record> bag;
    BagSession::Stack gain = kGain;
};

TEST_F(LinksRoad, TheBagIconOpensTheBagPageAndAutoFightStaysOn) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_icon.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("Pad_Bag/"), std::string::npos) << "the bag page is open\n" << screens[0];
    EXPECT_NE(screens[0].find("ai run autofight"), std::string::npos) << "auto-fight is still on\n" << screens[0];
}

TEST_F(LinksRoad, ACellsTipUsesTheStackAndTheQuickUseTipPutsOnTheBetterSword) {
    std::string out, err;
    ASSERT_EQ(RunClient("tip_use_and_put_on.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << out;

    // The cell's tip: its use button, labelled by "ToopTip"/"Use".
    const std::string tip = Node(screens[0], "ToolTipItem");
    ASSERT_FALSE(tip.empty()) << screens[0];
    const std::string use = Node(tip, "ButtonUse");
    EXPECT_NE(use.find("label \"使用\""), std::string::npos) << use;
    // The use dialog takes the whole stack.
    const std::string dialog = Node(screens[1], "ToolUseItems");
    ASSERT_FALSE(dialog.empty()) << screens[1];
    EXPECT_NE(Node(dialog, "Input").find("label \"3\""), std::string::npos) << dialog;
    // A use says nothing of the sale's coins: that caption belongs to the sale panel.
    EXPECT_EQ(dialog.find("金币"), std::string::npos) << dialog;
    EXPECT_NE(Node(Node(dialog, "Normal"), "Use").find("label \"使用\""), std::string::npos) << dialog;
    // One use request: stack 301, count 3, the experience choice 1.
    const auto uses = Payloads(BagSession::kUseBackPackItem);
    ASSERT_EQ(uses.size(), 1u) << err;
    EXPECT_EQ(uses[0], (std::vector<uint8_t>{0x08, 0xAD, 0x02, 0x10, 0x03, 0x20, 0x01}));
    // The answer (count 0) empties the cell.
    const std::string page = screens[2].substr(screens[2].find("Pad_Bag/"));
    EXPECT_NE(Node(page, "CountLabel").find("\"2/20\""), std::string::npos) << page;

    // The gained sword scores above the worn one: the quick-use tip offers to put it on.
    const std::string quick = Node(screens[3], "ToolRightBottonTip");
    ASSERT_FALSE(quick.empty()) << screens[3];
    EXPECT_NE(Node(quick, "BtnName").find("label \"穿戴\""), std::string::npos) << quick;
    // The normal skin: background and close button from the preloaded "TipsManager_Atlas".
    EXPECT_TRUE(e2e::DrawsFrom(Node(quick, "Bg"), "穿戴提示", "TipsManager_Atlas")) << quick;
    EXPECT_TRUE(e2e::DrawsFrom(Node(quick, "Close"), "穿戴提示关闭按钮", "TipsManager_Atlas")) << quick;
    EXPECT_FALSE(Node(quick, "NameBg").empty()) << quick;
    // Its button asks for the put-on into slot 1 and closes the tip.
    const auto putOn = Payloads(BagSession::kEquipmentPutOn);
    ASSERT_EQ(putOn.size(), 1u) << err;
    EXPECT_EQ(putOn[0], (std::vector<uint8_t>{0x08, 0xB1, 0x02, 0x10, 0x01}));
    EXPECT_EQ(Node(screens[4], "ToolRightBottonTip"), "") << "the quick-use tip is closed\n" << screens[4];
    // The worn-list answer shows the sword in the column's first slot.
    const std::string column = Node(screens[4].substr(screens[4].find("Pad_Bag/")), "LeftEquip");
    EXPECT_NE(Node(column, "Slot0").find("sprite \"icon_1006\""), std::string::npos) << column;
}

// A gained steel sword (item 1012) that the special-skin list names: the quick-use tip wears the
// special skin from "TipsManager_Atlas2" and hides the name's backing; its close button's tap
// closes it.
class SpecialSkinRoad : public LinksRoad {
protected:
    SpecialSkinRoad() { gain = {305, 1012, 1}; }
};

TEST_F(SpecialSkinRoad, AListedSteelSwordShowsTheSpecialSkinAndTheCloseButtonClosesTheTip) {
    std::string out, err;
    ASSERT_EQ(RunClient("tip_special_skin.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string quick = Node(screens[0], "ToolRightBottonTip");
    ASSERT_FALSE(quick.empty()) << screens[0];
    EXPECT_NE(Node(quick, "Name").find("精钢剑"), std::string::npos) << quick;
    EXPECT_TRUE(e2e::DrawsFrom(Node(quick, "Bg"), "穿戴提示 特殊", "TipsManager_Atlas2")) << quick;
    EXPECT_TRUE(e2e::DrawsFrom(Node(quick, "Close"), "关闭2", "TipsManager_Atlas2")) << quick;
    EXPECT_TRUE(Node(quick, "NameBg").empty()) << quick;
    EXPECT_EQ(Node(screens[1], "ToolRightBottonTip"), "") << "the quick-use tip is closed\n" << screens[1];
    EXPECT_TRUE(Payloads(BagSession::kEquipmentPutOn).empty()) << "closing puts nothing on";
}

// The arena row opens at level 30 from the server's third day: a level-50 role on the first day
// is told the day, not a level it has long passed.
class ArenaGateRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 50;
        role.openServerDateMs = kServerMs - 3600 * 1000;  // an hour ago: day 1
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
    }
};

TEST_F(ArenaGateRoad, ALevelFiftyRoleOnTheFirstDayIsToldTheOpeningDay) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_closed_by_day.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("开服第3天开启"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("30级开启"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("Pad_Pvp/"), std::string::npos) << "the arena stays closed\n" << screens[0];
}

}  // namespace
