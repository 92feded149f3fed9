// The built game_client on map 1 against the login service and the game server stand-in: the
// panels that carry the title bar (the bag among them) show the main screen's money strip while
// they are open and hide it when they close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace title_bar_road {

constexpr int64_t kServerMs = 1767225600000LL;

// The lines of the dump's title bar: from its "TitleShow/" line to the next line indented no deeper.
std::string TitleBar(const std::string& screen) {
    const size_t at = screen.find("TitleShow/\n");
    if (at == std::string::npos) return "<no title bar>";
    const size_t lineStart = screen.rfind('\n', at) + 1;
    const size_t indent = at - lineStart;
    size_t end = screen.find('\n', at);
    while (end != std::string::npos && end + 1 < screen.size()) {
        const size_t next = end + 1;
        const size_t firstChar = screen.find_first_not_of(' ', next);
        if (firstChar == std::string::npos || firstChar - next <= indent) break;
        end = screen.find('\n', next);
    }
    return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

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
    EXPECT_EQ(TitleBar(screens[0]).find("RightBg/"), std::string::npos) << TitleBar(screens[0]);
    EXPECT_NE(TitleBar(screens[0]).find("Gold/"), std::string::npos) << TitleBar(screens[0]);
    // The bag is open: the strip shows with its two amounts.
    const std::string open = TitleBar(screens[1]);
    EXPECT_NE(screens[1].find("Pad_Bag/"), std::string::npos);
    EXPECT_NE(open.find("RightBg/"), std::string::npos) << open;
    EXPECT_NE(open.find("BndYbLabel/"), std::string::npos) << open;
    EXPECT_NE(open.find("HongZuanLabel/"), std::string::npos) << open;
    // The bag is closed: the strip is hidden again.
    EXPECT_EQ(TitleBar(screens[2]).find("RightBg/"), std::string::npos) << TitleBar(screens[2]);
}

}  // namespace title_bar_road
