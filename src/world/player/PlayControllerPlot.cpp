// The main player's story states: what accepting and submitting tasks does to it (followers,
// carried weight, embrace, vehicle, gathering), the plot buffs it keeps so they can be taken
// off and put back, the held prop, the timeline hold, the scripted fishing scene, the escort
// and the pet's speech bubbles.
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_petspeak.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/CommonStates.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/scene/MapManager.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

// Null while no constants are set, so each task reaction below tests the result before it asks for
// a table.
const GameConst* Consts() { return GameServices::GameConst; }
double RealNow() { return engine::Time().realtimeSinceStartup(); }

// Without a hook the request is dropped, so the task reactions can call this without testing for a
// terrain world.
void Terrain(eTerrainTaskOp op, int taskID, const std::string& name = {}) {
    if (PlotHooks::TerrainTask) PlotHooks::TerrainTask(op, taskID, name);
}

void RightControls(bool hide) {
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->HideRightControl(hide);
}

// UI message ids of the main panel's events.
constexpr auto kUiAutoGame = MainGuiEvents::AutoGame;

}  // namespace

// ---------------------------------------------------------------- shared steps

namespace {

// Puts away the make-up body shape and the mount (not a manual change: no mount request).
void PutAwayShapeAndMount(PlayController& p, bool mount) {
    // The make-up buffs are asked off only while the body shape is MakeUp; in another shape the
    // hook isn't called at all.
    if (p.BodyShape == eBodyShape::MakeUp && PlotHooks::RemoveAllMakeUpBuff) PlotHooks::RemoveAllMakeUpBuff(p);
    if (mount) p.HideMount(false);
}

void AddBuff(PlayController& p, int buff) {
    if (WorldObjectHooks::AddSkillBuff) WorldObjectHooks::AddSkillBuff(p, buff);
}

void RemoveBuff(PlayController& p, int buff) {
    if (WorldObjectHooks::RemoveSkillBuff) WorldObjectHooks::RemoveSkillBuff(p, buff);
}

// A sex of 0, or no role data yet, gives BuffID_Man; any other value gives BuffID_Nv. Adding and
// removing both choose through here, so they name the same buff as long as the sex and the two
// table rows agree.
int EmbraceBuff(const TaskEmbraceNpcInfo& e) {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && role->sex != 0 ? e.BuffID_Nv : e.BuffID_Man;
}

}  // namespace

// ---------------------------------------------------------------- task reactions

void PlayController::CheckFollowNpcSpawn(int taskID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckFollowNpcSpawn_Int32_Void__Delegate", this, taskID);
    const GameConst* gc = Consts();
    const TaskFollowNpcInfo* e = gc ? gc->TaskAddFollowNpc().Find(taskID) : nullptr;
    // A task without a row in the table changes nothing: the mount is put away only when followers
    // really come.
    if (!e) return;
    HideMount(false);
    for (int id : e->NpcFollowerIDs) AddNpcFollower(id);
}

// Removal has a table of its own, so the task that sends the followers away can be a different one
// from the task that brought them. The mount put away at the spawn is not brought back here.
void PlayController::CheckFollowNpcRemove(int taskID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckFollowNpcRemove_Int32_Void__Delegate", this, taskID);
    const GameConst* gc = Consts();
    const TaskFollowNpcInfo* e = gc ? gc->TaskRemoveFollowNpc().Find(taskID) : nullptr;
    if (!e) return;
    for (int id : e->NpcFollowerIDs) RemoveNpcFollower(id);
}

// Puts the player into the carrying state of the task's row: shape and mount away, right controls
// hidden, idle type and buff applied. The buff is also saved with its idle type, because
// ShowPlotBuff needs both to put the state back later.
void PlayController::ChecCarryWeightAdd(int taskID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__ChecCarryWeightAdd_Int32_Void__Delegate", this, taskID);
    const GameConst* gc = Consts();
    const PlotInfor* e = gc ? gc->TaskAddCarryWeight().Find(taskID) : nullptr;
    if (!e) return;
    PutAwayShapeAndMount(*this, true);
    RightControls(true);
    if (AnimState) AnimState->SetCarryWeightTypeParam(e->IdleType);
    AddBuff(*this, e->BuffID);
    AddSavePlotBuff(e->BuffID, e->IdleType);
}

