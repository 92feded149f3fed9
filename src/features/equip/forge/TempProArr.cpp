/*
 * Writes the texts of one attribute block, skipping labels that are not set. SetTitle also
 * activates the block's object, while SetProData only fills labels, so a hidden block stays hidden
 * until SetTitle or its owner shows it.
 */
#include "features/equip/forge/TempProArr.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(TempProArr, engine::Behaviour, Field("Title", &TempProArr::Title), Field("ProName", &TempProArr::ProName),
          Field("ProNum", &TempProArr::ProNum));

void TempProArr::SetTitle(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__TempProArr__SetTitle_String_Void__Delegate", this, name);
    gameObject()->SetActive(true);
    if (Title) Title->SetText(name);
}

void TempProArr::SetProData(const std::string& name, const std::string& num) {
    CORV_HOTFIX_HOOK(void, "__TempProArr__SetProData_String_String_Void__Delegate", this, name, num);
    if (ProName) ProName->SetText(name);
    if (ProNum) ProNum->SetText(num);
}
