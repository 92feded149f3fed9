#pragma once
// The base of behaviours carried by a host component (GeneralKrellBehaviour): compiled
// subclasses or the wrapper of a script class. Every operation defaults to nothing; scene
// access, routines and timers are the shared services.
#include <string>

#include "engine/object/Ref.h"
#include "hotfix/manager/ScriptBehaviourServices.h"

namespace engine {
class Collider;
class Component;
class GameObject;
class Object;
class Transform;
}  // namespace engine

namespace ILH {

class GeneralKrellBehaviour;

class GeneralScriptBehaviour : public ScriptBehaviourServices {
public:
    virtual ~GeneralScriptBehaviour();

    GeneralKrellBehaviour* Parent = nullptr;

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

    static void DestroyObject(engine::Ref<engine::Object> obj) { Destroy(obj); }

    // How the behaviour shows in logs.
    virtual std::string ToString() const { return "GeneralScriptBehaviour"; }

protected:
    engine::Behaviour* HostBehaviour() const override;
};

}  // namespace ILH
