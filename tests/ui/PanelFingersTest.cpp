// Pop-ups, dialogs and pages of the panel templates as a finger meets them: each panel opened by
// its opener from the package's templates, the page or pop-up shown as its code shows it (rows
// cloned from their templates where a list covers it), then touches through the UI camera at
// screen points: every control the pop-up shows takes the finger at its aim point, and what
// lies beside or under an open pop-up meets the pop-up instead (its backdrop, or its body over it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/io/Device.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "net/ClientHandler.h"
#include "ui/UIUtility.h"
#include "uikit/UICamera.h"
#include "uikit/UIGrid.h"
#include "uikit/UIRoot.h"
#include "uikit/UITable.h"

namespace {

using engine::GameObject;
using engine::Ref;

class PanelFingers : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Device::Reset();
        UICamera::ResetInputState();
        uiRoot->AddComponent<UIRoot>();
        ui->UIParent->gameObject()->AddComponent<UICamera>();
        const char* bin = std::getenv("CORV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        engine::paths::SetPackageFolder(std::filesystem::path(bin) / "package");
        NetSocket::ClientHandler::InitMsgIdMaps();
        ui->SetCachePanelCount(1000);
        UIUtility::InstallWidgetServices();
    }
    void TearDown() override {
        UICamera::ResetInputState();
        UiFixture::TearDown();
    }
};

// Where a finger aimed at the control lands: empty when the control (or a part of it) takes it.
std::string FingerOn(const Ref<GameObject>& target) {
    const engine::Vector2 p = UICamera::AimPointOf(target);
    const std::string at = "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
    if (p.x < 0 || p.y < 0 || p.x > float(engine::Device::ScreenWidth()) || p.y > float(engine::Device::ScreenHeight()))
        return "its aim point " + at + " lies off the screen";
    Ref<GameObject> hit = UICamera::ObjectAt(p);
    if (!hit) return "nothing takes a finger at " + at;
    for (engine::Transform* t = &hit->transformRef(); t; t = t->parentPtr())
        if (t == &target->transformRef()) return {};
    return "a finger at " + at + " meets " + hit->transformRef().GetPath();
}

struct Rows {
    std::string templatePath;  // a row template of the list, under the panel
    int count;                 // clones placed under its parent, named row0, row1, ...
};

struct Case {
    const char* opener;
    const char* panel;
    std::vector<std::string> show;     // shown in order, as the page's code shows them
    std::vector<std::string> hide;     // what the page's code hides in that state
    std::vector<Rows> rows;            // list rows that lie around the pop-up
    std::vector<std::string> reached;  // controls a finger must reach
    std::vector<std::string> covered;  // controls under the pop-up: a finger meets the pop-up there
    const char* backdrop;              // the pop-up's backdrop: a finger on a covered control meets the pop-up
};

const std::vector<Case>& Cases() {
    static const std::string shop = "ClanObj/Pages/Tog_Welfare/Panels/Clan_Shop";
    static const std::string boss = "ClanObj/Pages/Tog_Active/Panels/Clan_Boss1";
    static const std::vector<Case> cases = {
        {"ShowPad_Pet", "Pad_Pet",
         {"Pages/Evo", "Pages/Evo/Frame"},
         {"Pages/Evo/Frame/EvoOne/GetMatirialsBtn"},
         {},
         {"Pages/Evo/Frame/EvoOne/EnterBtn", "Pages/Evo/Frame/CloseBtn"},
         {"Tabs/Feed", "CloseBtn"},
         "Pages/Evo/Frame/Mask"},
        {"ShowPad_Pet", "Pad_Pet",
         {"Pages/Evo2", "Pages/Evo2/Frame"},
         {"Pages/Evo2/Frame/Evo0/GetMatirialsBtn", "Pages/Evo2/Frame/Evo1/GetMatirialsBtn"},
         {},
         {"Pages/Evo2/Frame/Evo0/EnterBtn", "Pages/Evo2/Frame/Evo1/EnterBtn", "Pages/Evo2/Frame/CloseBtn"},
         {"Tabs/Feed"},
         "Pages/Evo2/Frame/Mask"},
        {"ShowPad_Clan", "Pad_Clan",
         {"ClanObj", "ClanObj/Pages/Tog_Welfare", shop, shop + "/RefreshPanel"},
         {},
         {{shop + "/Scroll/Grid/shopitem", 6}},
         {shop + "/RefreshPanel/Tog", shop + "/RefreshPanel/Tog2", shop + "/RefreshPanel/CloseSelectBtn",
          shop + "/RefreshPanel/SecondSelectBtn"},
         {shop + "/RefreshBtnObj", shop + "/Scroll/Grid/row4"},
         "ClanObj/Pages/Tog_Welfare/Panels/Clan_Shop/RefreshPanel/Mask"},
        {"ShowPad_Clan", "Pad_Clan",
         {"ClanObj", "ClanObj/Pages/Tog_Active", boss, boss + "/DropLogPanel"},
         {},
         {{boss + "/DropLogPanel/Scroll/LogParent/TempDropLog", 4}},
         {boss + "/DropLogPanel/CloseDropLog", boss + "/DropLogPanel/Scroll/LogParent/row0/TempBagItem",
          boss + "/DropLogPanel/Scroll/LogParent/row3/TempBagItem"},
         {boss + "/DropLogBtn", boss + "/EnterButton"},
         "ClanObj/Pages/Tog_Active/Panels/Clan_Boss1/DropLogPanel/Mask"},
        {"ShowPad_GetMarry", "Pad_GetMarry",
         {"ProposeMarriagePage"},
         {"CupidPage", "WanaMarryPage", "MarryHelpPage", "MarryProcedurePage", "CanUMarryMePage"},
         {},
         {"ProposeMarriagePage/Gift0/SelectBtn", "ProposeMarriagePage/Gift1/SelectBtn",
          "ProposeMarriagePage/Gift2/SelectBtn", "ProposeMarriagePage/SureBtn", "ProposeMarriagePage/CloseBtn",
          "ProposeMarriagePage/SelectPopupList"},
         {},
         ""},
        {"ShowPad_Transform", "Pad_Transform",
         {"RightControl/UpGrade"},
         {"RightControl/UpStar", "RightControl/UnActive"},
         {},
         {"RightControl/UpGrade/UpBtn"},
         {},
         ""},
        {"ShowPad_NewServer", "Pad_NewServer",
         {"Activitys", "Activitys/KingCardActivity"},
         {},
         {},
         {"Activitys/KingCardActivity/ShowSkill"},
         {},
         ""},
        {"ShowPad_NewServer", "Pad_NewServer",
         {"Activitys", "Activitys/LimitTimeActivity"},
         {"Activitys/KingCardActivity"},
         {},
         {"Activitys/LimitTimeActivity/Grid/Item"},
         {},
         ""},
        {"ShowPad_Achievement", "Pad_Achievement",
         {"Templates", "Templates/template_achievement_line", "Templates/template_achievement_line/TempBagItem"},
         {},
         {},
         {"Templates/template_achievement_line/TempBagItem"},
         {},
         ""},
    };
    return cases;
}

