// The treasure-hunt panel and its shop from their packaged templates: every bound path, the clue
// list's counts and styles and its ready request, the tabs' refusals, the start effect's single
// request after three fills, the hunt page's box thresholds, events and reward, the collection's
// masks, captions and stars, and the shop's level masks, first NPC, sold marks and purchase.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LotteryPanelFixture.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_tanbao.h"
#include "engine/Log.h"
#include "features/activity/TreasureHuntHandlers.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/lottery/Pad_TanBaoShopData.h"
#include "features/lottery/panels/Pad_TanBao.h"
#include "features/lottery/panels/Pad_TanBaoShop.h"
#include "features/lottery/panels/TanBaoShopRows.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "net/FrameFormat.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/treasure_hunt.pb.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIAtlas.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"

namespace {

using engine::Ref;
namespace M = Com::Message;

// Gives the tests a small data world: two hunt items, a chain of three tasks, three shop goods and
// two NPCs, with the player at level 40. A test sets the state on the data singletons, opens a
// panel, taps its buttons, then reads the widgets and the recorded frames. The numbers it expects
// come from the rows stored here, so editing a row means editing the tests that read it.
class TanBaoPanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Texts with their placeholders kept.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // A text comes back as its group and key, such as "tanbao.search", so a test can tell
            // which text was asked for. The five keys listed next also get a {0}, which lets the
            // panel's own number through: DecorateLab with 200 reads "tanbao.DecorateLab 200".
            std::string text = std::string(g) + "." + std::string(k);
            for (std::string_view p : {"NeedSearch", "DecorateLab", "lvllimit", "havenum", "RefreshTip"})
                if (k == p) text += " {0}";
            return text;
        });
        // Item 1001 needs 5 clues, shows at level 40 (its limit is -1) and ends its three tasks at
        // 59, 60 and 100 percent, so one chain puts the box on both sides of its threshold of 60.
        // Item 1006 is limited to level 50, which keeps it off the clue list at level 40.
        lotterytest::Store<T_base_tanbao>("TanBaoContainer",
            "ID,ITEM_ID,ITEM_NUM,TASK_INFO,TASK_REWARD,TASK_ALL_REWARD,NORMAL_ADVANCE,BEST_ADVANCE,LIMIT_LEVEL,PRO,QUALITY\n"
            "1,1001,5,\"95001,59;95002,60;95003,100\",\"1,1002,1\",\"1,1003,2\",\"1,1004,3;1,1005,1\",200,-1,\"1,30\",3\n"
            "2,1006,2,\"95001,100\",\"1,1002,1\",\"1,1003,1\",\"1,1004,1\",100,50,\"2,9\",1\n");
        // BEFORE_TASK_ID orders the tasks as 95001, 95002, 95003, the same order as TASK_INFO of
        // item 1001. Keep the two in step: the hunt page's progress is that of the task before the
        // one under way.
        lotterytest::Store<T_base_daily_task>("DailyTaskContainer",
            "DAILY_TASK_ID,TYPE,BEFORE_TASK_ID\n95001,15,0\n95002,15,95001\n95003,15,95002\n");
        // TAG names the NPC that sells a good: 601 and 602 belong to 39001, 603 to 39002. The 50
        // in CONDITION of 603 is the level that 39002 opens at. Good 601 gives clue 1001, which is
        // why its row shows a clue count.
        lotterytest::Store<T_base_exchange_shop>("ExchangeShopContainer",
            "SHOP_ID,TYPE,TAG,CONDITION,COST_CURRENCY,COST_ITEM,GET_ITEM_INFO\n"
            "601,6,39001,1,100,,\"1,1001,1\"\n602,6,39001,1,300,,\"1,1007,4\"\n603,6,39002,50,500,,\"1,1006,1\"\n");
        lotterytest::Store<T_base_npc>("NpcContainer", "NPC_ID,TYPE,NAME,STYLE\n39001,1,寻宝商人,0\n39002,1,古董商人,0\n");
        // Reward grids make their items from the reward texts as the guild's installer sets it.
        savedCells = RewardCell::services();
        // Works on a copy of the services in force, so makeItem alone is replaced and the others
        // stay as they were; the saved set goes back in TearDown.
        RewardCell::Services cells = savedCells;
        // A reward text that yields no item gives nullopt rather than a null dereference;
        // otherwise only the item's id and number are carried over.
        cells.makeItem = [](const std::vector<std::string>& fields, bool needsex) -> std::optional<RewardItem> {
            BagItemPtr item = ClanData::GetBagItem(fields, needsex);
            if (!item) return std::nullopt;
            return RewardItem{item->ItemId, item->Num};
        };
        RewardCell::SetServices(cells);
        role.level = 40;
        // The link reads role.level at each call, so a test may change the level while a panel is
        // open and see it at the next redraw. The lambda holds a pointer to this fixture, which is
        // why TearDown must clear it.
        TanBaoLinks::links().roleLevel = [this] { return int32_t(role.level); };
        LoadTips();
        Hunt().InitData();
        // The data object outlives a single test, so the bag, the state and the item in use are
        // emptied here; clues or a hunt left by one test would otherwise show in the next.
        Hunt()._curTanBaoBag.clear();
        Hunt().TanBaoState = 0;
        Hunt().CurUseTanBaoID = 0;
        Pad_TanBaoShopData::Get()->InitData();
        // Cleared at the end, so the frames a test counts are those sent after the setup.
        tables.sent.clear();
    }
    // Takes back what was set outside the fixture before the base class goes down: the level link
    // that points at this object, the reward services and the task under way, which would
    // otherwise still be set for whatever runs next.
    void TearDown() override {
        TanBaoLinks::links().roleLevel = nullptr;
        RewardCell::SetServices(savedCells);
        MissionData::Instance().mTanBaoTask.reset();
        PanelFixture::TearDown();
    }
    RewardCell::Services savedCells;
    static Pad_TanBaoData& Hunt() { return *Pad_TanBaoData::Get(); }
    // Puts a task under way by its id alone. An open panel does not show the change by this call;
    // the hunt test follows it with UpdateTanBao.
    static void Hunting(int32_t task) {
        PlayerTaskData t;
        t.TaskID = task;
        MissionData::Instance().mTanBaoTask = t;
    }
    // The ids of the requests sent since the last clear.
    std::vector<int32_t> SentIds() const {
        std::vector<int32_t> ids;
        // A frame is a four-byte length, a four-byte id and the body, with the numbers big-endian:
        // 00 00 09 02 gives 9 * 256 + 2 = 2306. Bytes 4 to 7 are read without a size check, so a
        // recorded frame must be at least eight bytes long.
        for (const auto& f : tables.sent) ids.push_back(int32_t(f[4]) << 24 | int32_t(f[5]) << 16 | int32_t(f[6]) << 8 | f[7]);
        return ids;
    }
    // Gives the latest tip, or an empty text when no tips object exists. It cannot tell a new tip
    // from an older one with the same text, so steps within one test should expect different tips.
    std::string PopText() const {
        return tips ? tips->lastPopTip : "";
    }
};

