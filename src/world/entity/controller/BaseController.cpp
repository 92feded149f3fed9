/*
 * Carries a world object through set-up, frame updates, riding, sleep, fishing, swimming, death
 * and removal. InitComponents makes the state graph and the parts, ModelReadyInit starts the graph
 * once the body is ready, and UpdateController then runs graph and movement. Work of other layers
 * is reached through hooks and part interfaces, which are tested before use, so a missing one
 * leaves its step out. Ground placement and turning go through GetVehicle, which makes MountState
 * decide whether rider or mount is moved. RemoveFromScene takes the whole set down again.
 */
#include "world/entity/controller/BaseController.h"

#include <charconv>
#include <cmath>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_skill_release.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_npcfollow.h"
#include "config/tables/T_base_npc.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"

namespace {
// The partner or summon named by its object too; no object clears the partner.
void ScriptSetPartner(engine::Ref<engine::GameObject> go, engine::Ref<engine::GameObject> partner) {
    BaseController* pc = partner ? ILH::DoorTarget<BaseController>(partner) : nullptr;
    // An object that carries no controller ends the call here, while an empty partner goes on as
    // null. Without this test a wrong object would clear the link just as an empty one does.
    if (partner && !pc) return;
    BaseController* c = ILH::DoorTarget<BaseController>(go);
    if (!c) return;
    if (!WorldObjectHooks::ScriptLinkPartner || !WorldObjectHooks::ScriptLinkPartner(*c, pc))
        engine::LogErrorF("BaseController door: SetPartner takes a partner or a summon, not {}",
                          pc ? pc->FighterID : std::string("-"));
}
bool ScriptHasBaoBao(engine::Ref<engine::GameObject> go) {
    const BaseController* c = ILH::DoorTarget<BaseController>(go);
    return c && c->HasBaoBao();
}
}  // namespace

// Only the scripts give a world object NPC followers or a partner, or ask for its babies: they
// name it by its object.
CORV_TYPE(BaseController, engine::Behaviour,
          engine::StaticMethod("AddNpcFollower", &ILH::OnObject<BaseController, &BaseController::AddNpcFollower, int>),
          engine::StaticMethod("RemoveNpcFollower", &ILH::OnObject<BaseController, &BaseController::RemoveNpcFollower, int>),
          engine::StaticMethod("SetPartner", &ScriptSetPartner), engine::StaticMethod("HasBaoBao", &ScriptHasBaoBao));
CORV_TYPE(MovCharacterController, BaseController);

namespace {

// Map coordinates per world unit, used by SetPosOnGround(posX, posY): a map value of 250 becomes
// 250 / 25 = 10.
constexpr float kAstarScale = 25.0f;
// Parts of the body model that are hidden while riding. GetDownMount, HideMount and
// RemoveFromScene show them again, so a name added here is covered by all of these.
const char* const kAttachments[] = {"addon_lefthand", "addon_righthand", "addon_tail"};

// Calls a hook that returns a value, or gives that type's empty value when the hook is not set. An
// unset IsNoMountMap therefore reads as false and riding stays allowed.
template <class F>
auto Call(const F& f) {
    return f ? f() : decltype(f()){};
}

// With the hook unset this is a record of default values. A caller that must not compare against a
// default, such as IsRedName, tests the hook itself.
WorldObjectConsts Consts() { return Call(WorldObjectHooks::Consts); }

}  // namespace

BaseController::BaseController() = default;

// Both entries are cleared only while they still point to this object. Another object may have
// taken the same fighter id, or become the main character, before this one is destroyed, and must
// then stay registered.
BaseController::~BaseController() {
    if (MainCharacter == this) MainCharacter = nullptr;
    // A destroyed object never stays in the fighter registry (its users would reach freed memory).
    if (PlayerManager* pm = PlayerManager::Instance())
        if (!FighterID.empty() && pm->GetRecipient(FighterID) == this) pm->RemoveRecipients(FighterID);
}

// ---------------------------------------------------------------- identity

BaseAttrInfo* BaseController::BaseAttr() const {
    CORV_HOTFIX_HOOK(BaseAttrInfo*, "__BaseController__BaseAttr_BaseAttrInfo__Delegate", this);
    // Null before InitComponents, after RemoveFromScene and while no base record is set. The
    // getters built on it, such as Carrer, Camp and Sex, turn that into 0 or an empty string, so
    // their zero can also mean that there is no record yet.
    return components && components->attr ? components->attr->mBaseAttrib : nullptr;
}

std::string BaseController::Name() const {
    CORV_HOTFIX_HOOK(std::string, "__BaseController__Name_String__Delegate", this);
    if (!components || !components->attr) return "";
    // An elf's name lives in its elf record; partners and summons keep theirs in the base record
    // their managers fill from their own records.
    if (ObType == eObjectType::Elf) {
        const ElfInfo* e = components->attr->elfInfo;
        return e && e->Name ? *e->Name : "";
    }
    const BaseAttrInfo* a = BaseAttr();
    return a ? a->name : "";
}
int BaseController::Carrer() const {
    CORV_HOTFIX_HOOK(int, "__BaseController__get_Carrer_Int32__Delegate", this);
    return BaseAttr() ? BaseAttr()->CAREER : 0;
}
float BaseController::BodyRadius() const {
    CORV_HOTFIX_HOOK(float, "__BaseController__get_BodyRadius_Single__Delegate", this);
    return BaseAttr() ? BaseAttr()->BodyRadius : 0;
}
uint32_t BaseController::Camp() const {
    CORV_HOTFIX_HOOK(uint32_t, "__BaseController__Camp_UInt32__Delegate", this);
    return BaseAttr() ? BaseAttr()->camp : 0;
}
uint32_t BaseController::Sex() const {
    CORV_HOTFIX_HOOK(uint32_t, "__BaseController__get_Sex_UInt32__Delegate", this);
    return BaseAttr() ? BaseAttr()->sex : 0;
}
// Sex 1 takes the woman's effect only if the row has one. With ATTACK_EFFECT 5001 and
// ATTACK_EFFECT_WOMAN 0 the result is 5001 for either sex; with 5002 in the second column, sex 1
// gets 5002.
int BaseController::GetRealSkillEffectId(uint32_t sex, const T_base_skill_release& row) {
    CORV_HOTFIX_HOOK(int, "__BaseController__GetRealSkillEffectId_UInt32_T_base_skill_release_Int32__Delegate", nullptr,
                     sex, row);
    return sex == 1 && row.ATTACK_EFFECT_WOMAN != 0 ? row.ATTACK_EFFECT_WOMAN : row.ATTACK_EFFECT;
}
uint32_t BaseController::Clanid() const {
    CORV_HOTFIX_HOOK(uint32_t, "__BaseController__Clanid_UInt32__Delegate", this);
    return BaseAttr() ? BaseAttr()->clanid : 0;
}
std::string BaseController::ClanName() const {
    CORV_HOTFIX_HOOK(std::string, "__BaseController__ClanName_String__Delegate", this);
    return BaseAttr() ? BaseAttr()->clanName : "";
}

// ---------------------------------------------------------------- set-up

void BaseController::InitComponents() {
    CORV_HOTFIX_HOOK(void, "__BaseController__InitComponents_Void__Delegate", this);
    // ObType must be set before this runs, because it picks the state graph, the kind given to the
    // character gene and the parts made below. MainObject is needed too, or no move agent is made.
    GUID = GetGUID();
    InitSg();
    InitCharacterGen();
    InitMoveAgent();
    components = std::make_unique<Components>();
    components->health = std::make_unique<Health>(this);
    // Parts of other layers come from factory hooks. Without its hook a part stays null, and the
    // queries further down take that as the object not having the part.
    if (WorldObjectHooks::MakeBuffMgr) components->buffmgr = WorldObjectHooks::MakeBuffMgr(*this);
    components->attr = std::make_unique<AttributeInfo>(this);
    if (WorldObjectHooks::MakeLocomotor) components->locomotor = WorldObjectHooks::MakeLocomotor(*this);
    // Other kinds get none of these parts here, so MountPart and PetsPart give null for them and
    // riding or pet calls end without effect.
    switch (ObType) {
        case eObjectType::MajorCharacter:
        case eObjectType::RemoteCharacter:
        case eObjectType::Monster:
        case eObjectType::Summon:
            components->equipModelMgr = std::make_unique<EquipModelMgr>(this);
            if (WorldObjectHooks::MakeMount) components->mount = WorldObjectHooks::MakeMount(*this);
            if (WorldObjectHooks::MakePetsManager) components->petMgr = WorldObjectHooks::MakePetsManager(*this);
            if (WorldObjectHooks::MakeFishMgr) components->finishManger = WorldObjectHooks::MakeFishMgr(*this);
            if (ObType == eObjectType::RemoteCharacter && WorldObjectHooks::MakeBedMgr)
                components->bedMgr = WorldObjectHooks::MakeBedMgr(*this);
            break;
        default: break;
    }
    // Set last, so that code which finds the object through MainCharacter also finds its
    // components in place.
    if (ObType == eObjectType::MajorCharacter) MainCharacter = this;
}

// The main character gets a graph of its own and every other kind the common one. A repeated call
// replaces the instance, and with it whatever state the old one was in.
void BaseController::InitSg() {
    CORV_HOTFIX_HOOK(void, "__BaseController__InitSg_Void__Delegate", this);
    std::shared_ptr<CharStateGraph> graph;
    if (ObType == eObjectType::MajorCharacter)
        graph = std::make_shared<SgMajorPlayer>();
    else
        graph = std::make_shared<SGCommon>();
    sg = std::make_unique<StateGraphInstance>(std::move(graph), this);
}

// Keeps a gene that already exists, unlike InitSg, so what the gene holds survives a second
// set-up. RemoveFromScene is where it is cleared and dropped.
void BaseController::InitCharacterGen() {
    CORV_HOTFIX_HOOK(void, "__BaseController__InitCharacterGen_Void__Delegate", this);
    if (!characterGene) characterGene = std::make_shared<CharacterGene>(ObType, this);
}

// A CharacterController already on the object keeps its own size; only one added here gets radius
// 0.5 and a centre 0.8 above the origin. If there is no agent at all, LimitedMove sets the
// position directly.
void BaseController::InitMoveAgent() {
    CORV_HOTFIX_HOOK(void, "__BaseController__InitMoveAgent_Void__Delegate", this);
    if (!MainObject) return;
    MoveAgent = MainObject->GetComponent<engine::CharacterController>();
    if (!MoveAgent) {
        MoveAgent = MainObject->AddComponent<engine::CharacterController>();
        MoveAgent->radius = 0.5f;
        MoveAgent->center = {0, 0.8f, 0};
    }
}