// Undoes ChecCarryWeightAdd step by step, except for the shape and the mount. The buff id comes
// from the removal table's row, so that row must name the buff the adding row gave; otherwise the
// saved entry stays in plotBuffList and ShowPlotBuff can bring it back.
void PlayController::CheckCarryWeightRemove(int taskID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckCarryWeightRemove_Int32_Void__Delegate", this, taskID);
    const GameConst* gc = Consts();
    const PlotInfor* e = gc ? gc->TaskRemoveCarryWeight().Find(taskID) : nullptr;
    if (!e) return;
    RightControls(false);
    if (AnimState) AnimState->SetCarryWeightTypeParam(-1);
    RemoveBuff(*this, e->BuffID);
    RemoveSavePlotBuff(e->BuffID);
}

void PlayController::ChecEmbraceAdd(int taskID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__ChecEmbraceAdd_Int32_Void__Delegate", this, taskID);
    // Every accepted task is the terrain world's new main task.
    Terrain(eTerrainTaskOp::InitItem, taskID);
    // Both terrain calls must stay ahead of the table lookup: the return below leaves for a task
    // that has no embrace row, and the terrain has to hear of those tasks too.
    Terrain(eTerrainTaskOp::CheckSceneTrigger, taskID);
    const GameConst* gc = Consts();
    const TaskEmbraceNpcInfo* e = gc ? gc->TaskAddEmbrace().Find(taskID) : nullptr;
    if (!e) return;
    PutAwayShapeAndMount(*this, true);
    RightControls(true);
    const int buff = EmbraceBuff(*e);
    AddBuff(*this, buff);
    // The 1 is the type value ShowPlotBuff hands to SetTypeParam when the embrace is shown again;
    // here the state itself is set through SetEmbraceTypeParam.
    AddSavePlotBuff(buff, 1);
    if (AnimState) AnimState->SetEmbraceTypeParam(true);
}

void PlayController::CheckEmbraceRemove(int taskID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckEmbraceRemove_Int32_Void__Delegate", this, taskID);
    const GameConst* gc = Consts();
    const TaskEmbraceNpcInfo* e = gc ? gc->TaskRemoveEmbrace().Find(taskID) : nullptr;
    if (!e) return;
    RightControls(false);
    // The buff is worked out afresh from the role's sex instead of being read from plotBuffList,
    // so the saved entry goes only if this gives the same id as ChecEmbraceAdd did.
    const int buff = EmbraceBuff(*e);
    RemoveBuff(*this, buff);
    RemoveSavePlotBuff(buff);
    if (AnimState) AnimState->SetEmbraceTypeParam(false);
}

// Looks the task up in the adding table and then in the removing one. The two tests are
// independent, not an either-or: a task listed in both gets the vehicle state and loses it again
// in the same call.
void PlayController::CheckVehicle(int taskID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckVehicle_Int32_Void__Delegate", this, taskID);
    const GameConst* gc = Consts();
    if (!gc) return;
    if (const int32_t* buff = gc->CaiJiVehicleAdd().Find(taskID)) {
        PutAwayShapeAndMount(*this, true);
        RightControls(true);
        if (AnimState) AnimState->SetVehicleTypeParam(true);
        AddBuff(*this, *buff);
        AddSavePlotBuff(*buff, 3);
    }
    if (const int32_t* buff = gc->CaiJiVehicleRemove().Find(taskID)) {
        // Lets go of the held prop's animator. InitHandAnimator refuses a new prop while one is
        // held, so without this the next vehicle's prop would never be driven.
        handAnimator = {};
        RightControls(false);
        if (AnimState) AnimState->SetVehicleTypeParam(false);
        RemoveBuff(*this, *buff);
        RemoveSavePlotBuff(*buff);
    }
}

