/*
 * Blends an object's local scale between two vectors and can ask a UITable to lay itself out again
 * at each step.
 */
#include "uikit/TweenScale.h"

#include "engine/object/Transform.h"
#include "uikit/UITable.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(TweenScale, UITweener, Field("from", &TweenScale::from), Field("to", &TweenScale::to),
          Field("updateTable", &TweenScale::updateTable));

Vector3 TweenScale::value() const { return owner()->transformRef().localScale(); }

void TweenScale::SetValue(Vector3 v) { owner()->transformRef().SetLocalScale(v); }

void TweenScale::OnUpdate(float f, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, f));
    // The table is flagged after the new scale is set, and looked up only when updateTable asks
    // for it.
    if (updateTable)
        if (auto table = owner()->GetComponentInParent<UITable>()) table->SetRepositionNow(true);
}

Ref<TweenScale> TweenScale::Begin(Ref<GameObject> go, float duration, Vector3 scale) {
    return BeginFromCurrent<TweenScale>(go, duration, scale);
}
