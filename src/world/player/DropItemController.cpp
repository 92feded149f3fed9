/*
 * Shows one dropped thing in the world, from its fall to its pick-up. Spawn takes the record and
 * asks for the model; when that has loaded, the drop is placed, named, sounded and given its
 * trail. A drop born from a monster glides from there to its landing point, and a picked one flies
 * to the player and then runs the caller's end action. Model, trail and label are each held by a
 * number that is reset once released, so the removal steps can be repeated. Load callbacks and
 * coroutines hold a Ref to the drop and test it, because the drop can go while they wait.
 */
#include "world/player/DropItemController.h"

#include <algorithm>
#include <cmath>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "core/data/GameConst.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"
#include "ui/UIUtility.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/EntityManager.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/PartBindTransform.h"
#include "world/player/DropItemManager.h"
#include "world/player/PlayController.h"
#include "world/scene/TerrainWorldManager.h"

CORV_TYPE(DropActive, engine::Behaviour, engine::Field("dropGameobject", &DropActive::dropGameobject));
CORV_TYPE(DropItemController, engine::Behaviour);

namespace {
constexpr int kLayerDropItem = 12, kLayerModelEffect = 16;
constexpr int kTrailModelId = 527;
constexpr int kDropNameSize = 18;

// All three links must be set before hasDisplay is asked. setNameSize is not among them, so its
// users test it themselves.
bool HasHeads() {
    const auto& h = DropItemController::HeadNames();
    return h.hasDisplay && h.add && h.remove && h.hasDisplay();
}
}  // namespace

// A function-local static: one set of links shared by all drops, built at the first call whatever
// the order of start-up.
DropItemController::HeadNameLinks& DropItemController::HeadNames() {
    CORV_HOTFIX_HOOK(DropItemController::HeadNameLinks&, "__DropItemController__HeadNames_HeadNameLinks__Delegate",
                     nullptr);
    static HeadNameLinks links;
    return links;
}

void DropActive::Start() {
    CORV_HOTFIX_HOOK(void, "__DropActive__Start_Void__Delegate", this);
    if (dropGameobject) dropGameobject->SetActive(false);
}
void DropActive::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__DropActive__OnEnable_Void__Delegate", this);
    // isshowed keeps an effect that was switched on before this enable; OnDisable clears it, so
    // the next enable starts hidden.
    if (dropGameobject && !isshowed) dropGameobject->SetActive(false);
}
void DropActive::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__DropActive__OnDisable_Void__Delegate", this);
    isshowed = false;
    if (dropGameobject) dropGameobject->SetActive(false);
}
void DropActive::SetActive(bool show) {
    CORV_HOTFIX_HOOK(void, "__DropActive__SetActive_Boolean_Void__Delegate", this, show);
    // Without an object the wish to show is not remembered either: isshowed stays as it was.
    if (!dropGameobject) return;
    isshowed = show;
    dropGameobject->SetActive(show);
}

// The record must not be null. InitBcInfo and the sound name come before the model request, since
// the request uses CacheTrans as parent and the load callback reads the record and the sound.
void DropItemController::Spawn(std::shared_ptr<dropItem> record, int modelId, const std::string& sound, float time) {
    CORV_HOTFIX_HOOK(void, "__DropItemController__Spawn_dropItem_Int32_String_Single_Void__Delegate", this, record,
                     modelId, sound, time);
    LifeTime = time;
    // BornTime holds a moment ahead of now: current game time plus kLifeSeconds.
    BornTime = engine::Time().time() + kLifeSeconds;
    InitBcInfo(record);
    DropAudioName = sound;
    // The callback captures a Ref instead of this and tests it, since the drop may be gone when
    // the model arrives.
    engine::Ref<DropItemController> self = engine::RefOf(this);
    baseGuid = CreateBaseModel(modelId, CacheTrans,
                               [self](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bind) {
                                   if (self) self->OnLoadAssetSuccess(ok, guid, go, bind);
                               });
    // Without a model the drop still lies where it landed: it can be picked and expires.
    if (baseGuid == -1) InitDropPostion();
    if (DropItemManager* m = DropItemManager::Instance()) m->DropItems.Set(record->DropID, this);
}

