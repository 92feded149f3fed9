/*
 * Runs the plan chooser: SetBg lays out and names the plans, SetSelectType marks the current one,
 * and hover and click handlers wired in Awake do the rest. Hovering moves the selection marker
 * locally, and a click on the marked plan sends its Index and closes the chooser. The caption
 * changes only in SetSelectType, not on hover or click.
 */
#include "features/role/AddPointPlanControl.h"

#include <string>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/AddPointPlan.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(AddPointPlanControl, engine::Behaviour, Field("Plans", &AddPointPlanControl::Plans),
          Field("CurPlanLabel", &AddPointPlanControl::CurPlanLabel), Field("EachHeight", &AddPointPlanControl::EachHeight),
          Field("Bg", &AddPointPlanControl::Bg), Field("BoxGameObject", &AddPointPlanControl::BoxGameObject));

namespace {
// Sets the flag and the visible marker together; OnClick and OnHowver decide by the flag, so the
// two must not drift apart.
void ShowMarker(AddPointPlan& p, bool on) {
    p.IsSelect = on;
    if (p.Selected) p.Selected->SetActive(on);
}
}  // namespace

void AddPointPlanControl::Awake() {
    CORV_HOTFIX_HOOK(void, "__AddPointPlanControl__Awake_Void__Delegate", this);
    engine::Ref<AddPointPlanControl> self(this);
    for (const engine::Ref<AddPointPlan>& plan : Plans) {
        if (!plan) continue;
        auto listener = UIEventListener::Get(plan->gameObject());
        listener->onHover = [self](engine::Ref<engine::GameObject> go, bool state) {
            if (self) self->OnHowver(go, state);
        };
        listener->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClick(go);
        };
    }
    if (BoxGameObject)
        UIEventListener::Get(BoxGameObject)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->Close(go);
        };
}

AddPointPlan* AddPointPlanControl::PlanOf(const engine::Ref<engine::GameObject>& go) const {
    CORV_HOTFIX_HOOK(AddPointPlan*, "__AddPointPlanControl__PlanOf_GameObject_AddPointPlan__Delegate", this, go);
    if (!go) return nullptr;
    // Listeners report the object that was hit, so the plan is found by comparing objects; an
    // unknown object gives null, which callers check.
    for (const engine::Ref<AddPointPlan>& p : Plans)
        if (p && p->gameObject() == go) return p.get();
    return nullptr;
}

void AddPointPlanControl::SetBg(int32_t count, int32_t openCount) {
    CORV_HOTFIX_HOOK(void, "__AddPointPlanControl__SetBg_Int32_Int32_Void__Delegate", this, count, openCount);
    // With the default EachHeight of 35, three plans give a height of 105.
    if (Bg) Bg->SetHeight(EachHeight * count);
    for (size_t i = 0; i < Plans.size(); ++i) {
        AddPointPlan* p = Plans[i].get();
        if (!p) continue;
        const int32_t index = int32_t(i);
        p->gameObject()->SetActive(index < count);
        p->Index = index;
        // Plans from openCount on are locked: with count 3 and openCount 2, the plan at index 2 is
        // visible but locked.
        p->IsLocked = index >= openCount;
        // Text keys count from 1, so index 0 uses "Scheme1".
        p->SetPlan(UIUtility::GetBagPadStr("Scheme" + std::to_string(index + 1)), p->IsLocked);
    }
}

void AddPointPlanControl::SetSelectType(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__AddPointPlanControl__SetSelectType_Int32_Void__Delegate", this, type);
    if (type < 0 || size_t(type) >= Plans.size() || !Plans[size_t(type)]) {
        // A plan the chooser does not list: none is marked, the caption stays.
        engine::LogWarningF("attribute plans: plan {} is not among the {} listed", type, Plans.size());
        return;
    }
    AddPointPlan& p = *Plans[size_t(type)];
    ShowMarker(p, true);
    // The caption copies the text SetBg wrote into the plan, so SetBg has to run first.
    if (CurPlanLabel && p.PlanName) CurPlanLabel->SetText(p.PlanName->text());
}

void AddPointPlanControl::OnHowver(engine::Ref<engine::GameObject> plan, bool state) {
    CORV_HOTFIX_HOOK(void, "__AddPointPlanControl__OnHowver_GameObject_Boolean_Void__Delegate", this, plan, state);
    AddPointPlan* hovered = PlanOf(plan);
    if (!hovered || hovered->IsLocked) return;
    // Entering a plan clears the marker of the others. They are told apart by object name, so
    // plans need distinct names.
    if (state)
        for (const engine::Ref<AddPointPlan>& p : Plans)
            if (p && p->gameObject()->name() != plan->name()) ShowMarker(*p, false);
    ShowMarker(*hovered, state);
    if (state) return;
    // The hover ended with nothing chosen: the plan it left stays chosen.
    for (const engine::Ref<AddPointPlan>& p : Plans)
        if (p && p->IsSelect) return;
    ShowMarker(*hovered, true);
}

void AddPointPlanControl::OnClick(engine::Ref<engine::GameObject> plan) {
    CORV_HOTFIX_HOOK(void, "__AddPointPlanControl__OnClick_GameObject_Void__Delegate", this, plan);
    AddPointPlan* p = PlanOf(plan);
    // A plan must have been marked, by hover or by SetSelectType, before a click on it counts.
    if (!p || p->IsLocked || !p->IsSelect) return;
    CServicesPlayer::SendAttPoint(3, nullptr, p->Index);
    Close(plan);
}

void AddPointPlanControl::Close(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__AddPointPlanControl__Close_GameObject_Void__Delegate", this, go);
    // Hides the parent object, so whatever else sits under that parent disappears with the
    // chooser.
    if (engine::Ref<engine::Transform> parent = transform()->parent()) parent->gameObject()->SetActive(false);
}
