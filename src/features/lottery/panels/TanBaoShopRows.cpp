/*
 * Fills the two kinds of row in the treasure-hunt shop: a shop keeper with its level limit, and a
 * good with its price and exchange button. Each SetInfo writes the widgets and keeps what
 * identifies the row, ConfigNpc or Config. A tap on a good sends the ShopID from that kept copy,
 * so SetInfo has to run before the button is of use.
 */
#include "features/lottery/panels/TanBaoShopRows.h"

#include <string>

#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/CServicesShop.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/TanBaoPanelParts.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(TempTanBaoShopNpc, engine::Behaviour, Field("Icon", &TempTanBaoShopNpc::Icon), Field("Mask", &TempTanBaoShopNpc::Mask),
          Field("Limit", &TempTanBaoShopNpc::Limit));
CORV_TYPE(TempTanBaoShopItem, engine::Behaviour, Field("BagItem", &TempTanBaoShopItem::BagItem), Field("Name", &TempTanBaoShopItem::Name),
          Field("HaveNum", &TempTanBaoShopItem::HaveNum), Field("Cost", &TempTanBaoShopItem::Cost),
          Field("Mask", &TempTanBaoShopItem::Mask), Field("FunBtn", &TempTanBaoShopItem::FunBtn));

namespace tb = tanbaopanel;

void TempTanBaoShopNpc::SetInfo(const Pad_TanBaoShopData::ShopData& shop) {
    CORV_HOTFIX_HOOK(void, "__TempTanBaoShopNpc__SetInfo_ShopData_Void__Delegate", this, &shop);
    ConfigNpc = shop.NPCID;
    if (Icon) Icon->SetSpriteName("npc_" + std::to_string(shop.NPCID));
    lotterywidgets::SetText(Limit, common::StringFormat::Format(tb::Text("lvllimit"), shop.LimitLvl));
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role the level counts as 0, so a shop with a limit above 0 stays masked.
    const int64_t level = role ? int64_t(role->level) : 0;
    // The limit itself is enough: with LimitLvl 40, level 39 is masked and level 40 is not.
    lotterywidgets::SetActive(Mask, level < shop.LimitLvl);
}

void TempTanBaoShopItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__TempTanBaoShopItem__Awake_Void__Delegate", this);
    lotteryclicks::OnTap(FunBtn, this, &TempTanBaoShopItem::OnClickFunBtn);
}

void TempTanBaoShopItem::SetInfo(const Pad_TanBaoShopData::ShopItem& good) {
    CORV_HOTFIX_HOOK(void, "__TempTanBaoShopItem__SetInfo_ShopItem_Void__Delegate", this, &good);
    // A full copy, so the tap handler does not depend on the caller's list staying alive.
    Config = good;
    if (BagItem) {
        BagItem->SetValue(GuiBagItem::Value(good.ItemID), false);
        BagItem->SetCountLabel(UIUtility::GetSuitBagItemNum(good.Num));
    }
    lotterywidgets::SetText(Name, tb::ItemNameText(good.ItemID));
    Pad_TanBaoData* hunt = Pad_TanBaoData::Get();
    // Missing hunt data is treated like a good that is no hunt item. For a clue with 3 held and 5
    // required, "3/5" goes into the havenum text.
    if (const Pad_TanBaoData::TanBaoItem* clue = hunt ? hunt->GetTanBaoItem(good.ItemID) : nullptr)
        lotterywidgets::SetText(HaveNum, common::StringFormat::Format(tb::Text("havenum"),
                                                                      std::to_string(clue->GetHaveNum()) + "/" + std::to_string(clue->ReqNum)));
    lotterywidgets::SetText(Cost, std::to_string(good.CostMoney));
    // Mask and button are opposites: State 1 shows the mask and removes the button, and any other
    // State does the reverse.
    lotterywidgets::SetActive(Mask, good.State == 1);
    lotterywidgets::SetActive(FunBtn, good.State != 1);
}

void TempTanBaoShopItem::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__TempTanBaoShopItem__OnClickFunBtn_Void__Delegate", this);
    // Only sends the request; the row keeps its look until SetInfo is called with a new State.
    CServicesShop::SendShopExchange(Config.ShopID, 1);
}