void BaseController::ModelReadyInit() {
    CORV_HOTFIX_HOOK(void, "__BaseController__ModelReadyInit_Void__Delegate", this);
    // The body comes first, so the graph starts with its animator helper and model info in place.
    // The BcInitialReady listeners hear after the graph has started and before the model flow
    // runs. Without a body the remaining steps still run.
    if (CoreModel) InitBaseModel();
    if (sg) sg->Start();
    if (BcInitialReady) BcInitialReady();
    ControlModelFlow();
}

void BaseController::InitBaseModel() {
    CORV_HOTFIX_HOOK(void, "__BaseController__InitBaseModel_Void__Delegate", this);
    InitAnimator();
    // Model info found on the body is used as it stands, without a second Init; only one added
    // here is set up. CoreModel is not tested in this method, so the caller must have done it.
    cacheModelInfo = CoreModel->GetComponent<CacheModelInfo>();
    if (!cacheModelInfo) {
        cacheModelInfo = CoreModel->AddComponent<CacheModelInfo>();
        cacheModelInfo->Init();
    }
    SetLayer(CoreModel);
}

void BaseController::InitAnimator() {
    CORV_HOTFIX_HOOK(void, "__BaseController__InitAnimator_Void__Delegate", this);
    if (!CoreModel) return;
    engine::Ref<engine::Animator> animator = CoreModel->GetComponentInChildren<engine::Animator>(true);
    // A body without an animator leaves AnimState as it was, which can be null. The animation
    // methods of this class therefore test AnimState before they use it.
    if (!animator) return;
    if (AnimState) {
        // The helper of the last body, emptied, serves the new one as a new helper would.
        AnimState->Dispose();
        AnimState->isIdleTypeParam = true;
    } else {
        AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    }
    // The callback captures a bare pointer to this object, so the helper must not outlive it.
    // RemoveFromScene disposes and drops the helper before the object is destroyed.
    AnimState->InitAnimatorStateHelp(this, animator, [this](const std::string& s) { OnAnimatorOwnerState(s); });
}

void BaseController::OnAnimatorOwnerState(const std::string& stateName) {
    CORV_HOTFIX_HOOK(void, "__BaseController__OnAnimatorOwnerState_String_Void__Delegate", this, stateName);
    if (!sg) return;
    // A state name kept in preEnterStateName wins over the one the animator reports, except for
    // the main character, which always follows the animator.
    if (ObType == eObjectType::MajorCharacter || sg->preEnterStateName.empty()) {
        sg->AutoGogoState(stateName);
        return;
    }
    // Copied and cleared before the change of state, so the pending name is used once and a name
    // set during GoToState is not wiped out afterwards.
    const std::string pending = sg->preEnterStateName;
    sg->preEnterStateName.clear();
    sg->GoToState(pending, EmptyCommonStateParams::Allocate());
}

void BaseController::SetLayer(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetLayer_GameObject_Void__Delegate", this, go);
    if (!go) return;
    eObjectType t = ObType;
    // The main player's mount is put on the main character's layer, so that rider and mount are
    // layered alike. The link runs through components->master, which must be set before the layer
    // is.
    if (IsMountOfMainPlayer()) t = eObjectType::MajorCharacter;
    go->SetLayerRecursively(CharacterGene::LayerOf(t), "ModelEffect", 16);
}

// Only the two player kinds have a level, each through its own hook. Other kinds, and a player
// whose hook is unset, give 0.
int BaseController::StrengthenChainLevel() const {
    CORV_HOTFIX_HOOK(int, "__BaseController__StrengthenChainLevel_Int32__Delegate", this);
    if (ObType == eObjectType::MajorCharacter && PlayerManagerHooks::MainStrengthenChainLevel)
        return PlayerManagerHooks::MainStrengthenChainLevel();
    if (ObType == eObjectType::RemoteCharacter && PlayerManagerHooks::RemoteStrengthenChainLevel)
        return PlayerManagerHooks::RemoteStrengthenChainLevel(*this);
    return 0;
}

void BaseController::ControlModelFlow() {
    CORV_HOTFIX_HOOK(void, "__BaseController__ControlModelFlow_Void__Delegate", this);
    if (characterGene) characterGene->ControlModelFlow();
    if (components && components->makeupmgr && WorldObjectHooks::MakeUpControlFlow)
        WorldObjectHooks::MakeUpControlFlow(*this);
}

void BaseController::SetAnimatorSpeed(float speed) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetAnimatorSpeed_Single_Void__Delegate", this, speed);
    if (IsCompInitialed_get() && AnimState) AnimState->SetAnimatorSpeed(speed);
}

// Gives the mount while it is ridden and initialised, and otherwise this object, so the result is
// not null. A mount in the HideMount state does not count. Callers use it so that placing or
// turning a rider moves the mount underneath.
BaseController* BaseController::GetVehicle() {
    CORV_HOTFIX_HOOK(BaseController*, "__BaseController__GetVehicle_BaseController__Delegate", this);
    if (MountState == eMountState::Mount)
        if (IMountPart* m = MountPart())
            if (BaseController* inst = m->MountInstance(); inst && inst->IsCompInitialed_get()) return inst;
    return this;
}

void BaseController::UpdateCoreModelPostion(engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__BaseController__UpdateCoreModelPostion_Object_Void__Delegate", this, pos);
    if (CoreModel) CoreModel->transform()->SetLocalPosition(pos);
}

engine::Ref<engine::Transform> BaseController::GetBindParent(const std::string& BindName) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__BaseController__GetBindParent_String_Transform__Delegate", this,
                     BindName);
    return ModelInfoAnchor(BindName);
}

// An empty reference covers three cases alike: no model info yet, model info without bind points,
// and whatever the bind table gives for a name it lacks. Callers must test the result.
engine::Ref<engine::Transform> BaseController::ModelInfoAnchor(std::string_view name) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__BaseController__ModelInfoAnchor_String_Object__Delegate", this,
                     name);
    CacheModelInfo* info = cacheModelInfo.get();
    if (!info || !info->bodyBindTransform) return {};
    return info->bodyBindTransform->GetBindParent(name);
}

bool BaseController::HasModelInfo() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__HasModelInfo_Boolean__Delegate", this);
    return bool(cacheModelInfo);
}

bool BaseController::IsMountOfMainPlayer() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsMountOfMainPlayer_Boolean__Delegate", this);
    return ObType == eObjectType::Mount && components && components->master &&
           components->master->ObType == eObjectType::MajorCharacter;
}

IPetsPart* BaseController::PetsPart() const {
    CORV_HOTFIX_HOOK(IPetsPart*, "__BaseController__PetsPart_IPetsPart__Delegate", this);
    // The cast yields null for a part of another class just as for a missing one, so callers need
    // a single test. MountPart works the same way.
    return components ? dynamic_cast<IPetsPart*>(components->petMgr.get()) : nullptr;
}

IMountPart* BaseController::MountPart() const {
    CORV_HOTFIX_HOOK(IMountPart*, "__BaseController__MountPart_IMountPart__Delegate", this);
    return components ? dynamic_cast<IMountPart*>(components->mount.get()) : nullptr;
}

// ---------------------------------------------------------------- state queries

bool BaseController::IsValid() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsValid_Boolean__Delegate", this);
    // The state and the flag are both tested because they need not change together: BaseRelive
    // clears IsDead first, yet the object stays invalid for as long as ObState is still Death.
    return ObState != ObjectState::Death && IsInitial && !IsLeaveHide && !IsDead;
}

bool BaseController::CanCastSkill() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__CanCastSkill_Boolean__Delegate", this);
    if (!IsValid()) return false;
    // The mask holds one bit for each state from 7 to 17. State 13 gives s = 6, and 0x4DF >> 6 is
    // 0x13 with its lowest bit set, so it blocks; state 12 gives s = 5, and 0x26 has that bit
    // clear, so it passes. The range test must stay in front, since shifting by a negative count
    // is undefined.
    const int s = int(ObState) - 7;
    // UnderAttack, Dizziness, Frozen, Petrifaction, Fishing, Paxing, Zhuangsi and Youyong block.
    if (s >= 0 && s <= 10 && ((0x4DF >> s) & 1)) return false;
    if (ContainsForbidSkillBuff() || ContainsForbidPlotBuff() || IsContainCaiJi() || ContainTimelineForbid()) return false;
    return true;
}

bool BaseController::IsInAttackState() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsInAttackState_Boolean__Delegate", this);
    // Without a graph or an animator helper the answer is false, even while ObState is Attack.
    // With both present, any one of the three signs is enough.
    if (!AnimState || !sg) return false;
    return ObState == ObjectState::Attack || AnimState->IsInAttacking() || sg->ContainsTag("attack");
}

bool BaseController::IsFreeCollect() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsFreeCollect_Boolean__Delegate", this);
    if (!components || !components->buffmgr) return true;
    return IsValid() && ObState != ObjectState::Sleep;
}

bool BaseController::HasFunnyIdle() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__HasFunnyIdle_Boolean__Delegate", this);
    switch (ObType) {
        case eObjectType::MajorCharacter:
        case eObjectType::Npc:
        case eObjectType::Mount:
        case eObjectType::Elf:
        case eObjectType::Partner: return true;
        default: return false;
    }
}

bool BaseController::ContainsForbidSkillBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainsForbidSkillBuff_Boolean__Delegate", this);
    return components && components->buffmgr && components->buffmgr->SkillForbid;
}

bool BaseController::ContainsForbidPlotBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainsForbidPlotBuff_Boolean__Delegate", this);
    return components && components->buffmgr && components->buffmgr->PlotForbid;
}

bool BaseController::ContainsForbidMoveBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainsForbidMoveBuff_Boolean__Delegate", this);
    return components && components->buffmgr && components->buffmgr->MoveForbid;
}

bool BaseController::ContainForbidRotate() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainForbidRotate_Boolean__Delegate", this);
    return components && components->buffmgr && components->buffmgr->RotateForbid;
}

bool BaseController::ContainsEmbraceBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainsEmbraceBuff_Boolean__Delegate", this);
    return components && components->buffmgr && components->buffmgr->EmbraceForbid;
}

bool BaseController::ContainFeedBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainFeedBuff_Boolean__Delegate", this);
    return components && components->buffmgr && components->buffmgr->FeedForbid;
}

bool BaseController::ContainBingDongBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainBingDongBuff_Boolean__Delegate", this);
    return components && components->buffmgr && components->buffmgr->HasFrozenMakeBuff;
}

bool BaseController::ContainsCloakingBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainsCloakingBuff_Boolean__Delegate", this);
    return components && components->buffmgr && components->buffmgr->IsCloaking;
}

bool BaseController::IsContainsBuff(int id) const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsContainsBuff_Int32_Boolean__Delegate", this, id);
    return components && components->buffmgr && components->buffmgr->HasBuff(id);
}
bool BaseController::ContainsFuTouBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainsFuTouBuff_Boolean__Delegate", this);
    return IsContainsBuff(Consts().FuTouBufflD);
}

bool BaseController::IdleTypeIs(int t) const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IdleTypeIs_Int32_Boolean__Delegate", this, t);
    if (!components || !components->buffmgr || !AnimState) return false;
    return int(AnimState->GetIdleType()) == t;
}

