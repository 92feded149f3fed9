// The activity notices of the tip manager with the server time pinned.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "TipsFixture.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/bag/BagUseHandlers.h"
#include "features/guild/GuildLinks.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIGrid.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipBase.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/widgets/BubbleText.h"
#include "uikit/UILabel.h"
#include "uikit/TweenPosition.h"
#include "config/Fixture.h"
#include "engine/object/TypeRegistry.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/tips/TipServices.h"

namespace {

// A notice icon as the activity feature's icon behaves toward the tips layer.
class FakeActiveTip : public engine::Behaviour, public ActiveTipCalls {
public:
    int actID() const override { return id; }
    void setActID(int v) override { id = v; }
    bool isShow() const override { return shown; }
    // Hiding wipes the id and the text as well, since both assignments hang on the if through the
    // comma; the sprite name stays. The object's active state follows the flag, so a test may read
    // either one.
    void setIsShow(bool s) override {
        shown = s;
        if (!s) id = 0, des.clear();
        gameObject()->SetActive(s);
    }
    void SetIcon(const std::string& icon, const std::string&) override { sprite = icon; }
    void SetDes(const std::string& d, bool) override { des = d; }
    int id = 0;
    bool shown = false;
    std::string sprite, des;
};

// Looks up the queue number under which a config table is stored by the name of its field. The
// table list expands into one if per table, comparing the stringified field name, and the first
// match returns. A name that is not in the list gives 0.
int QueueNo(const char* field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// Drives the tip manager's activity pass with every outside input pinned: role level 30, server
// open for 10 days, outside a level, activity 7 due today and a clock the test sets by hand. A
// test stores its rows with Rows, then calls At for each moment and reads the one fake icon and
// the manager's StartActivityId.
class ActivityNotices : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        LoadConfigManager::ResetTables();
        auto& s = TipServices::Get();
        s.roleLevel = [] { return 30; };
        s.openServiceDays = [] { return 10; };
        s.inLevel = [] { return false; };
        // The return type is spelled out because a plain lambda would return a copy of the list,
        // and the reference handed to the caller would then refer to a temporary.
        s.currentDayActive = [this]() -> const std::vector<int>& { return today; };
        s.serverTime = [this] { return now; };
        auto tipGo = engine::GameObject::Create("Tip0", tips->transform());
        icon = tipGo->AddComponent<FakeActiveTip>();
        // The icon starts hidden, in step with the fake's shown = false.
        tipGo->SetActive(false);
        tips->activeTips = {engine::Ref<engine::Behaviour>(icon)};
    }
    void TearDown() override {
        // The services hold lambdas that capture this fixture, so they are emptied before the
        // fixture goes away; otherwise a later call would reach a destroyed object.
        TipServices::Get() = {};
        LoadConfigManager::ResetTables();
        TipsFixture::TearDown();
    }
    // Builds the daily activity table from the given rows and stores it. The row count goes in
    // first, so exactly one Fill per row has to follow. A test may call it again midway to go on
    // with other rows.
    void Rows(std::vector<std::map<std::string, std::variant<int32_t, std::string>>> rows) {
        config_test::Bytes b = config_test::Table(1, int32_t(rows.size()));
        for (auto& r : rows) config_test::Fill(b, T_base_daily_activity::Desc(), r);
        LoadConfigManager::StoreTable(QueueNo("DailyActivityContainer"), b.b, "DailyActivityContainer");
    }
    // Moves the pinned clock and runs exactly one pass of the manager. No time passes between two
    // calls, so a state that needs two passes needs two calls, even at the same second.
    void At(int h, int m, int s) {
        now.hour = h, now.minute = m, now.second = s;
        tips->UpdateActivityTime();
    }
    // Has to match the ACTIVITY_ID that Row writes.
    std::vector<int> today{7};
    TipServices::ServerTime now;
    engine::Ref<FakeActiveTip> icon;
    LoadConfigManager manager;
};

