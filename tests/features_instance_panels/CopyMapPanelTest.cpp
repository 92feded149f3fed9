// The instance selection panel as its template ships: every bound path, the open modes after a
// clear, the detail texts, the entry purchase dialog, the paid flip's price colour and the
// cards' open days and counters.
#include <gtest/gtest.h>

#include "../ui/RecordPointSpy.h"
#include "../ui/UiTestFixture.h"

#include <cstdlib>
#include <filesystem>

#include "config/tables/T_base_common_num_price.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_team_aim.h"
#include "config/tables/T_base_team_src.h"
#include "common/RewardCell.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "platform/PlatformSdkManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UITexture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/panels/CopyModeItem.h"
#include "features/instance/panels/Pad_CopyMapNew.h"
#include "features/instance/panels/copymap_card.h"
#include "features_instance/InstanceFixture.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace instancetest {
namespace {

// Root for the template paths below. When CORV_SOURCE_DIR is unset it falls back to the working
// directory, so the tests then have to be started from the source root.
std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// Every reference field of the behaviour's own table (lists too) holds an object.
void ExpectEveryReferenceBound(const engine::Behaviour& b, std::string_view type, int atLeast) {
    // The fields come from the registered type table, so a new reference field is checked without
    // touching this test. The fatal assertion returns from this helper alone; the calling test
    // goes on.
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    ASSERT_NE(info, nullptr) << type;
    int refs = 0;
    for (const engine::FieldInfo& f : info->ownFields()) {
        // The getter takes a mutable behaviour, hence the cast; the value is only read here.
        const engine::FieldValue v = f.get(const_cast<engine::Behaviour&>(b));
        if (v.kind == engine::FieldValue::Kind::List) {
            // A list's element kind is read from its first entry, so lists of plain values are
            // skipped. An empty list has no entry to tell its kind by, and therefore counts as
            // unbound and fails on the next line.
            if (!v.list.empty() && v.list.front().kind != engine::FieldValue::Kind::ObjectRef) continue;
            EXPECT_FALSE(v.list.empty()) << type << "." << f.name;
            for (const engine::FieldValue& item : v.list) {
                ++refs;
                EXPECT_TRUE(engine::Ref<engine::Object>(item.object)) << type << "." << f.name << " holds an empty entry";
            }
        } else if (v.kind == engine::FieldValue::Kind::ObjectRef) {
            ++refs;
            EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << type << "." << f.name << " is not bound";
        }
    }
    // The lower bound keeps the check from passing on nothing: with an empty field table the loop
    // would run zero times and report no failure. List entries count one by one, not one per list.
    EXPECT_GE(refs, atLeast) << type;
}

// Type 1: modes 1 and 2 (level 20); type 2: never swept (SWEEP_LEVEL 0), open on days 2, 4, 6.
constexpr const char* kHeader =
    "INSTANCE_ID,MODE,NAME,TYPE,MAP_ID,MIN_LEVEL,MAX_LEVEL,TIMES,VIP_BUY_COUNT,SHOW,SWEEP_LEVEL,DAY,INSTANCE_SORT\n";
// The quoted fields hold commas of their own: "1,2,4" is one VIP_BUY_COUNT value. The x in the
// third row is deliberately no number. The first two rows share TYPE 1 and differ in MODE, which
// makes them two modes of a single card.
constexpr const char* kRows =
    "10101,1,a,1,3,10,100,3,\"1,2,4\",1,10,,1\n"
    "10102,2,b,1,3,20,100,3,\"1,2,4\",1,10,,1\n"
    "10201,1,c,2,3,10,100,2,x,1,0,\"2,4,6\",2\n";

// Builds a fresh panel from the shipped template for each test, on top of the three instance rows
// above. Tests that need other rows store their own table before calling ShowPad, which fills the
// cards, modes and texts.
class CopyMapPanelTest : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        config_tables_test::Store<T_base_instance>("InstanceContainer", std::string(kHeader) + kRows);
        // Two price steps for type 1: NUM 1 costs 20 and NUM 2 costs 40.
        config_tables_test::Store<T_base_common_num_price>("CommonNumPriceContainer",
                                                           "CATEGORY,TYPE,NUM,PRICE\n2,1,1,20\n2,1,2,40\n");
        // Level 30 satisfies the minimum levels 10 and 20 of all three rows, so a mode is locked
        // by missing clears until a test lowers the level.
        role.level = 30;
        auto t = engine::Template::Load(SourceDir() / "src/features/instance/panels/ui/Pad_CopyMapNew.json");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // missing panel.
        ASSERT_TRUE(t);
        pad = t->Instantiate();
        panel = pad->GetComponent<Pad_CopyMapNew>();
        ASSERT_TRUE(panel);
        panel->InitUiEvents();
    }
    void TearDown() override {
        // The pad goes before the base fixture is torn down, while the state set up by
        // InstanceFixture still exists. The panel is a component of the pad and goes with it.
        engine::DestroyImmediate(engine::Ref<engine::Object>(pad));
        InstanceFixture::TearDown();
    }
    // Feeds one clear record through the same handler that takes the server's instance data.
    // Callers then run SetCurCardData or SetMode before looking at the panel.
    void Cleared(int32_t instanceId, int32_t valuation) {
        Com::Message::S_REQ_INSTANCE_DATA msg;
        auto* log = msg.add_inslogmsg();
        log->set_instanceid(instanceId);
        log->set_valuation(valuation);
        copy->OnReqInstanceData(msg);
    }
    engine::Ref<engine::GameObject> pad;
    engine::Ref<Pad_CopyMapNew> panel;
};

