#pragma once
// A sub-group of a panel of the naming kit ("..._c"): records its "..._n" descendants by name
// and attaches listeners to the engine's controls on them.
#include <functional>
#include <map>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

class UISubManager : public engine::Behaviour {
public:
    using GoRef = engine::Ref<engine::GameObject>;
    void Awake() override;

    const std::string& PanelName() const { return panelName; }
    void SetPanelName(std::string value);
    void AddComponentToChild();
    // The descendant recorded under a name, or none.
    GoRef GetMember(const std::string& name) const;

    void AddButtonLisenter(const std::string& name, std::function<void()> action);
    void AddButtonDownLisenter(const std::string& name, std::function<void(const engine::PointerEventData&)> action);
    void AddButtonUpLisenter(const std::string& name, std::function<void(const engine::PointerEventData&)> action);
    void AddSliderLisenter(const std::string& name, std::function<void(float)> action);
    void AddInputFiledLisenter(const std::string& name, std::function<void(const std::string&)> action);
    void AddToggleLisenter(const std::string& name, std::function<void(bool)> action);

    // The first descendant of a name stays.
    std::map<std::string, GoRef> sonMember;
    std::string panelName;
};
