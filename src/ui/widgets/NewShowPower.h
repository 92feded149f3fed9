#pragma once
// The combat-power change display: a "zhanli" picture and the change with an arrow pop in, then
// the shown combat power counts from the old value to the new one and the display closes 1 s
// after the count ends. A map change hides it at once.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

class TweenScale;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;

class NewShowPower : public engine::Behaviour {
public:
    engine::Ref<UIWidget> show;
    engine::Ref<UITexture> pic;
    engine::Ref<UILabel> curPowerLabel;
    engine::Ref<UILabel> powerLabel;
    engine::Ref<UISprite> powerAdd;
    engine::Ref<TweenScale> tweenScale;
    int currentNum = 0;
    int goalNum = 0;
    float _closeAfterTime = 0;

    void ShowPower(int Num);
    void MovePower();
    void Update() override;
    void OnDisable() override;

private:
    void NumberAnimating();
    engine::Routine INumberAnimating();
    void Close();
    engine::RoutineHandle count_;
};
