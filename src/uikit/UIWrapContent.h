#pragma once
// An endless list on a scroll view's content: a fixed set of children, itemSize apart, that
// jump to the other end as they leave the clip region. Each child that gets a new place is
// reported with its wrap index (its position in the sorted child list) and its real index:
// round(x / itemSize) for a horizontal view, round(y / itemSize) for a vertical one (so real
// indexes run 0, -1, -2, ... downwards). With minIndex < maxIndex children only move within
// that range of real indexes.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"

class UIPanel;
class UIScrollView;

class UIWrapContent : public engine::Behaviour {
public:
    using OnInitializeItem = std::function<void(engine::Ref<engine::GameObject> go, int wrapIndex, int realIndex)>;

    int itemSize = 100;
    bool cullContent = true;
    int minIndex = 0;
    int maxIndex = 0;
    bool hideInactive = false;
    OnInitializeItem onInitializeItem;

    // Sorts the children by their place along the scroll direction, then lays them out anew.
    virtual void SortBasedOnScrollMovement();
    virtual void SortAlphabetically();
    // Moves children that left the visible range to the other end.
    virtual void WrapContent();

    void Start() override;
    void OnDisable() override;

protected:
    virtual void ResetChildPositions();
    virtual void UpdateItem(engine::Transform& item, int index);
    bool CacheScrollView();
    bool horizontal() const;

    std::vector<engine::Ref<engine::Transform>> mChildren;
    engine::Ref<UIPanel> mPanel;
    engine::Ref<UIScrollView> mScroll;
    bool mFirstTime = false;
};

// A wrap content whose rows hold RowNum cells each (rows scroll; cells sit itemWidth apart
// across). Reports each cell of a moved row with its wrap index (position in the child list)
// and its real index: row x RowNum + column, rows counted 0, 1, 2, ... along the scroll
// direction. With minIndex < maxIndex, rows move only while their first real index lies in
// [minIndex, maxIndex].
class MultiRowWrapContent : public UIWrapContent {
public:
    int RowNum = 1;
    int itemWidth = 100;

    void WrapContent() override;

protected:
    void ResetChildPositions() override;
    void UpdateItem(engine::Transform& item, int index) override;
};
