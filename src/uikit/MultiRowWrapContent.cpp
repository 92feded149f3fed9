/*
 * Shows a long list with a limited set of cells by moving rows from one end to the other.
 * ResetChildPositions lays the children out and reports them; WrapContent later shifts whole rows
 * that are too far from the panel's centre, and UpdateItem turns a cell's position back into a
 * real index for onInitializeItem. The position is the only record of which item a cell stands
 * for, so moving cells by other means changes their index.
 */
#include "uikit/MultiRowWrapContent.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UICamera.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"

using namespace engine;

CORV_TYPE(MultiRowWrapContent, UIWrapContent, Field("RowNum", &MultiRowWrapContent::RowNum),
          Field("itemWidth", &MultiRowWrapContent::itemWidth));

void MultiRowWrapContent::ResetChildPositions() {
    bool h = horizontal();
    // A RowNum of 0 or less counts as 1, which keeps the divisions below valid.
    int per = std::max(1, RowNum);
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Transform* t = mChildren[i].get();
        // Vertical, with RowNum 3, itemSize 80 and itemWidth 100, child 4 gets row 1 and column 1
        // and so sits at (100, -80).
        int row = int(i) / per, col = int(i) % per;
        float z = t->localPosition().z;
        t->SetLocalPosition(h ? Vector3(float(row * itemSize), -float(col * itemWidth), z)
                              : Vector3(float(col * itemWidth), -float(row * itemSize), z));
        UpdateItem(*t, int(i));
    }
}

void MultiRowWrapContent::UpdateItem(Transform& item, int index) {
    if (!onInitializeItem) return;
    Vector3 p = item.localPosition();
    bool h = horizontal();
    // Reverses the layout: (100, -80) gives row 1, column 1 and real index 1 * 3 + 1 = 4. Rounding
    // absorbs small float errors in the position.
    int row = h ? int(std::lround(p.x / float(itemSize))) : int(std::lround(-p.y / float(itemSize)));
    int col = h ? int(std::lround(-p.y / float(std::max(1, itemWidth))))
                : int(std::lround(p.x / float(std::max(1, itemWidth))));
    // Called through a copy, so the callback may replace onInitializeItem while it runs.
    auto cb = onInitializeItem;
    cb(item.gameObject(), index, row * std::max(1, RowNum) + col);
}

void MultiRowWrapContent::WrapContent() {
    if (!mPanel || !mScroll || itemSize <= 0) return;
    PruneChildren();
    int per = std::max(1, RowNum);
    // Rounds up so that a part-filled last row counts: 7 cells at 3 per row make 3 rows.
    int rows = (int(mChildren.size()) + per - 1) / per;
    Transform& self = owner()->transformRef();
    float extents = float(itemSize) * float(rows) * 0.5f;
    auto corners = mPanel->worldCorners();
    for (auto& c : corners) c = self.InverseTransformPoint(c);
    Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
    bool h = horizontal();
    bool all = true;
    float lo = (h ? corners[0].x : corners[0].y) - float(itemSize);
    float hi = (h ? corners[2].x : corners[2].y) + float(itemSize);
    for (int r = 0; r < rows; ++r) {
        Transform* first = mChildren[size_t(r * per)].get();
        float along = h ? first->localPosition().x : first->localPosition().y;
        float c = h ? center.x : center.y;
        float distance = along - c;
        if (distance < -extents || distance > extents) {
            // A row jumps by the length of the whole set. With 3 rows of 80, extents is 120; with
            // the centre at y -200, the row at 0 is 200 away and moves to -240, real row 3, first
            // real index 9.
            float np = along + (distance < -extents ? 2 * extents : -2 * extents);
            int realRow = h ? int(std::lround(np / float(itemSize))) : int(std::lround(-np / float(itemSize)));
            int firstReal = realRow * per;
            // Equal bounds mean no limit, but rows before 0 are still refused. A refused row stays
            // put and clears all, which turns restrictWithinPanel on below.
            if (realRow >= 0 && (minIndex == maxIndex || (minIndex <= firstReal && firstReal <= maxIndex))) {
                for (int k = 0; k < per && r * per + k < int(mChildren.size()); ++k) {
                    Transform* t = mChildren[size_t(r * per + k)].get();
                    Vector3 pos = t->localPosition();
                    (h ? pos.x : pos.y) = np;
                    t->SetLocalPosition(pos);
                    UpdateItem(*t, r * per + k);
                }
            } else {
                all = false;
            }
        }
        if (cullContent) {
            for (int k = 0; k < per && r * per + k < int(mChildren.size()); ++k) {
                Transform* t = mChildren[size_t(r * per + k)].get();
                float d = h ? t->localPosition().x : t->localPosition().y;
                // Cells stay active up to one itemSize beyond the panel's edges. A pressed cell
                // keeps its state, so it is not switched off under the finger.
                if (!IsPressed(t->owner())) t->owner()->SetActive(d > lo && d < hi);
            }
        }
    }
    mScroll->restrictWithinPanel = !all;
    mScroll->InvalidateBounds();
}
