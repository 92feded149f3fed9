/*
 * Lets the components attached to a world object add to, or stand in for, the default reactions of
 * BaseController. The overrides hand an event flag and a small callback to one shared walk, Each,
 * which runs the callback on components carrying that flag and reports whether it met one. For
 * some events that report decides whether the base version still runs. The callback's own return
 * value steers the walk: true goes on to the next component, false ends it, which is how a
 * question gets a single answer.
 */
#include "world/entity/controller/GeneralObjectController.h"

#include "engine/object/TypeRegistry.h"

CORV_TYPE(GeneralObjectController, BaseController);

// The cast gives null both for a missing component and for one of another kind, so callers must
// test the result.
GeneralObjectControllerComponentBase* GeneralObjectController::Main() {
    CORV_HOTFIX_HOOK(GeneralObjectControllerComponentBase*,
                     "__GeneralObjectController__Main_GeneralObjectControllerComponentBase__Delegate", this);
    return dynamic_cast<GeneralObjectControllerComponentBase*>(compMgr.GetComp(ILH::GeneralComponentManager::MainCompName));
}

// The result says whether a flagged component was found, not what op returned: a walk that op
// stops at once still yields true.
template <class Op>
bool GeneralObjectController::Each(uint32_t flag, Op op) {
    bool any = false;
    // The list may change under a component's call: walk by index, holding each one alive.
    auto& comps = compMgr.Comps();
    // The size is read again on each pass, so a component appended during a callback is visited in
    // the same walk.
    for (size_t i = 0; i < comps.size(); ++i) {
        // This copy of the shared pointer keeps the component alive if its own callback takes it
        // out of the list.
        std::shared_ptr<ILH::GeneralEntityComponentBase> c = comps[i];
        auto* g = dynamic_cast<GeneralObjectControllerComponentBase*>(c.get());
        if (!g || !g->HasEventFlag(flag)) continue;
        any = true;
        if (!op(*g)) break;
    }
    return any;
}

void GeneralObjectController::InitComponents() {
    CORV_HOTFIX_HOOK(void, "__GeneralObjectController__InitComponents_Void__Delegate", this);
    BaseController::InitComponents();
    // The base set-up has finished by now, so OnAwake can build on it.
    Each(ILH::GeneralEntityComponentBase::EF_OnAwake, [](auto& c) { c.OnAwake(); return true; });
}

void GeneralObjectController::OnDeath(int type, int deadEffectID, const std::string& attackFigherID) {
    CORV_HOTFIX_HOOK(void, "__GeneralObjectController__OnDeath_Int32_Int32_String_Void__Delegate", this, type,
                     deadEffectID, attackFigherID);
    BaseController::OnDeath(type, deadEffectID, attackFigherID);
    Each(GeneralObjectControllerComponentBase::EF_OnDeath, [&](auto& c) {
        c.OnDeath(type, deadEffectID, attackFigherID);
        return true;
    });
}

void GeneralObjectController::RemoveFromScene() {
    CORV_HOTFIX_HOOK(void, "__GeneralObjectController__RemoveFromScene_Void__Delegate", this);
    // Components are told first, while the base class has not yet started to take the object out
    // of the scene.
    Each(ILH::GeneralEntityComponentBase::EF_OnDestroy, [](auto& c) { c.OnDestroy(); return true; });
    BaseController::RemoveFromScene();
}

void GeneralObjectController::ShowHideCoreModel(bool flag) {
    CORV_HOTFIX_HOOK(void, "__GeneralObjectController__ShowHideCoreModel_Boolean_Void__Delegate", this, flag);
    // One flagged component is enough to suppress the base version, so that component must do the
    // showing or hiding itself.
    if (!Each(GeneralObjectControllerComponentBase::EF_OnShowHideCoreModel, [&](auto& c) {
            c.OnShowHideCoreModel(flag);
            return true;
        }))
        BaseController::ShowHideCoreModel(flag);
}

void GeneralObjectController::SetCanShowName(bool flag) {
    CORV_HOTFIX_HOOK(void, "__GeneralObjectController__SetCanShowName_Boolean_Void__Delegate", this, flag);
    if (!Each(GeneralObjectControllerComponentBase::EF_OnSetCanShowName, [&](auto& c) {
            c.OnSetCanShowName(flag);
            return true;
        }))
        BaseController::SetCanShowName(flag);
}

void GeneralObjectController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__GeneralObjectController__UpdateController_Void__Delegate", this);
    // A component with EF_OnUpdate takes over the whole frame step; the base update then does not
    // run for this object.
    if (!Each(ILH::GeneralEntityComponentBase::EF_OnUpdate, [](auto& c) { c.OnUpdate(); return true; }))
        BaseController::UpdateController();
}

bool GeneralObjectController::OnShiedStateEnter() {
    CORV_HOTFIX_HOOK(bool, "__GeneralObjectController__OnShiedStateEnter_Boolean__Delegate", this);
    bool answer = true;
    if (Each(GeneralObjectControllerComponentBase::EF_OnShiedStateEnter, [&](auto& c) {
            answer = c.OnShiedStateEnter();
            // Returning false stops at the first flagged component, so list order decides whose
            // answer counts.
            return false;
        }))
        return answer;
    return BaseController::OnShiedStateEnter();
}

bool GeneralObjectController::OnShieldStateExit() {
    CORV_HOTFIX_HOOK(bool, "__GeneralObjectController__OnShieldStateExit_Boolean__Delegate", this);
    bool answer = true;
    if (Each(GeneralObjectControllerComponentBase::EF_OnShieldStateExit, [&](auto& c) {
            answer = c.OnShieldStateExit();
            return false;
        }))
        return answer;
    return BaseController::OnShieldStateExit();
}

bool GeneralObjectController::HasFunnyIdle() const {
    CORV_HOTFIX_HOOK(bool, "__GeneralObjectController__HasFunnyIdle_Boolean__Delegate", this);
    bool answer = false;
    // Each is not const because it hands out components that may be changed, hence the cast in
    // this const query.
    if (const_cast<GeneralObjectController*>(this)->Each(GeneralObjectControllerComponentBase::EF_HasFunnyIdle,
                                                          [&](auto& c) {
                                                              answer = c.HasFunnyIdle();
                                                              return false;
                                                          }))
        return answer;
    return BaseController::HasFunnyIdle();
}
