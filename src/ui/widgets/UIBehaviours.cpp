/*
 * Connects one control object to its panel and to its input components. Awake finds the panel name
 * by walking up the parents, SetPanelName stores a name and makes the registry entry, and
 * OnDestroy withdraws that entry. The listener methods look up the component on the same object at
 * each call: EventDelegate overloads use toolkit controls, most plain functions engine controls.
 * Where a button, slider, input or toggle component is missing, the listener is dropped silently.
 */
#include "ui/widgets/UIBehaviours.h"

#include "common/CorvEventFrame/UIManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/UIBases.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIInput.h"
#include "uikit/UISlider.h"
#include "uikit/UIToggle.h"

CORV_TYPE(UIBehaviours, engine::Behaviour, engine::Field("panelName", &UIBehaviours::panelName));

// The search starts at the parent, so a UIBases on this same object does not count, and the
// nearest one above wins. Only the name is stored here; registration waits for SetPanelName. With
// no UIBases above, panelName keeps its value.
void UIBehaviours::Awake() {
    auto t = transform()->parent();
    while (t) {
        if (auto b = t->gameObject()->GetComponent<UIBases>()) {
            panelName = t->gameObject()->name();
            return;
        }
        t = t->parent();
    }
}

// The entry is looked up by the object's present name, so the object must not be renamed after
// SetPanelName.
void UIBehaviours::OnDestroy() {
    if (!panelName.empty()) CorvEventFrame::UIManager::instance().UnRegistGameObject(panelName, gameObject()->name());
}

void UIBehaviours::SetPanelName(std::string value) {
    panelName = std::move(value);
    // Reads panelName because value has been moved from.
    CorvEventFrame::UIManager::instance().RegistGameObject(panelName, gameObject()->name(), gameObject());
}

void UIBehaviours::AddButtonLisenter(std::function<void(GoRef)> action) {
    if (auto b = gameObject()->GetComponent<engine::Button>()) {
        GoRef go = gameObject();
        b->onClick.AddListener([action, go] {
            // Calling an empty std::function throws, so an empty action is ignored at click time.
            if (action) action(go);
        });
    }
}

void UIBehaviours::AddButtonLisenter(std::function<void()> action) {
    if (auto b = gameObject()->GetComponent<engine::Button>()) b->onClick.AddListener(std::move(action));
}

void UIBehaviours::AddButtonLisenter(const EventDelegate& del) {
    if (auto b = gameObject()->GetComponent<UIButton>()) b->onClick.push_back(del);
}

namespace {
// Joins two delegates of one type, the earlier one running first. Adding A, B and C in turn nests
// them as ((A, B), C) and runs them in that order. Arguments are taken by value and not moved on,
// so both delegates receive the same ones.
template <class F>
F Chain(F old, F add) {
    if (!old) return add;
    return [old, add](auto... a) {
        old(a...);
        if (add) add(a...);
    };
}
}  // namespace

void UIBehaviours::AddButtonClickDelegate(std::function<void(GoRef)> del) {
    auto l = UIEventListener::Get(gameObject());
    // The listener holds a single delegate per event, so plain assignment would drop earlier
    // callbacks. The conversion gives both arguments the one type Chain deduces.
    l->onClick = Chain(l->onClick, UIEventListener::VoidDelegate(std::move(del)));
}

void UIBehaviours::AddButtonDownLisenter(std::function<void(GoRef, bool)> del) {
    auto l = UIEventListener::Get(gameObject());
    l->onPress = Chain(l->onPress, UIEventListener::BoolDelegate(std::move(del)));
}

void UIBehaviours::AddButtonDropLisenter(std::function<void(GoRef, GoRef)> del) {
    auto l = UIEventListener::Get(gameObject());
    l->onDrop = Chain(l->onDrop, UIEventListener::ObjectDelegate(std::move(del)));
}

// Unlike the button lookups, this adds the trigger when it is missing, so the listener is not
// dropped.
void UIBehaviours::AddButtonDownLisenter(std::function<void(const engine::PointerEventData&)> action) {
    auto t = gameObject()->GetOrAddComponent<engine::EventTrigger>();
    t->AddEntry(engine::EventTriggerType::PointerDown, std::move(action));
}

void UIBehaviours::AddButtonUpLisenter(std::function<void(const engine::PointerEventData&)> action) {
    auto t = gameObject()->GetOrAddComponent<engine::EventTrigger>();
    t->AddEntry(engine::EventTriggerType::PointerUp, std::move(action));
}

void UIBehaviours::AddSliderLisenter(const EventDelegate& del) {
    if (auto s = gameObject()->GetComponent<UISlider>()) s->onChange.push_back(del);
}

void UIBehaviours::AddSliderLisenter(std::function<void(float)> action) {
    if (auto s = gameObject()->GetComponent<engine::Slider>()) s->onValueChanged.AddListener(std::move(action));
}

void UIBehaviours::AddInputFiledLisenter(const EventDelegate& del) {
    if (auto i = gameObject()->GetComponent<UIInput>()) i->onChange.push_back(del);
}

void UIBehaviours::AddInputFiledLisenter(std::function<void(const std::string&)> action) {
    // The wrapper makes an empty action a no-op instead of a throwing call.
    if (auto i = gameObject()->GetComponent<engine::InputField>())
        i->onValueChanged.AddListener([action](const std::string& s) {
            if (action) action(s);
        });
}

void UIBehaviours::AddToggleLisenter(const EventDelegate& del) {
    if (auto t = gameObject()->GetComponent<UIToggle>()) t->onChange.push_back(del);
}

void UIBehaviours::AddToggleLisenter(std::function<void(bool)> action) {
    if (auto t = gameObject()->GetComponent<engine::Toggle>()) t->onValueChanged.AddListener(std::move(action));
}
