// Role creation in the built game_client: an account without roles lands on the creation
// page, a refused name shows its tip, and a created role enters the game at once; an account
// with a role creates a second one from its free slot's create button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"

namespace {

namespace fs = std::filesystem;
using Frame = peers::GameServerStandIn::Frame;

constexpr int32_t kUserLogin = 1031, kUserLoginReply = 1032, kSelectGender = 1003, kUserRequestData = 1038;

// The shipped name table's columns (family names, male and female given names), each without its
// last entry, which a random name never uses.
struct NameLists {
    std::vector<std::string> family, male, female;
};
NameLists DrawnNames() {
    std::ifstream in(fs::path(CORV_E2E_LOGIN_DIR).parent_path().parent_path() / "assets" / "bundles" / "texture" /
                     "database.corvpak" / "surname.csv");
    NameLists lists;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        for (size_t at = 0;; ) {
            const size_t comma = line.find(',', at);
            cells.push_back(line.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        cells.resize(3);
        if (!cells[0].empty()) lists.family.push_back(cells[0]);
        if (!cells[1].empty()) lists.male.push_back(cells[1]);
        if (!cells[2].empty()) lists.female.push_back(cells[2]);
    }
    for (auto* list : {&lists.family, &lists.male, &lists.female})
        if (list->size() > 1) list->pop_back();
    return lists;
}

// Whether a name is a family name and a given name of the list.
bool DrawnFrom(const std::string& name, const std::vector<std::string>& family, const std::vector<std::string>& given) {
    for (const std::string& f : family)
        for (const std::string& g : given)
            if (name == f + g) return true;
    return false;
}

// The text of the creation page's name input on a screen.
std::string TypedName(const std::string& screen) {
    const std::string input = e2e::Node(screen, "NameInput");
    const size_t at = input.find("label \"");
    if (at == std::string::npos) return {};
    return input.substr(at + 7, input.find('"', at + 7) - at - 7);
}

class RoleCreate : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras account;
        account.noRoles = true;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, account);
        game.OnFrame(kUserLogin, [](peers::GameServerStandIn& s, const Frame&) {
            Com::Message::S_USER_LOGIN_NEW reply;
            reply.set_userid(peers::LoginSession::kUserId);
            reply.set_connectionflag(3);
            s.SendMessage(kUserLoginReply, reply);
        });
    }
};

TEST_F(RoleCreate, ANewAccountCreatesItsRoleAndEntersTheGame) {
    std::string out, err;
    ASSERT_EQ(RunClient("role_create.txt", &out, &err), 0) << err << "\n" << out;
    // The script's seven screens come first; the last is the one printed at the end.
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 8u) << out;
    const NameLists names = DrawnNames();
    ASSERT_GE(names.family.size(), 5u) << "the name table has rows enough to draw from";

    // The creation page, the random name of the male lists (the last entry is never drawn).
    const std::string& page = screens[0];
    EXPECT_NE(page.find("CreatePage"), std::string::npos) << page;
    const std::string first = TypedName(page);
    EXPECT_TRUE(DrawnFrom(first, names.family, names.male)) << first;

    // The picked career's information; the space never reached the input; the length tip.
    const std::string& refused = screens[1];
    EXPECT_NE(refused.find("法师"), std::string::npos) << refused;
    EXPECT_EQ(TypedName(refused), first + "甲乙丙丁") << refused;
    EXPECT_NE(refused.find("名字长度需为2到5个字"), std::string::npos) << refused;

    // Each career tab shows one caption: the chosen one its on caption, the others their plain
    // one; after its tap the second career is the chosen one.
    for (size_t i : {0u, 1u})
        for (int job = 1; job <= 4; ++job) {
            SCOPED_TRACE("screen " + std::to_string(i) + " btn_job" + std::to_string(job));
            const std::string tab = e2e::Node(screens[i], "btn_job" + std::to_string(job));
            ASSERT_FALSE(tab.empty()) << screens[i];
            const bool chosen = tab.find("- toggle on") != std::string::npos;
            if (i == 1) EXPECT_EQ(chosen, job == 2) << tab;
            EXPECT_EQ(tab.find(" LabelOn/\n") != std::string::npos, chosen) << tab;
            EXPECT_EQ(tab.find(" Label/\n") != std::string::npos, !chosen) << tab;
        }

    // A name with markup is refused before anything is sent: it would colour other players'
    // screens.
    const std::string& markup = screens[2];
    EXPECT_NE(TypedName(markup).find("[c]"), std::string::npos) << markup;
    EXPECT_NE(markup.find("名字含有不能使用的文字"), std::string::npos) << markup;

    // Four random names of the female lists: not always the same one.
    std::vector<std::string> drawn;
    for (size_t i = 3; i < 7; ++i) {
        drawn.push_back(TypedName(screens[i]));
        EXPECT_TRUE(DrawnFrom(drawn.back(), names.family, names.female)) << drawn.back();
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_GE(std::unique(drawn.begin(), drawn.end()) - drawn.begin(), 2) << "four draws, one name";

    // One creation request, with the female random name and the picked career, then the
    // new role's data is asked for.
    const std::vector<Frame> frames = game.Received();
    std::vector<Com::Message::C_SELECT_GENDER> asks;
    for (const Frame& f : frames)
        if (f.id == kSelectGender) asks.emplace_back().ParseFromArray(f.payload.data(), int(f.payload.size()));
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].name(), TypedName(screens[6]));
    EXPECT_EQ(asks[0].career(), 2);
    EXPECT_EQ(asks[0].gender(), 1);
    auto request = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == kUserRequestData; });
    ASSERT_NE(request, frames.end()) << "the created role enters the game";
    Com::Message::C_USER_REQUEST_DATA_NEW data;
    data.ParseFromArray(request->payload.data(), int(request->payload.size()));
    EXPECT_EQ(data.playerid(), peers::LoginSession::kPlayerId);
    // Answered, the creation's watch is over: no time-out line.
    EXPECT_EQ(err.find("role creation: the game server gave no answer"), std::string::npos) << err;
}

