#include "features/marry/pages/MarryBox.h"
#include "features/marry/pages/MarryChairPage.h"
#include "features/marry/pages/MarryCopyMap.h"
#include "features/marry/pages/MarryInfoPage.h"
#include "features/marry/pages/MarryLockPage.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "MarryPanelFixture.h"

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

}  // namespace marrypaneltest
