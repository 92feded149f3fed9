#pragma once
#include "uikit/UIWrapContent.h"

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