// A reference can be set and still point at the wrong object, so a sample of the parts is compared
// by path under the panel's root, while the others are only checked to be set. The list sizes are
// asserted first because the code after them indexes into those lists.
TEST_F(TanBaoPanel, TemplatesBindEveryPathTheirClassesRead) {
    Pad_TanBao* pad = OpenPanel<Pad_TanBao>("Pad_TanBao", "ShowPad_TanBao");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    ASSERT_EQ(pad->StatePanel.size(), 4u);
    ASSERT_EQ(pad->TogSelect.size(), 3u);
    ASSERT_EQ(pad->TogLab.size(), 3u);
    ASSERT_EQ(pad->LeftReds.size(), 3u);
    ASSERT_EQ(pad->EventGo.size(), 7u);
    ASSERT_EQ(pad->DecorateStars.size(), 5u);
    const std::pair<std::string, std::string> bound[] = {
        {PathOf(pad->StatePanel[2], root), "Pages/Hunt"},
        {PathOf(pad->TanbaoTitle, root), "Title"},
        {PathOf(pad->ItemGrid, root), "Pages/Clue/ItemGrid"},
        {PathOf(pad->tempBagitem, root), "tempBagitem"},
        {PathOf(pad->ReadyProBar, root), "Pages/Ready/ReadyProBar"},
        {PathOf(pad->BoxBtn, root), "Pages/Hunt/Box/BoxBtn"},
        {PathOf(pad->RewardGrid, root), "Pages/Hunt/RewardPanel/RewardGrid"},
        {PathOf(pad->Model, root), "Pages/Hunt/Model"},
        {PathOf(pad->tempCollectItem, root), "Pages/Collect/tempCollectItem"},
        {PathOf(pad->DecorateLab, root), "Pages/Collect/DecoratePanel/DecorateLab"},
        {PathOf(pad->UpTip, root), "UpTipPanel/UpTip"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    // Every other part the panel reads is bound too.
    const std::pair<const char*, bool> parts[] = {
        {"CloseBtn", bool(pad->CloseBtn)}, {"ClueTog", bool(pad->ClueTog)}, {"TreasureTog", bool(pad->TreasureTog)},
        {"CollectTog", bool(pad->CollectTog)}, {"HelpBtn", bool(pad->HelpBtn)}, {"UpTipMask", bool(pad->UpTipMask)},
        {"ItemSelectBg", bool(pad->ItemSelectBg)}, {"ComposeBtn", bool(pad->ComposeBtn)}, {"FindDetailBtn", bool(pad->FindDetailBtn)},
        {"StartBtn", bool(pad->StartBtn)}, {"ReadyGiveUpBtn", bool(pad->ReadyGiveUpBtn)}, {"RequestNum", bool(pad->RequestNum)},
        {"ItemName", bool(pad->ItemName)}, {"ReadyDes", bool(pad->ReadyDes)}, {"CurItem", bool(pad->CurItem)},
        {"ProValue", bool(pad->ProValue)}, {"ProBar", bool(pad->ProBar)}, {"EventSelectBg", bool(pad->EventSelectBg)},
        {"EventDetail", bool(pad->EventDetail)}, {"EventTitle", bool(pad->EventTitle)}, {"EventDes", bool(pad->EventDes)},
        {"Box", bool(pad->Box)}, {"BoxReceivePanel", bool(pad->BoxReceivePanel)}, {"BoxGrid", bool(pad->BoxGrid)},
        {"BoxGetBtn", bool(pad->BoxGetBtn)}, {"RewardPanel", bool(pad->RewardPanel)}, {"RewardMask", bool(pad->RewardMask)},
        {"GotoBtn", bool(pad->GotoBtn)}, {"SaoDangBtn", bool(pad->SaoDangBtn)}, {"GiveUpBtn", bool(pad->GiveUpBtn)},
        {"CollectGrid", bool(pad->CollectGrid)}, {"CollectItemSelectBg", bool(pad->CollectItemSelectBg)},
        {"CollectItemLab", bool(pad->CollectItemLab)}, {"CollectNeedSearch", bool(pad->CollectNeedSearch)},
        {"CollectDes", bool(pad->CollectDes)}, {"DecorateCost", bool(pad->DecorateCost)}, {"DecoratePro", bool(pad->DecoratePro)},
        {"DecorateBtn", bool(pad->DecorateBtn)}, {"DecorateBtnLab", bool(pad->DecorateBtnLab)}, {"DecoratePanel", bool(pad->DecoratePanel)},
        {"DecorateGrid", bool(pad->DecorateGrid)}, {"NormalBtn", bool(pad->NormalBtn)}, {"ExpensiveBtn", bool(pad->ExpensiveBtn)},
        {"DecorateCloseBtn", bool(pad->DecorateCloseBtn)}, {"NotCollectLab", bool(pad->NotCollectLab)},
    };
    for (const auto& [name, set] : parts) EXPECT_TRUE(set) << name;
    for (size_t i = 0; i < pad->_events.size(); ++i) {
        EXPECT_TRUE(pad->_events[i].Gou && pad->_events[i].Pro && pad->_events[i].Icon) << "event " << i;
    }
    EXPECT_EQ(pad->_events.size(), 7u);
    EXPECT_EQ(pad->_redObjs.size(), 3u);
    ASSERT_TRUE(pad->tempBagitem->GetComponent<GuiBagItem>());
    ASSERT_TRUE(pad->tempCollectItem->GetComponent<GuiBagItem>());
    EXPECT_TRUE(pad->tempCollectItem->GetComponent<GuiBagItem>()->MaskSprite);
    EXPECT_EQ(pad->TogLab[2]->text(), "tanbao.TogLab2");
    // The confirm box's four captions are the panel's own fixed texts.
    const std::pair<Ref<UILabel>, const char*> confirm[] = {{pad->ConfirmTitle, "tanbao.ConfirmTitle"},
                                                           {pad->ConfirmContent, "tanbao.ConfirmContent"},
                                                           {pad->ConfirmCancel, "tanbao.ConfirmCancel"},
                                                           {pad->ConfirmConfirm, "tanbao.ConfirmConfirm"}};
    for (const auto& [label, text] : confirm) {
        ASSERT_TRUE(label) << text;
        EXPECT_EQ(label->text(), text);
    }

    Pad_TanBaoShop* shop = OpenPanel<Pad_TanBaoShop>("Pad_TanBaoShop", "ShowPad_TanBaoShop");
    ASSERT_NE(shop, nullptr);
    const Ref<engine::GameObject> sroot = shop->gameObject();
    const std::pair<std::string, std::string> shopBound[] = {
        {PathOf(shop->NpcGrid, sroot), "Npcs/NpcGrid"},       {PathOf(shop->tempTanBaoNpc, sroot), "Npcs/tempTanBaoNpc"},
        {PathOf(shop->NpcName, sroot), "NpcName"},            {PathOf(shop->NpcModel, sroot), "NpcModel"},
        {PathOf(shop->ShopItemGrid, sroot), "Goods/ShopItemGrid"}, {PathOf(shop->tempShopItem, sroot), "Goods/tempShopItem"},
        {PathOf(shop->RefreshDes, sroot), "RefreshBtn/RefreshDes"}, {PathOf(shop->Link, sroot), "TanbaoBtn/Link"},
        {PathOf(shop->LightAnim, sroot), "LightAnim"},        {PathOf(shop->Ball, sroot), "Center/Ball"},
        {PathOf(shop->Center, sroot), "Center"},              {PathOf(shop->CloseBtn, sroot), "CloseBtn"},
        {PathOf(shop->RefreshBtn, sroot), "RefreshBtn"},      {PathOf(shop->TanbaoBtn, sroot), "TanbaoBtn"},
        {PathOf(shop->LightBtn, sroot), "LightBtn"},
    };
    for (const auto& [got, want] : shopBound) EXPECT_EQ(got, want);
    Ref<TempTanBaoShopNpc> npcRow = shop->tempTanBaoNpc->GetComponent<TempTanBaoShopNpc>();
    ASSERT_TRUE(npcRow);
    EXPECT_TRUE(npcRow->Icon && npcRow->Mask && npcRow->Limit);
    ASSERT_TRUE(shop->tempTanBaoNpc->GetComponent<UIToggle>());
    // The template stores the toggle group as data while the class has its own constant, so
    // changing one without the other fails here.
    EXPECT_EQ(shop->tempTanBaoNpc->GetComponent<UIToggle>()->group, Pad_TanBaoShop::kNpcGroup);
    Ref<TempTanBaoShopItem> goodRow = shop->tempShopItem->GetComponent<TempTanBaoShopItem>();
    ASSERT_TRUE(goodRow);
    EXPECT_TRUE(goodRow->BagItem && goodRow->Name && goodRow->HaveNum && goodRow->Cost && goodRow->Mask && goodRow->FunBtn);
    // The item lies inside the row template, so a row copied from it brings an item of its own.
    EXPECT_EQ(PathOf(goodRow->BagItem, sroot), "Goods/tempShopItem/Item");
    // The two NPC rows, the first selected: its name shows.
    ASSERT_EQ(shop->_tempNpc.size(), 2u);
    // The first NPC is selected without a tap. The second has its row as well, although level 40
    // is below its 50: a level too low masks an NPC and does not leave it out.
    EXPECT_EQ(shop->CurSelectNPC, 39001);
    EXPECT_EQ(shop->NpcName->text(), "寻宝商人");
    EXPECT_EQ(shop->RefreshDes->text(), "tanbao.RefreshDes");
}

// The count is clues held over ITEM_NUM. UpdateCurBag adds to what is held, so 3 and then 2 give
// "5/5", and the same button that refused at 3 then sends its request.
TEST_F(TanBaoPanel, TheClueListCountsItsCluesAndReadiesOnlyAFullItem) {
    Hunt().UpdateCurBag(1001, 3);
    Pad_TanBao* pad = OpenPanel<Pad_TanBao>("Pad_TanBao", "ShowPad_TanBao");
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(Active(pad->StatePanel[0]));
    EXPECT_FALSE(Active(pad->StatePanel[1]));
    EXPECT_TRUE(Active(pad->TogSelect[0]));
    // Both items (limit 50 is above 40: only item 1001 and... level 40 hides 1006).
    ASSERT_GE(pad->ItemList.size(), 1u);
    // Passes when there is no second row and also when there is a hidden one; the exact row count
    // is checked only after the level has risen to 50.
    EXPECT_FALSE(pad->ItemList.size() > 1 && Active(pad->ItemList[1])) << "LIMIT_LEVEL 50 above level 40";
    Ref<GuiBagItem> slot = pad->ItemList[0];
    EXPECT_EQ(slot->CountLabel->text(), "3/5");
    EXPECT_EQ(pad->_CurSelectItem, 1001);
    EXPECT_EQ(pad->RequestNum->text(), "tanbao.search");
    // Three of five: refused with its tip, nothing sent.
    Tap(pad->ComposeBtn);
    EXPECT_TRUE(tables.sent.empty());
    EXPECT_EQ(PopText(), "tanbao.havenonum");
    Hunt().UpdateCurBag(1001, 2);
    // The bag change is drawn by this call. The reference taken before it still shows the new
    // count, so a redraw refills the existing row instead of replacing it.
    pad->UpdateTanBaoItem(false);
    EXPECT_EQ(slot->CountLabel->text(), "5/5");
    Tap(pad->ComposeBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    // Length 7 covers the four id bytes and three body bytes. The id 09 02 is 2306; in the body 08
    // is field 1 as a varint and E9 07 is 105 + 7 * 128 = 1001, the selected item.
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x09, 0x02, 0x08, 0xE9, 0x07}));
    // Level 50 shows the second item: the list grows and the surplus later hides, never destroyed.
    role.level = 50;
    pad->UpdateTanBaoItem(false);
    ASSERT_EQ(pad->ItemList.size(), 2u);
    EXPECT_TRUE(Active(pad->ItemList[1]));
    role.level = 40;
    pad->UpdateTanBaoItem(false);
    EXPECT_EQ(pad->ItemList.size(), 2u);
    EXPECT_FALSE(Active(pad->ItemList[1]));
    EXPECT_TRUE(pad->ItemList[1]);
}

