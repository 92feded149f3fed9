#pragma once
// Lays out children of different sizes in a table: columns as wide as their widest child,
// rows as tall as their tallest, the block shifted to a pivot. A child with a clipping panel
// (a scrolling area in a row) counts at its clip size, or at its content size when that fits
// (isControlPanel off).
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "uikit/UIPivot.h"
#include "uikit/UIWidgetContainer.h"

class UIPanel;

class ItemTable : public UIWidgetContainer {
public:
    enum class Direction { Down = 0, Up = 1 };
    using OnReposition = std::function<void()>;

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    UIPivot cellAlignment = UIPivot::TopLeft;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    bool isControlPanel = true;
    engine::Vector2 padding{0, 0};
    OnReposition onReposition;
    CustomSort onCustomSort;

    // Setting true runs one layout after this frame's updates; false does nothing.
    void SetRepositionNow(bool value);
    std::vector<engine::Ref<engine::Transform>> GetChildList();
    virtual void Sort(std::vector<engine::Ref<engine::Transform>>& list);
    virtual void Init();
    void Start() override;
    void LateUpdate() override;
    virtual void Reposition();
    void RepositionVariableSize(const std::vector<engine::Ref<engine::Transform>>& children);
    // Sum of the heights of the widgets on t's direct children.
    static int GetChildHeight(const engine::Transform& t);

protected:
    // The children in mode's order; alphabetic is the culture-aware order of the names.
    std::vector<engine::Ref<engine::Transform>> Children(bool hideInactiveOnes, Sorting mode) const;

    engine::Ref<UIPanel> mPanel;
    bool mInitDone = false;
    bool mReposition = false;
};
