// The boss panel's training and Fuyin pages from the panel's template as it ships: every bound
// path, the modes unlocked by the instance records and the one chosen, entries left, ticket and
// sweep texts, the card asked past the last one, the entry, buy and sweep requests, the paid flip's
// colour, and the Fuyin page's ticket need and diamonds, element lines and entries left.
#include <gtest/gtest.h>

#include "../ui/UiTestFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_world_boss.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "engine/dump/ScreenDump.h"
#include "engine_dump/OwnLines.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/panels/CopyModeItem.h"
#include "features/instance/panels/copymap_card.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/trial/views/RightFuyinBoss.h"
#include "features/trial/views/RightLiLian.h"
#include "ui_tips/TipsFixture.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/UIToolTipManager.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/FrameFormat.h"
#include "TrialFixture.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Column order that the instance rows in these tests follow; a row leaves a column empty rather
// than dropping it. Row "30003,3,210,3,50,999,2,,0,0,0,0,,1,0,5,1" reads as mode 3 of type 210,
// levels 50 to 999, two entries, empty VIP_BUY_COUNT and DROP_INFO, SWEEP_LEVEL 5 and sort place
// 1.
constexpr const char* kInstanceColumns =
    "INSTANCE_ID,MODE,TYPE,MAP_ID,MIN_LEVEL,MAX_LEVEL,TIMES,VIP_BUY_COUNT,ITEM_ID,ITEM_NUM,MOPPING_ITEM_ID,MOPPING_ITEM_NUM,"
    "DROP_INFO,SHOW,MARK,SWEEP_LEVEL,INSTANCE_SORT\n";

