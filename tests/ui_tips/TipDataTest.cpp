// What the tips layer reads of the game: equipment slots, the item tip's layout, today's
// activities and the offline-award offer.
#include <gtest/gtest.h>

#include "world/entity/controller/WorldObjectLinks.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_item.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/equip/EquipConst.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/Pad_WelFareData.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipBase.h"
#include "world/entity/PlayerManager.h"

namespace {

// Chains two lookups: a sub type gives a server position, and that position gives the bag page
// slot. Sub type 1500, for example, goes to position 11 and from there to slot 2.
TEST(EquipSlots, SubTypesGoToTheirServerPositionAndBagPageSlot) {
    struct Case {
        int subType, svrPos, slot;
    };
    // Sub types 110 and 111 share position 17 and slot 15, so a position does not tell which sub
    // type it came from. The unknown 999 gives position 0, which in turn gives slot 0.
    for (const Case& c : std::vector<Case>{{100, 1, 1},   {1500, 11, 2},  {200, 2, 3},   {300, 3, 10},
                                           {600, 9, 13},  {110, 17, 15},  {111, 17, 15}, {1801, 18, 9},
                                           {2600, 110, 8}, {1900, 13, 7}, {999, 0, 0}}) {
        EXPECT_EQ(EquipConst::GetEquipSvrPosBySubType(c.subType), c.svrPos) << c.subType;
        EXPECT_EQ(EquipConst::GetEquipPosBySvrPos(c.svrPos), c.slot) << c.subType;
    }
    // The round trip holds for slots 1 to 15, which also proves that no two of them share a server
    // position.
    for (int slot = 1; slot <= 15; ++slot)
        EXPECT_EQ(EquipConst::GetEquipPosBySvrPos(EquipConst::GetEquipByIndex(slot)), slot) << slot;
    // Positions without a slot on the bag page answer 0, even though they lie between ones that
    // have a slot.
    for (int pos : {8, 12, 15, 16}) EXPECT_EQ(EquipConst::GetEquipPosBySvrPos(pos), 0) << pos;
    EXPECT_EQ(EquipConst::GetEquipByIndex(16), 0);
}

TEST(EquipSlots, SetPiecesAndSignetsHaveTheirOwnPositions) {
    // Set pieces run straight: 20001 to 40, 20010 to 49, and 20011 is past the end. Signets start
    // at 11001 with 120, but 11007 and 11011 trade places: counting on would give 126 and 130,
    // while the table expects 130 and 126.
    const std::map<int, int> cases = {{20001, 40}, {20010, 49}, {20011, 0}, {11001, 120}, {11006, 125},
                                      {11007, 130}, {11010, 129}, {11011, 126}, {11000, 0},  {100, 0}};
    for (const auto& [sub, pos] : cases) EXPECT_EQ(EquipConst::GetSuitEquipSvrPosBySubType(sub), pos) << sub;
}

TEST(ItemTipLayout, EquipmentButNotTheFishingRods) {
    struct Case {
        int id, type;
        ShowTipsType kind;
    };
    // The id outranks the type: 300002 has type 6000 like the first row, yet gets the item layout.
    for (const Case& c : std::vector<Case>{{1, 6000, ShowTipsType::Equip},
                                           {2, 750, ShowTipsType::Equip},
                                           {3, 11000, ShowTipsType::Equip},
                                           {300002, 6000, ShowTipsType::Item},
                                           {4, 6100, ShowTipsType::Item},
                                           {5, 4000, ShowTipsType::Item}}) {
        T_base_item row;
        row.ITEM_ID = c.id;
        row.TYPE = c.type;
        EXPECT_EQ(UIToolTipBase::CheckShowType(&row), c.kind) << c.id;
    }
    // A missing row falls back to the item layout instead of being read.
    EXPECT_EQ(UIToolTipBase::CheckShowType(nullptr), ShowTipsType::Item);
}

// The macro turns each entry of the table list into one comparison of its fifth argument's name
// with the field, returning that entry's number. A name that matches no entry gives 0.
int QueueNo(const char* field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

TEST(TodaysActivities, RowsWhoseDateHoldsTheWeekday) {
    LoadConfigManager manager;
    LoadConfigManager::ResetTables();
    const std::vector<std::pair<int, std::string>> rows = {{11, "1,3,5"}, {12, "2,4"}, {13, ""}, {14, "3"}};
    config_test::Bytes b = config_test::Table(1, int32_t(rows.size()));
    for (const auto& [id, date] : rows)
        config_test::Fill(b, T_base_daily_activity::Desc(), {{"ACTIVITY_ID", id}, {"DATE", date}});
    // The number is looked up by container name, so the test holds when the tables are renumbered.
    LoadConfigManager::StoreTable(QueueNo("DailyActivityContainer"), b.b, "DailyActivityContainer");
    auto* data = PadDataManager::Get<Pad_ActiveData>("_activeData");
    ASSERT_TRUE(data) << "the activity data is the registry's object";
    // A leftover entry shows that the call replaces the list: appending would give 99, 11, 14.
    data->CurrentDayActive = {99};
    data->GetCurrentDayActive(3);
    // Day 3 is in "1,3,5" and "3" but not in "2,4", and an empty date matches no day.
    EXPECT_EQ(data->CurrentDayActive, (std::vector<int>{11, 14}));
    data->GetCurrentDayActive(7);
    EXPECT_TRUE(data->CurrentDayActive.empty());
    LoadConfigManager::ResetTables();
    // Day 3 had two matches before the reset, so rows kept from the old table would show here.
    data->GetCurrentDayActive(3);
    EXPECT_TRUE(data->CurrentDayActive.empty()) << "no table: no activity";
}

// The first case meets every condition, and each later one breaks a single condition, so a failure
// points to the check at fault.
TEST(OfflineAward, OfferedOnlyWithTimeTheFirstShowAndItems) {
    auto* data = PadDataManager::Get<Pad_WelFareData>("WelfareData");
    ASSERT_TRUE(data);
    RoleInfo role;
    auto withItems = std::make_shared<Com::Message::S_OFFLINE_INFO>();
    auto* entry = withItems->add_offlineitemmap();
    entry->set_key(142101);
    entry->set_value(5);
    // A message without items is a separate case from no message at all; both must refuse the
    // offer.
    auto empty = std::make_shared<Com::Message::S_OFFLINE_INFO>();
    struct Case {
        bool hasRole;
        int minutes;
        bool first;
        std::shared_ptr<const Com::Message::S_OFFLINE_INFO> msg;
        bool offered;
    };
    InstallWelfareReadsOfRole();  // as start-up sets it
    for (const Case& c : std::vector<Case>{{true, 30, true, withItems, true},
                                           {false, 30, true, withItems, false},
                                           {true, 0, true, withItems, false},
                                           {true, 30, false, withItems, false},
                                           {true, 30, true, empty, false},
                                           {true, 30, true, nullptr, false}}) {
        // The minutes are set even in the case without a role, so only the null pointer can refuse
        // that offer.
        role.useOffineTm = c.minutes;
        PlayerManager::characterInfo = c.hasRole ? &role : nullptr;
        data->firstShowOff = c.first;
        data->offlineMsg = c.msg;
        EXPECT_EQ(data->HasOffLineAward(), c.offered) << c.minutes << " " << c.first;
    }
    // The global points at a local of this test and must be cleared before the role goes out of
    // scope.
    PlayerManager::characterInfo = nullptr;
    PadDataManager::DisposAll();
}

}  // namespace
