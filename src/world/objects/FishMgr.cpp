/*
 * Runs the props of a fishing fighter: bench, rod line, caught fish and, for the main player, the
 * exchange of weapon and rod. InitFishGameObject takes the transforms from the loaded rod model,
 * StartFinish sets up the line, the rod and the bench, FishingLaGan hangs a fish on the hook, and
 * EndRun clears up. Bench and fish load through callbacks, so each has an id, where 0 means none,
 * before it has an object. Callbacks and the closing routine hold a weak reference to life_ and
 * stop once it has expired.
 */
#include "world/objects/FishMgr.h"

#include <algorithm>
#include <string>

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesEquipment.h"
#include "features/equip/EquipConst.h"
#include "hotfix/Hook.h"
#include "world/effects/TimeScaleController.h"
#include "world/entity/EntityManager.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/controller/BuffMgr.h"

namespace {

// Callers check for null; without the constants the bench and fish model ids fall back to 0.
const GameConst* Values() { return GameServices::GameConst; }

// The equipment position of an item from its base equip score and sub type; 0 when worn nowhere.
int32_t PositionOf(BagItem& item) {
    return item.ItemConfig ? EquipConst::GetEquipPosBySubType(item.GetBaseEquipScore(), item.ItemConfig->SUB_TYPE) : 0;
}

}  // namespace

FishMgr::~FishMgr() = default;

bool FishMgr::IsMainPlayer() const {
    CORV_HOTFIX_HOOK(bool, "__FishMgr__IsMainPlayer_Boolean__Delegate", this);
    return controller && controller->ObType == eObjectType::MajorCharacter;
}

// The model id of the whole rod doubles as its buff id. While the buff is on, StartFinish sends no
// request to put the rod on.
bool FishMgr::HasWholeFishingBuff() const {
    CORV_HOTFIX_HOOK(bool, "__FishMgr__HasWholeFishingBuff_Boolean__Delegate", this);
    const GameConst* gc = Values();
    return gc && controller && controller->components && controller->components->buffmgr &&
           controller->components->buffmgr->ContainsBuff(gc->FishWholeGrodModelID());
}

// Zeroes the caller's id even when there is no entity manager, so a repeated call does nothing.
// With bechId 37 the first call destroys model 37 and leaves 0, and the second returns at once.
void FishMgr::DestroyEntity(int& id) {
    CORV_HOTFIX_HOOK(void, "__FishMgr__DestroyEntity_Int32_Void__Delegate", this, id);
    if (id == 0) return;
    if (EntityManager* em = EntityManager::Current()) em->DestroyModel(id);
    id = 0;
}

// Accepts only models with "fish" in their name. The hook is searched on the fighter's body while
// it is still unset; later calls just show it again, except on Success or Fail, when the run is
// already closing.
void FishMgr::InitFishGameObject(engine::Ref<engine::GameObject> model) {
    CORV_HOTFIX_HOOK(void, "__FishMgr__InitFishGameObject_GameObject_Void__Delegate", this, model);
    if (!model || model->name().find("fish") == std::string::npos || !controller) return;
    if (!fishHookMountTrm) {
        if (controller->CoreModel) fishHookMountTrm = controller->CoreModel->transform()->Find("yugou");
    } else {
        const eFishStep step = controller->CurFishStep();
        if (step != eFishStep::Success && step != eFishStep::Fail) fishHookMountTrm->gameObject()->SetActive(true);
    }
    fishRodObj = model;
    finshLinRopeTrm = model->transform()->Find("fishingrod/Rope");
    if (finshLinRopeTrm) finshLindEndTrm = finshLinRopeTrm->Find("Rope_End");
    // FishingLaGan and CloseFish do nothing until this flag is set.
    isCanFsish = true;
}

void FishMgr::StartFinish() {
    CORV_HOTFIX_HOOK(void, "__FishMgr__StartFinish_Void__Delegate", this);
    if (!controller) return;
    if (fishRodObj) {
        const eFishStep step = controller->CurFishStep();
        if (step == eFishStep::Success || step == eFishStep::Fail)
            engine::SharedRoutineRunner().StartCoroutine(FishSucceedOrFail(life_, this, step));
        // The line hangs on the hook only in the Fishing state; in any other it goes back to its
        // rest position on the rod.
        ShowHideFishLine(controller->ObState == ObjectState::Fishing);
        isCanFsish = true;
    }
    // The bag consulted is the local player's, whoever fishes.
    BagPacks& bag = BagPacks::Instance();
    // A rod already worn needs no request, only its bag id for later.
    if (const BagItemPtr worn = bag.GetFishEquipmentItem()) {
        isCanFsish = true;
        fishRodBagID = worn->PlayerBackpackID;
    } else if (IsMainPlayer()) {
        if (const BagItemPtr rod = bag.GetBagItemByItemId()) {
            // Both -1 and 0 mean that there is no position to put the rod on.
            const int32_t pos = PositionOf(*rod);
            if (pos != -1 && pos != 0) {
                fishRodBagID = rod->PlayerBackpackID;
                // Remembered before the request is sent, so that EndRun can put this weapon back
                // on.
                weaponBagitem = bag.GetWeaponBagItem();
                if (!HasWholeFishingBuff()) CServicesEquipment::SendEquipmentPutOn(rod->PlayerBackpackID, pos, 0);
            }
            isCanFsish = true;
        }
    }
    CreateBeach();
}