// Compares the task with three single ids from the constants, of which the first match wins. All
// three branches put away the make-up shape but pass false for the mount, which therefore stays as
// it is.
void PlayController::CheckCaiJiTask(int taskID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckCaiJiTask_Int32_Void__Delegate", this, taskID);
    const GameConst* gc = Consts();
    if (gc && taskID == gc->CaiJiGouHuoTaskID()) {
        PutAwayShapeAndMount(*this, false);
        Terrain(eTerrainTaskOp::SetShowItem, taskID, gc->GouhuoName());
    } else if (gc && taskID == gc->CaiJiWeiShiMakeTaskID()) {
        PutAwayShapeAndMount(*this, false);
        RightControls(true);
        AddBuff(*this, gc->CaiJiWeiShiMakeBuffID());
        // Saved with -1, as this buff has no idle type of its own. It is still kept in
        // plotBuffList, so the removal and show methods cover it like the others.
        AddSavePlotBuff(gc->CaiJiWeiShiMakeBuffID(), -1);
    } else if (gc && taskID == gc->CaiJiShuijngItemID()) {
        PutAwayShapeAndMount(*this, false);
        Terrain(eTerrainTaskOp::SetAllShow, taskID);
        // Made once: the crystal effect goes where the shown scene object of that name stands.
        static const TerrainWorldManager::EffectLoaded placeCrystal = [](int, engine::Ref<engine::GameObject> go) {
            // The constants are fetched again because the callback captures nothing and runs when
            // the effect has loaded, not while this method's gc is in scope. If the load gave no
            // object, or no scene object has that name, nothing is moved.
            const GameConst* c = Consts();
            if (!go || !c) return;
            if (auto target = engine::FindObject(c->CaiJiShuijngEffName()))
                go->transform()->SetPosition(target->transform()->position());
        };
        TerrainWorldManager::AddDynamicTerrianEffect(gc->CaiJiShuijngEffect(), placeCrystal);
    }
    // Stands outside the branches on purpose: the scene trigger of any task passed in is taken
    // away, also when no id matched or there are no constants.
    Terrain(eTerrainTaskOp::RemoveSceneTrigger, taskID);
}

void PlayController::PlayCaiji() {
    CORV_HOTFIX_HOOK(void, "__PlayController__PlayCaiji_Void__Delegate", this);
    // Passes true, unlike the task reactions: here the dismount counts as a manual change.
    if (MountState == eMountState::Mount) HideMount(true);
    if (AnimState) AnimState->PlayCaiji();
}

// ---------------------------------------------------------------- plot buffs

void PlayController::AddSavePlotBuff(int buffID, int paramType) {
    CORV_HOTFIX_HOOK(void, "__PlayController__AddSavePlotBuff_Int32_Int32_Void__Delegate", this, buffID, paramType);
    // try_emplace keeps the first entry for a buff id. If buff 7 is saved with type 1 and then
    // again with type 3, it stays at type 1 until RemoveSavePlotBuff erases it.
    plotBuffList.try_emplace(buffID, buffID, paramType);
}

void PlayController::RemoveSavePlotBuff(int buffID) {
    CORV_HOTFIX_HOOK(void, "__PlayController__RemoveSavePlotBuff_Int32_Void__Delegate", this, buffID);
    plotBuffList.erase(buffID);
}

// Takes every saved buff off the player and returns the animation to its idle type. With isClean
// false the list survives, so ShowPlotBuff(true) can restore the same buffs; with true they are
// forgotten. An empty list leaves the animation alone, since the reset sits inside the loop.
void PlayController::RemoveAllSavePlotBuff(bool isClean) {
    CORV_HOTFIX_HOOK(void, "__PlayController__RemoveAllSavePlotBuff_Boolean_Void__Delegate", this, isClean);
    for (const auto& [id, buff] : plotBuffList) {
        if (AnimState) {
            AnimState->isIdleTypeParam = true;
            AnimState->SetIdleTypeParam();
        }
        // The RemoveSkillBuff hook must not lead back into RemoveSavePlotBuff: erasing the entry
        // in hand would invalidate the loop's iterator.
        RemoveBuff(*this, buff.BuffID);
    }
    if (isClean) plotBuffList.clear();
}

