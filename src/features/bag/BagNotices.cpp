// The new-item notices of the store. Partial: the checks that offer items come with the notices.
#include "features/bag/BagPacks.h"
#include "hotfix/Hook.h"

void BagPacks::CheckHighQuialty() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__CheckHighQuialty_Void__Delegate", this);
    if (_haveChecked || BagItemPackIndexs.empty() || !_haveLoadEquip || !_haveLoadItemBuffer) return;
    _haveChecked = true;
}

void BagPacks::SetShowItem(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetShowItem_BagItem_Void__Delegate", this, item);
}
