/*
 * Applies and undoes what a buff does to its owner on the client: particles, equipment and make-up
 * looks, animation states, cloaking and changes to the main player's interface. Allocat takes a
 * record from a shared pool, OnEnter applies it, ReleaseBuff undoes it, and Release clears the
 * record and puts it back. The effects come from three sources: fixed buff ids, the type in the
 * skill buff table, and the show row, which may be missing. Looks are taken from the owner's
 * BuffMgr after a refresh, not from the single buff.
 */
#include "world/combat/BuffBase.h"

#include <algorithm>
#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_buff_show.h"
#include "config/tables/T_base_skill_buff.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "world/effects/TimeScaleController.h"
#include "engine/Log.h"
#include "features/instance/CopyMapData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "world/combat/MakeUpMgr.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/combat/SkillEffectManager.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/scene/CServicesMap.h"

namespace {

// These are buff ids, compared with BuffId. The constants on the next line are BUFF_TYPE values
// from the skill buff table, so equal numbers in the two groups would not mean the same thing.
constexpr int kPoisonBuff = 944, kShamBuffA = 80, kShamBuffB = 82, kShamBuffTeam = 83, kLiftBuff = 153;
constexpr int kCloaking = 59, kDeceleration = 57, kBlackA = 38, kBlackB = 39;
constexpr auto kShowChangeTips = MainGuiEvents::ShowChangeTips;

// The pool: 20 records at start, 10 more whenever it runs dry; the last returned goes out first.
std::vector<std::unique_ptr<BuffBase>>& Pool() {
    static std::vector<std::unique_ptr<BuffBase>> pool = [] {
        std::vector<std::unique_ptr<BuffBase>> p;
        for (int i = 0; i < 20; ++i) p.push_back(std::make_unique<BuffBase>());
        return p;
    }();
    return pool;
}

int64_t ServerMs() { return TimerManager::Main().GetServerMilliseconds(); }

bool IsMainPlayer(const BaseController* bc) {
    const RoleInfo* role = PlayerManager::characterInfo;
    // The kind alone is not enough: the fighter id also has to match the role's, and without role
    // data nobody counts as the main player.
    return bc && bc->ObType == eObjectType::MajorCharacter && role && bc->FighterID == role->fighterId;
}

struct ShamSet {
    int normal;
    std::vector<int> skills;
};
const ShamSet kShamA{5100101, {5100401, 5100501, 5100601}};
const ShamSet kShamB{5200101, {5200401, 5200501, 5200601}};
const ShamSet kShamTeam{2020101, {2020401, 2020501, 2020601}};

void AddSham(BaseController* owner, const ShamSet& set) {
    MakeUpMgr* mu = MakeUpMgr::Of(owner);
    if (!mu) return;
    // The handler may be null when no provider is set; the disguise is registered all the same.
    MakeUpMgr::ShamHandler h = CombatWorldLinks::PadShamHandler ? CombatWorldLinks::PadShamHandler() : nullptr;
    mu->AddShamMakeUpEvent(std::move(h), set.normal, set.skills);
}

void CleanSham(BaseController* owner) {
    if (MakeUpMgr* mu = MakeUpMgr::Of(owner)) mu->CleanShamMakeUpEvent();
}

// The team instances in which buff 83 disguises.
bool InTeamMxdInstance() {
    const CopyMapData* copy = CopyMapData::Get();
    return copy && copy->InTeamMxdInstance();
}

// With the pooled empty record: the graph keeps only such a change for a remote player whose
// model is still loading, and replays it once the model's animator is there.
void GoToState(BaseController* bc, const std::string& name) {
    if (!bc || !bc->sg) return;
    bc->sg->GoToState(name, EmptyCommonStateParams::Allocate());
}

void SendChangeTips(bool show) {
    const GameConst* gc = GameServices::GameConst;
    PostUi(kShowChangeTips, show, gc ? gc->CloakingID() : 0);
}

}  // namespace