// Takes the times as HHMM numbers: 2030 becomes hour 20 and minute 30, 905 becomes hour 9 and
// minute 5. Write morning times without a leading zero, which would make the literal octal. The
// level range 20 to 99 holds the fixture's role level of 30.
std::map<std::string, std::variant<int32_t, std::string>> Row(int start, int end, int tipShow) {
    return {{"ACTIVITY_ID", 7}, {"LEVEL", 20}, {"LEVEL_MAX", 99}, {"START_HOUR", start / 100}, {"START_MIN", start % 100},
            {"SHOWEND_HOUR", end / 100}, {"SHOWEND_MIN", end % 100}, {"TIP_SHOW", tipShow}, {"TIPSPRITE", std::string("act7")},
            {"TASK_TRUE", std::string("0,line,text,5")}};
}

// The entry in StartActivityId tells the stage: 1 while announced, 0 while running, no entry once
// withdrawn. The announcement begins five minutes before the start, so 19:54:59 is still too early
// for 20:00 and 19:55:00 is not. At 20:00:01 the text has become the time left until 20:30, which
// is 29:59.
TEST_F(ActivityNotices, TheWalkFromAnnouncementToWithdrawal) {
    Rows({Row(2000, 2030, 1)});
    At(19, 54, 59);
    EXPECT_FALSE(icon->shown);
    At(19, 55, 0);
    EXPECT_TRUE(icon->shown);
    EXPECT_EQ(icon->sprite, "act7");
    EXPECT_EQ(tips->StartActivityId.at(7), 1);
    At(19, 58, 0);
    EXPECT_EQ(icon->des, "20:00开启");
    At(20, 0, 1);
    EXPECT_EQ(tips->StartActivityId.at(7), 0);
    EXPECT_EQ(tips->ActiveTipsRecord.count(7), 1u);
    EXPECT_EQ(icon->des, "29:59");
    At(20, 30, 1);
    EXPECT_FALSE(icon->shown);
    EXPECT_EQ(tips->StartActivityId.count(7), 0u);
}

// Without an earlier announcement the entry goes straight to 0. The countdown is read after a
// second pass at the same second: from 20:10:00 to 20:30 leaves 20:00.
TEST_F(ActivityNotices, FirstSeenWhileRunningStartsAtOnce) {
    Rows({Row(2000, 2030, 1)});
    At(20, 10, 0);
    EXPECT_TRUE(icon->shown);
    EXPECT_EQ(tips->StartActivityId.at(7), 0);
    At(20, 10, 0);
    EXPECT_EQ(icon->des, "20:00");
}

// Three cases share one fixture, so the entry of the case before is cleared each time and the icon
// is hidden by hand before the second. The first case shows that the minute is padded: 9:05 reads
// 09:05.
TEST_F(ActivityNotices, StartTextsHiddenIconsAndAnEndBeforeTheStart) {
    Rows({Row(905, 1000, 1)});
    At(9, 1, 0);
    At(9, 2, 0);
    EXPECT_EQ(icon->des, "09:05开启");
    Rows({Row(2000, 2030, 0)});
    tips->StartActivityId.clear();
    icon->setIsShow(false);
    At(20, 5, 0);
    EXPECT_FALSE(icon->shown) << "TIP_SHOW 0: never an icon";
    EXPECT_EQ(tips->StartActivityId.at(7), 0);
    // The activity is running, yet without an icon it does not count as an active tip.
    EXPECT_FALSE(tips->CheckHasActiveTips());
    Rows({Row(2000, 1930, 1)});
    tips->StartActivityId.clear();
    At(19, 58, 0);
    EXPECT_EQ(tips->StartActivityId.at(7), 1);
    // This moment lies past both the start at 20:00 and the end at 19:30, so the entry is removed
    // instead of turning to 0.
    At(20, 0, 1);
    EXPECT_EQ(tips->StartActivityId.count(7), 0u) << "announced, never started, withdrawn after the start";
}

}  // namespace

