#include "features/lottery/EggBall.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenPath.h"

CORV_TYPE(EggBall, engine::Behaviour, engine::Field("paths", &EggBall::paths), engine::Field("Speed", &EggBall::Speed),
          engine::Field("Time", &EggBall::Time));

void EggBall::MoveOnce() {
    CORV_HOTFIX_HOOK(void, "__EggBall__MoveOnce_Void__Delegate", this);
    std::vector<engine::Vector3> points;
    for (const engine::Ref<engine::Transform>& p : paths)
        if (p) points.push_back(p->position());
    // A ball still moving keeps its first move: the second one is a tween of its own, and each
    // ends in its own OnComplete.
    engine::Ref<TweenPath> tween = TweenPath::BeginAnother(gameObject(), points, Speed, Time);
    if (!tween) return;
    engine::Ref<EggBall> self(this);
    tween->SetOnFinished(EventDelegate([self] {
        if (self) self->OnComplete();
    }));
}

void EggBall::OnComplete() {
    CORV_HOTFIX_HOOK(void, "__EggBall__OnComplete_Void__Delegate", this);
    if (MoveOnceDone) MoveOnceDone();
}
