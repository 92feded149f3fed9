/*
 * Decides which model a character shows in each slot and brings its body in line with that. The
 * _show styles are what is wanted, the _last styles what was last applied, and 0 is an empty slot.
 * RefreshEquips gathers the wanted styles, for the main player from items, fashion and buffs, for
 * others from their look record, and ShowEquips compares both sets, has the CharacterGene or the
 * controller make the changes, then copies wanted to applied. The ShowEquipsFashion methods and
 * the tail and glove updates skip that round and change one slot directly. Pets take a path of
 * their own, through the controller or the ChangeFollowPet hook.
 */
#include "world/entity/controller/EquipModelMgr.h"

#include <algorithm>

#include "config/LoadConfigHelper.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"

// Null once Clear has dropped the owner, or while the owner has no model builder; the
// part-changing methods check for that.
CharacterGene* EquipModelMgr::characterGene() const {
    CORV_HOTFIX_HOOK(CharacterGene*, "__EquipModelMgr__characterGene_CharacterGene__Delegate", this);
    return controller ? controller->characterGene.get() : nullptr;
}

// Style 0 is the empty hand and is refused before the list is searched. The main player's look
// relies on this test to keep a rod in hand against most other weapon sources.
bool EquipModelMgr::IsFishRod(int style) const {
    CORV_HOTFIX_HOOK(bool, "__EquipModelMgr__IsFishRod_Int32_Boolean__Delegate", this, style);
    if (style == 0 || !CharacterGene::LookValues) return false;
    const std::vector<int> rods = CharacterGene::LookValues().FishRodID;
    return std::find(rods.begin(), rods.end(), style) != rods.end();
}

// Filters the main player's pet by order: a style with a row of EQUAL_ORDER 3 comes back
// unchanged, while one whose rows stop at 2, or that has no row, gives 0, which means no pet is
// shown.
int EquipModelMgr::GetSelfElfStyle(int style) const {
    CORV_HOTFIX_HOOK(int, "__EquipModelMgr__GetSelfElfStyle_Int32_Int32__Delegate", this, style);
    if (const T_base_pet_orderContainer* t = LoadConfigManager::PetOrderContainer)
        for (const auto& row : t->list)
            if (row.STYLE == style && row.EQUAL_ORDER > 2) return style;
    return 0;
}

// Copies the look into the wanted styles and applies nothing. The pet style is left out on purpose
// of this copy: RefreshEquips sends it through GetSelfElfStyle first.
void EquipModelMgr::TakeLook(const ModelEquipInfo& look) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__TakeLook_ModelEquipInfo_Void__Delegate", this, &look);
    _showClothStyle = look.ClothStyle;
    _showRightWeaponStyle = look.RightWeaponStyle;
    _showWingsStyle = look.WingsStyle;
    _showLeftWeaponStyle = look.LeftWeaponStyle;
    _showToufaStyle = look.ToufaStyle;
    _showMountStyle = look.MountStyle;
    _showStarEquipStyle = look.StarEquipStyle;
    _showTailStyle = look.TailStyle;
    _showGloveStyle = look.GloveStyle;
    _showWarSoul = look.WarSoul;
}

void EquipModelMgr::RefreshEquips() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__RefreshEquips_Void__Delegate", this);
    if (!controller) return;
    // Done for any kind of object before its look is read. It also zeroes the applied pet style,
    // so ShowEquips treats a wanted pet as new and spawns it again.
    ClearPet();
    switch (controller->ObType) {
        case eObjectType::MajorCharacter: {
            const ModelEquipInfo look = GetRightModelStyle();
            TakeLook(look);
            _showElfStyle = GetSelfElfStyle(look.ElfStyle);
            // Needs the wanted styles that TakeLook has just stored, since it copies two of them
            // into the role record.
            updateCharacterInfo();
            ShowEquips(true);
            if (OnMainLookRefreshed) OnMainLookRefreshed();
            // The look clears the pets; in an instance its help pets come back beside the player.
            RefreshPet();
            break;
        }
        case eObjectType::RemoteCharacter:
        case eObjectType::Summon:
            if (GetRemoteLookRecord)
                if (const std::optional<RemoteLookRecord> r = GetRemoteLookRecord(*controller)) {
                    if (r->isMonster)
                        RemoterPlayerMonsterEquips(*r);
                    else
                        RemoterRefreshEquips(*r);
                }
            break;
        default: break;
    }
}

