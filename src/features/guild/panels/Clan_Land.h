#pragma once
// The guild territory view: three guild red dots over a background picture. Nothing opens it
// yet and its buttons do nothing.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UITexture;
class UIToggle;
namespace engine {
class GameObject;
}

class Clan_Land : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;

    void UpdateRed();
    void OnClickBtn();
    void OnToggles();
    void OnClickClose();

    engine::Ref<engine::GameObject> togglesParent;
    engine::Ref<engine::GameObject> WellfareRed, DonateRed, TaskRed;
    engine::Ref<UITexture> btn_close, bg;
    std::vector<engine::Ref<UIToggle>> toggles;
};