// A request as it travels: length, id and the scrambled payload.
std::vector<uint8_t> Frame(int32_t id, const std::vector<uint8_t>& plain) {
    std::vector<uint8_t> frame(NetSocket::FrameFormat::kHeaderSize);
    // The length counts the four id bytes and the payload but not itself: a payload of 3 bytes
    // gives 7.
    NetSocket::FrameFormat::PutInt32BE(frame.data(), int32_t(plain.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(frame.data() + 4, id);
    // Scramble works in place, so it gets a copy and the caller's recorded bytes stay as they
    // were.
    std::vector<uint8_t> payload = plain;
    NetSocket::FrameFormat::Scramble(payload.data(), payload.size());
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// Sets up the role, the boss links, the game texts and the instance records that the pages read
// from singletons, then opens the real panel on demand. The helpers Log, Times and Bag feed those
// singletons; a test stores its config tables first, adds its records and only then shows a page.
class BossSidePages : public trialtest::TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        BagPacks::Renew();
        // A fixed clock in milliseconds keeps the tests independent of the machine's time; the LL
        // suffix makes the product 64 bits wide, as it would not fit in 32.
        TimerManager::Main().SetServerTime(1767225600LL * 1000);
        role.level_(40);
        // A global pointer to a fixture member: TearDown has to clear it before the fixture goes
        // away.
        PlayerManager::characterInfo = &role;
        BossLinks::links() = BossLinks{};
        // The facts are read on each call, so a test that changes bossRole.viplvl halfway sees the
        // change without setting the link again. The lambda holds this, so TearDown must drop it.
        BossLinks::links().role = [this] { return bossRole; };
        BossLinks::links().GetTimesToType = [](int32_t type) { return CopyMapData::Instance().GetTimesToType(type); };
        // The rows these pages format carry their placeholder.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            // Texts come back as "group.key", which lets the tests compare keys instead of
            // translations. The four keys below also get " {0}", so the value formatted in shows
            // up, as in "copymap.EnterNum [E74444]0".
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "EnterNum" || k == "EnterLevel" || k == "FuyinEnterTicketDiamond" || k == "FuyinLeftNum") text += " {0}";
            return text;
        });
        // The instance records live in a singleton that outlasts a test, so they are emptied here
        // as well as in TearDown.
        CopyMapData::Instance().CopyData.clear();
        CopyMapData::Instance().CopyTimes = {};
    }
    void TearDown() override {
        // The panel goes first, while the links, the records and the role it may still reach are
        // in place.
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        BossLinks::links() = BossLinks{};
        CopyMapData::Instance().CopyData.clear();
        CopyMapData::Instance().CopyTimes = {};
        PlayerManager::characterInfo = nullptr;
        TrialFixture::TearDown();
    }
    // The boss panel from its template, opened; its loader's errors fail the test.
    Pad_BossNew* Open() {
        // The panel comes from the source tree, found through an environment variable. The checks
        // are EXPECT with an early return because gtest's ASSERT macros only work in functions
        // returning void.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        EXPECT_NE(src, nullptr);
        if (!src) return nullptr;
        // Must exist before the template loads, so that messages from both loading and
        // instantiating are caught. Of these, only errors that mention RightLiLian, Fuyin or
        // "refused" fail the test.
        engine::LogCapture cap;
        auto t = engine::Template::Load(std::filesystem::path(src) / "src/features/boss/views/ui/Pad_Boss.json");
        EXPECT_TRUE(t);
        if (!t) return nullptr;
        // Kept in root at once, so TearDown destroys the panel even if a later step fails.
        root = t->Instantiate();
        // Only the side pages' own bindings are this test's (the panel's other hosts are others').
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error &&
                (l.message.find("RightLiLian") != std::string::npos || l.message.find("Fuyin") != std::string::npos ||
                 l.message.find("refused") != std::string::npos))
                ADD_FAILURE() << l.message;
        root->SetActive(true);
        rt.Frames(1);
        return root->GetComponent<Pad_BossNew>().get();
    }
    // Opens the panel on first use and keeps it in pad_, which Fuyin() shares, so both pages come
    // from one panel. Gives null when the panel did not open or when its host holds another type
    // of page, so callers assert on the result.
    RightLiLian* Training() {
        Pad_BossNew* pad = pad_ ? pad_ : (pad_ = Open());
        return pad ? dynamic_cast<RightLiLian*>(pad->Training()) : nullptr;
    }
    RightFuyinBoss* Fuyin() {
        Pad_BossNew* pad = pad_ ? pad_ : (pad_ = Open());
        return pad ? dynamic_cast<RightFuyinBoss*>(pad->Fuyin()) : nullptr;
    }
    // Adds a passed-instance record, with the stars as its valuation. It appends and never
    // replaces, so a test running several cases has to clear CopyData between them.
    static void Log(int32_t instanceId, int32_t stars) {
        Com::Message::PlayerInstanceLogMsg log;
        log.set_instanceid(instanceId);
        log.set_valuation(stars);
        CopyMapData::Instance().CopyData.push_back(log);
    }
    // Sets the entry counts of one instance type, replacing earlier ones. Entries left are the
    // table's TIMES plus bought plus extra, less used: with TIMES 2, Times(201, 4, 1, 1) leaves 2
    // + 1 + 1 - 4 = 0.
    static void Times(int32_t type, int32_t used, int32_t bought, int32_t extra) {
        Com::Message::PlayerInsTimesMsg t;
        t.set_type(type);
        t.set_times(used);
        t.set_buytimes(bought);
        t.set_extratimes(extra);
        CopyMapData::Instance().CopyTimes.GetOrAdd(type) = t;
    }
    // Puts a stack of an item into the bag. The item's table row must be stored beforehand, since
    // its config is looked up here.
    static void Bag(int32_t itemId, int32_t num) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
        item->ItemId = itemId;
        // The slot comes from the last two digits of the item id, so 1002 lands in 302. Two items
        // that share those digits would take the same slot.
        item->PlayerBackpackID = 300 + itemId % 100;
        item->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(item->PlayerBackpackID, item);
    }
    // Searches from the newest request backwards and wraps its recorded bytes in the travelling
    // form. When nothing of that name was sent the result is empty, so the comparison fails
    // plainly.
    std::vector<uint8_t> LastFrame(const std::string& name, int32_t id) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == name) return Frame(id, it->bytes);
        return {};
    }

    // Declared before root, so it is destroyed after it.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    BossRoleFacts bossRole;
    Ref<engine::GameObject> root;
    // Not owned: it points into the object tree under root and is valid until TearDown destroys
    // that.
    Pad_BossNew* pad_ = nullptr;
};

