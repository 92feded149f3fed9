/*
 * Runs cutscenes from trigger to teardown. CheckTimeline turns a game event into a timeline id,
 * LoadTimeline spawns a model entity for it, and the load callback OnLoadSuccessed locks the
 * player's movement, binds the camera and player, and plays. When the instance reports its end,
 * OnTimeLineEnd frees the player, destroys the entity and pushes auto-play to the main task. The
 * remaining methods are actions that work on the running cutscene: hiding the UI, moving the
 * player, speech, and the combo tutorial's pauses. They share the loaded object, the director, the
 * current id and the sweeping NPC, and they return quietly when what they need is absent.
 */
#include "world/effects/timeline/TimelineManager.h"

#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/eCheckTimelineConditionsTyps.h"
#include "core/data/GameConst.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/media/TrackTimeline.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "features/bag/Pad_Bag.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/npc/pad_npc.h"
#include "features/role/RoleInfo.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadConst.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"
#include "world/ai/AIActDoMission.h"
#include "world/ai/AImgr.h"
#include "world/combat/CServicesBattle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/camera/CamerasManager.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/effects/timeline/Pad_TimeLine.h"
#include "world/effects/timeline/TimelineClips.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/EntityManager.h"
#include "world/entity/OtherEntityGroups.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/NpcManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/AutoGameManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/player/WorldManager.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/SceneHandlers.h"
#include "world/scene/TerrainWorldManager.h"
#include "world/scene/WeatherManger.h"

CORV_TYPE(TimelineManager, engine::Behaviour, engine::Field("comboTutorialDelay", &TimelineManager::comboTutorialDelay));

namespace {
constexpr uint16_t kShowPadMainGui = 39003;
constexpr uint16_t kShowPadBag = 39022;
constexpr auto kMainGuiChangeAlpha = MainGuiEvents::ChangeAlpha;
// LoadTimeline hides the UI for this one timeline before asking for its model, so the UI is
// already gone while the assets load.
constexpr int kUiHiddenBeforeLoad = 200071;
constexpr uint32_t kTutorialMonsterId = 9978;
const char* const kSweepingNpc = "100002";

// An id, or a declared event (whose post is checked against its declaration).
template <class Id>
void SendBool(Id id, bool v) {
    PostUi(id, v);
}

void SendShowPadBag(PadConst::OpenUiType type) {
    PostUi(kShowPadBag, false, false, std::function<void()>(), type);
}

// activeSelf reads the object's own flag, not its parents', and a null reference counts as
// inactive.
bool PanelActive(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

engine::Ref<engine::GameObject> PanelObj(const char* name) {
    GUIManager* g = GUIManager::Instance();
    return g ? g->GetPanelObj(name) : engine::Ref<engine::GameObject>();
}

engine::Ref<engine::Camera> MainCamera() {
    FreeLookCam* rig = FreeLookCam::Instance();
    return rig ? rig->camera() : engine::Ref<engine::Camera>();
}

void StopPlayerAi(PlayController* pc) {
    // This stops what the AI is doing now but does not switch it off. AttachPlayer adds
    // SetAIRun(false) for that.
    if (pc && pc->aiMgr()) pc->aiMgr()->stop();
}

// The main player's default pet (the first pet not shielded), none without a pet.
BaseController* DefaultPet() {
    PlayController* pc = PlayController::Instance();
    // PlotHooks::DefaultPet is a replaceable hook. While it is unset the result is the same as
    // having no pet, so callers have a single null case to handle.
    return pc && PlotHooks::DefaultPet ? PlotHooks::DefaultPet(*pc) : nullptr;
}

void ShowRemotePets(bool show) {
    if (RemotePlayerManager* players = RemotePlayerManager::Instance()) players->ShowRemotePlayerPet(show);
}

void HidePetBubble() {
    BaseController* pet = DefaultPet();
    HeadsDisplay* heads = HeadsDisplay::Instance();
    if (pet && heads) heads->ShowSpeak_general(pet, false, "", 3);
}
}  // namespace

// The event binding holds a plain pointer to this object, so the destructor has to remove the same
// binding, or the event would call into a destroyed manager.
TimelineManager::TimelineManager() {
    _instance = this;
    RegisterTimelineClips();
    GameEvents::AddGameEvent(eGameEventTypes::CheckTimeLineCondition,
                             GameCallBack<eCheckTimelineConditionsTyps, int, std::string>::Bind<&TimelineManager::CheckTimeline>(this));
}

// The running cutscene is ended first, while the instance pointer is still set, so that the
// player's movement lock and the spawned entity do not outlive the manager. The pointer is cleared
// only if it still refers to this object, which keeps a newer manager registered.
TimelineManager::~TimelineManager() {
    OnTimeLineEnd();
    GameEvents::RemoveGameEvent(eGameEventTypes::CheckTimeLineCondition,
                                GameCallBack<eCheckTimelineConditionsTyps, int, std::string>::Bind<&TimelineManager::CheckTimeline>(this));
    if (_instance == this) _instance = nullptr;
}

engine::Ref<TimelineInstance> TimelineManager::TimelineInst() const {
    CORV_HOTFIX_HOOK(engine::Ref<TimelineInstance>, "__TimelineManager__TimelineInst_Object__Delegate", this);
    // The component is looked up on each call and nothing is cached, so the result becomes null as
    // soon as ClearDynamicTimelineAsset drops the object.
    return timeLineObj ? timeLineObj->GetComponent<TimelineInstance>() : engine::Ref<TimelineInstance>();
}

void TimelineManager::CheckTimeline(eCheckTimelineConditionsTyps condition, int param1, std::string param2) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__CheckTimeline_eCheckTimelineConditionsTyps_Int32_String_Void__Delegate",
                     this, condition, param1, param2);
    (void)condition;
    (void)param2;
    // param1 is the key into the TimelineTask table and the value found is the timeline id.
    // Without a row the method returns before touching the player, so an event that has no
    // cutscene does not interrupt the AI.
    const GameConst* gc = GameServices::GameConst;
    const int32_t* id = gc ? gc->TimelineTask().Find(param1) : nullptr;
    if (!id) return;
    // The player is brought to rest before loading starts, so that neither the AI nor a running
    // action carries on into the cutscene.
    if (PlayController* pc = PlayController::Instance()) {
        StopPlayerAi(pc);
        pc->GotoReadyState();
    }
    LoadTimeline(*id, nullptr);
}