void PlayController::ShowPlotBuff(bool ishow) {
    CORV_HOTFIX_HOOK(void, "__PlayController__ShowPlotBuff_Boolean_Void__Delegate", this, ishow);
    if (ishow) {
        // The map runs in ascending buff id, so with several saved buffs the one with the highest
        // id makes the last SetTypeParam call.
        for (const auto& [id, buff] : plotBuffList) {
            AddBuff(*this, buff.BuffID);
            if (AnimState) {
                AnimState->isIdleTypeParam = false;
                AnimState->SetTypeParam(buff.ParamType);
            }
        }
    } else {
        // Hiding takes off the buffs only. The list is kept for the next showing, and the idle
        // type is not reset, which is where this differs from RemoveAllSavePlotBuff(false).
        for (const auto& [id, buff] : plotBuffList) RemoveBuff(*this, buff.BuffID);
    }
}

void PlayController::RemovePlotBuff() {
    CORV_HOTFIX_HOOK(void, "__PlayController__RemovePlotBuff_Void__Delegate", this);
    // With nothing saved the main panel is left alone, so controls or tips that something else has
    // set are not changed by this call.
    if (plotBuffList.empty()) return;
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) {
        gui->HideRightControl(false);
        gui->ShowChangeTips(false, std::string());
    }
    RemoveAllSavePlotBuff(true);
}

// ---------------------------------------------------------------- held prop, timeline, swim, fish

void PlayController::InitHandAnimator(engine::Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(void, "__PlayController__InitHandAnimator_GameObject_Void__Delegate", this, obj);
    const bool vehicle = StateHooks::VehicleForbid && StateHooks::VehicleForbid();
    // Only the first prop offered during a vehicle state is taken; later ones are ignored until
    // CheckVehicle clears handAnimator. An unset VehicleForbid hook counts as no vehicle.
    if (!vehicle || handAnimator || !obj) return;
    handAnimator = obj->GetComponentInChildren<engine::Animator>(true);
    // The prop starts with its Speed parameter at 0 and keeps that until PlayHandSpeend is called
    // with another value.
    if (handAnimator) PlayHandSpeend(0);
}

void PlayController::PlayHandSpeend(float speend) {
    CORV_HOTFIX_HOOK(void, "__PlayController__PlayHandSpeend_Single_Void__Delegate", this, speend);
    if (handAnimator) handAnimator->SetFloat("Speed", speend);
}

void PlayController::ResetParent() {
    CORV_HOTFIX_HOOK(void, "__PlayController__ResetParent_Void__Delegate", this);
    PlayerManager* pm = PlayerManager::Instance();
    if (pm && pm->gameObject() && transform()) transform()->SetParent(pm->gameObject()->transform());
}

void PlayController::StartSwimming() {
    CORV_HOTFIX_HOOK(void, "__PlayController__StartSwimming_Void__Delegate", this);
    // The speed change and the crawl or play-dead buff are dealt with before the base class begins
    // the swim, so swimming doesn't start with those steps still to do.
    ChangePlayerSpeend(eAffectSpeedType::RemoveTask);
    CheckCurBuffState();
    MovCharacterController::StartSwimming();
}

void PlayController::SetIsInFishArea(bool value) {
    CORV_HOTFIX_HOOK(void, "__PlayController__SetIsInFishArea_Boolean_Void__Delegate", this, value);
    // The event goes out only when the value changes, so a zone check may call this repeatedly. It
    // is triggered before the field is written: a listener called at once should go by the event,
    // not by IsInFishArea.
    if (value != IsInFishArea)
        GameEvents::TriggerEvent(value ? eGameEventTypes::MainPlayerEnterFishZone
                                       : eGameEventTypes::MainPlayerLeaveFishZone);
    IsInFishArea = value;
}

