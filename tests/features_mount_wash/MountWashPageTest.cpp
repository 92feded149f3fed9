// The mount wash page on the mount panel's template: filling from the wash record (also past the
// wash rows), the locks and their cap, the lock costs in stones or bound diamonds, the wash and
// save confirmations and the opening of a closed slot.
#include <optional>
#include <string>
#include <vector>

#include "MountPagesFixture.h"
#include "config/tables/T_base_fighter_property.h"
#include "features/mount/MountInfo.h"
#include "features/mount/MountWash.h"
#include "features/mount/MountWashAtt.h"
#include "features/role/RoleInfo.h"
#include "uikit/UIButton.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"

namespace {

using mountpagetest::MountPagesFixture;

// Mount 1: two open slots from level 1, a third opening at level 2 with one 7005, a fourth at
// level 3; a wash costs one 7004.
constexpr const char* kRows =
    "REC_ID,MOUNT_ID,REC_LEVEL,REC_PRO_GROUP,NEED_EXP,COST_ITEM,REC_NUM,REC_NUM_MAX,REC_COST_ITEM\n"
    "11,1,1,1,100,\"7004,1\",2,2,\n"
    "12,1,2,1,200,\"7004,1\",2,3,\"7005,1\"\n"
    "13,1,3,1,300,\"7004,1\",2,4,\"7005,2\"\n";

// One wash attribute as the protocol carries it. The same pair serves as a saved value, an unsaved
// result and a lock in a request.
Com::Message::recProValue V(int32_t id, int32_t value) {
    Com::Message::recProValue v;
    v.set_id(id);
    v.set_value(value);
    return v;
}

// A test usually calls Own to build the mount's record, Hold for the items and Show to fill the
// page, in that order, since the page judges costs when it is filled. Locks and taps come after
// Show, because Show clears the calls.
class MountWashPageTest : public MountPagesFixture {
protected:
    // The tables and constants are stored before the page is initialised, and they hold for a test
    // unless it stores its own rows afterwards.
    void SetUp() override {
        MountPagesFixture::SetUp();
        config_tables_test::Store<T_base_mount>("MountContainer", "MOUNT_ID\n1\n");
        config_tables_test::Store<T_base_mount_recombine>("MountRecombineContainer", kRows);
        // Two stones for one lock, bound diamonds 20 for one; level 1 allows 2 locks, level 2 none.
        Ext("66,\"5001,2;5001,3\"\n67,\"20,30,40,50\"\n81,\"1,2\"\n");
        page = Page<MountWash>("MountWash");
        ASSERT_TRUE(page);
        page->InitPage();
    }
    // Mount 1 owned at a wash level with its saved values and, when given, an unsaved result.
    void Own(int32_t level, std::vector<Com::Message::recProValue> saved,
             std::optional<std::vector<Com::Message::recProValue>> unsaved = std::nullopt, int32_t exp = 50) {
        // The message carries the saved values only. Own replaces the mount data through Init, so
        // any page filled earlier needs another Show.
        Com::Message::PlayerMountMessage m;
        m.set_id(101);
        m.set_mountid(1);
        m.set_reclevel(level);
        m.set_recexp(exp);
        for (auto& v : saved) *m.add_recpro() = v;
        Init({m});
        // The unsaved result is written straight into the record, which has to happen after Init
        // has built it. Without one, RecProCopy stays as Init left it.
        if (unsaved) Pad_MountData::Get()->GetMountInfo(1)->RecProCopy = *unsaved;
    }
    // Needs Own before it, as Shown returns null for an unknown mount and the result is
    // dereferenced here. Calls made during the fill are dropped.
    void Show() {
        page->SetWashInfo(*Shown(1), true);
        calls.clear();
    }
    // In the cases below, type 1 washes, type 2 saves the unsaved result and type 3 opens a closed
    // slot. Locked attributes are listed with id and value and appear with type 1.
    static std::string Wash(int32_t type, std::vector<Com::Message::recProValue> locks = {}) {
        Com::Message::C_MOUNT_RECOMBINE m;
        m.set_type(type);
        m.set_id(1);
        for (auto& l : locks) *m.add_lockidx() = l;
        return Sent(m);
    }
    // Taps the lock, which toggles: a second call on the same slot unlocks it.
    void Lock(size_t slot) { page->_curAtts.at(slot)->OnClickLock(); }