void TimelineManager::LoadTimeline(int timelineID, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__LoadTimeline_Int32_Action_Void__Delegate", this, timelineID, action);
    (void)action;
    // A repeated request for the timeline that is already loading or playing is dropped here.
    // ClearDynamicTimelineAsset sets LastTimeID back to -1, which is what allows the same cutscene
    // to play again after it has ended.
    if (timelineID == LastTimeID) return;
    LastTimeID = timelineID;
    if (timelineID == kUiHiddenBeforeLoad) OpenOrCloseUI(false);
    auto data = std::make_shared<TimelineModelData>();
    data->ModelID = timelineID;
    // Loading finishes through a callback, possibly after this call has returned, so the lambda
    // holds a Ref and tests it rather than relying on a bare this.
    engine::Ref<TimelineManager> self(this);
    data->LoadTimeLineCallBack = [self](engine::Ref<engine::GameObject> obj,
                                        std::shared_ptr<engine::TrackTimelineAsset> asset) {
        if (self) self->OnLoadSuccessed(obj, std::move(asset));
    };
    EntityManager* em = EntityManager::Current();
    if (!em) {
        engine::LogError("TimelineManager.LoadTimeline: no entity manager for timeline " + std::to_string(timelineID));
        return;
    }
    // The id is kept because ClearDynamicTimelineAsset needs it to destroy the spawned entity.
    timelineGuid = em->SpawnTimeLineModel(data);
}

void TimelineManager::OnLoadSuccessed(engine::Ref<engine::GameObject> timelineObj,
                                      std::shared_ptr<engine::TrackTimelineAsset> asset) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__OnLoadSuccessed_GameObject_Object_Void__Delegate", this, timelineObj,
                     asset);
    // The state is set before the checks below. Both failure exits call OnTimeLineEnd, which
    // resets these two flags and drops the references, so a failed load is cleaned up along the
    // same path as a finished cutscene.
    IsTimeLineTask = true;
    FreeLookCam::HideTimelineRotate = true;
    timeLineObj = timelineObj;
    playableAsset = std::move(asset);
    if (!timeLineObj || !playableAsset) {
        // Nothing to play: the world is given back at once instead of staying locked.
        engine::LogError("TimelineManager.OnLoadSuccessed: timeline " + std::to_string(LastTimeID) +
                         " came without its object or asset");
        OnTimeLineEnd();
        return;
    }
    PlayController* pc = PlayController::Instance();
    // This lock is released by ClearTimelineInfo, which OnTimeLineEnd calls. A new exit added
    // after this line must also reach OnTimeLineEnd, or the player stays unable to move.
    if (pc) pc->SetShieldTimeLineMove(true);
    engine::Ref<TimelineInstance> inst = timeLineObj->GetComponent<TimelineInstance>();
    if (!inst) {
        engine::LogError("TimelineManager.OnLoadSuccessed: timeline object '" + timeLineObj->name() +
                         "' has no TimelineInstance");
        OnTimeLineEnd();
        return;
    }
    // All the binding from here on is done before PlayTimeline starts the tracks. The camera and
    // the player are optional: if one is missing its binding is skipped and the cutscene still
    // plays.
    inst->InitDynamiacTimelineInfo(timeLineObj);
    inst->InitBinds();
    inst->DynamicBindTargetObj(timeLineObj);
    timeLineObj->SetActive(true);
    if (auto cam = MainCamera()) inst->BindMainCameraShot(cam);
    if (pc && pc->transform()) {
        inst->BindsTargetObject(TimelineConst::PlayableBinding_Name_MainPlayer, pc->transform());
        inst->BindTrackAssetPlayerTransform(pc->transform());
    }
    engine::Ref<TimelineManager> self(this);
    // The end callback is set before playback starts, so that even a very short timeline finds it
    // in place.
    inst->OnTimelineEndCallBack = [self] {
        if (self) self->OnTimeLineEnd();
    };
    PlayTimeline(inst);
    if (TerrainWorldManager* world = TerrainWorldManager::Instance()) world->SetAllBlank();
    HidePetBubble();
}