size_t BuffBase::PoolSize() {
    CORV_HOTFIX_HOOK(size_t, "__BuffBase__PoolSize_Int32__Delegate", nullptr);
    // Counts the records at rest, not those handed out. After 21 allocations from a fresh pool,
    // the 20 first records are out, ten were added and one of these taken, so the answer is 9.
    return Pool().size();
}

int BuffBase::SkillBuffTypeOf(int id) {
    CORV_HOTFIX_HOOK(int, "__BuffBase__SkillBuffTypeOf_Int32_Int32__Delegate", nullptr, id);
    const auto* t = LoadConfigManager::SkillBuffContainer;
    const T_base_skill_buff* row = t ? t->dict.Get(id) : nullptr;
    // 0 stands for an id without a row, and CalculateAttrEffect then does nothing.
    return row ? row->BUFF_TYPE : 0;
}

BuffBase* BuffBase::Allocat(int id, const std::string& owner, uint32_t guid, const std::string& src, eBuffType type,
                            int64_t endtm, float dur, int times, int skillposx, int skillposy) {
    CORV_HOTFIX_HOOK(
        BuffBase*,
        "__BuffBase__Allocat_Int32_String_UInt32_String_eBuffType_Int64_Single_Int32_Int32_Int32_BuffBase__Delegate",
        nullptr, id, owner, guid, src, type, endtm, dur, times, skillposx, skillposy);
    auto& pool = Pool();
    if (pool.empty())
        for (int i = 0; i < 10; ++i) pool.push_back(std::make_unique<BuffBase>());
    // Ownership passes to the caller as a raw pointer, and only Release brings the record back.
    // The slot is empty after this and has to be popped, or the next call would hand out null.
    BuffBase* b = pool.back().release();
    pool.pop_back();
    b->BuffId = id;
    b->EndTime = endtm;
    b->LeftTime = times;
    b->Duration = dur;
    // The integer skill position is scaled down to world units, its second coordinate becoming z.
    // With a kScale of 100, for example, 250 would become 2.5.
    b->BuffPosParam = engine::Vector3(float(skillposx), 0, float(skillposy)) * (1.0f / CServicesMap::kScale);
    b->StartTime = ServerMs();
    b->buffEffectIDs.clear();
    // Cleared first, so an empty owner id or a missing PlayerManager leaves the buff without an
    // owner rather than with an old one.
    b->ownerControler = nullptr;
    if (!owner.empty())
        if (PlayerManager* pm = PlayerManager::Instance()) b->ownerControler = pm->GetObjectByFighterID(owner);
    const auto* shows = LoadConfigManager::BuffShowContainer;
    b->buffShowData = shows ? shows->GetBuffShow(id) : nullptr;
    // Without a show row the type stays at the none that Reset left.
    if (b->buffShowData) b->buffEffectType = eBuffEffectType(b->buffShowData->BUFFEFFECTTYPE);
    b->skillbuffType = SkillBuffTypeOf(id);
    b->BuffEntered = false;
    return b;
}

// Only forgets: particle ids are dropped without destroying the particles. Effects therefore have
// to be undone by RemoveEffect or ReleaseBuff while the owner and the show row are still set.
void BuffBase::Reset() {
    CORV_HOTFIX_HOOK(void, "__BuffBase__Reset_Void__Delegate", this);
    BuffId = 0;
    EndTime = StartTime = 0;
    ownerControler = nullptr;
    LeftTime = 0;
    Duration = 0;
    buffEffectType = eBuffEffectType::none;
    skillbuffType = 0;
    BuffPosParam = engine::Vector3();
    buffEffectIDs = {};
    BuffEntered = false;
    buffShowData = nullptr;
}

