// Another player's item, as the look-at answer brings it: the kind by its row's type, the
// G-hua attributes from the record's preview list, and the tip opened without buttons.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "features/bag/BagUseHandlers.h"
#include "features_bag_use/BagStoreFixture.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "ui/UIToolTipManager.h"

namespace {

using namespace Com::Message;

// What the tip manager was asked to show.
struct Shown {
    // The defaults are the opposite of what the tests expect, so a value that was never filled in
    // fails the check.
    bool isShow = false;
    BagItemPtr item;
    bool isShowBtn = true;
};

// Takes the place of the tip manager's show method through its hotfix slot and notes the
// arguments. Invoke is const, so it writes through a pointer to the fixture's list, which has to
// outlive the published spy.
class ShowSpy final : public hotfix::TypedReplacement<void, bool, BagItemPtr, bool> {
public:
    explicit ShowSpy(std::vector<Shown>* out) : out_(out) {}
    void Invoke(void*, const bool& isShow, const BagItemPtr& item, const bool& isShowBtn) const override {
        out_->push_back({isShow, item, isShowBtn});
    }

private:
    std::vector<Shown>* out_;
};

class LookAtItem : public baguse_test::BagStore {
protected:
    void SetUp() override {
        BagStore::SetUp();
        Items(kColumns,
              "3003,长剑,1,0,2,2,6000,100,1,0,0,0,0,0,0,0,0,\n"
              "3004,护腕,1,0,2,2,6200,100,1,0,0,0,0,0,0,0,0,\n"
              "1001,小还丹,1,0,2,2,1000,0,1,0,0,0,0,0,0,0,0,\n"
              "5001,坐骑卡,1,0,2,2,6300,0,1,0,0,0,0,0,0,0,0,");
        UIToolTipManager::SetInstance(&tips_);
        // The slot is looked up by the full name, parameter types included, so a change to the
        // method's signature has to be repeated here.
        slot_ = hotfix::ILHFieldDelegateName::Find("__UIToolTipManager__ShowPad_Boolean_BagItem_Boolean_Void__Delegate");
        ASSERT_NE(slot_, nullptr);
        ASSERT_TRUE(slot_->Publish(new ShowSpy(&shown)));
    }
    void TearDown() override {
        // TearDown runs even when an assertion stopped SetUp, so the slot may still be null.
        // Clearing it takes the spy out before the list it points to is destroyed.
        if (slot_) slot_->Clear();
        UIToolTipManager::SetInstance(nullptr);
        BagStore::TearDown();
    }
    // The two G-hua lists share no key and differ in length (1 and 2 against 7, 8 and 9), so a
    // test can tell which one an item was filled from.
    static S_SELECT_ITEM_INFO Answer(int32_t itemId) {
        S_SELECT_ITEM_INFO m;
        PlayerBackpackMsg* r = m.mutable_pbmsg();
        r->set_playerbackpackid(88);
        r->set_itemid(itemId);
        r->set_num(1);
        for (auto [k, v] : {std::pair{1, 10}, {2, 20}}) {
            auto* e = r->add_ghuapremsg();
            e->set_key(k);
            e->set_value(v);
        }
        for (auto [k, v] : {std::pair{7, 70}, {8, 80}, {9, 90}}) {
            auto* e = r->add_ghuapromsg();
            e->set_key(k);
            e->set_value(v);
        }
        auto* add = r->add_addpromapmsg();
        add->set_key(3);
        add->set_value(30);
        r->set_huancaiid(12);
        return m;
    }
    // Serialising first sends the answer through the handler's parsing as well as its action, as
    // bytes from the network would go.
    static void Receive(const S_SELECT_ITEM_INFO& m) {
        NetSocket::Handler::SSelectItemInfoHandler h;
        const std::string bytes = m.SerializeAsString();
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 6020);
        h.action();
    }

    std::vector<Shown> shown;

private:
    UIToolTipManager tips_;
    hotfix::Slot* slot_ = nullptr;
};

TEST_F(LookAtItem, TheRowsTypeGivesTheKindAndTheTipHasNoButtons) {
    struct Case {
        int32_t itemId;
        BagItemType kind;
    };
    // The TYPE column decides: 6000 and 6200 make equipment, 1000 and 6300 a generic item. The
    // 6300 row shows that a type above 6000 is not enough.
    const Case cases[] = {{3003, BagItemType::Equement},
                          {3004, BagItemType::Equement},
                          {1001, BagItemType::Generic},
                          {5001, BagItemType::Generic}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        // The list grows over the whole test, so it is emptied for each case to keep the count at
        // one.
        shown.clear();
        Receive(Answer(c.itemId));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].isShow);
        EXPECT_FALSE(shown[0].isShowBtn) << "someone else's item offers no actions";
        ASSERT_TRUE(shown[0].item);
        EXPECT_EQ(shown[0].item->type(), c.kind);
        EXPECT_EQ(shown[0].item->ItemId, c.itemId);
        EXPECT_EQ(shown[0].item->PlayerBackpackID, 88);
        ASSERT_NE(shown[0].item->ItemConfig, nullptr);
        EXPECT_EQ(shown[0].item->ItemConfig->ITEM_ID, c.itemId);
        // The item is marked as lying in the bag although the store never receives it.
        EXPECT_EQ(shown[0].item->posType, PositionType::Bag);
    }
    EXPECT_TRUE(Store().BagItemPackIndexs.empty()) << "the looked-at item goes into no bag";
}

// The record's preview list ends up in the item's main list, and its own main list (7, 8, 9)
// appears in neither. The added attributes and HuanCaiId are taken over as sent.
TEST_F(LookAtItem, GHuaAttributesComeFromThePreviewListAndTheRestAsTheRecordHasIt) {
    Receive(Answer(3003));
    ASSERT_EQ(shown.size(), 1u);
    const BagItem& item = *shown[0].item;
    EXPECT_EQ(item.gHuaProMsg, (std::vector<IntintMapMsg>{{1, 10}, {2, 20}}));
    EXPECT_TRUE(item.gHuaProPreMsg.empty());
    EXPECT_EQ(item.addProMapMsg, (std::vector<IntintMapMsg>{{3, 30}}));
    EXPECT_EQ(item.HuanCaiId, 12);
}

// Neither a record whose id 4242 has no stored row nor a message with no record at all may reach
// the tip manager.
TEST_F(LookAtItem, AnItemTheTableLacksShowsNothing) {
    Receive(Answer(4242));
    EXPECT_TRUE(shown.empty());
    Receive(S_SELECT_ITEM_INFO());
    EXPECT_TRUE(shown.empty()) << "an answer without a record";
}

}  // namespace