void TimelineManager::PlayTimeline(engine::Ref<TimelineInstance> timelineinst) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__PlayTimeline_TimelineInstance_Void__Delegate", this, timelineinst);
    if (!timeLineObj || !timelineinst) return;
    // OnLoadSuccessed has already activated the object. Doing it again here lets the method also
    // be called for an object that has been deactivated in the meantime.
    timeLineObj->SetActive(true);
    timelineinst->Play();
}

void TimelineManager::Pause() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__Pause_Void__Delegate", this);
    // Without a director, both Pause and Resume do nothing, so callers need not check first.
    if (TimelineDirector) TimelineDirector->Pause();
}

void TimelineManager::Resume() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__Resume_Void__Delegate", this);
    if (TimelineDirector) TimelineDirector->Resume();
}

void TimelineManager::OnTimeLineEnd() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__OnTimeLineEnd_Void__Delegate", this);
    // This method runs after a normal end, after a failed load and from the destructor, so each
    // step has to cope with absent objects. The virtual camera brain is disabled so that it stops
    // driving the main camera. HideTimelineRotate is static and is cleared with or without a rig.
    if (FreeLookCam::Instance()) {
        FreeLookCam::HideTimelineRotate = false;
        if (auto cam = MainCamera())
            if (auto go = cam->gameObject())
                if (auto brain = go->GetComponent<engine::VirtualCameraBrain>()) brain->SetEnabled(false);
    } else {
        FreeLookCam::HideTimelineRotate = false;
    }
    // The flag must be read before ClearTimelineInfo, which sets it back to true. Setting it to
    // false therefore suppresses the arrow for one ending, and the next one shows it again.
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance(); gui && isShowMainMisArrow) gui->ShowMainMisArrow(true);
    ClearTimelineInfo();
    ClearDynamicTimelineAsset();
    // Every end hands auto-play back to the main task, the manager's own teardown too.
    GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                        eAutoGameCommandType::MainTask);
}

void TimelineManager::ClearTimelineInfo() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ClearTimelineInfo_Void__Delegate", this);
    // Undoes the movement lock taken in OnLoadSuccessed.
    if (PlayController* pc = PlayController::Instance()) pc->SetShieldTimeLineMove(false);
    isShowMainMisArrow = true;
}

void TimelineManager::ClearDynamicTimelineAsset() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ClearDynamicTimelineAsset_Void__Delegate", this);
    LastTimeID = -1;
    IsTimeLineTask = false;
    // A guid of 0 means that no entity was spawned. Zeroing it after the destroy makes a second
    // call harmless, which matters because the destructor ends the timeline even when none is
    // running.
    if (timelineGuid != 0)
        if (EntityManager* em = EntityManager::Current()) em->DestroyTimeLineModel(timelineGuid);
    timelineGuid = 0;
    playableAsset.reset();
    timeLineObj.reset();
    TimelineDirector.reset();
}

// --- actions ---------------------------------------------------------------------------------

void TimelineManager::ShowPadTimeline(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ShowPadTimeline_Boolean_Void__Delegate", nullptr, isShow);
    auto go = PanelObj("Pad_TimeLine");
    if (!go) return;
    // The panel itself is activated for either value of isShow, and only the Uispriteui object
    // follows the flag. Passing false therefore leaves an active panel with that part hidden.
    go->SetActive(true);
    if (Pad_TimeLine* pad = Pad_TimeLine::Of(go))
        if (pad->Uispriteui)
            if (auto s = pad->Uispriteui->gameObject()) s->SetActive(isShow);
}