// In state 0 the treasure tab is refused and in state 2 the clue tab is; a refusal leaves the
// current page up. The collection opens from state 0.
TEST_F(TanBaoPanel, TabsThatDoNotFitTheStateAnswerWithTheirTipAndAnUnknownStateShowsNoPage) {
    Pad_TanBao* pad = OpenPanel<Pad_TanBao>("Pad_TanBao", "ShowPad_TanBao");
    ASSERT_NE(pad, nullptr);
    Tap(pad->TreasureTog);
    EXPECT_EQ(PopText(), "tanbao.cantclick2");
    EXPECT_TRUE(Active(pad->StatePanel[0]));
    Tap(pad->CollectTog);
    EXPECT_TRUE(Active(pad->StatePanel[3]));
    // Three tabs stand against four pages, so their indexes differ: the collection is page 3 but
    // tab 2.
    EXPECT_TRUE(Active(pad->TogSelect[2]));
    // The state is changed with no redraw, so the refusal that follows shows that a tap reads the
    // state at that moment and not what was last drawn.
    Hunt().TanBaoState = 2;
    Tap(pad->ClueTog);
    EXPECT_EQ(PopText(), "tanbao.cantclick1");
    EXPECT_TRUE(Active(pad->StatePanel[3]));
    // No page belongs to 7. The panel must hide its pages and tab marks without indexing by the
    // number it was given.
    pad->UpdateState(7, false);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Active(pad->StatePanel[i])) << i;
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Active(pad->TogSelect[i])) << i;
}

