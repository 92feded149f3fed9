#pragma once
// A world object whose behaviour is extended by pluggable components (the boss grave marker,
// components defined by the script layer). Each hook of the object walks the components that
// carry its event flag: set-up and death run after the default, removal before it; model
// show/hide, name display and the per-frame update replace the default when any component
// asks for them; the shield and funny-idle questions take the first flagged answer.
#include <cstdint>
#include <string>

#include "hotfix/Hook.h"
#include "hotfix/manager/GeneralComponents.h"
#include "hotfix/manager/GeneralObjectControllerComponentBase.h"
#include "world/entity/controller/BaseController.h"

class GeneralObjectController : public BaseController {
public:
    ILH::GeneralComponentManager& CompMgr() {
        CORV_HOTFIX_HOOK(ILH::GeneralComponentManager&,
                         "__GeneralObjectController__get_CompMgr_GeneralComponentManager__Delegate", this);
        return compMgr;
    }
    // The "MainComponent" when it is of this kind, else null.
    GeneralObjectControllerComponentBase* Main();

    void InitComponents() override;
    void OnDeath(int type, int deadEffectID, const std::string& attackFigherID) override;
    void RemoveFromScene() override;
    void ShowHideCoreModel(bool flag) override;
    void SetCanShowName(bool flag) override;
    void UpdateController() override;
    bool OnShiedStateEnter() override;
    bool OnShieldStateExit() override;
    bool HasFunnyIdle() const override;

    ILH::GeneralComponentManager compMgr;

private:
    // Every component of this kind that carries the flag, in list order.
    template <class Op>
    bool Each(uint32_t flag, Op op);
};