bool BaseController::IsCarryWeight() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsCarryWeight_Boolean__Delegate", this);
    for (int t : {4, 5, 6, 7})
        if (IdleTypeIs(t)) return true;
    return false;
}

bool BaseController::IsContainCaiJi() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsContainCaiJi_Boolean__Delegate", this);
    return Call(WorldObjectHooks::MainPlayerCollecting);
}

bool BaseController::ContainTimelineForbid() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ContainTimelineForbid_Boolean__Delegate", this);
    return ObType == eObjectType::MajorCharacter && Call(WorldObjectHooks::TimelineForbidSkill);
}

::AllianceType BaseController::AllianceType() const {
    CORV_HOTFIX_HOOK(::AllianceType, "__BaseController__get_AllianceType_AllianceType__Delegate", this);
    // While jieBiaoState is 1 the main character counts as Frat, whatever allianceType holds. The
    // stored value is not touched, so it applies again as soon as the state ends.
    if (ObType == eObjectType::MajorCharacter && components && components->attr && components->attr->characterInfo &&
        components->attr->characterInfo->jieBiaoState == 1)
        return ::AllianceType::Frat;
    return allianceType;
}

bool BaseController::IsRedName() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsRedName_Boolean__Delegate", this);
    if (ObType != eObjectType::MajorCharacter && ObType != eObjectType::RemoteCharacter) return false;
    const BaseAttrInfo* a = BaseAttr();
    // Without the Consts hook there is no real limit to compare with, so the answer is no instead
    // of a comparison with a default value. Reaching the limit exactly already counts: a value of
    // 100 against a limit of 100 gives true.
    return a && WorldObjectHooks::Consts && a->RedNameValue >= Consts().RedNameLimit;
}

bool BaseController::HasWeapon() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__HasWeapon_Boolean__Delegate", this);
    return components && components->equipModelMgr && components->equipModelMgr->HasWeapon();
}

engine::Ref<engine::GameObject> BaseController::GetWeaponShoot() const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__BaseController__GetWeaponShoot_GameObject__Delegate", this);
    return components && components->equipModelMgr ? components->equipModelMgr->GetWeaponShoot()
                                                    : engine::Ref<engine::GameObject>();
}

bool BaseController::CheckCanShoot() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__CheckCanShoot_Boolean__Delegate", this);
    // A made-up body may shoot without a weapon; any other body needs a shooting weapon from its
    // equipment part.
    if (BodyShape == eBodyShape::MakeUp) return true;
    return bool(GetWeaponShoot());
}

void BaseController::HiddenTwoHandWeapon(bool hide) {
    CORV_HOTFIX_HOOK(void, "__BaseController__HiddenTwoHandWeapon_Boolean_Void__Delegate", this, hide);
    (void)hide;
}

bool BaseController::HasBuffPart() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__HasBuffPart_Boolean__Delegate", this);
    return components && components->buffmgr;
}

bool BaseController::HidesStrengthenLook() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__HidesStrengthenLook_Boolean__Delegate", this);
    return components && components->buffmgr &&
           (components->buffmgr->MakeUpBuffCount > 0 || components->buffmgr->PlotForbid);
}

// ---------------------------------------------------------------- update

void BaseController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__BaseController__UpdateController_Void__Delegate", this);
    // The graph runs before the movement, so the locomotor works with the state as it stands after
    // this update. UpdateMove tests IsValid itself, which means an object that turned invalid
    // during the graph's update is no longer moved in the same pass.
    UpdateStateGraph();
    UpdateMove();
}

void BaseController::UpdateStateGraph() {
    CORV_HOTFIX_HOOK(void, "__BaseController__UpdateStateGraph_Void__Delegate", this);
    if (sg) sg->Update();
}

void BaseController::UpdateMove() {
    CORV_HOTFIX_HOOK(void, "__BaseController__UpdateMove_Void__Delegate", this);
    if (IsValid() && components && components->locomotor) components->locomotor->Update();
}

void MovCharacterController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__MovCharacterController__UpdateController_Void__Delegate", this);
    // The pets are updated after the owner's graph and movement, so they see where the owner has
    // got to in this pass.
    BaseController::UpdateController();
    UpdatePets();
}

void MovCharacterController::UpdatePets() {
    CORV_HOTFIX_HOOK(void, "__MovCharacterController__UpdatePets_Void__Delegate", this);
    // The test is IsInitial and not IsValid, so pets go on being updated while their owner is dead
    // or hidden.
    if (IsInitial && components && components->petMgr) components->petMgr->Update();
}

void MovCharacterController::JumpToPos(const T_base_jump_point& jumpPoint) {
    CORV_HOTFIX_HOOK(void, "__MovCharacterController__JumpToPos_T_base_jump_point_Void__Delegate", this, &jumpPoint);
}

// ---------------------------------------------------------------- death, relive, removal

void BaseController::OnBorn(int borneffid) {
    CORV_HOTFIX_HOOK(void, "__BaseController__OnBorn_Int32_Void__Delegate", this, borneffid);
    if (IsValid() && sg) sg->GoToState("born", BornStateParams::Allocate(borneffid));
}

void BaseController::EnterShow(uint32_t posX, uint32_t posY, uint32_t angle) {
    CORV_HOTFIX_HOOK(void, "__BaseController__EnterShow_UInt32_UInt32_UInt32_Void__Delegate", this, posX, posY, angle);
    // Cleared first because IsValid is false while it is set, and the steps below should already
    // meet an object that has returned to view.
    IsLeaveHide = false;
    if (MainObject) MainObject->SetActive(true);
    // The message gives map units: posX 250 and posY 500 become x = 10 and z = 20, at the height
    // the ground hook finds. The object is switched on beforehand.
    SetPosOnGround(float(posX), float(posY));
    SetRotation(float(angle));
    RefreshShiedShow();
    On_Off_Shadow(true);
}

void BaseController::OnDeath(int type, int deadEffectID, const std::string& attackFigherID) {
    CORV_HOTFIX_HOOK(void, "__BaseController__OnDeath_Int32_Int32_String_Void__Delegate", this, type, deadEffectID, attackFigherID);
    if (components && components->buffmgr && WorldObjectHooks::RemoveAllBuff) WorldObjectHooks::RemoveAllBuff(*this);
    if (components && components->locomotor && WorldObjectHooks::StopAutoMove) WorldObjectHooks::StopAutoMove(*this);
    RemoveSkillEffect();
    RemoveSelectRingIfOnMe();
    // Passed as not manual, so the server gets no mount message for a mount put away by death.
    if (MountState == eMountState::Mount) HideMount(false);
    if (ObState == ObjectState::Sleep) {
        // The Sleep state alone does not tell which kind of bed is shown, so both are closed. The
        // second RemoveBedEffect finds no entry left and returns.
        CloseBed_ShengDian();
        CloseBed();
    }
    SetDeathFlag(true);
    // May be null when the hook is not set; the death state receives it as it is.
    BaseController* from = WorldObjectHooks::GetRecipient ? WorldObjectHooks::GetRecipient(attackFigherID) : nullptr;
    if (sg) sg->GoToState("death", DeathStateParams::Allocate(type, from));
    if (DieAction) {
        // Moved out and cleared before the call, so the action runs once and may set a new
        // DieAction for later without having it wiped when it returns.
        auto action = std::move(DieAction);
        DieAction = nullptr;
        action();
    }
    if (deadEffectID != 0 && WorldObjectHooks::PlaySkillEffect) WorldObjectHooks::PlaySkillEffect(*this, deadEffectID);
}

void BaseController::RemoveSelectRingIfOnMe() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveSelectRingIfOnMe_Void__Delegate", this);
    const PlayerManager* pm = PlayerManager::Instance();
    // GUID 0 is ruled out, so an object without an id cannot match a selection whose id is 0 and
    // remove a ring that is not its own.
    if (pm && GUID != 0 && pm->SelectRootGuid() == GUID && WorldObjectHooks::RemoveSelectRoot)
        WorldObjectHooks::RemoveSelectRoot();
}

void BaseController::PlayDeathSound() {
    CORV_HOTFIX_HOOK(void, "__BaseController__PlayDeathSound_Void__Delegate", this);
    if (!WorldObjectHooks::PlayCacheSound) return;
    const BaseAttrInfo* a = BaseAttr();
    // Sex 1 gives the woman's sound; any other value, and an object without a base record, gives
    // the man's.
    WorldObjectHooks::PlayCacheSound(a && a->sex == 1 ? "woman_death" : "man_death");
}

void BaseController::HandleHitMove(engine::Vector2 targetPos) {
    CORV_HOTFIX_HOOK(void, "__BaseController__HandleHitMove_Vector2_Void__Delegate", this, targetPos);
    if (!IsValid() || IsShield()) return;
    if (MountState == eMountState::Mount) HideMount(false);
    // The flat target's y is the world z, and the height stays the object's own: a target of (3,
    // 7) at height 2 becomes (3, 2, 7).
    const engine::Vector3 target{targetPos.x, Position().y, targetPos.y};
    // Thrown back, the object turns toward the point it lands on.
    if (StateHooks::ShiftToFacing) StateHooks::ShiftToFacing(*this, target, 0.1f, true);
}

void BaseController::RemoveSkillEffect() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveSkillEffect_Void__Delegate", this);
    if (EntityManager* em = EntityManager::Current()) em->DestroyPlayerSkillEffect(GUID);
}

void BaseController::BaseRelive() {
    CORV_HOTFIX_HOOK(void, "__BaseController__BaseRelive_Void__Delegate", this);
    // The flag goes before the graph is asked for the relive state, so IsDead no longer stands
    // against IsValid once ObState changes.
    IsDead = false;
    if (components && components->buffmgr && WorldObjectHooks::RemoveAllBuff) WorldObjectHooks::RemoveAllBuff(*this);
    if (sg) sg->GoToState("relive", EmptyCommonStateParams::Allocate());
}

