#include "world/objects/RemotePlayerController.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/StateGraphInstance.h"

CORV_TYPE(RemotePlayerController, MovCharacterController);

int RemotePlayerController::DisplayLimit() {
    return DisplayLimitOf ? DisplayLimitOf() : kDefaultDisplayLimit;
}

void RemotePlayerController::Spawn(const std::string& fighterId, int careerOf, int sexOf, int32_t posX, int32_t posY,
                                   int32_t direction) {
    FighterID = fighterId;
    ObType = eObjectType::RemoteCharacter;
    career = careerOf;
    sex = sexOf;
    MainObject = gameObject();
    CacheTrans = transform();
    allianceType = AllianceType::Neutrality;
    SetPosOnGround(float(posX), float(posY));
    SetRotation(float(direction));
    InitComponents();
    IsInitial = true;
    IsLeaveHide = false;
    LoadModel();
}

void RemotePlayerController::SpawnSpecial(const BaseAttrInfo& role) {
    SkillModel = true;
    ObType = eObjectType::RemoteCharacter;
    ownAttr = role.Clone();
    FighterID = "skillmodel_" + ownAttr->fighterId;
    career = ownAttr->CAREER;
    sex = static_cast<int>(ownAttr->sex);
    MainObject = gameObject();
    CacheTrans = transform();
    allianceType = AllianceType::Neutrality;
    InitComponents();
    if (components && components->attr) components->attr->mBaseAttrib = ownAttr.get();
    IsInitial = true;
    IsLeaveHide = false;
    if (!characterGene) return;
    engine::Ref<BaseController> self(this);
    characterGene->CreatePlayerByJobAndSex(
        career, sex, false, CacheTrans, [self](bool ok, int, engine::Ref<engine::GameObject> model, const std::string&) {
            auto* rp = dynamic_cast<RemotePlayerController*>(self.get());
            if (!rp) return;
            if (!ok || !model) {
                engine::LogWarningF("show model {}: its model did not load", rp->FighterID);
                return;
            }
            rp->CoreModel = std::move(model);
            rp->ModelReadyInit();
            if (rp->sg) rp->sg->GoToState("idle", nullptr);
        });
}

void RemotePlayerController::LoadModel() {
    if (isLoadingModel || isSpawnedModel || left) return;
    isLoadingModel = true;
    waitingForSlot = true;
    unloadAfterBuild = false;
    Update();  // the slot may be free now
}

void RemotePlayerController::Update() {
    if (!waitingForSlot) return;
    if (!LoadingFightID.empty() || currentModelCount >= DisplayLimit()) return;
    StartBuild();
}

void RemotePlayerController::StartBuild() {
    waitingForSlot = false;
    LoadingFightID = FighterID;
    if (!characterGene) return;
    engine::Ref<BaseController> self(this);
    characterGene->CreatePlayerByJobAndSex(
        career, sex, false, CacheTrans, [self](bool ok, int, engine::Ref<engine::GameObject> model, const std::string&) {
            if (auto* rp = dynamic_cast<RemotePlayerController*>(self.get())) rp->OnLoadAssetSuccess(ok, std::move(model));
        });
}

void RemotePlayerController::ReleaseSlot() {
    if (LoadingFightID == FighterID) LoadingFightID.clear();
}

void RemotePlayerController::OnLoadAssetSuccess(bool ok, engine::Ref<engine::GameObject> model) {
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
    ModelReadyInit();
    // Dressed from its record: equipment, fashion and the display settings.
    if (components && components->equipModelMgr) components->equipModelMgr->Init();
    if (components && components->health) components->health->UpdateUI(0);
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    if (sg) sg->GoToState("idle", nullptr);
    if (unloadAfterBuild) {
        unloadAfterBuild = false;
        TearDownModel();
    }
}

void RemotePlayerController::ResetUnLoad() {
    ReleaseSlot();
    if (isSpawnedModel) --currentModelCount;
    isSpawnedModel = false;
    isLoadingModel = false;
    waitingForSlot = false;
}

void RemotePlayerController::TearDownModel() {
    ResetUnLoad();
    RemoveSkillEffect();
    RemoveShadow();
    RemoveSelectRingIfOnMe();
    if (WorldObjectHooks::RemoveHeadEntries) WorldObjectHooks::RemoveHeadEntries(*this);
    if (characterGene) characterGene->Clear();
    if (CoreModel) engine::Destroy(CoreModel);
    CoreModel = {};
    cacheModelInfo.reset();
}

void RemotePlayerController::UnLoadModel() {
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
    IsSheildHide = true;
    UnLoadModel();
    return true;
}

bool RemotePlayerController::OnShieldStateExit() {
    IsSheildHide = false;
    LoadModel();
    return true;
}

void RemotePlayerController::OnLeave() {
    if (left) return;
    ResetUnLoad();
    left = true;
    RemoveSkillEffect();
    if (components && components->equipModelMgr) components->equipModelMgr->ClearEquipRecord();
    RemoveFromScene();
}

void RemotePlayerController::OnDestroy() {
    // Destroyed by any other path (a scene unload, a replaced object): the slot and the model
    // count are given back too, or the display limit would shrink for good.
    if (!left) {
        left = true;
        ResetUnLoad();
    }
    MovCharacterController::OnDestroy();
}
