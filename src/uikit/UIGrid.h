#pragma once
// Places the children of its object in fixed cells: rows (Horizontal), columns (Vertical) or
// snapped to the cell raster (CellSnap), `maxPerLine` per line (0: one line), then shifted so
// the block's pivot lies on the grid's origin. Repositions at its first frame, when asked at
// once (Reposition) or after the next update (repositionNow).
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "uikit/UIPivot.h"
#include "uikit/UIWidgetContainer.h"

class UIPanel;

class UIGrid : public UIWidgetContainer {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1, CellSnap = 2 };
    using Sorting = UIWidgetContainer::Sorting;

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool keepWithinPanel = false;
    std::function<void()> onReposition;
    CustomSort onCustomSort;

    bool repositionNow() const { return false; }
    void SetRepositionNow(bool v);

    // The children that take part, in placing order.
    std::vector<engine::Ref<engine::Transform>> GetChildList();
    // The same into `out` (cleared first, its room kept).
    void GetChildListInto(std::vector<engine::Ref<engine::Transform>>& out);
    engine::Ref<engine::Transform> GetChild(int index);
    int GetIndex(const engine::Transform& t);
    void AddChild(engine::Ref<engine::Transform> t, bool sort = true);
    bool RemoveChild(engine::Ref<engine::Transform> t);

    virtual void Reposition();
    void ConstrainWithinPanel();

    void Start() override;
    void Update() override;

protected:
    virtual void Sort(std::vector<engine::Ref<engine::Transform>>& list);
    // Places the listed children.
    virtual void ResetPosition(const std::vector<engine::Ref<engine::Transform>>& list);
    void Init();

    bool mReposition = false;
    bool mInitDone = false;
    engine::Ref<UIPanel> mPanel;

private:
    // What a reposition works with, kept so that its room is reused (a reposition started
    // inside another works with its own).
    std::vector<engine::Ref<engine::Transform>> mChildScratch;
    std::vector<engine::Vector3> mTargetScratch;
    bool mRepositioning = false;
    bool mPlacing = false;
};