void BaseController::RemoveFromScene() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveFromScene_Void__Delegate", this);
    // Effects, shadow, selection ring and head entries go first: they are found through GUID, the
    // stored shadow id and the head index, and the components are still in place while the hooks
    // run.
    RemoveSkillEffect();
    RemoveShadow();
    RemoveSelectRingIfOnMe();
    if (WorldObjectHooks::RemoveHeadEntries) WorldObjectHooks::RemoveHeadEntries(*this);
    if (components) {
        // Its partner, summon and scene buff may stay (their managers remove them later): none
        // keeps a link to this object, which may be gone by then.
        for (BaseController* f : {components->partner, components->summon, components->sceneBuff})
            if (f && f != this && f->components && f->components->master == this) f->components->master = nullptr;
        components->Clear();
        components.reset();
    }
    // Undoes the hiding done for a ride, so that the body is not left with its attachments
    // switched off. It must happen before the model info is let go.
    if (CacheModelInfo* info = cacheModelInfo.get())
        for (const char* part : kAttachments) info->ShowPart(part, true);
    cacheModelInfo.reset();
    // The move agent is taken off at once, ahead of the object itself, and the reference is
    // dropped so nothing moves through it any more.
    if (MoveAgent) engine::DestroyImmediate(engine::Ref<engine::Object>(MoveAgent));
    MoveAgent.reset();
    // The graph is stopped before the animator helper, the gene and the body are let go, so its
    // closing step still finds them.
    if (sg) {
        sg->Stop();
        sg.reset();
    }
    if (AnimState) {
        AnimState->Dispose();
        AnimState.reset();
    }
    if (characterGene) {
        characterGene->Clear();
        characterGene.reset();
    }
    CoreModel.reset();
    CacheTrans.reset();
    MainObject.reset();
    // From here IsValid is false, so code that still holds this object and asks first will leave
    // it alone.
    IsInitial = false;
    IsLeaveHide = true;
    if (MainCharacter == this) MainCharacter = nullptr;
    // Kept as the last step, because the object that carries this component goes with it. Without
    // an owner there is no game object to destroy.
    if (owner()) engine::Destroy(engine::Ref<engine::Object>(gameObject()));
}

// ---------------------------------------------------------------- visibility

void BaseController::ShowHideCoreModel(bool flag) {
    CORV_HOTFIX_HOOK(void, "__BaseController__ShowHideCoreModel_Boolean_Void__Delegate", this, flag);
    // The animator is returned to its ready pose while the body is still switched on, so the body
    // does not come back in the middle of an old action.
    if (!flag) ResetAnimator();
    if (CoreModel && CoreModel->activeSelf() != flag) CoreModel->SetActive(flag);
}

void BaseController::ResetAnimator() {
    CORV_HOTFIX_HOOK(void, "__BaseController__ResetAnimator_Void__Delegate", this);
    if (!AnimState) return;
    AnimState->PlayActionById(AnimatorDefines::AnimatorActionID_Ready);
    AnimState->SetOnlySpeedParam(0);
    // A frame of zero length applies the ready action and the zero speed at once, without waiting
    // for the next regular update.
    AnimState->UpdateAnimatorFrame(0);
}

void BaseController::SetCanShowName(bool flag) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetCanShowName_Boolean_Void__Delegate", this, flag);
    // An index below 0 means there is no head display. The wish is then not stored either, so it
    // has to be made again once a display exists.
    if (mHeadInfoIndex < 0) return;
    _canshowName = flag;
    // ShowHideName returns true for the player kinds, which it serves itself; for the others it
    // returns false and the general head groups are tried.
    if (!ShowHideName(flag)) OtherShowHideName(_canshowName);
}

namespace {

bool IsPlayerKind(eObjectType t) { return t == eObjectType::MajorCharacter || t == eObjectType::RemoteCharacter; }

// The general head group of a kind (GeneralHeadInfoGroup: normal 0, item 3, npc 4); -1 for none.
int GeneralHeadGroup(eObjectType t) {
    switch (t) {
        case eObjectType::Npc: return 4;
        case eObjectType::DropItem: return 3;
        case eObjectType::Elf:
        case eObjectType::Partner:
        case eObjectType::Summon: return 0;
        default: return -1;
    }
}

// Group -1 stands for the player entries, 0 and above for a general head group. The flags come
// back as pointers, null when there is no such entry, so each caller tests the pointer before
// writing through it.
WorldObjectHooks::HeadEntryFlags HeadEntryOf(int index, int group) {
    return WorldObjectHooks::HeadEntry ? WorldObjectHooks::HeadEntry(index, group) : WorldObjectHooks::HeadEntryFlags{};
}

}  // namespace

bool BaseController::ShowHideName(bool isShow) {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ShowHideName_Boolean_Boolean__Delegate", this, isShow);
    if (!IsPlayerKind(ObType)) return false;
    if (bool* f = HeadEntryOf(mHeadInfoIndex, -1).CanNameShow) *f = isShow;
    // True tells that the kind is a player's, not that a flag was written: a player whose entry is
    // missing gives true as well. Returning false there would send the caller on to the general
    // groups.
    return true;
}

void BaseController::OtherShowHideName(bool canNameShow) {
    CORV_HOTFIX_HOOK(void, "__BaseController__OtherShowHideName_Boolean_Void__Delegate", this, canNameShow);
    const int group = GeneralHeadGroup(ObType);
    if (group < 0) return;
    if (bool* f = HeadEntryOf(mHeadInfoIndex, group).CanNameShow) *f = canNameShow;
}

// For players shielding has a flag of its own, so a name switched off by SetCanShowName is still
// off when the shielding ends. Here true means shielded, the reverse of the argument of
// ShowHideName.
bool BaseController::ShieldShowHideName(bool isShow) {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ShieldShowHideName_Boolean_Boolean__Delegate", this, isShow);
    if (!IsPlayerKind(ObType)) return false;
    if (bool* f = HeadEntryOf(mHeadInfoIndex, -1).IsShield) *f = isShow;
    return true;
}

bool BaseController::OnShiedStateEnter() {
    CORV_HOTFIX_HOOK(bool, "__BaseController__OnShiedStateEnter_Boolean__Delegate", this);
    IsSheildHide = true;
    // Players get the shield flag set. Other kinds make ShieldShowHideName return false and have
    // their name flag switched off in its place.
    if (mHeadInfoIndex >= 0 && !ShieldShowHideName(true)) OtherShowHideName(false);
    ShowHideCoreModel(false);
    if (MountState == eMountState::Mount) HideMount(false);
    // The argument says whether pets are to be shown: false on entering the shield state, true on
    // leaving it.
    HidePet(false);
    return true;
}

bool BaseController::OnShieldStateExit() {
    CORV_HOTFIX_HOOK(bool, "__BaseController__OnShieldStateExit_Boolean__Delegate", this);
    // Must be cleared before ShowMount below, which refuses to work while IsSheildHide is set and
    // would leave the rider on foot.
    IsSheildHide = false;
    // Without a head display there is no entry to show again (the lookup finds none).
    if (mHeadInfoIndex >= 0 && !ShieldShowHideName(false)) OtherShowHideName(true);
    ShowHideCoreModel(true);
    if (MountState == eMountState::HideMount) ShowMount(false);
    HidePet(true);
    return true;
}

bool BaseController::HideSlefAndMount(bool isHide) {
    CORV_HOTFIX_HOOK(bool, "__BaseController__HideSlefAndMount_Boolean_Boolean__Delegate", this, isHide);
    // The argument works as a show flag: true clears IsSheildHide and shows the body, false sets
    // it and hides the body.
    IsSheildHide = !isHide;
    if (IsPlayerKind(ObType) && mHeadInfoIndex >= 0)
        if (bool* f = HeadEntryOf(mHeadInfoIndex, -1).IsShield) *f = IsSheildHide;
    ShowHideCoreModel(isHide);
    if (MountState == eMountState::Mount) HideMount(isHide);
    return true;
}

void BaseController::HidePet(bool isHide) {
    CORV_HOTFIX_HOOK(void, "__BaseController__HidePet_Boolean_Void__Delegate", this, isHide);
    if (components && components->petMgr && WorldObjectHooks::HidePets) WorldObjectHooks::HidePets(*this, isHide);
}

void BaseController::RefreshShiedShow() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RefreshShiedShow_Void__Delegate", this);
    if (WorldObjectHooks::RefreshShownPlayers) WorldObjectHooks::RefreshShownPlayers();
}

void BaseController::SetCloakingSkill(bool isCloaking) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetCloakingSkill_Boolean_Void__Delegate", this, isCloaking);
    if (!IsValid()) return;
    SetCanShowName(!isCloaking);
    // Only the body part is hidden through the model info; CoreModel itself stays active, in
    // contrast to ShowHideCoreModel.
    if (cacheModelInfo) cacheModelInfo->ShowBody(!isCloaking);
}

void BaseController::StartShaderLoad(const std::string& shaderName,
                                     std::function<void(std::shared_ptr<engine::Shader>)> done) {
    CORV_HOTFIX_HOOK(void, "__BaseController__StartShaderLoad_String_Action_Void__Delegate", this, shaderName, done);
    // Without a loader the error is logged and done is not called, so a caller cannot count on
    // hearing back in that case.
    if (!WorldObjectHooks::LoadShader) {
        engine::LogError("shader " + shaderName + ": no shader loader installed");
        return;
    }
    WorldObjectHooks::LoadShader(*this, shaderName, std::move(done));
}

void BaseController::SkillStealthEfect(bool isStealth, const std::string& shaderName) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SkillStealthEfect_Boolean_String_Void__Delegate", this, isStealth,
                     shaderName);
    if (characterGene) characterGene->ReplaceShader(isStealth ? shaderName : std::string());
}

void BaseController::AddParticleShadow(float radius) {
    CORV_HOTFIX_HOOK(void, "__BaseController__AddParticleShadow_Single_Void__Delegate", this, radius);
    if (WorldObjectHooks::CreateShadow) ShadowEffectEntityId = WorldObjectHooks::CreateShadow(CoreModel, radius);
}

void BaseController::On_Off_Shadow(bool flag) {
    CORV_HOTFIX_HOOK(void, "__BaseController__On_Off_Shadow_Boolean_Void__Delegate", this, flag);
    // Id 0 stands for no shadow. AddParticleShadow sets the id, and RemoveShadow puts it back to
    // 0.
    if (ShadowEffectEntityId == 0) return;
    if (EntityManager* em = EntityManager::Current()) em->ShowHideEffectParticle(ShadowEffectEntityId, flag);
}

void BaseController::RemoveShadow() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveShadow_Void__Delegate", this);
    EntityManager* em = EntityManager::Current();
    if (ShadowEffectEntityId == 0 || !em) return;
    em->DestroyEffect(ShadowEffectEntityId);
    // Cleared together with the effect, so a second call returns early. Without an entity manager
    // the method has already left and the id is kept.
    ShadowEffectEntityId = 0;
}

void BaseController::ShowMoveEffect() {
    CORV_HOTFIX_HOOK(void, "__BaseController__ShowMoveEffect_Void__Delegate", this);
    // An entry in ownedEffectDict means the run effect is already on, so repeated calls while
    // running do not pile up effects. A rider, a made-up body and an object in the Youyong state
    // get none.
    if (ownedEffectDict.count(eControllerEffectType::RunEffect) || MountState == eMountState::Mount ||
        ObState == ObjectState::Youyong || BodyShape == eBodyShape::MakeUp)
        return;
    std::vector<int> ids;
    if (WorldObjectHooks::AddStateParticle) ids = WorldObjectHooks::AddStateParticle(1, FighterID, true);
    // Stored even when no effect was spawned, so the attempt is not repeated on each call;
    // RemoveMoveEffect clears the entry and allows a new one. AddBedEffect differs here, since it
    // keeps no empty list.
    ownedEffectDict[eControllerEffectType::RunEffect] = std::move(ids);
}

