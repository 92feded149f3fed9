/*
 * Gives the recolour page its public calls and leaves the work to the Do steps of
 * RecolourPageBase. Setting a piece hands the slot, level and recolour fields to the base step,
 * and RefreshGoldAndItem later reads those fields to redraw the costs. The overrides in the class
 * lead back to the same public methods, so a step has one body for both ways in.
 */
#include "features/equip/forge/HuanCaiPanle.h"

#include "engine/object/TypeRegistry.h"
#include "features/equip/forge/TempEqpItem.h"
#include "features/equip/forge/TempGEqpItem.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"

using engine::Method;

CORV_TYPE(HuanCaiPanle, RecolourPageBase, Method("OnClickHuanCaiBtn", &HuanCaiPanle::OnClickHuanCaiBtn),
          Method("OnClickCloseBagPackg", &HuanCaiPanle::OnClickCloseBagPackg));

void HuanCaiPanle::Start() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__Start_Void__Delegate", this);
    DoStart();
}

void HuanCaiPanle::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__OnDestroy_Void__Delegate", this);
    DoDestroy();
}

void HuanCaiPanle::SetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetActive_Boolean_Void__Delegate", this, isShow);
    DoSetActive(isShow);
}

void HuanCaiPanle::SetCurrnEqpData(engine::Ref<TempGEqpItem> bagitem) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetCurrnEqpData_TempGEqpItem_Void__Delegate", this, bagitem);
    // The two overloads differ in the cell type and in this flag: true for the G-hua cell, false
    // for the forging cell.
    DoSetCurrnEqpData(PieceOf(bagitem), true, _eqppos, _level, _isHuanCai);
}

void HuanCaiPanle::SetCurrnEqpData(engine::Ref<TempEqpItem> bagitem) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetCurrnEqpData_TempEqpItem_Void__Delegate", this, bagitem);
    DoSetCurrnEqpData(PieceOf(bagitem), false, _eqppos, _level, _isHuanCai);
}

void HuanCaiPanle::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__RefreshGoldAndItem_Void__Delegate", this);
    // The flag goes first here but last in DoSetCurrnEqpData. bool and int32_t convert into each
    // other silently, so a swapped order would still compile.
    SetNeedItem(_isHuanCai, _eqppos, _level);
}

void HuanCaiPanle::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__PlaySuccEff_Void__Delegate", this);
    DoPlaySuccEff();
}

void HuanCaiPanle::SetNeedItem(bool isHuanCai, int32_t pos, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetNeedItem_Boolean_Int32_Int32_Void__Delegate", this, isHuanCai, pos, level);
    // Only the flag reaches the base step, so (true, 3, 40) and (true, 0, 0) lead to the same
    // call.
    DoSetNeedItem(isHuanCai);
}

void HuanCaiPanle::InitNeedEqpItem(bool isHuanCai) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__InitNeedEqpItem_Boolean_Void__Delegate", this, isHuanCai);
    DoInitNeedEqpItem(isHuanCai);
}

void HuanCaiPanle::SetPro(bool isHuanCai) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetPro_Boolean_Void__Delegate", this, isHuanCai);
    DoSetPro();
}

// OpenBagPackgFor calls this method too, so a change made here covers both ways of opening the bag
// list.
void HuanCaiPanle::OpenBagPackg(engine::Ref<GuiBagItem> clickItem) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__OpenBagPackg_GuiBagItem_Void__Delegate", this, clickItem);
    DoOpenBagPackg(clickItem);
}

void HuanCaiPanle::UpDataBagPackg() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__UpDataBagPackg_Void__Delegate", this);
    DoUpDataBagPackg();
}

void HuanCaiPanle::SetSelectBagPackgItemsData() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetSelectBagPackgItemsData_Void__Delegate", this);
    DoSetSelectBagPackgItemsData();
}

engine::Ref<GuiBagItem> HuanCaiPanle::CreateGhuaItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__HuanCaiPanle__CreateGhuaItem_Transform_GuiBagItem__Delegate", this, parent);
    return DoCreateGhuaItem(parent);
}

// SelectBagItemFor ends here as well, which keeps direct and overridden selection on one path.
void HuanCaiPanle::OnSelectBagItem(engine::Ref<GuiBagItem> item) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__OnSelectBagItem_GuiBagItem_Void__Delegate", this, item);
    DoOnSelectBagItem(item);
}

void HuanCaiPanle::OnClickCloseBagPackg() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__OnClickCloseBagPackg_Void__Delegate", this);
    DoOnClickCloseBagPackg();
}

void HuanCaiPanle::OnClickHuanCaiBtn() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__OnClickHuanCaiBtn_Void__Delegate", this);
    DoOnClickHuanCaiBtn();
}
