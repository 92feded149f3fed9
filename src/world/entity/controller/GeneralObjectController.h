#pragma once
// A world object whose behaviour is extended by pluggable components (the boss grave marker,
// components defined by the script layer). Each hook of the object walks the components that
// carry its event flag: set-up and death run after the default, removal before it; model
// show/hide, name display and the per-frame update replace the default when any component
// asks for them; the shield and funny-idle questions take the first flagged answer.
#include <cstdint>
#include <string>

#include "hotfix/manager/GeneralComponents.h"
#include "world/entity/controller/BaseController.h"

class GeneralObjectController;

class GeneralObjectControllerComponentBase : public ILH::GeneralEntityComponentBase {
public:
    static constexpr uint32_t EF_OnDeath = 256;
    static constexpr uint32_t EF_OnShowHideCoreModel = 512;
    static constexpr uint32_t EF_OnSetCanShowName = 1024;
    static constexpr uint32_t EF_OnShiedStateEnter = 2048;
    static constexpr uint32_t EF_OnShieldStateExit = 4096;
    static constexpr uint32_t EF_HasFunnyIdle = 8192;
    static constexpr uint32_t EF_OnLateUpdateMove = 16384;

    GeneralObjectControllerComponentBase(GeneralObjectController* controller, uint32_t eventFlags, std::string name);

    // The owner, null when it is not a general object controller.
    GeneralObjectController* controller() const;

    void OnUpdate() override {}
    virtual void OnDeath(int type, int deadEffectID, const std::string& attackFigherID) {}
    virtual void OnShowHideCoreModel(bool flag) {}
    virtual void OnSetCanShowName(bool flag) {}
    virtual bool OnShiedStateEnter() { return true; }
    virtual bool OnShieldStateExit() { return true; }
    virtual bool HasFunnyIdle() { return false; }
    virtual void OnLateUpdateMove() {}

private:
    GeneralObjectController* owner_;
};

class GeneralObjectController : public BaseController {
public:
    ILH::GeneralComponentManager& CompMgr() { return compMgr; }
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
