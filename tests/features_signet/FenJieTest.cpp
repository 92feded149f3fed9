// The signet breakdown view from the holy-suit panel's template on the real tips layer: its bound
// paths, the two filters and what they let through, the yield, taps taking items out, the
// confirmation and the request, the cell limit and the options kept per role.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role/RoleFixture.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/holysuit/panel/signet/FenJiePanle.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/item_records.pb.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/TweenScale.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

// Signets of suits 301 (step 0), 303 (step 10) and 399 (no suit row); a kind-13000 item of
// yield 10 and a potion.
constexpr const char* kItems =
    "ITEM_ID,TYPE,SUB_TYPE,QUALITY,EFFECT_VALUE,SUIT_ID\n"
    "150001,11000,11001,4,10,301\n"
    "150002,11000,11002,5,12,301\n"
    "150003,11000,11003,3,20,303\n"
    "150004,11000,11004,3,30,399\n"
    "150005,11000,11005,6,40,301\n"
    "142140,13000,13001,4,10,0\n"
    "1001,1000,0,1,5,0\n";
// STARS is the step that the right-hand filter compares. Item 150004 names suit 399, which has no
// row here, and one test depends on that gap.
constexpr const char* kSuits = "SUIT_ID,SUIT_TYPE,STARS\n301,3,0\n303,3,10\n";

// This must match the number of cells the view builds; the first test compares the two, and the
// overflow test derives its item count and expected bytes from it.
constexpr size_t kCells = 24;

// The view runs on real bag, settings and dialog objects; only the worn-piece score is replaced.
// Tests put items in the bag, open the view, then read the cells, the selection, the yield label
// and the recorded calls. Items are put in before opening, or UpdateBagData is called after.
class FenJie : public roletest::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        LoadConfigManager::ResetTables();
        BagPacks::Renew();
        // The filter choices are kept in the settings, so clearing them makes the view start on
        // option 0 of both lists.
        engine::Settings::DeleteAll();
        config_tables_test::Store<T_base_item>("ItemContainer", kItems);
        config_tables_test::Store<T_base_suit>("SuitContainer", kSuits);
        // The id becomes the end of the settings keys, as in "poprighttype_f_77".
        role.fighterId = "f_77";
        // Every signet but sub type 11001 is better than the worn one of its sub type.
        savedWorn_ = GuiBagItem::links().wornScore;
        // A worn score of 1 << 30 is out of reach for item 150001, while -1 is beaten by signets
        // of the other sub types. This hook is shared by all bag items, so the former one is kept
        // and put back in TearDown.
        GuiBagItem::links().wornScore = [](int32_t, int32_t subType) { return subType == 11001 ? 1 << 30 : -1; };
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/holysuit/panel/ui/Pad_ShengZhuang.json");
        ASSERT_TRUE(t);
        padGo = t->Instantiate();
        // The view alone, as a root of its own: the host panel and the signet page stay out.
        auto node = padGo->transform()->Find("Pages/FuYin/FenJie");
        ASSERT_TRUE(node);
        node->SetParent({}, false);
        view = node->gameObject()->GetComponent<FenJiePanle>();
        ASSERT_TRUE(view);
    }
    // The view was detached from the panel, so each is destroyed on its own. Either may be null if
    // SetUp stopped at an assertion.
    void TearDown() override {
        if (view) engine::DestroyImmediate(engine::Ref<engine::Object>(view->gameObject()));
        if (padGo) engine::DestroyImmediate(engine::Ref<engine::Object>(padGo));
        rt.Frames(1);
        GuiBagItem::links().wornScore = savedWorn_;
        engine::Settings::DeleteAll();
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }

    // Items enter as the message record the bag reads, always at the signet location. The cells
    // later show them in the order of these calls, not by bag id.
    static void Put(int32_t bagId, int32_t itemId, int32_t num = 1) {
        Com::Message::PlayerBackpackMsg r;
        r.set_playerbackpackid(bagId);
        r.set_itemid(itemId);
        r.set_num(num);
        r.set_location(BagPacks::BAG_LOCATION_SIGNET);
        BagPacks::Instance().SetSignetBagData(r);
    }
    void Open() {
        view->ShowPad(true);
        rt.Frames(1);
    }
    // The bag ids the cells show, in cell order.
    std::vector<int32_t> Shown() const {
        // A cell that was tapped empty may still hold a bag item without an ItemConfig, so both
        // are checked before the id is read.
        std::vector<int32_t> ids;
        for (const auto& cell : view->AllEqpBag)
            if (cell && cell->bagItem() && cell->bagItem()->ItemConfig) ids.push_back(cell->bagItem()->PlayerBackpackID);
        return ids;
    }
    std::vector<int32_t> Selected() const { return view->_itemPlayerBackpackID.Keys(); }
    // The fallback text equals no number, so a missing label fails the comparison instead of
    // passing as a zero yield.
    std::string Yield() const { return view->ShenYuanNum ? view->ShenYuanNum->text() : "<none>"; }
    // The requests sent, as "send NAME bytes".
    std::vector<std::string> Sent() const {
        // The call log also holds popups, which are left out here. Nothing clears the log in
        // between, so a test sees every request since it began.
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind("send ", 0) == 0) out.push_back(c);
        return out;
    }
    // This does not check whether the dialog is open, so it can return the title of one already
    // closed. Confirm is the helper that insists on an open dialog.
    std::string DialogTitle() const {
        return tips->ToolDialogTip && tips->ToolDialogTip->labTitle ? tips->ToolDialogTip->labTitle->text() : "";
    }
    void Confirm() {
        // A failed assertion here leaves only this helper, and the calling test goes on. The
        // callers then check the number of requests sent, which fails as well.
        ASSERT_TRUE(tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf());
        tips->ToolDialogTip->OnClickSure();
    }
    // The at() call throws on a bad index, and a negative one becomes a huge size_t and throws
    // too.
    engine::Ref<engine::GameObject> RightOption(int i) const { return view->PopupListRightBtns.at(size_t(i)); }
    engine::Ref<engine::GameObject> LeftOption(int i) const { return view->PopupListLeftBtns.at(size_t(i)); }

    engine::Ref<engine::GameObject> padGo;
    engine::Ref<FenJiePanle> view;

