#pragma once
// A named control of a panel ("..._n"): registers its object in the UI bus's object registry
// under the panel's name and attaches input listeners to the toolkit's or the engine's
// controls on its object.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "uikit/EventDelegate.h"

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

class UIBehaviours : public engine::Behaviour {
public:
    using GoRef = engine::Ref<engine::GameObject>;
    void Awake() override;
    void OnDestroy() override;

    const std::string& PanelName() const { return panelName; }
    // Stores it and registers this object under (value, own name).
    void SetPanelName(std::string value);

    // Engine button: the action gets the button's object / runs as is.
    void AddButtonLisenter(std::function<void(GoRef)> action);
    void AddButtonLisenter(std::function<void()> action);
    // Toolkit button: appended to its click list.
    void AddButtonLisenter(const EventDelegate& del);
    // The object's toolkit event listener: chained to its click / press / drop delegate.
    void AddButtonClickDelegate(std::function<void(GoRef)> del);
    void AddButtonDownLisenter(std::function<void(GoRef, bool)> del);
    void AddButtonDropLisenter(std::function<void(GoRef, GoRef)> del);
    // Engine pointer trigger (added when missing): a new pointer-down / pointer-up entry.
    void AddButtonDownLisenter(std::function<void(const engine::PointerEventData&)> action);
    void AddButtonUpLisenter(std::function<void(const engine::PointerEventData&)> action);
    void AddSliderLisenter(const EventDelegate& del);
    void AddSliderLisenter(std::function<void(float)> action);
    void AddInputFiledLisenter(const EventDelegate& del);
    void AddInputFiledLisenter(std::function<void(const std::string&)> action);
    void AddToggleLisenter(const EventDelegate& del);
    void AddToggleLisenter(std::function<void(bool)> action);

    std::string panelName;
};
