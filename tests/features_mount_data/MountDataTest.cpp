// The mount data object and its view models: init and lock costs, the model of a ridden mount,
// the coefficients and attributes, the star and wash records, the results and their safety.
#include <cstdint>
#include <string>
#include <vector>

#include "MountFixture.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "features/mount/MountInfo.h"
#include "features/mount/MountLinks.h"
#include "world/objects/Mount.h"
#include "world/objects/RemotePlayerManager.h"
#include "items/BaseItemInfo.h"

namespace mounttest {
namespace {

// Checks the mount data by calling it directly, with config rows written as CSV text and server
// messages built in place. The usual path is to store the tables, run Init with the owned mounts,
// then read the result through Data() or through the shown view models, which combine a config row
// with the owned record if there is one. Result messages are handed to the data object's methods,
// and ui.ids collects the interface events they raise. The pad data keeps its state between Init
// calls, so tests that need a clean start dispose of it first.
class MountDataObject : public MountFixture {
protected:
    // Finds the view model of a mount in the shown list, owned or not. It gives null when no entry
    // has the id, and most callers dereference it at once, so the mount needs a config row first.
    std::shared_ptr<MountInfo> Shown(int32_t id) {
        for (const auto& m : Data().GetShowData())
            if (m->GetMountId() == id) return m;
        return nullptr;
    }
};

// Constant 66 holds the stones as "id,count" groups and 67 the prices. Stones are keyed from 1 in
// group order, so in "5001,1;5002;5003,3" the malformed second group still takes key 2 as {0, 0}
// and 5003 stays at key 3. Dropping it would shift the later costs to the wrong lock.
TEST_F(MountDataObject, InitFillsTheLockCostsAndKeepsTheirPositions) {
    struct Case {
        const char* stones;
        const char* prices;
        std::vector<std::pair<uint32_t, uint32_t>> stone;
        std::array<int32_t, 4> price;
    };
    const Case cases[] = {
        {"5001,1;5001,2;5002,1", "10,20,30,40", {{5001, 1}, {5001, 2}, {5002, 1}}, {10, 20, 30, 40}},
        // A group without its comma is an empty record; prices past the fourth are not kept.
        {"5001,1;5002;5003,3", "1,2,3,4,5", {{5001, 1}, {0, 0}, {5003, 3}}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        // Without this the lock costs of the previous case could still be in the data object.
        PadDataManager::DisposAll();
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", std::string("KEY,VALUE\n66,\"") + c.stones +
                                                                            "\"\n67,\"" + c.prices + "\"\n");
        Init({});
        ASSERT_EQ(Data().LockStone.size(), c.stone.size()) << c.stones;
        for (size_t k = 0; k < c.stone.size(); ++k) {
            const auto* stone = Data().LockStone.Find(int32_t(k + 1));
            ASSERT_TRUE(stone && *stone) << k;
            EXPECT_EQ(std::make_pair((*stone)->tpid, (*stone)->cnt), c.stone[k]) << c.stones << " " << k;
        }
        EXPECT_EQ(Data().LockCostBndYb, c.price) << c.prices;
    }
}

TEST_F(MountDataObject, ModelOfARiddenMountFollowsItsTransformationInUse) {
    Store<T_base_mount>("MountContainer", "MOUNT_ID,MODLE_ID\n3,3000\n999,9990\n");
    Store<T_base_mount_change>("MountTransforContainer", "CHANGE_ID,MOUNT_ID,MODLE_ID\n301,3,30100\n302,3,30200\n");
    // In the transformation list the value 2 marks the one in use and 1 one that is only
    // activated, so 301 decides the model here and 302 does not.
    Init({Owned(3, 1, {{301, 2}, {302, 1}})});
    role.UseMountId = 3;
    EXPECT_EQ(Pad_MountData::GetMountModelId(1005, true), 1005);  // already a model id
    EXPECT_EQ(Pad_MountData::GetMountModelId(3, true), 30100);
    EXPECT_EQ(Pad_MountData::GetMountModelId(3, false), 3000);
    EXPECT_EQ(Pad_MountData::GetMountModelId(999, false), 9990);
    EXPECT_EQ(Pad_MountData::GetMountModelId(4, true), 4);  // no row: the id itself
    EXPECT_EQ(Data().GetSendPutMountBaseID(3), 301);
    EXPECT_EQ(Pad_MountData::GetChangeModelId(302), 30200);
    // An unknown transformation gives 0, unlike an unknown mount, which gives its own id back.
    EXPECT_EQ(Pad_MountData::GetChangeModelId(303), 0);

    // Taken off (type 2, ChangeID 0): every entry back to 1, the role keeps riding mount 3.
    role.UseMountChangeId = 301;
    Com::Message::S_MOUNT_TRANSFORMATION off;
    off.set_type(2);
    off.set_mountid(3);
    off.set_changeid(0);
    Data().TransfromStarRes(off);
    const auto info = Data().GetMountInfo(3);
    ASSERT_NE(info, nullptr);
    for (const IntIntPair& e : info->MountChangeId) EXPECT_EQ(e.Value, 1) << e.Key;
    EXPECT_EQ(role.UseMountChangeId, 0);
    EXPECT_EQ(role.UseMountId, 3);
    EXPECT_EQ(Pad_MountData::GetMountModelId(3, true), 3000);
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40104}));
}

