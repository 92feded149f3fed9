/*
 * Ties a group of controls to the panel above it and lets callers attach listeners by object name.
 * Awake looks for the panel and passes its name to SetPanelName, which registers this object with
 * UIManager and then fills sonMember through AddComponentToChild. The listener methods look their
 * object up with GetMember, so they have an effect only after that step; an unknown name, or an
 * object without the wanted control, drops the action silently.
 */
#include "ui/widgets/UISubManager.h"

#include "common/CorvEventFrame/UIManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/UIBases.h"

CORV_TYPE(UISubManager, engine::Behaviour, engine::Field("panelName", &UISubManager::panelName));

// The search starts at the parent and the nearest UIBases wins. If there is none, nothing is
// registered or recorded until SetPanelName is called from elsewhere.
void UISubManager::Awake() {
    for (auto t = transform()->parent(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<UIBases>()) {
            SetPanelName(t->gameObject()->name());
            return;
        }
    }
}

void UISubManager::SetPanelName(std::string value) {
    panelName = std::move(value);
    CorvEventFrame::UIManager::instance().RegistGameObject(panelName, gameObject()->name(), gameObject());
    AddComponentToChild();
}

// Running it again adds new names but neither replaces nor removes those already recorded.
void UISubManager::AddComponentToChild() {
    for (const auto& t : gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
        if (t == transform()) continue;
        const std::string& name = t->gameObject()->name();
        // The length test must come first: on a shorter name, size() - 2 would wrap around and
        // compare would throw. "close_n" is recorded, "close" is not.
        if (name.size() >= 2 && name.compare(name.size() - 2, 2, "_n") == 0) sonMember.emplace(name, t->gameObject());
    }
}

UISubManager::GoRef UISubManager::GetMember(const std::string& name) const {
    auto it = sonMember.find(name);
    return it == sonMember.end() ? GoRef() : it->second;
}

void UISubManager::AddButtonLisenter(const std::string& name, std::function<void()> action) {
    if (auto go = GetMember(name))
        if (auto b = go->GetComponent<engine::Button>()) b->onClick.AddListener(std::move(action));
}
// The EventTrigger is added on demand, so a recorded object needs no control of its own to take
// pointer events.
void UISubManager::AddButtonDownLisenter(const std::string& name,
                                         std::function<void(const engine::PointerEventData&)> action) {
    if (auto go = GetMember(name))
        go->GetOrAddComponent<engine::EventTrigger>()->AddEntry(engine::EventTriggerType::PointerDown, std::move(action));
}
void UISubManager::AddButtonUpLisenter(const std::string& name,
                                       std::function<void(const engine::PointerEventData&)> action) {
    if (auto go = GetMember(name))
        go->GetOrAddComponent<engine::EventTrigger>()->AddEntry(engine::EventTriggerType::PointerUp, std::move(action));
}
void UISubManager::AddSliderLisenter(const std::string& name, std::function<void(float)> action) {
    if (auto go = GetMember(name))
        if (auto s = go->GetComponent<engine::Slider>()) s->onValueChanged.AddListener(std::move(action));
}
void UISubManager::AddInputFiledLisenter(const std::string& name, std::function<void(const std::string&)> action) {
    if (auto go = GetMember(name))
        if (auto i = go->GetComponent<engine::InputField>())
            i->onValueChanged.AddListener([action](const std::string& s) {
                if (action) action(s);
            });
}
void UISubManager::AddToggleLisenter(const std::string& name, std::function<void(bool)> action) {
    if (auto go = GetMember(name))
        if (auto t = go->GetComponent<engine::Toggle>()) t->onValueChanged.AddListener(std::move(action));
}
