// The ancient boss page and the boss shop from the panel's template: every bound part, the
// cards' hit points and revive request, the count and opening text, the reward tabs, the shop's
// buy checks and counters, and the purchase log's fixed rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../features_guild_panel/ClanPanelFixture.h"
#include "../ui_tips/CellFrames.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/UtilityTools.h"
#include "ui/UIUtility.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_yuanzheng.h"
#include "engine/object/Transform.h"
#include "features/guild/panels/Clan_Boss2.h"
#include "features/guild/panels/Clan_BossShop.h"
#include "features/guild/panels/TempClanBossShop.h"
#include "features/guild/panels/tempBossCard.h"
#include "config/LoadConfigManager.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"
#include "ui/GuiModelBag.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Texts read "group.key"; the formatted ones keep their arguments visible.
std::string Text(std::string_view g, std::string_view k) {
    // The key alone decides which placeholders are appended, whatever the group: opentime in group
    // activeitem becomes "activeitem.opentime({0})". A key without placeholders loses its
    // arguments, so a checked argument needs its key here.
    std::string t = std::string(g) + "." + std::string(k);
    if (k == "bosshpdes" || k == "PvpMultipItemOpenTime" || k == "opentime" || k == "openday") t += "({0})";
    if (k == "bossshoplog") t += "({0}|{1}|{2})";
    return t;
}

// Both pages share this fixture, as they belong to the same tab. SetUp opens the panel but neither
// page; a test replaces table rows if it needs to and then calls ShowBoss or ShowShop.
class Boss2Page : public clanpaneltest::ClanPanelFixture {
protected:
    void SetUp() override {
        ClanPanelFixture::SetUp();
        common::GameTexts::SetLanguage(&Text);
        Store<T_base_yuanzheng>("YuanZhengContainer",
                                "YZ_ID,MODE,REWARD_INFO,REWARD_INFO_KILL,REWARD_INFO_SHOWDROP\n"
                                "1,1,\"0,1,100\",,\n2,2,\"0,1,200\",\"0,2,5\",\n3,3,,,\n");
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,SCENE_TYPE,STYLE\n701,7001,15,0\n702,7002,15,0\n");
        // Scene monsters 701 and 702 lead here by MONSTER_ID: 701 has 20000000 hit points and
        // level 80, 702 has 0, which makes the division case for the card's bar.
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n7001,80,20000000\n7002,90,0\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2386,2,\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,ICON\n1001,a,1000,i1\n1002,b,1000,i2\n1003,c,1000,i3\n");
        // At level 30 only 901 and 902 reach the shop: 903 needs level 99 and 904 is of TYPE 1.
        // SHOW_LEVEL -1 sets no lower bound. 901 has limited stock, 902 is INFINITE with a maximum
        // of 0.
        Store<T_base_exchange_shop>("ExchangeShopContainer",
                                    "SHOP_ID,TYPE,SHOW_LEVEL,GET_ITEM_INFO,COST_CURRENCY,LIMIT_NUM,STOCK_MAX_NUM,INFINITE\n"
                                    "901,9,-1,\"1,1001,2\",100,3,10,0\n902,9,20,\"1,1002,1\",50,1,0,1\n"
                                    "903,9,99,\"1,1003,1\",10,1,5,0\n904,1,-1,\"1,1004,1\",10,1,5,0\n");
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Name and payload go into two lists in the same order, so bytes[0] belongs to sent[0]
        // only while both are cleared together.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name());
            bytes.push_back(m.SerializeAsString());
        };
        Open();
        if (HasFatalFailure()) return;
        // The tab holds the pages by a base type. A wrong type gives a null pointer from
        // dynamic_cast, which the assertion below catches.
        boss = Ref<Clan_Boss2>(dynamic_cast<Clan_Boss2*>(panel->TogActive->clan_boss2.get()));
        shop = Ref<Clan_BossShop>(dynamic_cast<Clan_BossShop*>(panel->TogActive->clan_bossShop.get()));
        ASSERT_TRUE(boss && shop);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        ClanPanelFixture::TearDown();
    }
    // The activities tab open, its entry lists left for the page.
    void Show(const Ref<ClanPageBase>& page) {
        // Tab first, one frame for it to start, then the page. The clear in between leaves in sent
        // only what showing the page sends; bytes isn't cleared here, so a test that reads it
        // clears it first.
        panel->SetCurrentToggle(2);
        rt.Frames(1);
        sent.clear();
        page->gameObject()->SetActive(true);
        rt.Frames(1);
    }
    void ShowBoss() {
        Show(boss);
    }
    void ShowShop() {
        Show(shop);
    }
    // i is the child index from 0, so Card(1) is the card of YZ_ID 2.
    Ref<tempBossCard> Card(int i) {
        return boss->bossCardParent->GetChild(i)->gameObject()->GetComponent<tempBossCard>();
    }
    Ref<TempClanBossShop> ShopRow(int i) {
        return shop->ShopItemParent->GetChild(i)->gameObject()->GetComponent<TempClanBossShop>();
    }
    // Appends a record and neither replaces an earlier one for the same card nor redraws. Callers
    // clear the list if needed and then call UpDateBossCardData.
    void Hp(int yz, int monster, int hp) {
        auto m = std::make_shared<Com::Message::MonsterInfoMsg>();
        m->set_yzid(yz);
        m->set_monsterid(monster);
        m->set_hp(hp);
        clan->yuanGuBossHpInfo.push_back(m);
    }

    Ref<Clan_Boss2> boss;
    Ref<Clan_BossShop> shop;
    std::vector<std::string> sent, bytes;
};