int DropItemController::CreateBaseModel(int modelId, engine::Ref<engine::Transform> parent, ModelLoaded callback) {
    CORV_HOTFIX_HOOK(int, "__DropItemController__CreateBaseModel_Int32_Transform_Action_Int32__Delegate", nullptr,
                     modelId, parent, callback);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    EntityManager* em = EntityManager::Current();
    // -1 means that no model was requested and the callback will not run; Spawn then places the
    // drop itself.
    if (!shows || !shows->dic.Get(modelId) || !em) return -1;
    auto data = std::make_shared<ModelData>();
    data->ModelID = modelId;
    data->IsQorxModel = false;
    data->BindPoint = "baseModel";
    data->EntityShowType = eEntityModelShowType::UseParent;
    data->Parent = std::move(parent);
    data->LoadAssetSuccessCallBack = std::move(callback);
    data->ModelType = eModelType::Char;
    data->ModelPositionType = ModelEntityManager::GetModePositionTypeByBindPoint("baseModel");
    return em->SpawnModel(data);
}

void DropItemController::InitBcInfo(std::shared_ptr<dropItem> record) {
    CORV_HOTFIX_HOOK(void, "__DropItemController__InitBcInfo_dropItem_Void__Delegate", this, record);
    ObType = eObjectType::DropItem;
    dpitem = std::move(record);
    MainObject = gameObject();
    CacheTrans = gameObject() ? gameObject()->transform() : engine::Ref<engine::Transform>();
    const GameConst* gc = GameServices::GameConst;
    // Compared with a squared distance in CalcuteDropItemDic, so the setting is a squared range.
    // Without GameConst it is 0, and the name hides at any flat distance from the player.
    showNameDic = gc ? gc->AutoShowPickNameDic() : 0;
    GetDicPos = engine::Vector2(dpitem->x, dpitem->y);
}

void DropItemController::OnLoadAssetSuccess(bool loaded, int guid, engine::Ref<engine::GameObject> object,
                                            const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__DropItemController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loaded, guid, object, bindPoint);
    if (!loaded) return;
    CoreModel = object;
    // Comes first because it finds cacheModelInfo, which UpdateData needs for the name's anchor
    // and LoadEquipParticle for the trail's bind part.
    ModelReadyInit();
    ShowDropOarticle = false;
    SetDropActive();
    if (MainObject) SetLayer(MainObject);
    InitDropPostion();
    UpdateData();
    // The drop's own sound, once, as it lands.
    if (!DropAudioName.empty())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlayPersistSoundWithName(DropAudioName, DropAudioName, false, false);
    LoadEquipParticle();
}

void DropItemController::ModelReadyInit() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__ModelReadyInit_Void__Delegate", this);
    if (CoreModel) InitBaseModel();
}

void DropItemController::InitBaseModel() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__InitBaseModel_Void__Delegate", this);
    cacheModelInfo = CoreModel->GetComponent<CacheModelInfo>();
    if (!cacheModelInfo) {
        // Only a component added here is initialised; one that came with the model is used as it
        // is.
        cacheModelInfo = CoreModel->AddComponent<CacheModelInfo>();
        cacheModelInfo->Init();
    }
    SetLayer(CoreModel);
}

