/*
 * Loads a chair model for two players, seats them on it and puts them back when they leave.
 * SpawnChair stores both players and starts the load; OnLoadAssetSuccess then prepares the model,
 * sets its layer and has SetController seat the pair. Seating makes each player a child of an
 * anchor inside the chair, so OnLeave must move both out before the chair is removed. ErrorChair
 * reads the same anchors to tell whether a seat is missing or empty.
 */
#include "features/marry/ChairController.h"

#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/ChairManager.h"
#include "hotfix/Hook.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"

CORV_TYPE(ChairController, BaseController);

namespace {

// Hidden while a player sits and shown again by StandUp; both go through ShowHands, so the two
// lists cannot drift apart.
constexpr const char* kHands[] = {"addon_lefthand", "addon_righthand"};

void ShowHands(BaseController& bc, bool show) {
    if (CacheModelInfo* info = bc.cacheModelInfo.get())
        for (const char* part : kHands) info->ShowPart(part, show);
}

void Seat(BaseController* bc, const engine::Ref<engine::Transform>& anchor) {
    // Without a state graph the player could not enter the sit state, so it is not moved to the
    // chair at all.
    if (!bc || !bc->sg) return;
    if (!anchor) {
        engine::LogWarningF("chair model has no seat for {}", bc->FighterID);
        return;
    }
    // The parent is set first because the local position and rotation below are measured against
    // it. Zeroing them puts the player exactly on the anchor, facing as the anchor does.
    bc->transform()->SetParent(anchor, false);
    bc->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    bc->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    bc->sg->GoToState("sit", EmptyCommonStateParams::Allocate());
}

// The main player goes back under the player manager, anyone else under the remote-player
// manager; without either it stays in the scene's root rather than vanish with the chair.
void StandUp(BaseController* bc) {
    if (!bc || !bc->owner()) return;
    engine::Ref<engine::Transform> home;
    if (bc->ObType == eObjectType::MajorCharacter || bc->gameObject()->name() == "SelfPlayer") {
        if (PlayerManager* players = PlayerManager::Instance()) home = players->transform();
    } else if (ChairManager::RemotePlayerParent) {
        home = ChairManager::RemotePlayerParent();
    }
    bc->transform()->SetParent(home, true);
    // The move above happens even for a player without a model; only the hands and the idle state
    // are skipped then.
    if (!bc->cacheModelInfo) return;
    ShowHands(*bc, true);
    if (bc->sg) bc->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
}

}  // namespace

void ChairController::SpawnChair(BaseController* femaleController, BaseController* maleController, int style) {
    CORV_HOTFIX_HOOK(void, "__ChairController__SpawnChair_BaseController_BaseController_Int32_Void__Delegate", this,
                     femaleController, maleController, style);
    InitBcInfo(style);
    InitComponents();
    // Both players are stored before the load starts, since OnLoadAssetSuccess reads them when it
    // picks the layer and seats the pair.
    _femaleController = engine::Ref<BaseController>(femaleController);
    _maleController = engine::Ref<BaseController>(maleController);
    // The chair appears where the male player stands. Without him it keeps its current position.
    if (maleController) transform()->SetPosition(maleController->transform()->position());
    if (!characterGene) return;
    // The load can finish later, when the chair may be gone, so the callback holds a Ref and tests
    // it before use.
    engine::Ref<ChairController> self(this);
    characterGene->CreateBaseModel(style, false, transform(),
                                   [self](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bind) {
                                       if (self) self->OnLoadAssetSuccess(ok, guid, std::move(go), bind);
                                   });
}

void ChairController::InitBcInfo(int style) {
    CORV_HOTFIX_HOOK(void, "__ChairController__InitBcInfo_Int32_Void__Delegate", this, style);
    Style = style;
    ObType = eObjectType::Chair;
    MainObject = gameObject();
    CacheTrans = transform();
}

void ChairController::OnLoadAssetSuccess(bool loadsuccess, int assetGuid, engine::Ref<engine::GameObject> go,
                                         const std::string& bindpoint) {
    CORV_HOTFIX_HOOK(void, "__ChairController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loadsuccess, assetGuid, go, bindpoint);
    // On failure nobody is seated. The two references stay set, so OnLeave still runs StandUp on
    // both.
    if (!loadsuccess || !go) {
        engine::LogWarningF("chair model {} did not load", Style);
        return;
    }
    CoreModel = go;
    IsInitial = true;
    ShowHideCoreModel(true);
    ModelReadyInit();
    ChangeLayer(go);
    // Seating comes last because it needs the anchors from cacheModelInfo, which belong to a
    // loaded model.
    SetController();
}

void ChairController::ChangeLayer(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__ChairController__ChangeLayer_GameObject_Void__Delegate", this, go);
    if (!go) return;
    const bool mine = (_femaleController && _femaleController->ObType == eObjectType::MajorCharacter) ||
                      (_maleController && _maleController->ObType == eObjectType::MajorCharacter);
    // One main player is enough: if either of the two is a MajorCharacter the whole model goes to
    // layer 8, otherwise to 9. An absent player counts as no.
    go->SetLayerRecursively(mine ? 8 : 9);
}

void ChairController::SetController() {
    CORV_HOTFIX_HOOK(void, "__ChairController__SetController_Void__Delegate", this);
    CacheModelInfo* info = cacheModelInfo.get();
    // Without model info an empty anchor is passed, and Seat then logs a warning and leaves the
    // player where it is.
    Seat(_femaleController.get(), info ? info->ChairFeMaleTransformBindTrans : engine::Ref<engine::Transform>());
    Seat(_maleController.get(), info ? info->ChairMaleTransformBindTrans : engine::Ref<engine::Transform>());
    for (BaseController* bc : {_femaleController.get(), _maleController.get()})
        if (bc) ShowHands(*bc, false);
}

void ChairController::OnLeave() {
    CORV_HOTFIX_HOOK(void, "__ChairController__OnLeave_Void__Delegate", this);
    StandUp(_femaleController.get());
    StandUp(_maleController.get());
    // With the references cleared, a second call finds nobody to move.
    _femaleController = {};
    _maleController = {};
    RemoveFromScene();
}

bool ChairController::ErrorChair() const {
    CORV_HOTFIX_HOOK(bool, "__ChairController__ErrorChair_Boolean__Delegate", this);
    // A model that never loaded has no anchors; it is not counted as broken, so a slow load
    // does not take the chair away.
    const CacheModelInfo* info = cacheModelInfo.get();
    if (!info) return false;
    // Seated players are children of their anchors, so a child count of 0 means an empty seat.
    // Counts of 1 and 1 give false; 1 and 0 give true.
    const auto empty = [](const engine::Ref<engine::Transform>& anchor) { return !anchor || anchor->childCount() == 0; };
    return empty(info->ChairFeMaleTransformBindTrans) || empty(info->ChairMaleTransformBindTrans);
}
