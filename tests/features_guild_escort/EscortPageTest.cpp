// The guild escort page inside the guild panel from its template: the bound parts, the
// double-reward hours, the price lists, the offer and start rules, the blessing and the carts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <utility>
#include <vector>

#include "../features_guild_panel/ClanPanelFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_guild_biaoche.h"
#include "config/tables/T_base_guild_luxian.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_item.h"
#include "engine/dump/ScreenDump.h"
#include "engine_dump/OwnLines.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "world/scene/SceneHandlers.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/bag/BagPacks.h"
#include "features/guild/panels/Clan_Transport.h"
#include "features/guild/panels/StartYaBiaoTips.h"
#include "features/guild/panels/TempBiaoCheItem.h"
#include "features/guild/panels/TempRewardItem.h"
#include "features/guild/panels/TempZhuFuItem.h"
#include "hotfix/FillSlot.h"
#include "features/guild/panels/Tog_Active.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/PadDataManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/item_records.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// 2026-12-28 00:00 UTC.
constexpr int64_t kDayMs = 1798416000000LL;

// Every test starts with the guild panel open, the escort page shown and one frame run. SetUp's
// order matters: the tables are stored and the recorder and tips manager are in place before Open,
// so the requests of the first showing are already in sent. A test that looks at one action's
// requests therefore clears sent first.
class EscortPage : public clanpaneltest::ClanPanelFixture {
protected:
    void SetUp() override {
        ClanPanelFixture::SetUp();
        // The clock starts at 10:00, outside both double-reward windows stored below, so a test
        // that wants the doubled reward has to move it with SetTime.
        TimerManager::Main().SetServerTime(kDayMs + 10 * 3600000LL);
        // Keys 2101 to 2103 are counts (1, 3, 5) paired in order with the prices of 2104 to 2106
        // (10, 20, 50), and 2111 to 2116 pair the same way for the blessing (100, 200, 500). 2360
        // is the insurance price the start tests pay. Changing a row here changes the expected
        // numbers of several tests.
        Store<T_base_common_constant>("CommonConstantContainer",
                                      "KEY,VALUE,DESC\n2101,1,\n2102,3,\n2103,5,\n2104,10,\n2105,20,\n2106,50,\n"
                                      "2111,1,\n2112,3,\n2113,5,\n2114,100,\n2115,200,\n2116,500,\n2360,300,\n");
        Store<T_base_daily_activity>("DailyActivityContainer", "ACTIVITY_ID,NAME,LEVEL,DOUBLE_TIME\n68,押镖,45,9001\n");
        // Activity 68 points at this row through its DOUBLE_TIME of 9001. The value is four
        // numbers a window, start hour and minute then end hour and minute, with windows parted by
        // a semicolon; the quotes keep its commas from splitting the column.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                          "KEY,VALUE,DESC\n9001,\"12,00,13,00;19,30,20,30\",\n");
        Store<T_base_guild_luxian>("LuXianContainer", "ID,START_NPC_ID,FINISH_NPC_ID\n1,31001,31002\n");
        Store<T_base_npc>("NpcContainer", "NPC_ID,NAME,MAP_ID,POS_X,POS_Y\n31001,镖头,1001,100,100\n");
        // Cart 3 is type 1 and costs nothing; cart 4 is type 2 and costs five of item 9101. The
        // row order fixes the list positions, so BiaoCheList[0] is cart 3 and BiaoCheList[1] is
        // cart 4 in the tests.
        Store<T_base_guild_biaoche>("BiaoCheContainer",
                                    "ID,MON_ID,TYPE,ITEM_COST,EXP,GOLD,NAME\n3,7301,1,,50,50,a\n4,7302,2,\"9101,5\",100,80,b\n");
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Each request is kept as its message name, followed by its fields only when it serializes
        // to at least one byte. An empty request is thus the bare name, which is what the tests
        // compare with.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        LoadTips();
        Open();
        // A fatal assertion inside a called function ends only that function, so SetUp must ask
        // whether one failed before it goes through panel.
        if (HasFatalFailure()) return;
        // The cast gives null when the tab holds another component type, and the assertion then
        // stops SetUp before the page is used.
        page = Ref<Clan_Transport>(dynamic_cast<Clan_Transport*>(panel->TogActive->clan_transport.get()));
        ASSERT_TRUE(page);
        // An inactive ancestor would keep the page hidden whatever its own flag says, so each
        // parent up to the root is switched on before the page itself, and a frame runs to let the
        // showing take effect.
        for (auto t = page->transform()->parent(); t; t = t->parent()) t->gameObject()->SetActive(true);
        page->gameObject()->SetActive(true);
        rt.Frames(1);
    }
    void TearDown() override {
        // The recorder captures this fixture and the handler outlives it, so the callback has to
        // go before the fixture is destroyed; otherwise a later send would write into a dead sent
        // list. The tips instance is likewise shared between tests.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        ClanPanelFixture::TearDown();
    }
    void LoadTips() {
        // Without CORV_SOURCE_DIR the template is looked up from the working directory, so the
        // test then has to run from the source root.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
    }
    // Builds one offer as the server would send it. The label is the offer's identity, which the
    // page stores on a tap; state 1 marks an offer already taken. The default exp and money match
    // the base amounts given to Totals below.
    static std::shared_ptr<Com::Message::YabiaoRewardMsg> Offer(int label, int state, int exp = 10000,
                                                               int money = 2000) {
        auto o = std::make_shared<Com::Message::YabiaoRewardMsg>();
        o->set_label(label);
        o->set_state(state);
        o->set_yabiaorewardidtypeone(exp);
        o->set_yabiaorewardidtypetwo(money);
        o->set_namenum(1);
        return o;
    }
    // Key 0 is the money bonus and key 1 the experience bonus. The value counts tenths of a
    // percent: 5 reads 0.5% and 150 reads 15%.
    static std::shared_ptr<Com::Message::IntIntMapMsg> Bonus(int key, int v) {
        auto m = std::make_shared<Com::Message::IntIntMapMsg>();
        m->set_key(key);
        m->set_value(v);
        return m;
    }
    // Sets the server clock on the fixture's day, in milliseconds: 12:30:00 is (12 * 60 + 30) * 60
    // = 45000 seconds, so 45000000 ms after midnight.
    void SetTime(int h, int m, int s) {
        TimerManager::Main().SetServerTime(kDayMs + ((h * 60LL + m) * 60 + s) * 1000);
    }
    // Reading a tip also clears it, so two calls in a row never report the same tip twice. Tests
    // call it once with the result dropped to get rid of tips left by earlier steps. Without a
    // manager the result is empty.
    static std::string Tip() {
        UIToolTipManager* m = UIToolTipManager::Instance();
        std::string t = m ? m->lastPopTip : "";
        if (m) m->lastPopTip.clear();
        return t;
    }
    Pad_ActiveData* Active() { return PadDataManager::Get<Pad_ActiveData>("_activeData"); }

