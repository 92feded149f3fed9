#pragma once
// One buff offer of the goddess instance's HUD: the buff, its price and the buy button; after a
// purchase the button counts the cooldown down, rewritten at most once a real second.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class UIButton;
class UILabel;
class UISprite;
struct T_base_guild_shouwei_pay;

class ItemGoddessBuff : public engine::Behaviour {
public:
    engine::Ref<UILabel> BuffName;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<UISprite> MoneyIcon, BuffIcon;
    engine::Ref<UIButton> BuyButton;
    engine::Ref<UILabel> BuyButtonLab;
    int32_t id = 0;
    const T_base_guild_shouwei_pay* _cof = nullptr;
    float cacheTime = 0;
    bool isCounting = false;
    int32_t _endTime = 0;

    void SetData(const T_base_guild_shouwei_pay& cof);
    static std::string GetNameBuyType(int32_t type);
    int32_t Id() const {
        CORV_HOTFIX_HOOK(int32_t, "__ItemGoddessBuff__Id_Int32__Delegate", this);
        return id;
    }
    void UpdateBuyTime(int32_t buytime);
    void OnClickBuyBuff();
    void Update() override;
};