// A single press must lead to a single request, sent when the effect is over and not at the press.
// The 100 frames stop inside the effect and the 400 after them run past its end.
TEST_F(TanBaoPanel, TheStartEffectSendsOneStartAfterThreeFills) {
    Hunt().TanBaoState = 1;
    Pad_TanBao* pad = OpenPanel<Pad_TanBao>("Pad_TanBao", "ShowPad_TanBao");
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(Active(pad->StatePanel[1]));
    // Only the beginning is compared, since the caption may go on after the key; rfind with
    // position 0 matches at the start or not at all.
    EXPECT_EQ(pad->ReadyDes->text().rfind("tanbao.ReadyDes", 0), 0u);
    Tap(pad->StartBtn);
    EXPECT_TRUE(pad->_isOpenEffect);
    rt.Frames(100);
    Tap(pad->StartBtn);  // a second press while running changes nothing
    // _playTimes counts down the fills still to go, from 3. Had the second press restarted the
    // effect, it would read 3 again.
    EXPECT_EQ(pad->_playTimes, 2) << "the first fill done after 40 steps";
    EXPECT_TRUE(tables.sent.empty());
    rt.Frames(400);
    EXPECT_FALSE(pad->_isOpenEffect);
    // Comparing the whole list also rules out a second start and any other request.
    EXPECT_EQ(SentIds(), std::vector<int32_t>{2310});
    EXPECT_FLOAT_EQ(pad->ReadyProBar->value(), 0.0f);
}