TEST_F(Boss2Page, TheTemplateBindsBothPagesTheirCardsAndRows) {
    const Clan_Boss2& b = *boss;
    EXPECT_TRUE(b.textureTitle && b.RewardPanel && b.mainClan && b.TogActive && b.ActiveTime && b.EnterCount);
    EXPECT_TRUE(b.ShopBtnName && b.EnterBtnName && b.EnterButton && b.bossCardParent && b.BagItem);
    EXPECT_TRUE(b.RewardGrid1 && b.RewardGrid2 && b.RewardGrid3 && b.Toggles);
    ASSERT_EQ(b.TextDes.size(), 3u);
    for (const auto& l : b.TextDes) EXPECT_TRUE(l);
    EXPECT_TRUE(b.BagItem->GetComponent<GuiBagItem>());
    ASSERT_EQ(b.Toggles->childCount(), 3);
    // The order of the tabs counts: the reward pop-up test finds the tab of mode 2 at child 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.Toggles->GetChild(i)->gameObject()->name(), "TogMode" + std::to_string(i + 1));
        EXPECT_TRUE(b.Toggles->GetChild(i)->gameObject()->GetComponent<UIToggle>());
    }
    ASSERT_GE(b.bossCardParent->childCount(), 3);
    for (int i = 0; i < b.bossCardParent->childCount(); ++i) {
        Ref<tempBossCard> c = Card(i);
        ASSERT_TRUE(c) << i;
        EXPECT_TRUE(c->ModeBag && c->BossName && c->ModeLab && c->HpDesLab && c->HpBarLab && c->ReviveBtnLab) << i;
        EXPECT_TRUE(c->KillTexture && c->SelectBg && c->SelectKuangBg && c->ProgresBar && c->ReviveBtn) << i;
    }
    const Clan_BossShop& s = *shop;
    EXPECT_TRUE(s.ShopItemParent && s.TempShopItem && s.mainClan && s.TogActive && s.MyScore && s.ShopTipsLab);
    EXPECT_TRUE(s.PanleTitleLab && s.NoLogDes && s.BuyLogObj && s.BuyLogCloseBg && s.BuyLog && s.NoLogObj);
    EXPECT_TRUE(s.ShopItemParent->gameObject()->GetComponent<UIGrid>());
    Ref<TempClanBossShop> row = s.TempShopItem->GetComponent<TempClanBossShop>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->bagItem && row->ItemName && row->NeedNum && row->DayNum && row->MaxNum && row->ButtonName);
    for (int i = 0; i < s.BuyLog->childCount(); ++i) {
        Ref<engine::Transform> r = s.BuyLog->GetChild(i);
        ASSERT_GT(r->childCount(), 1);
        EXPECT_TRUE(r->GetChild(1)->gameObject()->GetComponent<UILabel>()) << i;
    }
}

