// Shared lookups, reward entries, derived lists and the price and level-up utilities, over
// tables built from hand-made bytes.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "config/CommomUtil.h"
#include "config/LevelupConstData.h"
#include "config/LoadConfigHelper.h"
#include "config/LoadConfigManager.h"
#include "config/TableRegistry.h"
#include "config/tables/T_base_common_num_price.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_item_package.h"
#include "config/tables/T_base_levelup_cost.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_tail.h"
#include "config/tables/T_base_title.h"
#include "engine/Log.h"

using config_test::Bytes;
using config_test::Fill;
using config_test::Table;
using Values = std::map<std::string, std::variant<int32_t, std::string>>;

namespace {

// Turns the name of a container field into its number in the table list. The macro expands to one
// comparison per table, against the field name as text, and 0 is returned when none matches.
int QueueNo(const char* field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// Encodes the rows in the column order of the description and hands them to StoreTable as if a
// file had arrived. The ASSERT leaves only this helper, so a calling test records the failure but
// runs on.
void Store(const char* field, const config::RecordDesc& d, const std::vector<Values>& rows) {
    Bytes b = Table(1, static_cast<int32_t>(rows.size()));
    for (auto& r : rows) Fill(b, d, r);
    ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo(field), b.b, field)) << field;
}

// Fills a few small tables whose rows refer to each other, so that one set serves reward entries,
// packages and the lists filtered by player.
class Lookups : public ::testing::Test {
protected:
    LoadConfigManager manager_;  // installs the general-value lookup
    void SetUp() override {
        LoadConfigManager::ResetTables();
        // The first value is the career: changing it from 1 to 3 later switches the title list
        // from 301 to 302.
        LoadConfigManager::currentPlayer = [] { return LoadConfigManager::PlayerFilter{1, 0, 1}; };
        Store("generalContainer", T_base_general::Desc(), {{{"KEY", std::string("coin_icon")}, {"VALUE", std::string("9001")}}});
        // Columns not named are 0 or empty. 7002 and 7003 differ only in CAMP, so a different
        // result for them comes from that column alone. 5555 and 7001 are left out on purpose, as
        // unknown ids for the tests.
        Store("ItemContainer", T_base_item::Desc(),
              {{{"ITEM_ID", 1001}, {"EFFECT_VALUE", 50}},
               {{"ITEM_ID", 9001}},
               {{"ITEM_ID", 7002}, {"TYPE", 9000}, {"CAREER", 0}, {"CAMP", 2}, {"SEX", 2}},
               {{"ITEM_ID", 7003}, {"TYPE", 9000}, {"CAREER", 0}, {"CAMP", -1}, {"SEX", 2}},
               {{"ITEM_ID", 4001}, {"SUB_TYPE", 11001}, {"ZZ_LEVEL", 2}, {"EFFECT_VALUE", 3}, {"CAMP", 1}},
               {{"ITEM_ID", 6001}, {"TYPE", 6000}, {"LEVEL", 10}, {"QUALITY", 4}, {"SUB_TYPE", 100}, {"CAREER", 1},
                {"CAMP", 2}, {"SEX", 0}},
               {{"ITEM_ID", 301}}});
        // Item 1001 has EFFECT_VALUE 50, which leads to this package. Its entries are a known
        // item, an unknown one, and a currency entry that resolves to 9001 through coin_icon.
        Store("ItemPackageContainer", T_base_item_package::Desc(),
              {{{"PACKAGE_ID", 50}, {"ITEM_INFO", std::string("1,1001,2;1,5555,1;0,1,7")}}});
        Store("TitleContainer", T_base_title::Desc(),
              {{{"TITLE_ID", 301}, {"CAREER", 1}, {"SEX", 2}}, {{"TITLE_ID", 302}, {"CAREER", 3}, {"SEX", 2}}});
    }
    void TearDown() override {
        LoadConfigManager::ResetTables();
        LoadConfigManager::currentPlayer = nullptr;
    }
};

}  // namespace

// With no tables at all, each lookup has to return its own miss value instead of reading a null
// container. For a price that is -1, so it cannot be confused with a price of 0.
TEST_F(Lookups, MissesBeforeTablesAreLoaded) {
    LoadConfigManager::ResetTables();
    EXPECT_EQ(LoadConfigManager::GetCommonConstant(11), 0);
    EXPECT_EQ(LoadConfigManager::GetGeneralConfig("ApplicationQuit"), nullptr);
    EXPECT_EQ(LoadConfigManager::GetSkillIcon(5), "sk_1005");
    EXPECT_EQ(CommomUtil::GetCommonNumPrice(2, 1, 1), -1);
    EXPECT_EQ(CommomUtil::GetCommonCopyNumTimes(1), 0);
}

