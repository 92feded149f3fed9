/*
 * Turns an object's hit points and shield values into calls on the display interface, choosing the
 * displays by object type. UpdateUI is the entry and reads the fields as they stand, so new values
 * must be stored before it is called. Players, partners and summons are settled inside its switch;
 * other types go on to the boss bar, the cart display or a plain head bar. The boss bar's state is
 * static and shared by all Health objects, so one boss holds it at a time.
 */
#include "world/entity/controller/Health.h"

#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"

void Health::EnsureHeadHud(BaseController& bc) {
    CORV_HOTFIX_HOOK(void, "__Health__EnsureHeadHud_BaseController_Void__Delegate", this, &bc);
    HealthDisplays* d = Displays;
    // Safe to call repeatedly: an object that already has a head bar is left alone, so no second
    // one is added.
    if (!d || !d->HasHeadTexts() || d->HasHeadHud(bc.FighterID)) return;
    if (bc.cacheModelInfo) d->AddHeadHudText(bc);
}

// Only the main player's branch passes hpoffset on; the others send 0. An object without a
// controller, as after Clear, or without an id is skipped, since the displays are keyed by
// FighterID.
void Health::UpdateUI(int hpoffset) {
    CORV_HOTFIX_HOOK(void, "__Health__UpdateUI_Int32_Void__Delegate", this, hpoffset);
    BaseController* bc = controller;
    if (!bc || bc->FighterID.empty()) return;
    HealthDisplays* d = Displays;
    const std::string& id = bc->FighterID;
    const bool heads = d && d->HasHeadTexts();
    switch (bc->ObType) {
        case eObjectType::MajorCharacter:
            if (d) d->UpdateRoleValue();
            // The maxHp test keeps the division from zero. With maxHp 200 the sound plays at 20
            // hit points (20 / 200 = 0.1) but not at 21.
            if (maxHp != 0 && float(currenthp) / float(maxHp) <= 0.1f && d) d->PlaySound("lowbloodvolume");
            if (heads) d->UpdateHpShow(id, currenthp, maxHp, currenthd, maxHd, hpoffset);
            return;
        case eObjectType::Partner:
        case eObjectType::Summon:
            if (heads) d->UpdateHpShow(id, currenthp, maxHp, 0, 0, 0);
            return;
        case eObjectType::RemoteCharacter:
            // At full health no bar is made. With neither a bar nor cacheModelInfo, EnsureHeadHud
            // could not add one, so the update ends here.
            if (heads && maxHp != currenthp) {
                if (!d->HasHeadHud(id) && !bc->cacheModelInfo) return;
                EnsureHeadHud(*bc);
            }
            if (heads) d->UpdateHpShow(id, currenthp, maxHp, currenthd, maxHd, 0);
            return;
        default: break;
    }
    if (bc->ObType == eObjectType::Monster && (maxHp != currenthp || maxFh != currentFh) && heads) {
        if (!d->HasHeadHud(id) && !bc->cacheModelInfo) return;
        EnsureHeadHud(*bc);
    }
    MonsterHealthRecord rec;
    const bool hasRec = bc->GetMonsterHealthRecord(rec);
    if (hasRec && (rec.MonsterType == eMonsterType::Boss || rec.MonsterType == eMonsterType::Cream)) {
        if (currenthp < 1) {
            // UpdateBossBlood does not compare ids on removal, so without this test the death of
            // one boss would close the bar of another.
            if (CurrentBossBloodGuid == id) UpdateBossBlood(bc, id, true, "", "", 0, maxHp, 0, 0, 0, maxFh);
            return;
        }
        UpdateBossBlood(bc, id, false, rec.name, rec.IconName, currenthp, maxHp, rec.level, rec.hpNumber,
                        rec.CurrentFhValue, maxFh);
        if (heads) d->UpdateHpShow(id, currenthp, maxHp, 0, 0, 0);
        return;
    }
    if (hasRec && rec.MonsterType == eMonsterType::Dartcar && d) {
        BaseController* main = StateHooks::MainPlayer ? StateHooks::MainPlayer() : nullptr;
        // Only the cart's owner gets the cart values and the tip. Control then runs on to the
        // general head bar below, as it does for carts of other players.
        if (main && !main->FighterID.empty() && main->FighterID == rec.ownerFighterId) {
            d->UpdateBiaoCheHp(currenthp, maxHp);
            if (heads) {
                d->UpdateHpShow(id, currenthp, maxHp, currenthd, maxHd, 0);
                d->UpdateHpPlusLab(id, "[E0FF56FF]被打劫 : " + std::to_string(rec.BiaocheDeadNum) + "次");
            }
            d->ShowMidTip("guildyabiao", "beijiebiaotips");
        }
    }
    if (!heads) return;
    // A shield takes the place of hit points in this call: maxFh 50 with currentFh 30 sends 30 of
    // 50.
    if (maxFh >= 1)
        d->UpdateFhShow(id, currentFh, maxFh);
    else
        d->UpdateHpShow(id, currenthp, maxHp, 0, 0, 0);
}

void Health::UpdateBossBlood(BaseController* bc, const std::string& guid, bool remove, const std::string& name,
                             const std::string& icon, int hp, int maxHp, int level, int hpNumber, int fh, int maxFh) {
    CORV_HOTFIX_HOOK(void,
                     "__Health__UpdateBossBlood_BaseController_String_Boolean_String_String_Int32_Int32_Int32_Int32_"
                     "Int32_Int32_Void__Delegate",
                     nullptr, bc, guid, remove, name, icon, hp, maxHp, level, hpNumber, fh, maxFh);
    HealthDisplays* d = Displays;
    const bool panel = d && d->HasMainPanel();
    if (remove) {
        if (panel) {
            d->SetBossHpData(guid, "name", "", 0, maxHp, 0, 0);
            d->ShowBossHp(guid, false, 0, maxHp);
            d->ShowBossFhValue(false, 0, maxFh);
        }
        IsBossBloodShow = false;
        CurrentBossBloodGuid.clear();
        CurrentBoss = nullptr;
        return;
    }
    // The first update for a guid claims the bar and loads name, icon and level; later ones only
    // refresh the numbers. A different guid takes over without a removal call.
    if (!IsBossBloodShow || CurrentBossBloodGuid != guid) {
        CurrentBossBloodGuid = guid;
        IsBossBloodShow = true;
        CurrentBoss = bc;
        if (panel) d->SetBossHpData(guid, name, icon, hp, maxHp, level, hpNumber);
        return;
    }
    if (!panel) return;
    d->ShowBossHp(guid, true, hp, maxHp);
    d->UpdateBossHp(guid, hp, maxHp);
    // With maxFh 100, a value of 30 shows the shield, while 0 and 100 both hide it.
    if (fh != maxFh && fh >= 1 && maxFh >= 1)
        d->ShowBossFhValue(true, fh, maxFh);
    else if (fh == 0 || fh == maxFh)
        d->ShowBossFhValue(false, fh, maxFh);
}