TEST_F(CopyMapPanelTest, TheTemplateBindsEveryFieldOfThePanelItsCardAndItsModeItem) {
    // The last argument is the least number of references expected, list entries included. The
    // card and mode item are checked on the objects the panel's own fields point to, before
    // ShowPad has run.
    ExpectEveryReferenceBound(*panel, "Pad_CopyMapNew", 40);
    ExpectEveryReferenceBound(*panel->copymapcard_tile->GetComponent<copymap_card>(), "copymap_card", 9);
    ExpectEveryReferenceBound(*panel->modeItemObj->GetComponent<CopyModeItem>(), "CopyModeItem", 6);
    EXPECT_EQ(panel->SaoDangTog->gameObject()->name(), "saodang");
    EXPECT_EQ(panel->SaoDangTog->group, 19);
}

TEST_F(CopyMapPanelTest, ModesOpenUpToOneBeyondTheHighestClearedOne) {
    panel->ShowPad(true);
    // Three rows give two cards, since 10101 and 10102 are modes of the same type. The first card
    // starts selected at its mode 1.
    ASSERT_EQ(panel->cardList.size(), 2u);
    EXPECT_EQ(panel->_curnInstanceId, 10101);
    ASSERT_EQ(panel->ModeItems.size(), 2u);
    EXPECT_FALSE(panel->ModeItems[0]->locked());
    EXPECT_TRUE(panel->ModeItems[1]->locked()) << "never cleared: mode 1 only";
    EXPECT_LT(panel->StratSprite->width(), 39) << "no stars without a clear (a widget keeps its minimum size)";
    Cleared(10101, 3);
    // Selecting the card again recomputes the locks from the new record.
    panel->SetCurCardData(0);
    EXPECT_FALSE(panel->ModeItems[1]->locked()) << "mode 1 cleared opens mode 2";
    EXPECT_EQ(panel->_mode, 1);
    // Level 15 still meets mode 1's minimum of 10 but not mode 2's 20. The clear from before stays
    // in place, so the lock can come from the level alone.
    role.level = 15;
    panel->SetCurCardData(0);
    EXPECT_TRUE(panel->ModeItems[1]->locked()) << "mode 2 needs level 20";
    EXPECT_EQ(panel->ModeItems[1]->OpenLevel->text(), "20common.level{0}");
    // The valuation of 3 is drawn as width: 3 stars of 39 each make 117. That is also why the
    // check without a clear asks for less than 39, one star's width.
    EXPECT_EQ(panel->StratSprite->width(), 117);
}

