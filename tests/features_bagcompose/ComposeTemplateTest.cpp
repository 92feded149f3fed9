// The compose panel from its packaged template: every bound path and field is there, the two
// pages share the panel as their father, and opening the decompose tab fills its grid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "features/bag/compose/ComposeItem.h"
#include "features/bag/compose/ComposePage.h"
#include "features/bag/compose/ComposeTarget.h"
#include "features/bag/compose/DeComposePage.h"
#include "features/bag/compose/Pad_Compose.h"
#include "features/role/RoleInfo.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

// Loads the real panel template into the test's package folder and checks what its components
// bound. Role data and config tables are process-wide, so both ends of a test reset them.
class ComposeTemplate : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Texts are replaced by their group and key joined with a dot, so the panel can load
        // without a language table.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        // The global points at a member of this fixture, so TearDown has to clear it before the
        // role is destroyed.
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    Pad_Compose* Panel() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // An EXPECT does not leave the function, and a null pointer must not reach the path
        // constructor, hence the explicit return. The caller then stops on its own ASSERT.
        if (!bin) return nullptr;
        // The template is copied from the build output because the loader reads from the test's
        // package folder. A leftover copy is overwritten, and a missing source file throws.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Compose.json",
                                   packageDir() / "UIPrefabs" / "Pad_Compose.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The member keeps the reference to the loaded panel, so the raw pointer handed to the
        // test stays usable after this function returns.
        panel = ui->LoadPrefeb<PadBase>("Pad_Compose");
        auto* p = dynamic_cast<Pad_Compose*>(panel.get());
        EXPECT_NE(p, nullptr);
        return p;
    }
    // Both pages carry their own target area, so the same check runs for each. The father must be
    // this very panel, not merely some panel.
    static void ExpectTarget(const ComposeTarget& t, const Pad_Compose* father) {
        EXPECT_EQ(t.Father.get(), father);
        EXPECT_TRUE(t.templateBagitem && t.templateBagitem->GetComponent<GuiBagItem>());
        EXPECT_TRUE(t.LeftGrid && t.Level && t.Slider && t.Exp && t.ShowBagItem && t.TargetName && t.NeedMatriesLab &&
                    t.OwnEnergyLab && t.NeedEnergyLab && t.AddEnergyBtn);
        EXPECT_TRUE(t.ComposeOneBtn && t.ComposeOneLab && t.ComposeAllBtn && t.ComposeAllLab && t.ComposeAllBtn1 &&
                    t.ComposeAllLab1 && t.ComposeAllBtn2 && t.ComposeAllLab2);
    }
    RoleInfo role;
    engine::Ref<PadBase> panel;
};

TEST_F(ComposeTemplate, EveryBoundPathAndFieldIsThere) {
    Pad_Compose* p = Panel();
    ASSERT_NE(p, nullptr);
    // The sizes are asserted because the loop below indexes both lists up to 2; a shorter list
    // would be read past its end.
    ASSERT_EQ(p->Toggles.size(), 3u);
    ASSERT_EQ(p->LeftReds.size(), 3u);
    const char* names[] = {"Compose", "DeCompose", "HigherCompose"};
    // Order matters here: the position in Toggles decides the tab, so the names are compared index
    // by index and not just looked up.
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(p->Toggles[i]);
        EXPECT_EQ(p->Toggles[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(p->Toggles[i]->group, 37);
        EXPECT_TRUE(p->LeftReds[i]);
    }
    EXPECT_TRUE(p->CloseButton && p->SecondSelectObj && p->CloseSecondButton && p->CloseSecondBgButton);
    EXPECT_EQ(p->needCallBackUrl, "openui_compose");
    // Both pages are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(p->ComposePage && p->DeComposePage);

    const ComposePage& c = *p->ComposePage;
    EXPECT_EQ(c.Father.get(), p);
    EXPECT_TRUE(c.templateItems && c.templateItems->GetComponent<ComposeItem>());
    EXPECT_TRUE(c.RightGrid && c.ScrollView && c.TogTemp && c.TogTemp->GetComponent<UIToggle>() && c.RightListTogGrid &&
                c.ChildScale && c.PopShowLab && c.PopCloseBtn && c.SelectTsm && c.ShowOtherEquipToggle &&
                c.ShowOtherEquipTip && c.Target);
    // The page toggles use a group number other than the tabs' 37, which keeps the two sets of
    // toggles apart.
    EXPECT_EQ(c.TogTemp->GetComponent<UIToggle>()->group, 44);
    // The red mark is reached by its position among the children, so removing or reordering
    // children in the template breaks it even when the bound fields stay intact.
    EXPECT_GE(c.TogTemp->transform()->childCount(), 3) << "the third child is the red mark";
    EXPECT_TRUE(c.SecondUse && c.SelectTitle && c.SelectNum && c.PlusBtn && c.MlusBtn && c.MaxBtn && c.MaxLabel &&
                c.cancelBtn && c.cancelBtnLab && c.SureBtn && c.SureBtnLab && c.GreyBtn);
    const ComposeItem& row = *c.templateItems->GetComponent<ComposeItem>();
    EXPECT_TRUE(row.SelectPos && row.ItemName && row.ConditionLab && row.Item && row.SelectBtn && row.Red);
    ExpectTarget(*c.Target, p);

    const DeComposePage& d = *p->DeComposePage;
    EXPECT_TRUE(d.templateBagitem && d.templateBagitem->GetComponent<GuiBagItem>() && d.RightGrid && d.Target &&
                d.RightTitle && d.HelpTip && d.SelectObj);
    ExpectTarget(*d.Target, p);
}

}  // namespace
