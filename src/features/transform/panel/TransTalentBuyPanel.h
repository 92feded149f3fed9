#pragma once
// The talent point purchase popup: purchases left, the next purchase's price in up to two cells,
// and the buy button, which sends the purchase only when one is left and the price is covered.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UIButton;
class UILabel;

class TransTalentBuyPanel : public engine::Behaviour {
public:
    void Init();
    void UpdateTalentBuyPanel(int32_t transId);
    void OnClickBuy();
    void OnClickClose();

    // --- bound in the template ---
    engine::Ref<UILabel> Title;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UIButton> MaskBtn;
    engine::Ref<UILabel> CostTip;
    engine::Ref<UILabel> HelpTip;
    engine::Ref<UILabel> CostLab;
    std::vector<engine::Ref<GuiBagItem>> CostItems;
    engine::Ref<UIButton> BuyBtn;
    engine::Ref<UILabel> BuyLab;

    // --- state ---
    bool _canBuy = false;
    int32_t notEnoughItemId = 0;
    int32_t _transId = 0;
    bool _firsSet = true;
    // Purchases left and whether the price was covered, at the last refresh.
    int32_t _left = 0;
    bool _covered = false;

private:
    engine::Ref<GuiBagItem> Cell(size_t i) const;
};