// With the package's atlases, each mode button draws its mode's picture, open or greyed.
TEST_F(CopyMapPanelTest, ModeButtonsDrawTheirModePictures) {
    // The fixture's pad was built without the shipped atlases, so it is replaced by one
    // instantiated while their resolver is in place.
    engine::DestroyImmediate(engine::Ref<engine::Object>(pad));
    const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
    auto t = engine::Template::Load(SourceDir() / "src/features/instance/panels/ui/Pad_CopyMapNew.json");
    ASSERT_TRUE(t);
    pad = t->Instantiate();
    // The resolver is global state and is needed just for loading and instantiating, so the
    // previous one returns before the panel is used.
    engine::SetAssetResolver(saved);
    panel = pad->GetComponent<Pad_CopyMapNew>();
    ASSERT_TRUE(panel);
    panel->InitUiEvents();
    panel->ShowPad(true);
    ASSERT_EQ(panel->ModeItems.size(), 2u);
    for (const auto& item : panel->ModeItems) {
        // A locked item shows its grey picture, an open one its icon. With no clear recorded, mode
        // 1 is open and mode 2 locked, so the loop covers both sprites.
        const UISprite* shown = item->locked() ? item->GrayBg.get() : item->Icon.get();
        ASSERT_NE(shown, nullptr);
        // A sprite name alone proves little; this asks whether the name resolves to an entry in
        // the atlas.
        EXPECT_TRUE(shown->GetAtlasSprite()) << shown->DumpDetails();
    }
}

TEST_F(CopyMapPanelTest, DetailTextsForSweepLevelsAndEntriesLeft) {
    panel->ShowPad(true);
    // Role level 30 is above the sweep level 10, which gives the 198F4E colour. The expected texts
    // are built from text keys, not translated wording.
    EXPECT_EQ(panel->NeedLevel->text(), "[198F4E]copymap.sweepLevel10");
    panel->SetCurCardData(1);
    EXPECT_EQ(panel->_curnInstanceId, 10201);
    // SWEEP_LEVEL 0 means the instance cannot be swept at all, so a message in the other colour
    // replaces the level, although 30 is more than 0.
    EXPECT_EQ(panel->NeedLevel->text(), "[E74444]copymap.cantsaodang{0}");
    EXPECT_EQ(panel->SweepNeedLevel->text(), panel->NeedLevel->text());
    // Three lines in one label; the first and last match row 10201's MIN_LEVEL 10 and its 2
    // entries, none of which are used.
    EXPECT_EQ(panel->EnterMsgNum->text(), "[198F4E]10\n[198F4E]0\n[198F4E]2");
}

TEST_F(CopyMapPanelTest, BuyingEntriesFollowsTheVipLimitAndTheNextPrice) {
    panel->ShowPad(true);
    role.viplvl = 3;
    // Times takes the type, the entries used and the entries bought. One bought entry makes the
    // next purchase the second, priced 40, and leaves room under the limit of 4 for VIP level 3.
    copy->CopyTimes.Set(1, Times(1, 0, 1));
    // The VIP level picks its field counting from one: level 3 of "1,2,4" gives 4, and level 4 has
    // no field and gives 0.
    EXPECT_EQ(Pad_CopyMapNew::VipBuyLimit("1,2,4", 3), 4);
    EXPECT_EQ(Pad_CopyMapNew::VipBuyLimit("1,2,4", 4), 0) << "beyond the last field";
    EXPECT_EQ(Pad_CopyMapNew::VipBuyLimit("x", 1), 0) << "no number counts as none";
    role.yb = 40;
    panel->BuyTimes(40);
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_BUY_INS_TIMES Type: 1"})) << "diamonds equal to the price";
    sent.clear();
    // One diamond short of the price, and nothing is sent. Together with the case above this pins
    // the comparison at "at least the price".
    role.yb = 39;
    panel->BuyTimes(40);
    EXPECT_TRUE(sent.empty());
}

