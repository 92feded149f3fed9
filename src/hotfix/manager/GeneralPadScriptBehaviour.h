#pragma once
// The base of panel behaviours carried by a GeneralPadBase: compiled subclasses or the
// wrapper of a script class. Defaults log or fall back to the panel base's own work; scene
// access, routines and timers are the services shared with the plain base.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/KrellActionUtils.h"
#include "engine/object/Ref.h"
#include "hotfix/manager/ScriptBehaviourServices.h"

namespace CorvEventFrame {
class MsgBase;
}
namespace engine {
class GameObject;
class Object;
class Transform;
}  // namespace engine
class UIAtlas;
class UIToggle;

namespace ILH {

class GeneralPadBase;

class GeneralPadScriptBehaviour : public ScriptBehaviourServices {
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
    void TogglePad();
    void BaseCheckRedPoint();
    // The panel base's own enable, disable and destroy work (a script panel gets it only by
    // asking).
    void BaseOnEnable();
    void BaseOnDisable();
    void BaseOnDestroy();
    // The panel base's delayed actions: after frames, or after an engine wait (the seconds form
    // waits game time); the three-argument form runs inTimeAction each frame while the wait runs,
    // then onTimeAction once.
    void DelayAction(int frames, std::function<void()> action);
    void DelayAction(KrellActionUtils::YieldDelay wait, std::function<void()> action);
    void DelayAction(KrellActionUtils::YieldDelay wait, std::function<void()> inTimeAction,
                     std::function<void()> onTimeAction);
    void DelayActionSeconds(float seconds, std::function<void()> action);
    // The red-dot marker on tm (scale 1); removal; whether an active marker is there.
    void AddRedMask(engine::Transform* tm, bool state);
    void RemoveRedMask(engine::Transform* tm);
    bool HaveRedMask(engine::Transform* tm);
    std::shared_ptr<UIAtlas> GetSelfUIAtlas(const std::string& name) const;
    // Through the UI message bus, as the panel.
    void SendMsg(CorvEventFrame::MsgBase& msg);
    void RegistMsgId(std::vector<std::uint16_t> ids);
    int CurrentToggleIndex() const;
    void SetCurrentToggleIndex(int index);
    // Null without a host.
    const std::vector<engine::Ref<UIToggle>>* Toggles() const;
    const std::vector<engine::Ref<engine::GameObject>>* ChildPanel() const;
    // The host calls it for messages of that name (the last registration wins); without a
    // host an info log and nothing registered.
    void RegisterMessage(const std::string& msgName, std::function<void()> handler);

    virtual std::string ToString() const { return "GeneralPadScriptBehaviour"; }

protected:
    engine::Behaviour* HostBehaviour() const override;
};

}  // namespace ILH