TEST_F(Lookups, SkillIconFallsBackWhenTheRowIsMissing) {
    Store("SkillReleaseContainer", T_base_skill_release::Desc(), {{{"BASE_SKILL_ID", 7}, {"ICON", std::string("sk_7")}}});
    EXPECT_EQ(LoadConfigManager::GetSkillIcon(7), "sk_7");
    // The fallback is one fixed icon, not a name built from the skill id.
    EXPECT_EQ(LoadConfigManager::GetSkillIcon(8), "sk_1005");
}

TEST_F(Lookups, RewardEntries) {
    struct Case {
        const char* entry;
        bool found;
        int32_t id, type, num;
        bool bound;
        int32_t tiem;
    };
    // The first number selects the kind. Kind 0 takes its id from the general table, here 9001.
    // Kind 2 finds 4001 by ZZ_LEVEL 2 and EFFECT_VALUE 3, then reads amount 4 and bind flag 1.
    // Kind 3 finds 6001 by LEVEL 10, QUALITY 4 and SUB_TYPE 100. Kind 4 skips the unknown 7001 and
    // takes 7002, but rejects 7003 because of its camp. Kind 5 picks title 301, which fits career
    // 1, and returns the last field in Tiem with an amount of 0.
    const Case cases[] = {
        {"1,1001,5", true, 1001, 6, 5, false, 0},
        {"1,1001,5,1", true, 1001, 6, 5, true, 0},
        {"1,1001,5,1,0", true, 1001, 6, 5, false, 0},
        {"1,1001", false, 0, 0, 0, false, 0},
        {"1,5555,1", false, 0, 0, 0, false, 0},
        {"0,1,500", true, 9001, 0, 500, false, 0},
        {"2,2,3,4,1", true, 4001, 6, 4, true, 0},
        {"3,10,4,100,2,0,77", true, 6001, 6, 2, false, 0},
        {"4,7001,7002,1,1", true, 7002, 6, 1, true, 0},
        {"4,7003,1,1", false, 0, 0, 0, false, 0},
        {"4,7002", true, 7002, 6, 4, false, 0},  // the second-last field is the kind
        {"5,301,302,3600", true, 301, 17, 0, false, 3600},
        {"6,1,1", false, 0, 0, 0, false, 0},
        {"", false, 0, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        auto r = LoadConfigManager::GetItemInfoData(c.entry);
        // A wrong result ends the whole test here, since the fields of a missing entry cannot be
        // read; the trace names the entry concerned.
        ASSERT_EQ(r.has_value(), c.found);
        if (!r) continue;
        EXPECT_EQ(r->Id, c.id);
        EXPECT_EQ(r->Type, c.type);
        EXPECT_EQ(r->Num, c.num);
        EXPECT_EQ(r->IsBnd, c.bound);
        EXPECT_EQ(r->Tiem, c.tiem);
    }
    auto equip = LoadConfigManager::GetItemInfoData("3,10,4,100,2,0,77");
    EXPECT_EQ(equip->AttributeId, 77);
    // Text that is not a number throws, whereas the merely short entry 1,1001 above gives an empty
    // result.
    EXPECT_THROW(LoadConfigManager::GetItemInfoData("1,1001,x"), std::invalid_argument);
    EXPECT_THROW(LoadConfigManager::GetItemInfoData("2,2,3,4"), std::invalid_argument);  // no bind flag
}

TEST_F(Lookups, MissingItemIsLoggedForKindsThatResolveAnId) {
    engine::LogCapture log;
    // Storing the table again replaces the one from SetUp, so coin_icon now points at an item that
    // does not exist.
    Store("generalContainer", T_base_general::Desc(), {{{"KEY", std::string("coin_icon")}, {"VALUE", std::string("8888")}}});
    EXPECT_FALSE(LoadConfigManager::GetItemInfoData("0,1,5").has_value());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "物品配置表不包含8888"));
    // Cleared so that the count below covers only the second call, where the id stands in the
    // entry itself and its absence is not logged.
    log.Clear();
    EXPECT_FALSE(LoadConfigManager::GetItemInfoData("1,5555,1").has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(Lookups, ItemIdsAndPackages) {
    engine::LogCapture log;
    EXPECT_EQ(LoadConfigManager::GetItemID("1,1001"), 1001);
    EXPECT_EQ(LoadConfigManager::GetItemID("1,123"), 0);
    // Unlike GetItemInfoData, GetItemID does log an unknown item of kind 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(LoadConfigManager::GetItemID("4,5,7002"), 7002);
    EXPECT_EQ(LoadConfigManager::GetItemID("9,1"), 0);
    // Skill books, equipment and titles: only the pieces the kind reads must be there.
    struct IdCase {
        const char* data;
        int32_t id;  // -1: the description is refused
    };
    // Entries without amount or bind flag are enough here, although GetItemInfoData refuses
    // 2,2,3,4. A missing or unreadable piece throws, while a complete description that matches
    // nothing gives 0: 3,10,4 lacks the sub type, 3,10,4,101 names one that no item has. 5,302
    // gives 0 because that title needs career 3.
    for (const IdCase& c : {IdCase{"2,2,3", 4001}, IdCase{"2,2,3,4,1", 4001}, IdCase{"2,2,4", 0}, IdCase{"2,2", -1},
                            IdCase{"2,2,x", -1}, IdCase{"3,10,4,100", 6001}, IdCase{"3,10,4", -1},
                            IdCase{"3,10,4,101", 0}, IdCase{"5,302,301", 301}, IdCase{"5,302", 0}}) {
        SCOPED_TRACE(c.data);
        if (c.id < 0)
            EXPECT_THROW(LoadConfigManager::GetItemID(c.data), std::invalid_argument);
        else
            EXPECT_EQ(LoadConfigManager::GetItemID(c.data), c.id);
    }

    auto pack = LoadConfigManager::GetItemPackList(1001);
    ASSERT_EQ(pack.size(), 2u);  // the unknown item 5555 is left out
    EXPECT_EQ(pack[0].Id, 1001);
    EXPECT_EQ(pack[1].Id, 9001);
    // 9001 exists but its EFFECT_VALUE is 0 and leads to no package; 42 is not an item at all.
    // Both give an empty list.
    EXPECT_TRUE(LoadConfigManager::GetItemPackList(9001).empty());
    EXPECT_TRUE(LoadConfigManager::GetItemPackList(42).empty());
}

TEST_F(Lookups, DerivedListsFollowThePlayerUntilCleared) {
    auto ids = [](const auto& list) {
        std::vector<int32_t> v;
        for (auto* r : list) v.push_back(r->ITEM_ID);
        return v;
    };
    EXPECT_EQ(ids(LoadConfigManager::fashionClipList()), (std::vector<int32_t>{7002}));  // camp -1 never fits
    EXPECT_EQ(ids(LoadConfigManager::skilllBookList()), (std::vector<int32_t>{4001}));
    EXPECT_EQ(ids(LoadConfigManager::equipmentList()), (std::vector<int32_t>{6001}));
    ASSERT_EQ(LoadConfigManager::titleList().size(), 1u);
    // Replacing the player does not rebuild a list that has already been made, so ClearTitleData
    // has to follow a change of player.
    LoadConfigManager::currentPlayer = [] { return LoadConfigManager::PlayerFilter{3, 0, 1}; };
    EXPECT_EQ(LoadConfigManager::titleList()[0]->TITLE_ID, 301);  // cached
    LoadConfigManager::ClearTitleData();
    EXPECT_EQ(LoadConfigManager::titleList()[0]->TITLE_ID, 302);
}

TEST(CommomUtil, BitPositions) {
    struct Case {
        int32_t value, pos, want;
    };
    // Positions count from 1 at the lowest bit: 5 is binary 101, so positions 1 and 3 are set and
    // 2 is not. Position 32 is the sign bit and reads 0 even for -1, as does position 0. Position
    // 34 wraps round to position 2, the bit set in the value 2.
    for (auto c : {Case{5, 1, 1}, Case{5, 2, 0}, Case{5, 3, 1}, Case{-1, 32, 0}, Case{-1, 0, 0}, Case{-1, 31, 1},
                   Case{2, 34, 1}}) {
        EXPECT_EQ(CommomUtil::GetValueByPosition(c.value, c.pos), c.want) << c.value << " " << c.pos;
    }
}

TEST_F(Lookups, CommonPricesAndLevelUpGroups) {
    Store("CommonNumPriceContainer", T_base_common_num_price::Desc(),
          {{{"CATEGORY", 2}, {"TYPE", 1}, {"NUM", 1}, {"PRICE", 10}},
           {{"CATEGORY", 2}, {"TYPE", 1}, {"NUM", 2}, {"PRICE", 20}},
           {{"CATEGORY", 1}, {"TYPE", 1}, {"NUM", 3}, {"PRICE", 30}}});
    EXPECT_EQ(CommomUtil::GetCommonNumPrice(2, 1, 2), 20);
    EXPECT_EQ(CommomUtil::GetCommonNumPrice(2, 1, 3), -1);
    // The third row shares TYPE 1 but has CATEGORY 1. If it were included, the result would be 3,
    // whether rows were counted or the highest NUM taken.
    EXPECT_EQ(CommomUtil::GetCommonCopyNumTimes(1), 2);

    // Built directly instead of through Store, because SetData takes the parsed rows one by one.
    // The count of 4 must match the Fill calls below.
    Bytes b = Table(1, 4);
    Fill(b, T_base_levelup_cost::Desc(), {{"LEVEL", 1}, {"COST_ITEM", std::string("")}});
    Fill(b, T_base_levelup_cost::Desc(), {{"LEVEL", 1}, {"COST_ITEM", std::string("1001,5;1002,3")}});
    Fill(b, T_base_levelup_cost::Desc(), {{"LEVEL", 1}, {"COST_ITEM", std::string("9,9")}});
    Fill(b, T_base_levelup_cost::Desc(), {{"LEVEL", 2}, {"COST_ITEM", std::string("1,x;;3")}});
    ByteArray ba(b.b);
    T_base_levelup_costContainer table(ba);
    LevelupConstData split;
    for (const auto& r : table.list) split.SetData(r);
    ASSERT_NE(split.GetSplitData(1), nullptr);
    // Level 1 has three rows. The empty one does not claim the level, the second supplies two
    // groups, and 9,9 comes too late to replace or extend them.
    EXPECT_EQ(split.GetSplitData(1)->size(), 2u);
    EXPECT_EQ(split.GetSplitData(1, 1)->data, (std::vector<int32_t>{1002, 3}));
    EXPECT_EQ(split.GetSplitData(1, 2), nullptr);
    EXPECT_EQ(split.GetSplitData(2, 0)->data, (std::vector<int32_t>{1, 0}));
    // An empty group keeps its place and reads as a single 0; if it were dropped, index 1 would
    // hold the 3. In the group before it, the unreadable x becomes 0 as well.
    EXPECT_EQ(split.GetSplitData(2, 1)->data, (std::vector<int32_t>{0}));
    EXPECT_EQ(split.GetSplitData(3), nullptr);
}

TEST_F(Lookups, FacadeGloveTailAndWing) {
    Store("TailContainer", T_base_tail::Desc(), {{{"TAIL_LEVEL", 4}, {"MODEL_ID", 440}, {"TAIL_ITEMID", 441}}});
    // Both rows belong to QT_ID 2 and differ in LEVEL, so the result tells which level was used:
    // 250 and 251 for level 5, 200 and 201 for level 0.
    Store("GloveForgeContainer", T_base_quantao_forge::Desc(),
          {{{"ID", 1}, {"QT_ID", 2}, {"LEVEL", 5}, {"RIGHT_MODEL", 250}, {"SHOW_ITEM", 251}},
           {{"ID", 2}, {"QT_ID", 2}, {"LEVEL", 0}, {"RIGHT_MODEL", 200}, {"SHOW_ITEM", 201}}});
    // The value 2 selects the glove by QT_ID and the text lists its levels; the value 4 is the
    // tail level. The 9 comes back as the wing model unchanged, with no table behind it.
    std::vector<FacadeProperty> three = {{50, 2, ""}, {46, 0, "3,5,7"}, {36, 4, ""}, {62, 9, ""}};
    std::vector<FacadeProperty> two = {{50, 2, ""}, {46, 0, "3,5"}};
    int32_t glove = 0, tail = 0, wing = 0;
    LoadConfigHelper::GetItemIDByRepeatedField(three, glove, tail);
    EXPECT_EQ(glove, 251);
    EXPECT_EQ(tail, 441);
    LoadConfigHelper::GetModelIDByRepeatedField(three, glove, tail, wing);
    EXPECT_EQ(glove, 250);
    EXPECT_EQ(tail, 440);
    EXPECT_EQ(wing, 9);
    LoadConfigHelper::GetItemIDByRepeatedField(two, glove, tail);
    EXPECT_EQ(glove, 251);  // any number of levels
    // The same two levels that gave the level 5 item above lead to the level 0 model here, so the
    // item and the model of one glove can come from different rows.
    LoadConfigHelper::GetModelIDByRepeatedField(two, glove, tail);
    EXPECT_EQ(glove, 200);  // exactly three levels or all 0
    EXPECT_EQ(LoadConfigHelper::GetItemStyleByItemID(0), 0);
    // Only tail level 4 is stored, so level 5 has no row and gives 0.
    EXPECT_EQ(LoadConfigHelper::GetModleByITailLevel(5), 0);
}
