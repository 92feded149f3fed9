// The split texts of the three mount tables as their containers keep them, and the red-dot
// records of the mounts.
#include <cstdint>
#include <optional>
#include <vector>

#include "MountFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/extras/MountData.h"
#include "config/tables/extras/MountRecombineData.h"
#include "config/tables/extras/MountStarData.h"
#include "features/mount/MountInfoRed.h"
#include "features/mount/MountRed.h"

namespace mounttest {
namespace {

using Groups = std::vector<std::vector<int32_t>>;

// The groups' values, or none for an absent entry.
std::optional<Groups> Values(const std::vector<ConfigStringDataBase>* groups) {
    // A null pointer means no entry at all, which the tests keep apart from an entry whose list is
    // empty: the first compares equal to std::nullopt, the second to Groups{}.
    if (!groups) return std::nullopt;
    Groups out;
    for (size_t i = 0; i < groups->size(); ++i) {
        // Each group carries its own position, so a list that skipped or reordered groups fails
        // here even when its data looks right.
        EXPECT_EQ((*groups)[i].index, int32_t(i));
        out.push_back((*groups)[i].data);
    }
    return out;
}

class MountSplit : public MountFixture {};

// Checks the activation costs keyed by mount id. The cost cells are quoted because they hold
// commas themselves; ";" separates groups and "," the numbers inside one.
TEST_F(MountSplit, MountCostsKeepTheFirstRowAndCountEmptyPieces) {
    Store<T_base_mount>("MountContainer", "MOUNT_ID,COST_ITEM\n"
                                          "1,\"1001,2;1002,5\"\n"
                                          "2,\"1001,2;\"\n"
                                          "3,\n"
                                          "1,\"9999,9\"\n"
                                          "4,\"x,3\"\n");
    const MountData& split = *LoadConfigManager::MountContainer->SplitData;
    struct Case {
        int32_t id;
        std::optional<Groups> groups;
    };
    // For mount 1, "1001,2;1002,5" becomes group 0 {1001, 2} and group 1 {1002, 5}; the later 9999
    // row leaves both untouched. Mount 9 has no row and reads like mount 3, whose cost is blank.
    const Case cases[] = {
        {1, Groups{{1001, 2}, {1002, 5}}},  // a second row of mount 1 replaces nothing
        {2, Groups{{1001, 2}, {0}}},        // the trailing ";" gives a group of one 0
        {3, std::nullopt},                // no cost, no entry
        {4, Groups{{0, 3}}},                // a value that is not a number reads as 0
        {9, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Values(split.GetSplitData(c.id)), c.groups) << c.id;
    // The two-argument form picks one group by its zero-based position. The assertion stops the
    // test before the next line reads through the pointer.
    ASSERT_NE(split.GetSplitData(1, 1), nullptr);
    EXPECT_EQ(split.GetSplitData(1, 1)->data, (std::vector<int32_t>{1002, 5}));
    // Mount 1 has groups 0 and 1, so position 2 is just past the end and gives null.
    EXPECT_EQ(split.GetSplitData(1, 2), nullptr);
}

TEST_F(MountSplit, WashCostsLeaveAnEmptyListOnlyForTheFirstRowOfAMount) {
    // Lookups go by mount and level, not by REC_ID. Mount 7 has two blank costs to compare, and
    // mount 8 has level 1 twice, where the later row replaces the earlier, unlike the activation
    // costs.
    Store<T_base_mount_recombine>("MountRecombineContainer", "REC_ID,MOUNT_ID,REC_LEVEL,COST_ITEM\n"
                                                             "1,7,1,\n"
                                                             "2,7,2,\n"
                                                             "3,7,3,\"2001,4\"\n"
                                                             "4,8,1,\"2001,1\"\n"
                                                             "5,8,1,\"2002,2\"\n");
    const MountRecombineData& split = *LoadConfigManager::MountRecombineContainer->SplitData;
    // Levels 1 and 2 of mount 7 are both blank, but only level 1, its first row, leaves an empty
    // list; level 2 leaves no entry.
    EXPECT_EQ(Values(split.GetSplitData(7, 1)), Groups{});
    EXPECT_EQ(Values(split.GetSplitData(7, 2)), std::nullopt);
    EXPECT_EQ(Values(split.GetSplitData(7, 3)), (Groups{{2001, 4}}));
    EXPECT_EQ(Values(split.GetSplitData(8, 1)), (Groups{{2002, 2}}));  // the last row of a level wins
    EXPECT_EQ(Values(split.GetSplitData(9, 1)), std::nullopt);
}

TEST_F(MountSplit, StarRowsOfMountFiveKeepCostsAndAttributesByLevel) {
    // One row feeds two lookups, costs from COST_ITEM and attributes from PRO, so either can be
    // blank on its own, as PRO is at level 2 of mount 5.
    Store<T_base_mount_star>("MountStarContainer", "ID,MOUNT_ID,MOUNT_STAR_LEVEL,COST_ITEM,PRO\n"
                                                   "1,5,1,\"10101,2;10102,1\",\"1,100;3,10\"\n"
                                                   "2,5,2,\"10101,3\",\n"
                                                   "3,6,1,,\n");
    const MountStarData& split = *LoadConfigManager::MountStarContainer->SplitData;
    EXPECT_EQ(Values(split.GetItemSplitData(5, 1)), (Groups{{10101, 2}, {10102, 1}}));
    EXPECT_EQ(Values(split.GetProSplitData(5, 1)), (Groups{{1, 100}, {3, 10}}));
    EXPECT_EQ(Values(split.GetItemSplitData(5, 2)), (Groups{{10101, 3}}));
    EXPECT_EQ(Values(split.GetProSplitData(5, 2)), std::nullopt);
    // The first row of a mount leaves empty lists behind.
    EXPECT_EQ(Values(split.GetProSplitData(6, 1)), Groups{});
    EXPECT_EQ(Values(split.GetItemSplitData(6, 1)), Groups{});
    // Mount 5 has no row for level 3.
    EXPECT_EQ(Values(split.GetProSplitData(5, 3)), std::nullopt);
}

TEST(MountRedRecords, ActivationWinsOwnershipGatesThePageDots) {
    struct Case {
        bool canActive, isActive;
        std::vector<bool> btns;
        bool red;
    };
    const Case cases[] = {
        {true, false, {}, true},
        {false, false, {true, true}, false},
        {false, true, {}, false},
        {false, true, {false, false, true, false}, true},
        {false, true, {false, false, false, false}, false},
    };
    // With no mount records there is nothing to light the dot.
    MountRed all;
    EXPECT_FALSE(all.CanRed());
    int32_t id = 0;
    for (const Case& c : cases) {
        MountInfoRed r;
        r.CanActive = c.canActive;
        r.IsActive = c.isActive;
        // Button dots are keyed from 0. One lit button is enough, but only on an active mount:
        // {true, true} on an inactive one stays dark.
        for (size_t i = 0; i < c.btns.size(); ++i) r.BtnsReds.Set(int32_t(i), c.btns[i]);
        EXPECT_EQ(r.CanRed(), c.red) << id;
        // A holder with this single record must give the same answer as the record itself.
        MountRed one;
        one.RightMountReds.Set(++id, r);
        EXPECT_EQ(one.CanRed(), c.red) << id;
    }
}

}  // namespace
}  // namespace mounttest
