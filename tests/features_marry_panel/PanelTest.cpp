/*
 * Drives a live marriage panel by posted messages and direct calls, then reads back its current
 * tab, active page, background sprite, red dots and titles layer. Expectations follow a post with
 * no frame in between, so the panel has to finish its work inside SendMsg. MarryPanel adds small
 * readers over the panel's state; MarryPanelRouting builds on it and publishes spies into hotfix
 * slots, so a test can compare which methods were called, in what order and with what arguments.
 * Spied slots are process-wide and must be cleared before the fixture goes.
 */
#include <string>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"
#include "features/marry/pages/MarryBox.h"
#include "features/marry/pages/MarryChairPage.h"
#include "features/marry/pages/MarryCopyMap.h"
#include "features/marry/pages/MarryInfoPage.h"
#include "features/marry/pages/MarryLockPage.h"
#include "features/marry/pages/MarryTitles.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "MarryPanelFixture.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace marrypaneltest {

namespace {

using Tab = Pad_Marry::MarryEnum;

// Sends a message that carries no values. It is released as soon as SendMsg returns, so a handler
// may not keep it. Tests also use this form for ids that normally bring a value, to reach the
// incomplete case.
void Post(uint16_t id) {
    SingleMsg* m = SingleMsg::Allocate(id);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}
// The payload type is fixed to int32_t here, and Release has to name the same message type as
// Allocate.
void Post(uint16_t id, int32_t value) {
    auto* m = MsgOneParam<int32_t>::Allocate(id, value);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<int32_t>::Release(m);
}

}  // namespace

class MarryPanel : public MarryPanelFixture {
protected:
    // Uses at(), so a tab without an entry throws instead of quietly adding an empty page. The
    // pointer is borrowed; the panel keeps ownership.
    PageBase* Page(Tab t) const { return panel->_childPages.at(t).get(); }
    // The one page shown, none when none or several are.
    PageBase* ShownPage() const {
        PageBase* shown = nullptr;
        for (const auto& [tab, page] : panel->_childPages) {
            if (!page || !page->gameObject()->activeSelf()) continue;
            // A second active page turns the answer into null, so comparing with Page(x) checks
            // two things at once: x is shown and the others are hidden.
            if (shown) return nullptr;
            shown = page.get();
        }
        return shown;
    }
    std::string BgName() const { return panel->Bg->spriteName(); }
    bool Red(Tab t) const { return panel->_redObjs.at(t)->activeSelf(); }
};

TEST_F(MarryPanel, OpensOnTheInformationTabWithItsBackgroundAndCaptions) {
    EXPECT_EQ(panel->_curTogEnum, Tab::INFO);
    EXPECT_EQ(ShownPage(), Page(Tab::INFO));
    EXPECT_EQ(BgName(), "结婚大背景01");
    // The order has to match panel->Toggles, since one index walks both: index 1 expects
    // "Marry.LockTog" on the lock tab's labels.
    static constexpr const char* kKeys[] = {"InfoTog", "LockTog", "ChairTog", "PartnerTog", "CopyMapTog", "BoxTog"};
    for (size_t i = 0; i < std::size(kKeys); ++i)
        for (const auto& lab : panel->Toggles[i]->gameObject()->GetComponentsInChildren<UILabel>(true))
            EXPECT_EQ(lab->text(), std::string("Marry.") + kKeys[i]);
}

// The cases run on one panel without a reset, so each checks the change from the tab before it.
// From the information tab, 4 keeps background 01, 5 turns it to 02, 1 to 3 keep 02, and 0 brings
// 01 back.
TEST_F(MarryPanel, SetToggleOpensEachTabWithItsBackground) {
    struct Case {
        int32_t tab;
        const char* bg;
    };
    // Back to the information tab last: the box page goes and the background turns back.
    static constexpr Case kCases[] = {{4, "结婚大背景01"}, {5, "结婚大背景02"}, {1, "结婚大背景02"},
                                      {2, "结婚大背景02"}, {3, "结婚大背景02"}, {0, "结婚大背景01"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tab);
        Post(Pad_Marry::SetToggle, c.tab);
        EXPECT_EQ(int32_t(panel->_curTogEnum), c.tab);
        EXPECT_EQ(ShownPage(), Page(Tab(c.tab)));
        EXPECT_EQ(BgName(), c.bg);
        // A matching name does not prove that there is a picture behind it, so the sprite must
        // also be found in the atlas.
        EXPECT_TRUE(panel->Bg->GetAtlasSprite()) << panel->Bg->DumpDetails();
        // The switch came by message and not by a click, so the toggle itself has to be brought
        // into step with the page.
        EXPECT_TRUE(panel->Toggles[size_t(c.tab)]->value());
    }
}

