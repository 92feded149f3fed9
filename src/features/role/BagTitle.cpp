#include "features/role/BagTitle.h"

#include "config/tables/T_base_title.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(BagTitle, PageBase);

void BagTitle::OpenTitleChanged() { CORV_HOTFIX_HOOK(void, "__BagTitle__OpenTitleChanged_Void__Delegate", this); }

void BagTitle::OpenTopToggle(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__OpenTopToggle_Int32_Void__Delegate", this, index);
}

void BagTitle::ShowTitleTips(const T_base_title& tips) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__ShowTitleTips_T_base_title_Void__Delegate", this, tips);
}

void BagTitle::UpdateUsedList() { CORV_HOTFIX_HOOK(void, "__BagTitle__UpdateUsedList_Void__Delegate", this); }