// Builds the main player's look in layers, later ones winning: worn items, model ids from the
// sources, fashion, the artifact fashion, then buffs. A fishing rod in the right hand withstands
// these layers except the type-10 fashion. Nothing is applied here; without the sources hook the
// look comes back in its default state.
ModelEquipInfo EquipModelMgr::GetRightModelStyle() const {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__EquipModelMgr__GetRightModelStyle_ModelEquipInfo__Delegate", this);
    ModelEquipInfo look;
    if (!GetMainPlayerLookSources) return look;
    const MainPlayerLookSources src = GetMainPlayerLookSources();
    if (const T_base_itemContainer* items = LoadConfigManager::ItemContainer)
        for (int id : src.equippedItemIds) {
            // The item table is keyed by the id as text, so item 1200 is looked up as "1200". Ids
            // without a row are skipped.
            const T_base_item* row = items->dict.Get(std::to_string(id));
            if (!row) continue;
            switch (row->SUB_TYPE) {
                case 100:
                    // Makes the order of the items irrelevant for a rod: one found first is not
                    // replaced by a sword found later, while a sword found first does give way to
                    // the rod.
                    if (!IsFishRod(look.RightWeaponStyle)) look.RightWeaponStyle = row->STYLE;
                    break;
                case 110:
                case 111: look.LeftWeaponStyle = row->STYLE; break;
                case 200: look.ClothStyle = row->STYLE; break;
                case 1500: look.ToufaStyle = row->STYLE; break;
                case 1801: look.ElfStyle = row->STYLE; break;
                default: break;
            }
        }
    // These four overwrite whatever stood there, but come before the fashion pass, so a worn
    // fashion of type 4, 5 or 8 still replaces wings, mount or glove.
    look.MountStyle = src.mountModelId;
    look.TailStyle = src.tailModelId;
    look.GloveStyle = src.gloveModelId;
    look.WingsStyle = src.wingModelId;
    look.WarSoul = 0;
    const T_base_fashionContainer* fashions = LoadConfigManager::FashionContainer;
    bool anyFashion = false;
    // Slots are stored by type minus one, so type 4 sits at index 3. Types 9 and 12 do not count
    // here because the switch below has no case for them; with nothing else worn the table scan is
    // skipped.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) anyFashion |= src.equipFashionId[size_t(t - 1)] != 0;
    if (anyFashion && fashions) {
        for (const auto& row : fashions->list) {
            // The type range is tested first because the type then serves as an index; type 12
            // reads index 11. A row counts when it is the very one worn in the slot of its own
            // type.
            if (row.TYPE < 1 || row.TYPE > 12 || row.ID != src.equipFashionId[size_t(row.TYPE - 1)]) continue;
            switch (row.TYPE) {
                case 1:
                    if (!IsFishRod(look.RightWeaponStyle)) look.RightWeaponStyle = row.STYLE;
                    break;
                case 10: look.RightWeaponStyle = row.STYLE; break;  // the type-10 fashion beats a rod
                case 2: look.ClothStyle = row.STYLE; break;
                case 3: look.ToufaStyle = row.STYLE; break;
                case 4: look.WingsStyle = row.STYLE; break;
                case 5: look.MountStyle = row.STYLE; break;
                case 6: look.ElfStyle = row.STYLE; break;
                case 7: look.LeftWeaponStyle = row.STYLE; break;
                case 8: look.GloveStyle = row.STYLE; break;
                case 11: look.WarSoul = row.STYLE; break;
                default: break;
            }
        }
    }
    // Runs after the whole fashion pass, so the artifact's weapon replaces a type 1 or type 10
    // weapon, unless the hand now holds a rod.
    if (src.artifactFashionId != 0 && fashions && !IsFishRod(look.RightWeaponStyle))
        for (const auto& row : fashions->list)
            if (row.ID == src.artifactFashionId) {
                look.RightWeaponStyle = row.STYLE;
                break;
            }
    // The owner's own buffs (a summon wearing this look has its own).
    if (const BuffMgr* buffs = controller && controller->components ? controller->components->buffmgr.get() : nullptr) {
        // Buffs come last and beat items and fashion alike; a buff style of 0 leaves the slot as
        // it was. With cloth 20 from an item, 31 from fashion and 45 from a buff, the result is
        // 45.
        if (buffs->buffRightWeapon != 0 && !IsFishRod(look.RightWeaponStyle)) look.RightWeaponStyle = buffs->buffRightWeapon;
        if (buffs->buffLeftWeapon != 0) look.LeftWeaponStyle = buffs->buffLeftWeapon;
        if (buffs->buffHair != 0) look.ToufaStyle = buffs->buffHair;
        if (buffs->buffCloth != 0) look.ClothStyle = buffs->buffCloth;
        if (buffs->buffWing != 0) look.WingsStyle = buffs->buffWing;
        if (buffs->buffRide != 0) look.MountStyle = buffs->buffRide;
    }
    return look;
}

// Moves one slot from the applied style to the wanted one. From 5 to 7 it loads 7 without taking 5
// off first, from 5 to 0 it removes 5, and 5 to 5 or 0 to 0 does nothing. The callback is handed
// on with a load; a removal never calls it.
void EquipModelMgr::ChangeEquip(int laststyle, int showstyle, LoadCallback ChangeOverAction, bool isRecordActive) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ChangeEquip_Int32_Int32_LoadCallback_Boolean_Void__Delegate", this,
                     laststyle, showstyle, ChangeOverAction, isRecordActive);
    CharacterGene* gene = characterGene();
    if (!gene) return;
    if (laststyle != showstyle && showstyle != 0)
        gene->ChangeModelPart(showstyle, false, std::move(ChangeOverAction), isRecordActive);
    else if (laststyle != 0 && showstyle == 0)
        gene->RemoveModelPart(laststyle);
}

// Like ChangeEquip, but the old part goes before the new one is requested. From 5 to 7: remove 5,
// run OnRemoveLastOver, load 7. From 5 to 0 the load is left out, and from 0 to 7 there is no
// removal and so no OnRemoveLastOver.
void EquipModelMgr::RemoveLastThenChangeEquip(int laststyle, int showstyle, std::function<void()> OnRemoveLastOver,
                                              LoadCallback ChangeOverAction) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__RemoveLastThenChangeEquip_Int32_Int32_Action_LoadCallback_Void__Delegate",
                     this, laststyle, showstyle, OnRemoveLastOver, ChangeOverAction);
    CharacterGene* gene = characterGene();
    if (!gene) return;
    if (laststyle != 0 && laststyle != showstyle) {
        gene->RemoveModelPart(laststyle);
        if (OnRemoveLastOver) OnRemoveLastOver();
    }
    if (laststyle != showstyle && showstyle != 0) gene->ChangeModelPart(showstyle, false, std::move(ChangeOverAction), false);
}

