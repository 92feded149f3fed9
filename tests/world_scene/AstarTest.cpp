// The walk grid's path search on small hand-drawn grids: exact paths, the cases at the
// edges of the search, the open list's order and the ring and line helpers.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"

namespace {

// '.' walkable, '#' blocked; 'f' / 's' walkable fishing / swimming cells.
void Draw(const std::vector<std::string>& rows) {
    mapfile::Grid g;
    g.rows = static_cast<int32_t>(rows.size());
    g.cols = static_cast<int32_t>(rows[0].size());
    g.width = g.cols * 25;
    g.height = g.rows * 25;
    for (const auto& r : rows)
        for (char ch : r) g.cells.push_back(ch == '#' ? 6 : ch == 'f' ? 5 : ch == 's' ? 3 : 7);
    Astar::Init(g);
}

using Points = std::vector<std::pair<int32_t, int32_t>>;

Points Of(const Astar::Path& p) {
    Points out;
    for (const auto& n : p) out.emplace_back(n.X, n.Y);
    return out;
}

// World point at the centre of a cell.
float C(int32_t cell) { return float(cell) + 0.5f; }

class AstarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Astar::Clear();
        Astar::reachableOverride = nullptr;
    }
    void TearDown() override { Astar::Clear(); }
};

const std::vector<std::string> kOpen(8, std::string(8, '.'));

TEST_F(AstarTest, WindingCorridorGivesTheExactPathWithItsCorners) {
    Draw({"#######",
          "#...#.#",
          "###.#.#",
          "###...#",
          "#######"});
    const auto path = Astar::Find(C(1), C(1), C(5), C(1));
    ASSERT_TRUE(path);
    EXPECT_EQ(Of(*path), (Points{{50, 25}, {75, 50}, {100, 75}, {125, 50}, {125, 25}, {125, 25}}));
    std::vector<bool> corners;
    for (const auto& n : *path) corners.push_back(n.isCorner);
    EXPECT_EQ(corners, (std::vector<bool>{false, true, true, true, false, false}));
    EXPECT_TRUE(Astar::IsReachable({C(1), C(1)}, {C(5), C(1)}));
}

TEST_F(AstarTest, TargetTwoCellsAwayEndsWhenFirstReached) {
    Draw(kOpen);
    const auto path = Astar::Find(C(1), C(1), C(3), C(1));
    ASSERT_TRUE(path);
    EXPECT_EQ(Of(*path), (Points{{50, 25}, {75, 25}, {75, 25}}));
}

TEST_F(AstarTest, SamePointAndSameCell) {
    Draw({"....", ".#..", "...."});
    // The same point: nothing to walk, and so not reachable.
    auto path = Astar::Find(C(2), C(0), C(2), C(0));
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->empty());
    EXPECT_FALSE(Astar::IsReachable({C(2), C(0)}, {C(2), C(0)}));
    // Another point of the same cell: the exact target twice, in server units.
    path = Astar::Find(2.1f, 0.1f, 2.5f, 0.25f);
    ASSERT_TRUE(path);
    EXPECT_EQ(Of(*path), (Points{{62, 6}, {62, 6}}));
    // The same blocked cell: no walkable end on a line of no length.
    EXPECT_FALSE(Astar::Find(1.1f, 1.1f, 1.5f, 1.5f));
}

TEST_F(AstarTest, TargetInAWallEndsAtTheFirstWalkableCellBackTowardTheStart) {
    Draw({"........",
          "....###.",
          "....###.",
          "........"});
    const auto end = Astar::GetWalkabelEnd(0, 1, 6, 1);
    ASSERT_TRUE(end);
    EXPECT_EQ((std::pair{(*end)[0], (*end)[1]}), (std::pair{3, 1}));
    const auto path = Astar::Find(C(0), C(1), C(6), C(1));
    ASSERT_TRUE(path);
    EXPECT_EQ(Of(*path), (Points{{25, 25}, {50, 25}, {75, 25}, {75, 25}}));
    // Each step is dx × i ÷ n in that order: with dx and n 22 the 13th step is cell 13 (the
    // fraction 13/22 first would give 12.999... and test cell 12 again).
    Draw({"#############..........", "......................."});
    const auto exact = Astar::GetWalkabelEnd(22, 0, 0, 0);
    ASSERT_TRUE(exact);
    EXPECT_EQ((std::pair{(*exact)[0], (*exact)[1]}), (std::pair{13, 0}));
    // Nothing walkable on the line back: no path.
    Draw({"...#", "...#"});
    EXPECT_FALSE(Astar::GetWalkabelEnd(3, 0, 3, 1));
    EXPECT_FALSE(Astar::Find(C(3), C(0), C(3), C(1)));
}

TEST_F(AstarTest, StartInsideAWallStillSearches) {
    Draw({"....", ".#..", "...."});
    const auto path = Astar::Find(C(1), C(1), C(3), C(1));
    ASSERT_TRUE(path);
    EXPECT_EQ(Of(*path), (Points{{50, 25}, {75, 25}, {75, 25}}));
}

