#pragma once
// Finding, adding and fetching script behaviours on scene objects: a behaviour lives in a
// host component whose scriptName names its class (full name, compared exactly).
#include <span>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

class CorvaneObjectDictionary;
namespace engine {
class GameObject;
}

namespace ILH {
class GeneralKrellBehaviour;
class GeneralPadBase;
class GeneralScriptBehaviour;
class GeneralPadScriptBehaviour;
}  // namespace ILH

namespace GeneralFixed {

class ExtensionMethodsGeneral {
public:
    // Over given hosts: the behaviour of the first (all) whose script name is the class name.
    static ILH::GeneralScriptBehaviour* GetGeneralKrellComponent(const std::string& className,
                                                                 std::span<const engine::Ref<ILH::GeneralKrellBehaviour>> hosts);
    static ILH::GeneralPadScriptBehaviour* GetGeneralPadComponent(const std::string& className,
                                                                  std::span<const engine::Ref<ILH::GeneralPadBase>> hosts);
    static std::vector<ILH::GeneralScriptBehaviour*> GetGeneralKrellComponents(
        const std::string& className, std::span<const engine::Ref<ILH::GeneralKrellBehaviour>> hosts);
    static std::vector<ILH::GeneralPadScriptBehaviour*> GetGeneralPadComponents(
        const std::string& className, std::span<const engine::Ref<ILH::GeneralPadBase>> hosts);
    // The behaviours of the matching plain hosts on go and its active children; when there is
    // none, those of the matching panel hosts there (as their hosts' behaviour bases).
    static std::vector<void*> GetGeneralComponentsInChildren(engine::GameObject& go, const std::string& className);

    static ILH::GeneralScriptBehaviour* GetGeneralKrellComponent(engine::GameObject& go, const std::string& className);
    static ILH::GeneralPadScriptBehaviour* GetGeneralPadComponent(engine::GameObject& go, const std::string& className);
    // The plain-host behaviour, else the panel-host behaviour (as its host's behaviour base).
    static void* GetGeneralComponent(engine::GameObject& go, const std::string& className);
    static std::vector<ILH::GeneralScriptBehaviour*> GetGeneralKrellComponentsInChildren(engine::GameObject& go,
                                                                                       const std::string& className);
    // A plain host for the class on go (go keeps its name); null when none could be added.
    static ILH::GeneralScriptBehaviour* AddGeneralComponent(engine::GameObject& go, const std::string& className);
    static ILH::GeneralPadScriptBehaviour* AddGeneralPadComponent(engine::GameObject& go, const std::string& className);
    // Typed forms for compiled behaviour classes, which name themselves in T::kClassName (the
    // full name, as their hosts' scriptName); the result when it is a T, else null.
    template <class T>
    static T* GetGeneralComponent(engine::GameObject& go) {
        if (auto* b = GetGeneralKrellComponent(go, T::kClassName)) return dynamic_cast<T*>(b);
        if (auto* b = GetGeneralPadComponent(go, T::kClassName)) return dynamic_cast<T*>(b);
        return nullptr;
    }
    template <class T>
    static T* GetGeneralKrellComponent(engine::GameObject& go) {
        return GetGeneralComponent<T>(go);
    }
    template <class T>
    static T* AddGeneralComponent(engine::GameObject& go) {
        return dynamic_cast<T*>(AddGeneralComponent(go, T::kClassName));
    }
    template <class T>
    static T* AddGeneralPadComponent(engine::GameObject& go) {
        return dynamic_cast<T*>(AddGeneralPadComponent(go, T::kClassName));
    }
    // Compares the simple name of T (no namespace), like the untyped form.
    template <class T>
    static T* GetGeneralComponentInParent(engine::GameObject& go) {
        std::string name = T::kClassName;
        if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
        return dynamic_cast<T*>(GetGeneralComponentInParent(go, name));
    }

    // The first plain host on go or its active ancestors whose script name is the simple
    // class name (no namespace) decides: its behaviour, or null.
    static ILH::GeneralScriptBehaviour* GetGeneralComponentInParent(engine::GameObject& go, const std::string& simpleName);
    // The behaviour of the class on the table's object of that name; null when none (an
    // error on the way is logged).
    static void* FindGeneralObj(const std::string& className, const std::string& name, const CorvaneObjectDictionary& table);
};

}  // namespace GeneralFixed
