#pragma once
// The hub's card page (tab 0): the week and the month card, bought with real money, each with
// its daily reward; the month card's first purchase at a discount and its extension.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
struct Rechargeinfo;
namespace engine {
class GameObject;
}

class Haoli_qishi : public PageBase {
public:
    static constexpr std::string_view kWeekCard = "brimtax.app.package_week1",
                                      kMonthCard = "brimtax.app.package_month1",
                                      kMonthCardFirst = "brimtax.app.package_month0";
    // The month card's daily reward.
    static constexpr int kMonthReward = 1301;

    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;

    void UpdateCard();
    void OnClickWeekFunBtn();
    void OnClickMonthFunBtn();
    void OnClickMonthDiscountBtn();
    void OnCLickAddTimeBtn();
    // The card offer's payment, as the shop pays; nothing without a recharge record.
    void SendSDK(const Rechargeinfo* info);

    engine::Ref<GuiBagItem> tempBagItem;
    engine::Ref<engine::GameObject> AddTimeBtn;
    engine::Ref<engine::GameObject> DiscountBtn;
    engine::Ref<engine::GameObject> NotDiscountBtn;
    engine::Ref<UILabel> DiscountLab;
    engine::Ref<engine::GameObject> WeekActive;
    engine::Ref<engine::GameObject> MonthActive;
    std::vector<engine::Ref<GuiBagItem>> CardRewards;
    engine::Ref<UILabel> WeekLeftTime;
    engine::Ref<UILabel> WeekBtnLab;
    engine::Ref<UIButton> WeekBtn;
    engine::Ref<UILabel> MonthLeftTime;
    engine::Ref<UIGrid> MonthGrid;
    engine::Ref<UILabel> MonthBtnLab;
    engine::Ref<UIButton> MonthBtn;
    engine::Ref<UILabel> WeekTitle;
    engine::Ref<UILabel> WeekDes;
    engine::Ref<UILabel> MonthTitle;
    engine::Ref<UILabel> MonthDes;
    engine::Ref<UILabel> MonthAddBtnLab;
    engine::Ref<UILabel> DiscountBtnLab;

private:
    // The card button and its label by the card's state; states outside 0-2 leave them.
    static void CardButton(const engine::Ref<UIButton>& btn, const engine::Ref<UILabel>& lab, int state,
                           std::string_view buyKey);
};