TEST_F(CopyMapPanelTest, PaidFlipPriceColourAndTheSweepOfAllEntriesLeft) {
    panel->ShowPad(true);
    // Unlike the entry purchase, a balance equal to the price still shows as too little here: 10
    // against 10 gives E74444, and 11 is the first amount shown in 198F4E.
    role.bndyb = 10;
    panel->SetCheckBoxState(true);
    EXPECT_EQ(panel->NeedYbLab->text(), "[E74444]10");
    role.bndyb = 11;
    panel->SetCheckBoxState(true);
    EXPECT_EQ(panel->NeedYbLab->text(), "[198F4E]10");
    // One of the 3 daily entries is used, so the one-key sweep asks for the remaining 2 in a
    // single request.
    copy->CopyTimes.Set(1, Times(1, 1));
    panel->OnClickOneKeySaoDang();
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_INSTANCE_SWEEP InstanceID: 10101 Times: 2 Fanpai: 2"}));
    sent.clear();
    copy->CopyTimes.Set(1, Times(1, 3));
    panel->OnClickOneKeySaoDang();
    EXPECT_TRUE(sent.empty()) << "no entries left";
}

// The sweep window's buy button, as the template ships it, opens row 601 of the link table.
TEST_F(CopyMapPanelTest, TheSweepWindowsBuyButtonOpensTheSweepItemLink) {
    panel->ShowPad(true);
    panel->OnClickOpenSaoDang(0);
    ASSERT_TRUE(panel->ShaoDangObj->activeSelf());
    // The button is looked up by its name in the template's hierarchy, so renaming it there breaks
    // this test.
    engine::Ref<engine::Transform> btn = panel->ShaoDangObj->transform()->Find("BuySaoDangBtn");
    ASSERT_TRUE(btn);
    engine::Ref<UILabel> caption = btn->gameObject()->GetComponentInChildren<UILabel>(true);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "购买扫荡券");
    std::vector<int> rows;
    std::vector<std::string> texts;
    const auto savedLink = PadHost::Linkfun;
    // Both forms of the link hook are recorded, by text and by row number. That lets the test
    // prove the button went through the number and did not also open a text link.
    PadHost::Linkfun.Set(
        [&](const std::string& link, PadLinkHook::Action, PadConst::OpenUiType) {
            texts.push_back(link);
            return true;
        },
        [&](int id, PadLinkHook::Action, PadConst::OpenUiType) {
            rows.push_back(id);
            return true;
        });
    btn->gameObject()->GetComponent<UIButton>()->OnClick();
    // The hook is shared by the whole process, so it is put back before the expectations are
    // checked.
    PadHost::Linkfun = savedLink;
    EXPECT_EQ(rows, std::vector<int>{601});
    EXPECT_TRUE(texts.empty());
}

