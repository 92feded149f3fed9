/*
 * Shows one buff offer and turns its price label into a countdown after a purchase. SetData comes
 * first, since it stores the row that gives the price, the cooldown and the id sent on a click. A
 * click only sends the request; the cooldown starts when UpdateBuyTime is called, and Update ends
 * it and restores the price look.
 */
#include "features/guild/panels/ItemGoddessBuff.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/tables/T_base_guild_shouwei_pay.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using P = ItemGoddessBuff;
CORV_TYPE(ItemGoddessBuff, engine::Behaviour, Field("BuffName", &P::BuffName), Field("Item", &P::Item),
          Field("MoneyIcon", &P::MoneyIcon), Field("BuffIcon", &P::BuffIcon), Field("BuyButton", &P::BuyButton),
          Field("BuyButtonLab", &P::BuyButtonLab), Method("OnClickBuyBuff", &P::OnClickBuyBuff));

namespace {

// Where the label sits with the currency icon beside it, and alone while counting.
constexpr engine::Vector3 kPricePos{5, 0, 0};
constexpr engine::Vector3 kCountdownPos{29, 0, 0};
constexpr const char* kIconAtlas = "AllIcon_Atlas2";

void SetLabel(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// The row is kept by pointer, not copied, so it must outlive this view or be replaced by another
// SetData.
void ItemGoddessBuff::SetData(const T_base_guild_shouwei_pay& cof) {
    CORV_HOTFIX_HOOK(void, "__ItemGoddessBuff__SetData_T_base_guild_shouwei_pay_Void__Delegate", this, &cof);
    _cof = &cof;
    id = cof.ID;
    if (MoneyIcon) {
        MoneyIcon->SetSpriteName(GetNameBuyType(cof.PAY_TYPE));
        MoneyIcon->MakePixelPerfect();
    }
    SetLabel(BuffName, common::GameTexts::Language("skillbuffname", cof.BUFF_ID));
    SetLabel(BuyButtonLab, std::to_string(cof.PAY__NUM));
    if (GUIManager* gui = GUIManager::Instance()) gui->LoadIconTexture(cof.ICON, BuffIcon, true, kIconAtlas);
}

// The returned texts are sprite names and must match the atlas exactly; types other than 2, 3 and
// 4 share the default icon.
std::string ItemGoddessBuff::GetNameBuyType(int32_t type) {
    CORV_HOTFIX_HOOK(std::string, "__ItemGoddessBuff__GetNameBuyType_Int32_String__Delegate", nullptr, type);
    switch (type) {
        case 2: return "新绑钻（小）";
        case 3: return "希望币 小";
        case 4: return "新钻石（小）";
        default: return "徽章图标";
    }
}

void ItemGoddessBuff::UpdateBuyTime(int32_t buytime) {
    CORV_HOTFIX_HOOK(void, "__ItemGoddessBuff__UpdateBuyTime_Int32_Void__Delegate", this, buytime);
    // The end is on the same scale as the server time in Update: bought at 1000 with a cooldown of
    // 30, it is 1030. Without a row the cooldown is 0.
    _endTime = buytime + (_cof ? _cof->PAY_CD : 0);
    isCounting = true;
    if (MoneyIcon) MoneyIcon->gameObject()->SetActive(false);
    if (BuyButton) {
        BuyButton->SetIsEnabled(false);
        ExtensionMethods::SetGray(BuyButton, true);
    }
    if (BuyButtonLab) {
        BuyButtonLab->transform()->SetLocalPosition(kCountdownPos);
        BuyButtonLab->SetEffectStyle(UILabel::Effect::None);
    }
}

void ItemGoddessBuff::OnClickBuyBuff() {
    CORV_HOTFIX_HOOK(void, "__ItemGoddessBuff__OnClickBuyBuff_Void__Delegate", this);
    CServicesGuild::SendBuyProtectGoddessPoint(id);
}

void ItemGoddessBuff::Update() {
    CORV_HOTFIX_HOOK(void, "__ItemGoddessBuff__Update_Void__Delegate", this);
    if (!isCounting) return;
    const float real = engine::Time().realtimeSinceStartup();
    // The label is refreshed by real time, at most once a second, while the cooldown itself is
    // measured in server time.
    if (real - cacheTime <= 1.0f) return;
    const int32_t now = int32_t(TimerManager::ConvertDateTimeInt(TimerManager::Main().GetServerTime()));
    // With an end of 1030, a server time of 1029 still shows one second left, and 1030 itself
    // reopens the offer.
    if (_endTime > now) {
        SetLabel(BuyButtonLab, UtilityTools::ConvertIntToTimeFormat(_endTime - now, 1));
    } else {
        // This branch undoes each change made by UpdateBuyTime: text, position, outline, icon,
        // grey look and enabled state. A change added there needs its reverse here.
        SetLabel(BuyButtonLab, std::to_string(_cof ? _cof->PAY__NUM : 0));
        if (BuyButtonLab) {
            BuyButtonLab->transform()->SetLocalPosition(kPricePos);
            BuyButtonLab->SetEffectStyle(UILabel::Effect::Outline8);
        }
        if (MoneyIcon) MoneyIcon->gameObject()->SetActive(true);
        if (BuyButton) {
            ExtensionMethods::SetGray(BuyButton, false);
            BuyButton->SetIsEnabled(true);
        }
        isCounting = false;
    }
    cacheTime = real;
}
