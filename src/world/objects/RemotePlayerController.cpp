#include "world/objects/RemotePlayerController.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_item.h"
#include "hotfix/Hook.h"

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EntityManager.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/PhotoModeLinks.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/objects/PartnerManager.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"
#include "world/scene/MapManager.h"
#include "world/scene/TerrainWorldManager.h"

CORV_TYPE(RemotePlayerController, MovCharacterController);

namespace {
constexpr int kModelChildRoom = 4;  // the body, and what the world hangs on the player beside it
}  // namespace

void AttributeInfo::SetPlayerAttribValue(::RemotePlayerInfo* playerInfo) {
    CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetPlayerAttribValue_RemotePlayerInfo_Void__Delegate", this, playerInfo);
    RemotePlayerInfo = playerInfo;
    mBaseAttrib = playerInfo;
    AttributeChange(playerInfo);
}

int RemotePlayerController::DisplayLimit() {
    CORV_HOTFIX_HOOK(int, "__RemotePlayerController__DisplayLimit_Int32__Delegate", nullptr);
    return DisplayLimitOf ? DisplayLimitOf() : kDefaultDisplayLimit;
}

void RemotePlayerController::Spawn(std::shared_ptr<RemotePlayerInfo> record) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__Spawn_RemotePlayerInfo_Void__Delegate", this, record);
    if (!record) return;
    FighterID = record->fighterId;
    ObType = eObjectType::RemoteCharacter;
    career = record->CAREER;
    sex = int(record->sex);
    MainObject = gameObject();
    CacheTrans = transform();
    // Room for the body from the start: a player first shown (crossing the display limit)
    // takes its model without growing its child list.
    CacheTrans->ReserveChildren(kModelChildRoom);
    allianceType = AllianceType::Neutrality;
    SetPosOnGround(float(record->posX), float(record->posY));
    SetRotation(float(record->dirction));
    InitComponents();
    // Without a model (beyond the display limit, or still loading) or with a model without an
    // animator the state graph still runs: the player walks the server's paths all the same.
    if (!AnimState) AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    // The object reads the held record itself: its buffs, sleep and look follow the server.
    ownAttr = record;
    if (components && components->attr) components->attr->SetPlayerAttribValue(record.get());
    if (WorldObjectHooks::AddSkillBuff)
        for (int32_t id : record->ShowBuffList) WorldObjectHooks::AddSkillBuff(*this, id);
    IsInitial = true;
    IsLeaveHide = false;
    LoadModel();
}

RemotePlayerInfo* RemotePlayerController::info() const {
    CORV_HOTFIX_HOOK(RemotePlayerInfo*, "__RemotePlayerController__get_info_RemotePlayerInfo__Delegate", this);
    return components && components->attr ? components->attr->RemotePlayerInfo : nullptr;
}

::AllianceType RemotePlayerController::AllianceType() const {
    CORV_HOTFIX_HOOK(::AllianceType, "__RemotePlayerController__get_AllianceType_AllianceType__Delegate", this);
    const RemotePlayerInfo* record = info();
    if (ObType == eObjectType::RemoteCharacter && record && record->jieBiaoState == 1) return ::AllianceType::Frat;
    return BaseController::AllianceType();
}

void RemotePlayerController::RefreshRemotePlayerInfo(RemotePlayerInfo* p) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__RefreshRemotePlayerInfo_RemotePlayerInfo_Void__Delegate", this, p);
    if (!p) return;
    if (p->posX >= 0 && p->posY >= 0) {
        EnterShow(uint32_t(p->posX), uint32_t(p->posY), p->dirction);
    } else {
        // A negative map position would wrap to a place far off the map: the player comes back
        // into view where it stands instead.
        engine::LogError(fmt::format("remote player {} refreshed at ({},{}), outside the map: kept where it stands",
                                     FighterID, p->posX, p->posY));
        const engine::Vector3 at = Position();
        EnterShow(uint32_t(std::max(0.0f, at.x * 25.0f) + 0.5f), uint32_t(std::max(0.0f, at.z * 25.0f) + 0.5f),
                  p->dirction);
    }
    if (p->Max_HP <= 0) p->Max_HP = p->HP;
    if (components && components->attr) components->attr->AttributeChange(p);
    UpdateRemotePlayerNob(p);
}

void RemotePlayerController::UpdateRemotePlayerNob(RemotePlayerInfo* record) {
    // Nothing of its own: the place where a downloaded script adds work after every refresh.
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__UpdateRemotePlayerNob_RemotePlayerInfo_Void__Delegate", this,
                     record);
}