// Applies the difference between the wanted and applied styles, so a second call with unchanged
// styles touches no part. With refreshRemotePlayerBaoBao false the baby pets are left to the
// caller, as RemoterRefreshEquips does after SetPet.
void EquipModelMgr::ShowEquips(bool refreshRemotePlayerBaoBao) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ShowEquips_Boolean_Void__Delegate", this, refreshRemotePlayerBaoBao);
    if (!controller) return;
    ChangeEquip(_lastTailStyle, _showTailStyle, nullptr, false);
    ChangeEquip(_lastClothStyle, _showClothStyle, nullptr, false);
    ChangeEquip(_lastToufaStyle, _showToufaStyle, nullptr, false);
    ChangeEquip(_lastGloveStyle, _showGloveStyle, nullptr, false);
    ChangeEquip(_lastWarSoul, _showWarSoul, nullptr, false);
    BaseController* bc = controller;
    // The idle animation depends on what is held, so it is set again once the old weapon is off,
    // and once more by weaponLoaded when the new one arrives. Before the parts are ready there is
    // nothing to set.
    auto refreshIdle = [bc] {
        if (bc->IsCompInitialed_get() && bc->AnimState) bc->AnimState->SetIdleTypeParam();
    };
    auto weaponLoaded = [this](bool ok, int id, engine::Ref<engine::GameObject> go, const std::string& bp) {
        OnWeaponModelLoadReady(ok, id, go, bp);
    };
    RemoveLastThenChangeEquip(_lastRightWeaponStyle, _showRightWeaponStyle, refreshIdle, weaponLoaded);
    RemoveLastThenChangeEquip(_lastWingsStyle, _showWingsStyle, nullptr, WingLoaded());
    RemoveLastThenChangeEquip(_lastLeftWeaponStyle, _showLeftWeaponStyle, refreshIdle, weaponLoaded);
    // Getting down is for an emptied slot. From mount 3 to 8 just GetOnMount(8) runs, from 3 to 0
    // just GetDownMount, and from 3 to 3 neither.
    if (_lastMountStyle != 0 && _lastMountStyle != _showMountStyle && _showMountStyle == 0) bc->GetDownMount(true);
    if (_showMountStyle != 0 && _showMountStyle != _lastMountStyle) bc->GetOnMount(_showMountStyle);
    // The baby pet: another player's through its manager (which heeds the pet setting).
    if (refreshRemotePlayerBaoBao) {
        const bool remote = bc->ObType == eObjectType::RemoteCharacter;
        // A change from pet 3 to 4 passes both tests, this one and the next, so the old pet leaves
        // before the new one comes. From 0 to 4 only the second applies.
        if (_lastElfStyle != 0 && _lastElfStyle != _showElfStyle) {
            if (!remote)
                bc->RemoveBaobao();
            else if (ChangeFollowPet)
                ChangeFollowPet(bc->FighterID, false, _showElfStyle);
        }
        if (_showElfStyle != 0 && _showElfStyle != _lastElfStyle) {
            if (!remote)
                bc->SpawnBaobao(_showElfStyle);
            else if (ChangeFollowPet)
                ChangeFollowPet(bc->FighterID, true, _showElfStyle);
        }
    }
    // The magic-weapon follower of the star equipment.
    if (_lastStarEquipStyle != 0 && _lastStarEquipStyle != _showStarEquipStyle) bc->RemoveMagic();
    // Follows the removal above, so a changed star figure is first taken away and then added with
    // its new style.
    if (_showStarEquipStyle != 0 && _showStarEquipStyle != _lastStarEquipStyle) bc->AddMaigcWeapon(_showStarEquipStyle);
    // The copy must stay behind the comparisons: done earlier, each slot would look unchanged and
    // nothing would be put on or taken off.
    _lastRightWeaponStyle = _showRightWeaponStyle;
    _lastClothStyle = _showClothStyle;
    _lastWingsStyle = _showWingsStyle;
    _lastLeftWeaponStyle = _showLeftWeaponStyle;
    _lastToufaStyle = _showToufaStyle;
    _lastMountStyle = _showMountStyle;
    _lastElfStyle = _showElfStyle;
    _lastStarEquipStyle = _showStarEquipStyle;
    _lastTailStyle = _showTailStyle;
    _lastGloveStyle = _showGloveStyle;
    _lastWarSoul = _showWarSoul;
}

void EquipModelMgr::ChangeWeapon(int letfstyle_, int rightStyle) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ChangeWeapon_Int32_Int32_Void__Delegate", this, letfstyle_, rightStyle);
    // The current wanted style serves as the old one here, so it may be overwritten only after
    // ChangeEquip has compared it. Passing 0 for a hand empties it.
    ChangeEquip(_showLeftWeaponStyle, letfstyle_, nullptr, false);
    _showLeftWeaponStyle = letfstyle_;
    ChangeEquip(_showRightWeaponStyle, rightStyle, nullptr, false);
    _showRightWeaponStyle = rightStyle;
}

void EquipModelMgr::ChangeCloth(int style_) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ChangeCloth_Int32_Void__Delegate", this, style_);
    ChangeEquip(_showClothStyle, style_, nullptr, false);
    _showClothStyle = style_;
}

void EquipModelMgr::ChangeToufa(int style_, bool isRecordActive) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ChangeToufa_Int32_Boolean_Void__Delegate", this, style_, isRecordActive);
    ChangeEquip(_showToufaStyle, style_, nullptr, isRecordActive);
    _showToufaStyle = style_;
}

