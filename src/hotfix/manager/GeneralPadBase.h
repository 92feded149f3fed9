#pragma once
// The panel host: a PadBase that names a panel behaviour class (scriptName) and forwards the
// panel's callbacks, operations and named messages to it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/CorvaneObjectDictionary.h"
#include "hotfix/Hook.h"
#include "hotfix/manager/GeneralPadScriptBehaviour.h"
#include "ui/PadBase.h"

namespace ILH {

class GeneralPadBase : public PadBase {
public:
    using MessageHandlerFunc = std::function<void()>;

    GeneralPadBase();
    ~GeneralPadBase() override;

    std::string scriptName;
    bool useMainAsm = false;
    // The behaviour's lookups (FindUObj, FindGeneralObj) read the panel base's corvaneObjects;
    // templates of the panel host may also give it as "objects".
    std::unique_ptr<std::map<std::string, MessageHandlerFunc>> scriptFunctionHandlerList;

    GeneralPadScriptBehaviour* Beh();
    void SetBeh(GeneralPadScriptBehaviour* value);
    void CreateBeh();
    void OnUIEvent(const std::string& functionName, engine::Object* p1, engine::Object* p2, engine::Object* p3);

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowPad(bool isShow, int type) override;
    void ShowPad(bool isShow) override;
    void TogglePad() override;
    void CheckRedPoint() override;
    void Update() override;
    void LateUpdate() override;

    // For the behaviour: the panel base's own work.
    void BaseShowPad(bool isShow, int type);
    void BaseShowPadPlain(bool isShow) {
        CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__BaseShowPadPlain_Boolean_Void__Delegate", this, isShow);
        PadBase::BaseShowPad(isShow);
    }
    void BaseEnable() {
        CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__BaseEnable_Void__Delegate", this);
        BaseOnEnable();
    }
    void BaseDisable() {
        CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__BaseDisable_Void__Delegate", this);
        BaseOnDisable();
    }
    void BaseDestroy() {
        CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadBase__BaseDestroy_Void__Delegate", this);
        PadBase::HandleDestroy();
    }

    void RegisterMessage(const std::string& msgName, MessageHandlerFunc handler);
    void OnReceiveMessage(const std::string& msgName);

    using Factory = std::function<std::unique_ptr<GeneralPadScriptBehaviour>()>;
    static void RegisterCompiled(std::string name, Factory factory);

private:
    std::shared_ptr<GeneralPadScriptBehaviour> beh_;
};

}  // namespace ILH
