// The transfer data object: the lit-star text, the server's star replies and what they post,
// the red dots, the big star to show and the main screen's transfer icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransferFixture.h"
#include "config/tables/extras/TranferStarData.h"
#include "protocol/proto/role.pb.h"

namespace {

using transfertest::Has;
using transfertest::Ints;
using transfertest::Store;
using transfertest::TransferFixture;

// Feeds a Pad_TransferData small tables, lit-star texts, server replies and role values, and
// checks the lists and answers that come back. Lit and Big turn those lists into short texts so
// that a case table can hold them. The fixture gives each test a fresh object and a role of
// transfer career 11 at transfer level 4, but no table rows, so a test that needs charts loads
// them with Rows() first. Inside a test the role and bag carry over from step to step, so the
// order of the steps matters.
class TransferData : public TransferFixture {};

// Small stars of (level, step) as a list; "none" when there is no list.
std::string Lit(const Pad_TransferData& d, int32_t level, int32_t step) {
    const std::vector<int32_t>* list = d.GetServerStarData(level, step);
    // A null list and an empty one are different answers, so they print differently: "none" where
    // nothing is recorded, "[]" where a list exists without stars.
    if (!list) return "none";
    std::string out;
    for (int32_t v : *list) out += (out.empty() ? "" : ",") + std::to_string(v);
    return "[" + out + "]";
}
std::string Big(const Pad_TransferData& d, int32_t level) {
    const std::vector<int32_t>* list = d.GetServerBigStarData(level);
    if (!list) return "none";
    std::string out;
    for (int32_t v : *list) out += (out.empty() ? "" : ",") + std::to_string(v);
    return "[" + out + "]";
}

TEST_F(TransferData, TheLitStarTextFillsLevelsStepsAndBigStars) {
    struct Case {
        const char* text;
        int32_t level, step;
        const char* small;
        const char* big;
    };
    // A key such as 42 splits into level 4 and step 2, and a 0 among its stars lights that step's
    // big star instead of a small one. In "41;1,2,3|42;1,0|51;" that gives small stars [1] for
    // level 4 step 2 and big star [2] for level 4, while 51 files an empty list. Repeats are
    // recorded once: 1,1,2 gives [1,2].
    const Case cases[] = {
        {"", 4, 1, "none", "none"},
        {"41;", 4, 1, "[]", "[]"},
        {"42;0", 4, 2, "[]", "[2]"},
        {"42;0,0", 4, 2, "[]", "[2]"},
        {"41;1,1,2", 4, 1, "[1,2]", "[]"},
        {"41;1,2,3|42;1,0|51;", 4, 2, "[1]", "[2]"},
        {"41;1,2,3|42;1,0|51;", 5, 1, "[]", "[]"},
        {"41;3;9", 4, 1, "[3]", "[]"},     // parts after a second ";" are ignored
        {"41|42;2", 4, 1, "none", "[]"},   // a piece without ";" is skipped
        {"x;3", 0, 0, "[3]", "[]"},        // a key that is no number files under level 0 step 0
        {"41;a", 4, 1, "[]", "[1]"},       // a star that is no number lights the big star
        {"-41;2", -4, -1, "[2]", "[]"},    // both parts truncate toward zero
    };
    for (const Case& c : cases) {
        // The object is thrown away before Data() fetches it again, because lit big stars outlive
        // a new text and would leak from one case into the next.
        PadDataManager::DisposAll();
        Pad_TransferData& d = Data();
        d.InitServerTransferStarData(c.text);
        EXPECT_EQ(Lit(d, c.level, c.step), c.small) << c.text;
        EXPECT_EQ(Big(d, c.level), c.big) << c.text;
    }
}

TEST_F(TransferData, ALaterTextRebuildsSmallStarsAndKeepsBigStars) {
    Pad_TransferData& d = Data();
    d.InitServerTransferStarData("41;1,2|42;1,0");
    d.InitServerTransferStarData("41;1");
    EXPECT_EQ(Lit(d, 4, 1), "[1]");
    EXPECT_EQ(Lit(d, 4, 2), "none") << "the small-star map is rebuilt";
    EXPECT_EQ(Big(d, 4), "[2]") << "a big star once lit stays lit";
    // An empty text still rebuilds: level 4 loses its whole small-star entry, so the query returns
    // null.
    d.InitServerTransferStarData("");
    EXPECT_EQ(d.GetServerTransferStarData(4), nullptr);
    EXPECT_EQ(Big(d, 4), "[2]");
}

TEST_F(TransferData, AReplyRecordsItsStarOnceAndPostsToThePanel) {
    Rows();
    Pad_TransferData& d = Data();
    Com::Message::S_TRANSFER_LEVEL_STAR msg;
    msg.set_type(1);
    msg.set_zzlevel(4);
    msg.set_orderlevel(1);
    msg.set_starlevel(2);
    d.OnTransferUpLevelMsgReturn(msg);
    // The same reply twice adds star 2 once, yet each arrival posts 40288 and then 40289.
    d.OnTransferUpLevelMsgReturn(msg);
    EXPECT_EQ(Lit(d, 4, 1), "[2]");
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40288, 40289, 40288, 40289}));
    msg.set_type(2);
    d.OnTransferUpLevelMsgReturn(msg);
    EXPECT_EQ(Big(d, 4), "[1]") << "a big star is its step";
    // Type 7 records no star, but it still replaces the cached message and posts its pair, so the
    // four replies make eight ids.
    msg.set_type(7);
    msg.set_orderlevel(3);
    d.OnTransferUpLevelMsgReturn(msg);
    EXPECT_EQ(Lit(d, 4, 3), "none");
    EXPECT_EQ(Big(d, 4), "[1]");
    ASSERT_NE(d.CacheServerStarMsg, nullptr) << "any type refreshes the cache";
    EXPECT_EQ(d.CacheServerStarMsg->orderlevel(), 3);
    EXPECT_EQ(ui.ids.size(), 8u);
}

