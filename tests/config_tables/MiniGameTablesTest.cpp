// Refit level maps shared by ids, and the mini-game tables' keys.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_dragon_treasury.h"
#include "config/tables/T_base_msrefit.h"
#include "config/tables/T_base_tiku.h"

using namespace config_tables_test;

namespace {

TEST(MsRefit, LevelMapsStartWhereALevelRepeats) {
    struct Case {
        const char* rows;  // ID,LEVEL
        std::vector<std::vector<int32_t>> levelsById;  // in Dic's key order
        bool shared;  // every id on the same level map
    } cases[] = {
        {"1,1\n1,2\n2,1\n2,2\n", {{1, 2}, {1, 2}}, false},
        {"1,1\n1,2\n2,3\n2,4\n", {{1, 2, 3, 4}, {1, 2, 3, 4}}, true},
        {"1,1\n2,1\n1,1\n", {{1}, {1}}, false},
    };
    for (const Case& k : cases) {
        auto c = Build<T_base_msrefitContainer, T_base_msrefit>(std::string("ID,LEVEL\n") + k.rows);
        ASSERT_EQ(c->Dic.size(), k.levelsById.size()) << k.rows;
        size_t i = 0;
        for (const auto& [id, levels] : c->Dic) EXPECT_EQ(levels->Keys(), k.levelsById[i++]) << k.rows << id;
        EXPECT_EQ(*c->Dic.Find(1) == *c->Dic.Find(2), k.shared) << k.rows;
        EXPECT_EQ(c->dic, nullptr) << "nothing once loaded";
    }
    // Each id reaches the rows of its own first map: id 1 keeps its first row, never the third.
    auto c = Build<T_base_msrefitContainer, T_base_msrefit>("ID,LEVEL,NAME\n1,1,a\n2,1,b\n1,1,c\n");
    EXPECT_EQ((*(*c->Dic.Find(1))->Find(1))->NAME, "a");
    EXPECT_EQ((*(*c->Dic.Find(2))->Find(1))->NAME, "b");
    EXPECT_EQ(c->Dic.Find(3), nullptr);
    EXPECT_TRUE((Build<T_base_msrefitContainer, T_base_msrefit>("ID,LEVEL\n")->Dic.empty()));
}

TEST(MiniGameKeys, TextKeysAndNumberKeys) {
    auto dice = Build<T_base_dragon_treasuryContainer, T_base_dragon_treasury>("ID,POS\n7,1\n7,2\n");
    EXPECT_EQ(dice->dict.Get("7")->POS, 2);
    EXPECT_EQ(dice->list.size(), 2u);
    EXPECT_EQ(dice->dict.Get("07"), nullptr);
    auto quiz = Build<T_base_tikuContainer, T_base_tiku>("ID,QUESTION\n7,q\n");
    EXPECT_EQ(quiz->dict.Get(7)->QUESTION, "q");
}

}  // namespace