    std::vector<std::string> sent;
    Ref<engine::GameObject> tipsGo;
    Ref<Clan_Transport> page;
};

TEST_F(EscortPage, TheTemplateBindsEveryPart) {
    Clan_Transport& p = *page;
    EXPECT_EQ(p.Toggles.size(), 3u);
    EXPECT_TRUE(p.YaBiaoObj && p.ZhuFuObj && p.BiaoWuObj && p.textureTitle && p.CurnSelectRouteLab && p.AcceptCount);
    EXPECT_TRUE(p.DoubleTimeDes && p.DoubleRewardDes && p.ExpRewardDes && p.GoldRewardDes);
    EXPECT_TRUE(p.NoSelectRewardItemObj && p.SelectRewardInfoObj && p.StatrTips && p.JieBiaoObj && p.JieBiaoBtn);
    EXPECT_TRUE(p.FangQiBtn && p.JieBiaoCount && p.ZhuFuPriceLab && p.ZhuFuParent && p.ZhuItem && p.NoListObj);
    EXPECT_TRUE(p.BiaoCheParent && p.BiaoCheItem && p.ShiYongZhongTexture && p.JiHuoBtnObj && p.ShiYongBtnObj);
    EXPECT_TRUE(p.NeedItemObj && p.NeedItemName && p.NeedItem && p.NeedItem->CountLabel && p.TogActive);
    EXPECT_EQ(p.ZhuFuZhi.size(), 2u);
    EXPECT_EQ(p.ZhuFuAddJianTou.size(), 2u);
    EXPECT_EQ(p.JiaChengZhi.size(), 2u);
    ASSERT_EQ(p.ItemList.size(), 4u);
    for (const auto& row : p.ItemList) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->NameLab && row->RewardLabOne && row->RewardLabTow && row->RewardDes && row->SelectDes);
        EXPECT_TRUE(row->IconSpr && row->SelectObj);
    }
    ASSERT_EQ(p.MapRoute.size(), 3u);
    for (const auto& r : p.MapRoute) EXPECT_TRUE(r.Obj && r.IconSpr && r.LableSpr && r.NameLab);
    EXPECT_TRUE(p.StatrTips->NeedMoneyNum && p.StatrTips->Toggle);
    EXPECT_EQ(p.StatrTips->TextDes.size(), 1u);
    // Each showing asks for the offers, the ranking and the owned carts.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "C_GET_REWARD_YABIAO"), sent.end());
    // The requests are searched for one by one, so neither their order nor further requests sent
    // while the panel opens matter here.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "C_GET_BENISON_RANK"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "C_GET_OWN_BIAOCHE"), sent.end());
    // The stored windows become one line each, with minutes padded to two digits: 12,00,13,00
    // reads 12:00-13:00.
    EXPECT_EQ(p.DoubleTimeDes->text(), "12:00-13:00\n19:30-20:30");
}