// The camera hook returns MOUNT_UP divided by 100 and writes MOUNT_CAM divided by 10 to its
// argument: 120 and 15 become 1.2 and 1.5. With the transformation in use its own row replaces the
// mount's, so 150 and 20 become 1.5 and 2.0.
TEST_F(MountDataObject, LooksAndTheRidingCameraReachTheMountDataThroughItsHooks) {
    Store<T_base_mount>("MountContainer", "MOUNT_ID,MODLE_ID,MOUNT_UP,MOUNT_CAM\n3,3000,120,15\n");
    Store<T_base_mount_change>("MountTransforContainer",
                               "CHANGE_ID,MOUNT_ID,MODLE_ID,MOUNT_UP,MOUNT_CAM\n1301,3,30100,150,20\n");
    InstallMountLinks();
    role.UseMountId = 3;
    float camera = 0;
    Init({Owned(3, 1, {{1301, 1}})});
    EXPECT_FLOAT_EQ(Mount::GetCameraValue(camera), 1.2f);  // no transformation in use: the mount's row
    EXPECT_FLOAT_EQ(camera, 1.5f);
    Init({Owned(3, 1, {{1301, 2}})});
    EXPECT_FLOAT_EQ(Mount::GetCameraValue(camera), 1.5f);
    EXPECT_FLOAT_EQ(camera, 2.0f);
    // Another player: the transformation's model while one is in use, else the mount's.
    ASSERT_TRUE(RemotePlayerManager::MountModelOf);
    EXPECT_EQ(RemotePlayerManager::MountModelOf(3, 1301), 30100);
    EXPECT_EQ(RemotePlayerManager::MountModelOf(3, 0), 3000);
    // The hooks are static and outlive the fixture, so these two are emptied for the tests that
    // follow.
    Mount::GetSendPutMountBaseID = nullptr;
    RemotePlayerManager::MountModelOf = nullptr;
}

// Bonus 241 is summed over all owned mounts and 238 per mount, both in thousandths. Mount 1 gets
// 238 from both its transformations, 30 + 20 = 50, and with 241 at 100 the base coefficient is 1 +
// (100 + 50) / 1000 = 1.15. The group "1" without a comma adds nothing, and mount 2's 900 stays
// out because that mount is not owned.
TEST_F(MountDataObject, TransformationBonusesBecomeCoefficientsAndAttributes) {
    MountRows();
    // Transformation 11 (in use) and 12 (activated) of mount 1; 21 of mount 2 is not activated.
    Store<T_base_mount_change>("MountTransforContainer", "CHANGE_ID,MOUNT_ID,CHANGEPRO\n"
                                                         "11,1,\"241,100;238,30;2,7\"\n"
                                                         "12,1,\"238,20;1\"\n"
                                                         "21,2,\"241,900\"\n");
    Init({Owned(1, 1, {{11, 2}, {12, 1}})});
    EXPECT_EQ(Data().AllTranPro.GetOr(241), 100);
    ASSERT_NE(Data().TranPro.Find(1), nullptr);
    EXPECT_EQ(Data().TranPro.Find(1)->GetOr(238), 50);
    EXPECT_FLOAT_EQ(Shown(1)->GetBaseCoefficient(), 1.15f);
    EXPECT_FLOAT_EQ(Shown(1)->GetUpstarCoefficient(), 1.0f);
    // Key 1 is multiplied (ceil(1.15 x 1000)); key 2 takes the plain transformation value 7.
    const auto atts = Shown(1)->GetActuallyAtt();
    EXPECT_FLOAT_EQ(atts.GetOr(1), 1150.0f);
    EXPECT_FLOAT_EQ(atts.GetOr(2), 1007.0f);
    EXPECT_FALSE(atts.ContainsKey(3));  // star attributes under other keys are not shown
}

