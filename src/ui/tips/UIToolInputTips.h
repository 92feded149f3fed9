#pragma once
// The number entry pad: keys build a number text (capped at a maximum), "max", "del" and "ok";
// every key press hands the text to the caller.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class UIToolInputTips : public engine::Behaviour {
public:
    std::vector<std::function<void(const std::string&)>> ActionOnSave;
    std::vector<std::function<void()>> ActionOnClose;
    std::string str;
    int maxValue = 0;

    void Show(bool isShow, std::function<void(const std::string&)> act, std::function<void()> DoneAct,
              engine::Vector3 pos, int maxValue);
    // Click handler of every key; the key is the pressed button's name without "btn_".
    void OnClick();
    void PressKey(const std::string& buttonName);
    // Hides the pad and every tip.
    void close();
    void OnEnable() override;
    void OnDisable() override;

private:
    bool closing_ = false;
};