TEST_F(EscortPage, DoubleWindowsIncludeTheirEndSecondOnly) {
    Pad_ActiveData* active = Active();
    ASSERT_TRUE(active);
    ASSERT_EQ(active->GetDoubleTime(68).size(), 2u);
    // The cases sit on both sides of each edge: 13:00:00 is still inside the window and 13:00:01
    // is the first second outside it.
    struct Case {
        int h, m, s;
        bool open;
    } cases[] = {{11, 59, 59, false}, {12, 0, 0, true}, {13, 0, 0, true}, {13, 0, 1, false}, {20, 30, 0, true}};
    for (const Case& c : cases) {
        SetTime(c.h, c.m, c.s);
        EXPECT_EQ(active->IsDoubleTime(68), c.open) << c.h << ":" << c.m << ":" << c.s;
    }
    // A window short of four numbers is skipped, never read past its end.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n9001,\"12,00\",\n");
    // 12:00:00 was open with the full row above, so a false here can only come from the shortened
    // one.
    SetTime(12, 0, 0);
    EXPECT_FALSE(active->IsDoubleTime(68));
}

TEST_F(EscortPage, PricesTakeTheFirstKeyAboveTheCountElseTheLast) {
    EXPECT_EQ(page->_MaxResetCount, 5);
    EXPECT_EQ(page->_MaxZhuFuCount, 5);
    EXPECT_EQ(page->touBaoPrice, 300);
    struct Case {
        int done, reset, bless;
    } cases[] = {{0, 10, 100}, {3, 50, 500}, {4, 50, 500}, {6, 50, 500}, {9, 50, 500}, {1, 20, 200}};
    for (const Case& c : cases) {
        EXPECT_EQ(Clan_Transport::PriceFor(page->_RewardCountPrice, c.done), c.reset) << c.done;
        EXPECT_EQ(Clan_Transport::PriceFor(page->_ZhuFuCountPrice, c.done), c.bless) << c.done;
    }
    // An empty list prices at 0. When two entries share a key, the earlier one decides, so the
    // list's order carries meaning.
    EXPECT_EQ(Clan_Transport::PriceFor({}, 3), 0);
    EXPECT_EQ(Clan_Transport::PriceFor({{1, 7}, {1, 9}}, 0), 7);
}