void RemotePlayerController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__UpdateController_Void__Delegate", this);
    if (!IsInitial) return;
    MovCharacterController::UpdateController();
    UpdateHeight(0.2f, 0);
}

void RemotePlayerController::OnRemoteDead() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__OnRemoteDead_Void__Delegate", this);
    OnDeath(1, 0, "");
}

void RemotePlayerController::StartFishing() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__StartFishing_Void__Delegate", this);
    if (!isSpawnedModel) return;
    if (const TerrainWorldManager* terrain = TerrainWorldManager::Instance())
        if (engine::Ref<engine::Transform> target = terrain->GetFishLookAtTager(Position()))
            LookAtTargePos(target->position());
    MovCharacterController::StartFishing();
}

void RemotePlayerController::FishingLaGan() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__FishingLaGan_Void__Delegate", this);
    if (isSpawnedModel) MovCharacterController::FishingLaGan();
}

void RemotePlayerController::FishSuccess() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__FishSuccess_Void__Delegate", this);
    if (isSpawnedModel) MovCharacterController::FishSuccess();
}

void RemotePlayerController::FishFailed() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__FishFailed_Void__Delegate", this);
    if (isSpawnedModel) MovCharacterController::FishFailed();
}

void RemotePlayerController::StartSwimming() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__StartSwimming_Void__Delegate", this);
    if (isSpawnedModel) MovCharacterController::StartSwimming();
}

void RemotePlayerController::StopSwimming() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__StopSwimming_Void__Delegate", this);
    if (isSpawnedModel) MovCharacterController::StopSwimming();
}

void RemotePlayerController::ShowGlove() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ShowGlove_Void__Delegate", this);
    if (!cacheModelInfo || IsSheildHide || !isSpawnedModel) return;
    // The key the glove feature writes for the main player's role.
    const RoleInfo* role = PlayerManager::characterInfo;
    // Written into a buffer of its own: every model built reads it.
    char key[40];
    const auto end = role ? fmt::format_to_n(key, sizeof key, "{}_glove_alleffect", role->cid).out : key;
    const bool hideAll = role && engine::Settings::GetInt(std::string_view(key, size_t(end - key)), 0) == 1;
    cacheModelInfo->ShowPart("gloveleft", !hideAll);
    cacheModelInfo->ShowPart("gloveright", !hideAll);
}

void RemotePlayerController::StopFishing() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__StopFishing_Void__Delegate", this);
    if (isSpawnedModel) MovCharacterController::StopFishing();
}

void RemotePlayerController::StopFishing2() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__StopFishing2_Void__Delegate", this);
    if (isSpawnedModel) MovCharacterController::StopFishing2();
}

void RemotePlayerController::FishingPaoGan() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__FishingPaoGan_Void__Delegate", this);
    if (isSpawnedModel) MovCharacterController::FishingPaoGan();
}

void RemotePlayerController::OnRemoteRelive(int32_t posX, int32_t posY) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__OnRemoteRelive_Int32_Int32_Void__Delegate", this, posX, posY);
    BaseRelive();
    if (RemotePlayerInfo* p = info()) {
        p->posX = posX;
        p->posY = posY;
    }
    SetPosOnGround(float(posX), float(posY));
    RefreshShiedShow();
}

void RemotePlayerController::SwitchSleep_ShengDian(bool isSleeping, int bedID) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__SwitchSleep_ShengDian_Boolean_Int32_Void__Delegate", this,
                     isSleeping, bedID);
    if (RemotePlayerInfo* p = info()) {
        p->sleeping = isSleeping;
        p->bedId = bedID;
    }
    if (isSpawnedModel) MovCharacterController::SwitchSleep_ShengDian(isSleeping, bedID);
}

void RemotePlayerController::InitSleep() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__InitSleep_Void__Delegate", this);
    const RemotePlayerInfo* p = info();
    if (!p || !p->sleeping) return;
    engine::Ref<BaseController> self(this);
    TimerManager::Main().doOnce(300, common::Action([self] { ResumeSleep(self); }));
}

void RemotePlayerController::ResumeSleep(engine::Ref<BaseController> self) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ResumeSleep_BaseController_Void__Delegate", nullptr, self);
    auto* rp = dynamic_cast<RemotePlayerController*>(self.get());
    const RemotePlayerInfo* p = rp ? rp->info() : nullptr;
    if (!p || !rp->IsInitial || !rp->isSpawnedModel || !p->sleeping) return;
    rp->MovCharacterController::SwitchSleep_ShengDian(true, p->bedId);
}

