#pragma once
// The lucky-bag panel: the bag of the player's level tier with its items and full price, a row
// of discount labels over which a marker runs (idle at 0.5 s a step until a discount is drawn;
// four quick laps at 0.06 s, then on to the drawn discount), the discounted price, and the action
// button that draws the discount for free or buys the bag at it after confirmation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class GuiBagItem;
class UILabel;
class UITexture;
struct T_base_lucky;

class Pad_LuckyBag : public PadBase {
public:
    static constexpr int kCircle = 4;
    static constexpr float kQuickDur = 0.06f, kSlowDur = 0.5f;
    static constexpr float kStartX = -188.0f, kStepX = 94.0f, kY = 36.0f;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void Show();
    void UpdateData(const T_base_lucky& row);
    int GetPos(int32_t discount) const;
    void SetPos();
    void SetPos(int position);
    void PlaySelectAnim(int end, int circle, float dur);
    void OpenResultPanel();
    void OnClickFunBtn();
    void OnClickHelpBtn();

    // The discounted price shown (truncated) and the one the confirmation names.
    static int32_t ShownPrice(int32_t diamond, int32_t discount);
    static float ConfirmPrice(int32_t diamond, int32_t discount);

    // Set by the template.
    std::vector<engine::Ref<GuiBagItem>> Rewards;
    engine::Ref<engine::Transform> Select;
    std::vector<engine::Ref<UILabel>> DiscountLab;
    engine::Ref<UILabel> ShopPrice, CurPrice, FunBtnLab, ResultContent;
    engine::Ref<engine::GameObject> Mask, ResultMask, ResultPanel;
    engine::Ref<UITexture> Bg;

    const T_base_lucky* _config = nullptr;
    int32_t shopprice = 0;
    float _duration = kQuickDur;
    int _curCirle = 0, _curPos = -1, _endPos = 0;
    bool _animSwitch = false;
    float _time = 0;

private:
    std::vector<std::string> Discounts() const;
};
