#pragma once
// A small component system that lets a scene manager get its logic from script classes:
// named components with event flags, a component manager, and the controller manager that
// notifies its components from the engine's callbacks.
#include <cstdint>
#include <map>
#include <unordered_set>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace ILH {

class GeneralControllerManager;

class GeneralEntityComponentBase {
public:
    static constexpr std::uint32_t EF_OnAwake = 1;
    static constexpr std::uint32_t EF_OnUpdate = 2;
    static constexpr std::uint32_t EF_OnLateUpdate = 4;
    static constexpr std::uint32_t EF_OnDestroy = 8;
    static constexpr std::uint32_t EF_OnDispose = 16;

    GeneralEntityComponentBase(void* owner, std::uint32_t eventFlags, std::string name);
    virtual ~GeneralEntityComponentBase();

    virtual void OnAwake() {}
    virtual void OnUpdate();
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnDispose() {}

    const std::string& Name() const { return name; }
    void* Owner() const { return owner; }
    bool HasEventFlag(std::uint32_t flag) const { return (flag & eventFlags) != 0; }
    void AddEventFlag(std::uint32_t flag) { eventFlags |= flag; }

    void* owner = nullptr;
    std::uint32_t eventFlags = 0;
    std::string name;
};

class GeneralComponentManager {
public:
    static constexpr const char* MainCompName = "MainComponent";
    using Comp = std::shared_ptr<GeneralEntityComponentBase>;

    std::vector<Comp>& Comps();
    GeneralEntityComponentBase* GetComp(const std::string& name);
    // The component in the list under that name (a second of the same name is not added).
    GeneralEntityComponentBase* AddComp(Comp component);
    void RemoveComp(const std::string& name);
    GeneralEntityComponentBase* MainComp();

    // Calls op on every component with the flag, re-reading the count at each step.
    template <class Op>
    void Notify(std::uint32_t flag, Op op) {
        for (std::size_t i = 0; i < comps_.size(); ++i) {
            Comp c = comps_[i];
            if (c && c->HasEventFlag(flag)) op(*c);
        }
    }

private:
    std::vector<Comp> comps_;
};

class GeneralControllerManagerComponentBase : public GeneralEntityComponentBase {
public:
    using GeneralEntityComponentBase::GeneralEntityComponentBase;
    GeneralControllerManagerComponentBase() : GeneralEntityComponentBase(nullptr, 0, "") {}
    void OnAwake() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnDestroy() override {}
    void OnDispose() override {}
    GeneralControllerManager* Manager() const;
    // The manager's table of world objects; none when the owner is no manager.
    std::map<std::string, engine::Ref<engine::Behaviour>>* Controllers() const;
};

// The scene manager of script-driven objects (world objects are keyed in `controllers` by
// its components, as handles: a world object owns itself and reads as gone once destroyed).
class GeneralControllerManager : public engine::Behaviour {
public:
    GeneralControllerManager();
    ~GeneralControllerManager() override;
    // Whether p is a live manager (a component's owner may be any object).
    static bool IsManager(const void* p);

    GeneralComponentManager& CompMgr() { return compMgr_; }
    std::map<std::string, engine::Ref<engine::Behaviour>>& Controllers() { return controllers_; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Dispose();

private:
    GeneralComponentManager compMgr_;
    std::map<std::string, engine::Ref<engine::Behaviour>> controllers_;
};

}  // namespace ILH