void RemotePlayerController::SpawnSpecial(const BaseAttrInfo& role) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__SpawnSpecial_BaseAttrInfo_Void__Delegate", this, role);
    SkillModel = true;
    ObType = eObjectType::RemoteCharacter;
    // A copy has no fighter id of its own and is registered nowhere.
    career = role.CAREER;
    sex = static_cast<int>(role.sex);
    MainObject = gameObject();
    CacheTrans = transform();
    // Room for the body from the start: a player first shown (crossing the display limit)
    // takes its model without growing its child list.
    CacheTrans->ReserveChildren(kModelChildRoom);
    allianceType = AllianceType::Neutrality;
    const MapManager* maps = MapManager::Instance();
    CacheTrans->SetLocalEulerAngles({0, maps ? maps->GetMapRoleAngle() : 0.0f, 0});
    InitComponents();
    // Dressed as the main player is: its career, worn equipment and fashions.
    std::shared_ptr<RemotePlayerInfo> look = ChangeToRemoterInfo();
    ownAttr = look;
    if (components && components->attr) components->attr->SetPlayerAttribValue(look.get());
    if (!characterGene) return;
    engine::Ref<BaseController> self(this);
    characterGene->CreatePlayerByJobAndSex(
        career, sex, false, CacheTrans, [self](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
            auto* rp = dynamic_cast<RemotePlayerController*>(self.get());
            if (rp) rp->OnLoadSpecialalAssetSuccess(ok, id, std::move(model), bind);
        });
}

std::shared_ptr<RemotePlayerInfo> RemotePlayerController::ChangeToRemoterInfo() const {
    CORV_HOTFIX_HOOK(std::shared_ptr<RemotePlayerInfo>,
                     "__RemotePlayerController__ChangeToRemoterInfo_RemotePlayerInfo__Delegate", this);
    auto look = std::make_shared<RemotePlayerInfo>();
    look->Faker = true;
    look->CAREER = career;
    if (!EquipModelMgr::GetMainPlayerLookSources) return look;
    const MainPlayerLookSources src = EquipModelMgr::GetMainPlayerLookSources();
    const T_base_itemContainer* items = LoadConfigManager::ItemContainer;
    for (int id : src.equippedItemIds)
        if (items && items->dict.Get(std::to_string(id))) look->equips.push_back(id);
    // The worn body fashions only (types 1 to 4).
    for (size_t i = 0; i < 4; ++i)
        if (src.equipFashionId[i] > 0) look->fashions.push_back(src.equipFashionId[i]);
    return look;
}

void RemotePlayerController::OnLoadSpecialalAssetSuccess(bool loadsuccess, int assetId,
                                                         engine::Ref<engine::GameObject> model,
                                                         const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void,
                     "__RemotePlayerController__OnLoadSpecialalAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loadsuccess, assetId, model, bindPoint);
    if (!loadsuccess || !model) {
        engine::LogWarningF("show model {}: its model did not load", FighterID);
        return;
    }
    // A show copy stays outside the display limit: no slot, no model count.
    CoreModel = std::move(model);
    IsInitial = true;
    IsLeaveHide = false;
    isSpawnedModel = true;
    AddParticleShadow(1.0f);
    ModelReadyInit();
    if (components && components->equipModelMgr) components->equipModelMgr->Init();
    WhenSpawned();
    if (sg) sg->GoToState("idle", nullptr);
}

void RemotePlayerController::WhenSpawned() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__WhenSpawned_Void__Delegate", this);
    if (characterGene)
        if (engine::Ref<engine::GameObject> root = characterGene->baseModel()) root->SetActive(true);
    if (components && components->buffmgr) components->buffmgr->EnterAlBuff();
    // A partner of this player that came first gets its master now.
    if (PartnerManager* partners = PartnerManager::Instance()) partners->SetPartnerParent(this);
    if (const RemotePlayerInfo* p = info(); p && p->mountState > 0) ShowMount(false);
}

void RemotePlayerController::ChangeCloth(int style) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ChangeCloth_Int32_Void__Delegate", this, style);
    if (components && components->equipModelMgr) components->equipModelMgr->ChangeCloth(style);
}

