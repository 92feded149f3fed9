#pragma once
// Places children of different sizes in columns and rows: a column is as wide as its widest
// child and a row as tall as its tallest; each child sits in its cell as cellAlignment says,
// inset by padding, and the block is then shifted so that its pivot lies on the origin.
#include <functional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "uikit/UIPivot.h"
#include "uikit/UIWidgetContainer.h"

class UIPanel;

class UITable : public UIWidgetContainer {
public:
    enum class Direction { Down = 0, Up = 1 };
    using Sorting = UIWidgetContainer::Sorting;

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    UIPivot cellAlignment = UIPivot::TopLeft;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    engine::Vector2 padding;
    std::function<void()> onReposition;
    CustomSort onCustomSort;

    bool repositionNow() const { return false; }
    void SetRepositionNow(bool v);

    std::vector<engine::Ref<engine::Transform>> GetChildList();
    virtual void Reposition();

    void Start() override;
    void LateUpdate() override;

protected:
    virtual void Init();
    // Measures a child (box in its own space).
    virtual engine::Bounds MeasureChild(engine::Transform& child);
    void RepositionVariableSize(const std::vector<engine::Ref<engine::Transform>>& children);

    bool mReposition = false;
    bool mInitDone = false;
    engine::Ref<UIPanel> mPanel;
};
