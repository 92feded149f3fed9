// The built game_client on map 1 against the login and world sessions: the be-stronger guide
// opened by its opener shows the role's grade, its score categories and the rows of the first
// one; the second category shows its suggestions; the day the guide was seen is stored under
// "StrongerRed" as server id, role id and day of the year.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kServerMs = 1767225600000LL;

class StrongerPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
    }
};

TEST_F(StrongerPanelRoad, ShowsTheGradeAndStoresTheDayTheGuideWasSeen) {
    std::string out, err;
    ASSERT_EQ(RunClient("stronger_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    // The demo tables hold every row and text the guide reads.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("Stronger") != std::string::npos || line.find("Growth") != std::string::npos))
            ADD_FAILURE() << line;

    const std::string panel = Node(screens[0], "Pad_Stronger");
    ASSERT_FALSE(panel.empty()) << screens[0];
    // The grade of the role's scores: its name, its sprite and, below the top grade, the next
    // grade with a higher score.
    const std::string header = Node(panel, "Header");
    EXPECT_NE(Node(header, "NowAppraise").find("当前评价"), std::string::npos) << header;
    struct Grade {
        const char* name;
        const char* sprite;
    };
    const Grade grades[] = {{"初学乍道", "\"D\""}, {"渐入佳境", "\"C\""}, {"出类拔萃", "\"B\""},
                            {"炉火纯青", "\"A\""}, {"登峰造极", "\"S\""}, {"举世无双", "\"SS\""}};
    const std::string now = Node(header, "NowAppraiseName");
    int shown = -1;
    for (int k = 0; k < 6; ++k)
        if (now.find(grades[k].name) != std::string::npos) shown = k;
    ASSERT_GE(shown, 0) << header;
    EXPECT_NE(Node(header, "TitleValue").find(grades[shown].sprite), std::string::npos) << header;
    const std::regex number(R"re(label "(\d+)")re");
    std::smatch value;
    const std::string nowValue = Node(header, "NowAppraiseValue");
    ASSERT_TRUE(std::regex_search(nowValue, value, number)) << header;
    if (shown < 5) {
        EXPECT_NE(Node(header, "NextAppraiseName").find(grades[shown + 1].name), std::string::npos) << header;
        std::smatch next;
        const std::string nextValue = Node(header, "NextAppraiseValue");
        ASSERT_TRUE(std::regex_search(nextValue, next, number)) << header;
        EXPECT_LT(std::stoll(value[1].str()), std::stoll(next[1].str())) << header;
    } else {
        EXPECT_NE(Node(header, "NextAppraise").find("已达最高评价"), std::string::npos) << header;
    }
    // The categories by their captions; the first one's rows are the scored features.
    const std::string left = Node(panel, "Left");
    for (const char* caption : {"我的战力", "提升战力", "日常玩法"}) EXPECT_NE(left.find(caption), std::string::npos) << left;
    const std::string rows = Node(panel, "Right");
    EXPECT_NE(rows.find("装备基础"), std::string::npos) << rows;
    EXPECT_NE(rows.find("技能"), std::string::npos) << rows;

    const std::string suggestions = Node(Node(screens[1], "Pad_Stronger"), "Right");
    EXPECT_NE(suggestions.find("强化装备"), std::string::npos) << suggestions;
    EXPECT_NE(suggestions.find("强化身上的装备"), std::string::npos) << suggestions;
    EXPECT_EQ(suggestions.find("装备基础"), std::string::npos) << suggestions;
    // The grade letters and arrow, the rows' grade frames, quality frames and recommended stars
    // are pictures of the atlases their sprites name, as the package ships them.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    for (const std::string& part : {header, rows, suggestions})
        EXPECT_EQ(shipped_atlas::Undrawn(part, atlases), std::vector<std::string>{}) << part;

    std::ifstream in(tmp / "data" / "settings.json");
    ASSERT_TRUE(in);
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(all.is_object() && all.contains("entries")) << all.dump();
    ASSERT_TRUE(all["entries"].contains("StrongerRed")) << all.dump();
    const std::string stored = all["entries"]["StrongerRed"].dump();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(stored, m, std::regex(R"((\d+)_(\d+)_(\d+))"))) << stored;
    EXPECT_NE(m[2].str(), "0") << stored;  // the role's id
    // The day of the year of the client's local date: its virtual clock starts on the server's
    // 2026-01-01.
    EXPECT_EQ(m[3].str(), "1") << stored;
}

}  // namespace