// Plays the whole fishing scene without input: it starts the cast pose, turns the camera to the
// player's front and holds the AI, then leaves the rest to four timers.
void PlayController::FishWhole() {
    CORV_HOTFIX_HOOK(void, "__PlayController__FishWhole_Void__Delegate", this);
    StartFishing();
    if (FreeLookCam* rig = FreeLookCam::Instance()) rig->RotateCameraToCharacterFront(true);
    if (WorldObjectHooks::SetAIRun) WorldObjectHooks::SetAIRun(false);
    engine::Ref<BaseController> self(this);
    const auto step = [self](void (BaseController::*fn)()) {
        return common::Action([self, fn] {
            // The controller may be gone by the time a timer fires, so each step asks the Ref
            // again instead of relying on a captured this.
            if (BaseController* b = self.get()) (b->*fn)();
        });
    };
    const common::Action steps[4] = {
        step(&BaseController::FishingPaoGan), step(&BaseController::FishingLaGan), step(&BaseController::FishSuccess),
        common::Action([self] {
            // The last step takes back what the start of FishWhole did: fishing stops, the AI may
            // run again and the camera turns back.
            BaseController* b = self.get();
            if (!b) return;
            b->StopFishing();
            if (WorldObjectHooks::SetAIRun) WorldObjectHooks::SetAIRun(true);
            if (FreeLookCam* rig = FreeLookCam::Instance()) rig->RotateCameraToCharacterFront(false);
            // Clears tilt and roll but keeps the yaw, so the player stands upright and still faces
            // the same way.
            if (auto t = b->transform()) t->SetLocalEulerAngles({0, t->localEulerAngles().y, 0});
        })};
    // All four delays count from the start of the scene, not from the step before. The gaps
    // between the steps are therefore 2250, 2250 and 3270.
    static constexpr int kDelays[4] = {1170, 3420, 5670, 8940};
    // A second call restarts the scene. Without the clearing, a call made 5000 after the first
    // would still get the first run's steps due at 5670 and 8940, so its final StopFishing would
    // land 3940 into the new scene.
    for (const auto& h : fishTimers) TimerManager::Main().clearTimer(h);
    fishTimers.clear();
    for (int i = 0; i < 4; ++i)
        if (auto handle = TimerManager::Main().doOnce(kDelays[i], steps[i])) fishTimers.push_back(*handle);
}

// ---------------------------------------------------------------- escort, gloves, animations

void PlayController::StartDartcar(int mapid, engine::Vector3 endPos) {
    CORV_HOTFIX_HOOK(void, "__PlayController__StartDartcar_Int32_Vector3_Void__Delegate", this, mapid, endPos);
    // Set before the event is posted, so whoever handles the event already finds the escort on.
    IsAutoDatcar = true;
    PostUi(kUiAutoGame);
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance())
        gui->ShowChangeTips(true, common::GameTexts::Language("dartcar", "dartcartip"));
    if (AImgr* ai = aiMgr()) {
        // The running act is stopped before the follow act is handed over. Without an AI manager
        // the flag and the tip are still set, but nobody follows.
        ai->stop();
        ai->doAct(std::make_unique<AIActFollow>(this, mapid, endPos, 0.1f, 1.0f));
    }
}

void PlayController::EndDartcar() {
    CORV_HOTFIX_HOOK(void, "__PlayController__EndDartcar_Void__Delegate", this);
    IsAutoDatcar = false;
    AImgr* ai = aiMgr();
    if (!ai || !ai->running()) return;
    // Only a follow act is ended. If the AI has meanwhile gone over to another act, that one keeps
    // running, while the escort flag is cleared either way.
    if (auto* follow = dynamic_cast<AIActFollow*>(ai->curAct())) {
        // Dispose has to come before stop: the act was handed to the AI manager, so the pointer
        // must not be used once stop has run.
        follow->Dispose();
        ai->stop();
    }
}

void PlayController::ShowGlove() {
    CORV_HOTFIX_HOOK(void, "__PlayController__ShowGlove_Void__Delegate", this);
    if (!cacheModelInfo || IsSheildHide) return;
    // The gloves show unless the glove data says to hide them; an unset hook therefore means
    // shown. While IsSheildHide is set the return above leaves both parts as they are.
    const bool show = !(PlotHooks::GloveHidesSelfEffect && PlotHooks::GloveHidesSelfEffect());
    cacheModelInfo->ShowPart("gloveleft", show);
    cacheModelInfo->ShowPart("gloveright", show);
}

// Hot-fix points: the transformation and teleport animations are scripted.
void PlayController::PlayBianSheng() { CORV_HOTFIX_HOOK(void, "__PlayController__PlayBianSheng_Void__Delegate", this); }

