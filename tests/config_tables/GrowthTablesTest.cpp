// Transfer rows and stars, realms, be-stronger grades and ranges, beds and titles.
#include <gtest/gtest.h>


#include "TableFixture.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_bed_point.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/T_base_stronger.h"
#include "config/tables/T_base_stronger_requirement.h"
#include "config/tables/T_base_title.h"
#include "config/tables/T_base_title_requirement.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/T_base_transfer_star.h"
#include "engine/Log.h"
#include "config/tables/extras/BedData.h"
#include "config/tables/extras/RealmData.h"
#include "config/tables/extras/TranferStarData.h"
#include "config/tables/extras/TransferData.h"

using namespace config_tables_test;
using Ints = std::vector<int32_t>;
using Requirements = T_base_stronger_requirementContainer;

namespace {

// Checks how rows become nested maps, split texts and score or rank ranges, and which of several
// rows with the same key each lookup keeps. Most tests build one container from CSV text and query
// it directly; Ranges does this for requirement rows and adds their header. The realm test also
// installs a language callback. The marriage tests depend on the shared store, because the
// conditions are gathered from the stored title table on first request.
std::unique_ptr<Requirements> Ranges(const char* rows) {
    return Build<Requirements, T_base_stronger_requirement>(std::string("KEY,REQUIREMENT\n") + rows);
}

TEST(StrongerRequirement, GradeOfAScoreRatio) {
    auto c = Ranges(
        "1,\"[0,0.5)\"\n"
        "2,\"(0.5,0.8]\"\n"
        "3,[0.8\n"
        "2,[100\n"            // a known key changes nothing
        "4,\"0.1],0.2]\"\n"  // no interval: only the first value, as a closed lower bound
        "5,0.3\n");           // no bracket: the bound parsed just before it
    struct Case {
        float score;
        int32_t key;
    };
    // Several ranges can hold for one score, and the earlier row wins. 0.49 fits keys 1 and 4 and
    // gives 1. 0.5 is shut out by the open ends of keys 1 and 2, so it falls to key 4, which holds
    // from 0.1 up. -1 fits only key 5, which holds up to 0.2.
    const Case cases[] = {{0.0f, 1}, {0.49f, 1}, {0.5f, 4}, {0.51f, 2}, {0.8f, 2}, {0.81f, 3}, {1000.0f, 3},
                          {-1.0f, 5}};
    for (const Case& k : cases) {
        const T_base_stronger_requirement* row = c->GetRequireResult(k.score);
        ASSERT_NE(row, nullptr) << k.score;
        EXPECT_EQ(row->KEY, k.key) << k.score;
    }
    // Score 0 lies below both bounds, 10 and 5. The fallback goes by KEY and not by position,
    // since the row of KEY 1 comes second.
    EXPECT_EQ(Ranges("2,[10\n1,[5\n")->GetRequireResult(0.0f)->KEY, 1) << "in no range: the row of KEY 1";
    EXPECT_EQ(c->GetNowRequireInfo(2), 0.5f);
    // The value belongs to the next higher key: key 3 starts at 0.8, which is also where key 2
    // ends.
    EXPECT_EQ(c->GetNextRequireInfo(2), 0.8f);
    EXPECT_EQ(c->GetNowRequireInfo(4), 0.1f);
    EXPECT_EQ(c->GetSplitRequireByKey(4)->type, Requirements::RequireType::LeftClose);
    EXPECT_EQ(c->GetNowRequireInfo(5), 0.2f) << "the upper bound of key 4 was parsed last";
    EXPECT_EQ(c->GetSplitRequireByKey(5)->type, Requirements::RequireType::RightClose);
    EXPECT_EQ(c->GetNextRequireInfo(5), 0.0f) << "no key above the highest";
    // An unknown key gives 0, the same number as a real bound of 0. The null result of
    // GetSplitRequireByKey tells the two apart.
    EXPECT_EQ(c->GetNowRequireInfo(9), 0.0f);
    EXPECT_EQ(c->GetRequireByKey(2)->REQUIREMENT, "(0.5,0.8]") << "the first row of a key is kept";
    EXPECT_EQ(c->GetSplitRequireByKey(9), nullptr);
    EXPECT_EQ(c->GetRequireByKey(9), nullptr);
}

TEST(StrongerRequirement, BoundsAndFallbacks) {
    // Before any bracket the scratch bound is LeftClose 0, so an unbracketed first row holds for 0 up.
    auto c = Ranges("7,5\n8,[5]\n");
    EXPECT_EQ(c->GetRequireResult(0.0f)->KEY, 7);
    EXPECT_EQ(c->GetRequireResult(-0.5f), nullptr) << "no range holds and there is no KEY 1";
    EXPECT_EQ(c->GetNowRequireInfo(8), 0.0f) << "only one bracket is removed, \"5]\" is no number";
    // A range made by hand tests RequireFunc without any parsing. With both ends open, 1 and 2
    // themselves are outside and 1.5 is inside.
    Requirements::TwoSplitRequire open;
    open.type = Requirements::RequireType::LeftOpenRightOpen;
    open.One = 1;
    open.two = 2;
    EXPECT_FALSE(Requirements::RequireFunc(1.0f, open));
    EXPECT_TRUE(Requirements::RequireFunc(1.5f, open));
    EXPECT_FALSE(Requirements::RequireFunc(2.0f, open));
    open.type = static_cast<Requirements::RequireType>(9);
    EXPECT_TRUE(Requirements::RequireFunc(-100.0f, open)) << "an unknown type holds always";
    Requirements::SplitRequireBase bare;
    bare.type = Requirements::RequireType::LeftOpenRightClose;
    EXPECT_FALSE(Requirements::RequireFunc(0.0f, bare)) << "a range without bounds holds nothing";
}

TEST(Transfer, NestedRowsAndSplitTexts) {
    // In PREVIEW_ICON, semicolons separate sections and bars separate groups within the first one.
    // Row 10 therefore has the suit groups 101,102 and 201,202 and the skill group 301,302, while
    // 401 is not used.
    auto c = Build<T_base_transfer_proContainer, T_base_transfer_pro>(
        "TRANSFER_ID,CAREER,TRANSFER_CARR,LEVEL,PRO,PREVIEW_ICON\n"
        "10,1,2,3,\"5,50;6,60\",\"101,102|201,202;301,302;401\"\n"
        "10,1,2,4,\"7,70\",\"9|9;9\"\n"
        "11,1,3,1,,\n"
        "12,2,2,1,,\"1,2\"\n");
    // The map is nested by CAREER, then TRANSFER_CARR, then LEVEL. The innermost Find returns a
    // pointer to the stored row pointer, hence the extra dereference.
    EXPECT_EQ((*c->Dic.Find(1)->Find(2)->Find(4))->LEVEL, 4);
    EXPECT_EQ(c->Dic.Find(1)->Keys(), (Ints{2, 3}));
    EXPECT_EQ(c->Dic.Find(3), nullptr);
    const TransferData& d = *c->SplitData;
    EXPECT_EQ(d.GetSplitSuitData(10)->size(), 2u) << "the first row of an id wins";
    EXPECT_EQ(d.GetSplitSuitData(10, 1)->data, (Ints{201, 202}));
    // The index follows the semicolon section and not the place among the bars: the second suit
    // group still has 0, and the skill group below has 1.
    EXPECT_EQ(d.GetSplitSuitData(10, 1)->index, 0);
    EXPECT_EQ(d.GetSplitSuitData(10, 2), nullptr);
    EXPECT_EQ(d.GetSplitSkillData(10)->data, (Ints{301, 302})) << "only the second section is the skill";
    EXPECT_EQ(d.GetSplitSkillData(10)->index, 1);
    EXPECT_EQ((*d.GetProSplitData(10))[1].data, (Ints{6, 60}));
    EXPECT_EQ(d.GetSplitSuitData(11), nullptr) << "an empty text stores nothing";
    EXPECT_EQ(d.GetProSplitData(11), nullptr);
    // Without a semicolon the whole text is the first section, so there is one suit group and no
    // skill.
    EXPECT_EQ(d.GetSplitSuitData(12, 0)->data, (Ints{1, 2}));
    EXPECT_EQ(d.GetSplitSkillData(12), nullptr);
    // Two ids with the same career, transfer and level collide in the nested map, and the build
    // throws instead of replacing a row. The extra parentheses keep the comma between the template
    // arguments from splitting the macro argument.
    EXPECT_THROW((Build<T_base_transfer_proContainer, T_base_transfer_pro>(
                     "TRANSFER_ID,CAREER,TRANSFER_CARR,LEVEL\n1,1,2,3\n2,1,2,3\n")),
                 std::exception);
}

TEST(TransferStar, FirstStarOfAPositionKeepsIt) {
    // STAR_LEVEL 0 marks a big star, held once per step; other levels go into the small map of
    // their step. Rows 3 and 4 repeat the places of rows 2 and 1 and are not taken into those
    // maps.
    auto c = Build<T_base_transfer_starContainer, T_base_transfer_star>(
        "TRANSFER_STAR_ID,TRANSFER_CARR,ZZ_LEVEL,STAR_ORDER_LEVEL,STAR_LEVEL,POS,POS_ORDER,PRO\n"
        "1,5,2,1,0,,\"30,40\",\n"
        "2,5,2,1,1,\"10,20\",,\"3,7;4,8\"\n"
        "3,5,2,1,1,\"11,21\",,\n"
        "4,5,2,1,0,,\"31,41\",\n"
        "5,5,2,2,0,\"1,2,3\",x,\n");
    // The plain dict still holds all five rows, including the two that found their star position
    // occupied.
    ASSERT_EQ(c->dict.size(), 5u);
    const auto& small = *c->dicSmall.Find(5)->Find(2)->Find(1);
    ASSERT_EQ(small.size(), 1u);
    const TranferStarData& s = **small.Find(1);
    EXPECT_EQ(s.base_transfer_star->TRANSFER_STAR_ID, 2);
    EXPECT_FALSE(s.bBigStar);
    EXPECT_EQ(s.SmallStarPosData.x, 10.0f);
    EXPECT_EQ(s.SmallStarPosData.y, 20.0f);
    EXPECT_EQ(s.proSplit[1].data, (Ints{4, 8}));
    const TranferStarData& big = **c->dicBig.Find(5)->Find(2)->Find(1);
    EXPECT_TRUE(big.bBigStar);
    EXPECT_EQ(big.base_transfer_star->TRANSFER_STAR_ID, 1);
    EXPECT_EQ(big.BigStarPosData.y, 40.0f);
    ASSERT_NE(c->dicSmall.Find(5)->Find(2)->Find(2), nullptr) << "a big star opens its step's small map";
    EXPECT_TRUE(c->dicSmall.Find(5)->Find(2)->Find(2)->empty());
    const TranferStarData& odd = **c->dicBig.Find(5)->Find(2)->Find(2);
    // A position needs exactly two parts. Both "1,2,3" and "x" leave the coordinates at 0 without
    // failing the load.
    EXPECT_EQ(odd.SmallStarPosData.x, 0.0f) << "three parts are no position";
    EXPECT_EQ(odd.BigStarPosData.x, 0.0f);
    EXPECT_TRUE(odd.proSplit.empty());
}

class RealmNames : public StoredTables {
protected:
    // The callback installed by the test captures a local variable by reference, so it must be
    // removed before later code can ask for a text.
    void TearDown() override {
        common::GameTexts::SetLanguage(nullptr);
        StoredTables::TearDown();
    }
};

TEST_F(RealmNames, NameFromTheLanguageGroupAndSplitAttributes) {
    int asked = 0;
    common::GameTexts::SetLanguage([&](std::string_view group, std::string_view key) {
        ++asked;
        return std::string(group) + ":" + std::string(key);
    });
    // Realm 1 has two rows that are used differently: the name comes from the last one, r1b, and
    // the split attributes from the first, "1,10;2,20".
    auto c = Build<T_base_realmContainer, T_base_realm>(
        "REALM_ID,NAME,PRO\n1,r1,\"1,10;2,20\"\n2,r2,\n1,r1b,\"9,9\"\n");
    EXPECT_EQ(c->GetRealmName(1), "RealmName:r1b");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c->GetRealmName(3), "");
    EXPECT_EQ(asked, 1) << "a missing realm does not consult the language table";
    EXPECT_EQ(c->SplitData->GetSplitData(1, 1)->data, (Ints{2, 20})) << "the first row of an id keeps its groups";
    EXPECT_EQ(c->SplitData->GetSplitData(1, 2), nullptr);
    EXPECT_EQ(c->SplitData->GetSplitData(2), nullptr) << "an empty text stores nothing";
}