// The pop area's top display, which reads the item table.
namespace {

// Supplies two items that differ in quality alone: 30001 with 5 qualifies for the top display,
// 30002 with 3 does not.
class TopDisplay : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        LoadConfigManager::ResetTables();
        config_test::Bytes b = config_test::Table(1, 2);
        config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 30001}, {"QUALITY", 5}});
        config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 30002}, {"QUALITY", 3}});
        LoadConfigManager::StoreTable(QueueNo("ItemContainer"), b.b, "ItemContainer");
    }
    void TearDown() override {
        LoadConfigManager::ResetTables();
        TipsFixture::TearDown();
    }
    LoadConfigManager manager;
};

TEST_F(TopDisplay, NotableItemsSlideInOneAfterAnotherAndTheOthersFly) {
    UIToolPopTip& pop = *tips->ToolPopTip;
    ASSERT_TRUE(pop.CheckIsCanShowTopEffect(30001));
    EXPECT_FALSE(pop.CheckIsCanShowTopEffect(30002));
    // The first item takes the display at once and the other two wait in ChecheTopItemInfo, hence
    // the size of 2 below.
    for (int i = 0; i < 3; ++i) pop.ShowItem("top", 30001, 1, false, UIToolPopTip::ShowPopItemType::ShowTop);
    EXPECT_TRUE(pop.ShowTopItem->gameObject()->activeSelf());
    EXPECT_EQ(pop.ChecheTopItemInfo.size(), 2u);
    EXPECT_EQ(pop.GetActiveGUIBagItemNum(), 0) << "ShowTop of a notable item only slides";
    // 52 frames of 0.02 s make 1.04 s, just past one slide, so one waiting item has moved up.
    rt.Frames(52, 0.02f);
    EXPECT_EQ(pop.ChecheTopItemInfo.size(), 1u) << "the next one after the 1 s slide";
    // Another 2.2 s cover the slides of the two items left, after which the display hides itself.
    rt.Frames(110, 0.02f);
    EXPECT_FALSE(pop.ShowTopItem->gameObject()->activeSelf());
    pop.ShowItem("plain", 30002, 1, false, UIToolPopTip::ShowPopItemType::ShowTop);
    EXPECT_EQ(pop.GetActiveGUIBagItemNum(), 1) << "a quality-3 item flies";
}

}  // namespace

// The item cells of the pop area: the top display and the item bubbles show the item.
namespace {

// Reuses the item table of TopDisplay under a suite name of its own.
class PopCells : public TopDisplay {};

TEST_F(PopCells, TheTopDisplayAndAnItemBubbleShowTheirItemInACell) {
    UIToolPopTip& pop = *tips->ToolPopTip;
    pop.ShowItem("top", 30001, 1, false, UIToolPopTip::ShowPopItemType::ShowTop);
    auto top = pop.ShowTopGUIItem->GetComponent<GuiBagItem>();
    ASSERT_TRUE(top && top->bagItem());
    EXPECT_EQ(top->bagItem()->ItemId, 30001);

    pop.ShowItemPop(30002, 4);
    rt.Frames(1);
    const BubbleText::Entry* shown = nullptr;
    // Picks the last entry whose time is above zero; the pointer stays null when no bubble is up,
    // and the assertion below stops the test before it is used.
    for (const auto& e : pop.bubble->entries())
        if (e.time > 0) shown = &e;
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->bagitem) << "the bubble's cell under its item line";
    ASSERT_TRUE(shown->bagitem->bagItem());
    EXPECT_EQ(shown->bagitem->bagItem()->ItemId, 30002);
    EXPECT_EQ(shown->bagitem->CountLabel->text(), "") << "the count is in the line, not in the cell";
    // A bubble with an item writes its line in bagtext and keeps the plain label hidden.
    EXPECT_TRUE(shown->bagtext->gameObject()->activeSelf());
    EXPECT_FALSE(shown->label->gameObject()->activeSelf());
}

}  // namespace

