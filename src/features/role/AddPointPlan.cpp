/*
 * Writes a plan's name and shows or hides its lock marker, skipping widgets that are not bound.
 * IsLocked, IsSelect, Index and Selected are not touched here; the chooser sets those itself.
 */
#include "features/role/AddPointPlan.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(AddPointPlan, engine::Behaviour, Field("PlanName", &AddPointPlan::PlanName), Field("LockObj", &AddPointPlan::LockObj),
          Field("Selected", &AddPointPlan::Selected), Field("IsSelect", &AddPointPlan::IsSelect),
          Field("IsLocked", &AddPointPlan::IsLocked), Field("Index", &AddPointPlan::Index));

void AddPointPlan::SetPlan(const std::string& planName, bool isLock) {
    CORV_HOTFIX_HOOK(void, "__AddPointPlan__SetPlan_String_Boolean_Void__Delegate", this, planName, isLock);
    if (PlanName) PlanName->SetText(planName);
    if (LockObj) LockObj->SetActive(isLock);
}
