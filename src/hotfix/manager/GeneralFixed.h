#pragma once
// The bases of behaviour classes compiled into the client (the hosts make a compiled class of
// the script name before asking the script): UI events dispatched by name to the class's own
// handlers, copying a behaviour with its host, and lookups in the host's named objects.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <type_traits>

#include "common/CorvaneObjectDictionary.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "hotfix/manager/GeneralPadScriptBehaviour.h"
#include "hotfix/manager/GeneralScriptBehaviour.h"
#include "hotfix/manager/ExtensionMethodsGeneral.h"

namespace engine {
class Transform;
}

namespace ILH {

class GeneralKrellBehaviour;
class GeneralPadBase;

// A public handler of a compiled behaviour, called by UI events of its name.
struct UIHandler {
    int paramCount = 0;
    std::function<void(std::span<engine::Object* const>)> fn;
};
using UIHandlers = std::map<std::string, UIHandler, std::less<>>;

class GeneralScriptBehaviourFixed;
class GeneralPadScriptBehaviourFixed;

class GeneralUtils {
public:
    // The handler of that name gets no argument, (p1), (p1, p2) or (p1, p2, p3) by its
    // parameter count, any other count (p1, p2, p3, null); none: an error log.
    static void HandleUIEvent(GeneralScriptBehaviourFixed& beh, const std::string& functionName, engine::Object* p1,
                              engine::Object* p2, engine::Object* p3);
    static void HandleUIEvent(GeneralPadScriptBehaviourFixed& beh, const std::string& functionName, engine::Object* p1,
                              engine::Object* p2, engine::Object* p3);
};

namespace detail {
// The host's named objects and scene object of a behaviour; null without a host.
CorvaneObjectDictionary* HostObjects(GeneralScriptBehaviour& beh);
CorvaneObjectDictionary* HostObjects(GeneralPadScriptBehaviour& beh);
engine::GameObject* HostObject(GeneralPadScriptBehaviour& beh);
// The engine object of the name ("." the root), as T or as its component of T. A behaviour
// class (every compiled one derives straight from a behaviour base) lives in a host: it is
// the behaviour of that class on the table's object of the name, never the root.
template <class T>
T* FindEngineObj(const std::string& name, const CorvaneObjectDictionary& table, engine::GameObject* root) {
    if constexpr (std::is_base_of_v<GeneralScriptBehaviour, T> || std::is_base_of_v<GeneralPadScriptBehaviour, T>) {
        (void)root;
        auto* go = dynamic_cast<engine::GameObject*>(table.Get(name).get());
        return go ? GeneralFixed::ExtensionMethodsGeneral::GetGeneralComponent<T>(*go) : nullptr;
    }
    engine::Object* o = name == "." ? static_cast<engine::Object*>(root) : table.Get(name).get();
    if (!o) return nullptr;
    if (auto* t = dynamic_cast<T*>(o)) return t;
    auto* go = dynamic_cast<engine::GameObject*>(o);
    if (!go) return nullptr;
    if constexpr (std::is_base_of_v<engine::Component, T>) return go->GetComponent<T>().get();
    return nullptr;
}
}  // namespace detail

class GeneralScriptBehaviourFixed : public GeneralScriptBehaviour {
public:
    void OnUIEvent(const std::string& functionName, engine::Object* p1, engine::Object* p2,
                   engine::Object* p3) override {
        GeneralUtils::HandleUIEvent(*this, functionName, p1, p2, p3);
    }

    // A copy of the behaviour's host (with its scene object, under parent when given); the
    // copy's behaviour of the same class, or null (no host, failed copy, other class).
    static GeneralScriptBehaviour* InstantiateGeneral(GeneralScriptBehaviour& beh, engine::Transform* parent = nullptr);

    // The named object of the host's table ("." this behaviour's object) as T, or its
    // component of T; null without a host (logged).
    template <class T>
    T* FindUObj(const std::string& name) {
        CorvaneObjectDictionary* table = detail::HostObjects(*this);
        if (!table) {
            engine::LogInfo("FindUObj Parent is null. " + name);
            return nullptr;
        }
        return detail::FindEngineObj<T>(name, *table, gameObject());
    }
    // A behaviour of the class on the named object of the host's table.
    void* FindGeneralObj(const std::string& className, const std::string& name);

    UIHandlers uiHandlers;
};

class GeneralPadScriptBehaviourFixed : public GeneralPadScriptBehaviour {
public:
    // The panel base's own work by default.
    void OnEnable() override { BaseOnEnable(); }
    void OnDisable() override { BaseOnDisable(); }
    void OnDestroy() override { BaseOnDestroy(); }
    void CheckRedPoint() override { BaseCheckRedPoint(); }
    void OnShowPad(bool isShow) override { BaseShowPad(isShow); }
    void OnShowPad(bool isShow, int type) override { BaseShowPad(isShow, type); }
    void ProcessEvent(CorvEventFrame::MsgBase&) override {}
    void InitGameObject() override {}
    void InitLanguage() override {}
    void InitUiEvents() override {}
    void AlphaChangedAct() override {}
    void OnUIEvent(const std::string& functionName, engine::Object* p1, engine::Object* p2,
                   engine::Object* p3) override {
        GeneralUtils::HandleUIEvent(*this, functionName, p1, p2, p3);
    }

    static GeneralScriptBehaviour* Instantiate(GeneralScriptBehaviour& beh, engine::Transform* parent = nullptr) {
        return GeneralScriptBehaviourFixed::InstantiateGeneral(beh, parent);
    }

    template <class T>
    T* FindUObj(const std::string& name) {
        CorvaneObjectDictionary* table = detail::HostObjects(*this);
        if (!table) {
            engine::LogInfo("FindUObj Parent is null. " + name);
            return nullptr;
        }
        return detail::FindEngineObj<T>(name, *table, detail::HostObject(*this));
    }
    void* FindGeneralObj(const std::string& className, const std::string& name);

    UIHandlers uiHandlers;
};

}  // namespace ILH
