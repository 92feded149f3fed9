#pragma once
// The quantity buy tip: a count of a thing bought with a currency (a second currency may cover
// the rest), picked with +1, +step, -1, -step or the number keypad, bounded by the caller's limit
// and by what both holdings pay; the caller's action does the purchase. The tips layer holds the
// one tip and shows it through UIToolTipManager::ShowNormalBuyTip.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

struct NormalBuyInfo;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class ToolNormanBuyTip : public engine::Behaviour, public TipShowDataCalls {
public:
    using BuyVoidFun = std::function<void(int cnt)>;
    using BuyTwoParamFun = std::function<void(int cnt, int type)>;

    // The owned amount and the icon of a currency code.
    static int32_t OwnedOf(int32_t cionType);
    static const char* IconOf(int32_t cionType);

    void OnEnable() override;
    void OnDisable() override;
    // data: a NormalBuyInfo, or none to hide.
    void Show(bool isShow, const void* data) override;

    void OnChangeCnt();
    void OnClickAdd();
    void OnClickAddTen();
    void OnClickMinus();
    void OnClickMinusTen();
    void OnClickBuy();
    void OnClickClose();

    engine::Ref<UILabel> Title, BuyTip, MinusTenLab, AddTenLab, CountLab, AllPriceLab, PriceLab, BuyLab, BottomLab,
        Input;
    engine::Ref<engine::GameObject> MinusTenBtn, MinusBtn, AddTenBtn, AddBtn, BuyBtn, CloseBtn;
    engine::Ref<UISprite> TypeSp;

    BuyVoidFun BuyAct;
    BuyTwoParamFun BuyTwoParaAct;
    int32_t FixOneParam = 0;
    int32_t FixTweParam = 0;
    int32_t _limitBuyCnt = 0;
    bool _showUseOtherTip = true;
    int32_t _localAddCnt = 0;
    std::string _localtext;
    int32_t _limitCnt = 1;
    int32_t _OtherlimitCnt = 0;
    int32_t _uint_price = 0;
    int32_t _localCnt = 1;
    int32_t _maxCnt = 0;

private:
    void BindButtons();
    void Fill(const NormalBuyInfo& info);
    void SetLimits(const NormalBuyInfo& info);
    void Step(int32_t by);
    void SetCount(int32_t cnt);
};