TEST_F(EscortPage, RewardAdditionsDoubleTheBaseAndAddTheBonusOnTheBase) {
    clan->GuildYaBiaoRewardMsg = {Offer(11, 0), Offer(12, 0)};
    clan->YaBiaoBenisonMsg = {Bonus(0, 5), Bonus(1, 150)};
    page->UpdataYaBiaoData();
    // The clock moves between the filling of the rows and the tap, from 10:00 to an hour inside
    // the first window, so isDoubleTime has to follow the hour of the tap.
    SetTime(12, 30, 0);
    page->OnClickRewardItem(page->ItemList[1]);
    // The selection holds the offer's label, 12, not the row's position, 1. The start request
    // later sends this label.
    EXPECT_EQ(page->_selectRewardIndex, 12);
    EXPECT_TRUE(page->SelectRewardInfoObj->activeSelf());
    EXPECT_TRUE(page->isDoubleTime);
    // 10000 doubled plus 15% of 10000; the money bonus of 5 reads 0.5%.
    const auto t = Clan_Transport::Totals(10000, 2000, true, clan.get());
    // 10000 * 2 + 10000 * 150 / 1000 = 21500. Taking the bonus on the doubled amount would give
    // 23000. Money goes the same way: 2000 * 2 + 2000 * 5 / 1000 = 4010.
    EXPECT_EQ(t.exp, 21500);
    EXPECT_EQ(t.expPct, "15%");
    EXPECT_EQ(t.money, 4010);
    EXPECT_EQ(t.moneyPct, "0.5%");
    // A null clan data pointer is accepted and means no bonus at all.
    const auto plain = Clan_Transport::Totals(10000, 2000, false, nullptr);
    EXPECT_EQ(plain.exp, 10000);
    EXPECT_EQ(plain.expPct, "0%");
}

TEST_F(EscortPage, AnOfferTapWhileOneIsTakenChoosesNothing) {
    clan->GuildYaBiaoRewardMsg = {Offer(11, 0), Offer(12, 1)};
    page->UpdataYaBiaoData();
    Tip();
    // The tapped offer is itself free; it is the other one, label 12 with state 1, that blocks the
    // choice. The selection stays at its unset value, 0.
    page->OnClickRewardItem(page->ItemList[0]);
    EXPECT_EQ(page->_selectRewardIndex, 0);
    EXPECT_FALSE(page->_curnRewardItem);
    EXPECT_EQ(Tip(), "guildyabiao.tipsstate");
}

TEST_F(EscortPage, StartRulesAndTheStartRequest) {
    clan->GuildYaBiaoRewardMsg = {Offer(11, 0)};
    page->UpdataYaBiaoData();
    Tip();
    // Nothing is chosen yet, and the missing route is what gets reported, ahead of the missing
    // offer.
    page->OnClickStartYaBiao();
    EXPECT_EQ(Tip(), "guildyabiao.selectluxian");
    page->OnClickRoute(page->MapRoute[0].Obj);
    EXPECT_EQ(page->_selectPathId, 1);
    // The route is chosen but still no offer, and the used-up count is reported, so the count is
    // also checked before the offer. Reordering these checks in the page changes which tip the
    // player sees.
    role.yabiaoNum = 2;
    page->OnClickStartYaBiao();
    EXPECT_EQ(Tip(), "guildyabiao.maxcounttips");
    role.yabiaoNum = 0;
    page->OnClickRewardItem(page->ItemList[0]);
    page->OnClickStartYaBiao();
    ASSERT_TRUE(page->StatrTips->gameObject()->activeSelf());
    EXPECT_EQ(page->StatrTips->NeedMoneyNum->text(), "300");
    // Insured with ingots equal to the price goes on; no main player in range: the start
    // waits for the transfer.
    page->SelectTouBao(true);
    // The two ingot balances count together: 200 + 100 just meets the price of 300.
    role.yb = 200;
    role.bndyb = 100;
    sent.clear();
    // The stored callback is static and may hold a value from before, so it is emptied first;
    // finding it set afterwards then proves that this confirmation stored it.
    NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
    page->StatrTips->OnClickSure();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].rfind("C_MAP_TRANSFER", 0), 0u) << sent[0];
    ASSERT_TRUE(NetSocket::Handler::SMapTransferHandler::actionBack);
    // The cart is set after the confirmation and still shows up in the request, because it is read
    // when the stored send runs.
    role.saveBiaoCheId = 1;
    sent.clear();
    // Calling the callback by hand plays the end of the map change. It is emptied right after,
    // since it would otherwise outlive this test. In the request, npcID is the START_NPC_ID of
    // route 1 and yabiaoSafety 1 is the insurance choice.
    NetSocket::Handler::SMapTransferHandler::actionBack();
    NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_START_YABIAO pathID: 1 label: 11 npcID: 31001 biaocheID: 1 yabiaoSafety: 1");
    // One ingot short: refused with the common tip, nothing sent.
    role.bndyb = 99;
    sent.clear();
    page->ConfirmStart();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Tip(), "common.noyb");
}

