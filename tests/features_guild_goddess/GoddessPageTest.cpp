// The goddess page from the panel's template (its window text and enter button around the end
// of the window, the defended guild, the days and the opening days), the buff offer row from its
// own template (price, currency sprites, the cooldown drawn once a real second) and the record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../features_guild_panel/ClanPanelFixture.h"
#include "common/ExtensionMethods.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_guild_shouwei_pay.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/guild/panels/Clan_Goddess.h"
#include "features/guild/panels/Goddess.h"
#include "features/guild/panels/ItemGoddessBuff.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild.pb.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace {

using engine::Ref;

// 2026-12-28, a Monday.
constexpr int64_t kMondayMs = 1798416000000LL;

// Opens the goddess page inside the real clan panel, with the requests captured and the clock and
// activity row under the test's control.
class GoddessFixture : public clanpaneltest::ClanPanelFixture {
protected:
    void SetUp() override {
        ClanPanelFixture::SetUp();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // The space and fields are added only if the message has content, so an empty request
            // is just its name.
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        role.level = 50;
        role.OpenServiceDays = 10;
        clan->myGuild.baseData = std::make_shared<Com::Message::GuildMsg>();
        clan->myGuild.baseData->set_guildid(7);
        At(12, 30, 0);
        // With the clock at 12:30 on a Monday, a window that runs on all seven days and 10 open
        // days against 3, the page starts inside its opening time.
        Activity("2,3,4,5,6,7,1", 3);
        config_tables_test::Store<T_base_scene_monster>(
            "SceneMonsterContainer", "SCENE_MONSTER_ID,MONSTER_ID,WORLD_LEVEL,STYLE\n722000,722000,60,9001\n");
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        ClanPanelFixture::TearDown();
    }

    // Row 79: the window 12:00 to 13:00 on the given days, with a reward.
    static void Activity(const std::string& days, int openDay) {
        // Storing the row does not redraw an open page; a test that changes it afterwards calls
        // InitInfo.
        config_tables_test::Store<T_base_daily_activity>(
            "DailyActivityContainer", "ACTIVITY_ID,START_HOUR,START_MIN,END_HOUR,END_MIN,DATE,OPEN_DAY,REWARD_INFO\n"
                                      "79,12,0,13,0,\"" + days + "\"," + std::to_string(openDay) + ",\"1,1001,5\"\n");
    }
    // The server clock at that time of the Monday, as the page reads it.
    static void At(int h, int m, int s) {
        // Sets the base time first and reads it back, because the page sees converted hours that
        // depend on the time zone. If the base reads 08:00:00, At(12, 30, 0) shifts by 45000 -
        // 28800 = 16200 s. The result stays on the day that was read.
        TimerManager::Main().SetServerTime(kMondayMs);
        const common::DateTime now = TimerManager::Main().GetServerTime();
        const int64_t shift = int64_t(h * 3600 + m * 60 + s) - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
        TimerManager::Main().SetServerTime(kMondayMs + shift * 1000);
    }

    // Must be followed by a HasFatalFailure check: a failed ASSERT in here only leaves this
    // helper, and the test would go on with an empty `page`.
    void OpenGoddess() {
        Open();
        if (HasFatalFailure()) return;
        panel->SetCurrentToggle(2);
        // The frame lets the chosen tab come up before its sixth sub-page is requested.
        rt.Frames(1);
        panel->TogActive->AdjustShow(6, 0);
        page = panel->TogActive->Panels[6]->GetComponent<Clan_Goddess>();
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->gameObject()->activeInHierarchy());
        rt.Frames(1);
    }
    std::string TimeText() const { return page->ActiveTime->text(); }
    bool Live() const { return page->EnterButton->isEnabled(); }

    std::vector<std::string> sent;
    Ref<Clan_Goddess> page;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(GoddessFixture, TheTemplateBindsThePageAndTheBuffRow) {
    OpenGoddess();
    ASSERT_FALSE(HasFatalFailure());
    const Clan_Goddess& p = *page;
    EXPECT_TRUE(p.textureBg && p.textureTitle && p.mainClan && p.TogActive && p.ModeBag && p.DragBg);
    EXPECT_TRUE(p.BossName && p.ActiveTime && p.RewardGrid && p.BagItem && p.RewdDes && p.BtnDes1);
    EXPECT_TRUE(p.RewardTitle && p.Condition && p.EnterButton);
    EXPECT_EQ(p.TogActive, panel->TogActive);
    EXPECT_EQ(p.BagItem->GetComponent<GuiBagItem>().get() != nullptr, true);
    EXPECT_EQ(p.ModeBag->transform()->parent(), p.DragBg->transform());
    EXPECT_EQ(p.BtnDes1->text(), "guildgoddess.goddessbtnname");
    EXPECT_EQ(p.Condition->text(), "guildgoddess.goddesstiaojian");
    // The boss row: its level and name.
    EXPECT_EQ(p.BossName->text(), "Lv.60 MonsterName.722000");
    ASSERT_TRUE(p.curnBossCof);

    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                    "src/features/guild/ui/ItemGoddessBuff.json");
    ASSERT_TRUE(t);
    Ref<engine::GameObject> rowGo = t->Instantiate();
    Ref<ItemGoddessBuff> row = rowGo->GetComponent<ItemGoddessBuff>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->BuffName && row->Item && row->MoneyIcon && row->BuffIcon && row->BuyButton && row->BuyButtonLab);
    // The label has to sit under the button, since the cooldown moves it by its local position.
    EXPECT_EQ(row->BuyButtonLab->transform()->parent(), row->BuyButton->transform());
}

