#pragma once
// What both behaviour bases (plain and panel) give a behaviour through its host: scene access,
// routines, engine copies and destruction, and the timer service. One code for both; the base
// says which engine behaviour is its host.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace engine {
class Component;
class Object;
class Transform;
}  // namespace engine

namespace ILH {

class ScriptBehaviourServices {
public:
    virtual ~ScriptBehaviourServices();

    // Timer ids started through this behaviour; made on first use.
    std::unique_ptr<std::vector<std::uint32_t>> invokeTimerIdList;

    // The host's scene object and transform; null without a host.
    engine::GameObject* gameObject() const;
    engine::Transform* transform() const;
    bool isActiveAndEnabled() const;
    // The host object's component of that registered type; null without a host.
    engine::Component* GetComponent(const std::string& typeName) const;
    // The host object's component of type T: the first component that is a T; null without a host.
    template <class T>
    T* GetComponent() const {
        engine::GameObject* go = gameObject();
        return go ? go->GetComponent<T>().get() : nullptr;
    }
    // Routines on the host; an empty handle without one. A routine started under a name can be
    // stopped by that name (every running routine started under it).
    engine::RoutineHandle StartCoroutine(engine::Routine routine);
    engine::RoutineHandle StartCoroutine(const std::string& routineName, engine::Routine routine);
    void StopCoroutine(engine::RoutineHandle handle);
    void StopCoroutine(const std::string& routineName);
    void StopAllCoroutines();
    // Engine copies and destruction (no host needed).
    static engine::Ref<engine::GameObject> Instantiate(engine::Ref<engine::GameObject> original,
                                                       engine::Ref<engine::Transform> parent = {});
    static void Destroy(engine::Ref<engine::Object> obj, float delay = 0);
    static void DestroyImmediate(engine::Ref<engine::Object> obj);

    // Timers on the shared time-based heap. Invoke returns the id whether or not it was recorded.
    std::uint32_t Invoke(std::function<void()> action, float seconds);
    std::uint32_t InvokeRepeating(std::function<void()> action, float seconds, float repeatSeconds);
    // False (logged) from the 201st recorded id on, and for an id already recorded.
    bool AddInvokeTimerId(std::uint32_t id);
    void CancelInvoke(std::uint32_t id);
    void CancelInvokeAll();

protected:
    // The engine behaviour carrying this one; null without a host.
    virtual engine::Behaviour* HostBehaviour() const = 0;

private:
    std::vector<std::pair<std::string, engine::RoutineHandle>> namedRoutines_;
};

}  // namespace ILH
