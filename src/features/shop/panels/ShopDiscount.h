#pragma once
// One coupon card of the mall's coupon list: a coupon the player owns with its count-down, or a
// coupon kind the player lacks. The count-down steps once a second of game time; at its end the
// list is rebuilt (the coupon has expired).
#include <cstdint>

#include "common/TimeData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class Pad_ShoppingMall;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class ShopDiscount : public engine::Behaviour {
public:
    static constexpr int32_t kLastSort = 999999999;

    // A coupon kind the player lacks.
    void SetInfo(int32_t itemid);
    // An owned coupon (an expired one shows as a lacking kind).
    void SetInfo(BagItemPtr data);
    void SelectThis(bool select);
    void OnClickFunbtn();
    void Update() override;
    // One second off; at the end the coupon list is rebuilt.
    void CountDown();
    // The count-down's text.
    std::string TimeText() const;

    Pad_ShoppingMall* Parent = nullptr;
    engine::Ref<UISprite> Bg;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> Des;
    engine::Ref<UILabel> TimeLab;
    TimeData LeftTime;
    engine::Ref<engine::GameObject> NotAchieve;
    engine::Ref<engine::GameObject> FunBtn;
    engine::Ref<UILabel> FunBtnLab;
    int32_t SortIndex = kLastSort;
    BagItemPtr Config;
    bool _isSelect = false;
    float _time = 0;

private:
    void ShowKind(int32_t itemid);
    void SetButtonText();
};