TEST_F(GoddessFixture, TheWindowIncludesItsEndSecondAndTheDefendedGuildIsOver) {
    OpenGoddess();
    ASSERT_FALSE(HasFatalFailure());
    // The frames of the opening moved the clock on: set it right at the end second.
    At(13, 0, 0);
    // 13:00:00 itself still counts as open; the next step, one second later, is closed.
    page->InitInfo();
    EXPECT_EQ(TimeText(), "[68FF54]activeitem.opendoor[-]");
    EXPECT_TRUE(Live());
    EXPECT_EQ(page->BtnDes1->effectStyle(), UILabel::Effect::Shadow);
    EXPECT_EQ(page->START_HOUR, 12);
    EXPECT_EQ(page->END_HOUR, 13);

    At(13, 0, 1);
    page->InitInfo();
    EXPECT_EQ(TimeText(), "[85FFF2]activeitem.opentime[-]");
    EXPECT_FALSE(Live());
    // The label loses its shadow along with the button's enabled state, so both must be switched
    // together.
    EXPECT_EQ(page->BtnDes1->effectStyle(), UILabel::Effect::None);

    // Inside the window with the goddess defended today: over, and the button stays grey.
    At(12, 30, 0);
    // A count of one is enough to end the day's event, and it wins over the clock, which is back
    // inside the window.
    clan->myGuild.baseData->set_protectgoddessnum(1);
    page->UpDateGoddessState();
    EXPECT_EQ(TimeText(), "[85FFF2]guildgoddess.activeOver");
    EXPECT_FALSE(Live());
    EXPECT_TRUE(ExtensionMethods::isGray(page->EnterButton));
}

TEST_F(GoddessFixture, OtherDaysAndTooFewServerDaysCloseTheWindow) {
    // Texts with a mark show what fills it.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        // The {0} mark makes the filled-in value visible; plain keys would hide which days or
        // hours the page passes.
        return std::string(g) + "." + std::string(k) + "<{0}>";
    });
    // Day 1 is Sunday and 2 is Monday, so this list leaves out the test's Monday.
    Activity("1,4,6", 3);
    OpenGoddess();
    ASSERT_FALSE(HasFatalFailure());
    // Table days count from 1 and ToWeekDay from 0, so 1, 4 and 6 become 0, 3 and 5, joined in the
    // order of the list.
    const std::string days = ExtensionMethods::ToWeekDay(0) + "、" + ExtensionMethods::ToWeekDay(3) + "、" +
                             ExtensionMethods::ToWeekDay(5);
    EXPECT_EQ(TimeText(), "[85FFF2]Pvp.PvpMultipItemOpenTime<" + days + ">");
    EXPECT_FALSE(Live());

    // Monday is allowed again, but 13 server days are asked for and the role has 10, so the text
    // shows the 3 still to go.
    Activity("2", 13);
    page->InitInfo();
    EXPECT_EQ(TimeText(), "[85FFF2]activeitem.openday<[85FFF2]3[-]>[-]");
    EXPECT_FALSE(Live());

    Activity("2", 3);
    // Day and server age both fit now, so one second before noon only the hour is wrong and the
    // text gives the window.
    At(11, 59, 59);
    page->InitInfo();
    EXPECT_EQ(TimeText(), "[85FFF2]activeitem.opentime<[85FFF2]12:00-13:00[-]>[-]");
    EXPECT_FALSE(Live());
}

