#pragma once
// The countdown overlay: a description, the seconds left in the digit symbols of its font and a
// fill that empties; when the time is up it runs the caller's callback once and hides.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;

class ToolCountDown : public engine::Behaviour {
public:
    engine::Ref<UISprite> Amount;
    engine::Ref<UILabel> Count;
    engine::Ref<UILabel> Des;
    float _totalTime = 0;
    float _leftTime = 0;
    std::function<void()> _done;

    void Show(int time, const std::string& des, std::function<void()> action);
    void EndNow();
    static std::string GetCountLab(int time);
    void Test();
    void Update() override;

private:
    void Finish();
};
