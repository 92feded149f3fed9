// Reward records read into bag items for a role of career 2, sex 1, camp 0.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"

#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameDataManager.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildLinks.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;

// 601 and 602 are both level 60, quality 4, sub-type 2 equipment for the role; 603 is the same
// for career 1 only. 501 is a fashion of the other sex, 502 one for everyone. 7001 is a skill book.
constexpr const char* kItems =
    "ITEM_ID,NAME,LEVEL,CAREER,SEX,CAMP,TYPE,SUB_TYPE,QUALITY,ZZ_LEVEL,EFFECT_VALUE\n"
    "100,草药,1,0,2,2,1,0,1,0,0\n"
    "101,铁矿,1,0,2,2,1,0,1,0,0\n"
    "603,剑,60,1,2,2,6000,2,4,0,0\n"
    "601,刀,60,2,2,2,6100,2,4,0,0\n"
    "602,长刀,60,0,1,2,6000,2,4,0,0\n"
    "501,女装,1,0,0,2,9000,0,1,0,0\n"
    "502,衣,1,0,2,2,9000,0,1,0,0\n"
    "7001,秘籍,1,0,2,2,11000,11001,1,3,9\n";

// ClanData keeps its equipment and fashion lists between calls, built for whichever role asked
// first. The fixture drops them before and after each case, and they hold pointers to item rows,
// so they must not survive a change of table either.
class RewardRecords : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        ClanData::ClearEquipList();
        ClanData::ClearFashionClipList();
        role.CAREER = 2;
        role.sex = 1;
        role.camp = 0;
        PlayerManager::characterInfo = &role;
        Store<T_base_item>("ItemContainer", kItems);
        // Row 300 has three records split by semicolons: a readable one, one of kind 9 that yields
        // no item, and a bound one with a count of 3.
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REWARD\n200,\"1,100,1\"\n300,\"1,101,2;9,9,9;1,100,3,1\"\n");
    }
    void TearDown() override {
        ClanData::ClearEquipList();
        ClanData::ClearFashionClipList();
        PlayerManager::characterInfo = nullptr;
        StoredTables::TearDown();
    }
    // The returned braces hold two iterators, not two strings: a pointer to const char* doesn't
    // convert to std::string, so the vector's range constructor is chosen. F({}) gives a record
    // with no fields.
    static std::vector<std::string> F(std::initializer_list<const char*> f) { return {f.begin(), f.end()}; }
    RoleInfo role;
};

// hasRow false still means an item object exists: either its id is missing from the table, or it
// is the empty item with id 0. No Want at all means a null pointer.
struct Want {
    int32_t id, num, binding;
    bool hasRow;
};

// Field order by kind: an item is kind, id, count and an optional binding; equipment is kind,
// level, quality, sub-type, count, binding; a fashion is kind, one or more candidate ids, count,
// binding. The fashion record 4,502,1 is too short because count and binding would leave no
// candidate.
TEST_F(RewardRecords, StringRecordsByKind) {
    struct Case {
        const char* what;
        std::vector<std::string> record;
        std::optional<Want> want;  // none: no item
    } cases[] = {
        {"item, binding unset", F({"1", "100", "5"}), Want{100, 5, 0, true}},
        {"item, bound", F({"1", "100", "5", "1"}), Want{100, 5, 1, true}},
        {"item missing from the table keeps id and count", F({"1", "999", "2"}), Want{999, 2, 0, false}},
        {"item record too short", F({"1", "100"}), std::nullopt},
        {"item count not a number", F({"1", "100", "x"}), std::nullopt},
        {"currency without a count", F({"0", "1"}), std::nullopt},
        {"equipment: first fitting row in table order", F({"3", "60", "4", "2", "1", "1"}), Want{601, 1, 1, true}},
        {"equipment kind 10 reads the same", F({"10", "60", "4", "2", "3", "0"}), Want{601, 3, 0, true}},
        {"equipment without a fitting row: the empty item", F({"3", "70", "4", "2", "1", "1"}), Want{0, 0, 0, false}},
        {"equipment record too short", F({"3", "60", "4", "2", "1"}), std::nullopt},
        {"fashion: the first candidate that fits", F({"4", "501", "502", "1", "0"}), Want{502, 1, 0, true}},
        {"fashion without a fitting candidate", F({"4", "501", "1", "0"}), std::nullopt},
        {"fashion record too short", F({"4", "502", "1"}), std::nullopt},
        {"skill book through the config parser", F({"2", "3", "9", "4", "1"}), Want{7001, 4, 1, true}},
        {"a kind nobody reads", F({"77", "1", "1"}), std::nullopt},
        {"no fields", F({}), std::nullopt},
    };
    // For 3,60,4,2,1,1 the table is walked in order: 603 is for career 1, so 601 is taken although
    // 602 fits as well. For 4,501,502,1,0 the first candidate is of the other sex, so 502 wins.
    // The skill book 2,3,9 matches 7001 through ZZ_LEVEL 3 and EFFECT_VALUE 9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BagItemPtr item = ClanData::GetBagItem(c.record, false);
        if (!c.want) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemId, c.want->id);
        EXPECT_EQ(item->Num, c.want->num);
        EXPECT_EQ(item->IsBinding, c.want->binding);
        EXPECT_EQ(item->ItemConfig != nullptr, c.want->hasRow);
        if (item->ItemConfig) EXPECT_EQ(item->ItemConfig->ITEM_ID, c.want->id);
    }
}

