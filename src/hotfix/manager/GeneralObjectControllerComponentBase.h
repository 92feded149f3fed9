#pragma once
// The base of a world object's components (the components of a component-driven world
// object): the entity component with the world object's extra notifications. Only what the
// hot-fix bridge's script components need so far; the component-driven world object itself
// comes with the world objects.
#include <cstdint>
#include <string>

#include "hotfix/manager/GeneralComponents.h"

class GeneralObjectControllerComponentBase : public ILH::GeneralEntityComponentBase {
public:
    static constexpr std::uint32_t EF_OnDeath = 256;
    static constexpr std::uint32_t EF_OnShowHideCoreModel = 512;
    static constexpr std::uint32_t EF_OnSetCanShowName = 1024;
    static constexpr std::uint32_t EF_OnShiedStateEnter = 2048;
    static constexpr std::uint32_t EF_OnShieldStateExit = 4096;
    static constexpr std::uint32_t EF_HasFunnyIdle = 8192;
    static constexpr std::uint32_t EF_OnLateUpdateMove = 16384;

    using GeneralEntityComponentBase::GeneralEntityComponentBase;
    GeneralObjectControllerComponentBase() : GeneralEntityComponentBase(nullptr, 0, "") {}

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
};