// Keeps the shared role record in step with the body for right weapon and cloth. RefreshEquips
// calls it for the main character alone, since the record is not tied to this part's owner.
void EquipModelMgr::updateCharacterInfo() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__updateCharacterInfo_Void__Delegate", this);
    RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    role->weapon_right_ = _showRightWeaponStyle;
    role->clothing = _showClothStyle;
}

int EquipModelMgr::GetModelIDByTailData(int tailStyle) {
    CORV_HOTFIX_HOOK(int, "__EquipModelMgr__GetModelIDByTailData_Int32_Int32__Delegate", nullptr, tailStyle);
    return LoadConfigHelper::GetModleByITailLevel(tailStyle);
}

void EquipModelMgr::UpdateTail(int tailID) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__UpdateTail_Int32_Void__Delegate", this, tailID);
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    if (!table || !table->dic.Get(tailID)) return;
    CharacterGene* gene = characterGene();
    if (!gene) return;
    if (tailID != 0) {
        if (_lastTailStyle != 0 && _lastTailStyle != tailID) gene->RemoveModelPart(_lastTailStyle);
        if (tailID != _lastTailStyle) gene->ChangeModelPart(tailID, false, nullptr, false);
    } else if (_lastTailStyle != 0) {
        gene->RemoveModelPart(_lastTailStyle);
    }
    _lastTailStyle = tailID;
}

// Anything below 1 counts as no glove: the worn one is removed and 0 is recorded, so -1 never ends
// up as an applied style.
void EquipModelMgr::UpdateGlove(int gloveModelId) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__UpdateGlove_Int32_Void__Delegate", this, gloveModelId);
    CharacterGene* gene = characterGene();
    if (!gene) return;
    if (gloveModelId < 1) {
        if (_lastGloveStyle != 0) gene->RemoveModelPart(_lastGloveStyle);
        _lastGloveStyle = 0;
        return;
    }
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    // An id without a model row leaves the present glove on and its record unchanged.
    if (!table || !table->dic.Get(gloveModelId)) return;
    // From glove 5 to 7 the old part goes first and then 7 is loaded; from 5 to 5 neither line
    // acts.
    if (_lastGloveStyle != 0 && _lastGloveStyle != gloveModelId) gene->RemoveModelPart(_lastGloveStyle);
    if (gloveModelId != _lastGloveStyle) gene->ChangeModelPart(gloveModelId, false, nullptr, false);
    _lastGloveStyle = gloveModelId;
}

// Only a non-zero style is looked up: 0 is the empty slot and must still take the part off.
bool EquipModelMgr::ShowFashionPart(int32_t& last, int style, bool removeFirst, LoadCallback loaded) {
    // Shared path for cloth, weapon, wings and hair. The parameter last is a reference to the
    // slot's applied style, so this method both reads and updates the field. True means the slot
    // now stands at style, even when it already did; false means nothing was touched.
    CORV_HOTFIX_HOOK(bool, "__EquipModelMgr__ShowFashionPart_Int32_Int32_Boolean_LoadCallback_Boolean__Delegate", this,
                     last, style, removeFirst, loaded);
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    // Refused before anything is removed, so an unknown style cannot strip the slot.
    if (style != 0 && (!table || !table->dic.Get(style))) return false;
    CharacterGene* gene = characterGene();
    if (!gene) return false;
    if (style != 0) {
        // With last 5 and style 7, removeFirst takes 5 off before 7 is requested; without it 5
        // stays on until the builder replaces it. With style 0 the flag has no say, and the part
        // is removed below.
        if (removeFirst && last != 0 && last != style) gene->RemoveModelPart(last);
        if (style != last) gene->ChangeModelPart(style, false, std::move(loaded), false);
    } else if (last != 0) {
        gene->RemoveModelPart(last);
    }
    last = style;
    return true;
}

void EquipModelMgr::ShowEquipsFashionCloth(int ShowClothStyle) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ShowEquipsFashionCloth_Int32_Void__Delegate", this, ShowClothStyle);
    // The builder replaces what hangs at the cloth's bind points, so the old cloth stays until then.
    ShowFashionPart(_lastClothStyle, ShowClothStyle, false, nullptr);
}

void EquipModelMgr::ShowEquipsFashionWeapon(int ShowWeaponStyle) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ShowEquipsFashionWeapon_Int32_Void__Delegate", this, ShowWeaponStyle);
    ShowFashionPart(_lastRightWeaponStyle, ShowWeaponStyle, true,
                    [this](bool ok, int id, engine::Ref<engine::GameObject> go, const std::string& bp) {
                        OnWeaponModelLoadReady(ok, id, go, bp);
                    });
}

void EquipModelMgr::ShowEquipsFashionWings(int ShowWingsStyle) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ShowEquipsFashionWings_Int32_Void__Delegate", this, ShowWingsStyle);
    // Kept because ShowFashionPart overwrites _lastWingsStyle through its reference; comparing
    // with the field afterwards would always find both equal, and _showWingsStyle would never
    // follow.
    const int32_t before = _lastWingsStyle;
    if (ShowFashionPart(_lastWingsStyle, ShowWingsStyle, true, WingLoaded()) && ShowWingsStyle != 0 &&
        ShowWingsStyle != before)
        _showWingsStyle = ShowWingsStyle;
}

void EquipModelMgr::ShowEquipsFashionToufa(int ShowToufaStyle) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ShowEquipsFashionToufa_Int32_Void__Delegate", this, ShowToufaStyle);
    // Same reason as for the wings: the applied style is already the new one when the condition
    // below compares.
    const int32_t before = _lastToufaStyle;
    if (ShowFashionPart(_lastToufaStyle, ShowToufaStyle, true, WingLoaded()) && ShowToufaStyle != 0 &&
        ShowToufaStyle != before)
        _showToufaStyle = ShowToufaStyle;
}