void BuffBase::Release(BuffBase* buff) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__Release_BuffBase_Void__Delegate", nullptr, buff);
    if (!buff) return;
    buff->Reset();
    // The pool takes ownership, so the pointer must not be used or released again; a second
    // release would give one record two owners. The pool has no upper limit and keeps what it is
    // given.
    Pool().emplace_back(buff);
}

BuffMgr* BuffBase::Mgr() const {
    CORV_HOTFIX_HOOK(BuffMgr*, "__BuffBase__Mgr_BuffMgr__Delegate", this);
    // A non-null result proves that the owner and its components exist. AddEffect and RemoveEffect
    // rely on this when they use the owner after testing only the manager.
    return ownerControler && ownerControler->components ? ownerControler->components->buffmgr.get() : nullptr;
}

int BuffBase::GetBuffType() const {
    CORV_HOTFIX_HOOK(int, "__BuffBase__GetBuffType_Int32__Delegate", this);
    // Like the getters below, answers 0 without a show row, which the callers read as no change of
    // that part.
    return buffShowData ? buffShowData->BUFFTYPE : 0;
}
int BuffBase::GetBuffLeftWeapon() const {
    CORV_HOTFIX_HOOK(int, "__BuffBase__GetBuffLeftWeapon_Int32__Delegate", this);
    return buffShowData ? buffShowData->LEFTWEAPON : 0;
}
int BuffBase::GetBuffRightWeapon() const {
    CORV_HOTFIX_HOOK(int, "__BuffBase__GetBuffRightWeapon_Int32__Delegate", this);
    return buffShowData ? buffShowData->RIGHTWEAPON : 0;
}
int BuffBase::GetBuffHair() const {
    CORV_HOTFIX_HOOK(int, "__BuffBase__GetBuffHair_Int32__Delegate", this);
    return buffShowData ? buffShowData->HAIR : 0;
}
int BuffBase::GetBuffCloth() const {
    CORV_HOTFIX_HOOK(int, "__BuffBase__GetBuffCloth_Int32__Delegate", this);
    return buffShowData ? buffShowData->CLOTH : 0;
}
int BuffBase::GetBuffRide() const {
    CORV_HOTFIX_HOOK(int, "__BuffBase__GetBuffRide_Int32__Delegate", this);
    return buffShowData ? buffShowData->RIDE : 0;
}
int BuffBase::GetBuffWing() const {
    CORV_HOTFIX_HOOK(int, "__BuffBase__GetBuffWing_Int32__Delegate", this);
    return buffShowData ? buffShowData->WING : 0;
}
int BuffBase::GetBuffMakeup() const {
    CORV_HOTFIX_HOOK(int, "__BuffBase__GetBuffMakeup_Int32__Delegate", this);
    return buffShowData ? buffShowData->MAKEUP : 0;
}
bool BuffBase::GetIsTransformBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffBase__GetIsTransformBuff_Boolean__Delegate", this);
    return buffShowData && buffShowData->ISTRANSFORM == 1;
}

// Make-up is left out on purpose of the flow: it has its own branch in AddEffect and RemoveEffect,
// and a buff may take both.
bool BuffBase::HasLook() const {
    CORV_HOTFIX_HOOK(bool, "__BuffBase__HasLook_Boolean__Delegate", this);
    return GetBuffLeftWeapon() || GetBuffRightWeapon() || GetBuffHair() || GetBuffCloth() || GetBuffWing() ||
           GetBuffRide();
}

// Works by buff id alone and needs no show row. Whatever is switched on here has its counterpart
// in FixedRemove, so a new id has to be added to both.
void BuffBase::FixedEnter() {
    CORV_HOTFIX_HOOK(void, "__BuffBase__FixedEnter_Void__Delegate", this);
    BaseController* o = ownerControler;
    if (BuffId == kPoisonBuff && o) {
        if (o->AnimState) o->AnimState->SetZhongDuTypeParam(true);
        if (IsMainPlayer(o))
            if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->HideRightControl(true);
        o->HiddenTwoHandWeapon(true);
    }
    if (BuffId == kShamBuffA) AddSham(o, kShamA);
    else if (BuffId == kShamBuffTeam && InTeamMxdInstance()) AddSham(o, kShamTeam);
    if (BuffId == kShamBuffB) AddSham(o, kShamB);
    // Lifts the owner 2 units above its present height: from y 1.5 to 3.5. FixedRemove puts it
    // back on the ground rather than at the old height.
    if (BuffId == kLiftBuff && o) o->SetPosOnAir(o->Position() + engine::Vector3(0, 2, 0));
}