    engine::Ref<MountWash> page;
};

TEST_F(MountWashPageTest, TheUnsavedResultDecidesTheSaveButtonAndTheResultColumn) {
    struct Case {
        std::optional<std::vector<Com::Message::recProValue>> unsaved;
        bool save;
        float washX;
        std::string washCompt;
    };
    const Case cases[] = {
        {std::nullopt, false, 323.9f, "MountPanel.WashCompt0"},
        {std::vector{V(1, 70)}, true, 434.4f, "MountPanel.WashCompt0"},  // no battle rates: power 0
    };
    for (const Case& c : cases) {
        Own(1, {V(1, 40), V(2, 30)}, c.unsaved);
        Show();
        EXPECT_EQ(page->SaveButton->gameObject()->activeSelf(), c.save);
        EXPECT_FLOAT_EQ(page->WashButton->transform()->localPosition().x, c.washX);
        EXPECT_EQ(Text(page->WashCompt), c.washCompt);
        ASSERT_EQ(page->_washedAtts.size(), 6u);
        // Results fill the right column from the top, so with one result slot 0 shows its value 70
        // and slots 1 to 5 read as not active with no icon. Without a result this holds for the
        // whole column.
        const size_t results = c.unsaved ? c.unsaved->size() : 0;
        for (size_t i = 0; i < page->_washedAtts.size(); ++i) {
            if (i < results) {
                EXPECT_NE(Text(page->_washedAtts[i]).find("70"), std::string::npos) << i;
                EXPECT_TRUE(page->_washedIcons[i]->gameObject()->activeSelf()) << i;
                EXPECT_TRUE(page->_washedIcons[i]->GetAtlasSprite()) << page->_washedIcons[i]->DumpDetails();
            } else {
                EXPECT_EQ(Text(page->_washedAtts[i]), "[6A4824]MountPanel.NotActive") << i;
                EXPECT_EQ(page->_washedIcons[i]->spriteName(), "") << i;
            }
        }
    }
    // The washed slots show their attributes' icons from the atlas the package ships.
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(page->_curAtts[i]->AttIcon);
        EXPECT_TRUE(page->_curAtts[i]->AttIcon->GetAtlasSprite()) << page->_curAtts[i]->AttIcon->DumpDetails();
    }
    EXPECT_EQ(Text(page->WashLevel), "MountPanel.MountLevel1");
    // The need is taken from the next level's row, 200 for level 2, although the mount is at level
    // 1. 50 of 200 gives the slider value 0.25.
    EXPECT_EQ(Text(page->Exp), "50/200");
    EXPECT_FLOAT_EQ(page->ExpSlider->value(), 0.25f);
}

TEST_F(MountWashPageTest, AWashLevelPastTheRowsShowsAnEmptyBarAndClosedSlotsWithoutCost) {
    // Level 3 is the last row, so there is no next level to take a need from. The text then shows
    // 0 as the need, and the slider must stay at 0 instead of dividing by it.
    Own(3, {V(1, 40), V(2, 30)}, std::nullopt, 80);
    Show();
    EXPECT_EQ(Text(page->Exp), "80/0");
    EXPECT_FLOAT_EQ(page->ExpSlider->value(), 0.0f);
    // Four slots from the rows; the page's last two hold nothing.
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(page->_curAtts[i]->ActiveObj->activeSelf()) << i;
    for (size_t i = 4; i < page->_curAtts.size(); ++i) EXPECT_FALSE(page->_curAtts[i]->_lastClosedCanOpen) << i;
}

TEST_F(MountWashPageTest, MoreWashSlotsThanThePageHoldsFillOnlyThePagesSlots) {
    // The last row promises eight slots; the page has six.
    config_tables_test::Store<T_base_mount_recombine>("MountRecombineContainer",
                                                      std::string(kRows) + "14,1,4,1,400,\"7004,1\",2,8,\"7005,3\"\n");
    Own(1, {V(1, 40), V(2, 30)});
    Show();
    // The record really holds eight slots while the page has six, so the fill has to stop at the
    // page's end and not at the record's. The two saved values still count as the active ones.
    ASSERT_EQ(Shown(1)->GetMountWashInfo(0)->WashAtts.size(), 8u);
    ASSERT_EQ(page->_curAtts.size(), 6u);
    EXPECT_EQ(page->_activeWashCnt, 2);
    EXPECT_TRUE(page->_curAtts[1]->ActiveObj->activeSelf());
    EXPECT_FALSE(page->_curAtts[5]->ActiveObj->activeSelf());
}

