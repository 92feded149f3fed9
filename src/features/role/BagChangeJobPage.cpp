#include "features/role/BagChangeJobPage.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(BagChangeJobPage, PageBase);

void BagChangeJobPage::ShowChangJobInfo() { CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__ShowChangJobInfo_Void__Delegate", this); }
