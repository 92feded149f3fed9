#include "features/shop/panels/ToolAttriTip.h"

#include "common/Extensions.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "uikit/UISprite.h"

using namespace shoppanels;

CORV_TYPE(ToolAttriTip, ShopBuyTipBase);

namespace {

struct Resource {
    int32_t itemID, buyType, costType, priceKey;
    const char* icon;
};
// The counted resources this tip sells.
constexpr Resource kResources[] = {
    {BagConst::EQUIP_ENERGY, 11, 0, 11, BagConst::BND_YB_BIG_SP},
    {BagConst::EQUIP_ENERGY + 1, 12, 0, 12, BagConst::BND_YB_BIG_SP},
    {BagConst::EQUIP_ENERGY + 2, 13, 0, 13, BagConst::BND_YB_BIG_SP},
    {142117, 61, 1, 61, BagConst::YB_BIG_SP},
};

const Resource* ResourceOf(int32_t itemID) {
    for (const Resource& r : kResources)
        if (r.itemID == itemID) return &r;
    return nullptr;
}

// "key,value;key,value": a piece that does not cut into two is skipped.
void ReadPairs(int32_t constant, std::map<int32_t, int32_t>& into) {
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = table ? table->Dic.Get(constant) : nullptr;
    if (!row) return;
    for (const std::string& pair : ExtensionMethods::StringSplit(row->VALUE, ";")) {
        const std::vector<std::string> kv = ExtensionMethods::StringSplit(pair, ",");
        if (kv.size() == 2) into[ExtensionMethods::ToInt(kv[0])] = ExtensionMethods::ToInt(kv[1]);
    }
}

}  // namespace

void ToolAttriTip::Start() {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__Start_Void__Delegate", this);
    const char* keys[][2] = {{"shop", "tip_0"}, {"shop", "ten"}, {"common", "cancel"}, {"common", "buy"}};
    for (size_t i = 0; i < panelLabel.size() && i < 4; ++i)
        SetText(panelLabel[i], (i == 1 ? "+" : "") + Text(keys[i][0], keys[i][1]));
}

void ToolAttriTip::Show(bool isShow, int itemID, bool isShop, std::function<void()> shopBuyCall) {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__Show_Boolean_Int32_Boolean_Action_Void__Delegate", this, isShow, itemID,
                     isShop, shopBuyCall);
    if (isShow) {
        singlePrice = 0;
        buyType = 0;
        SetText(NumInput, "1");
    }
    shown = isShow;
    gameObject()->SetActive(isShow);
    // Hidden without a purchase: the callbacks of the abandoned purchase go with it.
    if (!isShow) OnClickShopBuy.clear();
    if (isShop && shopBuyCall) OnClickShopBuy.push_back(std::move(shopBuyCall));
    Fill(itemID, isShop);
    // A refused fill hides the tip: the purchase it was raised for goes with it, so its call
    // cannot follow a later purchase.
    if (isShow && !gameObject()->activeSelf()) {
        shown = false;
        OnClickShopBuy.clear();
    }
}

void ToolAttriTip::ShowMarryShop(bool isShow, const T_base_marry_shop* row) {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__ShowMarryShop_Boolean_T_base_marry_shop_Void__Delegate", this, isShow, row);
    shown = isShow && row;
    gameObject()->SetActive(shown);
    if (isShow && row) FillMarry(*row);
}

void ToolAttriTip::AfterFill() {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__AfterFill_Void__Delegate", this);
    Extensions::AddKeyBoard(
        NumInput, 1, _max, [this] { OnChangeInputNum(); }, 0, 110);
}

void ToolAttriTip::LoadConstants() {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__LoadConstants_Void__Delegate", this);
    if (_priceData.empty()) ReadPairs(kPriceConstant, _priceData);
    if (_baseData.empty()) ReadPairs(kAmountConstant, _baseData);
}

int32_t ToolAttriTip::PriceKey() const {
    CORV_HOTFIX_HOOK(int32_t, "__ToolAttriTip__PriceKey_Int32__Delegate", this);
    const Resource* r = ResourceOf(itemID);
    return r ? r->priceKey : 0;
}

void ToolAttriTip::SetNoShopPrice() {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__SetNoShopPrice_Void__Delegate", this);
    LoadConstants();
    if (const Resource* r = ResourceOf(itemID)) {
        _costType = r->costType;
        if (moneySprite) moneySprite->SetSpriteName(r->icon);
    } else if (moneySprite) {
        moneySprite->SetSpriteName(_costType == 1 ? BagConst::YB_BIG_SP : BagConst::BND_YB_BIG_SP);
    }
    auto it = _priceData.find(PriceKey());
    singlePrice = it == _priceData.end() ? 20 : it->second;
}

int32_t ToolAttriTip::UnitAmount() const {
    CORV_HOTFIX_HOOK(int32_t, "__ToolAttriTip__UnitAmount_Int32__Delegate", this);
    auto it = _baseData.find(PriceKey());
    return it == _baseData.end() ? 300 : it->second;
}

int32_t ToolAttriTip::ConstantType() const {
    CORV_HOTFIX_HOOK(int32_t, "__ToolAttriTip__ConstantType_Int32__Delegate", this);
    const Resource* r = ResourceOf(itemID);
    return r ? r->buyType : 0;
}

void ToolAttriTip::AfterShopBuy() {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__AfterShopBuy_Void__Delegate", this);
    std::vector<std::function<void()>> calls;
    calls.swap(OnClickShopBuy);
    for (auto& call : calls)
        if (call) call();
}

void ToolAttriTip::AfterCancel() {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__AfterCancel_Void__Delegate", this);
    // Closed without a purchase, the tip drops its purchase callbacks, though the closing of the
    // shop's buy tips clears only the rows: kept, the next purchase through this tip would run
    // them (a cancelled transfer stone's VIP transfer after a mount material's purchase).
    OnClickShopBuy.clear();
}

void ToolAttriTip::AskBoundShortfall(int64_t bound, int64_t total, std::function<void()> send) {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__AskBoundShortfall_Int64_Int64_Action_Void__Delegate", this, bound, total,
                     send);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(Text("shop", "bndtip"), bound, total - bound), send, [] {});
}
