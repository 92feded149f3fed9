/*
 * Checks the marriage panel as its template builds it, before any page is shown or given data. The
 * shared fixture loads the template, and the tests compare the bound fields with the object tree:
 * the tab pages, the tabs with their red dots, and the titles page in the second panel. Toggles
 * and LeftReds are parallel lists, so a tab's index must mean the same in both.
 */
#include "features/marry/pages/MarryBox.h"
#include "features/marry/pages/MarryChairPage.h"
#include "features/marry/pages/MarryCopyMap.h"
#include "features/marry/pages/MarryInfoPage.h"
#include "features/marry/pages/MarryLockPage.h"
#include "features/marry/pages/MarryTitle.h"
#include "features/marry/pages/MarryTitles.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "MarryPanelFixture.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace marrypaneltest {

using MarryPanelTemplate = MarryPanelFixture;

TEST_F(MarryPanelTemplate, EveryTabPageIsBound) {
    EXPECT_TRUE(panel->InfoPage);
    EXPECT_TRUE(panel->LockPage);
    EXPECT_TRUE(panel->ChariPage);
    EXPECT_TRUE(panel->PartnerPage);
    EXPECT_TRUE(panel->CopyMapPage);
    EXPECT_TRUE(panel->BoxPage);
}

TEST_F(MarryPanelTemplate, TabsRedDotsAndFrameAreBound) {
    // The order is the tab order, and the names are spelled as in the template. Changing either
    // there means changing it here.
    static constexpr const char* kTabs[] = {"InfoTog", "LockTog", "ChairTog", "PartnerTog", "MapTpg", "BoxTpg"};
    ASSERT_EQ(panel->Toggles.size(), std::size(kTabs));
    ASSERT_EQ(panel->LeftReds.size(), std::size(kTabs));
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        SCOPED_TRACE(kTabs[i]);
        UIToggle* tog = panel->Toggles[i].get();
        ASSERT_NE(tog, nullptr);
        EXPECT_EQ(tog->gameObject()->name(), kTabs[i]);
        // The tabs share one group, which is what makes them a single choice.
        EXPECT_EQ(tog->group, Pad_Marry::kToggleGroup);
        EXPECT_TRUE(tog->activeSprite);
        // Both looks carry a caption.
        EXPECT_EQ(tog->gameObject()->GetComponentsInChildren<UILabel>(true).size(), 2u);
        ASSERT_TRUE(panel->LeftReds[i]);
        // The dot must hang under its own toggle: a swapped pair would still be bound, but would
        // mark the wrong tab.
        EXPECT_EQ(panel->LeftReds[i]->transform()->parent()->gameObject().get(), tog->gameObject().get());
    }
    EXPECT_TRUE(panel->Bg);
    EXPECT_TRUE(panel->CloseButton);
    ASSERT_TRUE(panel->SecondPanel);
    // The second panel starts hidden, since it holds the titles page that opens over the tabs.
    EXPECT_FALSE(panel->SecondPanel->activeSelf());
    EXPECT_EQ(panel->needCallBackUrl, "openui_marry_0");
}

TEST_F(MarryPanelTemplate, TitlesPageSitsInTheSecondPanelWithItsRowTemplate) {
    MarryTitles* titles = panel->TitlePage.get();
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(titles->transform()->parent()->gameObject().get(), panel->SecondPanel.get());
    EXPECT_EQ(titles->SecondObj.get(), panel->SecondPanel.get());
    EXPECT_TRUE(titles->Father);
    EXPECT_TRUE(titles->TitleLab);
    EXPECT_TRUE(titles->CloseBtn);
    EXPECT_TRUE(titles->BottomTip);
    EXPECT_TRUE(titles->Grid);
    // Prefab is the row that the list is filled from, so its own fields must be bound as well; the
    // assertion protects the component lookup below.
    ASSERT_TRUE(titles->Prefab);
    MarryTitle* row = titles->Prefab->GetComponent<MarryTitle>().get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Father);
    EXPECT_TRUE(row->TitleBg);
    EXPECT_TRUE(row->Desc);
    EXPECT_TRUE(row->Slider);
    EXPECT_TRUE(row->SliderLab);
}

}  // namespace marrypaneltest