TEST_F(BossSidePages, ThePanelTemplateBindsBothSidePages) {
    RightLiLian* lilian = Training();
    ASSERT_NE(lilian, nullptr) << "page 0's host is the training page";
    RightFuyinBoss* fuyin = Fuyin();
    ASSERT_NE(fuyin, nullptr) << "page 7's host is the Fuyin page";
    EXPECT_EQ(lilian->padBoss.get(), pad_);
    // One check for the whole page: a single path that fails to bind makes the expression false.
    EXPECT_TRUE(lilian->copymapcard_tile && lilian->copymap_parent && lilian->tweenPos && lilian->NeedItemSprIcon &&
                lilian->NeedItemCount && lilian->NeedSaoDangItemSprIcon && lilian->NeedSaoDangItemCount && lilian->NeedLevel &&
                lilian->BagItem && lilian->ShaoDangObj && lilian->XiaoHaoLab && lilian->SweepgNeedItemSprIcon &&
                lilian->SweepNeedItemCount && lilian->SweepNeedLevel && lilian->NeedYbLab && lilian->FuFeiGou &&
                lilian->SaoDangTogLab && lilian->EnterLevel && lilian->EnterCompt && lilian->EnterNum && lilian->EnterStart &&
                lilian->StratSprite && lilian->StratObj && lilian->RewdItems && lilian->ModeObj && lilian->ModeItemParent &&
                lilian->modeItemObj && lilian->SaoDangBtn && lilian->EnterBtn);
    EXPECT_EQ(lilian->DesLab.size(), 4u);
    ASSERT_TRUE(lilian->copymapcard_tile->GetComponent<copymap_card>());
    // The card template carries the group that its copies share, which is what lets choosing one
    // card switch off the others.
    EXPECT_EQ(lilian->copymapcard_tile->GetComponent<copymap_card>()->toggle->group, RightLiLian::kCardGroup);
    EXPECT_TRUE(lilian->modeItemObj->GetComponent<CopyModeItem>());
    EXPECT_EQ(fuyin->Parent.get(), pad_);
    EXPECT_TRUE(fuyin->tempBoss && fuyin->tempBoss->GetComponent<BossIns>() && fuyin->BossGrid && fuyin->BossSv &&
                fuyin->tempLayer && fuyin->LayerGrid && fuyin->MyProPanel && fuyin->MyProName && fuyin->MyProValue &&
                fuyin->TempBagItem && fuyin->BossDropSv && fuyin->BossDropRewardGrid && fuyin->WorldBossName &&
                fuyin->ProValue && fuyin->RefreshTime && fuyin->LeftNum && fuyin->EnterTicketPanel && fuyin->EnterTicketItem &&
                fuyin->EnterTicketDiamond && fuyin->TipPanel && fuyin->TipSv && fuyin->TipLab && fuyin->DownTip1 &&
                fuyin->DownTip7 && fuyin->GotoBtnLab);
    EXPECT_EQ(fuyin->tempLayer->group, RightFuyinBoss::kLayerGroup);
    EXPECT_EQ(fuyin->FuyinTip.size(), 2u);
    EXPECT_TRUE(fuyin->EnterTicketItem->DownName && fuyin->EnterTicketItem->HaveNum);
    // The page has to be shown once before its fixed texts are read.
    fuyin->ShowPage(true);
    EXPECT_EQ(fuyin->TipLab->text(), "boss.FuyinTipLab") << "the fixed texts at creation";
    EXPECT_EQ(fuyin->DownTip7->text(), "boss.FuyinDownTip7");
}

