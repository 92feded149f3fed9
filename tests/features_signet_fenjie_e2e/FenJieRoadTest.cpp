// The built game_client on map 1 against the signet session: the signet page opened on its
// signet tab, then its breakdown view with the quality option 1 (quality 4 and below) shows the
// quality-4 signets and the kind-13000 stones of the signet bag, all selected, with their
// ShengYuan (the holy souls lie in the main bag and are never offered); one tapped out leaves the cell empty; the breakdown asks first and, confirmed,
// sends C_FUYIN_DESCOMPOSE with the rest's bag ids in cell order; the reply reloads the view
// without the pieces taken.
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
#include "protocol/proto/equip_signet.pb.h"

namespace {

using e2e::Node;

using peers::SignetSession;

constexpr int64_t kServerMs = 1767225600000LL;

class FenJieRoad : public e2e::ClientRunFixture<> {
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

// The dump's lines of the breakdown view and of the signet page's main part.
std::string ViewPart(const std::string& screen) {
    return Node(Node(Node(Node(screen, "Pad_ShengZhuang"), "Pages"), "FuYin"), "FenJie");
}
std::string MainPart(const std::string& screen) {
    return Node(Node(Node(Node(screen, "Pad_ShengZhuang"), "Pages"), "FuYin"), "MainEquip");
}
std::string CellIcon(const std::string& view, int i) {
    const std::string icon = Node(Node(Node(view, "Cells"), std::to_string(i)), "Icon");
    const size_t at = icon.find("sprite \"");
    return at == std::string::npos ? std::string() : icon.substr(at + 8, icon.find('"', at + 8) - at - 8);
}
bool Shows(const std::string& node, const std::string& text) {
    return node.find("label \"" + text + "\"") != std::string::npos;
}

TEST_F(FenJieRoad, ATapAndTheConfirmationBreakDownTheRestAndTheReplyReloadsTheView) {
    std::string out, err;
    ASSERT_EQ(RunClient("signet_fenjie.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // Quality 4 and below: the two quality-4 signets and the stones, in the signet bag's order;
    // the quality-5 signet 150012 stays out, the main bag's holy souls are not there. Yield
    // 10 + 10 + 3 x 10.
    const std::string view = ViewPart(screens[0]);
    ASSERT_FALSE(view.empty()) << screens[0];
    const char* icons[] = {"icon_150003", "icon_150004", "icon_142150", ""};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CellIcon(view, i), icons[i]) << i << "\n" << view;
    EXPECT_TRUE(Shows(Node(view, "LeftPopup"), "紫色及以下")) << view;
    EXPECT_TRUE(Shows(Node(view, "ShenYuan"), "50")) << view;

    // The stones tapped out: their cell empties and their 30 go; the signets better than the
    // worn ones make the question the stern one.
    const std::string asked = ViewPart(screens[1]);
    EXPECT_EQ(CellIcon(asked, 2), "") << asked;
    EXPECT_TRUE(Shows(Node(asked, "ShenYuan"), "20")) << asked;
    EXPECT_TRUE(Shows(Node(screens[1], "ToolDialogTip"), "所选符印中有比身上更好的符印，确定分解吗？")) << screens[1];

    // Confirmed: the rest in cell order, no holy-soul stack among them.
    const auto sent = Requests(SignetSession::kFuYinDescompose);
    ASSERT_EQ(sent.size(), 1u) << err;
    Com::Message::C_FUYIN_DESCOMPOSE req;
    ASSERT_TRUE(req.ParseFromArray(sent[0].payload.data(), int(sent[0].payload.size())));
    EXPECT_EQ(std::vector<int32_t>(req.playerbackidlist().begin(), req.playerbackidlist().end()),
              (std::vector<int32_t>{811, 812}));

    // The reply reloads the view from the bag without the pieces taken: the stones alone, all
    // selected again; the page's ShengYuan shows 30 + 20.
    const std::string after = ViewPart(screens[2]);
    EXPECT_EQ(CellIcon(after, 0), "icon_142150") << after;
    EXPECT_EQ(CellIcon(after, 1), "") << after;
    EXPECT_TRUE(Shows(Node(after, "ShenYuan"), "30")) << after;
    EXPECT_TRUE(Shows(Node(MainPart(screens[2]), "ShengYuan"), "50")) << MainPart(screens[2]);
}

}  // namespace
