#include "hotfix/manager/GeneralScriptBehaviour.h"

#include <algorithm>

#include "common/TimerHeap.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"

namespace ILH {
namespace {
constexpr std::size_t kMaxInvokeTimers = 201;

std::uint32_t Millis(float seconds) {
    const double ms = double(seconds) * 1000.0;
    return ms <= 0 ? 0u : std::uint32_t(ms);
}
}  // namespace

GeneralScriptBehaviour::~GeneralScriptBehaviour() = default;

void GeneralScriptBehaviour::OnUIEvent(const std::string&, engine::Object*, engine::Object*, engine::Object*) {
    engine::LogInfo(ToString() + " OnUIEvent/4");
}

engine::GameObject* GeneralScriptBehaviour::gameObject() const {
    return Parent ? Parent->gameObject().get() : nullptr;
}

bool GeneralScriptBehaviour::isActiveAndEnabled() const { return Parent && Parent->isActiveAndEnabled(); }
engine::Transform* GeneralScriptBehaviour::transform() const {
    engine::GameObject* go = gameObject();
    return go ? &go->transformRef() : nullptr;
}
engine::Component* GeneralScriptBehaviour::GetComponent(const std::string& typeName) const {
    engine::GameObject* go = gameObject();
    return go ? go->GetComponentByTypeName(typeName).get() : nullptr;
}
engine::RoutineHandle GeneralScriptBehaviour::StartCoroutine(engine::Routine routine) {
    if (!Parent) return {};
    return Parent->StartCoroutine(std::move(routine));
}
void GeneralScriptBehaviour::StopCoroutine(engine::RoutineHandle handle) {
    if (Parent) Parent->StopCoroutine(handle);
}
void GeneralScriptBehaviour::StopAllCoroutines() {
    if (Parent) Parent->StopAllCoroutines();
}
engine::Ref<engine::GameObject> GeneralScriptBehaviour::Instantiate(engine::Ref<engine::GameObject> original,
                                                                    engine::Ref<engine::Transform> parent) {
    return original ? engine::Instantiate(original, parent) : engine::Ref<engine::GameObject>();
}
void GeneralScriptBehaviour::Destroy(engine::Ref<engine::Object> obj, float delay) {
    if (obj) engine::Destroy(obj, delay);
}
void GeneralScriptBehaviour::DestroyImmediate(engine::Ref<engine::Object> obj) {
    if (obj) engine::DestroyImmediate(obj);
}

std::uint32_t GeneralScriptBehaviour::Invoke(std::function<void()> action, float seconds) {
    std::uint32_t id = Tavik::Util::TimerHeap::AddTimer(Millis(seconds), 0, std::move(action));
    AddInvokeTimerId(id);
    return id;
}

std::uint32_t GeneralScriptBehaviour::InvokeRepeating(std::function<void()> action, float seconds, float repeatSeconds) {
    std::uint32_t id =
        Tavik::Util::TimerHeap::AddTimer(Millis(seconds), int(double(repeatSeconds) * 1000.0), std::move(action));
    AddInvokeTimerId(id);
    return id;
}

bool GeneralScriptBehaviour::AddInvokeTimerId(std::uint32_t id) {
    if (!invokeTimerIdList) invokeTimerIdList = std::make_unique<std::vector<std::uint32_t>>();
    auto& list = *invokeTimerIdList;
    if (list.size() >= kMaxInvokeTimers) {
        engine::LogError("Invoke method too much");
        return false;
    }
    if (std::find(list.begin(), list.end(), id) != list.end()) {
        engine::LogError("Invoke timerid already exist");
        return false;
    }
    list.push_back(id);
    return true;
}

void GeneralScriptBehaviour::CancelInvoke(std::uint32_t id) {
    if (id != 0) Tavik::Util::TimerHeap::DelTimer(id);
}

void GeneralScriptBehaviour::CancelInvokeAll() {
    if (!invokeTimerIdList) return;
    for (std::uint32_t id : *invokeTimerIdList) CancelInvoke(id);
    invokeTimerIdList->clear();
}

}  // namespace ILH