// A mount is ridden rather than hung on the body, so this goes through the controller and not
// through ShowFashionPart. The rule is the same, though: a non-zero style needs a model row, and 0
// means getting down.
void EquipModelMgr::ShowEquipsFashionMount(int ShowMountStyle) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ShowEquipsFashionMount_Int32_Void__Delegate", this, ShowMountStyle);
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    if (ShowMountStyle != 0 && (!table || !table->dic.Get(ShowMountStyle))) return;
    if (controller && controller->IsCompInitialed_get()) {
        // From mount 3 to 8 the rider goes straight to 8; from 3 to 0 it gets down; the same style
        // again does nothing.
        if (ShowMountStyle != 0 && ShowMountStyle != _lastMountStyle)
            controller->GetOnMount(ShowMountStyle);
        else if (ShowMountStyle == 0 && _lastMountStyle != 0)
            controller->GetDownMount(true);
    }
    _lastMountStyle = ShowMountStyle;
}

// Clears the applied style and keeps the wanted one, so the next ShowEquips with a wanted mount
// sees a difference and puts the rider back on.
void EquipModelMgr::GetOffMount() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__GetOffMount_Void__Delegate", this);
    if (!controller || !controller->IsCompInitialed_get() || _lastMountStyle == 0) return;
    controller->GetDownMount(true);
    _lastMountStyle = 0;
}

void EquipModelMgr::InitSlefFollowPet() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__InitSlefFollowPet_Void__Delegate", this);
    if (RefreshFollowPetEquip) RefreshFollowPetEquip();
}

void EquipModelMgr::HideOrShowEquip(const std::string& bindpoint, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__HideOrShowEquip_String_Boolean_Void__Delegate", this, bindpoint, isShow);
    if (controller && controller->cacheModelInfo) controller->cacheModelInfo->ShowPartChild(bindpoint, isShow);
}

EquipModelMgr::LoadCallback EquipModelMgr::WingLoaded() {
    CORV_HOTFIX_HOOK(LoadCallback, "__EquipModelMgr__WingLoaded_LoadCallback__Delegate", this);
    return [this](bool ok, int id, engine::Ref<engine::GameObject> go, const std::string& bp) {
        OnWingModelLoadReady(ok, id, go, bp);
    };
}

// Wings and hair need nothing once loaded; the slot lets a fix add a step.
void EquipModelMgr::OnWingModelLoadReady(bool loadsuccess, int entityid, engine::Ref<engine::GameObject> obj,
                                         const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__OnWingModelLoadReady_Boolean_Int32_GameObject_String_Void__Delegate", this,
                     loadsuccess, entityid, obj, bindPoint);
}

void EquipModelMgr::OtherEquipModelLoadReady(int entityid, engine::Ref<engine::GameObject> obj,
                                             const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__OtherEquipModelLoadReady_Int32_GameObject_String_Void__Delegate", this,
                     entityid, obj, bindPoint);
}

void EquipModelMgr::OnWeaponModelLoadReady(bool loadsuccess, int arg1, engine::Ref<engine::GameObject> weaponModel,
                                           const std::string& arg3) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__OnWeaponModelLoadReady_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loadsuccess, arg1, weaponModel, arg3);
    // Load callbacks come later than the request, so the owner may have been dropped by Clear in
    // between.
    if (!loadsuccess || !weaponModel || !controller) return;
    if (controller->AnimState) controller->AnimState->SetIdleTypeParam();
    // The muzzle point is looked up by name in the new model and kept in WeaponShoot for
    // GetWeaponShoot. A gun model without that child leaves the earlier value in place.
    if (controller->isGun())
        if (engine::Ref<engine::Transform> shoot = weaponModel->transform()->Find("shedian")) WeaponShoot = shoot->gameObject();
    // A rod in the right hand: the fishing part finds its line and hook.
    if (IsFishRod(_showRightWeaponStyle) && controller->components)
        if (auto* fish = dynamic_cast<IFishPart*>(controller->components->finishManger.get()))
            fish->InitFishGameObject(weaponModel);
    // The hook is for the local player's own weapon, so other characters' weapons pass by it.
    if (controller == BaseController::MainCharacter && MainWeaponLoaded) MainWeaponLoaded(*controller, weaponModel);
}

// Empty when there is no muzzle point or when it is inactive in the scene, for example under a
// hidden weapon, so callers must be ready for an empty result.
engine::Ref<engine::GameObject> EquipModelMgr::GetWeaponShoot() const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__EquipModelMgr__GetWeaponShoot_GameObject__Delegate", this);
    return WeaponShoot && WeaponShoot->activeInHierarchy() ? WeaponShoot : engine::Ref<engine::GameObject>();
}

// The record is zeroed with the removal. Otherwise a wanted pet 5 would equal the applied 5 in
// ShowEquips, and the pet would not come back.
void EquipModelMgr::ClearPet() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ClearPet_Void__Delegate", this);
    if (controller) controller->RemoveBaobao();
    _lastElfStyle = 0;
}

// Takes off what was applied, so it reads the _last styles and not the wanted ones. It does not
// zero them itself; Reset does that right after, and a caller using it alone still has the old
// records.
void EquipModelMgr::ClearEquipRecord() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ClearEquipRecord_Void__Delegate", this);
    if (CharacterGene* gene = characterGene())
        for (int s : {_lastRightWeaponStyle, _lastClothStyle, _lastWingsStyle, _lastLeftWeaponStyle, _lastToufaStyle})
            if (s != 0) gene->RemoveModelPart(s);
    if (_lastMountStyle != 0 && controller) controller->GetDownMount(true);
    // The magic weapon and the baby pet go with the look (tail, glove and war soul stay).
    if (_lastStarEquipStyle != 0 && controller) controller->RemoveMagic();
    if (_lastElfStyle != 0 && controller) controller->RemoveBaobao();
}