std::string DropItemController::ItemNameText() const {
    CORV_HOTFIX_HOOK(std::string, "__DropItemController__ItemNameText_String__Delegate", this);
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items && dpitem ? items->dict.Get(std::to_string(dpitem->ItemID)) : nullptr;
    // A row is found only when dpitem is set, so the reads after this test need no null check.
    // Records of a type other than 6 get the placeholder text even when their item has a row.
    if (!row || dpitem->Type != 6) return "unknow_item";
    std::string text = UIUtility::GetItemColorbyQual(row->QUALITY) +
                       common::GameTexts::Language("ItemName", std::to_string(dpitem->ItemID));
    // The count shows from two pieces on: Num 3 appends "(3)", Num 1 appends nothing.
    if (dpitem->Num >= 2) text += "(" + std::to_string(dpitem->Num) + ")";
    return text;
}

// ItemID other than 0 means an item, labelled at the model's name anchor; ItemID 0 with Type 1 is
// money, labelled on the main object. A model without a name anchor gets no label in either case.
void DropItemController::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__UpdateData_Void__Delegate", this);
    if (!dpitem || !HasHeads()) return;
    auto& heads = HeadNames();
    const bool nameAnchor = cacheModelInfo && cacheModelInfo->nameTrans;
    if (dpitem->ItemID != 0) {
        const std::string text = ItemNameText();
        if (nameAnchor) {
            mHeadInfoIndex = heads.add(cacheModelInfo->nameTrans->gameObject(), text);
            // The value setNameSize returns is kept in fontsize, and OnRemove hands it back to the
            // label before letting it go.
            if (heads.setNameSize && mHeadInfoIndex != -1) fontsize = heads.setNameSize(mHeadInfoIndex, kDropNameSize);
        }
    } else if (dpitem->Type == 1) {
        Name = "[00ff00]" + common::GameTexts::Language("dropitemname", "yinliang");
        if (nameAnchor) mHeadInfoIndex = heads.add(MainObject, Name);
    } else {
        return;  // money of another kind has no name
    }
    SetShowState();
}

void DropItemController::RemoveName() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__RemoveName_Void__Delegate", this);
    if (HasHeads() && mHeadInfoIndex != -1) HeadNames().remove(mHeadInfoIndex);
    // -1 marks that no label is held, so a second call, as when OnRemove goes on into
    // RemoveFromScene, removes nothing.
    mHeadInfoIndex = -1;
}

void DropItemController::ShowName() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__ShowName_Void__Delegate", this);
    // oughtShow is the range verdict of CalcuteDropItemDic; beyond the range the call does
    // nothing.
    if (oughtShow) ShowHideDropItemHedDisplay(true);
}

void DropItemController::ShowHideDropItemHedDisplay(bool show) {
    CORV_HOTFIX_HOOK(void, "__DropItemController__ShowHideDropItemHedDisplay_Boolean_Void__Delegate", this, show);
    if (!show) {
        RemoveName();
        isShowHeadDisplay = false;
    } else if (!isShowHeadDisplay && dpitem && dpitem->ItemID != 0 && HasHeads()) {
        // Money names do not come back once hidden; an item's comes back, its label size untouched.
        if (cacheModelInfo && cacheModelInfo->nameTrans)
            mHeadInfoIndex = HeadNames().add(cacheModelInfo->nameTrans->gameObject(), ItemNameText());
    }
    SetShowState();
}