void BaseController::RemoveMoveEffect() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveMoveEffect_Void__Delegate", this);
    RemoveOwnedEffect(eControllerEffectType::RunEffect);
}

void BaseController::RemoveOwnedEffect(eControllerEffectType type) {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveOwnedEffect_Object_Void__Delegate", this, type);
    auto it = ownedEffectDict.find(type);
    if (it == ownedEffectDict.end()) return;
    if (EntityManager* em = EntityManager::Current())
        for (int g : it->second) em->DestroyEffect(g);
    // The entry goes even if there is no entity manager to destroy its effects, so the same kind
    // of effect can be added again later.
    ownedEffectDict.erase(it);
}

void BaseController::UseBirthCloth(bool isUseBirth) {
    CORV_HOTFIX_HOOK(void, "__BaseController__UseBirthCloth_Boolean_Void__Delegate", this, isUseBirth);
    if (!characterGene) return;
    // Set before the gene is called, because that call takes no argument and so cannot be told the
    // new value.
    useBirth = isUseBirth;
    characterGene->UseBirthCloth();
}

void BaseController::UpDownNameTrans(bool up) {
    CORV_HOTFIX_HOOK(void, "__BaseController__UpDownNameTrans_Boolean_Void__Delegate", this, up);
    if (!components || !cacheModelInfo || !cacheModelInfo->nameTrans) return;
    if (!nameTf) nameTf = cacheModelInfo->nameTrans;
    if (!nameTf) return;
    // Lowering a name that was never raised leaves it where it is.
    if (!up && !UpNameState) return;
    // Both heights are counted from the default position and not from the current one, so raising
    // and lowering do not add up. With a default y of 2 and offyUp 1.2, a raise gives 3.2;
    // lowering gives 2 + offyDown however often it has happened.
    engine::Vector3 p = cacheModelInfo->defaultPos;
    if (up && !UpNameState) {
        p.y += offyUp;
        UpNameState = true;
    } else {
        // Lowering, and a second raise, put the name at the normal height.
        p.y += offyDown;
        UpNameState = false;
    }
    nameTf->SetLocalPosition(p);
}

void BaseController::UpdateNameObj() {
    CORV_HOTFIX_HOOK(void, "__BaseController__UpdateNameObj_Void__Delegate", this);
    if (!CoreModel || mHeadInfoIndex == -1 || !cacheModelInfo || !WorldObjectHooks::UpdateNameFollowObj) return;
    WorldObjectHooks::UpdateNameFollowObj(cacheModelInfo->nameTrans, mHeadInfoIndex, ObType);
}

void BaseController::AddLocalParticle(const std::string& effectname, bool isWorld, BindPointType bindPointType,
                                      eEntityModelShowType showType, eParticleEffectType effectType) {
    CORV_HOTFIX_HOOK(void,
                     "__BaseController__AddLocalParticle_String_Boolean_BindPointType_eEntityModelShowType_"
                     "eParticleEffectType_Void__Delegate",
                     this, effectname, isWorld, bindPointType, showType, effectType);
    engine::Ref<engine::Transform> bind =
        WorldObjectHooks::GetEffectBindPoint ? WorldObjectHooks::GetEffectBindPoint(*this, bindPointType)
                                             : engine::Ref<engine::Transform>();
    EntityManager* em = EntityManager::Current();
    // Without a bind point on the model, or without an entity manager, the effect is dropped and
    // not tried later.
    if (!bind || !em) return;
    auto data = std::make_shared<EffectDate>();
    data->EffectName = effectname;
    data->Src = engine::Ref<BaseController>(this);
    data->IsWorld = isWorld;
    data->Parent = bind;
    data->EffectShowPosType = showType;
    data->EffectType = effectType;
    em->SpawnEffect(data);
}

// ---------------------------------------------------------------- riding

void BaseController::SetAttachmentsShown(bool shown) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetAttachmentsShown_Boolean_Void__Delegate", this, shown);
    if (CacheModelInfo* info = cacheModelInfo.get())
        for (const char* part : kAttachments) info->ShowPart(part, shown);
}

void BaseController::GetOnMount(int style_) {
    CORV_HOTFIX_HOOK(void, "__BaseController__GetOnMount_Int32_Void__Delegate", this, style_);
    if (Call(WorldObjectHooks::IsNoMountMap) || !IsValid()) return;
    if (style_ == 0) {
        engine::LogWarning("  mount id in invalid!!!!  ");
        return;
    }
    if (ContainsForbidPlotBuff()) return;
    IMountPart* mount = MountPart();
    if ((MountState == eMountState::Mount || MountState == eMountState::HideMount) && mount) {
        // The same mount, shown or hidden, is left as it is. A different one is first taken down
        // without a message, since the new ride is reported further down.
        if (mount->MountInstance() && mount->MountStyle() == style_) return;
        GetDownMount(false);
    }
    if (mount) {
        SetAttachmentsShown(false);
        // The figures of the ride are read before the part puts the rider up, so the action id,
        // sound, name height and speed belong to the new mount by then. MountOffUp is in tenths:
        // 12 gives 1.2. A MOUNTSPEED of 30 adds 3 to the speed.
        const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
        if (const T_base_modelshow* row = table ? table->dic.Get(style_) : nullptr) {
            int action = 0;
            // std::from_chars leaves action unchanged when the text does not begin with a number,
            // so an empty BINDPOINT2 gives 0. It does not skip leading blanks.
            std::from_chars(row->BINDPOINT2.data(), row->BINDPOINT2.data() + row->BINDPOINT2.size(), action);
            MountActionID = action;
            MountRunSoundName = row->AUDIONAME;
            offyUp = float(row->MountOffUp) * 0.1f;
            mountSpeed = float(row->MOUNTSPEED / 10);
        }
        mount->GetOnMount(style_);
        // Only the main character reports to the server, with 1 for up and 0 for down; other
        // riders are shown without a message being sent for them.
        if (ObType == eObjectType::MajorCharacter && WorldObjectHooks::SendMountOperation)
            WorldObjectHooks::SendMountOperation(1);
    }
    On_Off_Shadow(false);
}

bool BaseController::GetDownMount(bool sendMsg) {
    CORV_HOTFIX_HOOK(bool, "__BaseController__GetDownMount_Boolean_Boolean__Delegate", this, sendMsg);
    IMountPart* mount = MountPart();
    // False means there was nothing to get down from, and no state was changed. A hidden mount
    // still has its instance and is taken down as well.
    if (!mount || !mount->MountInstance()) return false;
    BaseController* inst = mount->MountInstance();
    // The rider takes over the mount's place only while actually riding. A hidden mount is
    // skipped, because its rider has walked on since and would be thrown back to where it was
    // left.
    if (MountState == eMountState::Mount && inst->CacheTrans) {
        SetSelfPosition(inst->CacheTrans->position());
        SetRotation(inst->CacheTrans->eulerAngles().y);
    }
    mount->GetDownMount();
    if (sendMsg && ObType == eObjectType::MajorCharacter && WorldObjectHooks::SendMountOperation)
        WorldObjectHooks::SendMountOperation(0);
    SetAttachmentsShown(true);
    MountActionID = 0;
    // Keeps only the turn around the vertical axis, so a rider tilted along with the mount stands
    // upright again.
    if (CacheTrans) CacheTrans->SetLocalEulerAngles({0, CacheTrans->localEulerAngles().y, 0});
    if (AnimState) AnimState->PlayReadyAnim();
    // Changed before the steps below, so that GetVehicle already gives the rider itself when the
    // ready state is entered.
    MountState = eMountState::NoMount;
    GotoReadyState();
    UpDownNameTrans(false);
    On_Off_Shadow(true);
    return true;
}

// Puts the mount away but keeps its instance, so ShowMount can bring it back; GetDownMount ends
// the ride for good. ismanual only decides whether the main character reports the change to the
// server.
void BaseController::HideMount(bool ismanual) {
    CORV_HOTFIX_HOOK(void, "__BaseController__HideMount_Boolean_Void__Delegate", this, ismanual);
    if (MountState != eMountState::Mount) return;
    IMountPart* mount = MountPart();
    BaseController* inst = mount ? mount->MountInstance() : nullptr;
    // A mount that is missing or not yet valid ends the call with MountState still at Mount, so
    // callers cannot assume that the rider is on foot afterwards.
    if (!inst || !inst->IsValid()) return;
    if (inst->CacheTrans) {
        // The position is copied while the mount is still shown and in place, so the rider stands
        // where the mount stood.
        SetSelfPosition(inst->CacheTrans->position());
        SetRotation(inst->CacheTrans->eulerAngles().y);
    }
    if (ismanual && ObType == eObjectType::MajorCharacter && WorldObjectHooks::SendMountOperation)
        WorldObjectHooks::SendMountOperation(0);
    mount->HideMount();
    SetAttachmentsShown(true);
    if (AnimState) AnimState->PlayReadyAnim();
    MountState = eMountState::HideMount;
    GotoReadyState();
    UpDownNameTrans(false);
    On_Off_Shadow(true);
}

void BaseController::ShowMount(bool ismanual) {
    CORV_HOTFIX_HOOK(void, "__BaseController__ShowMount_Boolean_Void__Delegate", this, ismanual);
    // Only a mount put away by HideMount can come back this way. IsSheildHide and the Attack state
    // hold it back for the moment without changing MountState, so a later call can still succeed.
    if (!IsValid() || Call(WorldObjectHooks::IsNoMountMap) || ContainsForbidPlotBuff() || IsSheildHide ||
        ObState == ObjectState::Attack || MountState != eMountState::HideMount)
        return;
    if (ismanual && ObType == eObjectType::MajorCharacter && WorldObjectHooks::SendMountOperation)
        WorldObjectHooks::SendMountOperation(1);
    GotoReadyState();
    // Set before the part shows the mount, so MountState already says Mount while the part works.
    MountState = eMountState::Mount;
    if (IMountPart* mount = MountPart()) mount->ShowMount();
    SetAttachmentsShown(false);
    On_Off_Shadow(false);
}

void BaseController::CheckAndShowMount() {
    CORV_HOTFIX_HOOK(void, "__BaseController__CheckAndShowMount_Void__Delegate", this);
    if (!Call(WorldObjectHooks::IsNoMountMap) && MountState == eMountState::HideMount) ShowMount(false);
}

void BaseController::GotoReadyState() {
    CORV_HOTFIX_HOOK(void, "__BaseController__GotoReadyState_Void__Delegate", this);
    // A running object goes on running when it gets on or off; from any other state it falls back
    // to idle. ObState has to be still the old one when this is called.
    if (sg) sg->GoToState(ObState == ObjectState::Run ? "run" : "idle", EmptyCommonStateParams::Allocate());
}