void EquipModelMgr::Reset() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__Reset_Void__Delegate", this);
    // Has to run before the zeroing below, because it learns from the applied styles what there is
    // to remove.
    ClearEquipRecord();
    _showMountStyle = _showWingsStyle = _showRightWeaponStyle = _showClothStyle = 0;
    _showTailStyle = 0;
    _showGloveStyle = 0;
    // Nothing stays applied: the unload clears the model builder next, so a body built again
    // must get every part back, hair, left weapon, tail, glove, war soul and star figure too.
    _lastRightWeaponStyle = _lastClothStyle = _lastWingsStyle = _lastLeftWeaponStyle = _lastToufaStyle = 0;
    _lastMountStyle = _lastElfStyle = _lastStarEquipStyle = _lastTailStyle = _lastGloveStyle = _lastWarSoul = 0;
}

void EquipModelMgr::Clear() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__Clear_Void__Delegate", this);
    // Must precede the base Clear, which drops the controller: without an owner there is no model
    // builder to reach, and parts, mount and pets would stay behind.
    Reset();
    ComponentBase::Clear();
    WeaponShoot.reset();
}

// ---------------------------------------------------------------- other players

void EquipModelMgr::ApplyItemsAndFashion(const RemoteLookRecord& r, bool monster) {
    // Writes styles from a look record into the wanted slots, items first and fashion second, so
    // fashion wins where both fill a slot. Slots that nothing fills keep their value, which is why
    // callers set or zero them beforehand. Nothing is applied until ShowEquips.
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ApplyItemsAndFashion_Object_Boolean_Void__Delegate", this, &r, monster);
    if (const T_base_itemContainer* items = LoadConfigManager::ItemContainer)
        for (int id : r.equips) {
            const T_base_item* row = items->dict.Get(std::to_string(id));
            if (!row) continue;
            switch (row->SUB_TYPE) {
                case 100: _showRightWeaponStyle = row->STYLE; break;
                case 110:
                case 111: _showLeftWeaponStyle = row->STYLE; break;
                case 200: _showClothStyle = row->STYLE; break;
                case 1500: _showToufaStyle = row->STYLE; break;
                case 1700:
                    // A monster player takes mount and pet from worn items. For other players
                    // these are skipped here, as the mount comes from the record's MountModel and
                    // the pet from its pets in use.
                    if (monster) _showMountStyle = row->STYLE;
                    break;
                case 1801:
                    if (monster) _showElfStyle = row->STYLE;
                    break;
                default: break;
            }
        }
    const T_base_fashionContainer* fashions = LoadConfigManager::FashionContainer;
    if (!fashions) return;
    for (int id : r.fashion) {
        const T_base_fashion* row = nullptr;
        // The scan has no early exit, so if two rows shared an id the later one would count. Ids
        // without a row are skipped.
        for (const auto& f : fashions->list)
            if (f.ID == id) row = &f;
        if (!row) continue;
        switch (row->TYPE) {
            case 1:
            // Both weapon types share one slot, and the order of ids in the record decides: the
            // later one stays. Rods get no special treatment here.
            case 10: _showRightWeaponStyle = row->STYLE; break;
            case 2: _showClothStyle = row->STYLE; break;
            case 3: _showToufaStyle = row->STYLE; break;
            case 4: _showWingsStyle = row->STYLE; break;
            case 5: _showMountStyle = row->STYLE; break;
            case 6: _showElfStyle = row->STYLE; break;
            case 7: _showLeftWeaponStyle = row->STYLE; break;
            case 8: _showGloveStyle = row->STYLE; break;
            case 11: _showWarSoul = row->STYLE; break;
            default: break;
        }
    }
}

// Final touch for a remote look: buffs first, then the viewer's display settings. In this order a
// hidden cloth or wing stays hidden even when a buff supplies it.
void EquipModelMgr::ApplyBuffsAndDisplay() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__ApplyBuffsAndDisplay_Void__Delegate", this);
    // The owner's buffs dress it; no fishing-rod rule for other players.
    if (const BuffMgr* b = controller && controller->components ? controller->components->buffmgr.get() : nullptr) {
        if (b->buffRightWeapon) _showRightWeaponStyle = b->buffRightWeapon;
        if (b->buffLeftWeapon) _showLeftWeaponStyle = b->buffLeftWeapon;
        if (b->buffHair) _showToufaStyle = b->buffHair;
        if (b->buffCloth) _showClothStyle = b->buffCloth;
        if (b->buffWing) _showWingsStyle = b->buffWing;
        if (b->buffRide) _showMountStyle = b->buffRide;
    }
    // Without the hook the defaults of OtherPlayersDisplay decide what is shown.
    const OtherPlayersDisplay d = GetOtherPlayersDisplay ? GetOtherPlayersDisplay() : OtherPlayersDisplay{};
    if (_showRightWeaponStyle != 0 && !d.ShowOtherWeapon) {
        const int career = controller ? controller->Carrer() : 0;
        if (career >= 1 && career <= 4) {
            // Careers count from 1 and the table from 0, so career 1 reads entry 0 and career 4
            // reads entry 3. The weapon is swapped and not emptied, so the character still holds
            // something if its entry is not 0.
            _showRightWeaponStyle = d.Shieldingweapons[size_t(career - 1)];
        } else {
            // The substitute table has four careers; any other keeps its own weapon.
            engine::LogWarningF("look of {}: career {} has no substitute weapon", controller ? controller->FighterID : "", career);
        }
    }
    // Zero makes ShowEquips take the part off if it is already on the body.
    if (_showClothStyle != 0 && !d.ShowOtherCloth) _showClothStyle = 0;
    if (_showWingsStyle != 0 && !d.ShowOtherWing) _showWingsStyle = 0;
}

