#pragma once
// The buy-gold tip: diamonds for gold a limited number of times a day, the count and the prices
// by the VIP level (the money-buy table's rows of the level, the n-th pricing the purchase made
// after n), with a log of the purchases answered while it is open. The tips layer holds the one
// tip; the growth panels show it through TipShowCalls when gold runs short, a link opens it.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/shop.pb.h"
#include "ui/tips/FeatureTipCalls.h"

struct T_base_money_buy;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

// One log row of the buy-gold tip.
class tempBuyLog : public engine::Behaviour {
public:
    void SetInfo(const Com::Message::BuyMoneyInfoMsg& data);

    engine::Ref<UILabel> Title;
    engine::Ref<UISprite> Diamond;
    engine::Ref<UILabel> GoldNum;
    engine::Ref<UILabel> Baoji;
    Com::Message::BuyMoneyInfoMsg Config;
};

class ToolBuyGold : public engine::Behaviour, public BuyGoldCalls {
public:
    // The sprites of the two costs (full-width brackets: the atlas names them so).
    static constexpr const char* kDiamondSprite = "新钻石（小）";
    static constexpr const char* kBindDiamondSprite = "新绑钻（小）";

    void Start() override;
    void Show(bool isShow) override;
    void Open() override {
        CORV_HOTFIX_HOOK(void, "__ToolBuyGold__Open_Void__Delegate", this);
        Show(true);
    }
    void InitData();
    void OnClickBuy();
    void OnClickBuyTen();
    void HandleBuyMoney(const Com::Message::S_BUY_MONEY& msg);
    void UpdateLog();
    // Purchases the role's VIP level allows.
    int32_t GetTotalTime() const;
    void RefrshBuyTime();

    std::map<int32_t, std::vector<const T_base_money_buy*>> MoneyBuyData;
    std::vector<Com::Message::BuyMoneyInfoMsg> LogData;
    std::vector<engine::Ref<tempBuyLog>> BuyLog;

    engine::Ref<UILabel> LeftTimes;
    engine::Ref<UILabel> Diamond;
    engine::Ref<UISprite> DiamondSp;
    engine::Ref<UILabel> Gold;
    engine::Ref<engine::GameObject> symbol;
    engine::Ref<UILabel> DesLab2;
    engine::Ref<tempBuyLog> TempBuyLog;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UILabel> DesLab;
    engine::Ref<UILabel> BtnLab1;
    engine::Ref<UILabel> BtnLab2;

    bool shown = false;

private:
    // The level's rows, null when it has none.
    const std::vector<const T_base_money_buy*>* Rows() const;
    void Buy(int32_t type, int64_t bindCost);
    bool _buyTip = true;
};