// The card's percentage is cut from the exact share: at 29, 57 and 58 % a floating share times
// 100 lands just below the whole number.
TEST_F(Boss2Page, ACardsPercentageIsCutFromTheExactShare) {
    ShowBoss();
    // Of 20000000 hit points 5800000 are exactly 29 %, yet 0.29 * 100 in double gives
    // 28.999999999999996, which would be cut to 28. 19999999 must show 99, since the share is cut
    // and not rounded.
    for (auto [hp, percent] : {std::pair{5800000, 29}, {11400000, 57}, {11600000, 58}, {19999999, 99}, {20000000, 100}}) {
        // Hp appends, so the record of the previous round has to go first.
        clan->yuanGuBossHpInfo.clear();
        Hp(1, 701, hp);
        boss->UpDateBossCardData();
        EXPECT_EQ(Card(0)->HpDesLab->text(), "guild.bosshpdes(" + std::to_string(percent) + ")") << hp;
    }
}

TEST_F(Boss2Page, CardsShowHitPointsKilledStampAndRevive) {
    ShowBoss();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_GET_GUILD_BOSS_INFO");
    EXPECT_EQ(Card(1)->YzId(), 2);
    EXPECT_EQ(Card(1)->ModeLab->text(), "guild.mode2");
    // Three states: 1234567 of 20000000 is 6.17 %, shown as 6 with the bar at 0.0617; the second
    // card is at 0 and counts as killed; the third has 5 points of a monster whose table HP is 0.
    Hp(1, 701, 1234567);
    Hp(2, 701, 0);
    Hp(3, 702, 5);
    boss->UpDateBossCardData();

    Ref<tempBossCard> alive = Card(0);
    EXPECT_NEAR(alive->ProgresBar->value(), 0.0617f, 0.0001f);
    EXPECT_EQ(alive->HpDesLab->text(), "guild.bosshpdes(6)");
    EXPECT_EQ(alive->HpBarLab->text(), UIUtility::GetSuitBagItemNum(1234567) + "/" + UIUtility::GetSuitBagItemNum(20000000));
    EXPECT_EQ(alive->BossName->text(), "Lv.80 MonsterName.701");
    EXPECT_FALSE(Active(alive->KillTexture->gameObject()));
    EXPECT_FALSE(Active(alive->ReviveBtn->gameObject()));
    EXPECT_TRUE(Active(alive->ProgresBar->gameObject()));

    // A plain member sees a grey revive, which still sends.
    Ref<tempBossCard> dead = Card(1);
    EXPECT_TRUE(Active(dead->KillTexture->gameObject()));
    EXPECT_TRUE(Active(dead->ReviveBtn->gameObject()));
    EXPECT_FALSE(Active(dead->ProgresBar->gameObject()));
    EXPECT_TRUE(ExtensionMethods::isGray(dead->ReviveBtn));
    EXPECT_EQ(dead->ReviveBtnLab->effectStyle(), UILabel::Effect::None);
    sent.clear();
    bytes.clear();
    dead->OnClickReliveMonster();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_RELIVE_MONSTER");
    // In protobuf's wire format 08 is field 1 as a varint and 02 its value, the YzId of this card.
    // The explicit length ties the check to the whole payload.
    EXPECT_EQ(bytes[0], std::string("\x08\x02", 2));

    // A monster without hit points: an empty bar, never NaN.
    Ref<tempBossCard> hollow = Card(2);
    EXPECT_EQ(hollow->ProgresBar->value(), 0.0f);
    EXPECT_EQ(hollow->HpDesLab->text(), "guild.bosshpdes(0)");

    // The leader's revive is normal with an outlined caption.
    clan->myGuild.position = ClanData::LEADER;
    // The position is read when the card's state is set, so the test sets the state again after
    // the change.
    dead->UpdateBossState(true);
    EXPECT_FALSE(ExtensionMethods::isGray(dead->ReviveBtn));
    EXPECT_EQ(dead->ReviveBtnLab->effectStyle(), UILabel::Effect::Outline);
}

