/*
 * Holds the records an object takes its values from and copies their health, hd and shield figures
 * into the Health part. The setters store mBaseAttrib first and then call AttributeChange, which
 * reads the stored record and not its argument. The record pointers are bare: Clear only forgets
 * them.
 */
#include "world/entity/controller/AttributeInfo.h"

#include <algorithm>

#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Health.h"

void AttributeInfo::SetPlayerAttribValue(RoleInfo* playerInfo) {
    CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetPlayerAttribValue_RoleInfo_Void__Delegate", this, playerInfo);
    characterInfo = playerInfo;
    mBaseAttrib = playerInfo;
    AttributeChange(playerInfo);
}

void AttributeInfo::AttributeChange(BaseAttrInfo* changeAttrib) {
    CORV_HOTFIX_HOOK(void, "__AttributeInfo__AttributeChange_BaseAttrInfo_Void__Delegate", this, changeAttrib);
    if (!controller || !controller->components || !controller->components->health) return;
    Health& h = *controller->components->health;
    if (monsterInfo) {
        if (MonsterShield) {
            const ShieldPoints fh = MonsterShield(*monsterInfo);
            monsterMaxFh = fh.max;
            monsterCurrentFh = fh.current;
        }
        h.maxFh = monsterMaxFh;
        // The upper bound is raised to 0 first, since std::clamp needs a range whose end is not
        // below its start. A maximum of -5 with 30 current points gives clamp(30, 0, 0) = 0.
        h.currentFh = std::clamp(monsterCurrentFh, 0, std::max(0, monsterMaxFh));
    }
    h.minHp = 0;
    const BaseAttrInfo* a = mBaseAttrib;
    if (!a) return;
    h.maxHp = a->Max_HP;
    h.maxHd = a->max_hd;
    h.currenthp = std::clamp(a->HP, 0, std::max(0, h.maxHp));
    h.currenthd = std::clamp(a->hd, 0, std::max(0, h.maxHd));
    h.UpdateUI(0);
}

void AttributeInfo::Clear() {
    CORV_HOTFIX_HOOK(void, "__AttributeInfo__Clear_Void__Delegate", this);
    ComponentBase::Clear();
    monsterInfo = nullptr;
    partnerinfo = nullptr;
    summonInfo = nullptr;
    characterInfo = nullptr;
    mBaseAttrib = nullptr;
    RemotePlayerInfo = nullptr;
    npcInfo = nullptr;
    elfInfo = nullptr;
}
