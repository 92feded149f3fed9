#include "features/holysuit/panel/signet/FuYin.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(FuYin, PageBase);

void FuYin::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FuYin__ShowPad_Boolean_Void__Delegate", this, isShow);
    ShowPage(isShow);
}

void FuYin::CheckThisRedPoint() { CORV_HOTFIX_HOOK(void, "__FuYin__CheckThisRedPoint_Void__Delegate", this); }
void FuYin::DisableEffObj() { CORV_HOTFIX_HOOK(void, "__FuYin__DisableEffObj_Void__Delegate", this); }
void FuYin::OnPutOnEquipment(const BagItemPtr& item, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__FuYin__OnPutOnEquipment_BagItem_Int32_Void__Delegate", this, item, pos);
}
void FuYin::UpdateCurnSuitData() { CORV_HOTFIX_HOOK(void, "__FuYin__UpdateCurnSuitData_Void__Delegate", this); }
void FuYin::UpdateFenJieBagData() { CORV_HOTFIX_HOOK(void, "__FuYin__UpdateFenJieBagData_Void__Delegate", this); }
void FuYin::SetShenYuanNum() { CORV_HOTFIX_HOOK(void, "__FuYin__SetShenYuanNum_Void__Delegate", this); }
void FuYin::UpdateShengHunData() { CORV_HOTFIX_HOOK(void, "__FuYin__UpdateShengHunData_Void__Delegate", this); }
void FuYin::SetComptData() { CORV_HOTFIX_HOOK(void, "__FuYin__SetComptData_Void__Delegate", this); }
void FuYin::UpdateItemNum() { CORV_HOTFIX_HOOK(void, "__FuYin__UpdateItemNum_Void__Delegate", this); }
void FuYin::PlayStrengthenSuccEff() { CORV_HOTFIX_HOOK(void, "__FuYin__PlayStrengthenSuccEff_Void__Delegate", this); }
void FuYin::OpenStrengthen(int32_t pos) { CORV_HOTFIX_HOOK(void, "__FuYin__OpenStrengthen_Int32_Void__Delegate", this, pos); }
void FuYin::OnClickOpenFenJie() { CORV_HOTFIX_HOOK(void, "__FuYin__OnClickOpenFenJie_Void__Delegate", this); }
void FuYin::OpenShengHun() { CORV_HOTFIX_HOOK(void, "__FuYin__OpenShengHun_Void__Delegate", this); }
void FuYin::UpdateBagItems() { CORV_HOTFIX_HOOK(void, "__FuYin__UpdateBagItems_Void__Delegate", this); }