// A start away from the NPC waits for the transfer; closing the panel may destroy the page
// before the map change ends, and the stored send still carries the page's choice.
TEST_F(EscortPage, AStartWaitingForTheTransferIsSentAfterThePageIsGone) {
    clan->GuildYaBiaoRewardMsg = {Offer(11, 0)};
    page->UpdataYaBiaoData();
    page->OnClickRoute(page->MapRoute[0].Obj);
    page->OnClickRewardItem(page->ItemList[0]);
    page->OnClickStartYaBiao();
    page->SelectTouBao(true);
    role.yb = 300;
    NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
    page->StatrTips->OnClickSure();
    ASSERT_TRUE(NetSocket::Handler::SMapTransferHandler::actionBack);
    // Destruction needs a frame to complete, after which the page reference tests false. Only then
    // is the callback run, so the stored send must carry its own copies of route, offer and
    // insurance and must not go through the page.
    engine::Destroy(go);
    rt.Frames(1);
    ASSERT_FALSE(page);
    role.saveBiaoCheId = 4;  // the cart is the role's at the time of the send
    sent.clear();
    NetSocket::Handler::SMapTransferHandler::actionBack();
    NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_START_YABIAO pathID: 1 label: 11 npcID: 31001 biaocheID: 4 yabiaoSafety: 1");
}

// A locked cart bought with items shows the cost item in the slot, its count text owned over
// needed, red while short and green from the needed count on.
TEST_F(EscortPage, ALockedCartShowsItsCostItemInTheSlotWithOwnedOverNeeded) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,LEVEL,TYPE,ICON,QUALITY,BACK_LOCATION\n9101,1,1000,icon9101,3,1\n");
    BagPacks::Renew();
    // Owning cart 3 alone leaves cart 4 locked, which is what brings up the cost slot.
    clan->OwnBiaoCheData = {3};
    page->UpdateOwnBiaoCheData();
    page->OnClickBiaoCheItem(page->BiaoCheList[1]);
    const Ref<GuiBagItem> slot = page->NeedItem;
    ASSERT_TRUE(slot && slot->CountLabel && slot->IconSprite);
    EXPECT_EQ(slot->transform()->parent(), page->NeedItemObj->transform());
    struct Case {
        int owned;
        std::string text;
        uint32_t outline;  // the count label's outline colour: the "a25" red or the "a1" green
    };
    // The counts lie around the needed five: 4 is still red, 5 turns green, and 7 is shown as it
    // is, not cut down to 5. The same slot is refilled each time, so the colour has to be able to
    // change back as well as forth.
    for (const Case& c : {Case{0, "0/5", 0xD42B09}, Case{4, "4/5", 0xD42B09}, Case{5, "5/5", 0x00B400},
                          Case{7, "7/5", 0x00B400}}) {
        SCOPED_TRACE(c.owned);
        // A fresh bag for each case keeps the stacks from adding up; the assertion on GetItemCount
        // checks the setup before the page is judged.
        BagPacks::Renew();
        if (c.owned) {
            google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg> list;
            Com::Message::PlayerBackpackMsg& r = *list.Add();
            r.set_playerbackpackid(1);
            r.set_itemid(9101);
            r.set_num(c.owned);
            r.set_location(1);
            BagPacks::Instance().GetBagData(list, false);
        }
        ASSERT_EQ(BagPacks::Instance().GetItemCount(9101), c.owned);
        page->UpdataBiaoCheInfo();
        EXPECT_TRUE(page->NeedItemObj->activeSelf());
        ASSERT_TRUE(slot->bagItem());
        EXPECT_EQ(slot->bagItem()->ItemId, 9101);
        EXPECT_EQ(slot->IconSprite->spriteName(), "icon9101");
        EXPECT_EQ(slot->CountLabel->text(), c.text);
        const engine::Color e = slot->CountLabel->effectColor();
        // The colour channels are floats from 0 to 1. Rounding, not truncating, matters: 0xD4 is
        // 212, and 212 / 255 * 255 may come out just below 212 and would truncate to 211.
        EXPECT_EQ((uint32_t(std::lround(e.r * 255)) << 16) | (uint32_t(std::lround(e.g * 255)) << 8) |
                      uint32_t(std::lround(e.b * 255)),
                  c.outline);
        EXPECT_EQ(page->NeedItemName->text(), "ItemName.9101");
    }
    // The bag is shared by the whole process, so it is emptied again for the tests that follow.
    BagPacks::Renew();
}

