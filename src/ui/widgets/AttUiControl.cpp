/*
 * Collects the icon, labels and arrow of each row into arrays that run parallel to Objs, so that
 * index i means the same row in each. Init does this once, from Awake or from the first caller
 * that needs the arrays; SetDrag returns the scroll view to its start.
 */
#include "ui/widgets/AttUiControl.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

// The part arrays are not registered, as Init derives them from Objs.
CORV_TYPE(AttUiControl, engine::Behaviour, engine::Field("Objs", &AttUiControl::Objs),
          engine::Field("Colors", &AttUiControl::Colors), engine::Field("ScrollView", &AttUiControl::ScrollView));

namespace {
// Looks at direct children only and returns the first exact match.
engine::Ref<engine::Transform> Child(const engine::Ref<engine::GameObject>& row, std::string_view name) {
    if (!row) return {};
    auto tf = row->transform();
    for (int i = 0; i < tf->childCount(); ++i) {
        auto c = tf->GetChild(i);
        if (c && c->gameObject()->name() == name) return c;
    }
    return {};
}
}  // namespace

void AttUiControl::Init() {
    CORV_HOTFIX_HOOK(void, "__AttUiControl__Init_Void__Delegate", this);
    if (!_first) return;
    // Cleared before the check for rows, so Objs must be filled before the first Init.
    _first = false;
    if (Objs.empty()) return;
    const size_t n = Objs.size();
    AttIcons.assign(n, {});
    CurAtts.assign(n, {});
    NextAtts.assign(n, {});
    NextArrow.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
        if (auto c = Child(Objs[i], "AttIcon")) AttIcons[i] = c->gameObject()->GetComponent<UISprite>();
        if (auto c = Child(Objs[i], "CurAtt")) CurAtts[i] = c->gameObject()->GetComponent<UILabel>();
        if (auto c = Child(Objs[i], "NextAtt")) NextAtts[i] = c->gameObject()->GetComponent<UILabel>();
        if (auto c = Child(Objs[i], "NextArrow")) NextArrow[i] = c->gameObject();
    }
}

void AttUiControl::SetDrag() {
    CORV_HOTFIX_HOOK(void, "__AttUiControl__SetDrag_Void__Delegate", this);
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}