void RemotePlayerController::ChangeToufa(int style, bool isRecordActive) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ChangeToufa_Int32_Boolean_Void__Delegate", this, style,
                     isRecordActive);
    if (components && components->equipModelMgr) components->equipModelMgr->ChangeToufa(style, isRecordActive);
}

void RemotePlayerController::ChangeWeapon(int leftStyle, int rightStyle) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ChangeWeapon_Int32_Int32_Void__Delegate", this, leftStyle,
                     rightStyle);
    if (components && components->equipModelMgr) components->equipModelMgr->ChangeWeapon(leftStyle, rightStyle);
}

void RemotePlayerController::LoadModel() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__LoadModel_Void__Delegate", this);
    if (isLoadingModel || isSpawnedModel || left) return;
    isLoadingModel = true;
    waitingForSlot = true;
    unloadAfterBuild = false;
    Update();  // the slot may be free now
}

void RemotePlayerController::Update() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__Update_Void__Delegate", this);
    if (!waitingForSlot) return;
    if (!LoadingFightID.empty() || currentModelCount >= DisplayLimit()) return;
    StartBuild();
}

void RemotePlayerController::StartBuild() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__StartBuild_Void__Delegate", this);
    waitingForSlot = false;
    LoadingFightID = FighterID;
    if (!characterGene) return;
    engine::Ref<BaseController> self(this);
    characterGene->CreatePlayerByJobAndSex(
        career, sex, false, CacheTrans, [self](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
            if (auto* rp = dynamic_cast<RemotePlayerController*>(self.get())) rp->OnLoadAssetSuccess(ok, id, std::move(model), bind);
        });
}

void RemotePlayerController::ReleaseSlot() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ReleaseSlot_Void__Delegate", this);
    if (LoadingFightID == FighterID) LoadingFightID.clear();
}

void RemotePlayerController::OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate", this, ok,
                     assetId, model, bindPoint);
    if (left) return;
    if (!ok || !model) {
        engine::LogWarningF("remote player {}: its model did not load", FighterID);
        isLoadingModel = false;
        ReleaseSlot();
        return;
    }
    CoreModel = std::move(model);
    ++currentModelCount;
    isSpawnedModel = true;
    isLoadingModel = false;
    ReleaseSlot();
    AddParticleShadow(1.0f);
    ModelReadyInit();
    // Dressed from its record: equipment, fashion and the display settings.
    if (components && components->equipModelMgr) components->equipModelMgr->Init();
    if (components && components->health) components->health->UpdateUI(0);
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    // A walk the server relayed before the model came goes on.
    auto* loco = components ? dynamic_cast<Locomotor*>(components->locomotor.get()) : nullptr;
    if (loco && loco->IsAutoMove())
        loco->GotoRunstate();
    else if (sg)
        sg->GoToState("idle", nullptr);
    if (unloadAfterBuild) {
        unloadAfterBuild = false;
        TearDownModel();
        return;
    }
    // Shows the body, re-enters the buffs, binds a partner that came first and shows the mount.
    WhenSpawned();
    // A player who came with no hit points lies dead (unless asleep in its bed). An offline
    // sleeper's record carries no hit points at all: it is asleep, never dead.
    const bool asleep = ObState == ObjectState::Sleep || (info() && info()->sleeping);
    const bool offlineSleeper = IsOfflineBed && IsOfflineBed(FighterID);
    if (BaseAttr() && BaseAttr()->HP <= 0 && !offlineSleeper) IsDead = true;
    if (IsDead && !asleep) OnRemoteDead();
    InitSwim();
    // A player who appears during photo mode follows the panel's passers-by setting.
    if (MainCharacter && MainCharacter->_isPhoto) HideSlefAndMount(PhotoModeLinks::Shown(PhotoModeLinks::kPasserby));
    // A cloaked player's body stays hidden on a model built while the buff is on.
    if (ContainsCloakingBuff() && cacheModelInfo) cacheModelInfo->ShowBody(false);
    InitOfflineBed();
    InitSleep();
    ShowGlove();
}

void RemotePlayerController::InitOfflineBed() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__InitOfflineBed_Void__Delegate", this);
    const RemotePlayerInfo* p = info();
    if (!IsOfflineBed || !IsOfflineBed(FighterID) || !p || !IsInitial || !isSpawnedModel) return;
    // The record's bed id names a bed model; one no bed row shows lies on the common bed.
    const auto* table = LoadConfigManager::BedContainer;
    bool known = false;
    if (table)
        for (const T_base_bed& row : table->list)
            if (row.MODEL_ID == p->bedId) {
                known = true;
                break;
            }
    ShowBed(known ? p->bedId : kDefaultBedModel);
}