TEST_F(CopyMapPanelTest, CardsShowTheirOpenDaysAndUsedUpCounters) {
    // Days count from 1 for Sunday, so "2,4,6" is Monday, Wednesday and Friday. The text names
    // weekdays one lower, hence Number1, Number3 and Number5.
    EXPECT_EQ(copymap_card::OpenDayText("2,4,6", 1),
              "Pvp.PvpMultipItemOpenTimecommon.Number1{0}、common.Number3{0}、common.Number5{0}")
        << "a Sunday lists the three days";
    EXPECT_EQ(copymap_card::OpenDayText("2,4,6", 2), "") << "open on a Monday";
    // An empty DAY field means no restriction, so no text is shown on any day tested here, just as
    // on an open day.
    EXPECT_EQ(copymap_card::OpenDayText("", 3), "");
    // Three entries used and one bought: the total is the table's 3 plus 1, which reads 3/4. The
    // bought entry keeps the card from being used up.
    copy->CopyTimes.Set(1, Times(1, 3, 1));
    panel->ShowPad(true);
    engine::Ref<copymap_card> card = panel->cardList[0];
    EXPECT_EQ(card->times->text(), "copymap.type_1{0}3/4");
    copy->CopyTimes.Set(1, Times(1, 4, 1));
    // SetCardData refreshes the existing cards, so the reference taken above still shows the new
    // counter.
    panel->SetCardData();
    EXPECT_EQ(card->times->text(), "copymap.type_1{0}4/4");
    EXPECT_TRUE(card->icon->gameObject()->activeSelf()) << "the used-up mark";
}

// Entering asks for the map's scene first (the panel closes when it is missing), and at level 14
// with the operator switch on reports its record point before the request.
TEST_F(CopyMapPanelTest, EnteringNeedsTheSceneAndReportsTheLevel14RecordPoint) {
    // Collects the reported record points so that their number and content can be compared.
    testsupport::RecordPointSpy spy;
    ASSERT_TRUE(spy.Ready());
    std::vector<std::string>& reports = spy.reports;
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nOpenInlandPost,True\n");
    role.playerid = 5001;
    // Level 15 has the same switch and player as level 14 and must report nothing, which shows
    // that the report depends on the exact level and not on a minimum.
    const struct {
        int level;
        std::vector<std::string> want;
    } cases[] = {{14, {"5001 Level14 6"}}, {15, {}}};
    for (const auto& c : cases) {
        role.level = uint32_t(c.level);
        panel->ShowPad(true);
        // Cleared after ShowPad, so whatever opening the panel sends or reports does not count
        // towards the click.
        reports.clear();
        sent.clear();
        panel->OnClickEnterMap();
        EXPECT_EQ(reports, c.want) << c.level;
        EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_ENTER_INSTANCE InstanceID: 10101"})) << c.level;
        // The buttons wait for the answer: neither sends again meanwhile.
        EXPECT_TRUE(panel->enterWait.Waiting());
        // Both entry buttons share the one wait, so the count stays at the single request from the
        // first click.
        panel->OnClickEnterMap();
        panel->OnClickMap();
        EXPECT_EQ(sent.size(), 1u) << c.level;
        // Each case is an entry of its own.
        panel->enterWait.Stop();
    }

    // With sectioned downloads on, a map the map table does not know has no scene to enter.
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    // Back at level 14, where a report would be due. Empty reports therefore show that the scene
    // check comes before the record point, not just before the request.
    role.level = 14;
    reports.clear();
    sent.clear();
    panel->OnClickEnterMap();
    panel->OnClickMap();
    // The switch is static and would change entering in later tests, so it is reset before the
    // results are judged.
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(pad->activeSelf()) << "the panel gives way to the download service";
}