TEST_F(MarryPanel, TabSwitchesOutsideTheTabsOrWhileHiddenAreIgnored) {
    // Starts from tab 5 and not from the default 0, so that a wrong fall back to the information
    // tab would be noticed.
    Post(Pad_Marry::SetToggle, 5);
    ASSERT_EQ(panel->_curTogEnum, Tab::BOX);
    // The two neighbours of the valid range 0 to 5: one past the last tab and one before the
    // first.
    for (int32_t bad : {6, -1}) {
        Post(Pad_Marry::SetToggle, bad);
        EXPECT_EQ(panel->_curTogEnum, Tab::BOX);
        EXPECT_EQ(ShownPage(), Page(Tab::BOX));
    }
    Post(Pad_Marry::SetToggle);  // no tab number
    EXPECT_EQ(ShownPage(), Page(Tab::BOX));
    // A toggle of another group changes nothing.
    auto stray = engine::GameObject::Create("LockTog");
    UIToggle* other = stray->AddComponent<UIToggle>().get();
    other->group = 7;
    rt.Frames(1);
    other->Set(true, true);
    // The handler is called by hand, so the static that names the changed toggle is set by hand
    // too. It is cleared afterwards, or later code would still find the stray toggle there.
    UIToggle::current = other;
    panel->OnTogValueChange();
    UIToggle::current = nullptr;
    EXPECT_EQ(panel->_curTogEnum, Tab::BOX);
    // Hidden panels take no messages; a new show starts on the information tab.
    panel->ShowPad(false);
    // Stops here if the panel is still up, because the ignored post below would then prove
    // nothing.
    ASSERT_FALSE(panel->IsShow());
    Post(Pad_Marry::SetToggle, 2);
    // Still tab 5: hiding does not reset the tab and the posted 2 is not stored for later. The
    // reset belongs to the next show.
    EXPECT_EQ(panel->_curTogEnum, Tab::BOX);
    panel->ShowPad(true);
    rt.Frames(1);
    EXPECT_EQ(panel->_curTogEnum, Tab::INFO);
    EXPECT_EQ(ShownPage(), Page(Tab::INFO));
}

TEST_F(MarryPanel, BoxResultOnAnotherTabRefreshesTheRedDots) {
    Married();
    Marry().MyMarryInfo->set_playermarrygetcnt(1);
    ASSERT_EQ(panel->_curTogEnum, Tab::INFO);
    // The count is already 1, yet the dot is still off: changing the data alone does not move it,
    // a box result message does.
    EXPECT_FALSE(Red(Tab::BOX));
    Post(Pad_Marry::BuyBoxRes);
    EXPECT_TRUE(Red(Tab::BOX));
    EXPECT_FALSE(Red(Tab::INFO));
    EXPECT_EQ(ShownPage(), Page(Tab::INFO));
    Marry().MyMarryInfo->set_playermarrygetcnt(0);
    Post(Pad_Marry::GetBoxRes);
    EXPECT_FALSE(Red(Tab::BOX));
}

TEST_F(MarryPanel, TitlesPageAndSecondPanelShowAndHideTogether) {
    panel->OpenTitlePage(true);
    EXPECT_TRUE(panel->SecondPanel->activeSelf());
    EXPECT_TRUE(panel->TitlePage->gameObject()->activeSelf());
    panel->OpenTitlePage(false);
    EXPECT_FALSE(panel->SecondPanel->activeSelf());
    EXPECT_FALSE(panel->TitlePage->gameObject()->activeSelf());
}