private:
    std::function<int32_t(int32_t, int32_t)> savedWorn_;
};

TEST_F(FenJie, EveryBoundPathOfTheViewIsThereAndTheOptionsAreNamedByIndex) {
    Open();
    EXPECT_TRUE(view->AllEqpBagTrsf && view->PopupListLeftBtnTrsf && view->PopupListRightBtnTrsf);
    EXPECT_TRUE(view->PopupListLeftTween && view->PopupListRightTween);
    EXPECT_TRUE(view->PopupListLeftArr && view->PopupListRightArr);
    EXPECT_TRUE(view->PopupListLeftNormalName && view->PopupListRightNormalName && view->ShenYuanNum && view->HelpBtn);
    ASSERT_EQ(view->TextDes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(view->TextDes[i]) << i;
        EXPECT_EQ(view->TextDes[i]->text(), "FuYinFenJie.textdes" + std::to_string(i) + ":{0}");
    }
    EXPECT_EQ(view->AllEqpBag.size(), kCells);
    const std::pair<const std::vector<engine::Ref<engine::GameObject>>*, const char*> lists[] = {
        {&view->PopupListLeftBtns, "PopupListLeftBtnName"}, {&view->PopupListRightBtns, "PopupListRightBtnName"}};
    // The option objects come from the template and the limits from the code's tables; equal sizes
    // mean that each option has a limit behind it.
    ASSERT_EQ(view->PopupListLeftBtns.size(), std::size(FenJiePanle::kQualities));
    ASSERT_EQ(view->PopupListRightBtns.size(), std::size(FenJiePanle::kSteps));
    for (const auto& [options, key] : lists)
        for (size_t i = 0; i < options->size(); ++i) {
            const auto& go = (*options)[i];
            ASSERT_TRUE(go) << key << i;
            EXPECT_EQ(go->name(), std::to_string(i));
            // The label sits on the option's second child, so reordering the children in the
            // template breaks this lookup.
            auto label = go->transform()->GetChild(1)->gameObject()->GetComponent<UILabel>();
            ASSERT_TRUE(label) << key << i;
            EXPECT_EQ(label->text(), std::string("FuYinFenJie.") + key + std::to_string(i) + ":{0}");
        }
    EXPECT_EQ(view->PopupListLeftNormalName->text(), "FuYinFenJie.PopupListLeftBtnName0:{0}");
}