// Another player's item from the item-info answer: the item tip without buttons.
namespace {

// Feeds item-info and item-use replies through the real message handlers and reads the tips they
// open. The two rows differ in type, 6000 and 4000, which the tip's item reports as Equement and
// Generic.
class ItemInfoTip : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        LoadConfigManager::ResetTables();
        config_test::Bytes b = config_test::Table(1, 2);
        config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 30001}, {"TYPE", 6000}});
        config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 30002}, {"TYPE", 4000}});
        LoadConfigManager::StoreTable(QueueNo("ItemContainer"), b.b, "ItemContainer");
    }
    void TearDown() override {
        LoadConfigManager::ResetTables();
        TipsFixture::TearDown();
    }
    // Serializes an answer and lets the handler parse it back, so decoding is exercised along with
    // the action. The two attribute lists get separate key ranges, from 100 and from 200, so a
    // test can tell which list a shown attribute came from.
    void Answer(int32_t itemId, int preEntries = 0, int ownEntries = 0) {
        Com::Message::S_SELECT_ITEM_INFO msg;
        auto* item = msg.mutable_pbmsg();
        item->set_itemid(itemId);
        item->set_num(2);
        item->set_stronglevel(7);
        for (int i = 0; i < preEntries; ++i) {
            auto* e = item->add_ghuapremsg();
            e->set_key(100 + i);
            e->set_value(1);
        }
        for (int i = 0; i < ownEntries; ++i) {
            auto* e = item->add_ghuapromsg();
            e->set_key(200 + i);
            e->set_value(1);
        }
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SSelectItemInfoHandler h;
        // The span only views bytes, which therefore has to stay in scope until the handler is
        // done.
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 6020);
        h.action();
    }
    LoadConfigManager manager;
};

TEST_F(ItemInfoTip, ShowsTheItemWithoutButtonsAndAnUnknownItemChangesNothing) {
    auto tip = tips->ToolTipItem->gameObject()->GetComponent<UIToolTipBase>();
    ASSERT_TRUE(tip);
    Answer(30001);
    ASSERT_TRUE(tip->_currentBagItem);
    EXPECT_EQ(tip->_currentBagItem->ItemId, 30001);
    EXPECT_EQ(tip->_currentBagItem->type(), BagItemType::Equement);
    EXPECT_EQ(tip->_currentBagItem->StrongLevel, 7);
    EXPECT_FALSE(tip->_isShowBtn);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    Answer(30002);
    ASSERT_TRUE(tip->_currentBagItem);
    EXPECT_EQ(tip->_currentBagItem->ItemId, 30002);
    EXPECT_EQ(tip->_currentBagItem->type(), BagItemType::Generic) << "the next answer replaces the shown item";
    engine::LogCapture log;
    // 55555 has no row in the table, so the tip keeps the item of the answer before and a warning
    // is logged.
    Answer(55555);
    EXPECT_EQ(tip->_currentBagItem->ItemId, 30002);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "without an item row"));
}

TEST_F(ItemInfoTip, AnotherPlayersItemTakesItsGAttributesFromTheOffer) {
    auto tip = tips->ToolTipItem->gameObject()->GetComponent<UIToolTipBase>();
    ASSERT_TRUE(tip);
    // With 2 entries in one list and 3 in the other, both the size and the keys 100 and 101 show
    // that the attributes come from ghuapremsg and not from ghuapromsg.
    Answer(30001, 2, 3);
    ASSERT_TRUE(tip->_currentBagItem);
    ASSERT_EQ(tip->_currentBagItem->gHuaProMsg.size(), 2u);
    EXPECT_EQ(tip->_currentBagItem->gHuaProMsg[0].Key, 100);
    EXPECT_EQ(tip->_currentBagItem->gHuaProMsg[1].Key, 101);
    EXPECT_TRUE(tip->_currentBagItem->gHuaProPreMsg.empty());
    EXPECT_EQ(tip->_currentBagItem->posType, PositionType::Bag);
    // The tip keeps its item while a newer answer's item is pooled and handed out again.
    const BagItemPtr shown = tip->_currentBagItem;
    Answer(30002);
    EXPECT_EQ(shown->ItemId, 30001);
}