TEST_F(Boss2Page, CountEnterAndOpeningText) {
    role.viplvl = 11;
    role.guildBossNum = 2;
    ShowBoss();
    EXPECT_EQ(boss->MaxCount, 3);
    EXPECT_EQ(boss->EnterCount->text(), "guild.bosscount[198F4E]2/3[-]");
    role.guildBossNum = 3;
    boss->SetCount();
    EXPECT_EQ(boss->EnterCount->text(), "guild.bosscount[E74444]3/3[-]");

    // No card chosen: the tip; a chosen card enters its boss.
    sent.clear();
    boss->OnClickEnter();
    EXPECT_EQ(TakeTip(), "guildboss2.entertips");
    boss->OnClickCard(Card(2));
    EXPECT_EQ(Card(2)->SelectBg->spriteName(), tempBossCard::kSelectedSprite);
    EXPECT_EQ(Card(0)->SelectBg->spriteName(), tempBossCard::kUnselectedSprite);
    EXPECT_TRUE(Active(Card(2)->SelectKuangBg));
    boss->OnClickEnter();
    // One request after two clicks: the click without a chosen card sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_ENTER_GUILD_BOSS_TWO");

    // Tuesday 2026-12-29: weekday 3.
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,DATE,START_HOUR,START_MIN,END_HOUR,END_MIN,OPEN_DAY\n"
                                 "1,\"2,4\",12,0,13,0,0\n2,3,12,0,13,0,0\n3,3,12,0,13,0,5\n");
    const auto row = [](int id) { return *LoadConfigManager::DailyActivityContainer->dict.Get(id); };
    // Starts as true, so the false after the first call must have been written by OpeningText.
    bool inside = true;
    const auto tue = [](int h, int m, int s) { return *common::DateTime::FromCivil(2026, 12, 29, h, m, s); };
    // Weekday 3 isn't in "2,4", so the days are listed, each as ToWeekDay of the number less one,
    // and the given colour leads the text.
    EXPECT_EQ(Clan_Boss2::OpeningText(row(1), tue(12, 30, 0), 0, "[2E5B90]", inside),
              "[2E5B90]Pvp.PvpMultipItemOpenTime(" + ExtensionMethods::ToWeekDay(1) + "、" +
                  ExtensionMethods::ToWeekDay(3) + ")");
    EXPECT_FALSE(inside);
    // The last moment of the window, 13:00:00, still counts as open; the text then has its own
    // colour instead of the one passed in. One second later the window is over.
    EXPECT_EQ(Clan_Boss2::OpeningText(row(2), tue(13, 0, 0), 0, "[2E5B90]", inside), "[198F4E]activeitem.opendoor[-]");
    EXPECT_TRUE(inside);
    EXPECT_EQ(Clan_Boss2::OpeningText(row(2), tue(13, 0, 1), 0, "[2E5B90]", inside),
              "[2E5B90]activeitem.opentime([E74444]12:00-13:00[-])[-]");
    EXPECT_FALSE(inside);
    // OPEN_DAY 5 against service day 3 leaves 2 days, and this wins over the time of day, which
    // lies inside the window.
    EXPECT_EQ(Clan_Boss2::OpeningText(row(3), tue(12, 30, 0), 3, "[E74444]", inside),
              "[E74444]activeitem.openday([E74444]2[-])[-]");
}

TEST_F(Boss2Page, TheRewardPopupOpensOnTheCardsModeTab) {
    ShowBoss();
    // The first card is killed and the second alive, so closing the pop-up must bring back the
    // stamp on one and not the other.
    Hp(1, 701, 0);
    Hp(2, 701, 5);
    boss->UpDateBossCardData();
    boss->OnClickOpenRewardPanel(Card(1));
    rt.Frames(1);  // the tabs start on the frame after the pop-up shows
    EXPECT_TRUE(Active(boss->RewardPanel));
    EXPECT_TRUE(boss->Toggles->GetChild(1)->gameObject()->GetComponent<UIToggle>()->value());
    ASSERT_TRUE(boss->_curnYuanGuCof);
    EXPECT_EQ(boss->_curnYuanGuCof->YZ_ID, 2);
    // While the pop-up is open, even the killed card hides its stamp and its ModeBag.
    EXPECT_FALSE(Active(Card(0)->KillTexture->gameObject()));
    EXPECT_FALSE(Active(Card(0)->ModeBag->gameObject()));
    boss->OnClickCloseRewardPanel();
    EXPECT_FALSE(Active(boss->RewardPanel));
    EXPECT_TRUE(Active(Card(0)->KillTexture->gameObject()));
    EXPECT_FALSE(Active(Card(1)->KillTexture->gameObject()));
}

