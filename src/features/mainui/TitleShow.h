#pragma once
// The currency bar over feature panels: ingots, bound ingots, red diamonds and coins (short
// form), with buttons to recharge and buy. The UI manager shows, hides and fades it; the role
// data refreshes it on every currency change.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/FeaturePadCalls.h"

namespace engine {
class GameObject;
}
class UILabel;

class TitleShow : public engine::Behaviour, public TitleShowCalls {
public:
    // The role's amounts shown on the bar.
    struct Money {
        int64_t yb = 0, bndyb = 0, redyb = 0, gold = 0;
    };
    // The role data's amounts (set at start-up); unset, the bar keeps its labels.
    static inline std::function<Money()> Amounts;

    void Awake() override;
    void OnEnable() override;

    void UpdateMoney() override;
    // Counted show of the right-hand part: shown while more shows than hides are outstanding.
    void ShowTitle(bool isShow);
    void ShowTitleMainGUI(bool isShow) override;
    void ChangeAlpha(bool isShow) override;
    void AddSweepItem(int itemID, int ShopID, int moneytype, int Max);

    void OnClockAddYb();
    void OnCLickAddBz();
    void OnCLickAddSilver();
    void OnClickHongZuan();
    void OnClickTongqian();
    void OnClickIntegralMall();
    void NotOpen();
    void buyItemCallback();

    engine::Ref<UILabel> YbLabel;
    engine::Ref<UILabel> BndYbLabel;
    engine::Ref<UILabel> HongZuanLabel;
    engine::Ref<UILabel> GoldLabel;
    engine::Ref<engine::GameObject> RightBg;
    std::function<void()> BuyAc;
    int ShowCount = 0;
};