void FishMgr::CreateBeach() {
    CORV_HOTFIX_HOOK(void, "__FishMgr__CreateBeach_Void__Delegate", this);
    if (!controller) return;
    // Three cases: no id asks for a bench, an id with an object moves the existing bench to the
    // fighter, and an id without an object means the bench is still loading and its callback will
    // place it.
    if (bechId == 0) {
        const GameConst* gc = Values();
        std::weak_ptr<int> life = life_;
        bechId = CreateBechModel(gc ? gc->FishBenchID() : 0, false, controller->Position(),
                                 [this, life](engine::Ref<engine::GameObject> bench) {
                                     // Checked before any member is touched, since the captured
                                     // pointer may outlive the manager. The token expires when the
                                     // manager is destroyed or when Clear replaces it.
                                     if (life.expired()) return;
                                     bechObj = bench;
                                     SetBechPostion(bench);
                                 });
    } else if (bechObj) {
        SetBechPostion(bechObj);
    }
}

// Serves both the bench and the fish. Returns the spawned entity's id, or 0 when the model has no
// table row or there is no entity manager; the loaded callback runs only for a model that really
// arrived.
int FishMgr::CreateBechModel(int32_t modelId, bool isUi, engine::Vector3 position,
                             std::function<void(engine::Ref<engine::GameObject>)> loaded) {
    CORV_HOTFIX_HOOK(int, "__FishMgr__CreateBechModel_Int32_Boolean_Object_Action_Int32__Delegate", this, modelId, isUi,
                     position, loaded);
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    if (!table || !table->dic.Get(modelId)) {
        engine::LogError("!!! ChangePart error - no model " + std::to_string(modelId));
        return 0;
    }
    EntityManager* em = EntityManager::Current();
    if (!em) return 0;
    auto data = std::make_shared<ModelData>();
    data->ModelID = modelId;
    data->IsQorxModel = isUi;
    data->EntityShowType = eEntityModelShowType::UsePosition;
    data->LocalPosition = position;
    data->LoadAssetSuccessCallBack = [loaded = std::move(loaded)](bool ok, int, engine::Ref<engine::GameObject> model,
                                                                  const std::string&) {
        if (ok && model && loaded) loaded(std::move(model));
    };
    data->ModelType = eModelType::Item;
    return em->SpawnModel(std::move(data));
}

void FishMgr::SetBechPostion(engine::Ref<engine::GameObject> bench) {
    CORV_HOTFIX_HOOK(void, "__FishMgr__SetBechPostion_GameObject_Void__Delegate", this, bench);
    if (!bench || !controller) return;
    bench->SetActive(true);
    bench->transform()->SetPosition(controller->Position());
    bench->transform()->SetEulerAngles(controller->transform()->eulerAngles());
}

void FishMgr::FishingLaGan(bool success) {
    CORV_HOTFIX_HOOK(void, "__FishMgr__FishingLaGan_Boolean_Void__Delegate", this, success);
    // A nonzero fishid means a fish is already loading or hanging, so a second successful pull
    // brings no other.
    if (!isCanFsish || !success || fishid != 0 || !controller) return;
    const GameConst* gc = Values();
    std::weak_ptr<int> life = life_;
    fishid = CreateBechModel(gc ? gc->FishID() : 0, false, controller->Position(),
                             [this, life](engine::Ref<engine::GameObject> fish) {
                                 if (life.expired()) return;
                                 fish->SetActive(true);
                                 if (engine::Ref<engine::Animator> anim = fish->GetComponent<engine::Animator>())
                                     anim->SetInteger("Action", 10);
                                 SetFishPartern(fish->transform());
                             });
}

void FishMgr::SetFishPartern(engine::Ref<engine::Transform> fish) {
    CORV_HOTFIX_HOOK(void, "__FishMgr__SetFishPartern_Object_Void__Delegate", this, fish);
    // Without a hook the fish stays where it was spawned, at the fighter's position.
    if (!fish || !fishHookMountTrm) return;
    fish->SetParent(fishHookMountTrm);
    // Cleared after the change of parent, so the fish takes exactly the hook's place and rotation.
    fish->SetLocalPosition({});
    fish->SetLocalRotation(engine::Quaternion::identity());
}

// Moves the free end of the rope rather than hiding anything: shown, it sits on the hook; hidden,
// it returns to the rope at its rest offset. Rope and end are active afterwards in both cases. All
// three transforms must be known, otherwise nothing changes.
void FishMgr::ShowHideFishLine(bool show) {
    CORV_HOTFIX_HOOK(void, "__FishMgr__ShowHideFishLine_Boolean_Void__Delegate", this, show);
    if (!fishHookMountTrm || !finshLindEndTrm || !finshLinRopeTrm) return;
    if (show) {
        finshLindEndTrm->SetParent(fishHookMountTrm);
        finshLindEndTrm->SetLocalPosition({});
    } else {
        finshLindEndTrm->SetParent(finshLinRopeTrm);
        finshLindEndTrm->SetLocalPosition({kRopeRestX, kRopeRestY, kRopeRestZ});
    }
    finshLindEndTrm->SetLocalEulerAngles({});
    finshLinRopeTrm->gameObject()->SetActive(true);
    finshLindEndTrm->gameObject()->SetActive(true);
}