// The ticket line: the item's icon on both ticket sprites, and the privilege of the normal
// instances spares tickets.
TEST_F(CopyMapPanelTest, TicketLineShowsTheItemAndThePrivilegeSparesTickets) {
    // Replaces the fixture's rows with a single instance that costs 2 of item 1003 per entry.
    config_tables_test::Store<T_base_instance>(
        "InstanceContainer", "INSTANCE_ID,MODE,NAME,TYPE,MAP_ID,MIN_LEVEL,MAX_LEVEL,TIMES,SHOW,ITEM_ID,ITEM_NUM\n"
                             "10101,1,a,1,3,10,100,3,1,1003,2\n");
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY,ICON\n1003,2,menpiao\n");
    panel->ShowPad(true);
    // The role holds none of the item, so the line reads 0 held of 2 needed in the E74444 colour,
    // and CheckItemNum refuses.
    EXPECT_EQ(panel->NeedItemCount->text(), "[E74444]0/2[-]");
    EXPECT_EQ(panel->NeedItemSprIcon->spriteName(), "menpiao");
    EXPECT_EQ(panel->SweepgNeedItemSprIcon->spriteName(), "menpiao");
    EXPECT_FALSE(panel->CheckItemNum());
    Pad_ShoppingMallData* mall = Pad_ShoppingMallData::Instance();
    ASSERT_NE(mall, nullptr);
    // The list is indexed from zero: the value 2 stands at index 3, the privilege meant below. It
    // takes 2 off the need of 2, leaving 0, so holding no ticket is enough.
    mall->UpdatePrivilege("0,0,0,2,0");
    // Redraws the selected instance so that the ticket line picks up the changed privilege.
    panel->SetCurrnCopyMap();
    EXPECT_EQ(panel->NeedItemCount->text(), "[198F4E]0/0[-]") << "privilege 3 spares both tickets";
    EXPECT_TRUE(panel->CheckItemNum());
}

// The press tips show while pressed with the toggle's help text; the mode column slides out for
// the team instances and back for the others.
TEST_F(CopyMapPanelTest, PressTipsAndTheModeColumnSlide) {
    // Keeps the usual rows and adds a team instance of type 300, which gives the third tab
    // something to select.
    config_tables_test::Store<T_base_instance>("InstanceContainer",
                                               std::string(kHeader) + kRows + "30101,1,t,300,3,1,100,1,,1,0,,3\n");
    panel->ShowPad(true);
    EXPECT_EQ(panel->ModeTweenPos->direction(), UITweener::Direction::Forward);
    EXPECT_FALSE(panel->HelpTips->activeSelf());
    // The flag is the press state: true shows the tip and false, the release, hides it again.
    panel->OnPassHelp(panel->HelpBtn, true);
    EXPECT_TRUE(panel->HelpTips->activeSelf());
    EXPECT_EQ(panel->HelpDes->text(), "copymap.score_1{0}");
    panel->OnPassHelp(panel->HelpBtn, false);
    EXPECT_FALSE(panel->HelpTips->activeSelf());
    panel->OnPassHongLi(panel->HongLi->gameObject(), true);
    EXPECT_EQ(panel->HongLiDes->text(), "copymap.honglides{0}");
    EXPECT_TRUE(panel->HongLiTips->activeSelf());

    // The toggle is set first and the change handler then called by hand, because the help text
    // follows the chosen tab: index 2 leads to score_3, as index 0 led to score_1.
    panel->TopToggles[2]->Set(true, false);
    panel->TopToggleChange(2);
    ASSERT_EQ(panel->_curnInstanceId, 30101);
    EXPECT_EQ(panel->ModeTweenPos->direction(), UITweener::Direction::Reverse);
    EXPECT_FALSE(panel->HongLi->enabled()) << "no red VIP";
    panel->OnPassHelp(panel->HelpBtn, true);
    EXPECT_EQ(panel->HelpDes->text(), "copymap.score_3{0}");
}

