#pragma once
// The second combat-power display, with separate rise and drop parts: the change slides in,
// the power figure shows, and a second later the part fades away. Its operations are for the
// template and the script layer.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class TweenAlpha;
class UILabel;

class ShowPowerAndAdd : public engine::Behaviour {
public:
    void ShowPower(int AddNum);
    void CloseEffect();
    void ClosePowerEff();

    engine::Ref<engine::GameObject> Minus;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::GameObject> Add;
    engine::Ref<UILabel> AddPowerLabel;
    engine::Ref<UILabel> CurPowerLabel;
    engine::Ref<UILabel> MinusPowerLabel;
    engine::Ref<UILabel> CurPowerLabelMinus;
    engine::Ref<TweenAlpha> AddTweena;
    engine::Ref<TweenAlpha> MinusTweena;
    int goalNum = 0;

private:
    void Fade(engine::Ref<TweenAlpha> tween, engine::Ref<engine::GameObject> part);
};
