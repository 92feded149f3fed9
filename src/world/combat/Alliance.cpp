/*
 * Decides whether an object is an enemy or a friend, first by the kinds of owner and target and
 * then, for the main player, by the PK state. isEnemy and isFriend settle monsters and followers
 * and pass the main player's questions to MainEnemy and MainFriend, which judge a follower by
 * asking again about its master. BaseController's methods of the same names enter through
 * Alliance::Of. The two answers are not opposites: both can be false for the same target.
 */
#include "world/combat/Alliance.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/scene/MapManager.h"
#include "world/combat/CombatWorldLinks.h"

namespace {

// Force has to stay the highest value, since both main-player checks take anything above it as
// unknown, log it and answer false.
enum PkState : uint32_t { Peace = 0, Whole = 1, Team = 2, School = 3, Force = 4 };

bool IsFollower(eObjectType t) { return t == eObjectType::Partner || t == eObjectType::Summon; }

BaseController* MasterOf(const BaseController* bc) { return bc && bc->components ? bc->components->master : nullptr; }

// Before the role data exists the state reads as 0, which is Peace.
uint32_t MainPkState() { return PlayerManager::characterInfo ? PlayerManager::characterInfo->pk_state : 0; }

// A 0 also stands for missing attributes; MainEnemy does not count such a player as an enemy under
// the PK modes.
uint32_t LevelOf(const BaseController* bc) {
    const BaseAttrInfo* a = bc ? bc->BaseAttr() : nullptr;
    return a ? a->level : 0;
}

bool IsTeamMate(const BaseController* bc) {
    return Pad_TeamData::Instance().IsTeamMate(bc->FighterID);
}

bool SameClan(const BaseController* bc) {
    const BaseAttrInfo* a = bc->BaseAttr();
    const RoleInfo* role = PlayerManager::characterInfo;
    return a && role && a->clanid == role->ClanId();
}

bool SameForce(const BaseController* bc) {
    const BaseAttrInfo* a = bc->BaseAttr();
    const RoleInfo* role = PlayerManager::characterInfo;
    return a && role && a->opt == role->opt;
}

void LogBadPk(uint32_t state) { engine::LogError(std::to_string(state) + " pk state not exist"); }

}  // namespace

Alliance* Alliance::Of(BaseController* bc) {
    CORV_HOTFIX_HOOK(Alliance*, "__Alliance__Of_BaseController_Alliance__Delegate", nullptr, bc);
    if (!bc || !bc->components) return nullptr;
    std::unique_ptr<ComponentBase>& part = bc->components->alliance;
    // The part is made on the first question and owned by the object's slot. The cast below relies
    // on nothing but an Alliance being stored there.
    if (!part) part = std::make_unique<Alliance>(bc);
    return static_cast<Alliance*>(part.get());
}

bool Alliance::RedNameMechanism(const BaseController* target) {
    CORV_HOTFIX_HOOK(bool, "__Alliance__RedNameMechanism_BaseController_Boolean__Delegate", nullptr, target);
    if (!target || target->ObType != eObjectType::RemoteCharacter) return false;
    const MapManager* mm = MapManager::Instance();
    const auto* maps = LoadConfigManager::MapContainer;
    const T_base_map* row = mm && maps ? maps->dict.Get(mm->currentId) : nullptr;
    if (!row || row->PK_TYPE == 0) return false;
    // An empty PK_AREA makes the rule hold on the whole map; otherwise it holds only while the
    // safety area check fails.
    return row->PK_AREA.empty() || !mm->CheckPlayerInSafetyArea();
}

bool Alliance::isEnemy(const BaseController* target) const {
    CORV_HOTFIX_HOOK(bool, "__Alliance__isEnemy_BaseController_Boolean__Delegate", this, target);
    const BaseController* owner = controller;
    if (!target || !owner) return false;
    const eObjectType o = owner->ObType, t = target->ObType;
    const bool mainOrFollower = o == eObjectType::MajorCharacter || IsFollower(o);
    // Monsters are settled before the PK state is looked at, so a hostile one is an enemy even in
    // Peace.
    if (mainOrFollower && t == eObjectType::Monster) {
        const ::AllianceType a = target->AllianceType();
        return a != ::AllianceType::FriendMonster && a != ::AllianceType::Neutrality;
    }
    if (o == eObjectType::MajorCharacter) return MainEnemy(target);
    if (IsFollower(o)) {
        BaseController* master = MasterOf(owner);
        // A follower without a master has no enemies among the remaining kinds, and its own master
        // is not one either.
        if (!master || master->FighterID == target->FighterID) return false;
        const Alliance* ma = Alliance::Of(master);
        // The test against this stops an endless recursion should an object be its own master.
        return ma && ma != this && ma->isEnemy(target);
    }
    if (o == eObjectType::Monster) {
        if (t == eObjectType::MajorCharacter) return true;
        if (t == eObjectType::Partner) {
            // While the hook is unset, a monster treats no partner as an enemy.
            return CombatWorldLinks::IsMainPlayerPartner && CombatWorldLinks::IsMainPlayerPartner(target->FighterID);
        }
        if (t == eObjectType::Summon) return MasterOf(target) && MasterOf(target) == BaseController::MainCharacter;
    }
    return false;
}