// Transformation 31 belongs to mount 3 and is activated but not in use, yet its 500 raises mount
// 1: key 1 goes from 1000 to 1000 x 1.5 = 1500. Key 2 is not a multiplied attribute and stays at
// 1000.
TEST_F(MountDataObject, AllMountsBaseValueMultipliesOnlyTheMountAttributes) {
    MountRows();
    Store<T_base_mount_change>("MountTransforContainer", "CHANGE_ID,MOUNT_ID,CHANGEPRO\n31,3,\"241,500\"\n");
    Init({Owned(1, 1), Owned(3, 0, {{31, 1}})});
    const auto starred = Shown(1)->GetActuallyAtt();
    EXPECT_FLOAT_EQ(starred.GetOr(1), 1500.0f);
    EXPECT_FLOAT_EQ(starred.GetOr(2), 1000.0f);
    // Star 0 without wash attributes: the base attributes, no bonus at all.
    const auto plain = Shown(3)->GetActuallyAtt();
    EXPECT_FLOAT_EQ(plain.GetOr(1), 1000.0f);
    // Not owned: the base attributes.
    EXPECT_FLOAT_EQ(Shown(2)->GetActuallyAtt().GetOr(1), 1000.0f);
}

TEST_F(MountDataObject, FightValueSumsEveryShownMountOwnedOrNot) {
    MountRows();
    Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,BATTLE_RATE\n1,0.5\n2,2\n");
    Init({});
    // Each of the three mounts is worth 1000 x 0.5 + 1000 x 2 = 2500, so the total is 7500 with
    // none owned. In the second part only mount 1's key 1 grows, to 1500, which adds 500 x 0.5 =
    // 250.
    EXPECT_EQ(Data().GetAllMountFightValue(), 3 * (500 + 2000));
    // Owned at star 1, an all-mounts base bonus of 500 (x1.5 on key 1): 750 + 2000 more.
    Store<T_base_mount_change>("MountTransforContainer", "CHANGE_ID,MOUNT_ID,CHANGEPRO\n11,1,\"241,500\"\n");
    Init({Owned(1, 1, {{11, 1}})});
    EXPECT_EQ(Data().GetAllMountFightValue(), 3 * (500 + 2000) + 250);
}

// The gain is the next star row minus the current one: key 1 gives 300 - 200 = 100, and key 5, new
// at star 3, gives 20 - 0 = 20. The current attributes receive key 5 at 0 so that both lists have
// the same keys in the same order. The costs come from the next row as well.
TEST_F(MountDataObject, StarRecordsGiveTheGainOfTheNextLevel) {
    Store<T_base_mount>("MountContainer", "MOUNT_ID\n4\n");
    Store<T_base_mount_star>("MountStarContainer", "ID,MOUNT_ID,MOUNT_STAR_LEVEL,COST_MONEY,COST_ITEM,PRO\n"
                                                   "1,4,1,5,\"7002,1\",\"1,100\"\n"
                                                   "2,4,2,10,\"7002,2\",\"1,200\"\n"
                                                   "3,4,3,30,\"7002,3;7003,1\",\"1,300;5,20\"\n");
    Init({Owned(4, 2)});
    const MountStarInfo two = Shown(4)->GetStarInfo(MountInfo::EN_InitBaseItemInfo);
    ASSERT_TRUE(two.NextAtts2 && two.Atts);
    EXPECT_EQ(two.NextAtts2->Keys(), (std::vector<int32_t>{1, 5}));
    EXPECT_FLOAT_EQ(two.NextAtts2->GetOr(1), 100.0f);
    EXPECT_FLOAT_EQ(two.NextAtts2->GetOr(5), 20.0f);
    EXPECT_EQ(two.Atts->Keys(), (std::vector<int32_t>{1, 5}));
    EXPECT_FLOAT_EQ(two.Atts->GetOr(5), 0.0f);
    EXPECT_EQ(two.CostMoney, 30);
    ASSERT_NE(two.baseItemInfos, nullptr);
    EXPECT_EQ(two.baseItemInfos->size(), 2u);
    // The mode argument selects which item list is filled; the other one stays null, so a reader
    // has to use the list that matches its mode.
    EXPECT_EQ(two.CostItems, nullptr);

    // The owned record is changed in place and the view model sees it, since both refer to the
    // same object. No row follows star 3, so the record has no next attributes and costs nothing.
    Data().GetMountInfo(4)->StarLevel = 3;
    const MountStarInfo max = Shown(4)->GetStarInfo(MountInfo::EN_InitBagItem);
    EXPECT_TRUE(max.IsMax);
    EXPECT_FALSE(max.NextAtts);
    EXPECT_EQ(max.CostMoney, 0);
    // Not owned: an empty record.
    PadDataManager::DisposAll();
    Init({});
    const MountStarInfo none = Shown(4)->GetStarInfo(MountInfo::EN_InitBagItem);
    EXPECT_FALSE(none.Atts);
    // This is also true for a mount that is not owned, so it cannot be taken as a sign of
    // ownership.
    EXPECT_TRUE(Shown(4)->IsStarMax());
}

