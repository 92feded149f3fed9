/*
 * Lays out small sprites with the grid, table and wrap components and compares the resulting local
 * positions with numbers worked out by hand. Grid and table tests call Reposition directly or let
 * a frame run it. The wrap tests put the content under a clipped scroll view, run one frame so the
 * items get their first indices, then scroll and read which indices the callback reported. Y grows
 * upward, so later rows have more negative values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "UiFixture.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITable.h"
#include "uikit/MultiRowWrapContent.h"
#include "uikit/UIWrapContent.h"

using namespace engine;

class UILayoutTest : public UiFixture {
protected:
    // Gives the sprites no position of their own, so any spread seen later comes from the layout
    // under test. Returning the parent lets a test build it and fill it in one expression.
    Ref<GameObject> Children(Ref<GameObject> parent, int n, int w = 50, int h = 50) {
        for (int i = 0; i < n; ++i) Sprite(parent, "c" + std::to_string(i), w, h);
        return parent;
    }
    // Positions rounded to 1/100 (layout sums leave float noise).
    static Vector3 Pos(Ref<GameObject> parent, int i) {
        // The index is the sibling order, which stays the same when a layout moves a child.
        Vector3 p = parent->transformRef().GetChild(i)->localPosition();
        auto r = [](float v) { return std::round(v * 100.0f) / 100.0f; };
        return {r(p.x), r(p.y), r(p.z)};
    }
};

// Child 3 of four with two per line is column 1, row 1, hence (100, -80). For the vertical
// arrangement maxPerLine limits the rows of a column, so child 1 goes below child 0. The centre
// pivot subtracts half the span between first and last cell, (50, -40), turning child 1's (100, 0)
// into (50, 40).
TEST_F(UILayoutTest, GridPlacesCellsByArrangementAndPivot) {
    struct Case {
        UIGrid::Arrangement arrangement;
        int maxPerLine;
        UIPivot pivot;
        Vector3 p1, p3;  // child 1 and child 3 of four
    } cases[] = {
        {UIGrid::Arrangement::Horizontal, 0, UIPivot::TopLeft, {100, 0, 0}, {300, 0, 0}},
        {UIGrid::Arrangement::Horizontal, 2, UIPivot::TopLeft, {100, 0, 0}, {100, -80, 0}},
        {UIGrid::Arrangement::Vertical, 2, UIPivot::TopLeft, {0, -80, 0}, {100, -80, 0}},
        {UIGrid::Arrangement::Horizontal, 2, UIPivot::Center, {50, 40, 0}, {50, -40, 0}},
    };
    for (const auto& c : cases) {
        auto go = Children(Child(panelGo(), "Grid"), 4);
        auto grid = go->AddComponent<UIGrid>();
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->pivot = c.pivot;
        grid->cellWidth = 100;
        grid->cellHeight = 80;
        grid->Reposition();
        EXPECT_EQ(Pos(go, 1), c.p1) << int(c.arrangement) << " " << c.maxPerLine;
        EXPECT_EQ(Pos(go, 3), c.p3) << int(c.arrangement) << " " << c.maxPerLine;
        DestroyImmediate(go);
    }
}

TEST_F(UILayoutTest, GridSortsSkipsInactiveAndRepositionsNextUpdate) {
    auto go = Child(panelGo(), "Grid");
    for (const char* n : {"b", "c", "a"}) Sprite(go, n, 10, 10);
    auto grid = go->AddComponent<UIGrid>();
    grid->cellWidth = 10;
    grid->sorting = UIGrid::Sorting::Alphabetic;
    grid->hideInactive = true;
    // Sorted by name the cells are a, b, c at x 0, 10 and 20, whatever order they were added in.
    rt.Frames(1);  // first frame lays out and disables the grid
    EXPECT_FALSE(grid->enabled());
    EXPECT_EQ(go->transformRef().Find("a")->localPosition().x, 0);
    EXPECT_EQ(go->transformRef().Find("c")->localPosition().x, 20);
    go->transformRef().Find("b")->owner()->SetActive(false);
    // The request is only noted here; the move waits for the next update, although the grid had
    // disabled itself after its first layout.
    grid->SetRepositionNow(true);
    EXPECT_EQ(go->transformRef().Find("c")->localPosition().x, 20);  // not yet
    rt.Frames(1);
    // With b inactive and hideInactive set, c takes the second cell: 10 instead of 20.
    EXPECT_EQ(go->transformRef().Find("c")->localPosition().x, 10);
    ASSERT_EQ(grid->GetChildList().size(), 2u);
}

TEST_F(UILayoutTest, TableSizesColumnsAndRowsByTheirLargestChild) {
    // Boxes from (0, -h) to (w, 0): top-left pivots.
    auto go = Child(panelGo(), "Table");
    int sizes[][2] = {{100, 30}, {60, 50}, {80, 20}};
    for (int i = 0; i < 3; ++i) {
        auto s = Sprite(go, "c" + std::to_string(i), sizes[i][0], sizes[i][1]);
        // With a top-left pivot a child's position is its box's corner, so the expected values
        // below are plain sums of widths and heights.
        s->SetRawPivot(UIPivot::TopLeft);
    }
    auto table = go->AddComponent<UITable>();
    // Zero columns means one unbroken row: x is the running sum of widths, 0, 100, then 100 + 60 =
    // 160.
    table->columns = 0;
    table->Reposition();
    EXPECT_EQ(Pos(go, 0), Vector3(0, 0, 0));
    EXPECT_EQ(Pos(go, 1), Vector3(100, 0, 0));
    EXPECT_EQ(Pos(go, 2), Vector3(160, 0, 0));
    // In one column the heights add up instead: 30, then 30 + 50 = 80 downward.
    table->columns = 1;
    table->Reposition();
    EXPECT_EQ(Pos(go, 1), Vector3(0, -30, 0));
    EXPECT_EQ(Pos(go, 2), Vector3(0, -80, 0));
    // Child 1 is 60 wide, so centring leaves (100 - 60) / 2 = 20 on its left.
    table->cellAlignment = UIPivot::Top;  // centred in the 100-wide column
    table->Reposition();
    EXPECT_EQ(Pos(go, 1), Vector3(20, -30, 0));
    table->cellAlignment = UIPivot::TopLeft;
    // The block's height is the three rows together, 30 + 50 + 20.
    table->pivot = UIPivot::Center;  // block 100 x 100 moves left 50 and up 50
    table->Reposition();
    EXPECT_EQ(Pos(go, 0), Vector3(-50, 50, 0));
}

TEST_F(UILayoutTest, AFoldedRowOfATableTakesNoRoomAndTheRowsAfterItKeepTheirPlaces) {
    auto go = Child(panelGo(), "Table");
    for (int i = 0; i < 3; ++i) Sprite(go, "c" + std::to_string(i), 100, 30)->SetRawPivot(UIPivot::TopLeft);
    // The middle row is a sub-list folded to height 0, as a closed category is.
    go->transformRef().GetChild(1)->SetLocalScale(Vector3(1, 0, 1));
    auto table = go->AddComponent<UITable>();
    table->columns = 1;
    table->Reposition();
    const Vector3 last = Pos(go, 2);
    // A zero scale cannot be divided by, so an infinite or NaN position would show here. The
    // folded row adds 0 to the height, which leaves row 2 at -30, right below row 0.
    EXPECT_TRUE(std::isfinite(last.x) && std::isfinite(last.y)) << last.x << "," << last.y;
    EXPECT_EQ(last, Vector3(0, -30, 0));
}

class UIWrapTest : public UILayoutTest {
protected:
    Ref<UIScrollView> view;
    Ref<GameObject> content;
    void SetUp() override {
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->SetClipSoftness({0, 0});
        panel->SetBaseClipRegion({0, -100, 200, 200});  // y from 0 down to -200
        view = panelGo()->AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        content = Child(panelGo(), "Content");
    }
    // Scrolls the content up by dy (as a drag would).
    void Scroll(float dy) { view->MoveRelative({0, dy, 0}); }
};

// The real index is y / itemSize, negative going down: c3 at -300 is -3. Four items of 100 span
// 400, so an item that wraps jumps by 400: c0 goes from 0 to -400 (index -4) and c1 from -100 to
// -500 (index -5).
TEST_F(UIWrapTest, WrapContentReusesItemsWithRealIndices) {
    Children(content, 4, 100, 100);
    auto wrap = content->AddComponent<UIWrapContent>();
    wrap->itemSize = 100;
    wrap->cullContent = false;
    std::map<std::string, int> real;
    // Set before the first frame, because that frame already reports the starting indices.
    wrap->onInitializeItem = [&](Ref<GameObject> go, int, int r) { real[go->name()] = r; };
    rt.Frames(1);
    EXPECT_EQ(real["c3"], -3);
    // Items 0 and 1 leave the top; they come back below item 3.
    Scroll(250);
    EXPECT_EQ(real["c0"], -4);
    EXPECT_EQ(real["c1"], -5);
    EXPECT_EQ(Pos(content, 0).y, -400);
    EXPECT_FALSE(view->restrictWithinPanel);
    // A range stops the wrap at its end, and the view is held within its content again.
    wrap->minIndex = -5;
    // Another wrap would take c2 from -200 to -600, index -6, which is below minIndex; it
    // therefore stays where it is.
    wrap->maxIndex = 0;
    Scroll(300);
    EXPECT_EQ(Pos(content, 2).y, -200);
    EXPECT_EQ(real["c2"], -2);
    EXPECT_TRUE(view->restrictWithinPanel);
}

// Here indices count up from 0, row by row. Cell 3 is row 1, column 1, so it sits at (60, -100).
// The first row moved below the other two becomes row 3: its cells are 3 * 2 = 6 and 7, at y -300.
TEST_F(UIWrapTest, MultiRowWrapContentReportsEveryCellOfAMovedRow) {
    Children(content, 6, 50, 100);  // 3 rows of 2
    auto wrap = content->AddComponent<MultiRowWrapContent>();
    wrap->itemSize = 100;
    wrap->itemWidth = 60;
    wrap->RowNum = 2;
    wrap->cullContent = false;
    std::map<int, int> realOfWrap;
    // Keyed by the cell's own slot, so a reused cell overwrites its earlier index.
    wrap->onInitializeItem = [&](Ref<GameObject>, int w, int r) { realOfWrap[w] = r; };
    rt.Frames(1);
    EXPECT_EQ(realOfWrap[5], 5);
    EXPECT_EQ(Pos(content, 3), Vector3(60, -100, 0));
    Scroll(200);  // the first row leaves the top and becomes row 3 (cells 6 and 7)
    EXPECT_EQ(realOfWrap[0], 6);
    EXPECT_EQ(realOfWrap[1], 7);
    EXPECT_EQ(Pos(content, 1), Vector3(60, -300, 0));
}
