#pragma once
// One offer of the flash-sale panel: its rewards, old and current price, the discount picture
// and the purchases left of the operator activity's offer; the buy button asks a count and buys.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/operator_activity.pb.h"

class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
}

class FlashSaleItem : public engine::Behaviour {
public:
    void OnDisable() override;
    void SetInfo(const Com::Message::BuyItemMsg& msg, int32_t _appid);
    void OnClickBuy();
    // The count the player asked for: refused when it is not paid, else sent.
    void Buy(int32_t n);

    engine::Ref<UITexture> discount;
    engine::Ref<UILabel> titleName, oldCostLab, oldCost, nowCostLab, nowCost, canBuyCnt, buyBtnLab;
    engine::Ref<UISprite> oldCostType, nowCostType;
    engine::Ref<UIButton> buyBtn;
    engine::Ref<engine::GameObject> bagItems;
    engine::Ref<UIGrid> grid;

    std::string discountTexName;
    Com::Message::BuyItemMsg _buyItemMsg;
    int32_t appid = 0;
    bool _fitst = true;
    int32_t LeftCnt = 0;

private:
    std::vector<engine::Ref<engine::GameObject>> _icons;
};
