#include "features/equip/Pad_BuildEquipData.h"

#include "hotfix/Hook.h"
#include "items/BagItem.h"

Com::Message::playerPosInfoMsg Pad_BuildEquipData::GetPosInfo(int32_t pos) const {
    CORV_HOTFIX_HOOK(Com::Message::playerPosInfoMsg, "__Pad_BuildEquipData__GetPosInfo_Int32_playerPosInfoMsg__Delegate",
                     this, pos);
    if (const auto* held = PlayerPosInfos.Find(pos)) return *held;
    Com::Message::playerPosInfoMsg fresh;
    fresh.set_pos(pos);
    return fresh;
}

int32_t Pad_BuildEquipData::GetCurrnPosEqpUpLevelCombpt(int32_t pos, int32_t level) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetCurrnPosEqpUpLevelCombpt_Int32_Int32_Int32__Delegate", this, pos,
                     level);
    return 0;
}

int32_t Pad_BuildEquipData::GetCurrnPosEqpStrengthenCombpt(const BagItem& item, int32_t pos, int32_t level) const {
    CORV_HOTFIX_HOOK(int32_t,
                     "__Pad_BuildEquipData__GetCurrnPosEqpStrengthenCombpt_BagItem_Int32_Int32_Int32__Delegate", this,
                     &item, pos, level);
    return 0;
}

int32_t Pad_BuildEquipData::GetCurrnPosEqpStoneCombpt(int32_t pos) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetCurrnPosEqpStoneCombpt_Int32_Int32__Delegate", this, pos);
    return 0;
}