TEST(Bed, SplitCostsAndAttributesAndPointsByText) {
    // Costs and attributes claim an id separately. The first row of bed 1 has no cost, so "7,1"
    // comes from the second row, while its attributes "3,30" stay and "4,40" is ignored.
    auto c = Build<T_base_bedContainer, T_base_bed>(
        "BED_ID,COST_ITEM,PRO\n1,,\"3,30\"\n1,\"7,1\",\"4,40\"\n2,\"8,2;;9,3\",\n");
    const BedData& d = *c->SplitData;
    EXPECT_EQ(d.GetSplitData(1, 0)->data, (Ints{7, 1})) << "an empty cost did not claim the id";
    EXPECT_EQ((*d.GetProSplitData(1))[0].data, (Ints{3, 30}));
    EXPECT_EQ(d.GetSplitData(2)->size(), 3u);
    // The empty piece between the two semicolons counts as a group holding a single 0, so "9,3"
    // keeps position 2.
    EXPECT_EQ(d.GetSplitData(2, 1)->data, (Ints{0}));
    EXPECT_EQ(d.GetSplitData(2, 3), nullptr);
    EXPECT_EQ(d.GetProSplitData(2), nullptr);
    auto p = Build<T_base_bed_pointContainer, T_base_bed_point>("id,x,y\n7,1,2\n");
    EXPECT_EQ(p->dict.Get("7")->y, 2);
    EXPECT_EQ(p->dict.Get("07"), nullptr);
}