bool Alliance::MainEnemy(const BaseController* target) const {
    CORV_HOTFIX_HOOK(bool, "__Alliance__MainEnemy_BaseController_Boolean__Delegate", this, target);
    // Comes first, so a red-named player is an enemy in Peace, at level 0 and even under an
    // unknown PK state.
    if (target->IsRedName() && RedNameMechanism(target)) return true;
    const uint32_t pk = MainPkState();
    const eObjectType t = target->ObType;
    if (pk > Force) {
        LogBadPk(pk);
        return false;
    }
    // Stands before the Peace test so that the red-name rule reaches followers: in Peace, the
    // summon of a red-named player is an enemy through its master.
    if (IsFollower(t)) {
        const BaseController* master = MasterOf(target);
        return master && master != target && isEnemy(master);
    }
    if (t != eObjectType::RemoteCharacter) return false;
    if (pk == Peace) return false;
    if (LevelOf(target) == 0) return false;
    switch (pk) {
        case Whole: return true;
        case Team: return !IsTeamMate(target);
        case School: return !SameClan(target);
        case Force: return !SameForce(target);
        default: return false;
    }
}

bool BaseController::isEnemy(const BaseController* target) {
    CORV_HOTFIX_HOOK(bool, "__BaseController__isEnemy_BaseController_Boolean__Delegate", this, target);
    // The first question creates the part, so asking is not free of side effects on the object.
    const Alliance* part = Alliance::Of(this);
    return part && part->isEnemy(target);
}

bool BaseController::isFriend(const BaseController* target, bool isIncludeSelf) {
    CORV_HOTFIX_HOOK(bool, "__BaseController__isFriend_BaseController_Boolean_Boolean__Delegate", this, target,
                     isIncludeSelf);
    const Alliance* part = Alliance::Of(this);
    return part && part->isFriend(target, isIncludeSelf);
}

bool Alliance::isFriend(const BaseController* target, bool isIncludeSelf) const {
    CORV_HOTFIX_HOOK(bool, "__Alliance__isFriend_BaseController_Boolean_Boolean__Delegate", this, target,
                     isIncludeSelf);
    const BaseController* owner = controller;
    if (!target || !owner) return false;
    // Precedes the test for self, so a monster asked about itself answers by its alliance type and
    // not by isIncludeSelf.
    if (target->ObType == eObjectType::Monster) return target->AllianceType() == ::AllianceType::FriendMonster;
    if (target->FighterID == owner->FighterID) return isIncludeSelf;
    const eObjectType o = owner->ObType;
    if (o == eObjectType::MajorCharacter) return MainFriend(target, isIncludeSelf);
    if (IsFollower(o)) {
        BaseController* master = MasterOf(owner);
        if (!master) return false;
        // The master is a friend even when isIncludeSelf is false, as that flag concerns the owner
        // alone.
        if (master->FighterID == target->FighterID) return true;
        const Alliance* ma = Alliance::Of(master);
        return ma && ma != this && ma->isFriend(target, isIncludeSelf);
    }
    return false;
}

bool Alliance::MainFriend(const BaseController* target, bool isIncludeSelf) const {
    CORV_HOTFIX_HOOK(bool, "__Alliance__MainFriend_BaseController_Boolean_Boolean__Delegate", this, target,
                     isIncludeSelf);
    const uint32_t pk = MainPkState();
    const eObjectType t = target->ObType;
    if (pk > Force) {
        LogBadPk(pk);
        return false;
    }
    if (IsFollower(t)) {
        // A target of this type is a friend in each valid PK state. Other followers depend on
        // their master: in Team state the main player's own summon leads back to the main player,
        // so the answer is isIncludeSelf.
        if (target->AllianceType() == ::AllianceType::MajorPartner) return true;
        if (pk == Peace || pk == Whole) return false;
        const BaseController* master = MasterOf(target);
        return master && master != target && isFriend(master, isIncludeSelf);
    }
    if (t != eObjectType::RemoteCharacter) return false;
    switch (pk) {
        case Team: return IsTeamMate(target);
        case School: return SameClan(target);
        case Force: return SameForce(target);
        // In Peace and Whole no other player is a friend, though in Peace none is an enemy by PK
        // state either.
        default: return false;
    }
}
