#include "features/bag/BagPage.h"

#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"

void BagPage::ResetPage() {
    CORV_HOTFIX_HOOK(void, "__BagPage__ResetPage_Void__Delegate", this);
    if (ComptTitle) ComptTitle->SetActive(true);
    if (LeftEquipPage) LeftEquipPage->SetActive(true);
    if (LeftStoreHousePage) LeftStoreHousePage->SetActive(false);
    if (LeftSalePage) LeftSalePage->SetActive(false);
    if (LeftBg) LeftBg->SetActive(false);
}

void BagPage::OnClickLockItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickLockItem_GuiBagItem_Void__Delegate", this, &gbi);
    OpenStoreBuy(gbi);
}
