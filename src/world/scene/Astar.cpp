#include "world/scene/Astar.h"

#include <cmath>

#include "hotfix/Hook.h"
#include "world/scene/MapFileFormat.h"

void Astar::Init(const mapfile::Grid& grid) {
    _width = grid.width;
    _height = grid.height;
    _col = grid.cols;
    _row = grid.rows;
    ListBlock.assign(static_cast<size_t>(_row), {});
    for (int32_t r = 0; r < _row; ++r) {
        const auto* start = grid.cells.data() + size_t(r) * size_t(_col);
        ListBlock[size_t(r)].assign(start, start + _col);
    }
    labels_.clear();
}

void Astar::Clear() {
    _width = _height = _col = _row = 0;
    ListBlock.clear();
    labels_.clear();
}

int32_t Astar::CellAt(int32_t c, int32_t r) {
    if (c < 0 || r < 0 || c >= _col || r >= _row || size_t(r) >= ListBlock.size()) return -1;
    return ListBlock[size_t(r)][size_t(c)];
}

bool Astar::IsBlock(float x_, float y_, float scale_) {
    CORV_HOTFIX_HOOK(bool, "__Astar__IsBlock_Single_Single_Single_Boolean__Delegate", nullptr, x_, y_, scale_);
    const int32_t v = CellAt(static_cast<int32_t>(x_ * scale_), static_cast<int32_t>(y_ * scale_));
    return v < 0 || (v & BlockMask) == 0;
}

bool Astar::IsFish(int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(bool, "__Astar__IsFish_Int32_Int32_Boolean__Delegate", nullptr, x, y);
    const int32_t v = CellAt(x / Size, y / Size);
    return v >= 0 && (v & FishMask) == 0;
}

bool Astar::IsSwimArea(int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(bool, "__Astar__IsSwimArea_Int32_Int32_Boolean__Delegate", nullptr, x, y);
    const int32_t v = CellAt(x / Size, y / Size);
    return v >= 0 && (v & SwimMask) == 0;
}

int32_t Astar::CellIndex(engine::Vector2 world) {
    const float sx = world.x * Scale, sy = world.y * Scale;
    if (!(sx >= 0.0f) || !(sy >= 0.0f)) return -1;
    const int32_t c = static_cast<int32_t>(sx) / Size, r = static_cast<int32_t>(sy) / Size;
    const int32_t v = CellAt(c, r);
    if (v < 0 || (v & BlockMask) == 0) return -1;
    return r * _col + c;
}

void Astar::Label() {
    const size_t n = size_t(_col) * size_t(_row);
    labels_.assign(n, 0);
    std::vector<int32_t> todo;
    int32_t next = 0;
    for (size_t i = 0; i < n; ++i) {
        if (labels_[i] != 0 || (ListBlock[i / size_t(_col)][i % size_t(_col)] & BlockMask) == 0) continue;
        ++next;
        labels_[i] = next;
        todo.assign(1, static_cast<int32_t>(i));
        while (!todo.empty()) {
            const int32_t cur = todo.back();
            todo.pop_back();
            const int32_t c0 = cur % _col, r0 = cur / _col;
            for (int32_t dr = -1; dr <= 1; ++dr)
                for (int32_t dc = -1; dc <= 1; ++dc) {
                    const int32_t v = CellAt(c0 + dc, r0 + dr);
                    if (v < 0 || (v & BlockMask) == 0) continue;
                    const size_t j = size_t(r0 + dr) * size_t(_col) + size_t(c0 + dc);
                    if (labels_[j] != 0) continue;
                    labels_[j] = next;
                    todo.push_back(static_cast<int32_t>(j));
                }
        }
    }
}

bool Astar::IsReachable(engine::Vector2 start, engine::Vector2 end) {
    CORV_HOTFIX_HOOK(bool, "__Astar__IsReachable_Vector2_Vector2_Boolean__Delegate", nullptr, start, end);
    if (reachableOverride) return reachableOverride(start, end);
    const int32_t a = CellIndex(start), b = CellIndex(end);
    if (a < 0 || b < 0) return false;
    if (labels_.empty()) Label();
    return labels_[size_t(a)] == labels_[size_t(b)];
}
