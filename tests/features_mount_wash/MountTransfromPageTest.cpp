// The mount transformation page on the mount panel's template: which entries show, the state,
// star and cost texts of an entry, and what a tap on its one button sends or says.
#include <string>
#include <vector>

#include "MountPagesFixture.h"
#include "config/tables/T_base_mount_change.h"
#include "features/mount/MountInfo.h"
#include "features/mount/MountTransfrom.h"
#include "features/mount/MountTrasnformChild.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"

namespace {

using mountpagetest::MountPagesFixture;

class MountTransfromPageTest : public MountPagesFixture {
protected:
    void SetUp() override {
        MountPagesFixture::SetUp();
        config_tables_test::Store<T_base_mount>("MountContainer", "MOUNT_ID\n1\n2\n");
        page = Page<MountTransfrom>("MountTransfrom");
        ASSERT_TRUE(page);
        page->InitPage();
    }
    // `rows` CHANGE_ID,MOUNT_ID,NEED_STAR_LEVEL,COST_ITEM,MODLE_ID,CHANGEPRO lines.
    void Changes(const std::string& rows) {
        config_tables_test::Store<T_base_mount_change>(
            "MountTransforContainer", "CHANGE_ID,MOUNT_ID,NEED_STAR_LEVEL,COST_ITEM,MODLE_ID,CHANGEPRO\n" + rows);
    }
    void Own(int32_t star, std::vector<std::pair<int32_t, int32_t>> changes = {}) {
        Com::Message::PlayerMountMessage m;
        m.set_id(101);
        m.set_mountid(1);
        m.set_starlevel(star);
        for (auto [k, v] : changes) {
            auto* e = m.add_mountchangeid();
            e->set_key(k);
            e->set_value(v);
        }
        Init({m});
    }
    void Show() {
        page->SetTransfromInfo(*Shown(1));
        calls.clear();
    }
    engine::Ref<MountTrasnformChild> Child(size_t i) const { return page->Childs.at(i); }
    static std::string Trans(int32_t type, int32_t mountId, int32_t changeId) {
        Com::Message::C_MOUNT_TRANSFORMATION m;
        m.set_type(type);
        m.set_mountid(mountId);
        m.set_changeid(changeId);
        return Sent(m);
    }
    static std::string Used(int32_t mountId) {
        Com::Message::C_MOUNT_USED m;
        m.set_mountid(mountId);
        return Sent(m);
    }

    engine::Ref<MountTransfrom> page;
};

TEST_F(MountTransfromPageTest, AtMostThreeEntriesShowOnePerTransformation) {
    struct Case {
        int count;
        std::vector<bool> shown;
    };
    const Case cases[] = {{2, {true, true, false}}, {5, {true, true, true}}};
    for (const Case& c : cases) {
        std::string rows;
        for (int i = 0; i < c.count; ++i) rows += std::to_string(301 + i) + ",1,0,,3010" + std::to_string(i) + ",\"1,5\"\n";
        Changes(rows);
        Own(1);
        Show();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Child(i)->gameObject()->activeSelf(), c.shown[i]) << c.count << " " << i;
        EXPECT_EQ(Text(Child(0)->ModelName), "MountModelName.30100");
        EXPECT_EQ(Text(Child(0)->ProValue), "[cd601a]AttName.1[-][288d2d] +" + UIUtility::GetAttStrByKey(1, 5) + "\n");
    }
}

