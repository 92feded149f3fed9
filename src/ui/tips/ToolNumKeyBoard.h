#pragma once
// The on-screen number keypad: writes the tapped digits into a feature's label and, on confirm,
// clamps the number into the range and calls the feature's change callback.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
namespace engine {
class GameObject;
}

class ToolNumKeyBoard : public engine::Behaviour {
public:
    static constexpr int kNone = -99999;

    std::vector<engine::Ref<UILabel>> NumKeyLab;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<UILabel> _targetLab;
    int _minNum = kNone;
    int _maxNum = kNone;
    std::function<void()> _onchange;
    std::string _defaultCont;

    void Awake() override;
    void Show(engine::Ref<UILabel> Target, int min, int max, std::function<void()> onchange, int posx, int posy);
    void OnClickNum();
    void PressKey(const std::string& key);
    void ConfirmCheck();
    void OnClickMask();
};