// The item-use reply shows what the use yielded in the reward tip, one cell an entry with the
// empty entries left out; the VIP reward item also tells how many more uses a higher VIP level
// gives, and only below that level.
TEST_F(ItemInfoTip, AUseReplyShowsItsRewardsAndTheVipItemItsExtraUses) {
    // Stores another item table over the one from SetUp. The fields VIP_LEVEL_ADD 4 and
    // ITEM_ADD_TIMES 2 of item 310016 fill {0} and {1} of the text below, giving VIP4+2.
    config_test::Bytes b = config_test::Table(1, 3);
    config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 1001}, {"TYPE", 4000}});
    config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 1002}, {"TYPE", 4000}});
    config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 310016}, {"TYPE", 4000}, {"VIP_LEVEL_ADD", 4}, {"ITEM_ADD_TIMES", 2}});
    LoadConfigManager::StoreTable(QueueNo("ItemContainer"), b.b, "ItemContainer");
    InstallGuildLinks();  // the reward entries are read as the guild's home reads them
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return g == "ToopTip" && k == "LimitUseTips1" ? std::string("VIP{0}+{1}") : std::string();
    });
    int vip = 3;
    // Captured by reference, so raising vip later in the test takes effect without installing the
    // service again.
    TipServices::Get().vipLevel = [&vip] { return vip; };
    ASSERT_TRUE(tips->ToolShowReward);
    ToolShowRewardTip& reward = *tips->ToolShowReward;
    ASSERT_TRUE(reward.Grid && reward.vipLimitTips);
    // Reads the visible cells as pairs of item id and count, in grid order. Inactive children and
    // cells without an item are skipped, so a shorter reply after a longer one yields its own
    // entries alone.
    const auto shown = [&reward] {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int i = 0; i < reward.Grid->transform()->childCount(); ++i) {
            auto go = reward.Grid->transform()->GetChild(i)->gameObject();
            auto cell = go->GetComponent<GuiBagItem>();
            if (go->activeSelf() && cell && cell->bagItem()) out.emplace_back(cell->bagItem()->ItemId, cell->bagItem()->Num);
        }
        return out;
    };
    const auto reply = [](int32_t itemId, const std::string& items) {
        Com::Message::S_USE_BACKPACK_ITEM msg;
        msg.set_itemid(itemId);
        msg.set_items(items);
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SUseBackpackItemHandler h;
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 6010);
        h.action();
    };
    // Splitting at the semicolons gives two filled entries and two empty ones, one in the middle
    // and one at the end. In a filled entry the second number is the item id and the third the
    // count.
    reply(1001, "1,1001,2;;1,1002,3;");
    EXPECT_TRUE(reward.gameObject()->activeSelf());
    EXPECT_EQ(shown(), (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}, {1002, 3}})) << "empty entries are left out";
    EXPECT_EQ(reward.vipLimitTips->text(), "");
    reply(310016, "1,1002,1");
    EXPECT_EQ(shown(), (std::vector<std::pair<int32_t, int32_t>>{{1002, 1}}));
    EXPECT_EQ(reward.vipLimitTips->text(), "VIP4+2") << "below VIP 4";
    // The boundary case: a level equal to VIP_LEVEL_ADD no longer gets the hint.
    vip = 4;
    reply(310016, "1,1002,1");
    EXPECT_EQ(reward.vipLimitTips->text(), "") << "at VIP 4 nothing more to gain";
    // The lambda refers to the local vip, so it must not outlive the test. The other two hooks are
    // global as well and would carry over into later tests.
    TipServices::Get().vipLevel = nullptr;
    UIUtilityHost::GetBagItem = nullptr;
    common::GameTexts::SetLanguage(nullptr);
}

}  // namespace