// Type 210 has four modes (30001..30004; mode 3 from level 50); type 200 one mode.
TEST_F(BossSidePages, ModesUnlockUpToOnePastTheHighestPassedAndChooseByLevel) {
    // Seven rows make three cards, because rows of one type are modes of one card. Only mode 3 of
    // type 210 asks for level 50; the rest open at level 1.
    Store<T_base_instance>("InstanceContainer", std::string(kInstanceColumns) +
                                                    "30001,1,210,3,1,999,2,,0,0,0,0,,1,0,5,1\n"
                                                    "30002,2,210,3,1,999,2,,0,0,0,0,,1,0,5,1\n"
                                                    "30003,3,210,3,50,999,2,,0,0,0,0,,1,0,5,1\n"
                                                    "30004,4,210,3,1,999,2,,0,0,0,0,,1,0,5,1\n"
                                                    "20001,1,200,3,1,999,2,,0,0,0,0,,1,0,5,2\n"
                                                    "20002,2,200,3,1,999,2,,0,0,0,0,,1,0,5,2\n"
                                                    "22001,1,220,3,1,999,2,,0,0,0,0,,1,0,5,3\n");
    // One set of records and one role level, with the outcome on the chosen card. Here card is the
    // index in sort order (0 is type 210, 1 is 200, 2 is 220), and starWidth is checked for card 0
    // only, at 39 per star of the chosen mode.
    struct Case {
        const char* what;
        int card;
        std::vector<std::pair<int32_t, int32_t>> logs;
        uint32_t level;
        int32_t chosen, unlocked, starWidth;
    };
    // Passing mode n unlocks up to n + 1, capped at the last mode, and the highest unlocked mode
    // that the level allows is chosen. With 1 star of 30002 modes 1 to 3 open; level 60 chooses
    // mode 3, which has no stars yet, while level 40 is below 50 and falls back to mode 2 with its
    // one star, 39 wide. With 3 stars of 30004 there is no fifth mode, so 4 stays chosen at 117.
    const Case cases[] = {
        {"no record", 0, {}, 60, 1, 1, 0},
        {"1 star of mode 2", 0, {{30002, 1}}, 60, 3, 3, 0},
        {"level below mode 3", 0, {{30002, 1}}, 40, 2, 3, 39},
        {"3 stars of mode 3", 0, {{30003, 3}}, 60, 4, 4, 0},
        {"3 stars of mode 4", 0, {{30004, 3}}, 60, 4, 4, 117},
        {"type 200 with 0 stars passes", 1, {{20001, 0}}, 60, 2, 2, 0},
        {"0 stars of another type do not pass", 0, {{30001, 0}}, 60, 1, 1, 0},
        {"a single mode stays one mode when passed", 2, {{22001, 3}}, 60, 1, 1, 0},
    };
    // The panel as it ships, with the package's atlases: the mode buttons draw from them.
    const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
    RightLiLian* page = Training();
    // Put back before the assertion, which would otherwise leave the function with the shipped
    // resolver still set for the tests that follow.
    engine::SetAssetResolver(saved);
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the records of earlier cases would stay and keep higher modes unlocked.
        CopyMapData::Instance().CopyData.clear();
        for (auto [id, stars] : c.logs) Log(id, stars);
        role.level_(c.level);
        // Unlocking and choosing happen while the page is shown and the card selected, so the
        // records and the level must be set before these two calls.
        page->ShowPad(true);
        page->SetCardDataByIndex(c.card);
        ASSERT_EQ(page->cardList.size(), 3u) << "one card per shown type";
        EXPECT_EQ(page->_mode, c.chosen);
        int unlocked = 0;
        // Only the first _MaxMode buttons belong to the chosen card.
        for (size_t k = 0; k < size_t(page->_MaxMode); ++k) {
            const CopyModeItem& item = *page->ModeItems[k];
            unlocked += item.locked() ? 0 : 1;
            // Open or greyed, the mode button draws its mode's picture.
            const UISprite* shown = item.locked() ? item.GrayBg.get() : item.Icon.get();
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->GetAtlasSprite()) << shown->DumpDetails();
        }
        EXPECT_EQ(unlocked, c.unlocked);
        // The chosen mode's stars; the toolkit keeps a widget at least 2 wide.
        if (c.card == 0) EXPECT_EQ(page->StratSprite->width(), std::max(2, c.starWidth));
    }
    // Sorted by INSTANCE_SORT and not by type number: 210 has sort 1 and so comes before 200 with
    // sort 2.
    EXPECT_EQ(page->cardList[0]->data()->TYPE, 210) << "cards by INSTANCE_SORT";
    EXPECT_EQ(page->cardList[2]->data()->TYPE, 220);
}

