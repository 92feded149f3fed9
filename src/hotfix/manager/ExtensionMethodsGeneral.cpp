/*
 * Finds and adds script behaviours by comparing a class name with the scriptName of host
 * components and handing back what the matching host's Beh() gives. Plain hosts and panel hosts
 * form two parallel families with separate behaviour bases, so the lookups that serve both try the
 * plain hosts first and return void*. Some calls search hosts the caller passes in, others gather
 * them from a scene object, its children or its parents. AddHost writes the scriptName that later
 * lookups compare. No state is kept here between calls.
 */
#include "hotfix/manager/ExtensionMethodsGeneral.h"

#include <exception>

#include "common/CorvaneObjectDictionary.h"
#include "common/LoggerHelper.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"
#include "hotfix/manager/GeneralPadBase.h"
#include "engine/object/Transform.h"

namespace GeneralFixed {

using ILH::GeneralKrellBehaviour;
using ILH::GeneralPadBase;

namespace {

// The first host with the name settles the answer: if its Beh() is null, the result is null even
// when a later host of the same name has a behaviour. Null refs in the span are skipped.
template <class Beh, class Host>
Beh* FirstOf(const std::string& className, std::span<const engine::Ref<Host>> hosts) {
    for (const auto& host : hosts)
        if (host && host->scriptName == className) return host->Beh();
    return nullptr;
}
template <class Beh, class Host>
std::vector<Beh*> AllOf(const std::string& className, std::span<const engine::Ref<Host>> hosts) {
    std::vector<Beh*> out;
    // Host order is kept and duplicates stay in. A matching host whose Beh() is null adds a null
    // entry, so callers have to check the elements.
    for (const auto& host : hosts)
        if (host && host->scriptName == className) out.push_back(host->Beh());
    return out;
}

}  // namespace

ILH::GeneralScriptBehaviour* ExtensionMethodsGeneral::GetGeneralKrellComponent(
    const std::string& className, std::span<const engine::Ref<GeneralKrellBehaviour>> hosts) {
    return FirstOf<ILH::GeneralScriptBehaviour>(className, hosts);
}
ILH::GeneralPadScriptBehaviour* ExtensionMethodsGeneral::GetGeneralPadComponent(
    const std::string& className, std::span<const engine::Ref<GeneralPadBase>> hosts) {
    return FirstOf<ILH::GeneralPadScriptBehaviour>(className, hosts);
}
std::vector<ILH::GeneralScriptBehaviour*> ExtensionMethodsGeneral::GetGeneralKrellComponents(
    const std::string& className, std::span<const engine::Ref<GeneralKrellBehaviour>> hosts) {
    return AllOf<ILH::GeneralScriptBehaviour>(className, hosts);
}
std::vector<ILH::GeneralPadScriptBehaviour*> ExtensionMethodsGeneral::GetGeneralPadComponents(
    const std::string& className, std::span<const engine::Ref<GeneralPadBase>> hosts) {
    return AllOf<ILH::GeneralPadScriptBehaviour>(className, hosts);
}

std::vector<void*> ExtensionMethodsGeneral::GetGeneralComponentsInChildren(engine::GameObject& go,
                                                                          const std::string& className) {
    std::vector<void*> out;
    auto krells = go.GetComponentsInChildren<GeneralKrellBehaviour>();
    for (auto* b : AllOf<ILH::GeneralScriptBehaviour>(className, std::span<const engine::Ref<GeneralKrellBehaviour>>(krells)))
        out.push_back(b);
    // The two kinds are not mixed: with two plain matches and one panel match, the list holds just
    // the two plain ones. The void* values come from GeneralScriptBehaviour* up to here and from
    // GeneralPadScriptBehaviour* below, and must be cast back to that same type.
    if (!out.empty()) return out;
    auto pads = go.GetComponentsInChildren<GeneralPadBase>();
    for (auto* b : AllOf<ILH::GeneralPadScriptBehaviour>(className, std::span<const engine::Ref<GeneralPadBase>>(pads)))
        out.push_back(b);
    return out;
}

ILH::GeneralScriptBehaviour* ExtensionMethodsGeneral::GetGeneralKrellComponent(engine::GameObject& go,
                                                                               const std::string& className) {
    for (auto& host : go.GetComponents<GeneralKrellBehaviour>())
        if (host && host->scriptName == className) return host->Beh();
    return nullptr;
}

ILH::GeneralPadScriptBehaviour* ExtensionMethodsGeneral::GetGeneralPadComponent(engine::GameObject& go,
                                                                               const std::string& className) {
    for (auto& host : go.GetComponents<GeneralPadBase>())
        if (host && host->scriptName == className) return host->Beh();
    return nullptr;
}

void* ExtensionMethodsGeneral::GetGeneralComponent(engine::GameObject& go, const std::string& className) {
    // The test is on the behaviour, not the host, so a plain host whose Beh() is null still lets
    // the panel hosts be tried.
    if (auto* b = GetGeneralKrellComponent(go, className)) return b;
    return GetGeneralPadComponent(go, className);
}

// Unlike the untyped search above, this does not turn to panel hosts: without a plain match the
// vector is empty.
std::vector<ILH::GeneralScriptBehaviour*> ExtensionMethodsGeneral::GetGeneralKrellComponentsInChildren(
    engine::GameObject& go, const std::string& className) {
    std::vector<ILH::GeneralScriptBehaviour*> out;
    for (auto& host : go.GetComponentsInChildren<GeneralKrellBehaviour>())
        if (host && host->scriptName == className) out.push_back(host->Beh());
    return out;
}

namespace {

template <class Host>
auto AddHost(engine::GameObject& go, const std::string& className) -> decltype(std::declval<Host&>().Beh()) {
    // The host takes its object's name as the class while it comes up.
    const std::string oldName = go.name();
    go.SetName(className);
    engine::Ref<Host> host = go.AddComponent<Host>();
    // Restored ahead of the null test, so go also gets its name back when no host could be added.
    // oldName has to be a copy, since SetName replaces the name it was read from.
    go.SetName(oldName);
    if (!host) return nullptr;
    host->scriptName = className;
    return host->Beh();
}

}  // namespace

ILH::GeneralScriptBehaviour* ExtensionMethodsGeneral::AddGeneralComponent(engine::GameObject& go,
                                                                          const std::string& className) {
    return AddHost<GeneralKrellBehaviour>(go, className);
}

ILH::GeneralPadScriptBehaviour* ExtensionMethodsGeneral::AddGeneralPadComponent(engine::GameObject& go,
                                                                               const std::string& className) {
    return AddHost<GeneralPadBase>(go, className);
}

ILH::GeneralScriptBehaviour* ExtensionMethodsGeneral::GetGeneralComponentInParent(engine::GameObject& go,
                                                                                  const std::string& simpleName) {
    for (engine::GameObject* g = &go; g;) {
        // An inactive object has its hosts passed over, but the climb goes on: if go is inactive
        // and its parent is active, the search starts in effect at the parent.
        if (g->activeInHierarchy())
            for (auto& host : g->GetComponents<GeneralKrellBehaviour>())
                if (host && host->scriptName == simpleName) return host->Beh();
        // The climb follows transforms and ends at the root, where parentPtr() is null.
        engine::Transform* parent = g->transformRef().parentPtr();
        g = parent ? parent->owner() : nullptr;
    }
    return nullptr;
}

void* ExtensionMethodsGeneral::FindGeneralObj(const std::string& className, const std::string& name,
                                              const CorvaneObjectDictionary& table) {
    try {
        // An entry that is null or not a GameObject gives null without a log line; the error is
        // logged just for a std::exception thrown by the lookup or the search.
        auto* go = dynamic_cast<engine::GameObject*>(table.Get(name).get());
        return go ? GetGeneralComponent(*go, className) : nullptr;
    } catch (const std::exception& e) {
        // A compiled exception carries no trace of its own: the stack of the catch stands for it.
        engine::LogErrorF("FindGeneralObj {} error. {}. {}", name, e.what(),
                          Tavik::Util::LoggerHelper::GetStacksInfo(Tavik::Util::LoggerHelper::Loc::current()));
        return nullptr;
    }
}

}  // namespace GeneralFixed