// The slot count is the last row's REC_NUM_MAX, 5 at every wash level, while only three rows exist
// to describe slots. Slots 1 to 3 take their id from rows 11 to 13; slots 4 and 5 have no row and
// keep id 0 with no item to open them.
TEST_F(MountDataObject, WashSlotsBeyondTheWashRowsStayClosedWithoutCost) {
    Store<T_base_mount>("MountContainer", "MOUNT_ID\n1\n");
    // Three rows whose last row promises five slots.
    Store<T_base_mount_recombine>("MountRecombineContainer",
                                  "REC_ID,MOUNT_ID,REC_LEVEL,NEED_EXP,COST_ITEM,REC_NUM,REC_NUM_MAX,REC_COST_ITEM\n"
                                  "11,1,1,100,\"7004,1\",1,1,\n"
                                  "12,1,2,200,\"7004,1\",1,2,\"7005,1\"\n"
                                  "13,1,3,300,\"7004,2\",2,5,\"7005,2\"\n");
    struct Case {
        int32_t level;
        int32_t maxExp;
        size_t slots;
    };
    // The experience limit is NEED_EXP of the following level's row: level 1 reads 200 from row
    // 12, level 2 reads 300 from row 13.
    const Case cases[] = {{1, 200, 5}, {2, 300, 5}, {3, 0, 5}};  // level 3: no row after the last
    for (const Case& c : cases) {
        PadDataManager::DisposAll();
        auto m = Owned(1, 1);
        m.set_reclevel(c.level);
        auto* pro = m.add_recpro();
        pro->set_id(1);
        pro->set_value(40);
        Init({m});
        const auto wash = Shown(1)->GetMountWashInfo(MountInfo::EN_InitBaseItemInfo);
        ASSERT_NE(wash, nullptr);
        EXPECT_EQ(wash->WashMaxExp, c.maxExp) << c.level;
        ASSERT_EQ(wash->WashAtts.size(), c.slots);
        EXPECT_TRUE(wash->WashAtts[0].IsAcitve);
        // AttInt is the id of the washed attribute, 1, and not its value of 40.
        EXPECT_EQ(wash->WashAtts[0].AttInt, 1);
        for (size_t i = 3; i < c.slots; ++i) {
            EXPECT_FALSE(wash->WashAtts[i].IsAcitve) << i;
            EXPECT_TRUE(wash->WashAtts[i].NeedItem.empty()) << i;
            EXPECT_EQ(wash->WashAtts[i].Id, 0) << i;
        }
        EXPECT_EQ(wash->WashAtts[2].Id, 13);
    }
}