TEST_F(BossSidePages, DetailsShowEntriesTicketsAndSweepLevel) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,ICON\n1002,门票,icon_ticket\n1003,扫荡券,icon_sweep\n");
    // The first card needs three of ticket 1002 and one of sweep item 1003. The second can be
    // swept too, while cards three to five have MOPPING_ITEM_ID 0 and offer no sweep.
    Store<T_base_instance>("InstanceContainer", std::string(kInstanceColumns) +
                                                    "20101,1,201,3,10,999,2,\"1,1,2\",1002,3,1003,1,,1,100,0,1\n"
                                                    "20201,1,202,3,10,999,2,,0,0,1003,1,,1,100,10,2\n"
                                                    "20301,1,203,3,10,999,2,,0,0,0,0,,1,100,10,3\n"
                                                    "20401,1,204,3,10,999,2,,0,0,0,0,,1,100,10,4\n"
                                                    "20501,1,205,3,10,999,2,,0,0,0,0,,1,100,10,5\n");
    Pad_ShoppingMallData* mall = Pad_ShoppingMallData::Instance();
    ASSERT_NE(mall, nullptr);
    // The fifth value lowers the ticket need by 2, so the 3 tickets of row 20101 become 1, which
    // the single ticket in the bag covers.
    mall->UpdatePrivilege("0,0,0,0,2");
    Bag(1002, 1);
    Times(201, 4, 1, 1);
    RightLiLian* page = Training();
    ASSERT_NE(page, nullptr);
    page->ShowPad(true);
    EXPECT_EQ(page->GetCount(), 0) << "2 + 1 + 1 - 4";
    EXPECT_EQ(page->EnterNum->text(), "copymap.EnterNum [E74444]0");
    EXPECT_EQ(page->EnterLevel->text(), "copymap.EnterLevel [229c9b]10");
    EXPECT_EQ(page->NeedItemCount->text(), "[198F4E]1/1[-]") << "3 tickets less the privilege's 2";
    EXPECT_EQ(page->SweepNeedItemCount->text(), "[198F4E]x1[-]");
    EXPECT_EQ(page->SweepNeedLevel->text(), "[E74444]copymap.cantsaodang");
    EXPECT_FALSE(page->NeedLevel->enabled());
    EXPECT_TRUE(page->_isShaoDang) << "SWEEP_LEVEL 0 is below any level";
    EXPECT_TRUE(page->_canSaoDang);
    // The enter button's place beside a visible sweep button; without one it moves to 300, as
    // checked at the end.
    EXPECT_EQ(page->EnterBtn->transform()->localPosition().x, 435);
    // The sweep item's icon shows its picture as the page ships.
    ASSERT_TRUE(page->NeedSaoDangItemSprIcon->gameObject()->activeInHierarchy());
    // Renders the whole screen as text and keeps the lines of this one icon, so the test sees what
    // is drawn and not merely that the widget is bound.
    const std::vector<std::string> sweepIcon =
        dumplines::OwnLines(engine::ScreenDump::Render(), "NeedSaoDangItemSprIcon");
    ASSERT_EQ(sweepIcon.size(), 1u);
    EXPECT_NE(sweepIcon[0].find("sprite \"copymap\""), std::string::npos) << sweepIcon[0];

    // Card 7 of 5 selects the first card.
    page->SetCardDataByIndex(7);
    EXPECT_EQ(page->_curnInstanceItem.get(), page->cardList[0].get());
    // The toggles must agree with the selected card, so the first is on and the last is off.
    EXPECT_TRUE(page->cardList[0]->toggle->value());
    EXPECT_FALSE(page->cardList[4]->toggle->value());
    // A mode without sweep item moves the enter button and hides the sweep button.
    page->SetCardDataByIndex(2);
    // Index 2 is row 20301, which has no sweep item.
    EXPECT_FALSE(page->_canSaoDang);
    EXPECT_FALSE(page->SaoDangBtn->activeSelf());
    EXPECT_FALSE(page->NeedSaoDangItemSprIcon->gameObject()->activeSelf());
    EXPECT_EQ(page->EnterBtn->transform()->localPosition().x, 300);
}

