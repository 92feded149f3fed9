#include "features/shop/panels/ToolBuyTip.h"

#include <string>

#include "common/Extensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "uikit/UITable.h"

using engine::Field;
using namespace shoppanels;

CORV_TYPE(ToolBuyTip, ShopBuyTipBase, Field("titleDes2", &ToolBuyTip::titleDes2),
          Field("titleDes4", &ToolBuyTip::titleDes4), Field("table", &ToolBuyTip::table));

void ToolBuyTip::Start() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyTip__Start_Void__Delegate", this);
    const char* keys[][2] = {{"shop", "tip_0"},  {"shop", "ten"},        {"common", "cancel"},
                             {"common", "buy"}, {"common", "shopDes_0"}, {"common", "shopDes_1"}};
    for (size_t i = 0; i < panelLabel.size() && i < 6; ++i)
        SetText(panelLabel[i], (i == 1 ? "+" : "") + Text(keys[i][0], keys[i][1]));
    Extensions::AddKeyBoard(NumInput, 1, _max, [this] { OnChangeInputNum(); }, 0, 18);
}

void ToolBuyTip::Show(bool isShow, int itemID, bool isShop) {
    CORV_HOTFIX_HOOK(void, "__ToolBuyTip__Show_Boolean_Int32_Boolean_Void__Delegate", this, isShow, itemID, isShop);
    shown = isShow;
    gameObject()->SetActive(isShow);
    Fill(itemID, isShop);
}

void ToolBuyTip::ShowMarryShop(bool isShow, const T_base_marry_shop* marryShop) {
    CORV_HOTFIX_HOOK(void, "__ToolBuyTip__ShowMarryShop_Boolean_T_base_marry_shop_Void__Delegate", this, isShow,
                     marryShop);
    shown = isShow && marryShop;
    gameObject()->SetActive(shown);
    if (isShow && marryShop) FillMarry(*marryShop);
}

void ToolBuyTip::AfterFill() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyTip__AfterFill_Void__Delegate", this);
    const std::string id = std::to_string(itemID);
    if (itemInfo) {
        SetText(titleDes2, Text("ItemDesc", id));
        SetText(titleDes4, Text("ItemDesc", id));
    } else {
        SetText(titleDes2, Text("ShopDesc_1", id));
        SetText(titleDes4, Text("ShopDesc_2", id));
    }
    if (table) table->Reposition();
}

void ToolBuyTip::AfterCancel() {
    CORV_HOTFIX_HOOK(void, "__ToolBuyTip__AfterCancel_Void__Delegate", this);
    buyType = 0;
    singlePrice = 0;
    SetText(NumInput, "1");
}