namespace {
// A worn pet item (sub-type 1801) of a pet of order above 2 replaces the pets in use by itself,
// in the player's record too.
RemoteLookRecord WithItemPet(BaseController* bc, const RemoteLookRecord& r) {
    // Works on a copy, because the caller's record is const; the stored record is changed through
    // the SetRemoteUsePets hook instead.
    RemoteLookRecord out = r;
    const T_base_itemContainer* items = LoadConfigManager::ItemContainer;
    const T_base_pet_orderContainer* orders = LoadConfigManager::PetOrderContainer;
    if (!items || !orders) return out;
    for (int id : r.equips) {
        const T_base_item* row = items->dict.Get(std::to_string(id));
        if (!row || row->SUB_TYPE != 1801) continue;
        for (const auto& o : orders->list)
            if (o.STYLE == row->STYLE && o.EQUAL_ORDER > 2) {
                // The whole list is replaced by a single pair, slot 1 with the item's style. Pets
                // {1, 70} and {2, 80} with a worn item of style 90 become just {1, 90}. If two
                // worn items qualify, the later one stays.
                out.UsePets = {{1, row->STYLE}};
                if (bc && EquipModelMgr::SetRemoteUsePets) EquipModelMgr::SetRemoteUsePets(*bc, out.UsePets);
                break;
            }
    }
    return out;
}
}  // namespace

// Turns pairs of slot and base id into pairs of slot and model style, keeping their order. Base id
// 501 in slot 2, with a row of order 3 and style 900, gives {2, 900}; with order 2 it is dropped.
// The result may be empty.
std::vector<std::pair<int, int>> EquipModelMgr::GetMonsterUsePets(const std::vector<std::pair<int, int>>& usePets) {
    using Result = std::vector<std::pair<int, int>>;
    CORV_HOTFIX_HOOK(Result, "__EquipModelMgr__GetMonsterUsePets_List_List__Delegate", nullptr, usePets);
    std::vector<std::pair<int, int>> out;
    const T_base_pet_orderContainer* orders = LoadConfigManager::PetOrderContainer;
    if (!orders) return out;
    for (const auto& [key, baseId] : usePets)
        for (const auto& row : orders->list)
            if (row.PET_BASE_ID == baseId) {
                // The first row with the base id decides: if its order is too low, later rows are
                // not tried.
                if (row.EQUAL_ORDER > 2) out.emplace_back(key, row.STYLE);
                break;
            }
    return out;
}

// Picks the pets of another player. A help type above 0 comes first and excludes the record's pets
// even when the RemoteHelpPets hook is unset. Next come the pets in use, and with none of those
// the follow-pet hook is told to take the pet away.
void EquipModelMgr::SetPet(const RemoteLookRecord& r) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__SetPet_Object_Void__Delegate", this, &r);
    if (!controller) return;
    const int help = CurPetHelpType ? CurPetHelpType() : 0;
    if (help > 0) {
        // Help pets arrive as base ids and need translating to styles; the record's pets in the
        // next branch are passed on as styles.
        if (RemoteHelpPets) controller->SpawnBaobaoList(GetMonsterUsePets(RemoteHelpPets(controller->FighterID, help)));
    } else if (!r.UsePets.empty()) {
        controller->SpawnBaobaoList(r.UsePets);
    } else if (ChangeFollowPet) {
        ChangeFollowPet(controller->FighterID, false, 0);
    }
}

void EquipModelMgr::RefreshPet() {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__RefreshPet_Void__Delegate", this);
    const int help = CurPetHelpType ? CurPetHelpType() : 0;
    // A help type of 0 leaves the pet that ShowEquips has just spawned; the help pets replace it
    // only above that.
    if (help > 0 && MainShowPets) RefreshMuilityPetEqps(MainShowPets(help));
}

void EquipModelMgr::RefreshMuilityPetEqps(const std::vector<std::pair<int, int>>& pets) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__RefreshMuilityPetEqps_List_Void__Delegate", this, pets);
    ClearPet();
    if (!controller) return;
    std::vector<std::pair<int, int>> kept;
    for (const auto& p : pets) {
        // Two filters apply: the grade of the pet in p.first must be above 2 here, and its order
        // must be above 2 in GetMonsterUsePets. A pet of grade 3 and order 2 therefore still stays
        // away. Without the PetGrade hook no pet is kept.
        const std::optional<int> grade = PetGrade ? PetGrade(p.first) : std::nullopt;
        if (grade && *grade > 2) kept.push_back(p);
    }
    controller->SpawnBaobaoList(GetMonsterUsePets(kept));
}

void EquipModelMgr::SummonRefreshEquips(const std::string& fight) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__SummonRefreshEquips_String_Void__Delegate", this, fight);
    // The look comes from the main player's sources, while the buffs in it are those of the
    // summon, since this part belongs to the summon.
    const ModelEquipInfo look = GetRightModelStyle();
    _showClothStyle = look.ClothStyle;
    _showLeftWeaponStyle = look.LeftWeaponStyle;
    _showRightWeaponStyle = look.RightWeaponStyle;
    _showWingsStyle = look.WingsStyle;
    _showToufaStyle = look.ToufaStyle;
    _showGloveStyle = look.GloveStyle;
    _showTailStyle = look.TailStyle;
    _showStarEquipStyle = look.StarEquipStyle;
    // The summon copies neither mount nor pet; zero also removes one that was applied before.
    _showMountStyle = 0;
    _showElfStyle = 0;
    ShowEquips(true);
}