// Gets the manager as a plain pointer, so life must be tested after every wait before self is
// used. Both outcomes close after 1.1 seconds of waiting: success waits 0.5, starts the slow
// motion if its curve exists, then waits 0.6; failure frees the line first and waits 1.1 in one
// go.
engine::Routine FishMgr::FishSucceedOrFail(std::weak_ptr<int> life, FishMgr* self, eFishStep step) {
    if (step == eFishStep::Success) {
        co_await engine::WaitForSeconds{0.5f};
        if (life.expired()) co_return;
        const DataBase* db = LoginSession::database();
        if (const TimeScaleCurve* curve = db ? db->GetTimeScaleCurve(kCatchSlowMotionCurve) : nullptr)
            if (GameServices::timeScaleController) GameServices::timeScaleController->DelayStartTimeCurve(curve);
        co_await engine::WaitForSeconds{0.6f};
        if (life.expired()) co_return;
        self->CloseFish();
    } else if (step == eFishStep::Fail) {
        self->CloseSetFishHookPos();
        // The fish goes now; its id stays until the close, so a pull meanwhile brings none.
        if (self->fishid != 0)
            if (EntityManager* em = EntityManager::Current()) em->DestroyModel(self->fishid);
        co_await engine::WaitForSeconds{1.1f};
        if (life.expired()) co_return;
        self->CloseFish();
    }
}

// Needs no hook, so it brings the rope end home even where ShowHideFishLine would return early. It
// changes only the parent and leaves the rest offset to that method.
void FishMgr::CloseSetFishHookPos() {
    CORV_HOTFIX_HOOK(void, "__FishMgr__CloseSetFishHookPos_Void__Delegate", this);
    if (finshLindEndTrm && finshLinRopeTrm) finshLindEndTrm->SetParent(finshLinRopeTrm);
}

void FishMgr::CloseFish() {
    CORV_HOTFIX_HOOK(void, "__FishMgr__CloseFish_Void__Delegate", this);
    if (!isCanFsish) return;
    CloseSetFishHookPos();
    ShowHideFishLine(false);
    DestroyEntity(fishid);
    DestroyEntity(bechId);
}

// Common end of a run. With giveWeaponBack false the props and the buff still go, but no equipment
// request is sent.
void FishMgr::EndRun(bool giveWeaponBack) {
    CORV_HOTFIX_HOOK(void, "__FishMgr__EndRun_Boolean_Void__Delegate", this, giveWeaponBack);
    // CloseFish returns early while isCanFsish is false, so its steps are repeated here without
    // that condition. After a full close the repeats find both ids at 0.
    CloseFish();
    CloseSetFishHookPos();
    DestroyEntity(fishid);
    DestroyEntity(bechId);
    if (giveWeaponBack && fishRodBagID != 0 && IsMainPlayer()) {
        // Must be read before RemoveBuff below. Without the buff, the remembered weapon goes back
        // on, or the rod comes off if there was none; with the buff, a request is sent only when
        // no weapon was remembered.
        if (!HasWholeFishingBuff()) {
            if (weaponBagitem)
                CServicesEquipment::SendEquipmentPutOn(weaponBagitem->PlayerBackpackID, PositionOf(*weaponBagitem), 0);
            else
                CServicesEquipment::SendEquipmentPutDown(fishRodBagID);
        } else if (!weaponBagitem) {
            CServicesEquipment::SendEquipmentPutDown(fishRodBagID);
        }
    }
    // These belong to the models of the run that ended; the next rod model and bench fill them
    // again.
    finshLindEndTrm = {};
    finshLinRopeTrm = {};
    fishRodObj = {};
    bechObj = {};
    const GameConst* gc = Values();
    if (gc && controller && controller->components && controller->components->buffmgr)
        controller->components->buffmgr->RemoveBuff(gc->FishWholeGrodModelID());
}

void FishMgr::FinishFish() {
    CORV_HOTFIX_HOOK(void, "__FishMgr__FinishFish_Void__Delegate", this);
    EndRun(true);
}

void FishMgr::FinishFish2() {
    CORV_HOTFIX_HOOK(void, "__FishMgr__FinishFish2_Void__Delegate", this);
    EndRun(false);
}

void FishMgr::Clear() {
    CORV_HOTFIX_HOOK(void, "__FishMgr__Clear_Void__Delegate", this);
    CloseSetFishHookPos();
    DestroyEntity(bechId);
    fishid = 0;
    // A fresh token expires the old one, so pending loads and a waiting closing routine stop,
    // while later runs of this same manager work with the new one.
    life_ = std::make_shared<int>(0);
    IFishPart::Clear();
}