void PlayController::PlayChuansong() { CORV_HOTFIX_HOOK(void, "__PlayController__PlayChuansong_Void__Delegate", this); }

// ---------------------------------------------------------------- pet speech

namespace {

int CurrentMapId() { return MapManager::ServerCurrentMapID; }

// A 0 in either column means no condition. The level is a minimum and the mission must match
// exactly: with ROLELEVEL 30 and MAINTASKID 0, level 29 fails and level 30 passes whatever the
// mission.
bool Eligible(const T_base_petspeak& row, const RoleInfo& role) {
    return (row.ROLELEVEL == 0 || int64_t(role.level) >= row.ROLELEVEL) &&
           (row.MAINTASKID == 0 || role.cur_mission_id == row.MAINTASKID);
}

}  // namespace

// One round of pet speech: choose the row, check that the pet may speak now, count the use, show
// the bubble and set the next time. Despite its name, LastPetSpeakTime holds the moment from which
// the same row may be spoken again; setting it to 0 removes the wait.
void PlayController::CheckPetSpeak() {
    CORV_HOTFIX_HOOK(void, "__PlayController__CheckPetSpeak_Void__Delegate", this);
    if (!PlayerManager::characterInfo || !MapManager::Instance()) {
        LastPetSpeakTime = 0;
        return;
    }
    // Read before the next line replaces recoreData, because the wait below applies only if the
    // row is still the same.
    const int before = recoreData ? recoreData->SPEAK_ID : 0;
    recoreData = CalcutePetSpeakData();
    if (!recoreData) {
        LastPetSpeakTime = 0;
        return;
    }
    // A timeline hold keeps the pet silent but comes after the choice, so the row stays up to date
    // and the waiting time is not reset.
    if (ShieldTimeLineMove) return;
    BaseController* pet = components && PlotHooks::DefaultPet ? PlotHooks::DefaultPet(*this) : nullptr;
    if (!pet) {
        LastPetSpeakTime = 0;
        return;
    }
    const double now = RealNow();
    // A newly chosen row speaks at once; an unchanged one waits. Spoken at 100 with a SPEAKRATE of
    // 30, the row is held back at 129.9 and let through at 130.
    if (recoreData->SPEAK_ID == before && now < LastPetSpeakTime) return;
    // A row without an entry starts from 0 here. The count rises before the anchor and the bubble
    // are looked at, so it stands for rounds let through, not for bubbles seen.
    ++allPetSpeakRecord[recoreData->SPEAK_ID];
    // The bubble hangs on the pet's name anchor: a pet without one says nothing.
    if (!pet->cacheModelInfo || !pet->cacheModelInfo->nameTrans) return;
    // An index of 0 or more means the pet already has a bubble, and no second one is put over it.
    // The next time is still moved on below.
    if (pet->mHeadSpeakIndex < 0 && PlotHooks::PetHeadSpeak) {
        const int index = PlotHooks::PetHeadSpeak(
            *pet, common::GameTexts::Language("petspeak", recoreData->SPEAKCONTENT), recoreData->SPEAKTIME);
        if (index >= 0) pet->mHeadSpeakIndex = index;
    }
    LastPetSpeakTime = now + recoreData->SPEAKRATE;
}

// Tells whether the held row may still be spoken. The level and the mission are tested again
// because they can change after the row was chosen.
bool PlayController::CheckSpeakData() const {
    CORV_HOTFIX_HOOK(bool, "__PlayController__CheckSpeakData_Boolean__Delegate", this);
    if (!recoreData) return false;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return false;
    const auto it = allPetSpeakRecord.find(recoreData->SPEAK_ID);
    const int n = it == allPetSpeakRecord.end() ? 0 : it->second;
    // A SPEAKNUM of 0 sets no limit. With 3, the counts 0, 1 and 2 pass and 3 is refused.
    if (recoreData->SPEAKNUM != 0 && n >= recoreData->SPEAKNUM) return false;
    return Eligible(*recoreData, *role);
}