TEST_F(EscortPage, ABlessConfirmationSendsTheEmptyRequest) {
    // Four blessings done take the price of key 5, which is 500.
    clan->YaBiaoBenisonCount = 4;
    sent.clear();
    page->OnClickBenison();
    EXPECT_EQ(page->ZhuFuPriceLab->text(), "500");
    ASSERT_TRUE(UIToolTipManager::Instance()->ToolDialogTip);
    UIToolTipManager::Instance()->ToolDialogTip->OnClickSure();
    // One request over the tap and the confirmation together, so the two steps must not both send.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_YABIAO_BENISON");
}

// The blessing ranking arrives from the server and fills one ranking-row component per entry; a
// fix in a row operation's slot replaces that part of every row.
TEST_F(EscortPage, TheBlessingRankingFillsItsRowsAndAFixReplacesARowsPart) {
    Com::Message::S_GET_BENISON_RANK msg;
    // Rank and position differ in the second entry (5 and 7), so a row that mixed up the two
    // fields would fail. The blessing count is three times the rank, 15 for rank 5.
    for (auto [rank, position, name] : {std::tuple{1, 1, "甲"}, std::tuple{5, 7, "乙"}}) {
        Com::Message::BenisonRankMsg* e = msg.add_benisonrankmsg();
        e->set_rank(rank);
        e->set_career(2);
        e->set_name(name);
        e->set_position(position);
        e->set_benisonnum(rank * 3);
    }
    clan->SetBenisonRankData(msg);
    auto rows = page->ZhuFuParent->GetComponentsInChildren<TempZhuFuItem>(true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ZhiWuLab->text(), "guildUI.chief");
    EXPECT_EQ(rows[1]->ZhiWuLab->text(), "guildUI.member");
    EXPECT_EQ(rows[1]->RankLab->text(), "5");
    EXPECT_EQ(rows[1]->CiShuLab->text(), "15");
    EXPECT_EQ(rows[0]->Bg->spriteName(), "底条深（细）");
    EXPECT_EQ(rows[1]->CarrIcon->spriteName(), "Carr_2");

    constexpr const char* kSlot = "__TempZhuFuItem__SetZhiWu_Int32_Void__Delegate";
    std::vector<std::pair<void*, int>> seen;
    // The slot's function receives the row itself and the position, in place of the row's own
    // SetZhiWu.
    ASSERT_TRUE(hotfix::FillSlot<void(void*, int)>(kSlot, [&seen](void* self, int p) { seen.emplace_back(self, p); }));
    // The labels are emptied first; otherwise the text of the first filling would hide whether the
    // replaced part ran again.
    for (const auto& r : rows) r->ZhiWuLab->SetText("");
    clan->SetBenisonRankData(msg);
    // The slot is global and its function refers to the local list seen, so it is cleared before
    // anything else can call it.
    hotfix::ClearSlot(kSlot);
    // The recorded pointers equal the rows found before the second filling, so the ranking reuses
    // its rows and calls them in list order.
    EXPECT_EQ(seen, (std::vector<std::pair<void*, int>>{{rows[0].get(), 1}, {rows[1].get(), 7}}));
    EXPECT_EQ(rows[0]->ZhiWuLab->text(), "") << "the replaced part writes nothing";
    EXPECT_EQ(rows[0]->CiShuLab->text(), "3") << "the other parts still run";
}

