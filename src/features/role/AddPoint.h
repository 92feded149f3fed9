#pragma once
// One base attribute on the add-point page: its name, its value with the pending increment,
// and plus and minus buttons that spend or give back the page's points.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BagAddPointPage;
class UIButton;
class UILabel;
class UISlider;

class AddPoint : public engine::Behaviour {
public:
    void SetAtt(int32_t id, float value);
    void SetAdd(int32_t id, float value);
    void AddPiont();
    void MinusPoint();
    void Show(bool isShow);
    void SetPointValue(int32_t cur, int32_t max);
    int32_t GetCurAttPoint();

    engine::Ref<UILabel> AttName;
    engine::Ref<UILabel> AddValueLabel;
    engine::Ref<UISlider> Slider;
    engine::Ref<UIButton> AddButton;
    engine::Ref<UIButton> MinusButton;
    int32_t Id = 0;
    // The page whose points the buttons spend (set by the page when it finds its widgets).
    engine::Ref<BagAddPointPage> Owner;

    int32_t _addCount = 0;
    float _curAddPoint = 0;
    bool _first = true;
};