TEST_F(MountDataObject, WashResultsWaitForTheSaveAndOtherTypesChangeNothing) {
    Store<T_base_mount>("MountContainer", "MOUNT_ID\n1\n");
    auto m = Owned(1, 1);
    auto* saved = m.add_recpro();
    saved->set_id(1);
    saved->set_value(40);
    Init({m});
    // Builds a reply with the same value in both the pending and the saved list, so what changes
    // afterwards shows which list the type makes the client read. The experience is ten times the
    // type, which tells the replies apart.
    auto reply = [](int32_t type, int32_t value) {
        Com::Message::S_MOUNT_RECOMBINE r;
        r.set_type(type);
        r.set_id(1);
        r.set_recexp(type * 10);
        auto* copy = r.add_recprocopy();
        copy->set_id(1);
        copy->set_value(value);
        auto* pro = r.add_recpro();
        pro->set_id(1);
        pro->set_value(value);
        return r;
    };
    const auto info = Data().GetMountInfo(1);
    Data().WashMountRes(reply(4, 99));
    Data().WashMountRes(reply(0, 99));
    EXPECT_TRUE(ui.ids.empty());
    // Type 1 is a wash not yet saved: the new value 60 goes to the pending copy while the saved
    // attribute keeps 40.
    Data().WashMountRes(reply(1, 60));
    EXPECT_EQ(info->RecPro.at(0).value(), 40);
    ASSERT_TRUE(info->RecProCopy);
    EXPECT_EQ(info->RecProCopy->at(0).value(), 60);
    // Type 2 saves: the attribute becomes 60, the pending copy is dropped and the experience is
    // now 2 x 10 = 20. Each accepted reply raises one event, 40100 for the wash and 40101 for the
    // save.
    Data().WashMountRes(reply(2, 60));
    EXPECT_EQ(info->RecPro.at(0).value(), 60);
    EXPECT_FALSE(info->RecProCopy);
    EXPECT_EQ(info->RecExp, 20);
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40100, 40101}));
}

TEST_F(MountDataObject, ALaterInitAndAnActivationKeepTheShownListLive) {
    MountRows();
    Store<T_base_mount_change>("MountTransforContainer", "CHANGE_ID,MOUNT_ID,CHANGEPRO\n21,2,\"241,100\"\n");
    Init({Owned(1, 1)});
    // Builds the shown list before the second init, so the checks below cover entries that already
    // exist and not ones made from the new records.
    Data().GetShowData();
    // A reconnect's init: the shown entries point at the new records.
    Init({Owned(1, 2), Owned(3, 1)});
    EXPECT_EQ(Shown(1)->GetStarLevel(), 2);
    EXPECT_TRUE(Shown(3)->IsActive());
    // An activated mount joins the owned records: its transformations count at the next recount.
    Com::Message::S_MOUNT_ACTIVATE act;
    *act.mutable_playermount() = Owned(2, 0, {{21, 1}});
    Data().ActiveMountRes(act);
    EXPECT_TRUE(Shown(2)->IsActive());
    // Compares pointers: the view model and the owned list must share one record, or a later
    // change to one would not show in the other.
    EXPECT_EQ(Data().GetOwnInfo(2), Shown(2)->Info);
    // The bonus sums are held values, so the recount is run before AllTranPro is read; mount 2's
    // transformation 21 then adds its 100.
    Data().GetAllTransPro();
    EXPECT_EQ(Data().AllTranPro.GetOr(241), 100);
    // Star result of a mount not owned: nothing.
    PadDataManager::DisposAll();
    Init({});
    // Only events raised by the star result itself may count here.
    ui.ids.clear();
    Com::Message::S_MOUNT_UPGRADE_STAR star;
    star.set_mountid(2);
    star.set_starlevel(5);
    Data().UpStarRes(star);
    EXPECT_TRUE(ui.ids.empty());
}

// Lock ids arrive counted from 1 and are kept counted from 0, so ids 1 and 3 are stored as 0 and
// 2. An empty list removes the mount's entry, and the lookup then gives null and not an empty
// vector, so callers have to test the pointer.
TEST_F(MountDataObject, LocksAreRememberedPerMountUntilAWashWithoutLocks) {
    std::vector<Com::Message::recProValue> locks(2);
    locks[0].set_id(1);
    locks[1].set_id(3);
    Data().SetLockInfo(5, &locks);
    ASSERT_NE(Data().GetLockInfo(5), nullptr);
    EXPECT_EQ(*Data().GetLockInfo(5), (std::vector<int32_t>{0, 2}));
    const std::vector<Com::Message::recProValue> none;
    Data().SetLockInfo(5, &none);
    EXPECT_EQ(Data().GetLockInfo(5), nullptr);
}

}  // namespace
}  // namespace mounttest
