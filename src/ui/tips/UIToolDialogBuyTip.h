#pragma once
// The quantity-buy dialog: an item, a count kept between 1 and a maximum by +1, -1 and +10
// buttons, the total in one of two currencies, and the buy callbacks that receive the count.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class UIToolDialogBuyTip : public engine::Behaviour {
public:
    engine::Ref<UILabel> Desc;
    engine::Ref<UILabel> NumInput;
    std::vector<engine::Ref<UILabel>> panelLabel;
    std::string itemName;
    int singlePrice = 0;
    int totalPrice = 0;
    int costType = 0;
    int buyCnt = 1;
    std::vector<std::function<void(int)>> ClickBuy;
    int _max = 99;

    void Awake() override;
    void Show(bool isShow, const std::string& _itemName, int _costType, int _singlePrice, int maxCnt,
              std::function<void(int)> buyCallBack);
    void OnChangeInputNum();
    void ChangeInputNum();
    void ChangeInputNum(const std::string& buttonName);
    void OnClickBuy();
    void OnClickCancel();
    void SetPanelInfo();
    void InitInput();
    static std::string GetCostItemName(int type);
};