TEST_F(TransferData, RedDotsMarkTheNextTransferWhoseStepCanStillBeLit) {
    Rows();
    Pad_TransferData& d = Data();
    role.exp = 60;
    role.exp_pool = 40;  // together exactly a star's 100
    role.ZzLevel = 6;
    EXPECT_TRUE(d.CheckSingleRed());
    EXPECT_EQ(d.RedTransferLevel, (Ints{7})) << "only the transfer just above the role's level";

    role.ZzLevel = 4;
    d.InitServerTransferStarData("41;1,2,3");
    EXPECT_FALSE(d.CheckSingleRed()) << "every star of the step is lit";
    EXPECT_TRUE(d.RedTransferLevel.empty());

    role.ZzLevel = 7;  // the chart of level 7 has one step, numbered 2
    EXPECT_FALSE(d.CheckSingleRed());

    role.ZzLevel = 5;
    // Two pieces with the same key add to each other: 51 gets stars 1 and 2 from the first and its
    // big star from the second.
    d.InitServerTransferStarData("51;1,2|51;0");  // step 1 done with its big star: step 2 next
    role.exp = 0;
    role.exp_pool = 0;
    EXPECT_FALSE(d.CheckSingleRed()) << "step 2's stars cost what the role lacks";
    bag[9101] = 5;
    EXPECT_TRUE(d.CheckSingleRed());
    EXPECT_EQ(d.RedTransferLevel, (Ints{6}));

    role.level = 14;
    bag.clear();
    // The level check comes before the list is cleared, so a false answer does not by itself mean
    // that RedTransferLevel is empty.
    EXPECT_FALSE(d.CheckSingleRed());
    EXPECT_EQ(d.RedTransferLevel, (Ints{6})) << "below level 15 the list stays as it was";
}

