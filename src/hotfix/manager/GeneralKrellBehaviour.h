#pragma once
// The plain host: a component that names a behaviour class (scriptName, or its object's
// name) and forwards the engine's callbacks to it. A compiled class of that name is made
// first, else the script class through the hot-fix manager.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/CorvaneObjectDictionary.h"
#include "engine/object/Behaviour.h"
#include "hotfix/manager/GeneralScriptBehaviour.h"

namespace ILH {

class GeneralKrellBehaviour : public engine::Behaviour {
public:
    GeneralKrellBehaviour();
    ~GeneralKrellBehaviour() override;

    std::string scriptName;
    int userData = 0;
    bool useMainAsm = false;
    // Named engine objects for the behaviour's lookups (FindUObj, FindGeneralObj).
    CorvaneObjectDictionary objects;

    // The behaviour, made on first need.
    GeneralScriptBehaviour* Beh();
    void SetBeh(GeneralScriptBehaviour* value);
    void CreateBeh();
    void OnUIEvent(const std::string& functionName, engine::Object* p1, engine::Object* p2, engine::Object* p3);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnClick();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Compiled behaviour classes by name (the hosts look here before the script).
    using Factory = std::function<std::unique_ptr<GeneralScriptBehaviour>()>;
    static void RegisterCompiled(std::string name, Factory factory);

private:
    std::unique_ptr<GeneralScriptBehaviour> ownedCompiled_;
    std::shared_ptr<GeneralScriptBehaviour> beh_;
};

}  // namespace ILH