// The reward pop-up's rewards and kill rewards show in cells made from the page's reward cell,
// each with its item's quality frame over the icon.
TEST_F(Boss2Page, TheRewardPopupsCellsShowTheirQualityFrames) {
    Store<T_base_yuanzheng>("YuanZhengContainer",
                            "YZ_ID,MODE,REWARD_INFO,REWARD_INFO_KILL,REWARD_INFO_SHOWDROP\n"
                            "1,1,\"0,1,100\",,\n2,2,\"1,1001,2\",\"1,1002,1;1,1003,1\",\n3,3,,,\n");
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,ICON,QUALITY\n1001,a,1000,i1,3\n1002,b,1000,i2,5\n"
                                        "1003,c,1000,i3,6\n");
    cellframes::GuildRewardCells rewardCells;
    ShowBoss();
    Hp(2, 701, 5);
    boss->UpDateBossCardData();
    boss->OnClickOpenRewardPanel(Card(1));
    rt.Frames(1);
    ASSERT_TRUE(boss->_curnYuanGuCof);
    ASSERT_EQ(boss->_curnYuanGuCof->YZ_ID, 2);
    // REWARD_INFO holds item 1001 of quality 3 for the first grid; REWARD_INFO_KILL holds 1002 and
    // 1003 with 5 and 6 for the second. The frames must come in this order.
    const struct {
        const char* grid;
        Ref<UIGrid> at;
        std::vector<std::string> frames;
    } cases[] = {{"rewards", boss->RewardGrid1, cellframes::Of({3})},
                 {"kill rewards", boss->RewardGrid2, cellframes::Of({5, 6})}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.at) << c.grid;
        EXPECT_EQ(cellframes::Shown(c.at->transform()), c.frames) << c.grid;
    }
}

// Each shop row's cell, made from the page's row as it ships, shows its item's quality frame
// over the icon: a blue and a purple item.
TEST_F(Boss2Page, TheShopRowsCellsShowTheirItemsQualityFrames) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,ICON,QUALITY\n1001,a,1000,i1,3\n1002,b,1000,i2,4\n"
                                        "1003,c,1000,i3,6\n");
    cellframes::GuildRewardCells rewardCells;
    ShowShop();
    ASSERT_EQ(shop->exchangeShopCofs->size(), 2u);
    // Rows 901 and 902 sell items 1001 and 1002, so the frames are those of qualities 3 and 4.
    // Item 1003 belongs to 903, which the role can't see.
    const std::vector<std::string> want = cellframes::Of({3, 4});
    for (int i = 0; i < 2; ++i) {
        Ref<TempClanBossShop> row = ShopRow(i);
        ASSERT_TRUE(row && row->bagItem) << "row " << i;
        Ref<GuiBagItem> cell = row->bagItem;
        // The frame has to be a sprite of its own; if it were the icon sprite, setting the frame
        // would replace the icon.
        ASSERT_TRUE(cell->QualSprite && cell->QualSprite.get() != cell->IconSprite.get()) << "row " << i;
        EXPECT_TRUE(cell->QualSprite->gameObject()->activeInHierarchy()) << "row " << i;
        EXPECT_EQ(cell->QualSprite->spriteName(), want[size_t(i)]) << "row " << i;
        // The frame must hang under this row's own cell; a copied row that still pointed at the
        // template's sprite would fail here.
        EXPECT_TRUE(cell->QualSprite->transform()->IsChildOf(*cell->transform())) << "row " << i;
    }
}

