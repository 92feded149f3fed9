#include "hotfix/manager/GeneralKrellBehaviour.h"

#include <exception>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/HFManager.h"
#include "hotfix/Hook.h"
#include "common/CorvaneObjectDictionaryField.h"

namespace ILH {
namespace {

std::map<std::string, GeneralKrellBehaviour::Factory, std::less<>>& Compiled() {
    static std::map<std::string, GeneralKrellBehaviour::Factory, std::less<>> compiled;
    return compiled;
}

}  // namespace

CORV_TYPE(ILH::GeneralKrellBehaviour, engine::Behaviour,
          engine::Field("scriptName", &GeneralKrellBehaviour::scriptName),
          engine::Field("userData", &GeneralKrellBehaviour::userData),
          engine::Field("useMainAsm", &GeneralKrellBehaviour::useMainAsm),
          engine::Field("objects", &GeneralKrellBehaviour::objects),
          // The table's name as the panel host spells it: a template written either way fills it.
          engine::Field("corvaneObjects", &GeneralKrellBehaviour::objects),
          engine::Method("OnClick", &GeneralKrellBehaviour::OnClick));

GeneralKrellBehaviour::GeneralKrellBehaviour() = default;
GeneralKrellBehaviour::~GeneralKrellBehaviour() {
    if (beh_) beh_->Parent = nullptr;
}

void GeneralKrellBehaviour::RegisterCompiled(std::string name, Factory factory) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__RegisterCompiled_String_Func_Void__Delegate", nullptr, name,
                     factory);
    Compiled()[std::move(name)] = std::move(factory);
}

GeneralScriptBehaviour* GeneralKrellBehaviour::Beh() {
    CORV_HOTFIX_HOOK(GeneralScriptBehaviour*, "__ILH_GeneralKrellBehaviour__get_Beh_GeneralScriptBehaviour__Delegate",
                     this);
    if (!beh_) CreateBeh();
    return beh_.get();
}

void GeneralKrellBehaviour::SetBeh(GeneralScriptBehaviour* value) {
    // A patch point only: compiled code changes nothing here.
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__set_Beh_GeneralScriptBehaviour_Void__Delegate", this, value);
}

void GeneralKrellBehaviour::CreateBeh() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__CreateBeh_Void__Delegate", this);
    if (beh_) return;
    const std::string name = scriptName.empty() ? gameObject()->name() : scriptName;
    std::shared_ptr<GeneralScriptBehaviour> made;
    if (auto it = Compiled().find(name); it != Compiled().end()) {
        made = std::shared_ptr<GeneralScriptBehaviour>(it->second());
    } else if (HFManager* m = HFManager::Instance()) {
        try {
            made = m->CreateInstance<GeneralScriptBehaviour>(name);
        } catch (const std::exception& e) {
            engine::LogErrorF("create beh {}: {}", name, e.what());
        }
    }
    if (!made) {
        engine::LogErrorF("create beh {} error", scriptName);
        beh_ = std::make_shared<GeneralScriptBehaviour>();
        return;
    }
    beh_ = std::move(made);
    beh_->Parent = this;
    beh_->OnInit();
}

void GeneralKrellBehaviour::OnUIEvent(const std::string& functionName, engine::Object* p1, engine::Object* p2,
                                      engine::Object* p3) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__OnUIEvent_String_Object_Object_Object_Void__Delegate", this,
                     functionName, p1, p2, p3);
    Beh()->OnUIEvent(functionName, p1, p2, p3);
}

void GeneralKrellBehaviour::Awake() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__Awake_Void__Delegate", this);
    CreateBeh();
    Beh()->Awake();
}
void GeneralKrellBehaviour::Start() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__Start_Void__Delegate", this);
    Beh()->Start();
}
void GeneralKrellBehaviour::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__OnEnable_Void__Delegate", this);
    Beh()->OnEnable();
}
void GeneralKrellBehaviour::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__OnDisable_Void__Delegate", this);
    if (beh_) beh_->OnDisable();
}
void GeneralKrellBehaviour::Update() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__Update_Void__Delegate", this);
    Beh()->Update();
}
void GeneralKrellBehaviour::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__LateUpdate_Void__Delegate", this);
    Beh()->LateUpdate();
}
void GeneralKrellBehaviour::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__FixedUpdate_Void__Delegate", this);
    Beh()->FixedUpdate();
}
void GeneralKrellBehaviour::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__OnDestroy_Void__Delegate", this);
    if (!beh_) return;
    beh_->OnDestroy();
    // A destroyed host's services answer as without host.
    beh_->Parent = nullptr;
    beh_.reset();
}
void GeneralKrellBehaviour::OnClick() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__OnClick_Void__Delegate", this);
    Beh()->OnClick();
}
void GeneralKrellBehaviour::OnTriggerEnter(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__OnTriggerEnter_Collider_Void__Delegate", this, &other);
    Beh()->OnTriggerEnter(&other);
}
void GeneralKrellBehaviour::OnTriggerExit(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralKrellBehaviour__OnTriggerExit_Collider_Void__Delegate", this, &other);
    Beh()->OnTriggerExit(&other);
}

}  // namespace ILH