void RemotePlayerController::ControlRemoteEquipShow() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ControlRemoteEquipShow_Void__Delegate", this);
    if (IsCompInitialed_get() && components && components->equipModelMgr) components->equipModelMgr->RefreshEquips();
}

void RemotePlayerController::ControlRemotePartner(bool show) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ControlRemotePartner_Boolean_Void__Delegate", this, show);
    BaseController* partner = components ? components->partner.get() : nullptr;
    if (!partner) return;
    if (show)
        partner->OnShieldStateExit();
    else
        partner->OnShiedStateEnter();
}

void RemotePlayerController::ChangePlayerSkillSpeed(float speed) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ChangePlayerSkillSpeed_Single_Void__Delegate", this, speed);
    SetAnimatorSpeed(speed);
    if (EntityManager* em = EntityManager::Current()) em->ChangePlayerSkillEffectPlaySpeed(GUID, speed);
}

void RemotePlayerController::ResetUnLoad() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__ResetUnLoad_Void__Delegate", this);
    ReleaseSlot();
    if (isSpawnedModel && !SkillModel) --currentModelCount;
    isSpawnedModel = false;
    isLoadingModel = false;
    waitingForSlot = false;
}

void RemotePlayerController::TearDownModel() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__TearDownModel_Void__Delegate", this);
    ResetUnLoad();
    RemoveSkillEffect();
    RemoveShadow();
    RemoveSelectRingIfOnMe();
    if (WorldObjectHooks::RemoveModelHeadEntries) WorldObjectHooks::RemoveModelHeadEntries(*this);
    // A shown bed goes with the body.
    if (auto* bed = components ? dynamic_cast<IBedPart*>(components->bedMgr.get()) : nullptr) bed->CloseBed();
    // The look forgets what it put on, so the next body is dressed in every part again.
    if (components && components->equipModelMgr) components->equipModelMgr->Reset();
    // The animator helper lets go of the old body (emptied, as a model-less player keeps one)
    // and no state waits for it.
    if (AnimState) {
        AnimState->Dispose();
        AnimState->isIdleTypeParam = true;
    }
    if (sg) sg->preEnterStateName.clear();
    if (characterGene) characterGene->Clear();
    // The body went back to the model cache with the parts (inactive, under the cache's root):
    // the next walker of that look takes it instead of building one. One still under this
    // player (nothing cached it) is destroyed with the model.
    if (CoreModel && CoreModel->transform()->IsChildOf(*transform())) engine::Destroy(CoreModel);
    CoreModel = {};
    cacheModelInfo.reset();
}

void RemotePlayerController::UnLoadModel() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__UnLoadModel_Void__Delegate", this);
    if (waitingForSlot) {
        // Only waiting: the request is dropped.
        waitingForSlot = false;
        isLoadingModel = false;
        return;
    }
    if (!isSpawnedModel && !isLoadingModel) return;
    if (isLoadingModel && !isSpawnedModel) {
        unloadAfterBuild = true;  // being built: torn down when it arrives
        return;
    }
    TearDownModel();
}

bool RemotePlayerController::OnShiedStateEnter() {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerController__OnShiedStateEnter_Boolean__Delegate", this);
    IsSheildHide = true;
    UnLoadModel();
    // Hidden beyond the display limit, it is shown again once it comes near: its body is made
    // ready now, not in the frame it is first shown.
    CharacterGene::PrepareBody(career, sex);
    return true;
}

bool RemotePlayerController::OnShieldStateExit() {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerController__OnShieldStateExit_Boolean__Delegate", this);
    IsSheildHide = false;
    LoadModel();
    return true;
}

void RemotePlayerController::OnLeave() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__OnLeave_Void__Delegate", this);
    if (left) return;
    ResetUnLoad();
    left = true;
    // A rider's raised name anchor goes back to the model cache with the body: lowered first.
    UpDownNameTrans(false);
    RemoveSkillEffect();
    if (components && components->equipModelMgr) components->equipModelMgr->ClearEquipRecord();
    RemoveFromScene();
}

void RemotePlayerController::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerController__OnDestroy_Void__Delegate", this);
    // Destroyed by any other path (a scene unload, a replaced object): the slot and the model
    // count are given back too, or the display limit would shrink for good.
    if (!left) {
        left = true;
        ResetUnLoad();
    }
    MovCharacterController::OnDestroy();
}
