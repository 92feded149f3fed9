/*
 * Gives one boss grave its model, name and countdown. Spawn fills in the controller and starts the
 * model load; OnLoadAssetSuccess finishes the setup by adding the head text. From then on
 * UpdateBossGraveData, called by the grave manager, shows or hides the model by distance and
 * refreshes the text. GetUpdateContent works out the time left and sets IsRemoved when none is
 * left; the manager reads that mark and calls OnLeave.
 */
#include "features/boss/views/BossGraveControllerComponent.h"

#include "common/TimerManager.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "core/data/GameConst.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/boss/views/BossGraveManagerComponent.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/effects/headwords/HeadsDisplay.h"

// Added under the main component name, because the manager finds the component again through the
// controller's MainComp. The flags are 0, so updates come from the manager's direct calls.
BossGraveControllerComponent::BossGraveControllerComponent(GeneralObjectController* controller)
    : GeneralObjectControllerComponentBase(controller, 0, ILH::GeneralComponentManager::MainCompName) {}

void BossGraveControllerComponent::Spawn(const std::string& fighterID, const T_base_monster& tbm,
                                         const T_base_scene_monster& tbsm, int64_t reviveTime) {
    CORV_HOTFIX_HOOK(void, "__BossGraveControllerComponent__Spawn_String_T_base_monster_T_base_scene_monster_Int64_Void__Delegate",
                     this, fighterID, &tbm, &tbsm, reviveTime);
    // Has to run before the model is requested, since it sets the CacheTrans that is passed to
    // CreateBaseModel.
    InitBcInfo(fighterID, tbm, tbsm, reviveTime);
    GeneralObjectController* bc = controller();
    if (!bc || !bc->characterGene) return;
    const GameConst* consts = GameConst::Current();
    engine::Ref<GeneralObjectController> self(bc);
    // The callback keeps a Ref to the controller and looks the component up again through MainOf
    // when the load ends. If the grave has gone by then, MainOf gets null and the result is
    // dropped.
    bc->characterGene->CreateBaseModel(consts ? consts->BossGraveModelID() : 0, false, bc->CacheTrans,
                                       [self](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bind) {
                                           if (auto* g = BossGraveManagerComponent::MainOf(self.get()))
                                               g->OnLoadAssetSuccess(ok, guid, std::move(go), bind);
                                       });
}

void BossGraveControllerComponent::InitBcInfo(const std::string& fighterID, const T_base_monster& tbm,
                                              const T_base_scene_monster& tbsm, int64_t reviveTime) {
    CORV_HOTFIX_HOOK(void,
                     "__BossGraveControllerComponent__InitBcInfo_String_T_base_monster_T_base_scene_monster_Int64_Void__Delegate",
                     this, fighterID, &tbm, &tbsm, reviveTime);
    GeneralObjectController* bc = controller();
    if (!bc) return;
    bc->ObType = eObjectType::ModelObj;
    bc->FighterID = fighterID;
    bc->MainObject = bc->gameObject();
    bc->CacheTrans = bc->transform();
    // In server seconds, the unit GetUpdateContent subtracts from.
    respawntm = reviveTime;
    monstername = tbsm.NAME;
    bc->InitComponents();
}

void BossGraveControllerComponent::OnLoadAssetSuccess(bool loadsuccess, int assetGuid, engine::Ref<engine::GameObject> go,
                                                      const std::string& bindpoint) {
    CORV_HOTFIX_HOOK(void, "__BossGraveControllerComponent__OnLoadAssetSuccess_Boolean_Int32_Object_String_Void__Delegate",
                     this, loadsuccess, assetGuid, go, bindpoint);
    GeneralObjectController* bc = controller();
    if (!loadsuccess || !bc) return;
    bc->CoreModel = std::move(go);
    // Shown whatever the distance; the next timed update with a known player position applies the
    // distance rule.
    bc->ShowHideCoreModel(true);
    bc->InitBaseModel();
    HeadsDisplay* heads = HeadsDisplay::Instance();
    if (heads && bc->cacheModelInfo && bc->cacheModelInfo->nameTrans)
        bc->mHeadInfoIndex = heads->AddHeadInfo_general(bc->cacheModelInfo->nameTrans->gameObject(), eObjectType::Monster,
                                                        monstername, nullptr, kHeadGroup, 0, nullptr);
    // Works out the text now, so the label is filled as soon as it exists and does not wait for
    // the next timed update.
    GetUpdateContent();
    if (heads && bc->mHeadInfoIndex >= 0) heads->UpdateHeadinfoContent_general(bc->mHeadInfoIndex, bossrelivetm, kHeadGroup);
}

void BossGraveControllerComponent::GetUpdateContent() {
    CORV_HOTFIX_HOOK(void, "__BossGraveControllerComponent__GetUpdateContent_Void__Delegate", this);
    // The server clock is in milliseconds and the division drops the part second: with respawntm
    // 1000 and a clock of 940,500, 1000 - 940 leaves 60.
    lefttm = respawntm - TimerManager::Main().GetServerMilliseconds() / 1000;
    if (lefttm > 0) {
        bossrelivetm = UIUtility::get_time(uint32_t(lefttm));
        return;
    }
    lefttm = 0;
    // Only marks the grave. The manager removes it after its loop over the graves, because erasing
    // here would change the map during that loop.
    IsRemoved = true;
}

void BossGraveControllerComponent::UpdateBossGraveData() {
    CORV_HOTFIX_HOOK(void, "__BossGraveControllerComponent__UpdateBossGraveData_Void__Delegate", this);
    const float now = engine::Time().time();
    if (now < updatetimer) return;
    // Set before the checks below, so a pass that ends early also waits a full second.
    updatetimer = now + 1.0f;
    GeneralObjectController* bc = controller();
    if (!bc) return;
    engine::Vector3 player;
    if (bc->CoreModel && BossGraveManagerComponent::MainPlayerPos && BossGraveManagerComponent::MainPlayerPos(player)) {
        const engine::Vector3 p = bc->transform()->position();
        const float dx = p.x - player.x, dz = p.z - player.z;
        // Height is ignored. An offset of 6 and 8 gives 36 + 64 = 100 and still shows the model; 6
        // and 9 gives 117 and hides it. Without a player position the model stays as it was.
        bc->ShowHideCoreModel(dx * dx + dz * dz <= kShowSqrDistance);
    }
    const bool hidden = bc->CoreModel && !bc->CoreModel->activeSelf();
    // Tested after the distance step, so a grave that has just come into range gets a current text
    // in the same pass.
    if (bc->mHeadInfoIndex < 0 || hidden) return;
    GetUpdateContent();
    if (HeadsDisplay* heads = HeadsDisplay::Instance())
        heads->UpdateHeadinfoContent_general(bc->mHeadInfoIndex, bossrelivetm, kHeadGroup);
}

void BossGraveControllerComponent::OnLeave() {
    CORV_HOTFIX_HOOK(void, "__BossGraveControllerComponent__OnLeave_Void__Delegate", this);
    GeneralObjectController* bc = controller();
    if (!bc) return;
    if (HeadsDisplay* heads = HeadsDisplay::Instance()) heads->RemoveHeadInfo_general(bc->mHeadInfoIndex, kHeadGroup);
    // With the index at -1, UpdateBossGraveData no longer writes to a head text that has been
    // removed.
    bc->mHeadInfoIndex = -1;
    bc->RemoveFromScene();
}
