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
    void OnDestroy() override;

protected:
    virtual void ResetChildPositions();
    virtual void UpdateItem(engine::Transform& item, int index);
    bool CacheScrollView();
    bool horizontal() const;
    // Culling leaves the object under the finger alone.
    static bool IsPressed(const engine::GameObject* go);
    // Drops destroyed children (they may go at any time).
    void PruneChildren();

    std::vector<engine::Ref<engine::Transform>> mChildren;
    engine::Ref<UIPanel> mPanel;
    int clipMoveId_ = 0;  // our clip-move listener on mPanel
    engine::Ref<UIScrollView> mScroll;
    bool mFirstTime = false;
};