TEST(Stronger, RowsByTypeAndSubtype) {
    // ID 3 is used under two types. Grouping by TYPE and SUBTYPE keeps both rows, whereas
    // NormalDic goes by ID alone and holds only the later one, of type 4.
    auto c = Build<T_base_strongerContainer, T_base_stronger>(
        "ID,TYPE,SUBTYPE\n1,2,1\n2,2,3\n3,2,1\n3,4,1\n");
    const auto& rows = *c->dict.Find(2)->Find(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->ID, 3);
    EXPECT_EQ(c->dict.Keys(), (Ints{2, 4}));
    EXPECT_EQ(c->NormalDic.Get(3)->TYPE, 4);
    EXPECT_EQ(c->dict.Find(3), nullptr);
}

TEST(Title, FirstRowByIdAndMarriageTitles) {
    auto c = Build<T_base_titleContainer, T_base_title>("TITLE_ID,SUB_TYPE,NAME\n1,3,a\n2,1,b\n1,3,c\n");
    EXPECT_EQ(c->GetTitle(1)->NAME, "a");
    EXPECT_EQ(c->dict.Get(1)->NAME, "c");
    EXPECT_EQ(c->GetTitle(5), nullptr);
    const auto& marry = c->GetMarryList();
    // The list takes each row with SUB_TYPE 3, repeated ids included, so both rows of title 1 are
    // in it.
    ASSERT_EQ(marry.size(), 2u);
    EXPECT_EQ(&c->GetMarryList(), &c->MarryTitlelist);
    EXPECT_EQ(c->GetMarryList().size(), 2u) << "built once";
}

