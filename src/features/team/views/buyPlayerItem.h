#pragma once
// A robot row of the hire window: name, level, career, figure, price and a tick mark.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UILabel;

class buyPlayerItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> plName, plLevel, plCarr, plComt, plNeedGold;
    engine::Ref<engine::GameObject> CheckSelect;
    int32_t _buyGold = 0;
    bool isCheck = false;
    int32_t _playerId = 0;

    void SetData(const std::string& name, int32_t plid, int32_t level, int32_t carr, int32_t comt, int32_t gold,
                 bool check);
    // Bound in the template: the row's tick box.
    void OnCheckButton();
    bool IsCheck() const {
        CORV_HOTFIX_HOOK(bool, "__buyPlayerItem__IsCheck_Boolean__Delegate", this);
        return isCheck;
    }
    int32_t BuyGold() const {
        CORV_HOTFIX_HOOK(int32_t, "__buyPlayerItem__BuyGold_Int32__Delegate", this);
        return _buyGold;
    }
    int32_t PlayerId() const {
        CORV_HOTFIX_HOOK(int32_t, "__buyPlayerItem__PlayerId_Int32__Delegate", this);
        return _playerId;
    }
};