// Does two jobs in one pass over the table: with isCurrrMap it collects the rows bound to exactly
// this map, and in both modes it looks for a better recoreData among the rows of this map and
// those for any map (CURRENTID 0). The stored pointers lead into the table's own list, so they
// hold only while that list is not rebuilt.
void PlayController::FindAllPetSpeakData(bool isCurrrMap) {
    CORV_HOTFIX_HOOK(void, "__PlayController__FindAllPetSpeakData_Boolean_Void__Delegate", this, isCurrrMap);
    const auto* table = LoadConfigManager::PetspeakContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!table || !role) return;
    const int map = CurrentMapId();
    for (const T_base_petspeak& row : table->list) {
        const bool eligible = Eligible(row, *role);
        if (isCurrrMap && eligible && row.CURRENTID == map &&
            std::find(allCurredMapData.begin(), allCurredMapData.end(), &row) == allCurredMapData.end())
            allCurredMapData.push_back(&row);
        if (!eligible || (row.CURRENTID != map && row.CURRENTID != 0)) continue;
        // The search goes on from the row already held rather than from nothing. The comparison is
        // strict, so of rows with equal TYPENUM the one met first stays.
        if (!recoreData) {
            recoreData = &row;
        } else if (row.TYPENUM > recoreData->TYPENUM) {
            const auto it = allPetSpeakRecord.find(recoreData->SPEAK_ID);
            const int n = it == allPetSpeakRecord.end() ? 0 : it->second;
            if (n < recoreData->SPEAKNUM || recoreData->SPEAKNUM == 0) recoreData = &row;
        }
    }
}

// Lets the current map's own rows take precedence over what FindAllPetSpeakData chose. If that was
// a general row with TYPENUM 9 and the map list holds 2 and 5, the row with 5 is taken. An empty
// list leaves recoreData as it was.
void PlayController::CalcuteCurrMapPetSpeakData() {
    CORV_HOTFIX_HOOK(void, "__PlayController__CalcuteCurrMapPetSpeakData_Void__Delegate", this);
    const T_base_petspeak* best = nullptr;
    for (const T_base_petspeak* row : allCurredMapData)
        if (!best || row->TYPENUM > best->TYPENUM) best = row;
    if (best) recoreData = best;
}

// Chooses by three cases: a new map collects its rows afresh, a held row is kept while it still
// passes, and without a held row the table is searched again. CheckPetSpeak stores the result in
// recoreData, so a null answer leads the next call on the same map into the third case.
const T_base_petspeak* PlayController::CalcutePetSpeakData() {
    CORV_HOTFIX_HOOK(const T_base_petspeak*, "__PlayController__CalcutePetSpeakData_Object__Delegate", this);
    const int map = CurrentMapId();
    if (map != recoreMapID) {
        // The list must be emptied first, since FindAllPetSpeakData only appends and the old map's
        // rows would otherwise compete with the new ones.
        allCurredMapData.clear();
        FindAllPetSpeakData(true);
        CalcuteCurrMapPetSpeakData();
        recoreMapID = map;
    } else if (recoreData) {
        if (allPetSpeakRecord.count(recoreData->SPEAK_ID)) {
            if (CheckSpeakData()) return recoreData;
            // The row that no longer passes leaves the map list before the new search; otherwise
            // CalcuteCurrMapPetSpeakData could pick it straight away again.
            allCurredMapData.erase(std::remove(allCurredMapData.begin(), allCurredMapData.end(), recoreData),
                                   allCurredMapData.end());
            FindAllPetSpeakData(false);
            CalcuteCurrMapPetSpeakData();
        } else {
            // Gives the row a count of 0, so that from the next call on it goes through the check
            // above.
            allPetSpeakRecord[recoreData->SPEAK_ID] = 0;
        }
    } else {
        FindAllPetSpeakData(false);
        CalcuteCurrMapPetSpeakData();
        if (!recoreData) return nullptr;
        const auto it = allPetSpeakRecord.find(recoreData->SPEAK_ID);
        const int n = it == allPetSpeakRecord.end() ? 0 : it->second;
        if (recoreData->SPEAKNUM != 0 && n >= recoreData->SPEAKNUM) return nullptr;
    }
    return CheckSpeakData() ? recoreData : nullptr;
}
