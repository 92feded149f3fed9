// The built game_client on map 1 against the login service and the game server stand-in: the
// panels that carry the title bar (the bag among them) show the main screen's money strip while
// they are open and hide it when they close; a panel's help opens the help tip, whose close
// button closes it; the settings' head-show page lists the demo table's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/player.pb.h"

namespace title_bar_road {

using e2e::Node;

constexpr int64_t kServerMs = 1767225600000LL;

class TitleBarRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kServerMs; });
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
    }
};

TEST_F(TitleBarRoad, TheBagShowsTheMoneyStripWhileItIsOpen) {
    std::string out, err;
    ASSERT_EQ(RunClient("title_bar.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // Before the bag: the strip of bound gold and red diamonds is hidden.
    const std::string before = Node(screens[0], "TitleShow");
    EXPECT_NE(before.find("Gold/"), std::string::npos) << before;
    EXPECT_EQ(before.find("RightBg/"), std::string::npos) << before;
    // The bag is open: the strip shows with its two amounts.
    const std::string open = Node(screens[1], "TitleShow");
    EXPECT_FALSE(Node(screens[1], "Pad_Bag").empty());
    EXPECT_NE(open.find("RightBg/"), std::string::npos) << open;
    EXPECT_NE(open.find("BndYbLabel/"), std::string::npos) << open;
    EXPECT_NE(open.find("HongZuanLabel/"), std::string::npos) << open;
    // The bag is closed: the strip is hidden again.
    const std::string after = Node(screens[2], "TitleShow");
    EXPECT_EQ(after.find("RightBg/"), std::string::npos) << after;
}

TEST_F(TitleBarRoad, TheHelpTipShowsTheRulesAndItsCloseButtonClosesIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("help_tip.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string tip = Node(screens[0], "ToolHelpTip");
    ASSERT_FALSE(tip.empty()) << screens[0];
    // The long rules take the large box, a scrolling area, and the small box stays hidden.
    const std::string big = Node(tip, "Big");
    EXPECT_NE(big.find("每个等级段可免费抽取一次折扣"), std::string::npos) << tip;
    EXPECT_TRUE(Node(tip, "Small").empty()) << tip;
    EXPECT_FALSE(Node(tip, "BtnClose").empty()) << tip;
    EXPECT_TRUE(Node(screens[1], "ToolHelpTip").empty()) << screens[1];
}

TEST_F(TitleBarRoad, TheHeadShowPageListsTheTablesFramesAndAFingerPreviewsAnother) {
    std::string out, err;
    ASSERT_EQ(RunClient("head_frames.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string page = Node(screens[0], "HeadShowPanel");
    ASSERT_FALSE(page.empty()) << screens[0];
    // The frames tab is the first: the table's frames are listed, the first shown in the preview.
    EXPECT_NE(page.find("sprite \"headframe_1\""), std::string::npos) << page;
    EXPECT_NE(page.find("sprite \"headframe_2\""), std::string::npos) << page;
    EXPECT_NE(Node(page, "ShowHeadFrame").find("headframe_1"), std::string::npos) << page;
    // A finger on the second frame shows it in the preview.
    const std::string after = Node(screens[1], "HeadShowPanel");
    EXPECT_NE(Node(after, "ShowHeadFrame").find("headframe_2"), std::string::npos) << after;
}

// The activation page of an unowned frame can be put away: a finger on its cancel closes it and
// sends nothing; opened again, its activate button sends the activation of that frame once.
TEST_F(TitleBarRoad, TheActivationPagesCancelClosesItWithoutARequest) {
    std::string out, err;
    ASSERT_EQ(RunClient("head_activate_cancel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    ASSERT_FALSE(Node(screens[0], "UploadPanel").empty()) << Node(screens[0], "HeadShowPanel");
    EXPECT_TRUE(Node(screens[1], "UploadPanel").empty()) << Node(screens[1], "HeadShowPanel");
    EXPECT_FALSE(Node(screens[1], "HeadShowPanel").empty()) << "the cancel closed more than its page";
    EXPECT_TRUE(Node(screens[2], "UploadPanel").empty()) << Node(screens[2], "HeadShowPanel");
    std::vector<int32_t> activated;
    for (const auto& f : game.Received())
        if (f.id == 13000) {
            Com::Message::C_USE_HEADSHOW m;
            ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
            EXPECT_EQ(m.type(), 0) << "the frames tab";
            EXPECT_EQ(m.playercustomheadshow(), 0);
            activated.push_back(m.headshowid());
        }
    EXPECT_EQ(activated, (std::vector<int32_t>{4}));
}

}  // namespace title_bar_road