void DropItemController::LoadEquipParticle() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__LoadEquipParticle_Void__Delegate", this);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows ? shows->dic.Get(kTrailModelId) : nullptr;
    EntityManager* em = EntityManager::Current();
    // The trail is optional: without its row, bind point name, entity manager or bind part, the
    // drop goes on without one.
    if (!row || row->BINDPOINT1.empty() || !em) return;
    if (!cacheModelInfo || !cacheModelInfo->bodyBindTransform) return;
    engine::Ref<engine::GameObject> part = cacheModelInfo->bodyBindTransform->GetPartObject(row->BINDPOINT1);
    if (!part) return;
    auto data = std::make_shared<ModelData>();
    data->ModelID = kTrailModelId;
    data->BindPoint = row->BINDPOINT1;
    data->EntityShowType = eEntityModelShowType::UseParent;
    data->Parent = part->transform();
    data->IsQorxModel = false;
    data->ModelType = eModelType::Char;
    data->ModelPositionType = ModelEntityManager::GetModePositionTypeByBindPoint(row->BINDPOINT1);
    // Held as a Ref for the same reason as in Spawn; here a late trail must also be destroyed,
    // since no drop is left to do it.
    engine::Ref<DropItemController> self = engine::RefOf(this);
    data->LoadAssetSuccessCallBack = [self](bool ok, int guid, engine::Ref<engine::GameObject> go,
                                            const std::string& bind) {
        if (self) {
            self->DropParticleLoaded(ok, guid, go, bind);
        } else if (ok && go) {
            // The drop went while its trail loaded.
            if (EntityManager* em = EntityManager::Current()) em->DestroyModel(guid);
        }
    };
    tuoweiGuid = em->SpawnModelPaticle(data);
}

void DropItemController::DropParticleLoaded(bool loaded, int guid, engine::Ref<engine::GameObject> object,
                                            const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__DropItemController__DropParticleLoaded_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loaded, guid, object, bindPoint);
    if (!loaded || !object) return;
    // RemoveFromScene empties MainObject, so a trail that arrives after the removal is given back
    // at once.
    if (!MainObject) {
        if (EntityManager* em = EntityManager::Current()) em->DestroyModel(guid);
        return;
    }
    SetLayer(object);
    ShowDropOarticle = false;
    // dropActive is known only from here on; earlier SetDropActive calls, such as the one in
    // OnLoadAssetSuccess, have nothing to switch.
    dropActive = object->GetComponentInChildren<DropActive>(true);
    SetDropActive();
}

void DropItemController::SetLayer(engine::Ref<engine::GameObject> object) {
    CORV_HOTFIX_HOOK(void, "__DropItemController__SetLayer_GameObject_Void__Delegate", this, object);
    if (object) object->SetLayerRecursively(kLayerDropItem, "ModelEffect", kLayerModelEffect);
}

void DropItemController::SetDropActive() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__SetDropActive_Void__Delegate", this);
    if (dropActive) dropActive->SetActive(ShowDropOarticle);
}

engine::Vector3 DropItemController::Position() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__DropItemController__get_Position_Vector3__Delegate", this);
    // Without a transform the position reads as the origin, so the flights test CacheTrans before
    // they rely on it.
    return CacheTrans ? CacheTrans->position() : engine::Vector3();
}
void DropItemController::SetPosition(engine::Vector3 p) {
    CORV_HOTFIX_HOOK(void, "__DropItemController__SetPosition_Vector3_Void__Delegate", this, p);
    if (CacheTrans) CacheTrans->SetPosition(p);
}

void DropItemController::InitDropPostion() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__InitDropPostion_Void__Delegate", this);
    if (!dpitem) return;
    // The record's x and y are the ground plane: a drop at (12, 30) is looked up at world x 12, z
    // 30, and the raycast gives the landing point.
    enddPos = TerrainWorldManager::RaycastPos(engine::Vector3(dpitem->x, 0, dpitem->y));
    if (!dpitem->isBornFormMonster) {
        SetPosition(enddPos);
        return;
    }
    DropItemManager* m = DropItemManager::Instance();
    const auto monster = m && DropItemManager::MonsterPlace ? DropItemManager::MonsterPlace(dpitem->FighterID)
                                                             : std::optional<DropItemManager::MonsterWhere>();
    // No manager, no MonsterPlace link and an unknown monster all end here: the drop skips the
    // fall and lies at its landing point.
    if (!monster || !monster->hasController) {
        engine::LogError("Pos Is Zero Position ,DropItem Has Not  FighID" + dpitem->FighterID);
        SetPosition(enddPos);
        return;
    }
    // The fall starts 0.8 above the monster's position, and the coroutine takes the drop on from
    // there.
    startPos = monster->controllerPos + engine::Vector3(0, 0.8f, 0);
    SetPosition(startPos);
    StartCoroutine(InitDropPos());
}

