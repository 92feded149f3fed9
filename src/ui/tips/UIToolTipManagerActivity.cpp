#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"

void UIToolTipManager::UpdateActivityTime() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__UpdateActivityTime_Void__Delegate", this);
}

void UIToolTipManager::CheckOffLine() { CORV_HOTFIX_HOOK(void, "__UIToolTipManager__CheckOffLine_Void__Delegate", this); }
