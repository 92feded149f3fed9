#pragma once
// A grid that stacks its children by their measured sizes (towards negative x, or negative y
// when vertical) instead of fixed cells, or snaps them to the cell raster.
#include "engine/math/Vector2.h"
#include "uikit/UIGrid.h"

class UIGridAuto : public UIGrid {
public:
    UIGridAuto() {
        cellWidth = 200;
        cellHeight = 200;
    }
    engine::Vector2 spacing{0, 0};

protected:
    void ResetPosition(const std::vector<engine::Ref<engine::Transform>>& list) override;
};