std::string BaseController::GetMountSoundName() const {
    CORV_HOTFIX_HOOK(std::string, "__BaseController__GetMountSoundName_String__Delegate", this);
    // GetOnMount stores the sound on the rider, so the mount has to ask its master. Any other
    // kind, and a mount without a master, gives an empty name.
    if (ObType == eObjectType::Mount && components && components->master) return components->master->MountRunSoundName;
    return {};
}

// ---------------------------------------------------------------- beds

namespace {
IBedPart* Bed(const BaseController& bc) {
    return bc.components ? dynamic_cast<IBedPart*>(bc.components->bedMgr.get()) : nullptr;
}
}  // namespace

// The effect and the birth clothes are applied even when the object has no bed part, and the
// result is true in that case too.
bool BaseController::ShowBed(int style) {
    CORV_HOTFIX_HOOK(bool, "__BaseController__ShowBed_Int32_Boolean__Delegate", this, style);
    if (ObType == eObjectType::MajorCharacter && WorldObjectHooks::RemovePlotBuff) WorldObjectHooks::RemovePlotBuff();
    if (IBedPart* bed = Bed(*this)) bed->ShowBed(style);
    AddBedEffect();
    UseBirthCloth(true);
    return true;
}

bool BaseController::CloseBed() {
    CORV_HOTFIX_HOOK(bool, "__BaseController__CloseBed_Boolean__Delegate", this);
    if (IBedPart* bed = Bed(*this)) bed->CloseBed();
    // Takes back what ShowBed added, in the same order, so the pair must stay in step: a step
    // added to one needs its counterpart in the other.
    RemoveBedEffect();
    UseBirthCloth(false);
    return true;
}

void BaseController::ShowBed_ShengDian(int style) {
    CORV_HOTFIX_HOOK(void, "__BaseController__ShowBed_ShengDian_Int32_Void__Delegate", this, style);
    // Only remote characters carry a bed part (made with them); the others sleep in the hall without a bed model.
    if (IBedPart* bed = Bed(*this)) bed->ShowBed_ShengDian(style);
    AddBedEffect();
    UseBirthCloth(true);
    if (ObType == eObjectType::MajorCharacter && WorldObjectHooks::RemovePlotBuff) WorldObjectHooks::RemovePlotBuff();
}

bool BaseController::CloseBed_ShengDian() {
    CORV_HOTFIX_HOOK(bool, "__BaseController__CloseBed_ShengDian_Boolean__Delegate", this);
    if (IBedPart* bed = Bed(*this)) bed->CloseBed_ShengDian();
    RemoveBedEffect();
    UseBirthCloth(false);
    return true;
}

bool BaseController::IsShowBedModel() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__IsShowBedModel_Boolean__Delegate", this);
    const IBedPart* bed = Bed(*this);
    return bed && bed->IsShowBedModel();
}

void BaseController::AddBedEffect() {
    CORV_HOTFIX_HOOK(void, "__BaseController__AddBedEffect_Void__Delegate", this);
    if (ownedEffectDict.count(eControllerEffectType::BedEffect) || !WorldObjectHooks::AddStateParticle) return;
    // Not validated: a sleeper shown from its bed record may not be fully set up yet.
    std::vector<int> ids = WorldObjectHooks::AddStateParticle(2, FighterID, false);
    // Nothing spawned is no bed effect: the next bed may try again.
    if (!ids.empty()) ownedEffectDict[eControllerEffectType::BedEffect] = std::move(ids);
}

void BaseController::RemoveBedEffect() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveBedEffect_Void__Delegate", this);
    RemoveOwnedEffect(eControllerEffectType::BedEffect);
}

const T_base_modelshow* BaseController::GetBedModelFromMsg(int bedID) {
    CORV_HOTFIX_HOOK(const T_base_modelshow*, "__BaseController__GetBedModelFromMsg_Int32_T_base_modelshow__Delegate",
                     this, bedID);
    // The default bed, unless the bed table names the bed's model (its last row of the id wins).
    int modelId = 200038;
    if (const T_base_bedContainer* beds = LoadConfigManager::BedContainer)
        for (const auto& bed : beds->list)
            if (bed.BED_ID == bedID) modelId = bed.MODEL_ID;
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    // Null when the table is not loaded or lacks the model, so the caller must test the row, as
    // SwitchSleep_ShengDian does.
    return table ? table->dic.Get(modelId) : nullptr;
}

void BaseController::SwitchSleep_ShengDian(bool isSleeping, int bedID) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SwitchSleep_ShengDian_Boolean_Int32_Void__Delegate", this, isSleeping,
                     bedID);
    if (!sg) return;
    if (!isSleeping) {
        // Only a mount that falling asleep put away is brought back here. The flag is cleared
        // first, so one sleep restores the mount once, and a mount hidden for another reason stays
        // hidden.
        if (isHideMountWhenSleep) {
            isHideMountWhenSleep = false;
            ShowMount(false);
        }
        sg->GoToState("idle", EmptyCommonStateParams::Allocate());
        return;
    }
    const T_base_modelshow* row = GetBedModelFromMsg(bedID);
    // Tested before anything is changed: without a bed row the object keeps its state and its
    // mount.
    if (!row) return;
    if (MountState == eMountState::Mount) {
        // Remembered for waking up. The mount has to go before the sleep state is entered, so that
        // the sleeper itself and not the mount is placed.
        isHideMountWhenSleep = true;
        HideMount(false);
    }
    int cfg = 0;
    // The column is text; a value that does not begin with a number leaves cfg at 0.
    std::from_chars(row->BINDPOINT2.data(), row->BINDPOINT2.data() + row->BINDPOINT2.size(), cfg);
    sg->GoToState("sleep_shengdian", SleepStateParams::Allocate(cfg, row->ID));
}

// ---------------------------------------------------------------- fishing and swimming

void BaseController::StartFishing() {
    CORV_HOTFIX_HOOK(void, "__BaseController__StartFishing_Void__Delegate", this);
    if (sg) sg->GoToState("fishing", FishStateParams::Allocate(eFishStep::Sit));
}

namespace {
void FishStep(BaseController& bc, eFishStep step) {
    if (bc.sg) bc.sg->GoToState("fishing", FishStateParams::Allocate(step));
}
}  // namespace

void BaseController::FishingPaoGan() {
    CORV_HOTFIX_HOOK(void, "__BaseController__FishingPaoGan_Void__Delegate", this);
    FishStep(*this, eFishStep::PaoGan);
}
void BaseController::FishingLaGan() {
    CORV_HOTFIX_HOOK(void, "__BaseController__FishingLaGan_Void__Delegate", this);
    FishStep(*this, eFishStep::Lagan);
}
void BaseController::FishSuccess() {
    CORV_HOTFIX_HOOK(void, "__BaseController__FishSuccess_Void__Delegate", this);
    FishStep(*this, eFishStep::Success);
}
void BaseController::FishFailed() {
    CORV_HOTFIX_HOOK(void, "__BaseController__FishFailed_Void__Delegate", this);
    FishStep(*this, eFishStep::Fail);
}

void BaseController::StopFishing() {
    CORV_HOTFIX_HOOK(void, "__BaseController__StopFishing_Void__Delegate", this);
    curFishStep = eFishStep::None;
    if (sg) sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    // The cast covers both a missing fishing part and one of another class; the step back to idle
    // has been taken in either case.
    if (components)
        if (auto* fish = dynamic_cast<IFishPart*>(components->finishManger.get())) fish->FinishFish();
}

// Differs from StopFishing only in the closing call to the fishing part. It is the ending used by
// the last timed step of DoFishWithArg.
void BaseController::StopFishing2() {
    CORV_HOTFIX_HOOK(void, "__BaseController__StopFishing2_Void__Delegate", this);
    curFishStep = eFishStep::None;
    if (sg) sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    if (components)
        if (auto* fish = dynamic_cast<IFishPart*>(components->finishManger.get())) fish->FinishFish2();
}

// Plays a whole fishing run from a text of comma-separated delays: the first four belong to the
// cast, the pull, the success and the ending. More values are ignored, and with fewer than four
// nothing starts.
void BaseController::DoFishWithArg(const std::string& dostring) {
    CORV_HOTFIX_HOOK(void, "__BaseController__DoFishWithArg_String_Void__Delegate", this, dostring);
    std::vector<int> delays;
    size_t start = 0;
    // The end position itself is allowed, so a trailing comma yields one more, empty piece:
    // "5,6,7," gives 5, 6, 7 and 0, which is enough for a run. The loop ends at the piece that has
    // no comma after it.
    while (start <= dostring.size()) {
        const size_t comma = dostring.find(',', start);
        const std::string piece = dostring.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Read as the panel reads the last part (blanks around a number allowed; 0 otherwise).
        delays.push_back(ExtensionMethods::ToInt(piece));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (dostring.empty() || delays.size() < 4) return;
    StartFishing();
    if (WorldObjectHooks::SetAIRun) WorldObjectHooks::SetAIRun(false);
    // The timers can fire after the object is gone, so each action asks the reference again and
    // skips the object's step on null, where a bare this would be followed blindly.
    engine::Ref<BaseController> self(this);
    auto step = [self](void (BaseController::*fn)()) {
        return common::Action([self, fn] {
            if (BaseController* b = self.get()) (b->*fn)();
        });
    };
    const common::Action actions[4] = {
        step(&BaseController::FishingPaoGan), step(&BaseController::FishingLaGan), step(&BaseController::FishSuccess),
        common::Action([self] {
            if (WorldObjectHooks::FishCatchIn) WorldObjectHooks::FishCatchIn();
            if (BaseController* b = self.get()) b->StopFishing2();
        })};
    // All four timers are set now, so each delay counts from this call and not from the step
    // before: 1000,3000,5000,7000 keeps the steps in order, while equal values would make them
    // fall together. The handles are kept for StopAutFish.
    for (int i = 0; i < 4; ++i) {
        if (auto handle = TimerManager::Main().doOnce(delays[i], actions[i])) fishMethod.push_back(*handle);
    }
}

void BaseController::StopAutFish() {
    CORV_HOTFIX_HOOK(void, "__BaseController__StopAutFish_Void__Delegate", this);
    // Stops only the steps that are still to come; the fishing state itself is left to StopFishing
    // or StopFishing2.
    for (const auto& h : fishMethod) TimerManager::Main().clearTimer(h);
    fishMethod.clear();
}

void BaseController::SetIsInSwimmingArea(bool value) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetIsInSwimmingArea_Boolean_Void__Delegate", this, value);
    const float now = engine::Time().time();
    // A call that comes too early, or during a map change, is dropped and not remembered, so the
    // caller has to keep reporting the area. With SwimSpacTme 2 and a call accepted at time 10,
    // calls before 12 have no effect.
    if (now < lastChangeFishTime || Call(WorldObjectHooks::IsChangingMap)) return;
    lastChangeFishTime = now + Consts().SwimSpacTme;
    // The old value is kept because only a change starts or stops swimming. Repeating the same
    // value still begins a new waiting time.
    const bool was = _isInSwimmingArea;
    _isInSwimmingArea = value;
    if (!was && value)
        StartSwimming();
    else if (was && !value)
        StopSwimming();
}