TEST_F(BossSidePages, EnteringBuyingAndSweepingSendTheirRequests) {
    Store<T_base_instance>("InstanceContainer", std::string(kInstanceColumns) +
                                                    "20101,1,201,3,10,999,2,\"0,1,1,2,2,3\",0,0,1003,1,,1,100,-1,1\n");
    RightLiLian* page = Training();
    ASSERT_NE(page, nullptr);
    page->ShowPad(true);
    // The requests below carry this instance's id and type, so nothing after this makes sense with
    // another one chosen.
    ASSERT_EQ(page->_curnInstanceId, 20101);

    // Diamonds 3 and bound diamonds 5 pay a price of 8, not 9.
    role.yb = 3;
    // Both currencies add up to 3 + 5 = 8, exactly the price of the first purchase and one short
    // of the second.
    role.bndyb = 5;
    page->BuyTimes(8, 1);
    // Length 7 is the id's 4 bytes plus 3 of payload; 0x0C94 is 3220; and 08 C9 01 is protobuf
    // field 1 holding 201, the instance type and not the instance id.
    EXPECT_EQ(LastFrame("C_BUY_INS_TIMES", 3220),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x0C, 0x94, 0x08, 0xC9, 0x01}));
    sent.clear();
    page->BuyTimes(9, 1);
    EXPECT_TRUE(sent.empty());

    // The paid flip shows red up to 10 bound diamonds, green from 11.
    page->OnClickOpenSaoDang();
    EXPECT_TRUE(page->ShaoDangObj->activeSelf());
    // The sweep opens with one flip; ticking the paid one raises the count to 2, and the request
    // carries that count.
    EXPECT_EQ(page->_fanPaiCount, 1);
    role.bndyb = 10;
    // Repaints the price from the current balance, so the new bndyb has to be set before the call.
    page->OnCheckBox();
    EXPECT_EQ(page->NeedYbLab->text(), "[E74444]10");
    role.bndyb = 11;
    page->SetCheckBoxState(true);
    EXPECT_EQ(page->NeedYbLab->text(), "[198F4E]10");
    EXPECT_EQ(page->_fanPaiCount, 2);

    // Three entries left sweep three times with the paid flip.
    Times(201, 0, 1, 0);
    // TIMES 2 plus 1 bought with none used makes 3, and all of them go into one request.
    page->OnClickOneKeySaoDang();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "C_INSTANCE_SWEEP");
    // The recorded bytes are the plain message without header: field 1 is 08 85 9D 01, instance
    // 20101 (5 + 29 * 128 + 1 * 16384); field 2 is 3 sweeps; field 3 is 2 flips.
    EXPECT_EQ(sent.back().bytes, (std::vector<uint8_t>{0x08, 0x85, 0x9D, 0x01, 0x10, 0x03, 0x18, 0x02}));
    // None left: no request.
    sent.clear();
    // 2 + 1 - 3 leaves 0, which must stop the single sweep as well as the sweep of all entries.
    Times(201, 3, 1, 0);
    page->OnClickOneKeySaoDang();
    page->OnClickSaoDang();
    EXPECT_TRUE(sent.empty());
}

