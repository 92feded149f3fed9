// Set bonuses and equipment ids, grouping lists of the holy equipment tables.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_g_info.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_suit.h"
#include "config/tables/T_base_starability_level.h"
#include "engine/Log.h"

using namespace config_tables_test;

namespace {

// Rows with the same SUIT_ID are merged: suit 1 collects ids 11 and 12 from its first row and 13
// from its second. The first number of a PRO entry is the count under which the bonus is kept.
TEST(Suit, BonusesIdsAndPiecesWorn) {
    engine::LogCapture log;
    auto c = Build<T_base_suitContainer, T_base_suit>(
        "SUIT_ID,SUIT_TYPE,UNIT_ID,PRO\n"
        "1,7,\"11,12\",\"4,100,50,0;2,101,5,1;4,102,9,0\"\n"
        "1,7,13,\"6,103\"\n"
        "2,8,,\n");
    EXPECT_EQ(*c->GetSuitAllEqpId(1), (std::vector<int32_t>{11, 12, 13}));
    // An empty UNIT_ID reads as the single id 0, while an empty PRO below gives an empty map.
    EXPECT_EQ(*c->GetSuitAllEqpId(2), (std::vector<int32_t>{0}));
    EXPECT_EQ(c->GetSuitAllEqpId(3), nullptr);
    const auto* bonuses = c->GetSuitAllPro(1);
    ASSERT_NE(bonuses, nullptr);
    EXPECT_EQ(bonuses->Keys(), (std::vector<int32_t>{4, 2, 6}));
    EXPECT_EQ((*bonuses->Find(4))[1].data, (std::vector<int32_t>{4, 102, 9, 0}));
    // "6,103" has two values, so it is filled up with zeros to four and logged, not dropped.
    EXPECT_EQ((*bonuses->Find(6))[0].data, (std::vector<int32_t>{6, 103, 0, 0}));
    EXPECT_TRUE(log.Contains("fewer than four values"));
    EXPECT_TRUE(c->GetSuitAllPro(2)->empty());

    // Collects the bonuses whose count is no more than 4: two for 4 and one for 2, leaving out the
    // one for 6.
    const auto* worn = c->GetSuitProByOpenNum(1, 4);
    ASSERT_NE(worn, nullptr);
    ASSERT_EQ(worn->size(), 3u);
    EXPECT_EQ((*worn)[2].index, 2) << "counts in first-seen order";
    // Each call refills the same list, so what worn points to has changed after this line. A
    // caller that needs a result beyond the next call must copy it.
    EXPECT_EQ(c->GetSuitProByOpenNum(1, 1)->size(), 0u);
    EXPECT_EQ(c->GetSuitProByOpenNum(1, 1), worn) << "one shared result list";
    EXPECT_EQ(c->GetSuitProByOpenNum(3, 4), nullptr);
    EXPECT_EQ(c->dictType.Find(7)->size(), 2u);
}

TEST(HolyEquipment, GroupingListsAndStrictStarLevels) {
    auto g = Build<T_base_g_infoContainer, T_base_g_info>("G_ID,SUB_TYPE\n1,3\n2,4\n3,3\n");
    EXPECT_EQ(g->dict.Find(3)->size(), 2u);
    EXPECT_EQ(g->dict.Find(5), nullptr);
    auto h = Build<T_base_huancaiContainer, T_base_huancai>("HUANCAI_ID,POS\n1,2\n2,2\n");
    EXPECT_EQ(h->dicts.Find(2)->size(), 2u);
    auto s = Build<T_base_starability_levelContainer, T_base_starability_level>("STAR_ID,LEVEL\n2,7\n");
    // The key is the star id times 1000 plus the level: 2 and 7 give 2007. A repeated pair stops
    // the load.
    EXPECT_NE(s->dic.Get(2007), nullptr);
    EXPECT_THROW((Build<T_base_starability_levelContainer, T_base_starability_level>("STAR_ID,LEVEL\n2,7\n2,7\n")),
                 std::exception);
}

}  // namespace