TEST(TitleRequirement, RankTitles) {
    // The second number of the first NEED_PAR entry is the lowest rank and that of the second
    // entry the highest: "1,1;1,3" covers ranks 1 to 3.
    auto c = Build<T_base_title_requirementContainer, T_base_title_requirement>(
        "REQUIREMENT_ID,TITLE_ID,NEED_PAR,RANK_TYPE\n"
        "1,100,\"1,1;1,3\",5\n"
        "2,101,\"1,2;1,10\",5\n"
        "3,102,\"1,4\",6\n"
        "4,103,,0\n"
        "5,104,\"1;3,10\",8\n");
    struct Case {
        int32_t type, rank, title;
    };
    // Ranks 2 and 3 fit both rows of type 5, and the earlier row wins; rank 4 is left to title
    // 101. Type 6 has the range 4 to 0, which no rank fits. Types 0 and 8 have the range 0 to 0,
    // so only rank 0 matches. A result of 0 means no title.
    const Case cases[] = {{5, 1, 100}, {5, 3, 100}, {5, 4, 101}, {5, 10, 101}, {5, 11, 0}, {5, 0, 0},
                          {6, 0, 0}, {6, 4, 0}, {0, 0, 103}, {7, 1, 0}, {8, 0, 104}, {8, 5, 0}, {8, 10, 0}};
    for (const Case& k : cases) EXPECT_EQ(c->GetRankTitleId(k.type, k.rank), k.title) << k.type << "/" << k.rank;
    EXPECT_EQ(c->RankTitleData.Find(6)->front().MinRank, 4);
    EXPECT_EQ(c->RankTitleData.Find(6)->front().MaxRank, 0) << "a missing second entry leaves 0";
    // A first entry without its rank leaves both 0: the second entry is not read.
    EXPECT_EQ(c->RankTitleData.Find(8)->front().MinRank, 0);
    EXPECT_EQ(c->RankTitleData.Find(8)->front().MaxRank, 0);
    EXPECT_EQ(c->GetSuitData(101)->REQUIREMENT_ID, 2);
    EXPECT_EQ(c->GetSuitData(999), nullptr);
}