void BuffBase::FixedRemove() {
    CORV_HOTFIX_HOOK(void, "__BuffBase__FixedRemove_Void__Delegate", this);
    BaseController* o = ownerControler;
    if (BuffId == kPoisonBuff && o) {
        if (o->AnimState) o->AnimState->SetZhongDuTypeParam(false);
        if (IsMainPlayer(o))
            if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->HideRightControl(false);
        o->HiddenTwoHandWeapon(false);
    }
    if (BuffId == kShamBuffA || BuffId == kShamBuffB || (BuffId == kShamBuffTeam && InTeamMxdInstance()))
        CleanSham(o);
    if (BuffId == kLiftBuff && o) o->SetPosOnGround();
}

void BuffBase::OnEnter() {
    CORV_HOTFIX_HOOK(void, "__BuffBase__OnEnter_Void__Delegate", this);
    // Set before the effects run, so code reached from them already sees the buff as entered. The
    // fixed actions start here and not in AddEffect, which can therefore be called alone without
    // repeating them.
    BuffEntered = true;
    FixedEnter();
    AddEffect(true);
}

void BuffBase::AddEffect(bool includeAttr) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__AddEffect_Boolean_Void__Delegate", this, includeAttr);
    // Stands before the show row test because the skill buff type comes from another table and
    // applies without a show row.
    if (includeAttr) CalculateAttrEffect(true);
    if (!buffShowData) return;
    BaseController* o = ownerControler;
    // Particles are made only when no ids are held, so a repeated call does not stack a second
    // set.
    if (buffEffectIDs.empty() && o) buffEffectIDs = SkillEffectManager::AddStateParticle(BuffId, o->FighterID, true);
    BuffMgr* mgr = Mgr();
    if (HasLook() && mgr) {
        // The manager has to refresh first, as its look fields are what the equipment is meant to
        // follow.
        mgr->RefreshBuffEquip();
        if (o->components->equipModelMgr) o->components->equipModelMgr->RefreshEquips();
    }
    if (GetBuffMakeup() != 0 && mgr) {
        mgr->RefreshBuffEquip();
        auto d = std::make_shared<MakeUpData>();
        // The values come from the manager and not from this buff, so the look reflects what the
        // manager settled on in the refresh above.
        d->MakeUpId = d->BaseModelId = mgr->buffMakeUp;
        d->ClothID = mgr->buffCloth;
        d->LeftWeapon = mgr->buffLeftWeapon;
        d->RightWeapon = mgr->buffRightWeapon;
        d->WingID = mgr->buffWing;
        d->HatID = mgr->buffHair;
        d->IsTransform = mgr->transformBuff;
        d->particleName = buffShowData->MAKEUPPARTICLENAME;
        if (MakeUpMgr* mu = MakeUpMgr::Of(o)) mu->RefreshMakeUp(d);
        mgr->AddMakeUpBuff(BuffId);
        // The new look starts at normal speed: the preview's slowed curve stops.
        if (IsMainPlayer(o))
            if (TimeScaleController* tsc = GameServices::timeScaleController) tsc->StopSimulateTimeScaleCur();
    }
    if (buffShowData->GROUNDSHOWID != 0 && o)
        SkillEffectManager::PlaySkillEffect(o, buffShowData->GROUNDSHOWID, nullptr, engine::Vector3(), nullptr, nullptr, 0);
    if (!buffShowData->ENTERSTATENAME.empty()) GoToState(o, buffShowData->ENTERSTATENAME);
}