void TimelineManager::OpenOrCloseUI(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__OpenOrCloseUI_Boolean_Void__Delegate", this, isOpen);
    // Without a camera rig the whole call is dropped, the UI parts included. Otherwise the two
    // branches mostly mirror each other: alphas go to 0 or 1, and names and the joystick are
    // hidden or shown.
    FreeLookCam* rig = FreeLookCam::Instance();
    if (!rig) return;
    Pad_MainGUI* gui = Pad_MainGUI::Instance();
    auto mainObj = PanelObj("Pad_MainGUI");
    auto cam = MainCamera();
    HeadsDisplay* heads = HeadsDisplay::Instance();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    HeadTextEffectManager* headTexts = HeadTextEffectManager::Instance();
    if (!isOpen) {
        SendShowPadBag(PadConst::OpenUiType::DoNothing);
        if (GUIManager* g = GUIManager::Instance())
            if (PadBase* talk = g->GetPad_Npc().get()) talk->OpenType = PadConst::OpenUiType::DoNothing;
        if (gui) gui->ChangeMainGuiAlpha(false);
        if (heads) heads->HideAllName = true;
        if (tips) tips->ChangeAlpha(0);
        // saodiCamera is the shot stored by Cleaning. When there is one, the main camera takes its
        // world position and rotation, and the opening branch undoes this by zeroing the camera's
        // local pose.
        if (saodiCamera && cam && cam->transform())
            cam->transform()->SetPositionAndRotation(saodiCamera->position(), saodiCamera->rotation());
        ShowRemotePets(false);
        // Closing every panel also hides the mini map, which later tells the opening to show
        // the remote players' pets again.
        if (GameSteps* steps = GameSteps::Current()) steps->CloseAllUIPanel();
        // These two checks come after CloseAllUIPanel, so the hide messages are posted only for a
        // panel that is still active at this point.
        if (PanelActive(mainObj)) SendBool(kShowPadMainGui, false);
        if (PanelActive(PanelObj("Pad_Bag"))) SendShowPadBag(PadConst::OpenUiType::NODE);
        if (headTexts) {
            headTexts->SetHpHudRectAlpha(0);
            headTexts->ChangeAlpha(0);
        }
        ShowJoyStick(false);
    } else {
        if (gui) gui->ShowAppHead();
        if (GUIManager* g = GUIManager::Instance())
            if (auto* bag = dynamic_cast<Pad_Bag*>(g->pad_Bag.get())) bag->ChangeAlpha(true);
        if (gui) gui->ChangeMainGuiAlpha(true);
        if (heads) heads->HideAllName = false;
        if (tips) tips->ChangeAlpha(1);
        if (headTexts) {
            headTexts->SetHpHudRectAlpha(1);
            headTexts->ChangeAlpha(1);
        }
        // An existing but inactive mini map is the sign that the closing branch ran. If the map is
        // missing or still visible, the remote players' pets are left as they are.
        if (MiniMap* mini = MiniMap::instance(); mini && mini->gameObject() && !mini->gameObject()->activeSelf())
            ShowRemotePets(true);
        if (!PanelActive(mainObj)) SendBool(kShowPadMainGui, true);
        if (cam && cam->transform()) {
            // A zero local position and rotation put the camera back exactly on its parent,
            // wherever that has moved in the meantime.
            cam->transform()->SetLocalPosition(engine::Vector3());
            cam->transform()->SetLocalEulerAngles(engine::Vector3());
        }
        ShowJoyStick(true);
    }
}

void TimelineManager::ShowJoyStick(bool isShowJoyStick) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ShowJoyStick_Boolean_Void__Delegate", this, isShowJoyStick);
    WorldManager::ShowJoyStick(isShowJoyStick);
}

void TimelineManager::AttachPlayer(engine::Ref<engine::Transform> AttachTarget, engine::Ref<engine::Transform> arg1) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__AttachPlayer_Object_Object_Void__Delegate", this, AttachTarget, arg1);
    PlayController* pc = PlayController::Instance();
    if (!pc || !AttachTarget || !TimelineInst()) return;
    // The player is taken off the mount's display, set to idle and cut off from the AI before
    // being reparented, so that nothing moves it away from the attach target. The AI stays off
    // until DeAttachMainPlayer turns it on again.
    if (pc->MountState == eMountState::Mount) pc->HideMount(true);
    if (pc->sg) pc->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    StopPlayerAi(pc);
    if (pc->aiMgr()) pc->aiMgr()->SetAIRun(false);
    if (auto t = pc->transform()) {
        // The false keeps the local pose instead of the world pose, and the next two lines
        // overwrite it anyway. The player ends up 0.2 along the target's y axis and 0.16 behind it
        // on z, with the target's rotation.
        t->SetParent(AttachTarget, false);
        t->SetLocalPosition(engine::Vector3(0, 0.2f, -0.16f));
        t->SetLocalEulerAngles(engine::Vector3());
    }
}

void TimelineManager::DeAttachMainPlayer(float pos_x, float pos_y, float pos_z, float angle) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__DeAttachMainPlayer_Single_Single_Single_Single_Void__Delegate", this,
                     pos_x, pos_y, pos_z, angle);
    PlayController* pc = PlayController::Instance();
    if (!pc) return;
    // The parent is reset first, so that the position and angle set next are no longer tied to the
    // attach target.
    pc->ResetParent();
    pc->SetPosOnGround(engine::Vector3(pos_x, pos_y, pos_z));
    pc->SetRotation(angle);
    pc->GotoReadyState();
    if (pc->aiMgr()) pc->aiMgr()->SetAIRun(true);
    // The position is read back after SetPosOnGround, so the transfer reports where the player
    // really stands and not the coordinates passed in.
    engine::Vector3 p = pc->transform() ? pc->transform()->position() : engine::Vector3();
    const int mapId = pc->info() ? pc->info()->map_id : 0;
    // World coordinates are multiplied by Astar::Scale and cut to whole numbers towards zero. If
    // Scale were 10, an x of 12.37 would be sent as 123. Without role info the map id sent is 0.
    CServicesMap::Transfer(mapId, 8, 0, int(p.x * Astar::Scale), int(p.z * Astar::Scale));
}

void TimelineManager::ChangeFogState(bool showFog) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ChangeFogState_Boolean_Void__Delegate", this, showFog);
    // The setting is global and OnTimeLineEnd does not restore it, so a change outlasts the
    // cutscene until another call reverses it.
    engine::RenderSettings::fog = showFog;
}