TEST_F(StoredTables, MarriageConditionsOfEveryMarriageTitle) {
    // The title table must be stored before the conditions are first requested, because it decides
    // which titles are included.
    Store<T_base_title>("TitleContainer", "TITLE_ID,SUB_TYPE\n50,3\n51,1\n52,3\n");
    auto c = Build<T_base_title_requirementContainer, T_base_title_requirement>(
        "REQUIREMENT_ID,TITLE_ID,NEED_PAR\n1,50,\"1,520;2\"\n2,51,\"9\"\n");
    engine::LogCapture log;
    // Building the container leaves the conditions unset; the first call to GetMarryActContidion
    // fills them and logs titles without a requirement.
    EXPECT_FALSE(c->MarryActContidion.has_value());
    const auto& map = c->GetMarryActContidion();
    EXPECT_EQ(map.Keys(), (Ints{50, 52}));
    const auto* cond = c->GetAcitveConditio(50);
    ASSERT_NE(cond, nullptr);
    ASSERT_EQ(cond->size(), 2u);
    // These are text entries, so the index is the number of pieces, here "1" and "520", and the
    // number list stays empty.
    EXPECT_EQ((*cond)[0].index, 2);
    EXPECT_EQ((*cond)[0].dataStr, (std::vector<std::string>{"1", "520"}));
    EXPECT_TRUE((*cond)[0].data.empty());
    EXPECT_TRUE(c->GetAcitveConditio(52)->empty()) << "a marriage title without a requirement row";
    EXPECT_TRUE(log.Contains("52 has no requirement row"));
    // Title 51 does have a requirement row, but its SUB_TYPE is 1, so it is left out.
    EXPECT_EQ(c->GetAcitveConditio(51), nullptr);
    EXPECT_EQ(&c->GetMarryActContidion(), &map) << "kept once built";
}

TEST_F(StoredTables, MarriageConditionsWithoutTitles) {
    auto c = Build<T_base_title_requirementContainer, T_base_title_requirement>("REQUIREMENT_ID,TITLE_ID\n1,50\n");
    // With no title table stored by this test, the result is an empty map and not a failure, even
    // though title 50 has a requirement row.
    EXPECT_TRUE(c->GetMarryActContidion().empty());
    EXPECT_EQ(c->GetAcitveConditio(50), nullptr);
}

}  // namespace
