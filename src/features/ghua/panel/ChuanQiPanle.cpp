/*
 * Gives the legend page its own named entry points over the shared recolour page. The public
 * methods have their hook line first and then hand the work to the base's matching Do method. The
 * header's overrides ending in "For" lead back to these public methods, so a step the base starts
 * through such an override still passes this page's hook; calling the Do method directly would
 * skip it.
 */
#include "features/ghua/panel/ChuanQiPanle.h"

#include "engine/object/TypeRegistry.h"
#include "features/equip/forge/TempGEqpItem.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"

using engine::Method;

// The two button callbacks are registered by name and take no arguments.
CORV_TYPE(ChuanQiPanle, RecolourPageBase, Method("OnClickHuanCaiBtn", &ChuanQiPanle::OnClickHuanCaiBtn),
          Method("OnClickCloseBagPackg", &ChuanQiPanle::OnClickCloseBagPackg));

void ChuanQiPanle::Start() {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__Start_Void__Delegate", this);
    DoStart();
}

void ChuanQiPanle::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__OnDestroy_Void__Delegate", this);
    DoDestroy();
}

void ChuanQiPanle::SetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__SetActive_Boolean_Void__Delegate", this, isShow);
    DoSetActive(isShow);
}

// The cell is reduced to its piece by PieceOf before the base sees it. The locals start at zero
// and false on every call and are dropped at the end.
void ChuanQiPanle::SetCurrnEqpData(engine::Ref<TempGEqpItem> bagitem) {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__SetCurrnEqpData_TempGEqpItem_Void__Delegate", this, bagitem);
    // The legend page keeps no current piece of its own between calls.
    int32_t slot = 0, level = 0;
    bool recoloured = false;
    DoSetCurrnEqpData(PieceOf(bagitem), true, slot, level, recoloured);
}

void ChuanQiPanle::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__PlaySuccEff_Void__Delegate", this);
    DoPlaySuccEff();
}

// pos and level reach the hook but not the base step; the signature matches SetNeedItemFor, which
// forwards all three.
void ChuanQiPanle::SetNeedItem(bool isHuanCai, int32_t pos, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__SetNeedItem_Boolean_Int32_Int32_Void__Delegate", this, isHuanCai, pos, level);
    DoSetNeedItem(isHuanCai);
}

void ChuanQiPanle::InitNeedEqpItem(bool isHuanCai) {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__InitNeedEqpItem_Boolean_Void__Delegate", this, isHuanCai);
    DoInitNeedEqpItem(isHuanCai);
}

// The flag is likewise seen by the hook alone, as DoSetPro takes no argument.
void ChuanQiPanle::SetPro(bool isHuanCai) {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__SetPro_Boolean_Void__Delegate", this, isHuanCai);
    DoSetPro();
}

void ChuanQiPanle::OpenBagPackg(engine::Ref<GuiBagItem> clickItem) {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__OpenBagPackg_GuiBagItem_Void__Delegate", this, clickItem);
    DoOpenBagPackg(clickItem);
}

void ChuanQiPanle::UpDataBagPackg() {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__UpDataBagPackg_Void__Delegate", this);
    DoUpDataBagPackg();
}

void ChuanQiPanle::SetSelectBagPackgItemsData() {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__SetSelectBagPackgItemsData_Void__Delegate", this);
    DoSetSelectBagPackgItemsData();
}

engine::Ref<GuiBagItem> ChuanQiPanle::CreateGhuaItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__ChuanQiPanle__CreateGhuaItem_Transform_GuiBagItem__Delegate", this, parent);
    return DoCreateGhuaItem(parent);
}

void ChuanQiPanle::OnSelectBagItem(engine::Ref<GuiBagItem> item) {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__OnSelectBagItem_GuiBagItem_Void__Delegate", this, item);
    DoOnSelectBagItem(item);
}

void ChuanQiPanle::OnClickCloseBagPackg() {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__OnClickCloseBagPackg_Void__Delegate", this);
    DoOnClickCloseBagPackg();
}

void ChuanQiPanle::OnClickHuanCaiBtn() {
    CORV_HOTFIX_HOOK(void, "__ChuanQiPanle__OnClickHuanCaiBtn_Void__Delegate", this);
    DoOnClickHuanCaiBtn();
}