// Both filters are upper limits taken from option indexes: quality options 0 to 3 allow 3 to 6,
// and step options 0, 1 and 6 allow 9, 10 and 15. The yield is EFFECT_VALUE times the count,
// summed over the selection: the third case gives 10 + 12 + 20 + 3 * 10 = 72.
TEST_F(FenJie, TheFiltersLetThroughSignetsUpToTheQualityAndStepAndEveryKind13000Item) {
    Put(1, 150001);       // quality 4, step 0
    Put(2, 150002);       // quality 5, step 0
    Put(3, 150003);       // quality 3, step 10
    Put(4, 142140, 3);    // kind 13000: never filtered
    Put(5, 1001, 2);      // another kind: never shown
    Put(6, 150005);       // quality 6, step 0
    struct Case {
        int32_t quality, step;
        std::vector<int32_t> shown;
        int32_t yield;
    } cases[] = {
        {0, 0, {4}, 30},                  // quality 3, step 9: the 13000 stack only (150003 is step 10)
        {1, 0, {1, 4}, 40},               // quality 4 shows 150001, not the quality 5 one
        {2, 1, {1, 2, 3, 4}, 72},         // quality 5, step 10
        {3, 6, {1, 2, 3, 4, 6}, 112},     // quality 6, step 15
        {9, 0, {4}, 30},                  // outside the table: no signet at all
        {-1, 99, {4}, 30},
    };
    Open();
    for (const Case& c : cases) {
        // Each setter refills the cells and selects everything shown, so no update call is needed
        // and no case inherits the selection of the one before.
        view->SetPopLeftNormalType(c.quality);
        view->SetPopRightNormalType(c.step);
        EXPECT_EQ(Shown(), c.shown) << c.quality << "/" << c.step;
        EXPECT_EQ(Selected(), c.shown) << "every shown item is selected";
        EXPECT_EQ(Yield(), std::to_string(c.yield)) << c.quality << "/" << c.step;
    }
}

TEST_F(FenJie, ASignetWithoutItsSuitIsNeverOfferedAndTheFaultIsLogged) {
    Put(1, 150004);  // suit 399 has no row
    Put(2, 150001);
    // The capture starts before the view opens, so a message logged at any refill is caught.
    engine::LogCapture log;
    Open();
    // These are the widest options, quality 6 and step 15. Item 150004 has quality 3 and would
    // pass, so only its missing suit can keep it out.
    view->SetPopLeftNormalType(3);
    view->SetPopRightNormalType(6);
    EXPECT_EQ(Shown(), std::vector<int32_t>{2});
    EXPECT_TRUE(log.Contains("suit 399 missing")) << "logged";
    view->OnClickFenJie();
    Confirm();
    ASSERT_EQ(Sent().size(), 1u);
    // The bytes are a protobuf message: 0A opens field 1 as a length-delimited value, 01 is its
    // length and 02 is the bag id.
    EXPECT_EQ(Sent()[0], "send C_FUYIN_DESCOMPOSE 0A 01 02") << "only the signet with its suit goes";
}

TEST_F(FenJie, AStackOfThreeYieldsThirtyAndATapTakesItOutAgain) {
    Put(7, 142140, 3);
    Open();
    EXPECT_EQ(Yield(), "30");
    auto cell = view->AllEqpBag[0];
    cell->OnClickItem();
    EXPECT_EQ(Yield(), "0");
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(cell->bagItem() && cell->bagItem()->ItemConfig) << "the cell is emptied";
    // An empty cell keeps its tap, which changes nothing.
    Put(8, 142140, 2);
    // A refill selects everything again, including stack 7 that was tapped out before: 3 * 10 + 2
    // * 10 = 50.
    view->UpdateBagData();
    EXPECT_EQ(Yield(), "50");
    // Two stacks fill cells 0 and 1, so cell 5 is an empty one.
    view->AllEqpBag[5]->OnClickItem();
    EXPECT_EQ(Yield(), "50");
    EXPECT_EQ(Selected(), (std::vector<int32_t>{7, 8}));
}

TEST_F(FenJie, TheConfirmedBreakdownSendsTheSelectionsBagIdsInOrder) {
    Put(30, 150001);
    Put(10, 142140, 3);
    Put(20, 150002);
    Open();
    // Quality 5 is needed for 150002 to appear. The step filter can stay at option 0, since both
    // signets are of step 0.
    view->SetPopLeftNormalType(2);
    ASSERT_EQ(Shown(), (std::vector<int32_t>{30, 10, 20}));
    view->AllEqpBag[2]->OnClickItem();  // 150002 out: the one better than the worn piece
    view->OnClickFenJie();
    EXPECT_EQ(DialogTitle(), "FuYinFenJie.FenJieEnter:{0}");
    EXPECT_TRUE(Sent().empty()) << "nothing before the confirmation";
    Confirm();
    ASSERT_EQ(Sent().size(), 1u);
    // After the tag 0A and the length 02 come the ids 1E (30) and 0A (10), in cell order and not
    // sorted. The last 0A is a bag id, not another tag.
    EXPECT_EQ(Sent()[0], "send C_FUYIN_DESCOMPOSE 0A 02 1E 0A");
}

