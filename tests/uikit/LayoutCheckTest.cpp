// The layout check of what a panel shows once filled (captions or controls on one point, a toggle
// with both faces up, a row pushed out of its list's clip, a widget over the screen's edge, a bare
// button), what a menu opened from a panel lies under, and which controls of a list's first row a
// finger reaches.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiFixture.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILayoutCheck.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"

using namespace engine;

class LayoutCheck : public UiFixture {
protected:
    // A button of w x h at pos wearing the plate "btn", with a caption when one is given.
    Ref<GameObject> Button(Ref<GameObject> parent, const std::string& name, Vector3 pos, const std::string& caption,
                           int depth = 2, int w = 120, int h = 50) {
        auto go = Sprite(parent, name, w, h, pos, depth, true)->gameObject();
        EventDelegate::Add(go->AddComponent<UIButton>()->onClick, EventDelegate([] {}));
        if (!caption.empty()) Label(go, "Label", caption, w - 10, h - 10, depth + 1);
        return go;
    }
    std::map<std::string, std::string> Faults(Ref<GameObject> of) {
        std::map<std::string, std::string> out;
        for (const UIReachFault& f : UILayoutFaults(of)) out[f.path.substr(std::string("UI Root/").size())] += f.what + "; ";
        return out;
    }
};

TEST_F(LayoutCheck, EachFaultOfAFilledPanelIsNamedAndAGoodLayoutPasses) {
    // Captioned buttons side by side, and a close with its own cross: no fault.
    Button(panelGo(), "Ok", {-400, 250, 0}, "确定");
    Button(panelGo(), "Cancel", {-250, 250, 0}, "取消");
    auto close = Button(panelGo(), "Close", {560, 300, 0}, "", 2, 40, 40);
    close->GetComponent<UISprite>()->SetSpriteName("icon");
    // Two rows on one point: their names stacked.
    auto rowA = Child(panelGo(), "RowA", {-400, 100, 0});
    Label(rowA, "Name", "路人甲");
    auto rowB = Child(panelGo(), "RowB", {-400, 100, 0});
    Label(rowB, "Name", "路人乙");
    // A row on a dialog's mask, at the mask's middle: no pile.
    Button(panelGo(), "Mask", {0, 0, 0}, "", -2, 1000, 600)->GetComponent<UISprite>()->SetSpriteName("icon");
    Button(panelGo(), "MiddleRow", {0, 0, 0}, "中间", 2, 200, 40);
    // A caption running into its neighbour's.
    Label(Child(panelGo(), "Des", {-400, -250, 0}), "Label", "失败次数达到保底次数时必定成功");
    Label(Child(panelGo(), "NeedGold", {-380, -250, 0}), "Label", "1500");
    // Two buttons on one point, their captions with them.
    Button(panelGo(), "Buy", {-100, 100, 0}, "购买");
    Button(panelGo(), "Sell", {-100, 100, 0}, "出售");
    // A tab showing its on and off captions both.
    auto tab = Sprite(panelGo(), "Tab", 120, 50, {100, 100, 0}, 2, true)->gameObject();
    tab->AddComponent<UIToggle>();
    Label(Child(tab, "On"), "Label", "属性");
    Label(Child(tab, "Off"), "Label", "属性");
    // A plate without a word on it (the captioned buttons wear the same plate).
    Button(panelGo(), "Plus", {300, 100, 0}, "");
    // A page moved half off the screen's left edge.
    Sprite(panelGo(), "HalfPage", 300, 200, {-700, -100, 0});
    // A backdrop wider than the screen and a notice parked far away: no fault.
    Sprite(panelGo(), "Backdrop", 1400, 800, {}, -1);
    Label(panelGo(), "Parked", "公告")->owner()->transformRef().SetLocalPosition({0, 10000, 0});
    // A dialog over the page, its backdrop between its title and the page's caption on that point:
    // a player sees only the title.
    Label(panelGo(), "PageCaption", "页面")->owner()->transformRef().SetLocalPosition({400, -50, 0});
    auto dialog = Child(panelGo(), "Dialog", {400, -50, 0});
    dialog->AddComponent<UIPanel>()->SetDepth(5);
    Sprite(dialog, "Bg", 300, 150, {}, 0);
    Label(dialog, "Title", "对话", 200, 40, 1);
    // A vertical list 300 x 200 at (300, -200): a row pushed sideways out of it, and one below its
    // clip that a drag brings in.
    auto list = Child(panelGo(), "List", {300, -200, 0});
    auto clip = list->AddComponent<UIPanel>();
    clip->clipping = UIPanel::Clipping::SoftClip;
    clip->SetClipSoftness({0, 0});
    clip->SetBaseClipRegion({0, 0, 300, 200});
    clip->SetDepth(3);
    list->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Vertical;
    Label(Child(list, "Row0", {0, 50, 0}), "Name", "张三", 120, 30);
    Label(Child(list, "Row1", {250, 0, 0}), "Name", "李四", 120, 30);
    Label(Child(list, "Row9", {0, -300, 0}), "Name", "王五", 120, 30);
    rt.Frames(2);

    std::map<std::string, std::string> faults = Faults(panelGo());
    const std::map<std::string, std::string> want = {
        {"Panel/RowA/Name", "captions on one point: UI Root/Panel/RowA/Name \"路人甲\", UI Root/Panel/RowB/Name \"路人乙\""},
        {"Panel/Buy", "controls on one point: UI Root/Panel/Buy and UI Root/Panel/Sell"},
        {"Panel/Buy/Label", "captions on one point: UI Root/Panel/Buy/Label \"购买\", UI Root/Panel/Sell/Label \"出售\""},
        {"Panel/Tab/On/Label", "a toggle shows more than one caption: UI Root/Panel/Tab/On/Label \"属性\", "
                               "UI Root/Panel/Tab/Off/Label \"属性\""},
        {"Panel/Des/Label", "captions on one another: UI Root/Panel/Des/Label \"失败次数达到保底次数时必定成功\", "
                            "UI Root/Panel/NeedGold/Label \"1500\""},
        {"Panel/Plus", "a button without its caption (its plate \"btn\")"},
        {"Panel/HalfPage", "off the screen: x -210…90"},
        {"Panel/List", "rows outside its list's clip, across the way it moves: UI Root/Panel/List/Row1/Name at x 1130…1250, "
                       "the clip's 790…1090"},
    };
    for (const auto& [path, what] : want) {
        ASSERT_TRUE(faults.count(path)) << path;
        EXPECT_NE(faults[path].find(what), std::string::npos) << path << ": " << faults[path];
    }
    std::string extra;
    for (const auto& [path, what] : faults)
        if (!want.count(path)) extra += path + ": " + what + "\n";
    EXPECT_TRUE(extra.empty()) << extra;
}