TEST_F(MountWashPageTest, LocksFollowTheCapOfTheWashLevelAndAnAllLockedWashIsRefused) {
    Own(1, {V(1, 40), V(2, 30)});
    Hold(7004, 5);
    Hold(5001, 9);
    Show();
    // Level 1 allows two locks and nine stones are held, so neither the cap nor the cost stands in
    // the way. With both open slots locked a wash could change nothing, and it is refused without
    // a request.
    Lock(0);
    Lock(1);
    EXPECT_EQ(page->GetLockAttCount(), 2);
    page->OnClickWash();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop MountPanel.LockAttTip1", "pop MountPanel.LockAttTip1",
                                               "pop MountPanel.LockAttTip3"}));
    calls.clear();
    // Unlocking one slot and washing keeps the other slot's lock through the refill.
    Lock(0);
    page->OnClickWash();
    // The request names the remaining lock, attribute 2 with its value 30, so the slot unlocked
    // just before must be gone from the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"pop MountPanel.LockAttTip2", Wash(1, {V(2, 30)})}));
    // Filling the page again must take the locks from kept state instead of resetting them: slot 0
    // stays free and slot 1 stays locked.
    Show();
    EXPECT_FALSE(page->_curAtts[0]->GetLockValue());
    EXPECT_TRUE(page->_curAtts[1]->GetLockValue());
}

TEST_F(MountWashPageTest, ALevelWithoutACapRefusesEveryLock) {
    // The constant gives a cap for level 1 alone. At level 2 the missing entry means no locks at
    // all, so the tap gives a message and the count stays 0.
    Own(2, {V(1, 40), V(2, 30)});
    Show();
    Lock(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"pop MountPanel.LockAttTip7"}));
    EXPECT_EQ(page->GetLockAttCount(), 0);
}

TEST_F(MountWashPageTest, TheLockCostIsPaidInStonesOrBoundDiamonds) {
    struct Case {
        int32_t stones;
        int64_t bndyb, yb;
        int32_t costBndYb;
        std::vector<std::string> firstTap;
        bool sentAfterConsent;
    };
    // One lock costs two stones or 20 diamonds. With two stones the diamond cost is 0 and the wash
    // is sent. Without stones, 10 bound and 50 plain diamonds cover the 20 together, but the page
    // asks first. In the last row 5 and 5 make 10, which is too little, so it refuses without
    // asking.
    const Case cases[] = {
        {2, 0, 0, 0, {Wash(1, {V(1, 40)})}, false},
        {0, 10, 50, 20, {}, true},                          // asks to spend diamonds first
        {0, 5, 5, 20, {"pop MountPanel.CantUpStarStr"}, false},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        // The consent and the locks live in the shared data object and outlast a case. Left alone,
        // the consent would carry over to later cases, and a lock kept from the case before would
        // be taken off by the next tap.
        Pad_MountData::Get()->ShowYbFlag = false;
        Pad_MountData::Get()->LockInfo.Clear();
        Own(1, {V(1, 40), V(2, 30)});
        Hold(7004, 5);
        if (c.stones) Hold(5001, c.stones);
        role.bndyb = c.bndyb;
        role.yb = c.yb;
        Show();
        Lock(0);
        calls.clear();
        EXPECT_EQ(page->costBndYb, c.costBndYb) << c.stones;
        page->OnClickWash();
        EXPECT_EQ(calls, c.firstTap) << c.stones;
        if (!c.sentAfterConsent) continue;
        EXPECT_EQ(Dialog(), "MountPanel.LockAttTip6");
        tips->ToolDialogTip->OnClickSure();
        CloseDialog();
        EXPECT_TRUE(Pad_MountData::Get()->ShowYbFlag);
        // Agreeing only sets the flag and the wash needs a second tap. The calls weren't cleared
        // in between, so the single request expected here also proves that the dialog itself sent
        // nothing.
        page->OnClickWash();
        EXPECT_EQ(calls, (std::vector<std::string>{Wash(1, {V(1, 40)})}));
    }
}