void TimelineManager::CloseOrOpenMainCamera(bool isOpenCamera) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__CloseOrOpenMainCamera_Boolean_Void__Delegate", this, isOpenCamera);
    auto cam = MainCamera();
    if (!cam || !cam->transform()) return;
    // The object switched is two levels above the camera, so everything else under that ancestor
    // is switched with it. If the camera has fewer than two ancestors, nothing happens.
    auto p1 = cam->transform()->parent();
    auto p2 = p1 ? p1->parent() : engine::Ref<engine::Transform>();
    if (p2 && p2->gameObject()) p2->gameObject()->SetActive(isOpenCamera);
}

void TimelineManager::CameraChange(engine::Ref<engine::Transform> cam1, engine::Ref<engine::Transform> cam2) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__CameraChange_Object_Object_Void__Delegate", this, cam1, cam2);
    // cam1 is the source and cam2 is the one that moves. Swapping the arguments would move the
    // wrong camera.
    if (cam1 && cam2) cam2->SetPositionAndRotation(cam1->position(), cam1->rotation());
}

void TimelineManager::ChangeWeather() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ChangeWeather_Void__Delegate", this);
    auto* w = WeatherManger::Instance();
    if (!w) return;
    w->RestartTime();
    // The speed is the length of a full day divided by 24, so an allDayTime of 36 gives 1.5. The
    // division is in floating point, which keeps the fraction.
    w->SetSpeend(w->allDayTime / 24.0f);
    w->ChangeTimeToNight();
}

void TimelineManager::YanhuaShow(engine::Ref<engine::GameObject> arg0, engine::Ref<engine::GameObject> timeline) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__YanhuaShow_GameObject_GameObject_Void__Delegate", this, arg0, timeline);
    PlayController* pc = PlayController::Instance();
    if (!pc || !pc->transform() || !timeline || !timeline->transform()) return;
    // The timeline object takes over the player's position and rotation, so that what it contains
    // plays relative to where the player stands.
    timeline->transform()->SetPositionAndRotation(pc->transform()->position(), pc->transform()->rotation());
}

void TimelineManager::ComboStart() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ComboStart_Void__Delegate", this);
    // Skills stay forbidden until the delayed step of ComboPause(1) lifts the ban.
    forbidSkill = true;
    GUIManager* g = GUIManager::Instance();
    auto* talk = g ? dynamic_cast<pad_npc*>(g->GetPad_Npc().get()) : nullptr;
    if (talk) {
        // While this flag is set, Update leaves a paused cutscene alone when the talk panel
        // closes. During the combo tutorial it is the tap listener added below, or ComboResume,
        // that continues it. ComboEnd clears the flag and sets the depth back to 0.
        talk->isTimelineTalking = true;
        if (talk->bg) {
            AddTalkBgListener(talk->bg);
            if (auto w = talk->bg->GetComponent<UIWidget>()) w->SetDepth(3);
        }
    }
    BaseController* mc = SkillTutorialMC();
    if (!mc) return;
    PlayController* pc = PlayController::Instance();
    StopPlayerAi(pc);
    // The player's AI has just been stopped, so it does not turn the player away again once the
    // two face each other.
    if (pc && mc->transform() && pc->transform()) {
        pc->LookAtTargePos(mc->transform()->position());
        mc->LookAtTargePos(pc->transform()->position());
    }
    if (auto go = mc->gameObject(); go && go->layer() != 0) go->SetLayerRecursively(0);
}

void TimelineManager::ComboEnd() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ComboEnd_Void__Delegate", this);
    GUIManager* g = GUIManager::Instance();
    auto* talk = g ? dynamic_cast<pad_npc*>(g->GetPad_Npc().get()) : nullptr;
    if (talk) {
        if (talk->bg) {
            // Calling this without an earlier ComboStart is harmless, because RemoveTalkBgListener
            // returns when nothing was hooked. ExceptOver relies on that when it ends the tutorial
            // at an arbitrary point.
            RemoveTalkBgListener(talk->bg);
            if (auto w = talk->bg->GetComponent<UIWidget>()) w->SetDepth(0);
        }
        talk->isTimelineTalking = false;
    }
    BaseController* mc = SkillTutorialMC();
    if (!mc) return;
    CServicesBattle::SendTargetDead(mc->FighterID);
    // Once the server reports the tutorial map left, the auto-play takes over again and its
    // mission act plans afresh outside the tutorial map.
    NetSocket::Handler::SQuitMapHandler::QuitMapAc = [] {
        // The player is looked up when the callback fires instead of being captured, because the
        // answer arrives later and the controller may be gone by then.
        PlayController* p = PlayController::Instance();
        AImgr* ai = p ? p->aiMgr() : nullptr;
        if (!ai) return;
        ai->SetAIRun(true);
        if (auto* act = dynamic_cast<AIActDoMission*>(ai->curAct())) act->ClearSubActs();
    };
}