TEST_F(RewardRecords, NumberRecordsMatchTheTextsExceptAFashionMissIsTheEmptyItem) {
    BagItemPtr equip = ClanData::GetBagItem(std::vector<int32_t>{3, 60, 4, 2, 1, 1});
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->ItemId, 601);
    BagItemPtr fashion = ClanData::GetBagItem(std::vector<int32_t>{4, 501, 502, 1, 0});
    ASSERT_NE(fashion, nullptr);
    EXPECT_EQ(fashion->ItemId, 502);
    // The same record as text gives null. Here a miss is an object with id 0 and count 0, so a
    // null check alone doesn't detect it.
    BagItemPtr miss = ClanData::GetBagItem(std::vector<int32_t>{4, 501, 1, 0});
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->ItemId, 0);
    EXPECT_EQ(miss->Num, 0);
}

// The count is copied as text for the kinds read directly, so 05 stays 05, while the parser kind
// goes through a number and turns 04 into 4. An empty string means the record was read but has no
// row to name; no value means nothing was read.
TEST_F(RewardRecords, DescriptionsNameTheItemWithTheCountAsWritten) {
    struct Case {
        const char* what;
        std::vector<std::string> record;
        std::optional<std::string> want;
    } cases[] = {
        {"item", F({"1", "100", "05"}), "草药:05\n"},
        {"item missing from the table", F({"1", "999", "5"}), ""},
        {"equipment", F({"3", "60", "4", "2", "2", "1"}), "刀:2\n"},
        {"equipment without a row", F({"3", "70", "4", "2", "2", "1"}), ""},
        {"fashion", F({"4", "501", "502", "1", "0"}), "衣:1\n"},
        {"parser kind: its parsed count", F({"2", "3", "9", "04", "1"}), "秘籍:4\n"},
        {"parser kind reading nothing", F({"2", "8", "8", "1", "1"}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClanData::GetRewdDes(c.record), c.want);
    }
}

TEST_F(RewardRecords, RewardListsPickTheFirstPartFittingTheRole) {
    // Writes -1 for a null entry so that its place in the list stays visible.
    const auto ids = [](const std::optional<std::vector<BagItemPtr>>& items) {
        std::vector<int32_t> out;
        for (const BagItemPtr& i : items.value()) out.push_back(i ? i->ItemId : -1);
        return out;
    };
    // One id: its row's records in order, an unreadable record as an empty entry.
    EXPECT_EQ(ids(ClanData::GetBagItems("300")), (std::vector<int32_t>{101, -1, 100}));
    // With several parts, each is id, career, sex, where career 0 and sex 2 fit everyone. The bare
    // 100 is passed over, 200 is for career 1, and 300,2,1 matches the role.
    EXPECT_EQ(ids(ClanData::GetBagItems("100;200,1,2;300,2,1")), (std::vector<int32_t>{101, -1, 100}));
    // Both parts fit and the first wins, giving row 200's single item.
    EXPECT_EQ(ids(ClanData::GetBagItems("200,0,2;300,2,1")), (std::vector<int32_t>{100}));
    // Neither part fits: career 1 in the first, sex 0 in the second. No match and an unknown id
    // both give no value, not an empty list.
    EXPECT_EQ(ClanData::GetBagItems("200,1,2;300,2,0"), std::nullopt);
    EXPECT_EQ(ClanData::GetBagItems("404"), std::nullopt);
    EXPECT_EQ(ClanData::GetItemByID("404"), std::nullopt);
}

TEST_F(RewardRecords, ItemListsFollowTheRoleTheyWereBuiltForUntilDropped) {
    const auto ids = [](const std::vector<const T_base_item*>& rows) {
        std::vector<int32_t> out;
        for (const T_base_item* r : rows) out.push_back(r->ITEM_ID);
        return out;
    };
    EXPECT_EQ(ids(ClanData::GetEquipList()), (std::vector<int32_t>{601, 602}));
    EXPECT_EQ(ids(ClanData::GetFashionOrEquipClipList()), (std::vector<int32_t>{601, 602, 502}));
    // Now 603 would fit and 601 and 602 would not, yet the next call still returns the list built
    // earlier.
    role.CAREER = 1;
    role.sex = 0;
    EXPECT_EQ(ids(ClanData::GetEquipList()), (std::vector<int32_t>{601, 602})) << "kept for the first role";
    // Drops the equipment list alone. The combined list is kept separately, so two lines on it
    // still holds the first role's rows.
    ClanData::ClearEquipList();
    EXPECT_EQ(ids(ClanData::GetEquipList()), (std::vector<int32_t>{603}));
    EXPECT_EQ(ids(ClanData::GetFashionOrEquipClipList()), (std::vector<int32_t>{601, 602, 502}));
    // The role's data reset drops both, so the next role gets its own.
    InstallGuildLinks();
    GameDataManager::Dispos();
    // Career 1 and sex 0 select 603 and the fashion 501; 502 fits either sex.
    EXPECT_EQ(ids(ClanData::GetFashionOrEquipClipList()), (std::vector<int32_t>{603, 501, 502}));
}

}  // namespace
