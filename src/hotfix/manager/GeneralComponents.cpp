/*
 * Keeps a list of components keyed by name and passes an owning behaviour's life-cycle events on
 * to them. GeneralComponentManager adds, finds and removes the components, while
 * GeneralControllerManager forwards Awake, Update, LateUpdate, OnDestroy and Dispose through
 * Notify. Components hold their owner as a bare void*, so a process-wide set of live managers
 * decides whether that pointer may be cast back.
 */
#include "hotfix/manager/GeneralComponents.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

namespace ILH {

GeneralEntityComponentBase::GeneralEntityComponentBase(void* o, std::uint32_t flags, std::string n)
    : owner(o), eventFlags(flags), name(std::move(n)) {}
GeneralEntityComponentBase::~GeneralEntityComponentBase() = default;

// The base version logs on each call, so a component that receives updates should override it to
// keep the log quiet.
void GeneralEntityComponentBase::OnUpdate() { engine::LogInfo("GeneralEntityComponentBase OnUpdate"); }

std::vector<GeneralComponentManager::Comp>& GeneralComponentManager::Comps() {
    CORV_HOTFIX_HOOK(std::vector<GeneralComponentManager::Comp>&, "__GeneralComponentManager__get_Comps_List__Delegate",
                     this);
    return comps_;
}

GeneralEntityComponentBase* GeneralComponentManager::GetComp(const std::string& name) {
    CORV_HOTFIX_HOOK(GeneralEntityComponentBase*,
                     "__GeneralComponentManager__GetComp_String_GeneralEntityComponentBase__Delegate", this, name);
    for (auto& c : comps_)
        if (c && c->name == name) return c.get();
    return nullptr;
}

GeneralEntityComponentBase* GeneralComponentManager::AddComp(Comp component) {
    CORV_HOTFIX_HOOK(GeneralEntityComponentBase*,
                     "__GeneralComponentManager__AddComp_GeneralEntityComponentBase_GeneralEntityComponentBase__Delegate",
                     this, component);
    if (!component) {
        engine::LogError("AddComp Error -- comp is null");
        return nullptr;
    }
    if (component->name.empty()) {
        engine::LogError("AddComp Error -- Name is empty");
        return nullptr;
    }
    // Names are unique: a second component named "A" is neither stored nor awakened, and the
    // caller gets the first "A" back. Compare the returned pointer with the one passed in to tell
    // the cases apart.
    if (GeneralEntityComponentBase* there = GetComp(component->name)) {
        engine::LogWarningF("AddComp Warning -- Name '{}' already exist", component->name);
        return there;
    }
    // Stored before OnAwake, so the component can already be found by name while it wakes.
    comps_.push_back(component);
    component->OnAwake();
    return component.get();
}

void GeneralComponentManager::RemoveComp(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__GeneralComponentManager__RemoveComp_String_Void__Delegate", this, name);
    if (name.empty()) {
        engine::LogError("RemoveComp Error -- compName is empty");
        return;
    }
    auto it = std::find_if(comps_.begin(), comps_.end(), [&](const Comp& c) { return c && c->name == name; });
    if (it == comps_.end()) {
        engine::LogWarningF("RemoveComp Warning -- Name '{}' component is not exist", name);
        return;
    }
    // This copy holds the component after the erase, through OnDestroy and the final log line,
    // which matters when name refers to the component's own name. Erasing first means OnDestroy no
    // longer finds the component in the list and may change the list without upsetting the
    // iterator.
    Comp c = *it;
    comps_.erase(it);
    c->OnDestroy();
    engine::LogInfoF("RemoveComp '{}' succ", name);
}

GeneralEntityComponentBase* GeneralComponentManager::MainComp() {
    CORV_HOTFIX_HOOK(GeneralEntityComponentBase*, "__GeneralComponentManager__get_MainComp_GeneralEntityComponentBase__Delegate",
                     this);
    return GetComp(MainCompName);
}

namespace {
// A function-local static is built on first use, so a manager constructed during static
// initialisation can register too.
std::unordered_set<const void*>& LiveManagers() {
    static std::unordered_set<const void*> live;
    return live;
}
}  // namespace

GeneralControllerManager::GeneralControllerManager() { LiveManagers().insert(static_cast<const void*>(this)); }
// The address leaves the set before the members are torn down, so Manager() already answers null
// for anything that asks during that teardown.
GeneralControllerManager::~GeneralControllerManager() { LiveManagers().erase(static_cast<const void*>(this)); }
bool GeneralControllerManager::IsManager(const void* p) { return p && LiveManagers().count(p) != 0; }

GeneralControllerManager* GeneralControllerManagerComponentBase::Manager() const {
    // The set is searched by address alone, without touching what owner points to. A match means
    // the pointer equals a live manager's own address, which makes the static_cast from void*
    // valid.
    return GeneralControllerManager::IsManager(owner) ? static_cast<GeneralControllerManager*>(owner) : nullptr;
}

// Points at the manager's own map, so use it at once and don't keep it beyond the manager's life.
std::map<std::string, engine::Ref<engine::Behaviour>>* GeneralControllerManagerComponentBase::Controllers() const {
    GeneralControllerManager* m = Manager();
    return m ? &m->Controllers() : nullptr;
}

CORV_TYPE(ILH::GeneralControllerManager, engine::Behaviour);

void GeneralControllerManager::Awake() {
    // The EF_ flag and the call in the lambda must name the same event, here and in the four
    // forwards below.
    compMgr_.Notify(GeneralEntityComponentBase::EF_OnAwake, [](GeneralEntityComponentBase& c) { c.OnAwake(); });
}
void GeneralControllerManager::Update() {
    compMgr_.Notify(GeneralEntityComponentBase::EF_OnUpdate, [](GeneralEntityComponentBase& c) { c.OnUpdate(); });
}
void GeneralControllerManager::LateUpdate() {
    compMgr_.Notify(GeneralEntityComponentBase::EF_OnLateUpdate, [](GeneralEntityComponentBase& c) { c.OnLateUpdate(); });
}
void GeneralControllerManager::OnDestroy() {
    compMgr_.Notify(GeneralEntityComponentBase::EF_OnDestroy, [](GeneralEntityComponentBase& c) { c.OnDestroy(); });
}
void GeneralControllerManager::Dispose() {
    compMgr_.Notify(GeneralEntityComponentBase::EF_OnDispose, [](GeneralEntityComponentBase& c) { c.OnDispose(); });
}

}  // namespace ILH