TEST_F(AstarTest, TheCornerCellIsReachableAndABlockedStartStaysBlocked) {
    Draw({"....", ".#..", "...."});
    // The start's own cell closes when it is expanded, not the cell at column 0, row 0.
    auto path = Astar::Find(C(3), C(2), C(0), C(0));
    ASSERT_TRUE(path);
    EXPECT_EQ(std::pair(path->back().X, path->back().Y), std::pair(0, 0));
    // A search from inside the rock, then one past it: the rock is still in the way.
    ASSERT_TRUE(Astar::Find(C(1), C(1), C(3), C(1)));
    path = Astar::Find(C(0), C(1), C(2), C(1));
    ASSERT_TRUE(path);
    for (const auto& p : *path) EXPECT_NE(std::pair(p.X, p.Y), std::pair(25, 25));
}

// A start off the grid searches from its own cell: one cell outside still has the border's cells
// for neighbours; two or more cells outside has none on the grid, so there is no path.
TEST_F(AstarTest, AStartOffTheGridReachesOnlyFromTheCellNextToIt) {
    Draw(kOpen);
    EXPECT_TRUE(Astar::Find(-0.5f, C(1), C(3), C(1))) << "cell -1 touches column 0";
    EXPECT_FALSE(Astar::Find(-2.5f, C(1), C(3), C(1))) << "cell -2";
    EXPECT_FALSE(Astar::Find(C(1), -3.5f, C(1), C(3))) << "row -3";
}

TEST_F(AstarTest, SeparateRegionsAreNotReachable) {
    Draw({"..#..", "..#..", "..#.."});
    EXPECT_TRUE(Astar::IsReachable({C(0), C(0)}, {C(1), C(2)}));
    // The wall itself is a blocked target whose walkable end lies on the start's side.
    auto path = Astar::Find(C(0), C(1), C(2), C(1));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->back().X, 25);
    // A target on the far side is walkable, so no end is sought and the search runs dry.
    EXPECT_FALSE(Astar::Find(C(0), C(1), C(4), C(1)));
    EXPECT_FALSE(Astar::IsReachable({C(0), C(1)}, {C(4), C(1)}));
}

// The search into a caller's list gives Find's answer, writes it in the list's own room and
// leaves the list alone when there is no way; without a list it only answers the length.
TEST_F(AstarTest, ASearchIntoAKeptListGivesFindsPathInItsRoom) {
    Draw({"#######",
          "#...#.#",
          "###.#.#",
          "###...#",
          "#.#####",
          "#######"});
    struct Case {
        const char* what;
        float x, y, tx, ty;
    } cases[] = {
        {"winding corridor", C(1), C(1), C(5), C(1)},
        {"two cells away", C(3), C(1), C(3), C(3)},
        {"same cell", C(1), C(1), 1.25f, 1.75f},
        {"same point", C(1), C(1), C(1), C(1)},
        {"no way", C(1), C(1), C(1), C(4)},
    };
    Astar::Path kept;
    kept.reserve(32);
    const MapGrid* const room = kept.data();
    for (const Case& c : cases) {
        const std::optional<Astar::Path> found = Astar::Find(c.x, c.y, c.tx, c.ty);
        Astar::Path before = kept;
        const ptrdiff_t n = Astar::FindInto(c.x, c.y, c.tx, c.ty, &kept);
        EXPECT_EQ(Astar::FindInto(c.x, c.y, c.tx, c.ty, nullptr), n) << c.what;
        EXPECT_EQ(kept.data(), room) << c.what;
        if (!found) {
            EXPECT_EQ(n, -1) << c.what;
            EXPECT_EQ(Of(kept), Of(before)) << c.what;
            continue;
        }
        EXPECT_EQ(n, ptrdiff_t(found->size())) << c.what;
        EXPECT_EQ(Of(kept), Of(*found)) << c.what;
        for (size_t i = 0; i < kept.size() && i < found->size(); ++i)
            EXPECT_EQ(kept[i].isCorner, (*found)[i].isCorner) << c.what << " " << i;
    }
}

TEST_F(AstarTest, BeforeAnyGridEveryCellIsBlocked) {
    EXPECT_TRUE(Astar::IsBlock(0, 0, 1));
    EXPECT_FALSE(Astar::Find(C(0), C(0), C(3), C(0)));
    EXPECT_FALSE(Astar::IsReachable({C(0), C(0)}, {C(3), C(0)}));
}

TEST_F(AstarTest, GridsWiderThan512ColumnsKeepTheirCellsApart) {
    // One open row 600 cells long: cells 512 columns apart must not share a search key.
    std::vector<std::string> rows{std::string(600, '#'), std::string(600, '.'), std::string(600, '#')};
    Draw(rows);
    const auto path = Astar::Find(C(0), C(1), C(599), C(1));
    ASSERT_TRUE(path);
    ASSERT_EQ(path->size(), 600u);
    EXPECT_EQ(path->front().X, 25);
    EXPECT_EQ(path->back().X, 599 * 25);
}