// Forty bar steps make a fill, not forty-one.
TEST_F(TanBaoPanel, FortyStepsFillTheReadyBar) {
    Hunt().TanBaoState = 1;
    Pad_TanBao* pad = OpenPanel<Pad_TanBao>("Pad_TanBao", "ShowPad_TanBao");
    ASSERT_NE(pad, nullptr);
    Tap(pad->StartBtn);
    ASSERT_TRUE(pad->_isOpenEffect);
    // A frame of exactly one interval could fall just short through float rounding, so 0.01 is
    // added to put it past the interval.
    const float step = pad->_playOnceTime / 40 + 0.01f;  // one bar step a frame
    rt.Frames(39, step);
    // The check sits on both sides of the boundary: 39 steps leave the count at 3 and the fortieth
    // takes it to 2. Since 1/40 has no exact binary form, a bar that adds it up and waits for 1
    // may need one step more.
    EXPECT_EQ(pad->_playTimes, 3);
    rt.Frames(1, step);
    EXPECT_EQ(pad->_playTimes, 2) << "the fortieth step fills the bar";
}

// Follows one hunt from 60 percent down to 59 and on to the box reply. The progress shown is the
// end value of the task before the one under way, so choosing the task chooses the percentage:
// 95003 gives 60 and 95002 gives 59.
TEST_F(TanBaoPanel, TheHuntPageOpensTheBoxFromSixtyAndShowsTheChain) {
    Hunt().TanBaoState = 2;
    Hunt().CurUseTanBaoID = 1001;
    // Under way: 95003, the previous task (95002) reached 60.
    Hunting(95003);
    Pad_TanBao* pad = OpenPanel<Pad_TanBao>("Pad_TanBao", "ShowPad_TanBao");
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(Active(pad->StatePanel[2]));
    EXPECT_EQ(pad->ProValue->text(), "60%");
    EXPECT_EQ(pad->BoxBtn->spriteName(), "box_open");
    EXPECT_EQ(pad->CurItem->text(), "ItemName.1001");
    // Three events shown under their task ids, the rest hidden; icons drawn once from 1 to 7.
    std::set<int32_t> icons(pad->_randomIcon.begin(), pad->_randomIcon.end());
    // As a set the icons must be exactly 1 to 7, so with seven events no number is used twice and
    // none is missing.
    EXPECT_EQ(icons, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(pad->EventGo[0]->name(), "95001");
    EXPECT_EQ(pad->EventGo[2]->name(), "95003");
    EXPECT_FALSE(Active(pad->EventGo[3]));
    EXPECT_TRUE(Active(pad->_events[0].Gou)) << "done";
    EXPECT_FALSE(Active(pad->_events[2].Gou)) << "under way";
    EXPECT_EQ(pad->_events[0].Pro->text(), "59%");
    // TASK_INFO holds running totals, while an event shows its own share: 59 for the first, then
    // 60 - 59 = 1 for the second.
    EXPECT_EQ(pad->_events[1].Pro->text(), "1%") << "60 less 59";
    EXPECT_EQ(pad->_events[2].Icon->spriteName(), std::to_string(pad->_randomIcon[2]));
    // Every number an event icon may show is a picture of the atlas the icon draws from.
    ASSERT_TRUE(pad->_events[2].Icon->atlas());
    for (int32_t n = 1; n <= 7; ++n)
        EXPECT_TRUE(pad->_events[2].Icon->atlas()->GetSprite(std::to_string(n))) << pad->_events[2].Icon->atlas()->name() << " lacks " << n;
    Tap(pad->EventGo[2]);
    // The title is two texts joined without a space: the task's name and the caption of its state,
    // here the one for a task under way.
    EXPECT_EQ(pad->EventTitle->text(), "TaskName.95003tanbao.eventstate1");
    // The box at 60: the half reward previewed, then requested with the task under way.
    Tap(pad->Box);
    EXPECT_TRUE(Active(pad->BoxReceivePanel));
    Tap(pad->BoxGetBtn);
    EXPECT_EQ(SentIds(), std::vector<int32_t>{2312});
    // The progress is saved when the request goes out, because the reply clears the hunt and the
    // reward to show could no longer be worked out from it.
    EXPECT_EQ(pad->_getBoxPro, 60);
    EXPECT_FALSE(Active(pad->BoxReceivePanel));
    // 59 keeps it closed: no request, the "nopro" tip.
    tables.sent.clear();
    Hunting(95002);  // its previous task (95001) reached 59
    pad->UpdateTanBao();
    EXPECT_EQ(pad->ProValue->text(), "59%");
    EXPECT_EQ(pad->BoxBtn->spriteName(), "box_close");
    // The button is pressed with its dialog closed, so the refusal has to come from the handler's
    // own check of the progress. The 60 saved earlier must also survive this press, as the reward
    // shown after the reply depends on it.
    Tap(pad->BoxGetBtn);
    EXPECT_TRUE(tables.sent.empty());
    EXPECT_EQ(PopText(), "tanbao.nopro");
    // The box reply drops the task and shows the half reward saved at 60.
    M::S_GET_TANBAO_BOX box;
    box.set_tanbaostate(0);
    lotterytest::Deliver<NetSocket::Handler::SGetTanBaoBoxHandler>(box, 2313);
    rt.Frames(1);
    // The reward lies over the page change: state 0 in the reply brings the clue list back while
    // the reward stays up.
    EXPECT_TRUE(Active(pad->RewardPanel));
    EXPECT_TRUE(Active(pad->StatePanel[0])) << "back to the clue list";
    ASSERT_GE(pad->RewardGrid->transform()->childCount(), 1);
    Ref<GuiBagItem> got = pad->RewardGrid->transform()->GetChild(0)->gameObject()->GetComponent<GuiBagItem>();
    ASSERT_TRUE(got);
    // 1002 comes from TASK_REWARD, the half reward; the full one, TASK_ALL_REWARD, would have
    // shown 1003.
    EXPECT_EQ(got->bagItem()->ItemId, 1002);
}

// An item has three conditions here: no entry means never collected, value 0 collected and value 1
// decorated. The button's caption, the mask and the dialog follow from them, and the test takes
// 1001 through the three in turn.
TEST_F(TanBaoPanel, TheCollectionMasksWhatIsNotCollectedAndMarksWhatIsDecorated) {
    Hunt().UpdateCollectState({{1006, 1}});
    Pad_TanBao* pad = OpenPanel<Pad_TanBao>("Pad_TanBao", "ShowPad_TanBao");
    ASSERT_NE(pad, nullptr);
    Tap(pad->CollectTog);
    ASSERT_EQ(pad->CollectItemList.size(), 2u) << "no level filter in the collection";
    Ref<GuiBagItem> first = pad->CollectItemList[0], second = pad->CollectItemList[1];
    // 1001: never collected.
    EXPECT_TRUE(Active(first->MaskSprite));
    EXPECT_EQ(pad->DecorateBtnLab->text(), "tanbao.NotCollectLab");
    EXPECT_EQ(pad->CollectNeedSearch->text(), "tanbao.NeedSearch ItemName.1001");
    std::vector<std::string> stars;
    for (const auto& s : pad->DecorateStars) stars.push_back(s->spriteName());
    // Three lit stars and two grey ones out of five are the QUALITY 3 of item 1001.
    EXPECT_EQ(stars, (std::vector<std::string>{"星星", "星星", "星星", "灰化五角星", "灰化五角星"}));
    // The tap still reaches the handler, so the handler itself must refuse an item that is not
    // collected.
    Tap(pad->DecorateBtn);
    EXPECT_FALSE(Active(pad->DecoratePanel)) << "greyed: no dialog";
    // 1006: decorated, its bonus shown.
    EXPECT_FALSE(Active(second->MaskSprite));
    EXPECT_TRUE(Active(second->BndSprite));
    pad->OnClickCollectItem(*second);
    EXPECT_EQ(pad->DecorateBtnLab->text(), "tanbao.havedecorate");
    // PRO "2,9" is attribute 2 with an amount of 9, which fills both figures. The bracketed hex
    // values are colour codes within the label's text, so they belong to the comparison.
    EXPECT_EQ(pad->DecoratePro->text(), "[2E5B90]AttName.2:  9 [198f4e]+9");
    // Collected only: the dialog opens with its two cost slots and sends the chosen way.
    Hunt().UpdateCollectState({{1001, 0}});
    // The page is not redrawn as a whole after the data change; selecting the item again is what
    // refreshes its caption and lets the dialog open.
    pad->OnClickCollectItem(*first);
    EXPECT_EQ(pad->DecorateBtnLab->text(), "tanbao.decorate");
    Tap(pad->DecorateBtn);
    EXPECT_TRUE(Active(pad->DecoratePanel));
    ASSERT_EQ(pad->DecorateItems.size(), 2u);
    // NORMAL_ADVANCE "1,1004,3;1,1005,1" makes the two slots, the first with 3 pieces; the 200 in
    // the next check is BEST_ADVANCE, the price of the expensive way.
    EXPECT_EQ(pad->DecorateItems[0]->CountLabel->text(), "3");
    EXPECT_EQ(pad->DecorateLab->text(), "tanbao.DecorateLab 200");
    Tap(pad->ExpensiveBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    // Length 9 is four id bytes and five body bytes, and the id 09 0A is 2314. Field 1 is 2, the
    // expensive way, and field 2 is item 1001.
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x09, 0x0A, 0x08, 0x02, 0x10, 0xE9, 0x07}));
    // The reply closes the dialog and keeps the selection.
    M::S_MOUNT_TANBAO mount;
    auto* s = mount.add_shoucangstate();
    s->set_key(1001), s->set_value(1);
    lotterytest::Deliver<NetSocket::Handler::SMountTanBaoHandler>(mount, 2315);
    rt.Frames(1);
    EXPECT_FALSE(Active(pad->DecoratePanel));
    // The redraw after the reply must not fall back to another item, or the caption checked next
    // would belong to the wrong one.
    EXPECT_EQ(pad->_CurSelectCollectItem, 1001);
    EXPECT_EQ(pad->DecorateBtnLab->text(), "tanbao.havedecorate");
}