void BuffBase::RemoveEffect(bool includeAttr) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__RemoveEffect_Boolean_Void__Delegate", this, includeAttr);
    if (includeAttr) CalculateAttrEffect(false);
    // The fixed buff ids leave as they came, with or without a show row: entering applied their
    // actions in any case, and a poison or lift buff would otherwise outlast itself.
    FixedRemove();
    // The attribute part and the fixed actions are already undone at this point; the rest depends
    // on the show row.
    if (!buffShowData) return;
    BaseController* o = ownerControler;
    if (EntityManager* em = GameServices::Entity)
        for (int id : buffEffectIDs) em->DestroyEffect(id);
    // The ids are dropped even when there is no EntityManager, which lets a later AddEffect create
    // particles again.
    buffEffectIDs.clear();
    BuffMgr* mgr = Mgr();
    if (HasLook() && mgr) {
        mgr->RefreshBuffEquip();
        // A remote player rebuilds its equipment only once its model exists.
        const bool remoteWithoutModel = o->ObType == eObjectType::RemoteCharacter && !o->CoreModel;
        if (!remoteWithoutModel && o->components->equipModelMgr) o->components->equipModelMgr->RefreshEquips();
    }
    if (GetBuffMakeup() != 0 && mgr) {
        mgr->RefreshBuffEquip();
        MakeUpMgr* mu = MakeUpMgr::Of(o);
        // A make-up still reported after the refresh is put on in place of the one leaving. Only
        // when none is left, and the body is in make-up shape, is the make-up stopped.
        if (mgr->buffMakeUp != 0) {
            auto d = std::make_shared<MakeUpData>();
            d->MakeUpId = d->BaseModelId = mgr->buffMakeUp;
            d->ClothID = mgr->buffCloth;
            d->LeftWeapon = mgr->buffLeftWeapon;
            d->RightWeapon = mgr->buffRightWeapon;
            d->WingID = mgr->buffWing;
            d->HatID = mgr->buffHair;
            d->IsTransform = mgr->transformBuff;
            if (mu) mu->RefreshMakeUp(d);
        } else if (o->BodyShape == eBodyShape::MakeUp && mu) {
            mu->StopMakeUp(buffShowData->ISCUSTOMCLIENT == 1);
        }
    }
    // A buff that forced an animation state sends its owner back to idle, unless AUTOEXITSTATE is
    // 1.
    if (!buffShowData->ENTERSTATENAME.empty() && buffShowData->AUTOEXITSTATE != 1) GoToState(o, "idle");
}

void BuffBase::ReleaseBuff() {
    CORV_HOTFIX_HOOK(void, "__BuffBase__ReleaseBuff_Void__Delegate", this);
    // Has to come before the two pointers are cleared, since the undoing reads both. The record is
    // not returned to the pool here; that is left to Release.
    RemoveEffect(true);
    buffShowData = nullptr;
    ownerControler = nullptr;
}

void BuffBase::CalculateAttrEffect(bool add) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__CalculateAttrEffect_Boolean_Void__Delegate", this, add);
    // Looked up afresh because Refresh can change BuffId without updating skillbuffType.
    const int type = SkillBuffTypeOf(BuffId);
    BaseController* o = ownerControler;
    if (type == kCloaking) {
        CloakingBuff(add);
    } else if (type == kDeceleration) {
        DecelerationBuff(add);
    } else if (type == kBlackA || type == kBlackB) {
        if (o) o->GetDownMount(true);
        if (IsMainPlayer(o))
            if (GUIManager* gui = GUIManager::Instance()) gui->SkilltoBlack(add);
    }
}