// The reward grid shows the chosen mode's drops in cells cloned from the template's reward cell,
// and every list the panel fills starts at its beginning again.
TEST_F(CopyMapPanelTest, RewardsFillTheGridFromTheRewardCellAndTheListsStartAtTheTop) {
    // Drops are separated by semicolons, and the fields within a drop by commas. Mode 1 gives 2 of
    // item 1001 and 1 of item 1006; mode 2 gives 5 of item 1006.
    config_tables_test::Store<T_base_instance>(
        "InstanceContainer", "INSTANCE_ID,MODE,NAME,TYPE,MAP_ID,MIN_LEVEL,MAX_LEVEL,TIMES,SHOW,DROP_INFO\n"
                             "10101,1,a,1,3,10,100,3,1,\"1,1001,2;1,1006,1\"\n"
                             "10102,2,b,1,3,10,100,3,1,\"1,1006,5\"\n");
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY,ICON\n1001,2,icon_1001\n1006,3,icon_1006\n");
    // The services are shared by all reward cells, so a copy is kept and set again at the end of
    // the test.
    const RewardCell::Services saved = RewardCell::services();
    RewardCell::Services cells = saved;
    // Stands in for item creation: the second field becomes the item id and the third the count,
    // so "1,1001,2" is 2 of item 1001. A drop of fewer than three fields yields no item.
    cells.makeItem = [](const std::vector<std::string>& f, bool) -> std::optional<RewardItem> {
        if (f.size() < 3) return std::nullopt;
        return RewardItem{std::stoi(f[1]), std::stoll(f[2])};
    };
    RewardCell::SetServices(cells);
    ASSERT_TRUE(panel->BagItem);
    ASSERT_TRUE(panel->BagItem->GetComponent<GuiBagItem>()) << "the template's reward cell is an item cell";

    // Moved lists: the cards, the modes and the rewards are scrolled away before opening.
    std::vector<engine::Ref<UIScrollView>> views;
    // The order matters later: index 2 of the views is the reward list, which the mode change is
    // checked on.
    for (const engine::Ref<UIGrid>& grid : {panel->copymap_parent, panel->ModeItemParent, panel->RewdItems}) {
        engine::Ref<UIScrollView> view = grid->gameObject()->GetComponentInParent<UIScrollView>();
        ASSERT_TRUE(view) << grid->gameObject()->name() << " lies in a scroll view";
        views.push_back(view);
    }
    panel->ShowPad(true);
    // The resting positions are read after ShowPad has laid out the lists, and serve as the
    // reference for both resets below.
    std::vector<engine::Vector3> start;
    for (const auto& view : views) start.push_back(view->transform()->localPosition());
    // Lists icon and count of the active cells in grid order. Inactive children are left out, so
    // hidden cells do not count as rewards.
    const auto shown = [&] {
        std::vector<std::pair<std::string, std::string>> out;
        for (engine::Transform* t : panel->RewdItems->transform()->children())
            if (t->gameObject()->activeSelf()) {
                engine::Ref<GuiBagItem> cell = t->gameObject()->GetComponent<GuiBagItem>();
                out.emplace_back(cell ? cell->IconSprite->spriteName() : "", cell ? cell->CountLabel->text() : "");
            }
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<std::pair<std::string, std::string>>{{"icon_1001", "2"}, {"icon_1006", "1"}}));

    // Each list scrolled along its own axis (the cards and modes up and down, the rewards sideways).
    const auto scroll = [&views] {
        for (const auto& view : views)
            view->MoveRelative(view->movement == UIScrollView::Movement::Vertical ? engine::Vector3(0, 120, 0)
                                                                                  : engine::Vector3(-120, 0, 0));
    };
    scroll();
    // Choosing the tab again refills the cards, modes and rewards, so all three lists have to
    // return to their start.
    panel->TopToggleChange(0);
    for (size_t i = 0; i < views.size(); ++i)
        EXPECT_EQ(views[i]->transform()->localPosition(), start[i]) << views[i]->gameObject()->name();
    scroll();
    // Mode 2 opens only once mode 1 is cleared, so the record has to come before SetMode.
    Cleared(10101, 3);
    panel->SetMode(2);
    EXPECT_EQ(shown(), (std::vector<std::pair<std::string, std::string>>{{"icon_1006", "5"}})) << "mode 2's drops";
    EXPECT_EQ(views[2]->transform()->localPosition(), start[2]) << "the rewards start at their beginning";
    RewardCell::SetServices(saved);
}

