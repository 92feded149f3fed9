#pragma once
// The cell-purchase tip: buys extra bag or warehouse cells for diamonds. It keeps what it was
// opened with after it hides, so a confirmation asked before still buys the right cells.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UIButton;
class UILabel;
class UISprite;

class ToolOpenBox : public engine::Behaviour, public OpenBoxTipCalls {
public:
    void Show(bool isShow, int num, int leftMax, int eachPrice, bool bag, bool useyb) override;
    void OnInputValueChange();
    void OnClickAdd();
    void OnClickAddToMax();
    void OnClickBuy();
    void OnClickClose();

    engine::Ref<UILabel> Title;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UIButton> SureBtn;
    engine::Ref<UILabel> SureLab;
    engine::Ref<UIButton> AddBtn;
    engine::Ref<UIButton> AddToMaxBtn;
    engine::Ref<UILabel> OpenNumLab;
    engine::Ref<UILabel> InputNum;
    engine::Ref<UILabel> PriceLab;
    engine::Ref<UILabel> Price;
    engine::Ref<UISprite> PiiceType;
    int32_t _num = 0;
    int32_t _eachPrice = 0;
    bool _bag = false;
    int32_t _maxNum = 0;
    bool _firstSet = true;
    bool useYb = false;

private:
    void FirstSet();
};
