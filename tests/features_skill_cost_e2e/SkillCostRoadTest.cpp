// The built game_client against the login and skill sessions: a level-50 role with 1000 gold
// upgrades its skill 1101 from the skill panel; the next level's 200 gold (its row's COST_MONEY)
// is taken by the server, which the money shown follows, and the answer shows level 2. The
// panel shows each skill at the level the server taught it, and the server refuses an upgrade
// at the top level.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/role.pb.h"

namespace {

using e2e::Node;

constexpr int32_t kZdUpgrade = 6307, kGetSkillData = 6301, kSynProperty = 4002, kKeyLevel = 21;

class SkillCostRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.money = 1000;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        record = peers::SkillSession::Install(game, peers::SkillSession::Options{false, 50, 1});
    }
    std::shared_ptr<peers::SkillSession::Record> record;
};

TEST_F(SkillCostRoad, AnUpgradeForGoldTakesItsCost) {
    std::string out, err;
    ASSERT_EQ(RunClient("skill_cost.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // The upgrade page of 旋风斩 names its cost, 200 gold of the 1000 the role has.
    const std::string page = Node(screens[0], "UpSkill");
    EXPECT_NE(page.find("旋风斩"), std::string::npos) << page;
    EXPECT_NE(page.find("[198F4E]200"), std::string::npos) << page;
    EXPECT_NE(Node(screens[0], "GoldLabel").find("\"1000\""), std::string::npos) << screens[0];

    // One upgrade of 1101 went out; the server took the 200 gold and answered with level 2.
    std::vector<int32_t> upgraded;
    {
        std::lock_guard<std::mutex> g(record->lock);
        for (const auto& r : record->requests)
            if (r.id == kZdUpgrade) upgraded.push_back(r.a);
    }
    EXPECT_EQ(upgraded, std::vector<int32_t>{1101}) << err;
    EXPECT_NE(Node(screens[1], "UpSkill").find("Lv.2"), std::string::npos) << screens[1];
    EXPECT_NE(Node(screens[1], "GoldLabel").find("\"800\""), std::string::npos) << screens[1];
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyGold), 800);
}

// The skills as the server teaches a level-50 role: its career's passive 剑意 learned (level 1,
// its only level), 裂地斩 at level 1 of its three with its next level's cost; 旋风斩 at its top
// level after one upgrade, where one more is refused with the server's notice.
TEST_F(SkillCostRoad, EachSkillShowsItsLevelAndTheTopLevelIsRefused) {
    std::string out, err;
    ASSERT_EQ(RunClient("skill_levels.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // The list's first entry, selected on opening: 剑意 learned, not offered for learning, with
    // its icon from the skill icon atlas in the list and on the page.
    const std::string list = Node(screens[0], "List");
    const std::string first = Node(list, "0");
    EXPECT_NE(first.find("剑意"), std::string::npos) << list;
    EXPECT_NE(Node(first, "Level").find("\"Lv.1\""), std::string::npos) << first;
    EXPECT_TRUE(e2e::DrawsFrom(Node(first, "Box"), "skill_1", "AllIcon_Atlas2")) << first;
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(screens[0], "UpSkill"), "Icon"), "skill_1", "AllIcon_Atlas2"))
        << Node(screens[0], "UpSkill");
    EXPECT_EQ(screens[0].find("可激活"), std::string::npos) << Node(screens[0], "Pad_NewSkill");
    EXPECT_NE(Node(screens[0], "UpSkill").find("当前效果: Lv.1"), std::string::npos) << Node(screens[0], "UpSkill");

    // 裂地斩: level 1 with the cost of level 2 (300 gold), not at its top.
    const std::string split = Node(screens[1], "UpSkill");
    EXPECT_NE(split.find("裂地斩"), std::string::npos) << split;
    EXPECT_NE(split.find("当前效果: Lv.1"), std::string::npos) << split;
    EXPECT_NE(split.find("[198F4E]300"), std::string::npos) << split;
    EXPECT_EQ(split.find("已满级"), std::string::npos) << split;

    // 旋风斩 went to level 2, its top; the upgrade asked there is refused in the server's words.
    std::vector<int32_t> upgraded;
    {
        std::lock_guard<std::mutex> g(record->lock);
        for (const auto& r : record->requests)
            if (r.id == kZdUpgrade) upgraded.push_back(r.a);
    }
    EXPECT_EQ(upgraded, (std::vector<int32_t>{1101, 1102})) << err;
    const std::string top = Node(screens[2], "UpSkill");
    EXPECT_NE(top.find("旋风斩"), std::string::npos) << top;
    EXPECT_NE(top.find("当前效果: Lv.2"), std::string::npos) << top;
    EXPECT_NE(top.find("已满级"), std::string::npos) << top;
    EXPECT_NE(Node(screens[2], "ToolPopTip").find("该技能已满级"), std::string::npos) << screens[2];
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyGold), 800);
}

// A level-19 role that the server raises to level 20 once it has sent the skills: the client asks
// to learn 裂地斩, which its level now opens, and the server teaches its first level.
class SkillLearnRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 19;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        record = peers::SkillSession::Install(game, peers::SkillSession::Options{false, 19, 1});
        peers::GameServerStandIn::Script skills = game.ScriptOf(kGetSkillData);
        auto raised = std::make_shared<bool>(false);
        game.OnFrame(kGetSkillData, [skills, raised](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
            if (skills) skills(s, f);
            if (*raised) return;
            *raised = true;
            Com::Message::S_SYN_PROPERTY level;
            auto* entry = level.add_mapmsg();
            entry->set_key(kKeyLevel);
            entry->set_intvalue(20);
            s.SendMessage(kSynProperty, level);
        });
    }
    std::shared_ptr<peers::SkillSession::Record> record;
};

TEST_F(SkillLearnRoad, ASkillTheNewLevelOpensIsLearnedAtItsFirstLevel) {
    std::string out, err;
    ASSERT_EQ(RunClient("skill_learn.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    std::vector<std::pair<int32_t, int32_t>> asked;
    {
        std::lock_guard<std::mutex> g(record->lock);
        for (const auto& r : record->requests)
            if (r.id == kZdUpgrade) asked.emplace_back(r.a, r.b);
    }
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{1501, 1}})) << err;
    // 裂地斩 is listed learned at level 1, with its next level's cost.
    const std::string entry = Node(Node(screens[0], "List"), "3");
    EXPECT_NE(entry.find("裂地斩"), std::string::npos) << Node(screens[0], "List");
    EXPECT_NE(Node(entry, "Level").find("\"Lv.1\""), std::string::npos) << entry;
}

}  // namespace