TEST_F(EscortPage, BonusChangesShowArrowsAndColours) {
    clan->YaBiaoBenisonMsg = {Bonus(0, 5), Bonus(1, 100)};
    // The first list holds the bonuses in force and this one what was just added. No gain hides
    // the arrow and writes a red 0%; a gain of 1 shows the rising arrow and a green 0.1%.
    clan->NewYaBiaoBenisonMsg = {Bonus(0, 0), Bonus(1, 1)};
    page->UpdateZhuFuData();
    EXPECT_EQ(page->ZhuFuZhi[0]->text(), "guildzhufu.jiangli00.5%");
    EXPECT_EQ(page->ZhuFuZhi[1]->text(), "guildzhufu.jiangli110%");
    EXPECT_EQ(page->ZhuFuAddJianTou[0]->spriteName(), "不显示");
    EXPECT_EQ(page->ZhuFuAddZhi[0]->text(), "[E74444]0%");
    EXPECT_EQ(page->ZhuFuAddJianTou[1]->spriteName(), "提升箭头");
    EXPECT_EQ(page->ZhuFuAddZhi[1]->text(), "[198F4E]0.1%");
}

TEST_F(EscortPage, CartsFirstShowingChoosesTheFirstRowAndOwnedType2ShowsUse) {
    // saveBiaoCheId 0 becomes 1 and the first config row (ID 3) is chosen.
    EXPECT_EQ(role.saveBiaoCheId, 1);
    ASSERT_EQ(page->BiaoCheList.size(), 2u);
    // This is the position in the list, not the cart's ID, which is 3 for this row.
    EXPECT_EQ(page->_curnBiaoChe, 0);
    // The type-2 cart locked: the activation view with the item count.
    clan->OwnBiaoCheData = {3};
    page->UpdateOwnBiaoCheData();
    page->OnClickBiaoCheItem(page->BiaoCheList[1]);
    EXPECT_TRUE(page->JiHuoBtnObj->activeSelf());
    EXPECT_TRUE(page->NeedItemObj->activeSelf());
    EXPECT_EQ(page->NeedItem->CountLabel->text(), "0/5");
    sent.clear();
    // The request goes out while the slot reads 0/5, so the page itself does not hold it back for
    // missing items. It carries the cart's ID, 4, not its row position.
    page->OnClickJiHuo();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "C_ACTIVATE_BIAOCHE biaocheID: 4");
    // Owned: the use button, then in use.
    clan->OwnBiaoCheData = {3, 4};
    page->UpdateOwnBiaoCheData();
    EXPECT_FALSE(page->JiHuoBtnObj->activeSelf());
    EXPECT_TRUE(page->ShiYongBtnObj->activeSelf());
    // Using an owned cart changes the role's saved cart and the buttons at once, without waiting
    // for an answer.
    page->OnClickShiYong();
    EXPECT_EQ(role.saveBiaoCheId, 4);
    EXPECT_FALSE(page->ShiYongBtnObj->activeSelf());
    EXPECT_TRUE(page->ShiYongZhongTexture->activeSelf());
}