// Glides from startPos to enddPos, a share of the remaining way each frame, so it slows as it
// nears. It stops within 0.5 of the end, at or below the player's height, without a player, or
// once the path reaches maxDis; the drop is then set exactly on enddPos.
engine::Routine DropItemController::InitDropPos() {
    const engine::Ref<DropItemController> self = engine::RefOf(this);
    nowDis = 0;
    dropFlight_ = true;
    co_await engine::NextFrame{};
    for (;;) {
        // Tested after every wait and before any member is read, because the drop may have been
        // destroyed in between.
        if (!self) co_return;
        const PlayController* player = PlayController::Instance();
        const engine::Vector3 pos = Position();
        if (!CacheTrans || (enddPos - pos).magnitude() < 0.5f || !player || pos.y <= player->Position().y) break;
        // With a frame of 0.02 seconds the share is 0.01: from 10 units away the drop moves 0.1
        // unit.
        nextPos = pos + (enddPos - pos) * (engine::Time().deltaTime() * 0.5f);
        nowDis += (nextPos - pos).magnitude();
        if (nowDis >= maxDis) break;
        SetPosition(nextPos);
        co_await engine::NextFrame{};
    }
    dropFlight_ = false;
    if (CacheTrans) SetPosition(enddPos);
}

engine::Routine DropItemController::InitPickPostiion(std::function<void(const std::string&)> endAction,
                                                    std::string dropId) {
    CORV_HOTFIX_HOOK(engine::Routine, "__DropItemController__InitPickPostiion_Action_String_IEnumerator__Delegate", this,
                     endAction, dropId);
    return InitPickPostiionSteps(std::move(endAction), std::move(dropId));
}

// The parameters are taken by value because the coroutine lives on after the call; references to
// the caller's objects could dangle after the first wait.
engine::Routine DropItemController::InitPickPostiionSteps(std::function<void(const std::string&)> endAction,
                                                         std::string dropId) {
    const engine::Ref<DropItemController> self = engine::RefOf(this);
    ShowDropOarticle = true;
    SetDropActive();
    // Measured in real time, so the flight ends even if game time stands still and the drop makes
    // no headway.
    const double deadline = engine::Time().realtimeSinceStartup() + kPickFlightSeconds;
    pickFlight_ = true;
    co_await engine::NextFrame{};
    for (;;) {
        // A drop taken away meanwhile (the map cleared) ends its flight with it.
        if (!self) co_return;
        const PlayController* player = PlayController::Instance();
        const engine::Vector3 target = (player ? player->Position() : engine::Vector3()) + engine::Vector3(0, 0.8f, 0);
        const engine::Vector3 pos = Position();
        // Reaching the target's height also ends the flight, so a drop already 0.8 or more above
        // the player's position ends on the first check without moving.
        if (!CacheTrans || !player || engine::Time().realtimeSinceStartup() >= deadline ||
            (target - pos).magnitude() < 0.3f || pos.y >= player->Position().y + 0.8f)
            break;
        const GameConst* gc = GameServices::GameConst;
        // The clamp prevents overshooting. At speed 10 a 0.02 second frame covers 0.2 of the
        // remaining way; a 0.2 second frame would give 2 and is held at 1, landing exactly on the
        // target.
        const float k = std::clamp(engine::Time().deltaTime() * float(gc ? gc->DropFlyspeed() : 1), 0.0f, 1.0f);
        SetPosition(pos + (target - pos) * k);
        co_await engine::NextFrame{};
    }
    // Stored only now, so until the flight ends pickEnd_ does not hold this action.
    pickEnd_ = std::move(endAction);
    pickId_ = std::move(dropId);
    EndPickFlight();
}

