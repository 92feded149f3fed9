#pragma once
// The base of behaviours carried by a host component (GeneralKrellBehaviour): compiled
// subclasses or the wrapper of a script class. Every operation defaults to nothing; the
// timers are a service of the base itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace engine {
class Collider;
class Component;
class GameObject;
class Object;
class Transform;
}  // namespace engine

namespace ILH {

class GeneralKrellBehaviour;

class GeneralScriptBehaviour {
public:
    virtual ~GeneralScriptBehaviour();

    GeneralKrellBehaviour* Parent = nullptr;
    // Timer ids started through this behaviour; made on first use.
    std::unique_ptr<std::vector<std::uint32_t>> invokeTimerIdList;

    virtual void OnInit() {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnClick() {}
    virtual void OnTriggerEnter(engine::Collider* other) { (void)other; }
    virtual void OnTriggerExit(engine::Collider* other) { (void)other; }
    virtual void OnUIEvent(const std::string& functionName, engine::Object* p1, engine::Object* p2, engine::Object* p3);

    // The host's scene object; null without a host.
    engine::GameObject* gameObject() const;
    bool isActiveAndEnabled() const;
    engine::Transform* transform() const;
    // The host object's component of that registered type; null without a host.
    engine::Component* GetComponent(const std::string& typeName) const;
    // Routines on the host; an empty handle without one.
    engine::RoutineHandle StartCoroutine(engine::Routine routine);
    void StopCoroutine(engine::RoutineHandle handle);
    void StopAllCoroutines();
    // Engine copies and destruction (no host needed).
    static engine::Ref<engine::GameObject> Instantiate(engine::Ref<engine::GameObject> original,
                                                       engine::Ref<engine::Transform> parent = {});
    static void Destroy(engine::Ref<engine::Object> obj, float delay = 0);
    static void DestroyImmediate(engine::Ref<engine::Object> obj);
    static void DestroyObject(engine::Ref<engine::Object> obj) { Destroy(obj); }

    // Timers on the shared time-based heap. Invoke returns the id whether or not it was recorded.
    std::uint32_t Invoke(std::function<void()> action, float seconds);
    std::uint32_t InvokeRepeating(std::function<void()> action, float seconds, float repeatSeconds);
    // False (logged) from the 201st recorded id on, and for an id already recorded.
    bool AddInvokeTimerId(std::uint32_t id);
    void CancelInvoke(std::uint32_t id);
    void CancelInvokeAll();

    // How the behaviour shows in logs.
    virtual std::string ToString() const { return "GeneralScriptBehaviour"; }
};

}  // namespace ILH
