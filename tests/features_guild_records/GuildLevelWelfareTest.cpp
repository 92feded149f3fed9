// The guild's level, skills and buildings, and the salary, welfare and aid answers, over small
// config tables with the panel events recorded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../config_tables/TableFixture.h"

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_guild.h"
#include "config/tables/T_base_guild_skill.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;

// Records the ids of posted panel events in order, repeats included, so a test can compare both
// which events came and how many. It registers itself by address and must unregister on
// destruction, or the event frame would keep a dangling pointer.
class Events : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39492, 39495, 39506, 39507, 39513, 39515};
    Events() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~Events() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { posted.push_back(msg.msgId); }
    std::vector<uint16_t> posted;
};

// Server answers go straight into a real ClanData, whose state and posted events are then
// compared. The role record is reached through the global PlayerManager::characterInfo, which
// points into the fixture for the length of one test.
class GuildLevelWelfare : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        PlayerManager::characterInfo = &role;
        std::string levels = "LEVEL,CONTRIBUTION\n";
        // Rows 1 to 10 only, so level 0 and levels above 10 have no row of their own.
        for (int l = 1; l <= 10; ++l) levels += std::to_string(l) + "," + std::to_string(l * 100) + "\n";
        Store<T_base_guild>("GuildContainer", levels);
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE\n1,atk,2\n2,def,0.5\n");
        // PRO holds property,value pairs parted by semicolons and is quoted because of its commas.
        // The level 2 row of type 11 stands after type 12's row, yet has to land with the other
        // rows of type 11.
        Store<T_base_guild_skill>("GuildSkillContainer",
                                  "TYPE,SKILL_LEVEL,ORDER,PRO\n"
                                  "11,0,0,\n11,1,0,\"1,10\"\n12,0,1,\n11,2,0,\"1,20;2,10\"\n");
    }
    void TearDown() override {
        // The role is a member of this fixture, so the global pointer is cleared before it dies.
        PlayerManager::characterInfo = nullptr;
        StoredTables::TearDown();
    }
    void GuildAt(int32_t level) {
        clan.myGuild.baseData->set_level(level);
    }
    // Builds a whole skill list from type and level pairs; an empty list stands for an answer
    // without skills.
    static Com::Message::S_GUILD_SKILL Skills(std::initializer_list<std::pair<int32_t, int32_t>> learned) {
        Com::Message::S_GUILD_SKILL m;
        for (auto [type, level] : learned) {
            auto* e = m.add_skillmsg();
            e->set_key(type);
            e->set_value(level);
        }
        return m;
    }
    RoleInfo role;
    ClanData clan;
    Events events;
};

// Level 3 finds row 4. Level 10 has no row 11 and falls back to its own row 10. Level 0 finds row
// 1.
TEST_F(GuildLevelWelfare, NextLevelNeedIsTheNextRowOrTheTopRow) {
    struct Case {
        int32_t level, wantRow;
    } cases[] = {{3, 4}, {10, 10}, {0, 1}};
    for (const Case& c : cases) {
        GuildAt(c.level);
        const T_base_guild* row = clan.GetUpgradeGuildLevelNeed();
        ASSERT_NE(row, nullptr) << c.level;
        EXPECT_EQ(row->LEVEL, c.wantRow) << c.level;
    }
    // Neither row 13 nor row 12 exists, so there is nothing to fall back to and callers must
    // expect null.
    GuildAt(12);
    EXPECT_EQ(clan.GetUpgradeGuildLevelNeed(), nullptr);
    Com::Message::S_GUILD_UPLEVEL up;
    up.set_level(4);
    GuildAt(3);
    clan.UpgradeResult(up);
    EXPECT_EQ(clan.myGuild.baseData->level(), 4);
    // One event for the upgrade answer; the lookups above post nothing.
    EXPECT_EQ(events.posted, (std::vector<uint16_t>{39492}));
}

