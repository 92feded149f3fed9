#include "hotfix/manager/ScriptBehaviourServices.h"

#include <algorithm>
#include <limits>

#include "common/TimerHeap.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"

namespace ILH {
namespace {
constexpr std::size_t kMaxInvokeTimers = 201;

// Seconds to a millisecond count, truncated; a negative product gives 0.
std::uint32_t Millis(float seconds) {
    const double ms = double(seconds) * 1000.0;
    if (ms <= 0) return 0u;
    return ms >= double(std::numeric_limits<std::uint32_t>::max()) ? std::numeric_limits<std::uint32_t>::max()
                                                                   : std::uint32_t(ms);
}
// The repeat interval is signed; a product past its range is held at the range's end rather
// than left to an undefined conversion.
int SignedMillis(float seconds) {
    const double ms = double(seconds) * 1000.0;
    if (!(ms > double(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (ms >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(ms);
}
}  // namespace

ScriptBehaviourServices::~ScriptBehaviourServices() = default;

engine::GameObject* ScriptBehaviourServices::gameObject() const {
    engine::Behaviour* host = HostBehaviour();
    return host ? host->gameObject().get() : nullptr;
}
engine::Transform* ScriptBehaviourServices::transform() const {
    engine::GameObject* go = gameObject();
    return go ? &go->transformRef() : nullptr;
}
bool ScriptBehaviourServices::isActiveAndEnabled() const {
    engine::Behaviour* host = HostBehaviour();
    return host && host->isActiveAndEnabled();
}
engine::Component* ScriptBehaviourServices::GetComponent(const std::string& typeName) const {
    engine::GameObject* go = gameObject();
    return go ? go->GetComponentByTypeName(typeName).get() : nullptr;
}

engine::RoutineHandle ScriptBehaviourServices::StartCoroutine(engine::Routine routine) {
    engine::Behaviour* host = HostBehaviour();
    return host ? host->StartCoroutine(std::move(routine)) : engine::RoutineHandle();
}
engine::RoutineHandle ScriptBehaviourServices::StartCoroutine(const std::string& routineName, engine::Routine routine) {
    engine::RoutineHandle h = StartCoroutine(std::move(routine));
    std::erase_if(namedRoutines_, [](const auto& e) { return e.second.isDone(); });
    if (h && !h.isDone()) namedRoutines_.emplace_back(routineName, h);
    return h;
}
void ScriptBehaviourServices::StopCoroutine(engine::RoutineHandle handle) {
    engine::Behaviour* host = HostBehaviour();
    if (host && handle) host->StopCoroutine(handle);
}
void ScriptBehaviourServices::StopCoroutine(const std::string& routineName) {
    std::vector<engine::RoutineHandle> stop;
    std::erase_if(namedRoutines_, [&](const auto& e) {
        if (e.first != routineName) return false;
        stop.push_back(e.second);
        return true;
    });
    for (engine::RoutineHandle h : stop) StopCoroutine(h);
}
void ScriptBehaviourServices::StopAllCoroutines() {
    namedRoutines_.clear();
    if (engine::Behaviour* host = HostBehaviour()) host->StopAllCoroutines();
}

engine::Ref<engine::GameObject> ScriptBehaviourServices::Instantiate(engine::Ref<engine::GameObject> original,
                                                                     engine::Ref<engine::Transform> parent) {
    return original ? engine::Instantiate(original, parent) : engine::Ref<engine::GameObject>();
}
void ScriptBehaviourServices::Destroy(engine::Ref<engine::Object> obj, float delay) {
    if (obj) engine::Destroy(obj, delay);
}
void ScriptBehaviourServices::DestroyImmediate(engine::Ref<engine::Object> obj) {
    if (obj) engine::DestroyImmediate(obj);
}

std::uint32_t ScriptBehaviourServices::Invoke(std::function<void()> action, float seconds) {
    std::uint32_t id = Tavik::Util::TimerHeap::AddTimer(Millis(seconds), 0, std::move(action));
    AddInvokeTimerId(id);
    return id;
}

std::uint32_t ScriptBehaviourServices::InvokeRepeating(std::function<void()> action, float seconds,
                                                       float repeatSeconds) {
    std::uint32_t id = Tavik::Util::TimerHeap::AddTimer(Millis(seconds), SignedMillis(repeatSeconds), std::move(action));
    AddInvokeTimerId(id);
    return id;
}

bool ScriptBehaviourServices::AddInvokeTimerId(std::uint32_t id) {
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

void ScriptBehaviourServices::CancelInvoke(std::uint32_t id) {
    if (id != 0) Tavik::Util::TimerHeap::DelTimer(id);
}

void ScriptBehaviourServices::CancelInvokeAll() {
    if (!invokeTimerIdList) return;
    for (std::uint32_t id : *invokeTimerIdList) CancelInvoke(id);
    invokeTimerIdList->clear();
}

}  // namespace ILH