TEST_F(PanelFingers, APopUpTakesTheFingerOnItsControlsAndItsBackdropTheOnesBesideIt) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(std::string(c.opener) + " " + c.show.back());
        int done = 0;
        ui->RunOpener(c.opener, true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        ASSERT_EQ(done, 1);
        Ref<engine::Transform> panel = ui->UIParent->Find(c.panel);
        ASSERT_TRUE(panel);
        const auto node = [&](const std::string& path) {
            Ref<engine::Transform> t = panel->Find(path);
            EXPECT_TRUE(t) << path;
            return t ? t->gameObject() : Ref<GameObject>();
        };
        // A frame after each step: a page's start may put its pop-ups away first.
        for (const std::string& path : c.show)
            if (Ref<GameObject> go = node(path)) {
                go->SetActive(true);
                rt.Frames(1);
            }
        for (const std::string& path : c.hide)
            if (Ref<GameObject> go = node(path)) go->SetActive(false);
        for (const Rows& r : c.rows) {
            Ref<GameObject> row = node(r.templatePath);
            ASSERT_TRUE(row);
            Ref<engine::Transform> parent = row->transformRef().parent();
            for (int i = 0; i < r.count; ++i) {
                Ref<GameObject> clone = engine::Instantiate(row, parent);
                clone->SetName("row" + std::to_string(i));
                clone->SetActive(true);
            }
            row->SetActive(false);
            if (Ref<UIGrid> grid = parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
            if (Ref<UITable> table = parent->gameObject()->GetComponent<UITable>()) table->Reposition();
        }
        rt.Frames(2);
        for (const std::string& path : c.reached)
            if (Ref<GameObject> go = node(path)) EXPECT_EQ(FingerOn(go), "") << path;
        for (const std::string& path : c.covered) {
            Ref<GameObject> go = node(path);
            if (!go) continue;
            Ref<GameObject> hit = UICamera::ObjectAt(UICamera::AimPointOf(go));
            // The pop-up holds the finger: its backdrop, or its body where the control lies under it.
            const std::string backdrop = ui->UIParent->GetPath() + "/" + c.panel + "/" + c.backdrop;
            const std::string popup = backdrop.substr(0, backdrop.rfind('/') + 1);
            const std::string got = hit ? hit->transformRef().GetPath() : "nothing";
            EXPECT_TRUE(got == backdrop || got.rfind(popup, 0) == 0)
                << path << " takes a finger through the open pop-up: " << got;
        }
        ui->RunOpener(c.opener, false, false, nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(1);
    }
}

// The nine-floor view the second tab loads lies beside the tab column, so every tab still takes
// a finger while it shows.
TEST_F(PanelFingers, TheChallengeTabsTakeTheFingerWithTheNineFloorViewShown) {
    int done = 0;
    ui->RunOpener("ShowPad_Challenge", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    ASSERT_EQ(done, 1);
    Ref<engine::Transform> panel = ui->UIParent->Find("Pad_Challenge");
    ASSERT_TRUE(panel);
    Ref<engine::Transform> nineTab = panel->Find("Left/ChallengeToggle1");
    ASSERT_TRUE(nineTab);
    rt.Frames(1);
    ASSERT_EQ(FingerOn(nineTab->gameObject()), "");
    ASSERT_TRUE(UICamera::Tap(UICamera::AimPointOf(nineTab->gameObject())));
    rt.Frames(2);
    ASSERT_GT(panel->Find("NinePos")->childCount(), 0) << "the tab loaded no nine-floor view";
    Ref<engine::Transform> items = panel->Find("NinePos")->FindDeep("ItemList");
    ASSERT_TRUE(items && items->gameObject()->activeInHierarchy()) << "the nine-floor view did not show";
    for (const char* tab : {"Left/ChallengeToggle", "Left/ChallengeToggle1", "Left/ChallengeToggle2",
                            "Left/ChallengeToggle3"}) {
        Ref<engine::Transform> t = panel->Find(tab);
        ASSERT_TRUE(t) << tab;
        EXPECT_EQ(FingerOn(t->gameObject()), "") << tab;
    }
}

}  // namespace
