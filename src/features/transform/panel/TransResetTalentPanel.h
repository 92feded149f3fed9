#pragma once
// The talent reset popup: the reset's price in up to two cells and the reset button, which sends
// the reset only when the price is covered; short of gold it offers buying gold first.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UIButton;
class UILabel;

class TransResetTalentPanel : public engine::Behaviour {
public:
    void Init();
    void Open(int32_t transId);
    void OnClickBuy();
    void OnClickClose();

    // --- bound in the template ---
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> Title;
    std::vector<engine::Ref<GuiBagItem>> CostItems;
    engine::Ref<UILabel> HekpTip;
    engine::Ref<UIButton> BuyBtn;
    engine::Ref<UILabel> BuyLab;
    engine::Ref<UIButton> MaskBtn;

    // --- state ---
    bool _first = true;
    bool _canRest = false;
    bool _moneyCan = true;
    int32_t _transfromId = 0;

private:
    engine::Ref<GuiBagItem> Cell(size_t i) const;
};