void DropItemController::EndPickFlight() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__EndPickFlight_Void__Delegate", this);
    pickFlight_ = false;
    ShowDropOarticle = false;
    SetDropActive();
    // Moved to a local first: the action leads to OnRemove, which clears pickEnd_, and a function
    // must not be destroyed while it runs.
    auto end = std::move(pickEnd_);
    pickEnd_ = nullptr;
    if (tuoweiGuid != 0)
        if (EntityManager* em = EntityManager::Current()) em->DestroyModel(tuoweiGuid);
    tuoweiGuid = 0;
    // The component belonged to the trail just destroyed.
    dropActive = {};
    // Last: the action removes this drop.
    if (end) end(pickId_);
}

// Only the record and GetDicPos change; the model, the label text and the place in the world stay
// as they are. The record must not be null.
void DropItemController::RefreshData(std::shared_ptr<dropItem> record) {
    CORV_HOTFIX_HOOK(void, "__DropItemController__RefreshData_dropItem_Void__Delegate", this, record);
    dpitem = std::move(record);
    GetDicPos = engine::Vector2(dpitem->x, dpitem->y);
}

void DropItemController::CalcuteDropItemDic() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__CalcuteDropItemDic_Void__Delegate", this);
    const PlayController* player = PlayController::Instance();
    // Without a player the last verdict and the label are left alone.
    if (!player) return;
    const engine::Vector3 a = Position(), b = player->Position();
    const float dx = a.x - b.x, dz = a.z - b.z;
    // Height is ignored and no root is taken: offsets 3 and 4 give 25, which with a limit of 25
    // still counts as in range. Out of range the label goes at once; in range only oughtShow is
    // set, and ShowName brings the label back.
    if (dx * dx + dz * dz > showNameDic) {
        oughtShow = false;
        ShowHideDropItemHedDisplay(false);
    } else {
        oughtShow = true;
    }
}

void DropItemController::OnRemove() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__OnRemove_Void__Delegate", this);
    DropAudioName.clear();
    // The pending action is dropped, not run: removal by this path does not count as a finished
    // pick.
    pickFlight_ = dropFlight_ = false;
    pickEnd_ = nullptr;
    if (tuoweiGuid != 0)
        if (EntityManager* em = EntityManager::Current()) em->DestroyModel(tuoweiGuid);
    tuoweiGuid = 0;
    // Must come before RemoveName, which resets the label index this call needs.
    if (dpitem && fontsize != -1 && HasHeads() && mHeadInfoIndex != -1 && HeadNames().setNameSize)
        HeadNames().setNameSize(mHeadInfoIndex, fontsize);
    RemoveName();
    // From here the methods that test dpitem do nothing for this drop.
    dpitem.reset();
    RemoveFromScene();
}

void DropItemController::RemoveFromScene() {
    CORV_HOTFIX_HOOK(void, "__DropItemController__RemoveFromScene_Void__Delegate", this);
    RemoveName();
    // Hand and tail parts are switched on again while the model is still held; after DestroyModel
    // and the resets below it can no longer be reached.
    if (cacheModelInfo) {
        cacheModelInfo->ShowPart("addon_lefthand", true);
        cacheModelInfo->ShowPart("addon_righthand", true);
        cacheModelInfo->ShowPart("addon_tail", true);
    }
    // Greater than 0 rules out both the -1 of a model never requested and the 0 of one already
    // released.
    if (baseGuid > 0)
        if (EntityManager* em = EntityManager::Current()) em->DestroyModel(baseGuid);
    baseGuid = 0;
    // Kept in a local because the members are emptied first, so a late trail load finds MainObject
    // empty. Destroying the object takes this component with it, so it stays the last step; a
    // repeated call finds no object and destroys nothing.
    engine::Ref<engine::GameObject> go = MainObject;
    MainObject = {};
    CoreModel = {};
    CacheTrans = {};
    cacheModelInfo = {};
    if (go) engine::Destroy(go);
}
