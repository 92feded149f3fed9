/*
 * Fills one cart row and switches its marks. Awake requests the shared label texture and OnDestroy
 * returns it, with loaded_ pairing the two. SetData binds the table row, while the selection, lock
 * and label marks are set separately by the caller and are not derived from that row. The lock and
 * label states are also remembered for the getters.
 */
#include "features/guild/panels/TempBiaoCheItem.h"

#include <string>

#include "config/tables/T_base_guild_biaoche.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;

CORV_TYPE(TempBiaoCheItem, engine::Behaviour, Field("LabTexture", &TempBiaoCheItem::LabTexture),
          Field("NameLab", &TempBiaoCheItem::NameLab), Field("IconSpr", &TempBiaoCheItem::IconSpr),
          Field("SelectBg", &TempBiaoCheItem::SelectBg), Field("ClockObj", &TempBiaoCheItem::ClockObj),
          Field("LabObj", &TempBiaoCheItem::LabObj));

void TempBiaoCheItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__TempBiaoCheItem__Awake_Void__Delegate", this);
    // Without a texture widget nothing is requested and loaded_ stays false, so OnDestroy has
    // nothing to give back.
    if (!LabTexture) return;
    loaded_ = true;
    DynamicUIManager::LoadTexture(kLabTexture, LabTexture, {}, true, {});
}

void TempBiaoCheItem::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__TempBiaoCheItem__OnDestroy_Void__Delegate", this);
    // Only a row that asked for the texture gives it back.
    if (loaded_) DynamicUIManager::UnLoadDynamicUI(kLabTexture, eUnLoadSource::ReleaseResource);
    // Clearing the flag keeps a second call from releasing the same request twice.
    loaded_ = false;
}

void TempBiaoCheItem::SetData(const T_base_guild_biaoche* conf) {
    CORV_HOTFIX_HOOK(void, "__TempBiaoCheItem__SetData_T_base_guild_biaoche_Void__Delegate", this, conf);
    // Stored before the null test, so Conf() returns null after a null row, while the icon and
    // name keep what they showed before.
    _conf = conf;
    if (!conf) return;
    // The first cart's sprite name carries no number; the others append their ID, so ID 3 gives
    // 战车3.
    if (IconSpr) IconSpr->SetSpriteName(conf->ID == 1 ? std::string("战车") : "战车" + std::to_string(conf->ID));
    clanpage::Lang(NameLab, "biaochename", std::to_string(conf->ID));
}

void TempBiaoCheItem::SetSelect(bool on) {
    CORV_HOTFIX_HOOK(void, "__TempBiaoCheItem__SetSelect_Boolean_Void__Delegate", this, on);
    clanpage::Show(SelectBg, on);
}

void TempBiaoCheItem::SetClock(bool on) {
    CORV_HOTFIX_HOOK(void, "__TempBiaoCheItem__SetClock_Boolean_Void__Delegate", this, on);
    // The flag is what IsClock() reports; it is kept here and not read back from the object's
    // visibility.
    _isClock = on;
    clanpage::Show(ClockObj, on);
}

void TempBiaoCheItem::SetLab(bool on) {
    CORV_HOTFIX_HOOK(void, "__TempBiaoCheItem__SetLab_Boolean_Void__Delegate", this, on);
    _isLab = on;
    clanpage::Show(LabObj, on);
}
