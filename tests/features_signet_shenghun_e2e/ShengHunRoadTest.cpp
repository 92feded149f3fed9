// The built game_client on map 1 against the signet session: the signet page's suit list shows
// the signet suits' groups with the first suit's worn count and bonus rows; the holy-soul view
// shows each listed holy soul's uses against its limit; its use button sends
// C_USE_BACKPACK_ITEM for the holy soul's stack, and the key-240 sync of the answer shows the
// new count and the grown attributes.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SignetSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/bag.pb.h"

namespace {

using e2e::Node;

using peers::SignetSession;

constexpr int64_t kServerMs = 1767225600000LL;

class ShengHunRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; }, SignetSession::BagLayout(), {});
        peers::ForgeSession::Install(game);
        signets = SignetSession::Install(game);
    }
    std::vector<SignetSession::Request> Requests(int32_t id) const {
        std::lock_guard<std::mutex> g(signets->lock);
        std::vector<SignetSession::Request> out;
        for (const SignetSession::Request& r : signets->requests)
            if (r.id == id) out.push_back(r);
        return out;
    }
    std::shared_ptr<SignetSession::Record> signets;
};

std::string Page(const std::string& screen, const std::string& view) {
    return Node(Node(Node(Node(screen, "Pad_ShengZhuang"), "Pages"), "FuYin"), view);
}
bool Shows(const std::string& node, const std::string& text) {
    return node.find("label \"" + text + "\"") != std::string::npos;
}

TEST_F(ShengHunRoad, TheSuitListAndAHolySoulUseShowTheServersCounts) {
    std::string out, err;
    ASSERT_EQ(RunClient("signet_shenghun.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // The suit list: the groups of types 3 and 4; suit 301 with two of its five pieces worn, so
    // its 2-piece bonus is green and its 3-piece one brown.
    const std::string suits = Page(screens[0], "EquipShow");
    ASSERT_FALSE(suits.empty()) << screens[0];
    const std::string groups = Node(Node(Node(suits, "Left"), "Scroll"), "Table");
    EXPECT_TRUE(Shows(Node(Node(groups, "3"), "Name"), "青龙系列")) << groups;
    EXPECT_TRUE(Shows(Node(Node(groups, "4"), "Name"), "白虎系列")) << groups;
    EXPECT_TRUE(Shows(Node(Node(Node(Node(groups, "3"), "LineParent"), "301"), "Name"), "青龙印套装(2/5)")) << groups;
    const std::string pro = Node(Node(suits, "Pro"), "Table");
    EXPECT_TRUE(Shows(Node(Node(pro, "Row0"), "ProTitleName"), "[198F4E]2件")) << pro;
    EXPECT_TRUE(Shows(Node(Node(pro, "Row1"), "ProTitleName"), "[6A4824]3件")) << pro;
    // The view's two fixed descriptions under it.
    const std::string des = Node(suits, "Des");
    EXPECT_TRUE(Shows(Node(des, "0"), "集齐同一套装的符印可激活套装属性")) << des;
    EXPECT_TRUE(Shows(Node(des, "1"), "点击左侧套装查看所需的符印与加成")) << des;

    // The holy-soul view: 142140 used once of five, 142141 never of three.
    const std::string souls = Page(screens[1], "ShengHun");
    ASSERT_FALSE(souls.empty()) << screens[1];
    const std::string row0 = Node(Node(souls, "Rows"), "Row0");
    const std::string row1 = Node(Node(souls, "Rows"), "Row1");
    EXPECT_TRUE(Shows(Node(Node(row0, "Progress"), "Num"), "1/5")) << row0;
    EXPECT_TRUE(Shows(Node(Node(row1, "Progress"), "Num"), "0/3")) << row1;
    EXPECT_TRUE(Shows(Node(row0, "ProArr"), "[2E5B90]生命[198F4E]+30   \\n[2E5B90]攻击[198F4E]+10   ")) << row0;

    // The use: the holy soul's stack of the main bag, one at a time.
    const auto sent = Requests(SignetSession::kUseBackPackItem);
    ASSERT_EQ(sent.size(), 1u) << err;
    Com::Message::C_USE_BACKPACK_ITEM req;
    ASSERT_TRUE(req.ParseFromArray(sent[0].payload.data(), int(sent[0].payload.size())));
    EXPECT_EQ(req.playerbackpackid(), 814);
    EXPECT_EQ(req.num(), 1);
    EXPECT_EQ(req.index(), 0);
    EXPECT_EQ(req.getexpcondition(), 1);

    // The answer's key-240 sync: two uses, the attributes twice (the dump writes the line break as \n).
    const std::string after = Node(Node(Page(screens[2], "ShengHun"), "Rows"), "Row0");
    EXPECT_TRUE(Shows(Node(Node(after, "Progress"), "Num"), "2/5")) << after;
    EXPECT_TRUE(Shows(Node(after, "ProArr"), "[2E5B90]生命[198F4E]+60   \\n[2E5B90]攻击[198F4E]+20   ")) << after;
}

}  // namespace