TEST_F(GuildLevelWelfare, SkillLogAndItsCombatScore) {
    clan.GuildSkillResult(Skills({{11, 2}, {12, 0}, {13, 5}}));
    // Type 11 at level 2: 20 x 2 + 10 x 0.5; type 12 has no property; type 13 has no row.
    EXPECT_EQ(clan.GetAllSkillCombpt(), 45);
    // The answer carries the level reached, not a step: type 11 goes from 2 down to 1, and the
    // score becomes 10 x 2 = 20.
    Com::Message::S_GUILD_SKILL_UPLEVEL up;
    up.set_type(11);
    up.set_level(1);
    up.set_contribution(70);
    clan.UpgradeSkillResult(up);
    EXPECT_EQ(clan.guildSkillLog.At(11), 1);
    EXPECT_EQ(clan.myGuild.currentContribution, 70);
    EXPECT_EQ(clan.GetAllSkillCombpt(), 20);
    // Level 1 and contribution 70 are still set from the answer above.
    up.set_type(14);
    clan.UpgradeSkillResult(up);
    EXPECT_EQ(clan.guildSkillLog.At(14), 1) << "an unknown type is added";
    // A full list replaces the log and is not merged into it, so an empty one clears types 11 to
    // 14.
    clan.GuildSkillResult(Skills({}));
    EXPECT_TRUE(clan.guildSkillLog.empty());
    EXPECT_EQ(clan.GetAllSkillCombpt(), 0);
    // Two full lists and two single upgrades make four events; reading the score posts none.
    EXPECT_EQ(events.posted, std::vector<uint16_t>(4, 39495));
    // Tabs hold their skills in table order, each by level.
    const auto& tabs = clan.GuildSkillData();
    // The outer key is the table's ORDER, then the skill type, then the level. Level 0 rows are
    // kept too.
    EXPECT_EQ(tabs.Keys(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(tabs.At(0).At(11).Keys(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(GuildLevelWelfare, BuildingPatchesNeedTheirListAndTheirType) {
    Com::Message::S_GUILD_JIANZHU_UPLEVEL up;
    up.set_type(2);
    up.set_level(5);
    // No list has arrived yet, so the patch is dropped and does not create one.
    clan.HandleUplevelMsg(up);
    EXPECT_EQ(clan.getBuildInfo(), nullptr);
    std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> list;
    for (int32_t t : {1, 2}) {
        list.push_back(std::make_shared<Com::Message::IntIntMapMsg>());
        list.back()->set_key(t);
        list.back()->set_value(1);
    }
    clan.UpdateData(list);
    clan.HandleUplevelMsg(up);
    // Type 9 is not in the list: the patch must neither add an entry nor touch another one.
    up.set_type(9);
    clan.HandleUplevelMsg(up);
    ASSERT_NE(clan.getBuildInfo(), nullptr);
    EXPECT_EQ(clan.getBuildInfo()->at(0)->value(), 1);
    // Index 1 is type 2, whose level went from 1 to 5; type 1 before it keeps its 1.
    EXPECT_EQ(clan.getBuildInfo()->at(1)->value(), 5);
}

TEST_F(GuildLevelWelfare, WelfareAnswersBeforeTheFirstShowAreDropped) {
    Com::Message::S_GET_GUILD_FULI took;
    took.set_state(1);
    Com::Message::S_GET_GUILD_FULI_BOX boxes;
    auto* b = boxes.add_boxstate();
    b->set_key(2);
    b->set_value(2);
    // Both answers come before any S_SHOW_GUILD_FULI, so they leave no record and post no event.
    // The same two messages are sent again after the show and then count.
    clan.OnGetClanWelfare(took);
    clan.OnGetClanWelfareBox(boxes);
    EXPECT_FALSE(clan.welfareData.has_value());
    EXPECT_TRUE(events.posted.empty());
    Com::Message::S_SHOW_GUILD_FULI show;
    show.set_playernum(7);
    auto* s = show.add_boxstate();
    s->set_key(1);
    s->set_value(1);
    clan.OnGetShowClanWelfare(show);
    clan.OnGetClanWelfare(took);
    clan.OnGetClanWelfareBox(boxes);
    ASSERT_TRUE(clan.welfareData.has_value());
    EXPECT_EQ(clan.welfareData->status, 1);
    EXPECT_EQ(clan.welfareData->playerNum, 7);
    EXPECT_EQ(clan.welfareData->GetGiftstatesById(1), 0) << "replaced by the box answer";
    EXPECT_EQ(clan.welfareData->GetGiftstatesById(2), 2);
    // An id that no answer named reads as 0 and is not an error.
    EXPECT_EQ(clan.welfareData->GetGiftstatesById(3), 0);
    // One event for the show and one for each of the two answers after it.
    EXPECT_EQ(events.posted, std::vector<uint16_t>(3, 39513));
}

TEST_F(GuildLevelWelfare, AsksAddUpAndHelpsAreKeptEvenForUnknownAsks) {
    Com::Message::S_ASK_GUILD_HELP ask;
    ask.set_itemid(100);
    ask.set_itemnum(2);
    ask.set_askhelpnum(1);
    clan.OnUpdateAskList(ask);
    // The same ask twice: item counts add up, 2 + 2 = 4, while the number of asks is overwritten
    // with the answer's 1.
    clan.OnUpdateAskList(ask);
    EXPECT_EQ(clan.asklist.At(100), 4);
    EXPECT_EQ(clan.qiuZhuTimes, 1);
    Com::Message::S_SHOW_GUILD_HELP list;
    auto* h = list.add_playerhelpinfo();
    h->set_id(5);
    // Id 3 arrives as already helped, so it heads helpedIds before any help is given here.
    list.add_id(3);
    list.set_helpnum(2);
    clan.getClanHelpMsg(list);
    Com::Message::S_HELP_GUILD_MEMBER helped;
    helped.set_id(5);
    helped.set_num(3);
    clan.getClanHelpMember(helped);
    // Id 8 has no entry in the help list. It is still remembered as helped, and the event is
    // posted all the same.
    helped.set_id(8);
    clan.getClanHelpMember(helped);
    EXPECT_EQ(clan.helpedIds, (std::vector<int32_t>{3, 5, 8}));
    EXPECT_EQ(clan.clanHelpList.at(0)->havenum(), 3);
    EXPECT_EQ(clan.helpTimes, 2);
    // Two asks, one list and two helps, in the order they were handled.
    EXPECT_EQ(events.posted, (std::vector<uint16_t>{39515, 39515, 39506, 39507, 39507}));
}

// Any of the non-zero flags tried counts as taken. The 0 stands between them to show that the mark
// is also taken back.
TEST_F(GuildLevelWelfare, SalaryFlagLivesInTheRoleRecord) {
    struct Case {
        int32_t flag;
        bool taken;
    } cases[] = {{2, true}, {0, false}, {1, true}};
    for (const Case& c : cases) {
        Com::Message::S_GUILD_RECEIVE_SALARY m;
        m.set_flag(c.flag);
        clan.GetSalaryResult(m);
        EXPECT_EQ(clan.IsGetClanDaySalary(), c.taken) << c.flag;
    }
    // The last answer's flag 1 ends up in the fixture's role, which ClanData reaches through the
    // global pointer.
    EXPECT_EQ(role.clanawd, 1u);
}

}  // namespace