void EquipModelMgr::RemoterRefreshSummonEquips(const std::string& fight) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__RemoterRefreshSummonEquips_String_Void__Delegate", this, fight);
    const PlayerManager* pm = PlayerManager::Instance();
    // fight is the master's id: the summon has no record of its own and is dressed from that of
    // its master.
    BaseController* master = pm ? pm->GetRecipient(fight) : nullptr;
    const std::optional<RemoteLookRecord> r = master && GetRemoteLookRecord ? GetRemoteLookRecord(*master) : std::nullopt;
    // Without its master or the master's record the summon keeps its look.
    if (!r) return;
    _showClothStyle = _showRightWeaponStyle = _showWingsStyle = _showToufaStyle = _showElfStyle = 0;
    _showTailStyle = r->TailModel;
    _showGloveStyle = r->GloveID;
    // A reduced copy of the master's record. Fashion of types 5 to 11 would bring mount, pet or
    // glove styles into the shared method, so only weapon, cloth, hair and wings of types 1 to 4
    // pass, and the GloveID set above stands.
    RemoteLookRecord parts;
    if (const T_base_itemContainer* items = LoadConfigManager::ItemContainer)
        for (int id : r->equips)
            if (const T_base_item* row = items->dict.Get(std::to_string(id)))
                if (row->SUB_TYPE == 100 || row->SUB_TYPE == 110 || row->SUB_TYPE == 111 || row->SUB_TYPE == 200 ||
                    row->SUB_TYPE == 1500)
                    parts.equips.push_back(id);
    if (const T_base_fashionContainer* fashions = LoadConfigManager::FashionContainer)
        for (int id : r->fashion)
            for (const auto& f : fashions->list)
                if (f.ID == id && f.TYPE >= 1 && f.TYPE <= 4) {
                    parts.fashion.push_back(id);
                    break;
                }
    ApplyItemsAndFashion(parts, false);
    ShowEquips(true);
}

// Dresses another player from its record. The wanted styles are built from items, fashion, the
// record's own model ids and fashion again, then pets, star figure, buffs and display settings
// follow for a record not marked Faker.
void EquipModelMgr::RemoterRefreshEquips(const RemoteLookRecord& r) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__RemoterRefreshEquips_Void__Delegate", this, r);
    // Dressed once its model is there (the model's arrival dresses it from the record).
    if (!controller || (controller->ObType == eObjectType::RemoteCharacter && !controller->IsCompInitialed_get())) return;
    // ApplyItemsAndFashion writes only the slots it finds something for, so without this a cloth
    // taken off since the last refresh would still be wanted.
    _showClothStyle = _showRightWeaponStyle = _showWingsStyle = _showToufaStyle = _showMountStyle = 0;
    _showElfStyle = _showStarEquipStyle = _showTailStyle = _showGloveStyle = 0;
    ApplyItemsAndFashion(r, false);
    _showMountStyle = r.MountModel;
    _showTailStyle = r.TailModel;
    _showGloveStyle = r.GloveID;
    _showWingsStyle = r.CurrnWingWear;
    // Fashion goes in a second time because the four lines above overwrote its mount, glove and
    // wings. With CurrnWingWear 40 and a wing fashion of style 55, the wings go 55, 40 and back to
    // 55. The equips are left empty so that items cannot override fashion.
    ApplyItemsAndFashion(RemoteLookRecord{{}, r.fashion}, false);
    // The worn pet item rewrites the record's pets in use whatever is shown of them.
    const RemoteLookRecord withPet = WithItemPet(controller, r);
    if (!r.Faker) {
        const OtherPlayersDisplay d = GetOtherPlayersDisplay ? GetOtherPlayersDisplay() : OtherPlayersDisplay{};
        // With other players' pets switched off nothing is spawned, but the record was already
        // rewritten by WithItemPet above.
        if (d.ShowOtherPet) SetPet(withPet);
        _showStarEquipStyle = r.starEquipStyle;
        if (ChangeStarEquip && controller->ObType == eObjectType::RemoteCharacter)
            ChangeStarEquip(controller->FighterID, r.starEquipStyle != 0, r.starEquipStyle);
        ApplyBuffsAndDisplay();
    }
    // False, because SetPet has already dealt with the pets; true would let the single pet style
    // of this look act on them again.
    ShowEquips(false);
}

void EquipModelMgr::RemoterPlayerMonsterEquips(const RemoteLookRecord& r) {
    CORV_HOTFIX_HOOK(void, "__EquipModelMgr__RemoterPlayerMonsterEquips_Void__Delegate", this, r);
    _showClothStyle = _showRightWeaponStyle = _showWingsStyle = _showMountStyle = _showElfStyle = _showStarEquipStyle = 0;
    // The flag lets worn items of sub-types 1700 and 1801 fill mount and pet, which this path does
    // not take from the record's model ids.
    ApplyItemsAndFashion(r, true);
    // A monster player's pets come with their base ids; the pet setting is not consulted.
    if (controller) controller->SpawnBaobaoList(GetMonsterUsePets(r.UsePets));
    // Buffs and the viewer's display settings apply to a monster player too, so its weapon, cloth
    // and wings can be swapped or hidden like those of a real one.
    ApplyBuffsAndDisplay();
    ShowEquips(true);
}