TEST_F(MarryPanel, TheInformationTabsTitleButtonOpensTheTitlesLayerAndItsCloseShutsIt) {
    // The click handler is called directly, without any finger input. A failed ASSERT returns from
    // this lambda only, and the test goes on after it.
    auto tap = [](const engine::Ref<UIButton>& b) {
        ASSERT_TRUE(b);
        auto l = UIEventListener::Get(b->gameObject());
        ASSERT_TRUE(l->onClick);
        l->onClick(b->gameObject());
    };
    panel->InfoPage->ShowPage(true);
    rt.Frames(1);
    tap(panel->InfoPage->OpenAchiveBtn);
    EXPECT_TRUE(panel->SecondPanel->activeSelf());
    ASSERT_TRUE(panel->TitlePage->gameObject()->activeSelf());
    EXPECT_EQ(panel->TitlePage->TitleLab->text(), "Marry.AchiveTitle");
    tap(panel->TitlePage->CloseBtn);
    EXPECT_FALSE(panel->TitlePage->gameObject()->activeSelf());
    EXPECT_FALSE(panel->SecondPanel->activeSelf());
}

TEST_F(MarryPanel, CloseButtonHidesThePanel) {
    panel->OnClickClose();
    EXPECT_FALSE(panel->IsShow());
}

}  // namespace marrypaneltest