// The talk panel's background keeps its own tap (the next dialogue line); during the combo
// tutorial a tap also resumes the cutscene.
void TimelineManager::AddTalkBgListener(engine::Ref<engine::GameObject> bg) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__AddTalkBgListener_GameObject_Void__Delegate", this, bg);
    // Without this guard a second call would save the wrapper itself as the previous handler. One
    // tap would then resume twice, and removal would put the wrapper back instead of the panel's
    // own handler.
    if (talkBgHooked_) return;
    engine::Ref<UIEventListener> listener = UIEventListener::Get(bg);
    if (!listener) return;
    talkBgBefore_ = listener->onClick;
    engine::Ref<TimelineManager> self(this);
    // The wrapper carries its own copy of the earlier handler, so it does not depend on
    // talkBgBefore_, which is cleared on removal. The panel's handler runs first and the cutscene
    // resumes afterwards.
    listener->onClick = [self, before = talkBgBefore_](engine::Ref<engine::GameObject> go) {
        if (before) before(go);
        if (self) self->TalkPanelBGListener(go);
    };
    talkBgHooked_ = true;
}

void TimelineManager::RemoveTalkBgListener(engine::Ref<engine::GameObject> bg) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__RemoveTalkBgListener_GameObject_Void__Delegate", this, bg);
    if (!talkBgHooked_) return;
    // The saved handler is put back even if it was empty. The saved state is cleared whether or
    // not a listener is found, so a later AddTalkBgListener starts fresh.
    if (engine::Ref<UIEventListener> listener = UIEventListener::Get(bg)) listener->onClick = talkBgBefore_;
    talkBgBefore_ = nullptr;
    talkBgHooked_ = false;
}

BaseController* TimelineManager::SkillTutorialMC() const {
    CORV_HOTFIX_HOOK(BaseController*, "__TimelineManager__SkillTutorialMC_BaseController__Delegate", this);
    MonsterManager* monsters = MonsterManager::Instance();
    // The monster is searched for on each call and may be null. Callers fetch it again after a
    // delay instead of keeping the pointer, since it can disappear in between.
    return monsters ? monsters->GetMonsterByMonsterID(kTutorialMonsterId) : nullptr;
}

void TimelineManager::ComboPause(int count) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ComboPause_Int32_Void__Delegate", this, count);
    if (!PanelActive(PanelObj("Pad_MainGUI"))) SendBool(kShowPadMainGui, true);
    SendBool(kMainGuiChangeAlpha, true);
    ClosePetTouDingQiPao();
    ShowRemotePets(false);
    OpenOrCloseUI(true);
    // These two lines must follow OpenOrCloseUI(true), which shows the names and the joystick. In
    // the tutorial pause the UI comes back, but those two stay hidden.
    if (HeadsDisplay* heads = HeadsDisplay::Instance()) heads->HideAllName = true;
    ShowJoyStick(false);
    if (!TimelineDirector) {
        engine::LogError("TimelineManager===>ComboPause()==> TimelineDirector is null");
        return;
    }
    // After ExceptOver has set this flag the tutorial no longer pauses the timeline. The UI has
    // been brought back by then, so the player is not left without it.
    if (isComboExcept) {
        engine::LogError("TimelineManager===>ComboPause()==> 触发异常");
        return;
    }
    // A count of 2 pauses and opens the skill lesson at once, while 1 pauses and opens the normal
    // attack lesson after a delay. Any other count changes the UI and lets the timeline run on.
    if (count == 2) {
        TimelineDirector->Pause();
        if (Pad_Tutorial::Current) Pad_Tutorial::Current->SkillTutorial();
    } else if (count == 1) {
        TimelineDirector->Pause();
        engine::Ref<TimelineManager> self(this);
        TimerManager::Main().doFrameOnce(comboTutorialDelay, common::Action([self] {
            // The step runs later, so the manager, the monster and the tutorial panel are each
            // checked again. Skills are allowed before the lesson opens, so that the player can
            // act on it straight away.
            if (!self) return;
            if (BaseController* mc = self->SkillTutorialMC())
                if (auto go = mc->gameObject()) go->SetLayerRecursively(0);
            self->forbidSkill = false;
            if (Pad_Tutorial::Current) Pad_Tutorial::Current->NomalAttackTutorial();
        }));
    }
}

void TimelineManager::ComboResume() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ComboResume_Void__Delegate", this);
    // Without a director the UI is left visible, since there is no cutscene to go back to.
    if (!TimelineDirector) return;
    TimelineDirector->Resume();
    OpenOrCloseUI(false);
}

void TimelineManager::ExceptOver() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ExceptOver_Void__Delegate", this);
    // The flag comes first, so that a ComboPause arriving later cannot pause the timeline again.
    // The time scale, the UI and the NPCs are then restored, and the tutorial is closed before the
    // instance itself is ended.
    isComboExcept = true;
    engine::Time().SetTimeScale(1);
    OpenOrCloseUI(true);
    ShieldingNpcOrPet(false, eShieldingType::npc);
    ComboEnd();
    if (auto inst = TimelineInst()) inst->OnTimelineEnd();
}