void BaseController::InitSwim() {
    CORV_HOTFIX_HOOK(void, "__BaseController__InitSwim_Void__Delegate", this);
    if (components && components->locomotor && WorldObjectHooks::CheckSwimmingArea)
        WorldObjectHooks::CheckSwimmingArea(*this);
}

void BaseController::UpdateMajorSwim() {
    CORV_HOTFIX_HOOK(void, "__BaseController__UpdateMajorSwim_Void__Delegate", this);
    if (components && components->locomotor && WorldObjectHooks::UpdateSwimmingArea)
        WorldObjectHooks::UpdateSwimmingArea(*this);
}

void BaseController::StartSwimming() {
    CORV_HOTFIX_HOOK(void, "__BaseController__StartSwimming_Void__Delegate", this);
    // Only the two player kinds swim; the screen and plot buff steps below are for the main
    // character alone.
    if (ObType != eObjectType::MajorCharacter && ObType != eObjectType::RemoteCharacter) return;
    if (ObType == eObjectType::MajorCharacter) {
        if (WorldObjectHooks::RemovePlotBuff) WorldObjectHooks::RemovePlotBuff();
        if (WorldObjectHooks::MainScreenSwim) WorldObjectHooks::MainScreenSwim(true);
    }
    // Riding and make-up end before the swim buff is added, so the buff meets the plain body.
    if (MountState == eMountState::Mount) HideMount(false);
    // A transformation ends through the make-up part, which also drops the make-up model.
    if (BodyShape == eBodyShape::MakeUp && StateHooks::StopMakeUp) StateHooks::StopMakeUp(*this);
    const BaseAttrInfo* a = BaseAttr();
    // Without a record, or with a sex above 1, there is no fitting buff, and the splash is left
    // out too.
    if (!a || a->sex > 1) return;
    const WorldObjectConsts c = Consts();
    if (WorldObjectHooks::AddSkillBuff) WorldObjectHooks::AddSkillBuff(*this, a->sex == 1 ? c.SwimWomanBuffID : c.SwimManBuffID);
    AddLocalParticle(c.SwimParticleName, true, BindPointType::Root, eEntityModelShowType::UseParent,
                     eParticleEffectType::Model);
}

void BaseController::StopSwimming() {
    CORV_HOTFIX_HOOK(void, "__BaseController__StopSwimming_Void__Delegate", this);
    if (ObType == eObjectType::MajorCharacter && WorldObjectHooks::MainScreenSwim) WorldObjectHooks::MainScreenSwim(false);
    const BaseAttrInfo* a = BaseAttr();
    // The same test and the same choice by sex as in StartSwimming, so the buff removed is the one
    // that was added; change the two together.
    if (!a || a->sex > 1) return;
    const WorldObjectConsts c = Consts();
    if (WorldObjectHooks::RemoveSkillBuff) WorldObjectHooks::RemoveSkillBuff(*this, a->sex == 1 ? c.SwimWomanBuffID : c.SwimManBuffID);
    // The splash of leaving the water.
    AddLocalParticle(c.SwimParticleName, true, BindPointType::Root, eEntityModelShowType::UseParent,
                     eParticleEffectType::Model);
}

// ---------------------------------------------------------------- placement

engine::Vector3 BaseController::Position() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__BaseController__get_Position_Vector3__Delegate", this);
    // Without a transform the origin is returned, which a caller cannot tell from an object that
    // really stands there.
    if (!CacheTrans) return {};
    if (TransformType == eTransformType::Local) {
        if (originPivotRransform) {
            // On a moving platform the position is given as if the platform still stood at its
            // origin pivot. With that pivot at (100, 0, 0), the live one at (100, 5, 0), neither
            // turned nor scaled, and a relative place of (1, 0, 2), this gives (101, 0, 2) while
            // the body stands at (101, 5, 2). For a rider the mount's relative place is the one
            // that counts.
            const BaseController* v = const_cast<BaseController*>(this)->GetVehicle();
            return originPivotRransform->TransformPoint(v->relativePos);
        }
        // Local without an origin pivot cannot be worked out, so the object falls back to world
        // placement for later calls too.
        const_cast<BaseController*>(this)->TransformType = eTransformType::World;
    }
    return CacheTrans->position();
}

void BaseController::SetPosition(engine::Vector3 v) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetPosition_Object_Void__Delegate", this, v);
    if (!CacheTrans) return;
    if (TransformType == eTransformType::Local) {
        // Both pivots are needed to convert; if one is gone the object returns to world placement
        // and v is taken as a plain world point.
        if (!pivotTransform || !originPivotRransform) {
            TransformType = eTransformType::World;
        } else {
            // v is in the origin pivot's space, the same space Position() reports, so reading a
            // position and setting it again leaves the object in place. The body itself is put at
            // the matching point of the live pivot.
            relativePos = originPivotRransform->InverseTransformPoint(v);
            CacheTrans->SetPosition(pivotTransform->TransformPoint(relativePos));
            return;
        }
    }
    CacheTrans->SetPosition(v);
}

engine::Vector3 BaseController::Forward() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__BaseController__get_Forward_Vector3__Delegate", this);
    // Without a transform a unit vector is given and not zero, so a caller that divides by its
    // length still can.
    return CacheTrans ? CacheTrans->forward() : engine::Vector3{1, 0, 0};
}
engine::Vector3 BaseController::LocalEulerAngles() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__BaseController__get_LocalEulerAngles_Vector3__Delegate", this);
    return CacheTrans ? CacheTrans->localEulerAngles() : engine::Vector3{};
}
void BaseController::SetLocalEulerAngles(engine::Vector3 angles) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetLocalEulerAngles_Object_Void__Delegate", this, angles);
    if (CacheTrans) CacheTrans->SetLocalEulerAngles(angles);
}
engine::Vector3 BaseController::Right() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__BaseController__get_Right_Vector3__Delegate", this);
    return CacheTrans ? CacheTrans->right() : engine::Vector3{};
}
engine::Vector3 BaseController::TransfomLocalScale() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__BaseController__TransfomLocalScale_Object__Delegate", this);
    return CacheTrans ? CacheTrans->localScale() : engine::Vector3{};
}

// Moves this object itself and not its vehicle, unlike the SetPosOnGround family. HideMount and
// GetDownMount rely on that to set the rider down where the mount is.
void BaseController::SetSelfPosition(engine::Vector3 vec) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetSelfPosition_Vector3_Void__Delegate", this, vec);
    if (!CacheTrans) {
        engine::LogError("CatheTrans is null");
        return;
    }
    SetPosition(vec);
}

namespace {
// Without a raycast hook the point comes back unchanged, so ground placement then keeps the height
// it was given.
engine::Vector3 Ground(engine::Vector3 p) { return WorldObjectHooks::RaycastPos ? WorldObjectHooks::RaycastPos(p) : p; }
}  // namespace

void BaseController::SetPosOnGround() {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetPosOnGround_Void__Delegate", this);
    BaseController* v = GetVehicle();
    if (!v || !v->CacheTrans) return;
    v->SetPosition(Ground(v->Position()));
}

void BaseController::SetPosOnGround(engine::Vector3 targetPos) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetPosOnGround_Vector3_Void__Delegate", this, targetPos);
    BaseController* v = GetVehicle();
    if (!v || !v->CacheTrans) return;
    v->SetPosition(Ground(targetPos));
}

void BaseController::SetPosOnGround(float posX, float posY) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetPosOnGround_Single_Single_Void__Delegate", this, posX, posY);
    BaseController* v = GetVehicle();
    if (!v || !v->CacheTrans || !CacheTrans) return;
    // The height passed in is the vehicle's present one, because the map gives only x and z; the
    // ground hook corrects it from there. A map point of (250, 500) becomes x = 10, z = 20.
    v->SetPosition(Ground({posX / kAstarScale, v->Position().y, posY / kAstarScale}));
}

void BaseController::SetPosOnGroundWithHeight(float height) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetPosOnGroundWithHeight_Single_Void__Delegate", this, height);
    BaseController* v = GetVehicle();
    if (!v || !v->CacheTrans) return;
    // The height is added after the ground has been found: ground at 2 and a height of 1.5 give
    // 3.5. Added earlier, it would be lost to the raycast's own result.
    v->SetPosition(Ground(v->Position()) + engine::Vector3{0, height, 0});
}

void BaseController::SetPosOnAir(engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetPosOnAir_Vector3_Void__Delegate", this, pos);
    BaseController* v = GetVehicle();
    if (v && v->CacheTrans) v->SetPosition(pos);
}

void BaseController::LimitedMove(engine::Vector3 target) {
    CORV_HOTFIX_HOOK(void, "__BaseController__LimitedMove_Vector3_Void__Delegate", this, target);
    // Without an agent the target is taken in full, its height included. The paths below move on
    // the flat only.
    if (!MoveAgent) {
        SetSelfPosition(target);
        return;
    }
    // A target of (3, 4, 4) seen from (0, 1, 0) gives the step (3, 0, 4); the height is left to
    // UpdateHeight.
    const engine::Vector3 d = target - Position();
    if (TransformType != eTransformType::Local)
        MoveAgent->Move({d.x, 0, d.z});
    else
        SetPosition(Position() + engine::Vector3{d.x, 0, d.z});
}

// Turns the mount when riding, and the object itself otherwise. The x and z angles are set to 0,
// so a tilt is lost with each call.
void BaseController::SetRotation(float y) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetRotation_Single_Void__Delegate", this, y);
    BaseController* v = GetVehicle();
    if (!v || !v->CacheTrans || !CacheTrans) return;
    v->CacheTrans->SetLocalEulerAngles({0, y, 0});
}

void BaseController::LookAtTargePos(engine::Vector3 targetPos) {
    CORV_HOTFIX_HOOK(void, "__BaseController__LookAtTargePos_Vector3_Void__Delegate", this, targetPos);
    BaseController* v = GetVehicle();
    if (!v || !v->CacheTrans || !CacheTrans) return;
    if (TransformType == eTransformType::Local && pivotTransform && originPivotRransform) {
        // The target is given in the origin pivot's space, while the body stands at the live
        // pivot. It has to be carried over first, or the object would look at where the platform
        // used to be.
        const engine::Vector3 live = pivotTransform->TransformPoint(originPivotRransform->InverseTransformPoint(targetPos));
        v->CacheTrans->LookAt({live.x, v->CacheTrans->position().y, live.z});
        return;
    }
    // The target is brought to the object's own height, so it turns without tipping up or down.
    v->CacheTrans->LookAt({targetPos.x, v->Position().y, targetPos.z});
}

void BaseController::LookAtTargePos(engine::Vector2 targetPos) {
    CORV_HOTFIX_HOOK(void, "__BaseController__LookAtTargePos_Vector2_Void__Delegate", this, targetPos);
    // The flat y becomes the world z. The 0 is only a filler: the other overload looks along the
    // vehicle's own height.
    LookAtTargePos(engine::Vector3{targetPos.x, 0, targetPos.y});
}