void BuffBase::DecelerationBuff(bool add) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__DecelerationBuff_Boolean_Void__Delegate", this, add);
    // Adding changes nothing here; the role's addSpeed is only reset on removal.
    if (!add)
        if (RoleInfo* role = PlayerManager::characterInfo) role->addSpeed = 0;
}

void BuffBase::CloakingBuff(bool add) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__CloakingBuff_Boolean_Void__Delegate", this, add);
    BaseController* o = ownerControler;
    if (!o) return;
    const Pad_TeamData& team = Pad_TeamData::Instance();
    // Membership counts only while the main player has a team.
    const bool teammate = team.SelfHasTeam() && team.IsTeamMate(o->FighterID);
    if (add) {
        if (IsMainPlayer(o)) {
            SendChangeTips(true);
            // The main player still has to see itself, so it turns translucent, whereas others go
            // through SetCloakingSkill.
            o->SkillStealthEfect(true, "translucent");
        } else {
            if (SkillBuffHooks::RemoveHeadTexts) SkillBuffHooks::RemoveHeadTexts(o->FighterID);
            // Whoever cloaks, the main player's aim is dropped and picked again.
            if (BaseController* me = CombatWorldLinks::MainPlayer ? CombatWorldLinks::MainPlayer() : nullptr)
                if (SkillMgr* mgr = SkillMgr::Of(me)) mgr->set_skillmgrtarget(nullptr);
            o->SetCloakingSkill(true);
        }
        // Takes back the hiding done just above for a team-mate and shows it translucent instead,
        // so this has to come after that branch.
        if (teammate && !IsMainPlayer(o)) {
            o->SetCloakingSkill(false);
            o->SkillStealthEfect(true, "translucent");
        }
        return;
    }
    if (IsMainPlayer(o)) {
        o->SkillStealthEfect(false, "");
        SendChangeTips(false);
    } else {
        o->SetCloakingSkill(false);
    }
    // A team-mate was made translucent on top of the cloaking call, so that effect has to be
    // removed as well.
    if (teammate && !IsMainPlayer(o)) o->SkillStealthEfect(false, "");
}

void BuffBase::Refresh(int id, const std::string& arg1, const std::string& arg2, eBuffType arg3, int64_t endtm,
                       int times) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__Refresh_Int32_String_String_eBuffType_Int64_Int32_Void__Delegate", this, id,
                     arg1, arg2, arg3, endtm, times);
    // Only the id, end time and count change. The start time, duration, show row and running
    // particles stay as Allocat and AddEffect left them.
    BuffId = id;
    EndTime = endtm;
    LeftTime = times;
}

void BuffBase::Refresh(int id, const std::string& owner, const std::string& src, eBuffType type, int64_t endtm,
                       int times, int buffSuperposed) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__Refresh_Int32_String_String_eBuffType_Int64_Int32_Int32_Void__Delegate", this,
                     id, owner, src, type, endtm, times, buffSuperposed);
    Refresh(id, owner, src, type, endtm, times);
    // A stack count of 0 or less leaves the particles as they are. The count is not stored; it
    // only goes to the particle refresh.
    if (buffSuperposed > 0) Refresh(buffSuperposed);
}

void BuffBase::Refresh(int buffSuperposed) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__Refresh_Int32_Void__Delegate", this, buffSuperposed);
    if (ownerControler) SkillEffectManager::RefreshStateParticle(BuffId, ownerControler->FighterID, buffSuperposed);
}

void BuffBase::ShowEffectParticle(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BuffBase__ShowEffectParticle_Boolean_Void__Delegate", this, isShow);
    // The particles are hidden or shown but not destroyed, and their ids are kept, so the call can
    // be reversed and RemoveEffect still finds them.
    if (EntityManager* em = GameServices::Entity)
        for (int id : buffEffectIDs) em->ShowHideEffectParticle(id, isShow);
}

void BuffBase::UpdateBuffEffect() { CORV_HOTFIX_HOOK(void, "__BuffBase__UpdateBuffEffect_Void__Delegate", this); }