// The page operations the panel calls, seen through their patch slots (the spy stands in for the
// page, so only the panel's own routing runs).
namespace marrypaneltest {

namespace {

// Overloads that turn a spied argument into text. A bool picks its own overload and reads "true",
// not "1". Pointers pick the template and not the bool conversion, and show only null or not, so a
// record's contents are not compared.
std::string Arg(bool v) { return v ? "true" : "false"; }
std::string Arg(int32_t v) { return std::to_string(v); }
template <class T>
std::string Arg(const T* p) { return p ? "record" : "null"; }

// Replacement that writes one line per call: the tag, then each argument after a space. Arguments
// 5, 2 and 1 give "MarryLockPage.PlayAutoAnimiton 5 2 1"; with no arguments the fold does nothing
// and the tag stands alone.
template <class... A>
struct CallSpy final : hotfix::TypedReplacement<void, A...> {
    // Borrowed from the fixture, which dies before the spy does; the slot must be cleared while
    // this list still exists.
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void Invoke(void*, const A&... args) const override {
        std::string s = tag;
        ((s += " " + Arg(args)), ...);
        out->push_back(s);
    }
};

}  // namespace

class MarryPanelRouting : public MarryPanel {
protected:
    void TearDown() override {
        // Comes before the base teardown, so that whatever the panel calls while it is taken down
        // no longer reaches a spy.
        for (hotfix::Slot* s : slots) s->Clear();
        MarryPanel::TearDown();
    }
    // Publishes a spy for one method. A lists the method's parameter types, while sig spells the
    // same types and then the return type. An ASSERT that fails in here leaves only this helper,
    // not the calling test.
    template <class... A>
    void Spy(const std::string& type, const std::string& method, const std::string& sig) {
        // For example "MarryLockPage", "SetInfo" and "Boolean_Void" give
        // "__MarryLockPage__SetInfo_Boolean_Void__Delegate".
        const std::string name = "__" + type + "__" + method + "_" + sig + "__Delegate";
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(name);
        ASSERT_NE(slot, nullptr) << name;
        auto* spy = new CallSpy<A...>;  // published replacements live as long as the process
        // Target and tag are filled in before Publish, since a call may arrive as soon as the slot
        // holds the spy.
        spy->out = &calls;
        spy->tag = type + "." + method;
        ASSERT_TRUE(slot->Publish(spy));
        slots.push_back(slot);
    }
    // Hands over the calls and leaves the list empty, so each expectation covers just what
    // happened since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::vector<hotfix::Slot*> slots;
};

TEST_F(MarryPanelRouting, CurrencyRefreshReachesOnlyTheTabsWithCosts) {
    Spy<>("MarryLockPage", "RefreshGoldAndItem", "Void");
    Spy<>("MarryChairPage", "RefreshGoldAndItem", "Void");
    Spy<>("MarryPartnerPage", "RefreshGoldAndItem", "Void");
    struct Case {
        int32_t tab;
        const char* call;  // "" none
    };
    static constexpr Case kCases[] = {{0, ""},
                                      {1, "MarryLockPage.RefreshGoldAndItem"},
                                      {2, "MarryChairPage.RefreshGoldAndItem"},
                                      {3, "MarryPartnerPage.RefreshGoldAndItem"},
                                      {4, ""},
                                      {5, ""}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tab);
        Post(Pad_Marry::SetToggle, c.tab);
        // Drops whatever the tab switch itself recorded, leaving only the explicit refresh below
        // to be compared.
        Take();
        panel->RefreshCurPadGoldAndItem();
        EXPECT_EQ(Take(), *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

TEST_F(MarryPanelRouting, ShowingAMarriedPanelAsksTheLeftTabsThenBuildsTheCouple) {
    Spy<bool>("Pad_Marry", "SetLeftTog", "Boolean_Void");
    Spy<const Com::Message::PlayerMarryMsg*>("MarryInfoPage", "SetModelAndName", "PlayerMarryMsg_Void");
    panel->ShowPad(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad_Marry.SetLeftTog false"}));
    Married();
    // Shown again without hiding first: the show work runs on each call. The list comparison also
    // fixes the order, left tabs before the couple.
    panel->ShowPad(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pad_Marry.SetLeftTog true", "MarryInfoPage.SetModelAndName record"}));
}

TEST_F(MarryPanelRouting, ResultsReachTheirPagesAndIncompleteOnesOnlyRefresh) {
    // Done before the spies are published, so nothing it sets off is recorded. No tab is switched
    // in this test, so results must reach their pages while the information tab is open.
    Married();
    Spy<bool>("MarryLockPage", "SetInfo", "Boolean_Void");
    Spy<int32_t, int32_t, int32_t>("MarryLockPage", "PlayAutoAnimiton", "Int32_Int32_Int32_Void");
    Spy<bool>("MarryChairPage", "SetInfo", "Boolean_Void");
    Spy<>("MarryPartnerPage", "SetInfo", "Void");
    Spy<const PartnerDataExtend*>("MarryPartnerPage", "UpDateRight", "PartnerDataExtend_Void");
    Spy<>("MarryBox", "SetInfo", "Void");
    Spy<bool>("MarryCopyMap", "SetInfo", "Boolean_Void");

    Post(Pad_Marry::LockUpRes);
    EXPECT_EQ(Take(), (std::vector<std::string>{"MarryLockPage.SetInfo false"}));
    {
        auto* m = MsgThreeParam<int32_t, int32_t, int32_t>::Allocate(Pad_Marry::LockAutoUpRes, 5, 2, 1);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgThreeParam<int32_t, int32_t, int32_t>::Release(m);
    }
    // An automatic upgrade passes true where the single one above passed false, and the page's
    // info is set before the animation starts.
    EXPECT_EQ(Take(), (std::vector<std::string>{"MarryLockPage.SetInfo true", "MarryLockPage.PlayAutoAnimiton 5 2 1"}));
    Post(Pad_Marry::LockAutoUpRes);  // without its values: no animation
    EXPECT_EQ(Take(), (std::vector<std::string>{"MarryLockPage.SetInfo true"}));
    Post(Pad_Marry::ChairUpRes);
    EXPECT_EQ(Take(), (std::vector<std::string>{"MarryChairPage.SetInfo true"}));
    Post(Pad_Marry::PartnerUpRes);
    EXPECT_EQ(Take(), (std::vector<std::string>{"MarryPartnerPage.SetInfo"}));
    Post(Pad_Marry::PartnerActRes);  // without its partner: red dots only
    EXPECT_EQ(Take(), std::vector<std::string>{});
    {
        // Partner and message both live on the stack and outlast the send, so there is no Allocate
        // and no Release to pair.
        PartnerDataExtend partner;
        MsgOneParam<PartnerDataExtend*> m(Pad_Marry::PartnerActRes, &partner);
        CorvEventFrame::UIBase::SendMsg(m);
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"MarryPartnerPage.UpDateRight record"}));
    Post(Pad_Marry::GetBoxRes);
    EXPECT_EQ(Take(), (std::vector<std::string>{"MarryBox.SetInfo"}));
    Post(Pad_Marry::RefreshCopyMapCnt);
    EXPECT_EQ(Take(), (std::vector<std::string>{"MarryCopyMap.SetInfo true"}));
    // Not the panel's: the shop's currency refresh and the help tip.
    Post(Pad_Marry::RefreshCion);
    Post(Pad_Marry::OpenHelpTip);
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

}  // namespace marrypaneltest