// A page that dims the screen behind it opens a dialog that dims the page again: the two masks
// share the screen's middle by design (the upper takes every finger while it shows). Two boards
// that do not cover the screen on one point stay a pile.
TEST_F(LayoutCheck, ADialogsMaskOverItsPagesMaskIsNoPile) {
    auto page = Child(panelGo(), "Page");
    Button(page, "Mask", {}, "", 0, 1280, 720)->GetComponent<UISprite>()->SetSpriteName("grey_bg");
    Button(page, "Ok", {-300, 250, 0}, "确定", 3);
    auto dialog = Child(page, "Dialog");
    Button(dialog, "Mask", {}, "", 5, 1280, 720)->GetComponent<UISprite>()->SetSpriteName("grey_bg");
    Button(dialog, "Up", {0, -150, 0}, "升级", 7);
    Button(panelGo(), "BoardA", {200, 100, 0}, "甲", 8, 900, 500);
    Button(panelGo(), "BoardB", {200, 100, 0}, "乙", 10, 900, 500);
    rt.Frames(2);
    std::map<std::string, std::string> faults = Faults(panelGo());
    ASSERT_TRUE(faults.count("Panel/BoardA")) << faults.size();
    EXPECT_NE(faults["Panel/BoardA"].find("controls on one point: UI Root/Panel/BoardA and UI Root/Panel/BoardB"),
              std::string::npos)
        << faults["Panel/BoardA"];
    for (const auto& [path, what] : faults)
        EXPECT_EQ(path.rfind("Panel/Page", 0), std::string::npos) << path << ": " << what;
}

// A menu opened from a panel's row must lie above the panel: drawn under it, a finger aimed at the
// menu's buttons reaches the panel.
TEST_F(LayoutCheck, AMenuDrawnUnderThePanelItCameFromIsBelowIt) {
    auto main = Child(root, "Main");
    main->AddComponent<UIPanel>()->SetDepth(5);
    auto menu = Child(main, "Menu");
    Button(menu, "Chat", {0, 0, 0}, "私聊");
    Button(menu, "Delete", {0, -60, 0}, "删除好友");
    auto friends = Child(root, "Friends");
    auto friendsPanel = friends->AddComponent<UIPanel>();
    friendsPanel->SetDepth(10);
    Sprite(friends, "Frame", 1280, 720, {}, 0, true);
    rt.Frames(1);
    std::vector<UIReachFault> faults = UIBelowFaults(menu, friends);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].path, "UI Root/Main/Menu");
    EXPECT_NE(faults[0].what.find("opens below UI Root/Friends: a finger at (640, 360) on UI Root/Main/Menu/Chat reaches "
                                  "UI Root/Friends/Frame instead"),
              std::string::npos)
        << faults[0].what;
    // Raised above the panel it opened from, it takes the finger.
    main->GetComponent<UIPanel>()->SetDepth(20);
    rt.Frames(1);
    EXPECT_TRUE(UIBelowFaults(menu, friends).empty());
}

// The first row of each list: the controls a finger reaches on it, not those of the other rows nor
// a control under another.
TEST_F(LayoutCheck, TheFirstRowOfEachListGivesTheControlsAFingerReaches) {
    auto grid = Child(panelGo(), "Grid");
    grid->AddComponent<UIGrid>();
    for (int i = 0; i < 3; ++i) {
        auto row = Child(grid, std::to_string(i), {0, 200.0f - 100.0f * float(i), 0});
        Button(row, "Head", {-100, 0, 0}, "头像");
        Button(row, "Gift", {100, 0, 0}, "赠送");
    }
    // The first row's gift button lies under a cover.
    Sprite(panelGo(), "Cover", 200, 80, {100, 200, 0}, 9, true);
    rt.Frames(1);
    std::string names;
    for (const Ref<GameObject>& c : UIFirstRowControls(panelGo())) names += c->transformRef().GetPath() + "; ";
    EXPECT_EQ(names, "UI Root/Panel/Grid/0/Head; ");
}
