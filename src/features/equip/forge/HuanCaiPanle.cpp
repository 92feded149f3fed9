#include "features/equip/forge/HuanCaiPanle.h"

#include <string>

#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/forge/TempEqpItem.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(HuanCaiPanle, engine::Behaviour, Field("NowBagItem", &HuanCaiPanle::NowBagItem),
          Field("LevelLab", &HuanCaiPanle::LevelLab), Field("NeedItemGrid", &HuanCaiPanle::NeedItemGrid));

void HuanCaiPanle::Start() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__Start_Void__Delegate", this);
    if (_effObj || !NowBagItem) return;
    engine::Ref<HuanCaiPanle> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (self && eff) self->_effObj = eff;
    });
}

void HuanCaiPanle::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__OnDestroy_Void__Delegate", this);
    ForgeEffect::Cancel(addTimerId);
}

void HuanCaiPanle::SetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetActive_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    ForgeEffect::Hide(_effObj);
}

void HuanCaiPanle::SetCurrnEqpData(engine::Ref<TempEqpItem> cell) {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__SetCurrnEqpData_TempEqpItem_Void__Delegate", this, cell);
    _currnCell = cell;
    engine::Ref<GuiBagItem> item = cell ? cell->ChildBagItem() : engine::Ref<GuiBagItem>();
    if (!item || !item->bagItem() || !item->bagItem()->ItemConfig) return;
    if (NowBagItem) NowBagItem->SetValue(item->bagItem()->Clone(), false);
    const int32_t pos = EquipConst::GetEquipSvrPosBySubType(item->bagItem()->ItemConfig->SUB_TYPE);
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    if (LevelLab) LevelLab->SetText(std::to_string(forge ? forge->GetPosInfo(pos).level() : 0));
}

void HuanCaiPanle::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__RefreshGoldAndItem_Void__Delegate", this);
    SetCurrnEqpData(_currnCell);
}

void HuanCaiPanle::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__HuanCaiPanle__PlaySuccEff_Void__Delegate", this);
    ForgeEffect::Replay(_effObj, addTimerId);
}