TEST_F(AstarTest, AGridThatDoesNotFitItsSizeStaysEmpty) {
    struct Case {
        const char* what;
        int32_t width, height, cols, rows;
        size_t cells;
    };
    const Case cases[] = {
        {"cells short of the size", 100, 100, 4, 4, 15},
        {"columns not of the width", 100, 100, 5, 4, 20},
        {"wider than 4096 cells", 4097 * 25, 25, 4097, 1, 4097},
        {"no size", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Draw(kOpen);
        mapfile::Grid g{c.width, c.height, c.cols, c.rows, std::vector<uint8_t>(c.cells, 7)};
        Astar::Init(g);
        EXPECT_EQ(Astar::_col, 0) << c.what;
        EXPECT_TRUE(Astar::ListBlock.empty()) << c.what;
        EXPECT_FALSE(Astar::Find(C(0), C(0), C(2), C(0))) << c.what;
    }
}

TEST_F(AstarTest, OpenListPopsLowestCostThenLowestEstimate) {
    std::vector<MapGrid> nodes(2);
    nodes[0].f = 30, nodes[0].h = 20;
    nodes[1].f = 30, nodes[1].h = 10;
    std::vector<MapGrid*> heap;
    Astar::PushPriorityQueue(heap, &nodes[0]);
    Astar::PushPriorityQueue(heap, &nodes[1]);
    EXPECT_EQ(Astar::PopPriorityQueue(heap), &nodes[1]);
    EXPECT_EQ(Astar::PopPriorityQueue(heap), &nodes[0]);
    EXPECT_TRUE(heap.empty());

    // Many nodes come out in ranking order.
    const int fs[] = {50, 20, 70, 20, 40, 90, 10, 40, 60, 20, 30};
    std::vector<MapGrid> many(std::size(fs));
    for (size_t i = 0; i < many.size(); ++i) {
        many[i].f = fs[i];
        many[i].h = int32_t(i % 3);
        Astar::PushPriorityQueue(heap, &many[i]);
    }
    const MapGrid* prev = Astar::PopPriorityQueue(heap);
    while (!heap.empty()) {
        const MapGrid* n = Astar::PopPriorityQueue(heap);
        EXPECT_TRUE(Astar::OpenGridsCompfunc(n, prev)) << n->f << " after " << prev->f;
        prev = n;
    }
}

TEST_F(AstarTest, RingsAndLines) {
    Draw({"#####",
          "#...#",
          "#.#.#",
          "#...#",
          "#####"});
    // A walkable centre still answers from the first ring, which starts at (x + 1, y + 1).
    auto ring = Astar::GetRoundStartNode(1, 1);
    ASSERT_TRUE(ring);
    EXPECT_EQ((std::pair{(*ring)[0], (*ring)[1]}), (std::pair{2, 1}));
    ring = Astar::GetRoundStartNode(2, 2);
    ASSERT_TRUE(ring);
    EXPECT_EQ((std::pair{(*ring)[0], (*ring)[1]}), (std::pair{3, 3}));
    Draw({"###", "###"});
    EXPECT_FALSE(Astar::GetRoundStartNode(1, 1));

    Draw({"..........", ".....#...."});
    const auto last = Astar::GetLastWalkEndOnLine({C(0), C(1)}, {C(9), C(1)});
    EXPECT_FLOAT_EQ(last.x, C(4));
    const auto blockedStart = Astar::GetLastWalkEndOnLine({C(5), C(1)}, {C(9), C(1)});
    EXPECT_FLOAT_EQ(blockedStart.x, C(5));
}

TEST_F(AstarTest, DirectionCodes) {
    struct Case {
        int32_t tx, ty, code;
    };
    const Case cases[] = {{6, 5, 1}, {4, 5, 4}, {5, 6, 2}, {5, 4, 8},
                          {6, 6, 16}, {6, 4, 128}, {4, 6, 32}, {4, 4, 64}};
    for (const auto& c : cases) EXPECT_EQ(Astar::GetDirection(5, 5, c.tx, c.ty), c.code) << c.tx << "," << c.ty;
}

TEST_F(AstarTest, FishingAndSwimmingCells) {
    Draw({"f.s", "..."});
    EXPECT_TRUE(Astar::IsFish(-10, 0));  // just left of the grid still reads column 0
    EXPECT_TRUE(Astar::IsFish(0, 0));
    EXPECT_FALSE(Astar::IsFish(25, 0));
    EXPECT_TRUE(Astar::IsSwimArea(50, 24));
    EXPECT_FALSE(Astar::IsSwimArea(75, 0));
}

}  // namespace