// Actions whose world parts (the sweeping NPC, bubbles, talk lines, pets) come with their owners.
void TimelineManager::Cleaning(engine::Ref<engine::Transform> shuye, engine::Ref<engine::Transform> longjuanfeng,
                               engine::Ref<engine::Transform> camera) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__Cleaning_Object_Object_Object_Void__Delegate", this, shuye, longjuanfeng,
                     camera);
    if (CamerasManager* cams = CamerasManager::Instance()) cams->ShowHideFashionShow(false);
    // The sweeper must be in the world; the NPC manager's word on it replaces a stored one.
    PlayerManager* registry = PlayerManager::Instance();
    // Leaving here keeps npc and saodiCamera as they were. Further down, an NPC manager that does
    // not find the sweeper clears npc, while a missing manager leaves the stored one in use.
    if (!registry || !registry->Recipients.ContainsKey(kSweepingNpc)) return;
    if (NpcManager* npcs = NpcManager::Instance()) {
        NPCController* found = npcs->GetNpcByFighterID(kSweepingNpc);
        npc = found ? engine::Ref<NPCController>(found) : engine::Ref<NPCController>();
    }
    if (!npc || !npc->transform()) return;
    // The timeline is set down at the sweeper's position with a fixed turn of 180 degrees about y.
    // If shuye is given, the LookAt at the end replaces that rotation, so the fixed turn only
    // counts without it.
    if (timeLineObj && timeLineObj->transform())
        timeLineObj->transform()->SetPositionAndRotation(npc->transform()->position(),
                                                         engine::Quaternion::Euler(engine::Vector3(0, 180, 0)));
    if (longjuanfeng) StartCoroutine(PlayDasaoweisheng(longjuanfeng));
    // OpenOrCloseUI(false) moves the main camera to this transform, so Cleaning has to run before
    // the UI is closed for the shot to take effect.
    saodiCamera = camera;
    if (shuye && timeLineObj && timeLineObj->transform()) timeLineObj->transform()->LookAt(*shuye);
}

engine::Routine TimelineManager::PlayDasaoweisheng(engine::Ref<engine::Transform> longjuanfeng) {
    CORV_HOTFIX_HOOK(engine::Routine, "__TimelineManager__PlayDasaoweisheng_Object_IEnumerator__Delegate", this,
                     longjuanfeng);
    // The hook sits in this plain function because a C++ coroutine may not contain an ordinary
    // return statement. The awaiting part is therefore a separate method.
    return PlayDasaoweishengSteps(longjuanfeng);
}

// The sweeper sweeps once the cutscene has set him down, facing the whirlwind.
engine::Routine TimelineManager::PlayDasaoweishengSteps(engine::Ref<engine::Transform> longjuanfeng) {
    // The parameter is taken by value, so the coroutine keeps its own Ref across the wait. The NPC
    // may vanish during these 1.5 seconds and is checked again afterwards.
    co_await engine::WaitForSeconds{1.5f};
    if (!npc) co_return;
    if (npc->AnimState) npc->AnimState->PlayDasaoweisheng();
    if (longjuanfeng && npc->transform()) npc->transform()->LookAt(*longjuanfeng);
}
void TimelineManager::ChangerLayer(bool isChange) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ChangerLayer_Boolean_Void__Delegate", this, isChange);
    if (!npc || !npc->transform()) return;
    // The collider is found by its exact path, including the name of the instantiated model. For
    // an NPC with another model the lookup fails and the layer stays unchanged. True selects layer
    // 0 and false layer 11.
    auto box = npc->transform()->Find("npc032(Clone)/BoxCollider");
    if (box && box->gameObject()) box->gameObject()->SetLayer(isChange ? 0 : 11);
}

void TimelineManager::TouDingQiPao(const std::string& showWords, eCharacterType eCharacter) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__TouDingQiPao_String_Object_Void__Delegate", this, showWords, eCharacter);
    // An open talk line is closed before anything is checked, so it goes away even if no bubble
    // can be shown afterwards.
    if (GUIManager* g = GUIManager::Instance()) g->CloseTimelineTalk();
    BaseController* speaker = nullptr;
    uint32_t seconds = 3;
    // The character type selects who speaks. The sweeper is the NPC stored by Cleaning, and the
    // pet's bubble lasts 1 second instead of 3. An unknown type ends the call here.
    switch (eCharacter) {
        case eCharacterType::player: speaker = PlayController::Instance(); break;
        case eCharacterType::tuzi: speaker = SkillTutorialMC(); break;
        case eCharacterType::gugu: speaker = npc.get(); break;
        case eCharacterType::chongwu:
            speaker = DefaultPet();
            seconds = 1;
            break;
        default: return;
    }
    const std::string text = common::GameTexts::Language("Bubble", showWords);
    HeadsDisplay* heads = HeadsDisplay::Instance();
    if (text.empty() || !speaker || !heads) return;
    // The bubble's slot hangs on the speaker's name point; a speaker without one shows nothing.
    if (speaker->mHeadSpeakIndex_HeadDisplay() < 0 && speaker->cacheModelInfo && speaker->cacheModelInfo->nameTrans)
        speaker->SetmHeadSpeakIndex_HeadDisplay(heads->AddHeadSpeak_general(
            engine::Ref<engine::GameObject>(speaker->cacheModelInfo->nameTrans->gameObject()), 5));
    // A slot index below zero means the speaker has no slot yet. The new index is stored on the
    // speaker, so later bubbles reuse the slot instead of adding another.
    heads->ShowSpeak_general(speaker, true, text, seconds);
}