// Puts the object back on the ground at most once per updateGap while it runs or attacks, and once
// more after it has come to idle. Other states are left alone.
void BaseController::UpdateHeight(float updateGap, float height) {
    CORV_HOTFIX_HOOK(void, "__BaseController__UpdateHeight_Single_Single_Void__Delegate", this, updateGap, height);
    if (ObState == ObjectState::Attack || ObState == ObjectState::Run)
        forceIdleUpdateHeight = true;
    else if (!(ObState == ObjectState::Idle && forceIdleUpdateHeight))
        return;
    const float now = engine::Time().time();
    if (raycastPosTime > now) return;
    // With a gap of 0.2 and a placement at time 5, the next one can happen from 5.2 on.
    raycastPosTime = now + updateGap;
    if (height != 0)
        SetPosOnGroundWithHeight(height);
    else
        SetPosOnGround();
    // Cleared only after a placement has really been made. A call turned away by the time limit
    // leaves it set, so the last correction is delayed and not lost.
    if (ObState == ObjectState::Idle) forceIdleUpdateHeight = false;
}

void BaseController::SendMoveMsg(engine::Vector3 targetPos, bool isRocker, bool endMove, bool isSkillMove,
                                 int movetype) {
    // The joystick and skill-move flags matter only to a script that replaces this report.
    CORV_HOTFIX_HOOK(void, "__BaseController__SendMoveMsg_Vector3_Boolean_Boolean_Boolean_Int32_Void__Delegate", this,
                     targetPos, isRocker, endMove, isSkillMove, movetype);
    if (Call(WorldObjectHooks::IsChangingMap)) return;
    const float realNow = engine::Time().realtimeSinceStartup();
    const engine::Vector3 pos = Position();
    // Ordinary steps are held back: one is sent only when 0.1 seconds have passed and the object
    // is more than 0.1 away from the last target sent (0.01 is that distance squared). The end of
    // a move and other move types go out at once, so the server learns the final place.
    if (movetype == 0 && !endMove) {
        const float dx = lastSendMsgPos.x - pos.x, dz = lastSendMsgPos.y - pos.z;
        if (!(realNow > sendMoveTime && dx * dx + dz * dz > 0.01f)) return;
    }
    sendMoveTime = realNow + 0.1f;
    // Measured from the x axis towards z and brought into 0 to 360: a target straight along -z
    // gives -90, and fmod(270, 360) = 270. Adding 360 first is needed because fmod keeps the sign
    // of a negative angle.
    const float deg = std::atan2(targetPos.z - pos.z, targetPos.x - pos.x) * 57.29578f;
    if (WorldObjectHooks::SetMainAngle) WorldObjectHooks::SetMainAngle(int32_t(std::fmod(deg + 360.0f, 360.0f)));
    // The target is remembered and not the present position. The vector is flat, so its y holds
    // the world z, as the distance test above reads it.
    lastSendMsgPos = {targetPos.x, targetPos.z};
    if (WorldObjectHooks::SendSynPath) WorldObjectHooks::SendSynPath(targetPos, movetype);
}

float BaseController::GetFinalMoveSpeed() const {
    CORV_HOTFIX_HOOK(float, "__BaseController__GetFinalMoveSpeed_Single__Delegate", this);
    // The order decides: a move ban gives 0 even in the Paxing state or on a mount, and Paxing
    // gives its fixed 2 whatever the record says.
    if (ContainsForbidMoveBuff()) return 0;
    if (ObState == ObjectState::Paxing) return 2;
    float speed = 0, add = 0, a = 0;
    const BaseAttrInfo* attr = BaseAttr();
    if (components && components->attr && attr) {
        speed = attr->speed();
        add = attr->AddSpeed();
        if (ObType == eObjectType::Elf) {
            // An elf keeps up with the main character: with speed 4 and bonus 1 it moves at 5, and
            // at 12 while the main character rides. The bonus is not counted in the tripled speed.
            a = speed;
            if (MainCharacter && MainCharacter->MountState == eMountState::Mount)
                a *= 3;
            else
                a += add;
        } else if (ObType == eObjectType::MajorCharacter) {
            const bool slow = ContainsZhongDuBuff() || ContainsEmbraceBuff() || IsCarryWeight() || ContainsVehicleBuff() ||
                              ContainFeedBuff();
            // The slowing conditions do not add up: one or several halve the speed once. Speed 4
            // and bonus 1 give 5, or 2.5 when slowed.
            a = (speed + add) * (slow ? 0.5f : 1.0f);
        } else {
            a = speed + add;
        }
    }
    if (MountState != eMountState::Mount) return a;
    // The ride is worked out anew from the raw figures, so the halving on foot is not applied a
    // second time. Speed 4, bonus 1 and mount speed 3 give 8, or 4 when slowed.
    float v = speed + mountSpeed + add;
    if (ObType == eObjectType::MajorCharacter &&
        (ContainsZhongDuBuff() || IsCarryWeight() || ContainsVehicleBuff() || ContainFeedBuff()))
        v *= 0.5f;
    return v;
}

bool BaseController::CheckCanAnimatorMove(engine::Vector3 target) const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__CheckCanAnimatorMove_Object_Boolean__Delegate", this, target);
    // The map's own blocks come first and stop even a state tagged passtrough; that tag only lets
    // the object through other fighters.
    if (WorldObjectHooks::IsBlock && WorldObjectHooks::IsBlock(target.x, target.z)) return false;
    if (sg && sg->ContainsTag("passtrough")) return true;
    if (!WorldObjectHooks::Fighters) return true;
    const engine::Vector3 from = Position();
    const engine::Vector3 fwd = Forward();
    for (BaseController* f : WorldObjectHooks::Fighters()) {
        // The id is compared as well as the pointer, so another entry under the same fighter id
        // does not block the object. Invalid fighters, such as dead or hidden ones, are walked
        // through.
        if (!f || f == this || f->FighterID == FighterID || !f->IsValid()) continue;
        const engine::Vector3 to = f->Position();
        engine::Vector3 d{to.x - from.x, 0, to.z - from.z};
        const float dist = std::sqrt(d.x * d.x + d.z * d.z);
        // Practically on the same spot, the direction to the other has no meaning, so the move is
        // refused. This also keeps the division by dist below away from zero.
        if (dist < 0.05f) return false;
        if (dist >= f->BodyRadius() + AnimatorHelp::AnimatorStateHelp::AnimBlockRadius) continue;
        const float fl = std::sqrt(fwd.x * fwd.x + fwd.z * fwd.z);
        // With no flat facing the angle cannot be worked out, and the fighter is passed over
        // instead of dividing by zero.
        if (fl == 0) continue;
        const float cosA = (d.x * fwd.x + d.z * fwd.z) / (dist * fl);
        // Blocks only fighters within 60 degrees of the facing, where the cosine is at least 0.5.
        // Facing along x, one at (1, 0.5) gives 1 / 1.118 = 0.89 and blocks; one at (1, 2) gives 1
        // / 2.236 = 0.45 and does not.
        if (cosA >= std::cos(60.0f * 3.14159265f / 180.0f)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- followers

bool BaseController::HasBaoBao() const {
    CORV_HOTFIX_HOOK(bool, "__BaseController__HasBaoBao_Boolean__Delegate", this);
    const IPetsPart* pets = PetsPart();
    return pets && pets->HasInitialisedBaoBao();
}

void BaseController::SpawnBaobao(int style_) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SpawnBaobao_Int32_Void__Delegate", this, style_);
    IPetsPart* pets = PetsPart();
    // The pets part may refuse a further baby. SpawnBaobaoList does not ask, since its followers
    // are spawned from a given list.
    if (!pets || !pets->CanSpanBaoBao()) return;
    ElfInfo info;
    info.SetValue(style_, 0, "", common::GameTexts::Language("PetName", std::to_string(style_)));
    pets->SpawnPet(this, eElfType::BaoBao, info);
}

void BaseController::SpawnBaobaoList(const std::vector<std::pair<int, int>>& pet) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SpawnBaobaoList_List_Void__Delegate", this, pet);
    IPetsPart* pets = PetsPart();
    if (!pets) return;
    // Each pair holds the follower id first and the style second, while SetValue takes them the
    // other way round. The names stay empty here.
    for (const auto& [followerId, style] : pet) {
        ElfInfo info;
        info.SetValue(style, followerId, "", "");
        pets->SpawnPvpPet(this, eElfType::BaoBao, info);
    }
}

void BaseController::RemoveBaobao() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveBaobao_Void__Delegate", this);
    // The second flag picks the babies and the third the magic weapons, as RemoveMagic shows, so
    // each call leaves the other group alone.
    if (IPetsPart* pets = PetsPart()) pets->ForceRemovePets(false, true, false);
}

void BaseController::AddMaigcWeapon(int avaid) {
    CORV_HOTFIX_HOOK(void, "__BaseController__AddMaigcWeapon_Int32_Void__Delegate", this, avaid);
    IPetsPart* pets = PetsPart();
    if (!pets) return;
    ElfInfo info;
    info.SetValue(avaid, 0, "", "");
    pets->SpawnPet(this, eElfType::Magic, info);
}

void BaseController::RemoveMagic() {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveMagic_Void__Delegate", this);
    if (IPetsPart* pets = PetsPart()) pets->ForceRemovePets(false, false, true);
}

void BaseController::AddNpcFollower(int npcfollowerid) {
    CORV_HOTFIX_HOOK(void, "__BaseController__AddNpcFollower_Int32_Void__Delegate", this, npcfollowerid);
    IPetsPart* pets = PetsPart();
    const T_base_npcfollowContainer* follows = LoadConfigManager::NpcFollowerContainer;
    const T_base_npcfollow* row = follows ? follows->Dict.Get(npcfollowerid) : nullptr;
    // A pets part and a follower row are both needed. A missing NPC row is no hindrance: the
    // follower is then spawned with an empty name.
    if (!pets || !row) return;
    std::string name;
    if (const T_base_npcContainer* npcs = LoadConfigManager::NpcContainer)
        if (const T_base_npc* npc = npcs->dict.Get(row->NPCID))
            name = common::GameTexts::Language("NpcName", std::to_string(npc->NPC_ID));
    ElfInfo info;
    // The follower id is stored as the entry's id, and RemoveNpcFollower is later called with the
    // same number.
    info.SetValue(row->STYLE, npcfollowerid, row->SKILLS, name);
    pets->SpawnPet(this, eElfType::NpcFollower, info);
}

void BaseController::RemoveNpcFollower(int npcfollowerid) {
    CORV_HOTFIX_HOOK(void, "__BaseController__RemoveNpcFollower_Int32_Void__Delegate", this, npcfollowerid);
    if (IPetsPart* pets = PetsPart()) pets->RemoveNpcFollower(npcfollowerid);
}