// Entering with no mode chosen asks to buy the ticket, as entering without tickets does; nothing
// goes out.
TEST_F(BossSidePages, EnteringWithoutAChosenModeAsksForTheTicket) {
    Store<T_base_instance>("InstanceContainer", std::string(kInstanceColumns) +
                                                    "20101,1,201,3,10,999,2,\"0,1,1,2,2,3\",0,0,1003,1,,1,100,-1,1\n");
    // The dialog appears on the tips layer, so the layer has to be there before the enter click.
    Ref<engine::GameObject> tipsGo = tipstest::MakeTipsLayer(rt);
    ASSERT_TRUE(tipsGo);
    Ref<UIToolTipManager> layer = tipsGo->GetComponent<UIToolTipManager>();
    ASSERT_TRUE(layer && layer->ToolDialogTip);
    RightLiLian* page = Training();
    ASSERT_NE(page, nullptr);
    page->ShowPad(true);
    // Cleared after ShowPad, because showing the page chooses a mode.
    page->_curnModeItem = {};
    sent.clear();
    page->OnClickEnterMap();
    EXPECT_TRUE(layer->ToolDialogTip->gameObject()->activeSelf()) << "no dialog asked for the ticket";
    EXPECT_TRUE(sent.empty());
    // The layer is not under root, so TearDown would not remove it.
    engine::DestroyImmediate(tipsGo);
}

TEST_F(BossSidePages, FuyinTicketsElementsAndEntriesLeft) {
    // The list is indexed by the entries already used: the first entry costs 1 ticket, the third
    // costs 4, and an index beyond the end costs none.
    EXPECT_EQ(RightFuyinBoss::TicketNeed("1,2,4", 2), 4);
    EXPECT_EQ(RightFuyinBoss::TicketNeed("1,2,4", 3), 0) << "past the list";
    EXPECT_EQ(RightFuyinBoss::TicketNeed("1,2,4", 0), 1);
    Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,MAP_ID,ITEM_ID,ITEM_NUM,DIAMOND,TIMES\n1,12,9001,1001,\"1,2,4\",20,2\n");
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,ICON\n1001,符印,icon_fy\n");
    Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME\n1601,70,1,魔将\n1602,71,1,魔王\n");
    // Monster 70 demands RAIN 5 and ICE 8; monster 71 has both at 0 and stands for a boss with no
    // demand.
    Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP,RAIN,ICE\n70,50,1000,5,8\n71,50,1000,0,0\n");
    Store<T_base_world_boss>("WorldBossContainer", "MAP_ID,MAP_MONSTER_ID,DROP_INFO\n9001,1601,\"1,1001,1\"\n9001,1602,\"1,1001,1\"\n");
    Bag(1001, 1);
    // Two entries used pick the third number of "1,2,4", so 4 tickets are needed. The bag holds 1,
    // and the 3 missing cost 3 * 20 = 60 diamonds.
    Times(12, 2, 0, 0);
    RightFuyinBoss* page = Fuyin();
    ASSERT_NE(page, nullptr);
    Pad_BossData& data = Pad_BossData::Instance();
    data.FuyinBossData.clear();
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    ASSERT_NE(monsters, nullptr);
    // The layer's bosses are filled in by hand here, in the order the list must show them. The
    // pointers lead into the scene-monster table, so that table must not be stored again while the
    // page uses them.
    data.FuyinBossData[1] = {monsters->dict.Get("1601"), monsters->dict.Get("1602")};
    page->ShowPage(true);
    rt.Frames(4);
    EXPECT_EQ(page->_curMap, 1);
    ASSERT_GE(page->_bosslist.size(), 2u);

    // The click only opens the ticket panel; the enter request goes out later, from the confirm
    // button.
    page->OnClickGotoBtn();
    EXPECT_TRUE(page->EnterTicketPanel->activeSelf());
    EXPECT_EQ(page->EnterTicketItem->HaveNum->text(), "[E74444]1/4");
    EXPECT_EQ(page->EnterTicketDiamond->text(), "boss.FuyinEnterTicketDiamond 60") << "3 missing at 20";
    EXPECT_EQ(page->EnterTicketItem->DownName->text(), "ItemName.1001");

    // Only the demanded elements, in their order; a boss demanding none says so.
    page->UpdateDetail(*page->_bosslist[0]);
    EXPECT_EQ(page->ProValue->text(), "[68FF54]AttNameOppse.244  5\nAttNameOppse.247  8\n");
    page->UpdateDetail(*page->_bosslist[1]);
    EXPECT_EQ(page->ProValue->text(), "fuyinjindi.noneed");

    // TIMES 2 at VIP 14 with 1 used: 3 left; at VIP 9 with 3 used: 0.
    const struct {
        // VIP 14 adds 2 entries and VIP 10 adds 1, while VIP 9 adds none. So 2 + 2 - 1 = 3, 2 + 1
        // - 1 = 2, and 2 - 3 is held at 0 instead of going negative.
        int32_t vip, used, left;
    } entries[] = {{14, 1, 3}, {10, 1, 2}, {9, 3, 0}};
    for (const auto& e : entries) {
        bossRole.viplvl = e.vip;
        Times(12, e.used, 0, 0);
        EXPECT_EQ(data.GetFuyinLeftEnterTimes(1), e.left) << e.vip;
    }
    // The label was written by the last UpdateDetail, before the loop changed the VIP level and
    // the counts: 2 - 2 = 0. Changing the data alone does not redraw it.
    EXPECT_EQ(page->LeftNum->text(), "boss.FuyinLeftNum 0") << "the last detail at VIP 0 with 2 used";
    sent.clear();
    page->OnClickConfirmEnter();
    // Length 6 is the id's 4 bytes plus 2 of payload; 0x0CB4 is 3252; field 1 holds 1, the chosen
    // layer.
    EXPECT_EQ(LastFrame("C_ENTER_ZLDT", 3252), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x0C, 0xB4, 0x08, 0x01}));
}

