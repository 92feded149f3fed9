#include "hotfix/manager/GeneralPadBase.h"

#include <exception>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/HFManager.h"
#include "hotfix/Hook.h"
#include "common/CorvaneObjectDictionaryField.h"

namespace ILH {
namespace {

std::map<std::string, GeneralPadBase::Factory, std::less<>>& Compiled() {
    static std::map<std::string, GeneralPadBase::Factory, std::less<>> compiled;
    return compiled;
}

}  // namespace

CORV_TYPE(ILH::GeneralPadBase, PadBase, engine::Field("scriptName", &GeneralPadBase::scriptName),
          engine::Field("useMainAsm", &GeneralPadBase::useMainAsm),
          engine::Field("objects", &GeneralPadBase::corvaneObjects));

GeneralPadBase::GeneralPadBase() = default;
GeneralPadBase::~GeneralPadBase() {
    if (beh_) beh_->Parent = nullptr;
}

void GeneralPadBase::RegisterCompiled(std::string name, Factory factory) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__RegisterCompiled_String_Func_Void__Delegate", nullptr, name, factory);
    Compiled()[std::move(name)] = std::move(factory);
}

GeneralPadScriptBehaviour* GeneralPadBase::Beh() {
    CORV_HOTFIX_HOOK(GeneralPadScriptBehaviour*, "__ILH_GeneralPadBase__get_Beh_GeneralPadScriptBehaviour__Delegate",
                     this);
    if (!beh_) CreateBeh();
    return beh_.get();
}

void GeneralPadBase::SetBeh(GeneralPadScriptBehaviour* value) {
    // A patch point only.
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__set_Beh_GeneralPadScriptBehaviour_Void__Delegate", this, value);
}

void GeneralPadBase::CreateBeh() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__CreateBeh_Void__Delegate", this);
    if (beh_) return;
    std::shared_ptr<GeneralPadScriptBehaviour> made;
    if (auto it = Compiled().find(scriptName); it != Compiled().end()) {
        made = std::shared_ptr<GeneralPadScriptBehaviour>(it->second());
    } else if (HFManager* m = HFManager::Instance(); m && !scriptName.empty()) {
        try {
            made = m->CreateInstance<GeneralPadScriptBehaviour>(scriptName);
        } catch (const std::exception& e) {
            engine::LogErrorF("create beh {}: {}", scriptName, e.what());
        }
    }
    if (!made) {
        engine::LogErrorF("create beh {} error", scriptName);
        beh_ = std::make_shared<GeneralPadScriptBehaviour>();
        return;
    }
    beh_ = std::move(made);
    beh_->Parent = this;
    beh_->OnInit();
}

void GeneralPadBase::OnUIEvent(const std::string& functionName, engine::Object* p1, engine::Object* p2,
                               engine::Object* p3) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__OnUIEvent_String_Object_Object_Object_Void__Delegate", this,
                     functionName, p1, p2, p3);
    Beh()->OnUIEvent(functionName, p1, p2, p3);
}

void GeneralPadBase::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    Beh()->ProcessEvent(msg);
}
void GeneralPadBase::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__InitGameObject_Void__Delegate", this);
    Beh()->InitGameObject();
}
void GeneralPadBase::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__InitLanguage_Void__Delegate", this);
    Beh()->InitLanguage();
}
void GeneralPadBase::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__InitUiEvents_Void__Delegate", this);
    Beh()->InitUiEvents();
}
void GeneralPadBase::Awake() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__Awake_Void__Delegate", this);
    BaseAwake();
    CreateBeh();
    Beh()->Awake();
}
void GeneralPadBase::Start() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__Start_Void__Delegate", this);
    BaseStart();
    Beh()->Start();
}
void GeneralPadBase::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__OnEnable_Void__Delegate", this);
    Beh()->OnEnable();
}
void GeneralPadBase::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__OnDisable_Void__Delegate", this);
    if (beh_) beh_->OnDisable();
}
void GeneralPadBase::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__OnDestroy_Void__Delegate", this);
    if (!beh_) return;
    beh_->OnDestroy();
    beh_->Parent = nullptr;
    beh_.reset();
}
void GeneralPadBase::ShowPad(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__ShowPad_Boolean_Int32_Void__Delegate", this, isShow, type);
    PadBase::ShowPad(isShow, type);
    Beh()->OnShowPad(isShow, type);
}
void GeneralPadBase::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__ShowPad_Boolean_Void__Delegate", this, isShow);
    Beh()->OnShowPad(isShow);
}
void GeneralPadBase::BaseShowPad(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__BaseShowPad_Boolean_Int32_Void__Delegate", this, isShow, type);
    PadBase::ShowPad(isShow, type);
}
void GeneralPadBase::TogglePad() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__TogglePad_Void__Delegate", this);
    PadBase::TogglePad();
}
void GeneralPadBase::CheckRedPoint() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__CheckRedPoint_Void__Delegate", this);
    Beh()->CheckRedPoint();
}
void GeneralPadBase::Update() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__Update_Void__Delegate", this);
    Beh()->Update();
}
void GeneralPadBase::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__LateUpdate_Void__Delegate", this);
    Beh()->LateUpdate();
}

void GeneralPadBase::RegisterMessage(const std::string& msgName, MessageHandlerFunc handler) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__RegisterMessage_String_MessageHandlerFunc_Void__Delegate", this,
                     msgName, handler);
    if (!scriptFunctionHandlerList) scriptFunctionHandlerList = std::make_unique<std::map<std::string, MessageHandlerFunc>>();
    (*scriptFunctionHandlerList)[msgName] = std::move(handler);
}

void GeneralPadBase::OnReceiveMessage(const std::string& msgName) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__OnReceiveMessage_String_Void__Delegate", this, msgName);
    if (!scriptFunctionHandlerList) return;
    auto it = scriptFunctionHandlerList->find(msgName);
    if (it != scriptFunctionHandlerList->end() && it->second) it->second();
}

}  // namespace ILH