TEST_F(FenJie, ASelectionBetterThanTheWornPieceAsksWithTheStrongerWarning) {
    Put(1, 150001);  // not better
    Put(2, 150002);  // better than the worn one
    Open();
    view->SetPopLeftNormalType(2);
    view->OnClickFenJie();
    EXPECT_EQ(DialogTitle(), "FuYinFenJie.HighFenJieEnter:{0}");
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_TRUE(Sent().empty()) << "cancel sends nothing";
    // Cell 1 holds 150002, the only item that beats its worn piece. With it gone the plain
    // question returns, so the warning depends on what is selected at the time and not on what the
    // bag holds.
    view->AllEqpBag[1]->OnClickItem();
    view->OnClickFenJie();
    EXPECT_EQ(DialogTitle(), "FuYinFenJie.FenJieEnter:{0}");
}

TEST_F(FenJie, AnEmptySelectionSendsNothingAndSaysSo) {
    Open();
    EXPECT_EQ(Shown(), std::vector<int32_t>{});
    EXPECT_EQ(Yield(), "0");
    view->OnClickFenJie();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pop FuYinFenJie.noItem:{0}"), calls.end());
    EXPECT_TRUE(Sent().empty());
    // The popup replaces the question: an empty selection never gets as far as the dialog.
    EXPECT_FALSE(tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf());
}

TEST_F(FenJie, ItemsBeyondTheLastCellAreNeitherShownNorSent) {
    // Thirty stacks get the ids 100 to 129 for 24 cells, so the last one shown is 123 and the
    // yield is 24 * 10 = 240.
    for (int32_t i = 0; i < int32_t(kCells) + 6; ++i) Put(100 + i, 142140, 1);
    Open();
    ASSERT_EQ(Shown().size(), kCells);
    EXPECT_EQ(Shown().back(), 100 + int32_t(kCells) - 1);
    EXPECT_EQ(Yield(), std::to_string(10 * kCells));
    view->OnClickFenJie();
    Confirm();
    ASSERT_EQ(Sent().size(), 1u);
    std::string expected = "send C_FUYIN_DESCOMPOSE 0A " + fmt::format("{:02X}", kCells);
    // Each id sent is at most 123 and so takes a single byte in protobuf's variable-length form.
    // From 128 on an id would need two bytes and this format would no longer match.
    for (int32_t i = 0; i < int32_t(kCells); ++i) expected += fmt::format(" {:02X}", 100 + i);
    EXPECT_EQ(Sent()[0], expected);
}

TEST_F(FenJie, TheChosenOptionsAreKeptPerRoleAndTheListsOpenAndClose) {
    Put(1, 150003);  // quality 3, step 10
    Open();
    EXPECT_EQ(Shown(), std::vector<int32_t>{});
    view->OnSelectRightPopup();
    EXPECT_TRUE(view->_rightOpenPoplist);
    EXPECT_EQ(view->PopupListRightArr->flip(), UIBasicSprite::Flip::Nothing);
    // The item's step 10 is above option 0's limit of 9 and within that of option 3, so the choice
    // alone makes it appear.
    view->OnClickRightPopupBtn(RightOption(3));
    EXPECT_FALSE(view->_rightOpenPoplist) << "choosing closes the list";
    EXPECT_EQ(view->PopupListRightArr->flip(), UIBasicSprite::Flip::Vertically);
    EXPECT_EQ(view->PopupListRightNormalName->text(), "FuYinFenJie.PopupListRightBtnName3:{0}");
    EXPECT_EQ(Shown(), std::vector<int32_t>{1});
    EXPECT_EQ(engine::Settings::GetString("poprighttype_f_77"), "3");
    // Choosing on the right stores the left option as well, here its untouched 0.
    EXPECT_EQ(engine::Settings::GetString("poplefttype_f_77"), "0");
    // The next opening starts with it; another role starts with option 0; a stored text that is
    // not a number counts as 0.
    const struct {
        const char* fighter;
        int32_t step;
    } roles[] = {{"f_77", 3}, {"f_88", 0}, {"f_99", 0}};
    engine::Settings::SetString("poprighttype_f_99", "x3");
    for (const auto& r : roles) {
        role.fighterId = r.fighter;
        // The stored options are read on opening, so the view is closed and opened again after the
        // role changes.
        view->ShowPad(false);
        view->ShowPad(true);
        EXPECT_EQ(view->_popListRightCurType, r.step) << r.fighter;
        EXPECT_EQ(view->_eqpListStep, FenJiePanle::GetStep(r.step)) << r.fighter;
    }
    // The option taps reach the view through the option objects themselves.
    role.fighterId = "f_77";
    // The tap goes through UICamera and not straight to the view's handler, so it also proves that
    // the option object is wired to the view. The role is back to f_77 first because the choice is
    // saved under the current id.
    UICamera::TapObject(LeftOption(2));
    EXPECT_EQ(view->_popListLeftCurType, 2);
    EXPECT_EQ(engine::Settings::GetString("poplefttype_f_77"), "2");
}

}  // namespace