void TimelineManager::NormalAttack() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__NormalAttack_Void__Delegate", this);
    PlayController* pc = PlayController::Instance();
    // This needs the NPC stored by Cleaning, and without it the player neither turns nor attacks.
    if (!npc || !pc || !npc->transform()) return;
    pc->LookAtTargePos(npc->transform()->position());
    if (pc->AnimState) pc->AnimState->PlayActionById(2);
}

void TimelineManager::ShieldingNpcOrPet(bool isShielding, eShieldingType shieldingType) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ShieldingNpcOrPet_Boolean_Object_Void__Delegate", this, isShielding,
                     shieldingType);
    NpcManager* npcs = NpcManager::Instance();
    if (!npcs || !PlayController::Instance()) return;
    // For NPCs true hides and false shows, so ExceptOver passes false to bring them back. For pets
    // it is inverted: true ends up as HidePet(false).
    if (shieldingType == eShieldingType::npc) {
        if (isShielding)
            npcs->HideAllNPC();
        else
            npcs->ShowAllNPC();
    } else if (shieldingType == eShieldingType::pet) {
        PlayController::Instance()->HidePet(!isShielding);  // the pet part's flag means "show"
    }
}

void TimelineManager::ClosePetTouDingQiPao() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__ClosePetTouDingQiPao_Void__Delegate", this);
    HidePetBubble();
}

void TimelineManager::Dialogue(const std::string& str, eCharacterType eCharacter) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__Dialogue_String_Object_Void__Delegate", this, str, eCharacter);
    if (CamerasManager* cams = CamerasManager::Instance()) cams->ShowHideFashionShow(false);
    GUIManager* g = GUIManager::Instance();
    if (!g || str.empty()) return;
    auto* talk = dynamic_cast<pad_npc*>(g->GetPad_Npc().get());
    // str is a key into the dialogue texts. If it yields no text, no talk line opens and
    // talkPaused_ stays unset, but the speaker's name is still written and the rabbit's sound
    // still plays.
    const std::string text = common::GameTexts::Language("Dialogue", str);
    if (eCharacter == eCharacterType::tuzi) {
        if (!text.empty()) {
            g->ShowTimelineTalk(60015, text);
            // This tells Update to watch the talk panel and to resume the cutscene once the panel
            // has closed.
            talkPaused_ = true;
        }
        if (talk && talk->npcName) talk->npcName->SetText("可爱兔兔");
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlayPersistSoundWithName("Dialogue", str, false, true);
    } else if (eCharacter == eCharacterType::player) {
        PlayController* pc = PlayController::Instance();
        RoleInfo* role = pc ? pc->info() : nullptr;
        if (role) {
            if (!text.empty()) {
                // The number combines sex and career, with four values reserved per career. Sex 1
                // and career 2 give 1 + 2 * 4 = 9.
                g->ShowTimelineTalk(int(role->sex) + role->CAREER * 4, text);
                talkPaused_ = true;
            }
            if (talk && talk->npcName) talk->npcName->SetText(role->name);
        }
    }
    // The command is posted after a delay, whichever character speaks. The lambda captures
    // nothing, so it can still run after the manager is gone.
    TimerManager::Main().doOnce(1000, common::Action([] {
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                            eAutoGameCommandType::PlotTalk);
    }));
}

void TimelineManager::TalkPanelBGListener(engine::Ref<engine::GameObject> arg0) {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__TalkPanelBGListener_GameObject_Void__Delegate", this, arg0);
    // The tapped object does not matter: any tap on the background resumes the cutscene.
    Resume();
}

void TimelineManager::Update() {
    CORV_HOTFIX_HOOK(void, "__TimelineManager__Update_Void__Delegate", this);
    // A timeline talk line paused the cutscene; when its panel has closed outside the combo
    // tutorial the cutscene goes on (else it would stay paused with the UI hidden).
    if (!talkPaused_) return;
    GUIManager* g = GUIManager::Instance();
    PadBase* talk = g ? g->GetPad_Npc().get() : nullptr;
    // activeInHierarchy also takes the parents into account, so a panel hidden through a parent
    // counts as closed, and so does a missing one.
    if (talk && talk->gameObject() && talk->gameObject()->activeInHierarchy()) return;
    // The flag is cleared before the remaining checks, so each closing is handled once, even if
    // the tutorial or the director's state prevents a resume.
    talkPaused_ = false;
    auto* npcPad = dynamic_cast<pad_npc*>(talk);
    if (npcPad && npcPad->isTimelineTalking) return;
    // The state is checked because a tap or ComboResume may already have continued the cutscene,
    // and a timeline that is not paused must be left alone.
    if (TimelineDirector && TimelineDirector->state() == engine::TimelinePlayState::Paused) Resume();
}
