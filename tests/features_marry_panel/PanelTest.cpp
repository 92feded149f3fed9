#include <string>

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
#include "features/partner/pages/MarryPartnerPage.h"
#include "MarryPanelFixture.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace marrypaneltest {

namespace {

using Tab = Pad_Marry::MarryEnum;

void Post(uint16_t id) {
    SingleMsg* m = SingleMsg::Allocate(id);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}
void Post(uint16_t id, int32_t value) {
    auto* m = MsgOneParam<int32_t>::Allocate(id, value);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<int32_t>::Release(m);
}

}  // namespace

class MarryPanel : public MarryPanelFixture {
protected:
    PageBase* Page(Tab t) const { return panel->_childPages.at(t).get(); }
    // The one page shown, none when none or several are.
    PageBase* ShownPage() const {
        PageBase* shown = nullptr;
        for (const auto& [tab, page] : panel->_childPages) {
            if (!page || !page->gameObject()->activeSelf()) continue;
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
    static constexpr const char* kKeys[] = {"InfoTog", "LockTog", "ChairTog", "PartnerTog", "CopyMapTog", "BoxTog"};
    for (size_t i = 0; i < std::size(kKeys); ++i)
        for (const auto& lab : panel->Toggles[i]->gameObject()->GetComponentsInChildren<UILabel>(true))
            EXPECT_EQ(lab->text(), std::string("Marry.") + kKeys[i]);
}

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
        EXPECT_TRUE(panel->Toggles[size_t(c.tab)]->value());
    }
}

TEST_F(MarryPanel, TabSwitchesOutsideTheTabsOrWhileHiddenAreIgnored) {
    Post(Pad_Marry::SetToggle, 5);
    ASSERT_EQ(panel->_curTogEnum, Tab::BOX);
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
    UIToggle::current = other;
    panel->OnTogValueChange();
    UIToggle::current = nullptr;
    EXPECT_EQ(panel->_curTogEnum, Tab::BOX);
    // Hidden panels take no messages; a new show starts on the information tab.
    panel->ShowPad(false);
    ASSERT_FALSE(panel->IsShow());
    Post(Pad_Marry::SetToggle, 2);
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

TEST_F(MarryPanel, CloseButtonHidesThePanel) {
    panel->OnClickClose();
    EXPECT_FALSE(panel->IsShow());
}

}  // namespace marrypaneltest
