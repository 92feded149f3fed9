// The realm and bed tables as the prestige panel, its pages and the red rules read them, and the
// split config they are built from.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PrestigeFixture.h"
#include "config/tables/extras/BedData.h"
#include "config/tables/extras/RealmData.h"
#include "ui/PadDataManager.h"

using prestige_test::Prestige;

namespace {

// Checks how the prestige data object combines the realm and bed tables with the role's state into
// the entries and groups shown to the player. A test loads rows through the fixture, sets
// role.wuxunId or role.BedList, calls InitPrestogeData or InitBedData and compares the maps that
// were built. Those maps are snapshots, so a later change of the role shows only after another
// build. Plain and Keys copy the results into standard containers for comparison by value. The
// last test reads the split config directly.
std::map<int32_t, float> Plain(const PrestigeAttMap& m) {
    std::map<int32_t, float> out;
    for (const auto& [k, v] : m) out[k] = v;
    return out;
}

// Keys come out in the container's own iteration order, so a comparison with a vector checks that
// order as well as the set of keys.
template <class M>
std::vector<int32_t> Keys(const M& m) {
    std::vector<int32_t> out;
    for (const auto& [k, v] : m) out.push_back(k);
    return out;
}

class Tables : public Prestige {};

TEST_F(Tables, TheRegistryHoldsOnePrestigeObjectRenewedWithEmptyTables) {
    auto* data = PadDataManager::Get<Pad_PrestigeData>("PadPrestigeData");
    ASSERT_NE(data, nullptr);
    // Instance() and the registry must give the same object; two copies would let the panel and
    // the red rules see different states.
    EXPECT_EQ(&Pad_PrestigeData::Instance(), data);
    EXPECT_EQ(data->PadName, "Pad_Prestige");
    EXPECT_EQ(data->PadMemu, "prestige");
    Realms();
    data->PrestogeData();
    ASSERT_FALSE(data->ShowPrestigData.empty());
    // Moves the role so that a rebuild would be visible: it would mark realm 3 as the current
    // selection.
    role.wuxunId = 3;
    data->PrestogeData();
    EXPECT_FALSE(data->AllPrestigData.At(3).IsCurSelect) << "built tables are kept";
    // The object behind data is renewed here, so the checks that follow fetch it again through
    // Instance() and leave the old pointer alone.
    PadDataManager::Dispos();
    EXPECT_TRUE(Pad_PrestigeData::Instance().AllPrestigData.empty());
    EXPECT_TRUE(Pad_PrestigeData::Instance().PrestigeDailyReceive == false);
}

TEST_F(Tables, ARoleBeforeItsFirstRealmHasNoActiveEntry) {
    Properties();
    Realms();
    // wuxunId has not been set in this test, so no realm counts as reached.
    Data().InitPrestogeData();
    const auto& all = Data().AllPrestigData;
    // Four table rows give five entries, because key 0 is added for a role without a realm.
    ASSERT_EQ(Keys(all), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // ShowActive marks exactly the unreached first levels of their sub-realms.
    const std::map<int32_t, bool> showActive = {{1, true}, {2, false}, {3, true}, {4, true}};
    for (const auto& [id, shown] : showActive) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(all.At(id).IsActive);
        EXPECT_FALSE(all.At(id).IsCurSelect);
        EXPECT_EQ(all.At(id).ShowActive, shown);
    }
    // Realm 1 is the next step of the entry under key 0, named after the first row.
    const PrestigeDetialData& none = all.At(0);
    EXPECT_EQ(none.PrestigId, 1);
    EXPECT_EQ(none.PrestingName, "RealmName.iron");
    EXPECT_EQ(none.PrestingColor, "RealmName.ironcolor");
    EXPECT_EQ(none.CurLevel, 0);
    EXPECT_TRUE(none.CurAtt.empty());
    // The sub-realm of the first row holds realms 1 and 2, hence 2.
    EXPECT_EQ(none.MaxLevel, 2);
    EXPECT_EQ(none.NextPrestigId, 1);
    ASSERT_TRUE(none.NextExtraAddAtt);
    // With no current attributes to subtract, the gain is all of realm 1: 100 of attribute 1 and
    // 10 of attribute 3.
    EXPECT_EQ(Plain(*none.NextExtraAddAtt), (std::map<int32_t, float>{{1, 100}, {3, 10}}));
    EXPECT_EQ(none.NeedLevel, 10);
    EXPECT_EQ(none.NeedExp, 100);
    EXPECT_EQ(none.NeedGold, 500);
    EXPECT_EQ(none.NeedPrestigeValue, 50);
    // Groups by TYPE, sub-realms by SUB_TYPE with their ids in table order; none learned.
    const auto& groups = Data().ShowPrestigData;
    ASSERT_EQ(Keys(groups), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(groups.At(1).GroupName, "RealmGroupName.1");
    EXPECT_EQ(groups.At(1).Child.At(1).IdList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(groups.At(1).Child.At(2).IdList, (std::vector<int32_t>{3}));
    // Sub-realm ids run on across groups: group 2 starts with sub-realm 3, not 1.
    EXPECT_EQ(groups.At(2).Child.At(3).IdList, (std::vector<int32_t>{4}));
    EXPECT_FALSE(groups.At(1).IsLearn || groups.At(2).IsLearn);
}

TEST_F(Tables, EntriesCarryTheirAttributesAndTheNextRealmsNeeds) {
    Properties();
    Realms();
    role.wuxunId = 2;
    Data().InitPrestogeData();
    const auto& all = Data().AllPrestigData;
    // A realm is active when its id is at or below the role's, so with wuxunId 2 the first two are
    // and the third is not.
    EXPECT_TRUE(all.At(1).IsActive && all.At(2).IsActive && !all.At(3).IsActive);
    EXPECT_TRUE(all.At(2).IsCurSelect && !all.At(1).IsCurSelect);
    // One reached realm is enough for a group to count as learned; realm 3 of the same group is
    // still ahead.
    EXPECT_TRUE(Data().ShowPrestigData.At(1).IsLearn);
    EXPECT_FALSE(Data().ShowPrestigData.At(2).IsLearn);

    const PrestigeDetialData& two = all.At(2);
    EXPECT_EQ(two.GroupId, 1);
    EXPECT_EQ(two.Privilege, 5);
    EXPECT_EQ(two.CurLevel, 2);
    EXPECT_EQ(two.MaxLevel, 2);
    // Realm 2 gives 150 of attribute 1 and 7 of attribute 4. Weighted by 2 and 10 points each,
    // that makes 300 + 70 = 370.
    EXPECT_EQ(two.Combpt, 150 * 2 + 7 * 10);
    // Realm 1 -> 2 drops attribute 3 and adds 4: the new one in full, the dropped one not listed.
    ASSERT_TRUE(all.At(1).NextExtraAddAtt);
    EXPECT_EQ(Plain(*all.At(1).NextExtraAddAtt), (std::map<int32_t, float>{{1, 50}, {4, 7}}));
    // Realm 3 minus realm 2, attribute by attribute: attribute 1 rises by 50 and attribute 4 by 2,
    // so only the increase is listed and not the full value.
    EXPECT_EQ(Plain(*two.NextExtraAddAtt), (std::map<int32_t, float>{{1, 50}, {4, 2}}));
    // Needs are stored on the realm before the one they belong to: entry 3 carries what realm 4
    // asks for.
    EXPECT_EQ(all.At(3).NeedAchivement, 77);
    EXPECT_EQ(all.At(3).NeedExp, 0);

    // The highest realm: no next, every need 0.
    const PrestigeDetialData& top = all.At(4);
    EXPECT_EQ(top.NextPrestigId, 0);
    // Left unset and not empty, so a reader must test it before dereferencing.
    EXPECT_FALSE(top.NextExtraAddAtt);
    EXPECT_EQ(top.NeedPrestigeValue + top.NeedLevel + top.NeedGold + top.NeedExp + top.NeedAchivement, 0);
}

TEST_F(Tables, OddRealmTables) {
    const std::string header =
        "REALM_ID,LEVEL,NAME,NEED_LEVEL,NEED_EXP,EXP_ADD,NEED_GOLD,NEED_WUXUN,PRO,TYPE,SUB_TYPE,ACHIEVEMENT_ID,"
        "PRIVILEGE_ID,DAILY_REWARD_ID,LINK\n";
    {
        SCOPED_TRACE("without realm 1 the entry under key 0 has no next");
        Realms(header + "2,1,a,1,1,0,1,1,\"1,5\",1,1,0,0,0,0\n3,2,b,1,1,0,1,1,\"1,6\",1,1,0,0,0,0\n");
        Data().InitPrestogeData();
        const PrestigeDetialData& none = Data().AllPrestigData.At(0);
        // The entry takes its identity from the first row, whatever its id, but its next step is
        // realm 1 by id. With only ids 2 and 3 that lookup finds nothing.
        EXPECT_EQ(none.PrestigId, 2);
        EXPECT_EQ(none.NextPrestigId, 0);
        EXPECT_FALSE(none.NextExtraAddAtt);
    }
    {
        SCOPED_TRACE("a repeated realm id: the last row's values, the first row's attributes");
        Realms(header + "1,1,a,10,1,0,1,1,\"1,100\",1,1,0,0,0,0\n1,1,b,99,1,0,1,1,\"1,999\",1,1,0,0,0,0\n");
        Data().InitPrestogeData();
        EXPECT_EQ(Keys(Data().AllPrestigData), (std::vector<int32_t>{0, 1}));
        // The two rows differ in NEED_LEVEL (10, then 99) and in PRO (100, then 999). The needs
        // come from the later row.
        EXPECT_EQ(Data().AllPrestigData.At(0).NeedLevel, 99);
        // The attributes come from the split config, which keeps the first text of an id, so 100
        // stays and 999 is ignored.
        EXPECT_EQ(Plain(Data().AllPrestigData.At(1).CurAtt), (std::map<int32_t, float>{{1, 100}}));
    }
    {
        SCOPED_TRACE("no rows: only the default entry");
        Realms(header);
        Data().InitPrestogeData();
        ASSERT_EQ(Keys(Data().AllPrestigData), (std::vector<int32_t>{0}));
        // A table that exists but has no rows still yields key 0, with no realm behind it.
        EXPECT_EQ(Data().AllPrestigData.At(0).PrestigId, 0);
        EXPECT_TRUE(Data().ShowPrestigData.empty());
    }
    {
        SCOPED_TRACE("no realm table: nothing built");
        LoadConfigManager::ResetTables();
        Data().InitPrestogeData();
        // Not even key 0 remains: the default entry left by the previous block is gone as well.
        EXPECT_TRUE(Data().AllPrestigData.empty());
    }
}

TEST_F(Tables, RealmStrIsTheColouredNameOrNothing) {
    Realms();
    // The colour comes first, then the name in square brackets, then the closing [-].
    EXPECT_EQ(Pad_PrestigeData::GetRealmStr(1), "RealmName.ironcolor[RealmName.iron][-]");
    // An id without a row gives an empty string, so a caller can append the result without a
    // check.
    EXPECT_EQ(Pad_PrestigeData::GetRealmStr(9), "");
    EXPECT_EQ(Pad_PrestigeData::GetRealmStr(0), "");
}

TEST_F(Tables, TheBedListAnswersWithTheEarliestPairOfAGroup) {
    // Each pair is group, then bed; here group 3 is listed twice.
    role.BedList = {{3, 301}, {3, 302}};
    EXPECT_EQ(Data().GetHasId(3), 301);
    EXPECT_EQ(Data().GetHasId(5), 0);
    EXPECT_TRUE(Data().IsBedActive(301));
    // This looks at every pair, so bed 302 counts although GetHasId never returns it for the
    // group.
    EXPECT_TRUE(Data().IsBedActive(302));
    EXPECT_FALSE(Data().IsBedActive(501));
}

TEST_F(Tables, BedEntriesAndGroups) {
    Realms();
    Beds();
    // Only the group's second bed is listed, which separates what is judged by group from what is
    // judged by bed.
    role.BedList = {{3, 302}};
    Data().InitBedData();
    const auto& beds = Data().AllBedData;
    ASSERT_EQ(Keys(beds), (std::vector<int32_t>{301, 302, 501}));
    const PrestigeBedDetailData& first = beds.At(301);
    EXPECT_EQ(first.GroupId, 3);
    EXPECT_EQ(first.BedName, "BedGroupName.3");
    EXPECT_EQ(Plain(first.Att), (std::map<int32_t, float>{{1, 50}}));
    EXPECT_EQ(first.NeedGold, 100);
    EXPECT_EQ(LoadConfigManager::BedContainer->SplitData->GetSplitData(301), nullptr) << "an empty cost";
    EXPECT_EQ(first.ModelBedID, 5001);
    // Bed 301 is learned although the role's list names only 302 of the same group.
    EXPECT_TRUE(first.IsLearn);
    // The needs are the next level's, its item the first cost group's.
    EXPECT_FALSE(first.Max);
    EXPECT_EQ(first.NeedLevel, 20);
    EXPECT_EQ(first.NeedPrestige, 40);
    EXPECT_EQ(first.NeedPrestigeId, 2);
    EXPECT_EQ(first.NeedItem, 1001);
    // Bed 302 costs two groups of items, and only the first, four of item 1001, reaches the entry;
    // the 1002 group is left out.
    EXPECT_EQ(first.NeedCount, 4);
    // No bed follows 302 in its group, so it is marked Max and its needs stay at 0.
    EXPECT_TRUE(beds.At(302).Max);
    EXPECT_EQ(beds.At(302).NeedLevel, 0);
    // A cost of two groups ("1001,5;1002,3") leaves the row's own cost at 0.
    EXPECT_EQ(beds.At(501).CostItem, 0);
    EXPECT_EQ(beds.At(501).CostNum, 0);
    EXPECT_FALSE(beds.At(501).IsLearn);

    const auto& groups = Data().ShowBedData;
    ASSERT_EQ(Keys(groups), (std::vector<int32_t>{3, 5}));
    const PrestigeBedGooup& three = groups.At(3);
    EXPECT_EQ(three.ChildIds, (std::vector<int32_t>{301, 302}));
    EXPECT_EQ(three.BedGroupName, "BedGroupName.3");
    EXPECT_EQ(three.UnlockprestigeId, 1);
    // Colour, name and [-] again, but without the square brackets that GetRealmStr puts around the
    // name.
    EXPECT_EQ(three.UnlockCondition, "at RealmName.ironcolorRealmName.iron[-]");
    EXPECT_EQ(groups.At(5).UnlockCondition, "") << "realm 9 has no row";
    // Owned at its second bed: shown at that bed, locked by its first until the next refresh.
    EXPECT_EQ(three.CurBedId, 302);
    EXPECT_TRUE(three.IsLock);
    // With no bed owned in the group, its first bed is the one shown.
    EXPECT_EQ(groups.At(5).CurBedId, 501);
    Data().InitBedData();
    EXPECT_FALSE(Data().ShowBedData.At(3).IsLock);
    EXPECT_TRUE(Data().ShowBedData.At(5).IsLock);
    // The second argument is the current level: from level 1 the next bed is 302, and from level
    // 2, the top, there is none.
    EXPECT_EQ(Data().GetNextIdData(3, 1)->BED_ID, 302);
    EXPECT_EQ(Data().GetNextIdData(3, 2), nullptr);
}

TEST_F(Tables, SplitConfigKeepsEachIdsFirstText) {
    Realms();
    Beds(std::string(prestige_test::kBeds) + "301,3,dup,1,1,\"7,7\",\"9,9\",1,3,,0,1,5001,0\n");
    const BedData& beds = *LoadConfigManager::BedContainer->SplitData;
    // The first row's cost is empty: the repeated row's is the first text the id has.
    ASSERT_NE(beds.GetSplitData(301), nullptr);
    EXPECT_EQ((*beds.GetSplitData(301))[0].data, (std::vector<int32_t>{7, 7}));
    ASSERT_NE(beds.GetProSplitData(301), nullptr);
    // Here the first row did have a text, so the repeated row's "9,9" is ignored.
    EXPECT_EQ((*beds.GetProSplitData(301))[0].data, (std::vector<int32_t>{1, 50}));
    ASSERT_NE(beds.GetSplitData(302), nullptr);
    EXPECT_EQ(beds.GetSplitData(302)->size(), 2u);
    EXPECT_EQ(beds.GetSplitData(302, 1)->data, (std::vector<int32_t>{1002, 1}));
    // An index past the last group gives null, as does an unknown id with an index, so callers
    // need one check for both.
    EXPECT_EQ(beds.GetSplitData(302, 2), nullptr);
    EXPECT_EQ(beds.GetSplitData(999, 0), nullptr);

    const RealmData& realms = *LoadConfigManager::RealmContainer->SplitData;
    ASSERT_NE(realms.GetSplitData(2), nullptr);
    // The stored index is the group's zero-based place in the text, the same number used to look
    // it up.
    EXPECT_EQ(realms.GetSplitData(2, 1)->index, 1);
    EXPECT_EQ(realms.GetSplitData(2, 1)->data, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(realms.GetSplitData(2, 2), nullptr);
    EXPECT_EQ(realms.GetSplitData(9), nullptr);
}

}  // namespace
