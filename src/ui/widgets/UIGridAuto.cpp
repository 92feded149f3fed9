/*
 * Lays out the listed children in one pass, carrying a running offset from item to item or
 * rounding each position to the cell raster, then springs or sets them there.
 */
#include "ui/widgets/UIGridAuto.h"

#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/SpringPosition.h"
#include "uikit/UIMath.h"

CORV_TYPE(UIGridAuto, UIGrid, engine::Field("spacing", &UIGridAuto::spacing));

void UIGridAuto::ResetPosition(const std::vector<engine::Ref<engine::Transform>>& list) {
    mReposition = false;
    float ox = 0, oy = 0;
    for (const auto& t : list) {
        if (!t) continue;
        const engine::Vector3 cur = t->localPosition();
        engine::Vector3 target{ox, oy, cur.z};
        if (arrangement == Arrangement::Vertical) {
            // The step is the size less spacing: height 50 and spacing 10 put the next item at
            // -40.
            oy -= UIMath::CalculateRelativeWidgetBounds(t.get()).size().y - spacing.y;
        } else if (arrangement == Arrangement::CellSnap) {
            // An axis whose cell size is not positive stays put. Width 200 takes x 290 to 200.
            target = cur;
            // Halves go to the even neighbour.
            if (cellWidth > 0) target.x = std::nearbyint(cur.x / cellWidth) * cellWidth;
            if (cellHeight > 0) target.y = std::nearbyint(cur.y / cellHeight) * cellHeight;
        } else {
            ox -= UIMath::CalculateRelativeWidgetBounds(t.get()).size().x - spacing.x;
        }
        const engine::Vector3 d = target - cur;
        // Compares the squared distance, so moves shorter than 0.01 are set directly.
        if (animateSmoothly && d.x * d.x + d.y * d.y + d.z * d.z >= 0.0001f) {
            auto sp = SpringPosition::Begin(t->gameObject(), target, 15);
            sp->updateScrollView = true;
            sp->ignoreTimeScale = true;
        } else {
            t->SetLocalPosition(target);
        }
    }
}
