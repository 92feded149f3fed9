#include "features/role/Pad_LookPlayerInfo.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(Pad_LookPlayerInfo, PadBase);

void Pad_LookPlayerInfo::ShowPad(bool isShow, int cid, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__ShowPad_Boolean_Int32_Int32_Void__Delegate", this, isShow, cid, type);
    PadBase::ShowPad(isShow, type);
    _cid = cid;
    CurrentToggleIndex = type;
    SetCurrentToggle(type);
}

void Pad_LookPlayerInfo::TryRefreshModel(int cid) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookPlayerInfo__TryRefreshModel_Int32_Void__Delegate", this, cid);
    if (cid != _cid || !IsShow()) return;
    modelRefreshCid = cid;
}
