#pragma once
// Lists of template copies the compose pages grow on demand and never shrink.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "uikit/UIGrid.h"
#include "uikit/UITools.h"

namespace compose_ui {

// Copies of `templ` under `grid` until there are `count`; then every T under the grid, inactive
// ones included, in child order.
template <class T>
void GrowCells(std::vector<engine::Ref<T>>& cells, engine::Ref<engine::GameObject> templ, engine::Ref<UIGrid> grid,
               size_t count) {
    if (cells.size() >= count || !templ || !grid) return;
    for (size_t i = cells.size(); i < count; ++i) UITools::AddChild(grid->gameObject(), templ)->SetActive(true);
    cells = grid->gameObject()->template GetComponentsInChildren<T>(true);
}

template <class T>
void Show(const engine::Ref<T>& r, bool show) {
    if (r) r->gameObject()->SetActive(show);
}

}  // namespace compose_ui