// What the scripts ask of the panel: the combat power, the empty help queues, and leaving the
// team for the instance's target.
TEST_F(CopyMapPanelTest, ScriptQueriesAndLeavingTheTeam) {
    role.combpt = 4321;
    EXPECT_EQ(panel->GetTotalCombpt(), 4321);
    EXPECT_TRUE(panel->CheckHaveEmptyPosition());
    EXPECT_TRUE(panel->CheckHaveEmptyPositionInMuility());
    const auto savedBase = CopyMapData::PetBaseIdOf;
    // Gives any pet id the base id 101, so the pets put into the queues below resolve without a
    // pet table.
    CopyMapData::PetBaseIdOf = [](int32_t) -> std::optional<int32_t> { return 101; };
    // Queue 200 belongs to the single-player check and 991 to the team one. Filling them in turn
    // shows that neither query looks at the other's queue.
    copy->EquipPetDic.Set(200, {9});
    EXPECT_FALSE(panel->CheckHaveEmptyPosition()) << "a pet waits in the single-player queue";
    EXPECT_TRUE(panel->CheckHaveEmptyPositionInMuility());
    copy->EquipPetDic.Set(991, {8});
    EXPECT_FALSE(panel->CheckHaveEmptyPositionInMuility());
    CopyMapData::PetBaseIdOf = savedBase;

    std::vector<std::string> links;
    const auto savedLink = PadHost::Linkfun;
    PadHost::Linkfun = [&](const std::string& link, PadConst::OpenUiType) { links.push_back(link); };
    // The target is set directly, as OnClickOpenTeam would do. Confirming then both sends the
    // leave request and opens the team panel at target 7.
    panel->_srcid = 7;
    panel->_outyes();
    PadHost::Linkfun = savedLink;
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_LEAVE_TEAM "})) << "flag 0";
    EXPECT_EQ(links, (std::vector<std::string>{"openui_padteam_7"}));
}

// The team button: without a team the panel opens at this instance's target; taking the target
// for a led team sends its level range and opens the team panel.
TEST_F(CopyMapPanelTest, TheTeamButtonOpensAtTheTargetAndTakingItSendsItsLevels) {
    // Links instance 10101 to target 7. Target 8 below has a range of just two levels, for the
    // refusal at the end.
    config_tables_test::Store<T_base_team_aim>("teamAimContainer", "INSTANCE,SRC_ID\n10101,7\n");
    config_tables_test::Store<T_base_team_src>("TeamSrcContainer",
                                               "SRC_ID,TYPE,LEVEL_AREA,LEVEL,SRC_NAME,TYPE_NAME\n7,1,\"20,0,0,80\",20,a,b\n"
                                               "8,1,\"20,0\",20,a,b\n");
    panel->ShowPad(true);
    ASSERT_EQ(panel->_curnInstanceId, 10101);
    std::vector<std::string> links;
    const auto savedLink = PadHost::Linkfun;
    PadHost::Linkfun = [&](const std::string& link, PadConst::OpenUiType) { links.push_back(link); };
    sent.clear();
    // Without a team the click stores the target and opens the link with its number; no message
    // goes out.
    panel->OnClickOpenTeam();
    EXPECT_EQ(panel->_srcid, 7);
    EXPECT_EQ(links, (std::vector<std::string>{"openui_padteam_7"}));
    EXPECT_TRUE(sent.empty());
    links.clear();
    // From "20,0,0,80" the first value becomes minLevel and the fourth maxLevel. The link carries
    // no target number this time, since the request already names it.
    panel->_changeyes();
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_CHANGE_TEAM_INFO srcID: 7 minLevel: 20 maxLevel: 80"}))
        << "the first and the fourth level of the range";
    EXPECT_EQ(links, (std::vector<std::string>{"openui_padteam"}));
    sent.clear();
    links.clear();
    // With "20,0" there is no fourth value to read, so the handler stops before the request and
    // before the link.
    panel->_srcid = 8;
    panel->_changeyes();
    EXPECT_TRUE(sent.empty()) << "a range of fewer than four levels sends nothing";
    EXPECT_TRUE(links.empty());
    PadHost::Linkfun = savedLink;
}

}  // namespace
}  // namespace instancetest