// The layer toggles follow the order in which the layers first appear in the scene-monster
// table, not their ids: the first toggle, chosen on showing, is the first layer of the table.
TEST_F(BossSidePages, FuyinLayersComeInTableOrderAndTheFirstIsChosen) {
    Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,MAP_ID,ITEM_ID,ITEM_NUM,DIAMOND,TIMES\n1,12,9001,1001,1,20,2\n"
                                        "2,12,9002,1001,1,20,2\n");
    // Layer 2 appears first, then layer 1, then layer 2 again. The third row must join the
    // existing layer rather than open another.
    Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,BOSS_SHOW_TYPE\n"
                                                         "1611,70,2,6\n1601,70,1,6\n1612,71,2,6\n");
    Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,HP\n70,50,1000\n71,50,1000\n");
    Pad_BossData& data = Pad_BossData::Instance();
    // Builds the layers from the tables, so it comes after the rows are stored and before the page
    // is shown.
    data.InitBossData();
    RightFuyinBoss* page = Fuyin();
    ASSERT_NE(page, nullptr);
    page->ShowPage(true);
    rt.Frames(4);
    std::vector<std::string> layers, labels;
    for (const Ref<UIToggle>& tog : page->_layers) {
        // Empty or hidden toggles are not part of what the player sees and would spoil the order
        // being compared.
        if (!tog || !tog->gameObject()->activeSelf()) continue;
        layers.push_back(tog->gameObject()->name());
        Ref<UILabel> lab = tog->gameObject()->GetComponentInChildren<UILabel>();
        labels.push_back(lab ? lab->text() : "");
    }
    // The toggle objects are named after their layer ids, while each label names the layer's map
    // from the ZLDT row: layer 2 gives map 9002.
    EXPECT_EQ(layers, (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"MapName.9002", "MapName.9001"}));
    ASSERT_FALSE(page->_layers.empty());
    EXPECT_TRUE(page->_layers.front()->value()) << "the first layer's toggle is switched on";
    EXPECT_EQ(page->_curMap, 2);
    std::vector<int32_t> bosses;
    for (const Ref<BossIns>& b : page->_bosslist)
        if (b && b->gameObject()->activeSelf() && b->_mon) bosses.push_back(b->_mon->SCENE_MONSTER_ID);
    // Only the chosen layer's bosses, in table order; 1601 stands between them in the table but
    // belongs to layer 1.
    EXPECT_EQ(bosses, (std::vector<int32_t>{1611, 1612}));
}

}  // namespace