TEST_F(GoddessFixture, ABoughtBuffCountsItsCooldownDownOnceASecond) {
    // Three pay types: 1 and 2 have sprites of their own, while 7 is unknown and falls back to the
    // sprite of 1. Only the first row, with a cooldown of 90 s and a price of 40, is used for the
    // countdown.
    config_tables_test::Store<T_base_guild_shouwei_pay>(
        "GuildShowWeiPayContainer", "ID,BUFF_ID,TYPE,PAY_CD,PAY_TYPE,PAY__NUM,ICON\n"
                                    "3,b3,1,90,1,40,icon3\n7,b7,1,60,7,20,icon7\n8,b8,1,60,2,20,icon8\n");
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                    "src/features/guild/ui/ItemGoddessBuff.json");
    ASSERT_TRUE(t);
    const auto& offers = LoadConfigManager::GuildShowWeiPayContainer->list;
    std::vector<Ref<engine::GameObject>> keep;
    std::vector<Ref<ItemGoddessBuff>> rows;
    for (const T_base_guild_shouwei_pay& cof : offers) {
        keep.push_back(t->Instantiate());
        rows.push_back(keep.back()->GetComponent<ItemGoddessBuff>());
        ASSERT_TRUE(rows.back());
        rows.back()->SetData(cof);
    }
    // Currency sprites: 1 and any unknown kind are the badge.
    EXPECT_EQ(rows[0]->MoneyIcon->spriteName(), "徽章图标");
    EXPECT_EQ(rows[1]->MoneyIcon->spriteName(), "徽章图标");
    EXPECT_EQ(rows[2]->MoneyIcon->spriteName(), "新绑钻（小）");
    EXPECT_EQ(ItemGoddessBuff::GetNameBuyType(7), "徽章图标");
    EXPECT_EQ(rows[0]->BuffName->text(), "skillbuffname.b3");
    EXPECT_EQ(rows[0]->BuyButtonLab->text(), "40");
    EXPECT_EQ(rows[0]->Id(), 3);

    rows[0]->OnClickBuyBuff();
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the ID column, not the buff id or the position in the list.
    EXPECT_EQ(sent[0], "C_BUY_PROTECT_GODDESS_POINT buyID: 3");

    ItemGoddessBuff& row = *rows[0];
    // The row redraws its countdown at most once per real second, so the clock is moved far enough
    // for the first Update to count.
    rt.Frames(1, 2.0f);  // past the first real second
    // The purchase time is in whole seconds of the server clock, the unit UpdateBuyTime takes.
    // With the purchase set to now, the full 90 s remain, shown as 01:30.
    const int32_t bought = int32_t(TimerManager::ConvertDateTimeInt(TimerManager::Main().GetServerTime()));
    row.UpdateBuyTime(bought);
    EXPECT_FALSE(row.BuyButton->isEnabled());
    EXPECT_FALSE(row.MoneyIcon->gameObject()->activeSelf());
    // With the currency icon hidden, the label moves to 29 to use its place; once the icon is back
    // it returns to 5.
    EXPECT_EQ(row.BuyButtonLab->transform()->localPosition().x, 29);
    row.Update();
    EXPECT_EQ(row.BuyButtonLab->text(), "01:30");
    // Within the same real second the text is not rebuilt.
    row.BuyButtonLab->SetText("kept");
    rt.clock().AdvanceReal(0.5);
    row.Update();
    EXPECT_EQ(row.BuyButtonLab->text(), "kept");
    // Now 0.5 + 0.6 = 1.1 s have passed, so a new second has begun and 89 s are left, shown as
    // 01:29.
    rt.clock().AdvanceReal(0.6);
    row.Update();
    EXPECT_EQ(row.BuyButtonLab->text(), "01:29");
    EXPECT_TRUE(row.isCounting);

    // At the end second it is buyable again at its price.
    rt.clock().AdvanceReal(88.9);
    row.Update();
    EXPECT_FALSE(row.isCounting);
    EXPECT_EQ(row.BuyButtonLab->text(), "40");
    EXPECT_TRUE(row.BuyButton->isEnabled());
    EXPECT_FALSE(ExtensionMethods::isGray(row.BuyButton));
    EXPECT_TRUE(row.MoneyIcon->gameObject()->activeSelf());
    EXPECT_EQ(row.BuyButtonLab->transform()->localPosition().x, 5);
    EXPECT_EQ(row.BuyButtonLab->effectStyle(), UILabel::Effect::Outline8);
}

TEST(GoddessRecord, TheAiListHoldsAllNineIdsAndIsBuiltOnce) {
    Goddess g;
    g.AIId1 = 41;
    g._goddessRadius = 250;
    // A copy, so the comparison after the change of AIId2 is against the old values.
    const std::vector<int32_t> first = g.GetAiList();
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first[0], 41);
    for (size_t i = 1; i < 9; ++i) EXPECT_EQ(first[i], 0);
    // The list was built by the first call, so a later change to an id does not reach it; set the
    // ids before asking for the list.
    g.AIId2 = 5;
    EXPECT_EQ(g.GetAiList(), first);
    // The stored radius is in hundredths: 250 / 100 = 2.5.
    EXPECT_FLOAT_EQ(g.goddessRadius(), 2.5f);
}

}  // namespace