// Goes from the NPC rows to the server's report, then to a purchase and the refresh question.
// Goods appear after the report has arrived, since sold or on sale is known only from it.
TEST_F(TanBaoPanel, TheShopMasksNpcsBelowTheirLevelAndBuysTheFirstNpcsGoods) {
    Pad_TanBaoShop* shop = OpenPanel<Pad_TanBaoShop>("Pad_TanBaoShop", "ShowPad_TanBaoShop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(SentIds(), std::vector<int32_t>{2300}) << "the shop asks for its report when shown";
    tables.sent.clear();
    ASSERT_EQ(shop->_tempNpc.size(), 2u);
    // 39002 opens at 50: masked for 49, not for 50.
    role.level = 49;
    // Levels 49 and 50 test the edge: the mask is for a level below the limit, so an equal level
    // is let in. The level link is read again by this call, with no need to reopen the shop.
    shop->InitShopNpc();
    EXPECT_TRUE(Active(shop->_tempNpc[1]->Mask));
    EXPECT_EQ(shop->_tempNpc[1]->Limit->text(), "tanbao.lvllimit 50");
    EXPECT_EQ(shop->_tempNpc[1]->Icon->spriteName(), "npc_39002");
    role.level = 50;
    shop->InitShopNpc();
    EXPECT_FALSE(Active(shop->_tempNpc[1]->Mask));
    // The report: 601 sold, 602 on sale; the first NPC's goods drawn.
    M::S_SHOW_TANBAO_SHOP report;
    auto* npc = report.add_shopmsg();
    npc->set_type(39001);
    npc->set_refreshnum(2);
    auto* p = npc->add_itemmsg();
    // The value is the sold mark, not a stock count: 1 masks the good and takes its button away, 0
    // leaves it for sale.
    p->set_key(601), p->set_value(1);
    p = npc->add_itemmsg();
    p->set_key(602), p->set_value(0);
    lotterytest::Deliver<NetSocket::Handler::SShowTanBaoShopHandler>(report, 2301);
    rt.Frames(1);
    ASSERT_EQ(shop->ShopItemList.size(), 2u);
    Ref<TempTanBaoShopItem> sold = shop->ShopItemList[0], onSale = shop->ShopItemList[1];
    EXPECT_TRUE(Active(sold->Mask));
    EXPECT_FALSE(Active(sold->FunBtn));
    EXPECT_FALSE(Active(onSale->Mask));
    EXPECT_TRUE(Active(onSale->FunBtn));
    // Clue 1001 was cleared from the bag in SetUp and needs 5, hence 0/5; being sold does not hide
    // the count.
    EXPECT_EQ(sold->HaveNum->text(), "tanbao.havenum 0/5") << "a hunt clue shows the clues held";
    EXPECT_EQ(onSale->Cost->text(), "300");
    EXPECT_EQ(onSale->BagItem->CountLabel->text(), "4");
    // Buying sends the general exchange of one; its reply marks it sold.
    Tap(onSale->FunBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    // The body begins after the eight bytes of length and id. It is copied before unscrambling,
    // which works in place, so the recorded frame stays as it was sent.
    const std::vector<uint8_t> body(tables.sent[0].begin() + 8, tables.sent[0].end());
    M::C_SHOP_EXCHANGE req;
    std::vector<uint8_t> plain = body;
    NetSocket::FrameFormat::Unscramble(plain.data(), plain.size());
    ASSERT_TRUE(req.ParseFromArray(plain.data(), int(plain.size())));
    EXPECT_EQ(req.shopid(), 602);
    // The number counts exchanges and not pieces: one exchange of 602 yields 4 of item 1007 and is
    // still sent as 1.
    EXPECT_EQ(req.num(), 1);
    // The refresh asks first, with the refresh number.
    Tap(shop->RefreshBtn);
    // The 2 is the refreshnum of the selected NPC in the report, put in place of the {0} that
    // SetUp kept in RefreshTip.
    EXPECT_NE(DialogText().find("tanbao.RefreshTip 2"), std::string::npos) << DialogText();
}

}  // namespace
