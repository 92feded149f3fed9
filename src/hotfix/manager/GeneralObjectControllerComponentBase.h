#pragma once
// The base of a world object's components (the components of a component-driven world
// object): the entity component with the world object's extra notifications. The
// component-driven world object itself (GeneralObjectController) lives with the world objects;
// script components (the hot-fix bridge) and compiled ones share this one base.
#include <cstdint>
#include <string>
#include <utility>

#include "hotfix/Hook.h"
#include "hotfix/manager/GeneralComponents.h"

class GeneralObjectController;

class GeneralObjectControllerComponentBase : public ILH::GeneralEntityComponentBase {
public:
    static constexpr std::uint32_t EF_OnDeath = 256;
    static constexpr std::uint32_t EF_OnShowHideCoreModel = 512;
    static constexpr std::uint32_t EF_OnSetCanShowName = 1024;
    static constexpr std::uint32_t EF_OnShiedStateEnter = 2048;
    static constexpr std::uint32_t EF_OnShieldStateExit = 4096;
    static constexpr std::uint32_t EF_HasFunnyIdle = 8192;
    static constexpr std::uint32_t EF_OnLateUpdateMove = 16384;

    GeneralObjectControllerComponentBase() : GeneralEntityComponentBase(nullptr, 0, "") {}
    // A component of a world object: the object is its owner.
    GeneralObjectControllerComponentBase(GeneralObjectController* controller, std::uint32_t eventFlags,
                                         std::string name)
        : GeneralEntityComponentBase(static_cast<void*>(controller), eventFlags, std::move(name)),
          owner_(controller) {}

    // The owner, null when it is not a general object controller.
    GeneralObjectController* controller() const {
        return owner_;
    }
    // Points the component at the world object that owns it (null: its owner is of another
    // kind), for a component whose owner is set after its construction (the script ones).
    void SetController(GeneralObjectController* controller) {
        owner_ = controller;
    }

    void OnUpdate() override {}

    virtual void OnDeath(int type, int deadEffectID, const std::string& attackFigherID) {
        (void)type;
        (void)deadEffectID;
        (void)attackFigherID;
    }
    virtual void OnShowHideCoreModel(bool flag) { (void)flag; }
    virtual void OnSetCanShowName(bool flag) { (void)flag; }
    virtual bool OnShiedStateEnter() { return true; }
    virtual bool OnShieldStateExit() { return true; }
    virtual bool HasFunnyIdle() { return false; }
    virtual void OnLateUpdateMove() {}

private:
    GeneralObjectController* owner_ = nullptr;
};