TEST_F(MountTransfromPageTest, AnUnownedEntryIsJudgedByItsStarOrByItsItemsAlone) {
    struct Case {
        const char* cost;
        int32_t held;
        std::string getFun;
        std::vector<std::string> tap;
    };
    const Case cases[] = {
        // Star 3 needed at star 2: the star text in red; a tap names the star.
        {"", 0, "MountPanel.AutoTransfrom2", {"pop MountPanel.AutoTransfrom"}},
        // With a cost item the star no longer counts: the bag decides.
        {"\"7006,1\"", 1, "", {Trans(1, 1, 301)}},
        {"\"7006,1\"", 0, "", {"pop ItemNotEnough.base"}},
        {"\"7006,5\"", 2, "", {"pop ItemNotEnough.base"}},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        if (c.held) Hold(7006, c.held);
        Changes(std::string("301,1,3,") + c.cost + ",30100,\n");
        Own(2);
        role.UseMountId = 1;
        Show();
        EXPECT_EQ(Text(Child(0)->GetFun), c.getFun) << c.cost;
        EXPECT_EQ(Child(0)->Cost->activeSelf(), std::string(c.cost) != "") << c.cost;
        if (std::string(c.cost) != "") {
            const std::string need = std::string(c.cost).substr(6, 1);
            EXPECT_EQ(Text(Child(0)->Count), std::to_string(c.held) + "/" + need) << "the count carries no style tag";
            // The cost cell shows the item alone: the needed count stands in the label beside it.
            ASSERT_TRUE(Child(0)->Item && Child(0)->Item->CountLabel);
            EXPECT_EQ(Text(Child(0)->Item->CountLabel), "") << c.cost;
        }
        EXPECT_EQ(Text(Child(0)->AcitveBtnLab), "MountPanel.Active");
        EXPECT_EQ(Child(0)->ActiveBtn->onClick.size(), 1u);
        Child(0)->OnClickActiveModel();
        EXPECT_EQ(calls, c.tap) << c.cost << " " << c.held;
    }
}

TEST_F(MountTransfromPageTest, OwnedEntriesUseOrStopAndRidingNothingRefusesAGain) {
    Changes("301,1,0,,30100,\n302,1,0,,30200,\n303,1,0,,30300,\n");
    Own(1, {{301, 1}, {302, 2}});
    struct Case {
        int32_t ridden;
        size_t entry;
        std::string caption;
        std::vector<std::string> tap;
    };
    const Case cases[] = {
        {2, 0, "MountPanel.Transfrom", {Trans(2, 1, 301), Used(1)}},  // another mount ridden: ride this one too
        {1, 0, "MountPanel.Transfrom", {Trans(2, 1, 301)}},
        {1, 1, "MountPanel.CannelTransfrom", {Trans(2, 1, 0)}},
        {0, 2, "MountPanel.Active", {"pop MountPanel.NotEquipMount"}},
    };
    for (const Case& c : cases) {
        role.UseMountId = c.ridden;
        Show();
        const engine::Ref<MountTrasnformChild> child = Child(c.entry);
        EXPECT_EQ(Text(child->AcitveBtnLab), c.caption) << c.entry;
        ASSERT_EQ(child->ActiveBtn->onClick.size(), 1u);
        child->ActiveBtn->onClick.front().Execute();
        EXPECT_EQ(calls, c.tap) << c.ridden << " " << c.entry;
    }
}

TEST_F(MountTransfromPageTest, ShowingTheSameModelAgainKeepsItsIdAndNoRowBuildsNothing) {
    Changes("301,1,0,,30100,\n");
    Own(1);
    Show();
    EXPECT_EQ(Child(0)->_lastId, 30100);
    Show();
    EXPECT_EQ(Child(0)->_lastId, 30100);
    EXPECT_EQ(Child(0)->Model->transform()->childCount(), 0);
}

// Showing the page again builds a new record: the old record's cost items go back to the item
// pool; showing an entry its own record again gives nothing back.
TEST_F(MountTransfromPageTest, TheOldRecordsCostItemsGoBackToTheItemPool) {
    Changes("301,1,0,\"7006,1\",30100,\n");
    Own(1);
    BagItemEntity::ClearPool();
    Show();
    EXPECT_EQ(BagItemEntity::PooledCount(), 0u);
    const MountTranfromData* shown = Child(0)->_data;
    ASSERT_NE(shown, nullptr);
    Child(0)->SetTranfrom(shown, 1);
    EXPECT_EQ(BagItemEntity::PooledCount(), 0u) << "the same record's list stays with it";
    Show();
    EXPECT_EQ(BagItemEntity::PooledCount(), 1u) << "item 7006 of the old record is back in the pool";
    BagItemEntity::ClearPool();
}

// A mount without transformations shows no entry: a stale one would ask to transform this
// mount into another mount's model.
TEST_F(MountTransfromPageTest, AMountWithoutTransformationsShowsNoEntry) {
    Changes("301,1,0,,30100,\n");
    Own(1);
    Show();
    ASSERT_TRUE(Child(0)->gameObject()->activeSelf());
    Changes("302,2,0,,30200,\n");  // only the other mount has one now
    Show();
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Child(i)->gameObject()->activeSelf()) << i;
    EXPECT_EQ(Child(0)->_data, nullptr);
}

}  // namespace
