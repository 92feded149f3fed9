#include "hotfix/manager/GeneralFixed.h"

#include <array>

#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"
#include "hotfix/manager/GeneralPadBase.h"

namespace ILH {
namespace {

template <class Beh>
void Dispatch(Beh& beh, const UIHandlers& handlers, const std::string& functionName, engine::Object* p1,
              engine::Object* p2, engine::Object* p3) {
    auto it = handlers.find(functionName);
    if (it == handlers.end() || !it->second.fn) {
        engine::LogErrorF("{} OnUIEvent no function {}", beh.ToString(), functionName);
        return;
    }
    const std::array<engine::Object*, 4> all{p1, p2, p3, nullptr};
    const int n = it->second.paramCount;
    // Up to three parameters get that many of (p1, p2, p3); any other count the four.
    const std::size_t count = n >= 0 && n <= 3 ? std::size_t(n) : 4;
    it->second.fn(std::span<engine::Object* const>(all.data(), count));
}

}  // namespace

void GeneralUtils::HandleUIEvent(GeneralScriptBehaviourFixed& beh, const std::string& functionName, engine::Object* p1,
                                 engine::Object* p2, engine::Object* p3) {
    Dispatch(beh, beh.uiHandlers, functionName, p1, p2, p3);
}

void GeneralUtils::HandleUIEvent(GeneralPadScriptBehaviourFixed& beh, const std::string& functionName,
                                 engine::Object* p1, engine::Object* p2, engine::Object* p3) {
    Dispatch(beh, beh.uiHandlers, functionName, p1, p2, p3);
}

namespace detail {

CorvaneObjectDictionary* HostObjects(GeneralScriptBehaviour& beh) { return beh.Parent ? &beh.Parent->objects : nullptr; }
CorvaneObjectDictionary* HostObjects(GeneralPadScriptBehaviour& beh) { return beh.Parent ? &beh.Parent->corvaneObjects : nullptr; }
engine::GameObject* HostObject(GeneralPadScriptBehaviour& beh) {
    return beh.Parent ? beh.Parent->owner() : nullptr;
}

}  // namespace detail

GeneralScriptBehaviour* GeneralScriptBehaviourFixed::InstantiateGeneral(GeneralScriptBehaviour& beh,
                                                                        engine::Transform* parent) {
    if (!beh.Parent) return nullptr;
    engine::Ref<engine::GameObject> copy =
        engine::Instantiate(beh.Parent->gameObject(), parent ? engine::Ref<engine::Transform>(parent) : engine::Ref<engine::Transform>());
    if (!copy) return nullptr;
    // The copy's behaviour of the same class (the host's class name).
    const std::string className = beh.Parent->scriptName.empty() ? beh.Parent->gameObject()->name() : beh.Parent->scriptName;
    return GeneralFixed::ExtensionMethodsGeneral::GetGeneralKrellComponent(*copy, className);
}

void* GeneralScriptBehaviourFixed::FindGeneralObj(const std::string& className, const std::string& name) {
    CorvaneObjectDictionary* table = detail::HostObjects(*this);
    if (!table) {
        engine::LogInfo("FindGeneralObj Parent is null. " + name);
        return nullptr;
    }
    return GeneralFixed::ExtensionMethodsGeneral::FindGeneralObj(className, name, *table);
}

void* GeneralPadScriptBehaviourFixed::FindGeneralObj(const std::string& className, const std::string& name) {
    CorvaneObjectDictionary* table = detail::HostObjects(*this);
    if (!table) {
        engine::LogInfo("FindGeneralObj Parent is null. " + name);
        return nullptr;
    }
    return GeneralFixed::ExtensionMethodsGeneral::FindGeneralObj(className, name, *table);
}

}  // namespace ILH
