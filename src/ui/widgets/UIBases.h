#pragma once
// The root of a panel of the naming kit: below it, "..._n" objects are named controls
// (UIBehaviours) and "..._c" objects sub-groups (UISubManager). Registers the panel's named
// objects in the UI bus's registry and forwards listeners to a control by object name.
#include <functional>
#include <memory>
#include <string>

#include "common/CorvEventFrame/UIBase.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/widgets/UIBehaviours.h"

class UISubManager;
namespace engine {
class Template;
class Transform;
}  // namespace engine

class UIBases : public engine::Behaviour, public CorvEventFrame::UIBase {
public:
    using GoRef = engine::Ref<engine::GameObject>;
    void Awake() override;
    void OnDestroy() override;
    void ProcessEvent(CorvEventFrame::MsgBase&) override {}

    void Initial(engine::Ref<engine::Transform> parentTransform);
    void AdddBehaviours(engine::Ref<engine::Transform> root);
    void AddComponentToChild();
    // The template at resPath (".json" under the package folder), or none (logged).
    static std::shared_ptr<const engine::Template> LoadResources(const std::string& resPath);
    // A new instance of the template at resPath under the object tagged "MainCavas".
    GoRef InitialPanle(const std::string& resPath);
    // A new instance of the object, "(Clone)" dropped, under the object tagged "MainCanvas".
    GoRef InitialPanle(GoRef tmpObj);

    GoRef GetObject(const std::string& objName) const;
    template <class T>
    engine::Ref<T> GetUIComponent(const std::string& objName) const {
        engine::LogInfo("objNanme==" + objName);
        GoRef go = GetObject(objName);
        return go ? go->GetComponent<T>() : engine::Ref<T>();
    }
    engine::Ref<UISubManager> GetSubManager(const std::string& objName) const;
    template <class T>
    engine::Ref<T> AddComponetToChild(const std::string& objName) {
        GoRef go = GetObject(objName);
        return go ? go->AddComponent<T>() : engine::Ref<T>();
    }

    // The listener operations of UIBehaviours, on the registered control of that name.
    void AddButtonLisenter(const std::string& objName, std::function<void()> action);
    void AddButtonLisenter(const std::string& objName, const EventDelegate& del);
    void AddButtonClickDelegate(const std::string& objName, std::function<void(GoRef)> del);
    void AddButtonDownLisenter(const std::string& objName, std::function<void(GoRef, bool)> del);
    void AddButtonDownLisenter(const std::string& objName, std::function<void(const engine::PointerEventData&)> action);
    void AddButtonUpLisenter(const std::string& objName, std::function<void(const engine::PointerEventData&)> action);
    void AddButtonDropLisenter(const std::string& objName, std::function<void(GoRef, GoRef)> del);
    void AddSliderLisenter(const std::string& objName, const EventDelegate& del);
    void AddSliderLisenter(const std::string& objName, std::function<void(float)> action);
    void AddInputFiledLisenter(const std::string& objName, const EventDelegate& del);
    void AddInputFiledLisenter(const std::string& objName, std::function<void(const std::string&)> action);
    void AddToggleLisenter(const std::string& objName, const EventDelegate& del);
    void AddToggleLisenter(const std::string& objName, std::function<void(bool)> action);

    std::string panelName;

private:
    engine::Ref<UIBehaviours> Behaviours(const std::string& objName) const;
};