// A game server silent on the first create request: past the watch the page tells it in its
// tip (no answer, not a failed connection: the link is up) and stays; the next create click
// asks again and, answered, enters the game.
TEST_F(RoleCreate, AnUnansweredCreationShowsATipAndTheNextCreateEntersTheGame) {
    std::string error;
    ASSERT_TRUE(game.faults().AddFail("1003=hang:1", error)) << error;
    std::string out, err;
    ASSERT_EQ(RunClient("role_create_unanswered.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    constexpr const char* kNoAnswer = "创建角色超时，服务器没有回应，请稍后重试";
    EXPECT_EQ(screens[0].find(kNoAnswer), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find(kNoAnswer), std::string::npos) << screens[1];
    EXPECT_EQ(out.find("连接服务器失败"), std::string::npos) << out;
    EXPECT_NE(screens[1].find("CreatePage"), std::string::npos) << screens[1];
    EXPECT_NE(err.find("role creation: the game server gave no answer within 10 s"), std::string::npos) << err;
    const std::vector<Frame> frames = game.Received();
    const auto count = [&frames](int32_t id) { return std::count_if(frames.begin(), frames.end(), [id](const Frame& f) { return f.id == id; }); };
    EXPECT_EQ(count(kSelectGender), 2);
    EXPECT_EQ(count(kUserRequestData), 1);
}

// A game server that refuses the first create request with its error notice: its text shows,
// the watch is over (no time-out tip follows) and the next create click enters the game.
TEST_F(RoleCreate, ARefusedCreationShowsTheServersTextWithoutATimeOut) {
    std::string error;
    ASSERT_TRUE(game.faults().AddFail("1003=500:1", error)) << error;
    std::string out, err;
    ASSERT_EQ(RunClient("role_create_refused.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("服务器繁忙，请稍后再试"), std::string::npos) << screens[0];
    EXPECT_EQ(out.find("创建角色超时"), std::string::npos) << out;
    EXPECT_EQ(err.find("role creation: the game server gave no answer"), std::string::npos) << err;
    const std::vector<Frame> frames = game.Received();
    const auto count = [&frames](int32_t id) { return std::count_if(frames.begin(), frames.end(), [id](const Frame& f) { return f.id == id; }); };
    EXPECT_EQ(count(kSelectGender), 2);
    EXPECT_EQ(count(kUserRequestData), 1);
}

// The stand-in's account with its one role ("英雄", career 1).
class SecondRoleCreate : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(SecondRoleCreate, TheFreeSlotsCreateButtonMakesASecondRoleThatEntersTheGame) {
    std::string out, err;
    ASSERT_EQ(RunClient("role_create_second.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // The list page: slot 0 holds the role, so only slot 1 offers creation.
    const std::string list = e2e::Node(screens[0], "ChoosePage");
    ASSERT_FALSE(list.empty()) << screens[0];
    EXPECT_NE(e2e::Node(list, "char_c_0").find("英雄"), std::string::npos) << list;
    EXPECT_TRUE(e2e::Node(list, "char_c_1").empty()) << list;
    EXPECT_TRUE(e2e::Node(list, "char_creat_0").empty()) << list;
    EXPECT_NE(e2e::Node(list, "char_creat_1").find("创建角色"), std::string::npos) << list;

    // Its tap opens the creation page in place of the list.
    EXPECT_FALSE(e2e::Node(screens[1], "CreatePage").empty()) << screens[1];
    EXPECT_TRUE(e2e::Node(screens[1], "ChoosePage").empty()) << screens[1];

    // One creation request with the picked career, then the new role's data is asked for
    // under the id the creation answer gave, not the listed role's.
    const std::vector<Frame> frames = game.Received();
    std::vector<Com::Message::C_SELECT_GENDER> asks;
    for (const Frame& f : frames)
        if (f.id == kSelectGender) asks.emplace_back().ParseFromArray(f.payload.data(), int(f.payload.size()));
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].career(), 2);
    EXPECT_FALSE(asks[0].name().empty());
    EXPECT_NE(asks[0].name(), "英雄");
    auto request = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == kUserRequestData; });
    ASSERT_NE(request, frames.end()) << "the created role enters the game";
    Com::Message::C_USER_REQUEST_DATA_NEW data;
    data.ParseFromArray(request->payload.data(), int(request->payload.size()));
    EXPECT_EQ(data.playerid(), peers::LoginSession::kCreatedPlayerId);
}

}  // namespace
