// The built game_client with a level-50 role against the world and relation stand-ins, by
// finger: the contacts' friend group keeps its rows one under another inside the list's clip,
// open, folded and open again; a finger on a friend's head opens the player menu over the social
// panel, with the friend's own level and online state, and nothing behind the menu takes a
// finger; its 删除好友 deletes that friend; the add-friend page lists its rows inside its own
// list, below its title and search row.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "e2e_login/DumpRects.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/RoleSession.h"
#include "peers/gameserver/SocialSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using peers::SocialSession;

constexpr int64_t kFriendsNowMs = 1767225600000LL;

class FriendListRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kFriendsNowMs;
        peers::LoginSession::Install(game, [] { return kFriendsNowMs; }, role);
        peers::WorldSession::Install(game);
        record = SocialSession::Install(game, [] { return kFriendsNowMs; });
    }
    std::shared_ptr<SocialSession::Record> record;
};

const std::string kList = "Pad_SocialInfo/FriendPage/FriendScroll";
const std::string kGroup = kList + "/ContactsObj/ContactsTable/Group0";

// The first label text of a dumped object, empty when it has none.
std::string FirstLabel(const std::string& node) {
    static const std::regex label("- label \"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(node, m, label) ? m[1].str() : std::string();
}

// What of the friend group's header and rows lies outside the list's clip, and which rows lie on
// one another, on one screen of the open group.
std::string OpenGroupFaults(const std::string& screen, int rows) {
    const std::optional<e2e::Rect> clip = e2e::ClipOf(screen, kList);
    if (!clip) return "the friend list has no clip\n";
    std::string faults;
    std::vector<e2e::Rect> backs;
    // The header's caption is its own child off, its "On" child's on.
    for (const std::string part : {"/0", "/0/AllFriendTog", "/0/On/AllFriendTog"}) {
        const auto r = e2e::RectOf(screen, kGroup + part);
        if (r ? !r->Inside(*clip) : part == "/0") faults += "the header " + part + " " + (r ? e2e::Text(*r) : "missing") + "\n";
    }
    for (int i = 0; i < rows; ++i) {
        const std::string row = kGroup + "/Items/" + std::to_string(i);
        for (const char* part : {"/Bg", "/Name", "/Lvl", "/Love"}) {
            const auto r = e2e::RectOf(screen, row + part);
            if (!r || !r->Inside(*clip))
                faults += row + part + " " + (r ? e2e::Text(*r) : "missing") + " outside " + e2e::Text(*clip) + "\n";
        }
        if (const auto bg = e2e::RectOf(screen, row + "/Bg")) {
            for (const e2e::Rect& other : backs)
                if (bg->Overlaps(other)) faults += row + " lies on an earlier row\n";
            backs.push_back(*bg);
        }
    }
    return faults;
}

TEST_F(FriendListRoad, TheFriendRowsStayInTheirListAndTheHeadMenuOpensOverThePanel) {
    std::string out, err;
    ASSERT_EQ(RunClient("friend_list_menu.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << out;

    // Two friends once the request is taken: open, folded and open again, the header stays in
    // the clip and the open rows lie one under another inside it.
    EXPECT_EQ(OpenGroupFaults(screens[0], 2), "") << e2e::Node(screens[0], "ContactsTable");
    EXPECT_EQ(OpenGroupFaults(screens[1], 0), "") << e2e::Node(screens[1], "ContactsTable");
    EXPECT_EQ(OpenGroupFaults(screens[2], 2), "") << e2e::Node(screens[2], "ContactsTable");

    // The first row's head opened the menu of that friend, over the panel: the script's finger
    // reached its 删除好友, and nothing behind the menu takes one.
    const std::string first = e2e::Node(screens[2], "ContactsTable");
    const std::string row0 = e2e::Node(first, "0", first.find("Items/"));
    const std::string name = FirstLabel(e2e::Node(row0, "Name"));
    const std::string level = FirstLabel(e2e::Node(row0, "Lvl"));
    ASSERT_TRUE(name == SocialSession::kFriendName || name == "过客乙") << row0;
    const std::string menu = e2e::Node(screens[3], "OperatePad");
    ASSERT_FALSE(menu.empty()) << screens[3];
    EXPECT_EQ(FirstLabel(e2e::Node(menu, "Name")), name) << menu;
    // The row reads "Lv.11", the menu "LV.11": the same level.
    EXPECT_EQ(FirstLabel(e2e::Node(menu, "Level")).substr(3), level.substr(3)) << "the list shows " << level << "\n" << menu;
    EXPECT_EQ(FirstLabel(e2e::Node(menu, "Online")), "在线") << menu;
    EXPECT_NE(err.find("letthrough: UI Root/Pad_MainGUI/OperatePad: 0 controls behind it take a finger"),
              std::string::npos)
        << err;

    // 删除好友 asked the server to drop that friend (relation type 1), and the list lost the row.
    const int32_t id = name == SocialSession::kFriendName ? SocialSession::kFriendId : SocialSession::kRequestId;
    bool deleted = false;
    {
        std::lock_guard<std::mutex> g(record->lock);
        for (const auto& r : record->requests)
            if (r.id == SocialSession::kDelete)
                deleted = r.text.find("playerID: " + std::to_string(id)) != std::string::npos &&
                          r.text.find("type: 1") != std::string::npos;
    }
    EXPECT_TRUE(deleted) << "no delete of " << id;
    const std::string after = e2e::Node(screens[4], "ContactsTable");
    EXPECT_EQ(after.find("\"" + name + "\""), std::string::npos) << after;
    EXPECT_EQ(OpenGroupFaults(screens[4], 1), "") << after;
    // The recommendations: both rows inside the page's list, none on its title, search row or close.
    const std::string page = "Pad_SocialInfo/AddFriendPanel";
    const std::optional<e2e::Rect> clip = e2e::ClipOf(screens[5], page + "/AddScroll");
    ASSERT_TRUE(clip) << e2e::Node(screens[5], "AddFriendPanel");
    for (const char* row : {"/AddScroll/AddGrid/0/Bg", "/AddScroll/AddGrid/1/Bg"}) {
        const auto r = e2e::RectOf(screens[5], page + row);
        ASSERT_TRUE(r) << row << "\n" << e2e::Node(screens[5], "AddFriendPanel");
        EXPECT_TRUE(r->Inside(*clip)) << row << " " << e2e::Text(*r) << " outside " << e2e::Text(*clip);
        for (const char* part : {"/AddFriendTitle", "/SearchInput", "/SearchBtn", "/CloseBtn", "/PopList"}) {
            const auto p = e2e::RectOf(screens[5], page + part);
            ASSERT_TRUE(p) << part;
            EXPECT_FALSE(p->Overlaps(*clip)) << "the list's clip " << e2e::Text(*clip) << " lies on " << part;
        }
    }
}

// Each contacts group header reads what its list shows, by finger: every group starts open with
// its header on; a tap folds the friends and turns their header off, a second opens them again;
// opening the enemies folds the friends, whose header then reads closed.
TEST_F(FriendListRoad, EachGroupHeaderReadsWhatItsListShows) {
    std::string out, err;
    ASSERT_EQ(RunClient("friend_groups.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    // The header of group g reads on or off ("- toggle on" on its own line).
    auto headerOn = [&](const std::string& screen, int g) -> std::optional<bool> {
        const std::string group = e2e::Node(e2e::Node(screen, "ContactsTable"), "Group" + std::to_string(g));
        // The header is the group's own child named by its index (the friends' rows are named so too).
        const size_t indent = group.find_first_not_of(' ') + 2;
        const size_t own = group.find("\n" + std::string(indent, ' ') + std::to_string(g) + "/\n");
        if (own == std::string::npos) return std::nullopt;
        const std::string header = e2e::Node(group, std::to_string(g), own);
        const size_t at = header.find("- toggle ");
        if (at == std::string::npos) return std::nullopt;
        return header.compare(at, 11, "- toggle on") == 0;
    };
    // The friends' two rows stand one under another while their list is open, folded onto one
    // point while it is closed.
    auto friendsOpen = [&](const std::string& screen) -> std::optional<bool> {
        const auto first = e2e::RectOf(screen, kGroup + "/Items/0/Bg"), second = e2e::RectOf(screen, kGroup + "/Items/1/Bg");
        if (!first || !second) return std::nullopt;
        return second->y1 <= first->y0;
    };
    struct Step {
        const char* after;
        bool friends, enemies, blacklist;  // each header's state, and whether its list is open
    };
    const Step steps[] = {
        {"the opening", true, true, true},
        {"a tap on the friends' header", false, true, true},
        {"a second tap on it", true, false, false},
        {"a tap on the enemies' header", false, true, false},
    };
    for (size_t i = 0; i < 4; ++i) {
        const Step& s = steps[i];
        EXPECT_EQ(friendsOpen(screens[i]), std::optional<bool>(s.friends)) << s.after << "\n" << e2e::Node(screens[i], "ContactsTable");
        EXPECT_EQ(headerOn(screens[i], 0), std::optional<bool>(s.friends)) << s.after << ": the friends' header";
        EXPECT_EQ(headerOn(screens[i], 1), std::optional<bool>(s.enemies)) << s.after << ": the enemies' header";
        EXPECT_EQ(headerOn(screens[i], 2), std::optional<bool>(s.blacklist)) << s.after << ": the blacklist's header";
    }
}

// The same role with the player-info answers: what the look-info page asked and what came after.
class LookBackRoad : public FriendListRoad {
protected:
    void SetUp() override {
        FriendListRoad::SetUp();
        peers::RoleSession::Install(game, [] { return kFriendsNowMs; });
        SocialSession::AnswerPlayerQueries(game);
        // The relation lists asked before the look-info page asked for the friend.
        peers::GameServerStandIn::Script answer = game.ScriptOf(kShowPlayerInfo);
        game.OnFrame(kShowPlayerInfo, [this, answer](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
            listsBeforeLook = ListsAsked();
            if (answer) answer(s, f);
        });
    }
    int ListsAsked() {
        std::lock_guard<std::mutex> g(record->lock);
        int n = 0;
        for (const auto& r : record->requests) n += r.id == SocialSession::kGetList;
        return n;
    }
    static constexpr int32_t kShowPlayerInfo = 8422;
    std::atomic<int> listsBeforeLook{-1};
};

// From the head menu's 好友 to a friend's 查看资料 and back, by finger: the look-info page lies
// alone over the screen (no head menu under it); its close gives the social panel back with the
// friends list asked again; the social panel's close gives the head menu back, and the head
// menu's 返回 the main screen with its groups where they stood.
TEST_F(LookBackRoad, TheLookInfoPagesCloseGivesTheFriendsListBackAndTheHeadMenuItsState) {
    std::string out, err;
    ASSERT_EQ(RunClient("look_back.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << out;
    const std::string& start = screens[0], &look = screens[1], &back = screens[2], &closed = screens[3], &home = screens[4];
    auto shown = [](const std::string& screen, const char* panel) {
        return screen.find("    " + std::string(panel) + "/\n") != std::string::npos;
    };
    auto headMenu = [](const std::string& screen) { return !e2e::Node(screen, "HeadMenu0").empty(); };

    ASSERT_TRUE(shown(look, "Pad_LookInfo")) << look;
    EXPECT_FALSE(headMenu(look)) << "the head menu stays up under the look-info page\n" << e2e::Node(look, "HeadMenu");

    EXPECT_FALSE(shown(back, "Pad_LookInfo")) << back;
    ASSERT_TRUE(shown(back, "Pad_SocialInfo")) << "the look-info page's close gives the social panel back\n" << back;
    EXPECT_NE(e2e::Node(back, "FriendPage").find(SocialSession::kFriendName), std::string::npos) << back;
    EXPECT_FALSE(headMenu(back)) << e2e::Node(back, "HeadMenu");
    ASSERT_GE(listsBeforeLook, 1) << "the social panel asked for its list before";
    EXPECT_EQ(ListsAsked(), listsBeforeLook + 1) << "the social panel back asks for the relation list once";

    EXPECT_FALSE(shown(closed, "Pad_SocialInfo")) << closed;
    EXPECT_TRUE(headMenu(closed)) << "the social panel opened from the head menu gives it back\n" << closed;

    EXPECT_FALSE(headMenu(home)) << e2e::Node(home, "HeadMenu");
    const std::string bag = "Pad_MainGUI/Group3/UpAllApp/Grid/App25_Bag";
    const auto before = e2e::RectOf(start, bag), after = e2e::RectOf(home, bag);
    ASSERT_TRUE(before) << start;
    ASSERT_TRUE(after) << home;
    EXPECT_EQ(e2e::Text(*after), e2e::Text(*before)) << "the head menu's 返回 gives the main screen's groups back";
}

}  // namespace