TEST_F(TransferData, TheBigStarShownIsTheFirstUnlitOrElseTheFirst) {
    Rows();
    Pad_TransferData& d = Data();
    const auto step = [&d](int32_t level) {
        const TranferStarData* s = d.GetNowShowServerBigStarInfo(level);
        return s && s->base_transfer_star ? s->base_transfer_star->STAR_ORDER_LEVEL : -1;
    };
    EXPECT_EQ(step(5), 1) << "no lit list";
    d.InitServerTransferStarData("51;0");
    EXPECT_EQ(step(5), 2);
    // Big stars add up across texts, so after 51 and 52 both steps are lit and the choice falls
    // back to step 1.
    d.InitServerTransferStarData("52;0");
    EXPECT_EQ(step(5), 1) << "every big star lit";
    EXPECT_EQ(step(4), -1) << "a level without big stars";
    EXPECT_EQ(d.GetBigStarDataByStep(6, 2)->base_transfer_star->TRANSFER_STAR_ID, 26);
    EXPECT_EQ(d.GetBigStarDataByStep(6, 3), nullptr);
}

TEST_F(TransferData, TheTransferIconFollowsTheSystemOpenEntryOfTheTransferLevel) {
    // Each entry reads player level, transfer level, task: a role at transfer level 4 is held to
    // 50,4,500, so it needs level 50 and task 500 or later.
    Store<T_base_systemopen>("systemOpenContainer",
                             "MENU_ID,OPENVALUE,PANELNAME\n"
                             "43,\"10,0,0;20,1,0;30,2,0;40,3,0;50,4,500;60,5,0;70,6,0;80,7,0\",Pad_Transfer\n");
    Pad_TransferData& d = Data();
    struct Case {
        int32_t zz, level, mission, gameTask;
        bool shown;
    };
    const Case cases[] = {
        {8, 99, 999, 999, false},  // no entry for the last transfer
        {4, 49, 999, 999, false},  // below the entry's level
        {4, 50, 501, 0, true},     // past the entry's task
        {4, 50, 500, 499, false},  // at the task, the task data behind it
        {4, 50, 500, 500, true},
        {0, 10, 0, 0, true},
    };
    for (const Case& c : cases) {
        role.ZzLevel = c.zz;
        role.level = uint32_t(c.level);
        role.cur_mission_id = c.mission;
        MissionData::Instance().GameTaskID = c.gameTask;
        EXPECT_EQ(d.CheckTransferAppShow(), c.shown) << c.zz << " " << c.level << " " << c.mission << " " << c.gameTask;
    }
    // The last case left a role for which the icon is shown, so the missing table is what turns
    // the answer to false.
    LoadConfigManager::ResetTables();
    role.ZzLevel = 0;
    EXPECT_FALSE(d.CheckTransferAppShow()) << "no systemopen list";
}

TEST_F(TransferData, TableQueriesFollowTheRolesCareerAndLevels) {
    Rows();
    Pad_TransferData& d = Data();
    ASSERT_NE(d.NowTransferData(), nullptr);
    EXPECT_EQ(d.NowTransferData()->size(), 8u);
    EXPECT_EQ(d.NotSelectTransferData()->Keys(), (Ints{11, 12}));
    // zslevel picks the transfer rows (3 gives 103, then 104), while the star queries below follow
    // ZzLevel, still 4 from the fixture.
    role.zslevel = 3;
    EXPECT_EQ(d.CurrentTransPro()->TRANSFER_ID, 103);
    EXPECT_EQ(d.NextTransPro()->TRANSFER_ID, 104);
    EXPECT_EQ(d.NowTransferStar()->Keys(), (Ints{1}));
    EXPECT_EQ(d.GetTransferStarDataByStep(1)->Keys(), (Ints{1, 2, 3}));
    ASSERT_NE(d.NowBigStar(), nullptr);
    EXPECT_EQ(d.NowBigStar()->size(), 0u) << "level 4 has no big star";
    role.ZzCAREER = 99;
    EXPECT_EQ(d.NowTransferData(), nullptr);
    EXPECT_EQ(d.NowTransferStar(), nullptr);
    PlayerManager::characterInfo = nullptr;
    EXPECT_EQ(d.NotSelectTransferStar(), nullptr);
    EXPECT_FALSE(d.CheckSingleRed());
}

}  // namespace
