#pragma once
// The base of panel behaviours carried by a GeneralPadBase: compiled subclasses or the
// wrapper of a script class. Defaults log or fall back to the panel base's own work.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CorvEventFrame {
class MsgBase;
}
namespace engine {
class Object;
}

namespace ILH {

class GeneralPadBase;

class GeneralPadScriptBehaviour {
public:
    virtual ~GeneralPadScriptBehaviour();

    GeneralPadBase* Parent = nullptr;

    virtual void OnInit();
    virtual void Awake();
    virtual void Start();
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy();
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnShowPad(bool isShow);
    virtual void OnShowPad(bool isShow, int type);
    virtual void CheckRedPoint() {}
    virtual void ProcessEvent(CorvEventFrame::MsgBase& msg) { (void)msg; }
    virtual void InitGameObject() {}
    virtual void InitLanguage() {}
    virtual void InitUiEvents() {}
    virtual void AlphaChangedAct() {}
    virtual void OnUIEvent(const std::string& functionName, engine::Object* p1, engine::Object* p2, engine::Object* p3);

    // Panel services; nothing (or false) without a host.
    void ShowPad(bool isShow);
    void ShowPad(bool isShow, int type);
    void BaseShowPad(bool isShow);
    void BaseShowPad(bool isShow, int type);
    bool IsShow() const;

    virtual std::string ToString() const { return "GeneralPadScriptBehaviour"; }
};

}  // namespace ILH