TEST_F(Boss2Page, ShopRowsCountersAndTheThreeBuyChecks) {
    ShowShop();
    // Type 9 rows the level 30 role sees, fixed at the first showing.
    ASSERT_TRUE(shop->exchangeShopCofs);
    ASSERT_EQ(shop->exchangeShopCofs->size(), 2u);
    EXPECT_EQ(sent.back(), "C_GET_GUILD_SHOP_POINT");
    // Level 100 would admit row 903 as well, but the list made at the first showing stays at 2
    // rows.
    role.level = 100;
    shop->SetShopItemData();
    EXPECT_EQ(shop->exchangeShopCofs->size(), 2u);
    Ref<TempClanBossShop> limited = ShopRow(0), endless = ShopRow(1);
    EXPECT_EQ(limited->ShopId(), 901);
    EXPECT_EQ(limited->ItemName->text(), "ItemName.1001");
    EXPECT_EQ(limited->NeedNum->text(), "[2E5B90]bossshop.neednum[-][407FDC]100[-]");

    clan->BossShopScore = 100;
    // Tuples of shop id, stock left and the day's purchases: both rows have stock 0, and only 902
    // is INFINITE.
    for (auto [id, stock, day] : {std::tuple{901, 0, 1}, std::tuple{902, 0, 0}}) {
        auto m = std::make_shared<Com::Message::GuildShopPointMsg>();
        m->set_shopid(id);
        m->set_stocknum(stock);
        m->set_newnum(day);
        clan->BossShopDataInfo.push_back(m);
    }
    shop->UpdateBossShopCount();
    EXPECT_EQ(shop->MyScore->text(), "bossshop.myscore100");
    // 901 was bought 1 of 3 times, below the limit; its stock of 0 of 10 is marked with the other
    // colour. For 902 the same stock 0 gives a fixed text without numbers.
    EXPECT_EQ(limited->DayNum->text(), "[2E5B90]bossshop.daynum[-][198F4E]1/3[-]");
    EXPECT_EQ(limited->MaxNum->text(), "[2E5B90]bossshop.maxnum[-][E74444]0/10[-]");
    EXPECT_EQ(endless->MaxNum->text(), "[198F4E]bossshop.nomax");

    struct Case {
        int stock, day, points;
        const char* expect;
    };
    // Row 901: price 100, limit 3, stock-limited.
    for (const Case& c : {Case{0, 0, 500, "buyerrtip1"}, Case{4, 3, 500, "buyerrtip2"}, Case{4, 2, 99, "buyerrtip3"},
                          Case{4, 2, 100, ""}}) {
        // Each failing case breaks one check alone: no stock, 3 of 3 bought, 99 points for a price
        // of 100. The last one shows that exactly 100 points are enough; an empty text means that
        // no check objects.
        limited->UpdateNum(c.stock, c.day);
        EXPECT_EQ(limited->BuyCheck(c.points), c.expect) << c.stock << "/" << c.day << "/" << c.points;
    }
    // INFINITE at stock 0 may be bought.
    endless->UpdateNum(0, 0);
    EXPECT_EQ(endless->BuyCheck(50), "");
    limited->UpdateNum(0, 0);
    limited->OnClickBuyItem();
    EXPECT_EQ(TakeTip(), "bossshop.buyerrtip1");
}

TEST_F(Boss2Page, TheLogFillsItsFixedRowsOnlyWhileOpen) {
    ShowShop();
    const int rows = shop->BuyLog->childCount();
    // The rows are fixed in the template; the 12 entries below are two more than fit.
    ASSERT_EQ(rows, 10);
    for (int i = 0; i < 12; ++i) {
        auto m = std::make_shared<Com::Message::GuildShopPointLogMsg>();
        // Shop id 555 has no row in the table, so those entries have no item to name.
        m->set_shopid(i == 0 ? 901 : 555);
        m->set_name("p" + std::to_string(i));
        m->set_time(1798416000);
        clan->GuildShopPointLogMsg.push_back(m);
    }
    shop->SetLogData();  // the log is closed: nothing drawn
    EXPECT_FALSE(Active(shop->BuyLog->GetChild(0)->gameObject()));
    sent.clear();
    shop->OnClickOpenLog();
    EXPECT_EQ(sent, std::vector<std::string>{"C_GET_GUILD_SHOP_POINT_LOG"});
    shop->SetLogData();
    for (int i = 0; i < rows; ++i) EXPECT_TRUE(Active(shop->BuyLog->GetChild(i)->gameObject())) << i;
    const auto label = [&](int i) {
        return shop->BuyLog->GetChild(i)->GetChild(1)->gameObject()->GetComponent<UILabel>()->text();
    };
    // Row 901 gives "1,1001,2", hence item 1001 and *2. The expected date comes from
    // ConvertIntToDataTime, so no time zone is written into the test.
    EXPECT_EQ(label(0), "guild.bossshoplog(" + UtilityTools::ConvertIntToDataTime(1798416000) + "|p0|ItemName.1001*2)");
    // The tenth row shows p9, so entries are taken from the front and p10 and p11 are left out. An
    // unknown shop id leaves the item part empty.
    EXPECT_EQ(label(9), "guild.bossshoplog(" + UtilityTools::ConvertIntToDataTime(1798416000) + "|p9|)");
    EXPECT_FALSE(Active(shop->NoLogObj));
    // A shorter log must hide the rows it no longer fills: index 2 stays, index 3 goes.
    clan->GuildShopPointLogMsg.resize(3);
    shop->SetLogData();
    EXPECT_TRUE(Active(shop->BuyLog->GetChild(2)->gameObject()));
    EXPECT_FALSE(Active(shop->BuyLog->GetChild(3)->gameObject()));
    clan->GuildShopPointLogMsg.clear();
    shop->SetLogData();
    EXPECT_TRUE(Active(shop->NoLogObj));
    shop->OnClickCloseLog();
    EXPECT_FALSE(Active(shop->BuyLogObj));
}

}  // namespace