// The cart rows are the row class of the template, each with its in-use label's own texture;
// choosing a cart shows its scene monster's model, kept while the same monster is chosen, and a
// drag turns the model on show (nothing before one is shown).
TEST_F(EscortPage, CartRowsCarryTheirLabelTextureAndTheChosenCartsModelTurnsByDrag) {
    ASSERT_TRUE(page->BiaoCheMode && page->DragBg);
    ASSERT_EQ(page->BiaoCheList.size(), 2u);
    for (const auto& row : page->BiaoCheList) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->LabTexture && row->NameLab && row->IconSpr && row->SelectBg && row->ClockObj && row->LabObj);
        // The texture must sit under the label of its own row; one shared by the rows would fail
        // for at least one of them.
        EXPECT_EQ(row->LabTexture->gameObject()->transform()->parent(), row->LabObj->transform());
    }
    EXPECT_EQ(page->BiaoCheList[0]->Conf()->ID, 3);
    EXPECT_EQ(page->BiaoCheList[0]->IconSpr->spriteName(), "战车3");
    EXPECT_TRUE(page->BiaoCheList[0]->IsLab());
    EXPECT_FALSE(page->BiaoCheList[1]->IsLab());
    // No scene monster rows at the first showing: no model yet, and a drag does nothing.
    EXPECT_EQ(page->LastMonID, 0);
    page->OnDragObject(page->DragBg, {30, 0});
    EXPECT_FALSE(page->_dragRotate);

    // The rows are keyed by the carts' MON_ID values, 7301 and 7302. With them in place, choosing
    // a cart can find its monster, and LastMonID follows the choice.
    Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,MONSTER_ID,NAME,STYLE\n"
                                                         "7301,1001,a,880001\n7302,1001,b,880002\n");
    page->OnClickBiaoCheItem(page->BiaoCheList[1]);
    EXPECT_EQ(page->LastMonID, 7302);
    page->OnClickBiaoCheItem(page->BiaoCheList[0]);
    EXPECT_EQ(page->LastMonID, 7301);

    // A model under the view: the drag finds (adds) its turning component and keeps it.
    auto model = engine::GameObject::Create("CartModel");
    // The drag looks for what hangs under BiaoCheMode, so a plain object placed there is enough to
    // stand for a loaded model.
    model->transform()->SetParent(page->BiaoCheMode->transform(), false);
    page->OnDragObject(page->DragBg, {30, 0});
    ASSERT_TRUE(page->_dragRotate);
    EXPECT_EQ(page->_dragRotate->gameObject().get(), model.get());
    const auto kept = page->_dragRotate.get();
    page->OnClickBiaoCheItem(page->BiaoCheList[0]);  // the same monster: the rotation stays
    EXPECT_EQ(page->_dragRotate.get(), kept);
    page->OnClickBiaoCheItem(page->BiaoCheList[1]);  // another monster: forgotten
    EXPECT_FALSE(page->_dragRotate);
}

using dumplines::OwnLines;

// The cart rows as the page ships them: the chosen row wears its selection mark, a locked cart
// its lock, and the cart in use the in-use mark, each a sprite of the common atlas in the dump.
TEST_F(EscortPage, TheChosenLockedAndInUseCartsWearTheirMarks) {
    ASSERT_EQ(page->BiaoCheList.size(), 2u);
    // The carts' tab shown.
    for (auto t = page->BiaoCheList[0]->transform()->parent(); t && t != page->transform(); t = t->parent())
        t->gameObject()->SetActive(true);
    // Hidden nodes leave no line in the dump. Both rows have a SelectBg and a ClockObj, so
    // counting lines counts the marks on show, and exactly one of each is expected.
    clan->OwnBiaoCheData = {3};
    page->UpdateOwnBiaoCheData();
    page->OnClickBiaoCheItem(page->BiaoCheList[1]);
    std::string dump = engine::ScreenDump::Render();
    std::vector<std::string> chosen = OwnLines(dump, "SelectBg"), locks = OwnLines(dump, "ClockObj");
    ASSERT_EQ(chosen.size(), 1u) << "one chosen row\n" << dump;
    EXPECT_NE(chosen[0].find("sprite \"选中\""), std::string::npos) << dump;
    ASSERT_EQ(locks.size(), 1u) << "the type-2 cart is locked\n" << dump;
    EXPECT_NE(locks[0].find("sprite \"锁\""), std::string::npos) << dump;
    EXPECT_TRUE(OwnLines(dump, "ShiYongZhongTexture").empty()) << "a locked cart is not in use\n" << dump;

    clan->OwnBiaoCheData = {3, 4};
    page->UpdateOwnBiaoCheData();
    page->OnClickShiYong();
    // The dump is a text taken at one moment, so it has to be rendered again after the cart
    // changes hands.
    dump = engine::ScreenDump::Render();
    EXPECT_TRUE(OwnLines(dump, "ClockObj").empty()) << "both carts owned\n" << dump;
    const std::vector<std::string> inUse = OwnLines(dump, "ShiYongZhongTexture");
    ASSERT_EQ(inUse.size(), 1u) << dump;
    EXPECT_NE(inUse[0].find("sprite \"选中\""), std::string::npos) << dump;
}

}  // namespace
