// The path search against a plain, slow search written step by step from its rules (nodes as
// records, the open list as the heap of PushHeap / PopPriorityQueue, the open nodes and the
// closed cells in maps): on random grids with rocks and walls both give the same points,
// corner marks and number of generated cells, so the fast search changes no path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"

namespace {

// A missing path means no way was found; an empty path means the player is already on the exact
// target. made counts generated cells with the start among them, and stays 0 when the answer needs
// no search.
struct Ref {
    std::optional<Astar::Path> path;
    int32_t made = 0;
};

// Takes IsBlock, GetWalkabelEnd, GetDirection and the heap functions from Astar itself, so a
// comparison with Find tests the search loop and the path building, not those helpers. Astar::Init
// must have set the grid before.
Ref ReferenceFind(float x, float y, float tx, float ty) {
    // The cast cuts toward zero, so a coordinate just below 0 still lands in cell 0.
    const auto cell = [](float v) { return static_cast<int32_t>(v * Astar::Scale / float(Astar::Size)); };
    int32_t a = cell(tx), b = cell(ty);
    const int32_t sx = cell(x), sy = cell(y);
    // A blocked target is swapped for a walkable cell before anything else, so the same-cell check
    // and the estimates below already use the new end.
    if (Astar::IsBlock(float(a), float(b), 1.0f)) {
        const auto end = Astar::GetWalkabelEnd(sx, sy, a, b);
        if (!end) return {};
        a = (*end)[0];
        b = (*end)[1];
    }
    if (sx == a && sy == b) {
        // Same cell, other spot: the answer is the target point twice, in scaled units and not
        // rounded to a cell as the points of a searched path are.
        if (x == tx && y == ty) return {Astar::Path{}, 0};
        MapGrid p;
        p.X = static_cast<int32_t>(tx * Astar::Scale);
        p.Y = static_cast<int32_t>(ty * Astar::Scale);
        return {Astar::Path{p, p}, 0};
    }
    const int32_t cols = Astar::_col;
    const auto key = [cols](int32_t c, int32_t r) { return uint32_t(r * cols + c); };
    // A deque keeps its elements in place as it grows. The heap, openMap and fatherNode hold raw
    // pointers into it, which a growing vector would leave dangling.
    std::deque<MapGrid> store;
    std::vector<MapGrid*> open;
    // Entries stay here after their node is popped; that does no harm because the closed check
    // comes before the lookup.
    std::unordered_map<uint32_t, MapGrid*> openMap;
    std::unordered_set<uint32_t> closed;
    MapGrid& start = store.emplace_back();
    start.X = sx;
    start.Y = sy;
    // The start's own key (a start off the grid has none), so that expanding it closes its
    // cell and not another one.
    const bool onGrid = sx >= 0 && sy >= 0 && sx < Astar::_col && sy < Astar::_row;
    start.tile_idx = onGrid ? key(sx, sy) : 0xFFFFFFFFu;
    open.push_back(&start);
    Ref out;
    out.made = 1;
    MapGrid* found = nullptr;
    // The search stops as soon as the target is generated, not when it is popped, so the first way
    // to touch the target wins even if a cheaper one is still open.
    while (!open.empty() && !found) {
        MapGrid* node = Astar::PopPriorityQueue(open);
        closed.insert(node->tile_idx);
        // Row by row, left to right: this order decides between equal costs and which cells are
        // counted before the target turns up, so changing it can change both path and made.
        for (int32_t r = node->Y - 1; r <= node->Y + 1 && !found; ++r)
            for (int32_t c = node->X - 1; c <= node->X + 1 && !found; ++c) {
                if (c < 0 || r < 0 || c >= Astar::_col || r >= Astar::_row) continue;
                const uint32_t k = key(c, r);
                if (closed.count(k)) continue;
                if (Astar::IsBlock(float(c), float(r), 1.0f)) {
                    // A blocked cell is closed at once, so it is tested once per search and never
                    // counted in made.
                    closed.insert(k);
                    continue;
                }
                const bool corner = c != node->X && r != node->Y;
                // A turn costs 10 on top of the step, and the first step has no father to turn
                // from. One step east, then one diagonal: 10, then 10 + 14 + 10 = 34.
                int32_t g = node->g + (corner ? 14 : 10);
                if (node->fatherNode &&
                    Astar::GetDirection(node->fatherNode->X, node->fatherNode->Y, node->X, node->Y) !=
                        Astar::GetDirection(node->X, node->Y, c, r))
                    g += 10;
                // Straight steps only, so a target 3 columns and 2 rows away gives 50. A diagonal
                // neighbour gives 20 though the step costs 14: the estimate can be too high, and
                // the path found need not be the cheapest.
                const int32_t h = 10 * (std::abs(r - b) + std::abs(c - a));
                const auto it = openMap.find(k);
                if (it != openMap.end()) {
                    MapGrid* n = it->second;
                    // Strictly less, so on a tie the earlier father stays. The node is changed
                    // where it lies and not pushed again, which bears on the order of later pops.
                    if (g + h < n->f) {
                        n->f = g + h, n->g = g, n->h = h, n->fatherNode = node, n->isCorner = corner;
                        n->tile_idx = k;
                    }
                    continue;
                }
                MapGrid& n = store.emplace_back();
                n.X = c, n.Y = r, n.g = g, n.h = h, n.f = g + h, n.fatherNode = node, n.isCorner = corner;
                n.tile_idx = k;
                openMap[k] = &n;
                Astar::PushPriorityQueue(open, &n);
                ++out.made;
                if (c == a && r == b) found = &n;
            }
    }
    // No way through: path stays empty of a value, but made still tells how many cells were
    // generated.
    if (!found) return out;
    // Built from the target back, then reversed. For cells 0, 1, 2 in a row the list is end 2,
    // then 2, 1, 0; dropping the start and reversing gives 1, 2, 2, so the target comes twice at
    // the end.
    Astar::Path path;
    MapGrid end;
    end.X = a * Astar::Size;
    end.Y = b * Astar::Size;
    path.push_back(end);
    for (const MapGrid* n = found; n; n = n->fatherNode) {
        MapGrid p;
        p.X = n->X * Astar::Size;
        p.Y = n->Y * Astar::Size;
        p.isCorner = n->isCorner;
        path.push_back(p);
    }
    if (path.size() >= 2) path.pop_back();
    std::reverse(path.begin(), path.end());
    out.path = std::move(path);
    return out;
}

// Only what a walker sees of a node. Costs and father pointers are left out, as the two searches
// may keep them differently.
struct Point {
    int32_t x, y;
    bool corner;
    bool operator==(const Point&) const = default;
};
std::vector<Point> Points(const Astar::Path& p) {
    std::vector<Point> out;
    for (const auto& n : p) out.push_back({n.X, n.Y, n.isCorner});
    return out;
}

// Random rocks, and sometimes long walls with one gap, as on a real map.
mapfile::Grid RandomGrid(std::mt19937& rng, int32_t cols, int32_t rows, int rockPct, int walls) {
    mapfile::Grid g;
    g.cols = cols, g.rows = rows, g.width = cols * 25, g.height = rows * 25;
    g.cells.assign(size_t(cols) * size_t(rows), 7);
    std::uniform_int_distribution<int> pct(0, 99);
    for (auto& v : g.cells)
        if (pct(rng) < rockPct) v = 6;
    for (int w = 0; w < walls; ++w) {
        // Walls alternate, beginning with a vertical one: 3 walls are two vertical and one
        // horizontal.
        const bool vertical = w % 2 == 0;
        const int32_t len = vertical ? rows : cols;
        const int32_t at = std::uniform_int_distribution<int32_t>(1, (vertical ? cols : rows) - 2)(rng);
        const int32_t gap = std::uniform_int_distribution<int32_t>(0, len - 3)(rng);
        for (int32_t i = 0; i < len; ++i) {
            // The gap is skipped, not cleared: rocks strewn earlier stay in it and a later wall
            // may cross it, so some targets cannot be reached.
            if (i >= gap && i < gap + 2) continue;
            const size_t k = vertical ? size_t(i) * size_t(cols) + size_t(at) : size_t(at) * size_t(cols) + size_t(i);
            g.cells[k] = 6;
        }
    }
    return g;
}

class AstarReferenceTest : public ::testing::Test {
protected:
    // The grid is static in Astar and would otherwise outlast the test.
    void TearDown() override { Astar::Clear(); }
};

TEST_F(AstarReferenceTest, RandomGridsGiveThePathsOfThePlainSearch) {
    std::mt19937 rng(2024);
    struct Kind {
        int32_t cols, rows;
        int rockPct, walls;
    };
    // 5 kinds with 6 grids of 12 queries each make 360 comparisons, so the last check wants at
    // least 181 with a path; two searches that both found nothing would agree too easily.
    const Kind kinds[] = {{24, 24, 0, 0}, {40, 30, 20, 0}, {64, 64, 18, 2}, {50, 80, 30, 3}, {96, 96, 10, 4}};
    int compared = 0, withPath = 0;
    for (const Kind& kind : kinds)
        for (int grid = 0; grid < 6; ++grid) {
            Astar::Init(RandomGrid(rng, kind.cols, kind.rows, kind.rockPct, kind.walls));
            std::uniform_real_distribution<float> px(0.0f, float(kind.cols)), py(0.0f, float(kind.rows));
            for (int q = 0; q < 12; ++q) {
                const float x = px(rng), y = py(rng), tx = px(rng), ty = py(rng);
                const Ref want = ReferenceFind(x, y, tx, ty);
                const auto got = Astar::Find(x, y, tx, ty);
                ++compared;
                ASSERT_EQ(got.has_value(), want.path.has_value()) << x << "," << y << " -> " << tx << "," << ty;
                if (!got) continue;
                ++withPath;
                EXPECT_EQ(Points(*got), Points(*want.path)) << x << "," << y << " -> " << tx << "," << ty;
                // Answers given without a search have made 0 and no node count to compare.
                if (!got->empty() && want.made > 0) {
                    EXPECT_EQ(Astar::lastNodes, want.made);
                }
            }
        }
    EXPECT_GT(withPath, compared / 2);
}

// The bench's kind of map, smaller: rocks and two long walls open only near opposite edges,
// so the search fills most of the map and improves many open nodes on the way round.
mapfile::Grid DetourGrid(int32_t side) {
    mapfile::Grid g;
    g.cols = g.rows = side, g.width = g.height = side * 25;
    g.cells.assign(size_t(side) * size_t(side), 7);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> pct(0, 99);
    for (auto& v : g.cells)
        if (pct(rng) < 18) v = 6;
    // With side 160 the wall in column 53 is open only in rows 152 to 159 and the one in column
    // 106 only in rows 0 to 7, so the way goes down, then up, then down again.
    for (int32_t i = 0; i < side - 8; ++i) {
        g.cells[size_t(i) * size_t(side) + size_t(side / 3)] = 6;
        g.cells[size_t(side - 1 - i) * size_t(side) + size_t(2 * side / 3)] = 6;
    }
    // The long searches run between these two corners; a rock there would move the end to another
    // cell.
    g.cells[0] = g.cells.back() = 7;
    return g;
}

// A failed ASSERT leaves only this helper, and the calling test goes on with its next search.
void ExpectThePlainSearch(float x, float y, float tx, float ty) {
    const Ref want = ReferenceFind(x, y, tx, ty);
    const auto got = Astar::Find(x, y, tx, ty);
    ASSERT_EQ(got.has_value(), want.path.has_value()) << x << "," << y << " -> " << tx << "," << ty;
    if (!got) return;
    EXPECT_EQ(Points(*got), Points(*want.path)) << x << "," << y << " -> " << tx << "," << ty;
    if (!got->empty() && want.made > 0) EXPECT_EQ(Astar::lastNodes, want.made);
}

TEST_F(AstarReferenceTest, ALongDetourBehindTwoWallsGivesThePathOfThePlainSearch) {
    constexpr int32_t side = 160;
    Astar::Init(DetourGrid(side));
    const float from = 0.5f, to = float(side) - 0.5f;
    const Ref want = ReferenceFind(from, from, to, to);
    const auto got = Astar::Find(from, from, to, to);
    ASSERT_TRUE(want.path.has_value());
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(Points(*got), Points(*want.path));
    EXPECT_EQ(Astar::lastNodes, want.made);
    EXPECT_GT(want.made, side * side / 2);  // the detour really floods the map
}

// A flood past the search lists' first room (5000 entries) grows them; the searches after it,
// on the same grid and on the next map's, start from clean records.
TEST_F(AstarReferenceTest, SearchesAfterAFloodStartClean) {
    constexpr int32_t side = 200;
    Astar::Init(DetourGrid(side));
    const float from = 0.5f, to = float(side) - 0.5f;
    ExpectThePlainSearch(from, from, to, to);
    // Without a flood of this size the searches below would prove nothing about grown lists.
    ASSERT_GT(Astar::lastNodes, 20000);
    // The same search again meets the very cells the first one used, where leftover records would
    // show.
    ExpectThePlainSearch(from, from, to, to);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> p(0.0f, float(side));
    // The order in which the arguments draw their numbers is up to the compiler; the check holds
    // for any order, since both searches get the same values.
    for (int q = 0; q < 8; ++q) ExpectThePlainSearch(p(rng), p(rng), p(rng), p(rng));
    ExpectThePlainSearch(to, to, from, from);
    // On a map of 40 columns the same cell index means another place than on one of 200, so a
    // record kept from the old map would mislead the search.
    Astar::Init(RandomGrid(rng, 40, 30, 20, 1));
    std::uniform_real_distribution<float> px(0.0f, 40.0f), py(0.0f, 30.0f);
    for (int q = 0; q < 8; ++q) ExpectThePlainSearch(px(rng), py(rng), px(rng), py(rng));
}

}  // namespace