TEST_F(MountWashPageTest, AStrongerUnsavedResultAsksBeforeWashingAndAWeakerOneBeforeSaving) {
    // Without battle rates the power of any result is 0 and none could be stronger or weaker. A
    // rate of 1 for both types lets the values decide.
    config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,BATTLE_RATE\n1,1\n2,1\n");
    struct Case {
        int32_t unsavedValue;
        bool wash;    // tap wash, else save
        bool sure;
        std::string dialog;
        std::vector<std::string> sent;
    };
    // Attribute 2 is 30 on both sides, so attribute 1 decides: 90 beats the saved 40, and 10 falls
    // below it. Before washing over a stronger result, agreeing saves it with type 2 and declining
    // washes with type 1. Before saving a weaker one, agreeing saves and declining sends nothing.
    const Case cases[] = {
        {90, true, true, "MountPanel.WashHelpTip", {Wash(2)}},
        {90, true, false, "MountPanel.WashHelpTip", {Wash(1)}},
        {90, false, true, "<no dialog>", {Wash(2)}},  // a stronger result saves at once
        {10, false, true, "MountPanel.WashHelpTip2", {Wash(2)}},
        {10, false, false, "MountPanel.WashHelpTip2", {}},
    };
    for (const Case& c : cases) {
        Own(1, {V(1, 40), V(2, 30)}, std::vector{V(1, c.unsavedValue), V(2, 30)});
        Hold(7004, 5);
        Show();
        page->gameObject()->SetActive(true);
        if (c.wash)
            page->OnClickWash();
        else
            page->OnClickSave();
        EXPECT_EQ(Dialog(), c.dialog) << c.unsavedValue << c.wash;
        if (c.dialog != "<no dialog>") {
            // Both answers are a finger's: the dialog shows its cancel button.
            ASSERT_TRUE(tips->ToolDialogTip->CancelBtn);
            EXPECT_TRUE(tips->ToolDialogTip->CancelBtn->activeSelf()) << c.dialog;
            if (c.sure)
                tips->ToolDialogTip->OnClickSure();
            else
                tips->ToolDialogTip->OnClickCancel();
            CloseDialog();
        }
        EXPECT_EQ(calls, c.sent) << c.unsavedValue << c.wash << c.sure;
        calls.clear();
    }
}

TEST_F(MountWashPageTest, AClosedSlotShowsItsOpeningLevelOrOpensWithItsItem) {
    struct Case {
        int32_t level;
        int32_t held;
        bool button;
        std::vector<std::string> tap;
    };
    // The third slot opens at wash level 2. Below that level it shows a hint and no button. At
    // level 2 the button shows whether or not the item is held; the tap then sends the request or
    // reports the shortage.
    const Case cases[] = {
        {1, 1, false, {}},  // opens at level 2: hint only
        {2, 1, true, {Wash(3)}},
        {2, 0, true, {"pop MountPanel.CantUpStarStr"}},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        Own(c.level, {V(1, 40), V(2, 30)});
        if (c.held) Hold(7005, c.held);
        Show();
        const engine::Ref<MountWashAtt> slot = page->_curAtts.at(2);
        EXPECT_FALSE(slot->ActiveObj->activeSelf());
        EXPECT_EQ(slot->OpenBoxButton->gameObject()->activeSelf(), c.button) << c.level;
        if (!c.button) {
            // rfind with start 0 can match only at the very beginning, so a result of 0 means that
            // the text starts with the colour tag.
            EXPECT_EQ(Text(slot->OpenLevel).rfind("[6A4824]", 0), 0u);
            continue;
        }
        EXPECT_EQ(Text(slot->OpenLevel), "");
        slot->OnClickAciveBox();
        EXPECT_EQ(calls, c.tap) << c.level << " " << c.held;
    }
}

// A slot whose opening takes two items: after a bag change it still needs both.
TEST_F(MountWashPageTest, ABagChangeRechecksEveryOpeningItemOfAClosedSlot) {
    // The row for level 2 now asks for two different items to open the third slot, unlike the
    // shared rows, which ask for one.
    config_tables_test::Store<T_base_mount_recombine>(
        "MountRecombineContainer", "REC_ID,MOUNT_ID,REC_LEVEL,REC_PRO_GROUP,NEED_EXP,COST_ITEM,REC_NUM,REC_NUM_MAX,REC_COST_ITEM\n"
                                   "11,1,1,1,100,\"7004,1\",2,2,\n"
                                   "12,1,2,1,200,\"7004,1\",2,3,\"7005,1;7006,1\"\n"
                                   "13,1,3,1,300,\"7004,1\",2,4,\"7005,2\"\n");
    struct Case {
        std::vector<int32_t> held;
        std::vector<std::string> tap;
    };
    const Case cases[] = {
        {{7005}, {"pop MountPanel.CantUpStarStr"}},
        {{7005, 7006}, {Wash(3)}},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        Own(2, {V(1, 40), V(2, 30)});
        // The page is filled while the bag is empty, so the slot first finds both items missing.
        // Items are added after that on purpose.
        Show();
        const engine::Ref<MountWashAtt> slot = page->_curAtts.at(2);
        ASSERT_TRUE(slot->OpenBoxButton->gameObject()->activeSelf());
        for (int32_t id : c.held) Hold(id, 1);
        // The slot has to look at both items again here. With 7005 alone the tap is still refused;
        // with 7005 and 7006 it sends the request.
        slot->RefreshItem();
        slot->OnClickAciveBox();
        EXPECT_EQ(calls, c.tap) << c.held.size();
        calls.clear();
    }
}

}  // namespace
