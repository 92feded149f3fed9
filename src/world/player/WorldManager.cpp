/*
 * Runs the map's work of each frame: it follows the fingers, starts each stay in the map, watches
 * for idleness to save power or let the player sleep, and turns a tap into an action. Update
 * drives all of it; the finger tracking runs first and in every game step, the rest only in the
 * map step and not during a map change. TapPoint picks the screen point of a tap, and HandleTap
 * tries the UI, NPCs, players, monsters and the ground in that order. One instance is kept in a
 * static reference, and its listeners stay registered until it is destroyed.
 */
#include "world/player/WorldManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/GameEvents.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_npc.h"
#include "features/task/CServicesTask.h"
#include "features/team/Pad_TeamData.h"
#include "features/task/MissionData.h"
#include "common/GameTexts.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "session/LoadingScreen.h"
#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "hotfix/manager/GeneralComponents.h"
#include "platform/PlatformSdkManager.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/NpcTalkType.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "resources/update/UpdateManager.h"
#include "uikit/UICamera.h"
#include "world/ai/AImgr.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/player/AutoGameManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/KeyBordInput.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystick.h"
#include "world/player/QorxJoystickInput.h"

CORV_TYPE(WorldManager, engine::Behaviour, engine::Field("UiCamera", &WorldManager::UiCamera),
          engine::Field("MainCamera", &WorldManager::MainCamera), engine::Field("DirLight", &WorldManager::DirLight),
          engine::Field("ShadowCaster", &WorldManager::ShadowCaster));

namespace {

// These are bit positions, not masks: a raycast takes 1 << layer, so 1 << kLayerNpc is 2048 and
// hits layer 11 alone.
constexpr int kLayerRemotePlayer = 9, kLayerMonster = 10, kLayerNpc = 11, kLayerGround = 22, kLayerUiBlock = 23;
constexpr float kTapDistance = 300;
// The main screen's "show this player's base record" message.
constexpr auto kShowBaseInfoById = MainGuiEvents::ShowBaseInfoById;

// The collider that was hit may sit on a child of the character, so the search climbs to the
// controller above it. The result is null when the hit has no collider, object or controller, and
// callers must test it.
BaseController* ControllerInParents(const engine::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    engine::Ref<engine::GameObject> go = hit.collider->gameObject();
    return go ? go->GetComponentInParent<BaseController>().get() : nullptr;
}

bool LoadingShown() {
    LoadingScreen* l = LoadingScreen::Current();
    return l && l->gameObject() && l->gameObject()->activeInHierarchy();
}

}  // namespace

WorldManager* WorldManager::Instance() {
    CORV_HOTFIX_HOOK(WorldManager*, "__WorldManager__get_Instance_WorldManager__Delegate", nullptr);
    // Looked up by name on demand, so callers that come before Awake still find the manager. The
    // result is null while the scene has no SceneRoot with this component.
    if (!s_instance)
        if (auto root = engine::FindObject("SceneRoot"))
            if (auto wm = root->GetComponent<WorldManager>()) s_instance = engine::RefOf(*wm);
    return s_instance.get();
}

void WorldManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__WorldManager__Awake_Void__Delegate", this);
    // A manager that comes with a map scene loaded again removes its whole object and registers
    // nothing; the first one keeps its state and listeners.
    if (s_instance && s_instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    s_instance = engine::RefOf(*this);
    // Only a root object is marked to survive scene loads; under a parent it lives as long as the
    // parent.
    if (!gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    InitGeneralControllerManagers();
    // The desktop test keys: the game has them in every run; here only with the developer's
    // keys, so a player's keyboard opens no test panel.
    if (SystemSettingController::DebugKeys && !gameObject()->GetComponent<KeyBordInput>())
        gameObject()->AddComponent<KeyBordInput>();
}

void WorldManager::InitGeneralControllerManagers() {
    CORV_HOTFIX_HOOK(void, "__WorldManager__InitGeneralControllerManagers_Void__Delegate", this);
    if (BossGraveManager) return;
    // The component is found by name in a registry, so it can be absent; the world then runs on
    // without it after a warning.
    auto maker = GeneralComponentTypes.find("BossGraveManagerComponent");
    if (maker == GeneralComponentTypes.end() || !maker->second) {
        engine::LogWarning("world manager: no BossGraveManagerComponent type, the boss graves stay off");
        return;
    }
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("BossGraveManager", transform());
    BossGraveManager = go->AddComponent<ILH::GeneralControllerManager>();
    // The maker receives the manager the component will belong to, so the manager has to be
    // created first.
    BossGraveManager->CompMgr().AddComp(maker->second(BossGraveManager.get()));
}

void WorldManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__WorldManager__OnDestroy_Void__Delegate", this);
    // A duplicate that Awake turned away also ends here; it must not drop the live instance's
    // reference or listeners.
    if (s_instance.get() != this) return;
    // Each listener is added under its own condition in FirstMapFrame, so each has a flag that
    // says whether there is anything to remove.
    if (powerListener_)
        GameEvents::RemoveGameEvent(eGameEventTypes::InPowerSavingMode,
                                    GameCallBack<bool, bool>::Bind<&WorldManager::SetPowerSavingMode>(this));
    if (padLogoListener_)
        GameEvents::RemoveGameEvent(eGameEventTypes::ShowPadLoadResouseLogo,
                                    GameCallBack<bool>::Bind<&WorldManager::ShowPadLoadResouseLogo>(this));
    if (childLogoListener_)
        GameEvents::RemoveGameEvent(eGameEventTypes::ShowChildLoadResouseLogo,
                                    GameCallBack<bool>::Bind<&WorldManager::ShowChildLoadResouseLogo>(this));
    s_instance = {};
}

bool WorldManager::InMapStep() {
    CORV_HOTFIX_HOOK(bool, "__WorldManager__InMapStep_Boolean__Delegate", nullptr);
    const GameSteps* steps = GameSteps::Current();
    return steps && steps->CurGameStep == eGameStep::Map;
}

// The map scene is loaded once, before the login: the work of the scene's first frame runs in
// the first frame of each stay in the map step, when a role has been chosen.
void WorldManager::FirstMapFrame() {
    CORV_HOTFIX_HOOK(void, "__WorldManager__Start_Void__Delegate", this);
    GameServices* gm = GameServices::Instance();
    if (gm && gm->GameMode == eGameMode::Online && LoginSession::instance) LoginSession::instance->DoJoinGame();
    if (PlatformSdkManager* sdk = PlatformSdkManager::Instance()) sdk->ShowSDKToolBar();
    // Without a savepowertime value the check is not switched on here, and CheckPowerSavingMode
    // returns at once while its flag is false.
    if (const auto v = common::GameTexts::General("savepowertime"); v && !v->empty()) {
        checkSavingPowerMode = true;
        goPowerSavingModeTime = std::atoi(v->c_str());
        const auto fps = common::GameTexts::General("defaultframe");
        powerSavingModeFrameRate = fps ? std::atoi(fps->c_str()) : 0;
        // The rate in force now is the one SetPowerSavingMode puts back when saving ends.
        previousTargetFrameRate = engine::Time().targetFrameRate();
        // The idle time is counted from the entry, so the time spent before the map does not add
        // to it.
        currentTime = engine::Time().time();
        // This method runs once for each stay in the map, while the listener lasts as long as the
        // object; the flag keeps it from being added twice.
        if (!powerListener_)
            GameEvents::AddGameEvent(eGameEventTypes::InPowerSavingMode,
                                     GameCallBack<bool, bool>::Bind<&WorldManager::SetPowerSavingMode>(this));
        powerListener_ = true;
    }
    // A shielded loading process shows no mark while a panel loads; sub-pages always show theirs.
    const UpdateManager* update = UpdateManager::Instance();
    if (!padLogoListener_ && !(update && update->EnableShieldedLoadingProcess)) {
        GameEvents::AddGameEvent(eGameEventTypes::ShowPadLoadResouseLogo,
                                 GameCallBack<bool>::Bind<&WorldManager::ShowPadLoadResouseLogo>(this));
        padLogoListener_ = true;
    }
    if (!childLogoListener_) {
        GameEvents::AddGameEvent(eGameEventTypes::ShowChildLoadResouseLogo,
                                 GameCallBack<bool>::Bind<&WorldManager::ShowChildLoadResouseLogo>(this));
        childLogoListener_ = true;
    }
}

void WorldManager::ShowPadLoadResouseLogo(bool show) {
    CORV_HOTFIX_HOOK(void, "__WorldManager__ShowPadLoadResouseLogo_Boolean_Void__Delegate", this, show);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPadLoadResouseLogo(show);
}

void WorldManager::ShowChildLoadResouseLogo(bool show) {
    CORV_HOTFIX_HOOK(void, "__WorldManager__ShowChildLoadResouseLogo_Boolean_Void__Delegate", this, show);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowChildLoadResouseLogo(show);
}

void WorldManager::ShowJoyStick(bool show) {
    CORV_HOTFIX_HOOK(void, "__WorldManager__ShowJoyStick_Boolean_Void__Delegate", nullptr, show);
    WorldManager* wm = Instance();
    QorxJoystick* joystick = QorxJoystick::Instance();
    // Without a joystick nothing changes at all, not even the permission to walk by taps.
    if (!joystick) return;
    if (show) {
        if (wm) wm->_canClickMove = true;
        // While the loading screen is up, the call allows ground taps but does not bring the
        // joystick back.
        if (!LoadingShown()) joystick->ShowHide(true);
    } else {
        if (wm) wm->_canClickMove = false;
        joystick->ShowHide(false);
    }
}

void WorldManager::SetIsMajorSleeping(bool value) {
    CORV_HOTFIX_HOOK(void, "__WorldManager__SetIsMajorSleeping_Boolean_Void__Delegate", this, value);
    // CheckSleep calls this frame after frame, so the event goes out only when the value changes.
    if (value == isSleeping) return;
    isSleeping = value;
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::MainplayerChangetoSleep, value);
}

void WorldManager::SetPowerSavingMode(bool on, bool arg1 /*flag*/) {
    CORV_HOTFIX_HOOK(void, "__WorldManager__SetPowerSavingMode_Boolean_Boolean_Void__Delegate", this, on, arg1);
    SystemSettingController* settings = GameServices::settingController;
    if (on) {
        previousGraphicLevel = settings ? settings->GraphicLevel() : 0;
        // Level 0 is the saving level, so a player already on it has nothing to lower. The
        // remembered 0 also tells the other branch that there is no level to restore; the frame
        // rate is switched in either case.
        if (settings && previousGraphicLevel != 0) settings->UpdateSettingInfoInSavePower(0);
        engine::Time().SetTargetFrameRate(powerSavingModeFrameRate);
    } else {
        if (settings && previousGraphicLevel != 0) settings->UpdateSettingInfo(previousGraphicLevel);
        engine::Time().SetTargetFrameRate(previousTargetFrameRate);
    }
}

bool WorldManager::OpenNpcPanel(int npcId) {
    CORV_HOTFIX_HOOK(bool, "__WorldManager__OpenNpcPanel_Int32_Boolean__Delegate", this, npcId);
    if (!npcListRead_) {
        // Set before the lookup, so a missing entry is not searched for again on later taps.
        npcListRead_ = true;
        if (const auto v = common::GameTexts::General("G_npc_talk")) {
            std::string cur;
            // The added comma closes the last entry, so the loop needs no extra step after it:
            // "12,,34" becomes "12,,34," and gives 12 and 34, with the empty entry dropped.
            for (char c : *v + ",") {
                if (c != ',') {
                    cur += c;
                } else if (!cur.empty()) {
                    gHuaNpc.push_back(cur);
                    cur.clear();
                }
            }
        }
    }
    const std::string id = std::to_string(npcId);
    for (const std::string& n : gHuaNpc)
        if (n == id) {
            if (PadHost::Linkfun) PadHost::Linkfun("openui_ghua", PadConst::OpenUiType{});
            // Returned even when no link function is set, so a listed NPC never goes on to the
            // ordinary talk panel.
            return true;
        }
    return false;
}

void WorldManager::Update() {
    CORV_HOTFIX_HOOK(void, "__WorldManager__Update_Void__Delegate", this);
    // Every frame, so a press is seen even while the world takes no taps.
    const FreeLookCam* cam = FreeLookCam::Instance();
    // Must come before TapPoint in the same frame, so that a touch ending now is judged with its
    // last movement included. With no camera the mask is 0 and no finger counts as turning it.
    fingers_.Track(engine::Input::touches(), cam ? cam->FingersTurningCamera() : 0,
                   [](engine::Vector2 p) { return FreeLookCam::IsMouseOverUI({p.x, p.y, 0}); });
    const bool inMap = InMapStep();
    // On the way back from the map the step still names the map, and the map scene loaded again
    // there brings a new world manager: that is no stay in the map, so no role entry starts.
    const GameSteps* steps = GameSteps::Current();
    const eGameStepState state = steps ? steps->CurGameStepState : eGameStepState::None;
    const bool leaving = state == eGameStepState::MapToCharBuilder || state == eGameStepState::MapToLogin ||
                         state == eGameStepState::MapToUpdate;
    // started_ is false on the first frame and again after a frame outside the map step, so the
    // entry work runs once for each stay.
    if (inMap && !started_ && !leaving) FirstMapFrame();
    // Set even when leaving has held the entry back, so the entry cannot start later in that same
    // pass through the map step.
    started_ = inMap;
    // During a map change the idle checks and taps rest; only the finger tracking above has run.
    if (!inMap || LoginSession::IsChangingMap) return;
    CheckPowerSavingMode();
    // Follows the power check because it reads the saving state which that check has just handed
    // to the game services.
    CheckSleep();
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) {
        engine::Vector3 at;
        // A touch that yields no tap point ends the frame here, as a tap that was used up does.
        // Only a tap that reached the ground or nothing goes on to the keys.
        if (!TapPoint(at) || HandleTap(at)) return;
    }
    // The desktop keys: the game reads them every frame; here they come only with the
    // developer's keys, whose component Awake adds (a departure kept for players' keyboards).
    if (KeyBordInput* keys = gameObject()->GetComponent<KeyBordInput>().get()) keys->WorldKeys(*this);
}

void WorldManager::CheckPowerSavingMode() {
    CORV_HOTFIX_HOOK(void, "__WorldManager__CheckPowerSavingMode_Void__Delegate", this);
    if (!checkSavingPowerMode) return;
    // The auto-run driver plays without input: it never saves power.
    if (GameServices::AutoGame && GameServices::AutoGame->IsAutoRunGame) return;
    const PlayController* player = PlayController::Instance();
    // In photo mode neither the saving state nor the idle clock is touched.
    if (player && player->_isPhoto) return;
    const float now = engine::Time().time();
    // currentTime holds the time of the last input, and a held key or finger keeps renewing it.
    if (engine::Input::anyKey() || engine::Input::touchCount() > 0) currentTime = now;
    bool on = false;
    // With a limit of 300 seconds and the last input at 1000, saving is still off at 1300 and
    // comes on just after.
    if (now > currentTime + float(goPowerSavingModeTime)) {
        // A dead player restarts the clock instead of saving power, so a full idle period has to
        // pass again after the revival.
        if (player && player->IsDead)
            currentTime = now;
        else
            on = true;
    }
    if (GameServices* gm = GameServices::Instance()) gm->SetIsPowerSavingMode(on);
}

void WorldManager::ForgetLastInput() {
    CORV_HOTFIX_HOOK(void, "__WorldManager__ForgetLastInput_Void__Delegate", this);
    // Moves the last input one second past the limit: at time 1000 with a limit of 300 it becomes
    // 699, so the next check finds 1000 > 999 and turns saving on unless input arrives first.
    if (checkSavingPowerMode) currentTime = engine::Time().time() - float(goPowerSavingModeTime) - 1.0f;
}

void WorldManager::CheckSleep() {
    CORV_HOTFIX_HOOK(void, "__WorldManager__CheckSleep_Void__Delegate", this);
    GameServices* gm = GameServices::Instance();
    const bool saving = gm && gm->IsPowerSavingMode();
    // Nothing can change when the player is awake and no power is saved. When saving has ended but
    // the player still sleeps, the code goes on with asleep false and wakes them.
    if (!isSleeping && !saving) return;
    PlayController* p = PlayController::Instance();
    bool asleep = false;
    if (saving && p) {
        // Sleep itself counts as idle here; otherwise the player would be woken on the check after
        // falling asleep.
        const bool idle = (p->ObState == ObjectState::Idle && (p->GetIdleType(0) || p->GetIdleType(1))) ||
                          p->ObState == ObjectState::Sleep;
        const AImgr* ai = p->aiMgr();
        // Being led by the team leader is the team's follow state, as the server tells it.
        if (idle && !p->_isCombatStats && !Pad_TeamData::Instance().isFollowState() && !p->IsAutoGame() &&
            !(ai && ai->running()))
            asleep = p->BodyShape != eBodyShape::MakeUp;
    }
    SetIsMajorSleeping(asleep);
}

bool WorldManager::TapPoint(engine::Vector3& out) const {
    CORV_HOTFIX_HOOK(bool, "__WorldManager__TapPoint_Object_Boolean__Delegate", this, &out);
    const auto& touches = engine::Input::touches();
    // With no touches, Update calls this only on the frame the left mouse button goes down, so a
    // mouse tap counts at the press while a finger tap counts at the lift.
    if (touches.empty()) {
        out = engine::Input::mousePosition();
        return true;
    }
    const QorxJoystick* joystick = QorxJoystick::Instance();
    // The first ended touch that passes all the tests is the tap; others that end in the same
    // frame are dropped.
    for (const engine::Touch& t : touches) {
        if (t.phase != engine::TouchPhase::Ended) continue;
        // The joystick's finger, also in the frame it lets go (the joystick has cleared it by now).
        if (joystick && joystick->HoldsTouch(t.fingerId)) continue;
        // A drag that turned the camera or went past the tap radius is no tap: the game takes
        // every ended touch, which walks the player to where a camera drag lifted.
        if (!fingers_.IsTap(t)) continue;
        // The tracker has judged where the finger went down; this judges where it lifted, since a
        // short slide can end on a button.
        if (FreeLookCam::IsMouseOverUI({t.position.x, t.position.y, 0})) continue;
        out = engine::Vector3(t.position.x, t.position.y, 0);
        return true;
    }
    return false;
}

void TapFingers::Track(const std::vector<engine::Touch>& touches, uint32_t turned,
                       const std::function<bool(engine::Vector2)>& overUi) {
    CORV_HOTFIX_HOOK(void, "__TapFingers__Track_List_UInt32_Func_Void__Delegate", this, touches, turned, overUi);
    for (const engine::Touch& t : touches) {
        // Ids outside the table are not followed, which also keeps the index and the bit shift
        // below in range. IsTap accepts such touches as taps.
        if (t.fingerId < 0 || t.fingerId >= kFingers) continue;
        Finger& f = fingers_[size_t(t.fingerId)];
        // A new press replaces the whole record, so no turn or distance from the finger's earlier
        // press remains. Whether it began on the UI is decided here once, at the press.
        if (t.phase == engine::TouchPhase::Began) f = Finger{t.position, 0, false, true, overUi && overUi(t.position)};
        if (!f.pressed) continue;
        const float dx = t.position.x - f.from.x, dy = t.position.y - f.from.y;
        // The farthest distance is kept, not the last one: a finger that moves 200 pixels away and
        // comes back still has 40000 here and cannot pass as having stayed in place.
        f.farthestSq = std::max(f.farthestSq, dx * dx + dy * dy);
        // Bit n of the mask stands for finger n. The mark stays until the finger's next press,
        // even if the camera stops turning before the lift.
        if (turned & (1u << t.fingerId)) f.turned = true;
    }
}

bool TapFingers::IsTap(const engine::Touch& t) const {
    CORV_HOTFIX_HOOK(bool, "__TapFingers__IsTap_Object_Boolean__Delegate", this, &t);
    if (t.fingerId < 0 || t.fingerId >= kFingers) return true;
    const Finger& f = fingers_[size_t(t.fingerId)];
    // A finger whose press was not recorded passes as a tap. Both sides of the radius test are
    // squared, and a distance equal to the radius still counts.
    return !f.pressed || (!f.turned && !f.onUi && f.farthestSq <= kTapRadius * kTapRadius);
}

// True means the tap is used up and Update skips the keys; false lets them run. The layers are
// tested one at a time, so the order is a priority and not a matter of depth: an NPC behind a
// monster still gets the tap.
bool WorldManager::HandleTap(engine::Vector3 screenPos) {
    CORV_HOTFIX_HOOK(bool, "__WorldManager__HandleTap_Object_Boolean__Delegate", this, screenPos);
    if (!MainCamera || !MainCamera->isActiveAndEnabled() || !UiCamera || !canTouch) {
        engine::LogDebug("world tap: no world or UI camera, or taps are off");
        return true;
    }
    // The NPC's talk panel has the screen: the world behind it takes no taps.
    if (const GUIManager* gui = GUIManager::Instance())
        if (const engine::Ref<PadBase> talk = gui->GetPad_Npc(); talk && talk->IsShow()) return true;
    touchPos = screenPos;
    // Taps on the UI (a button, a panel) stay with the UI: the toolkit's own hit test stands
    // for the UI camera's ray (its camera is the toolkit's, not a world camera).
    if (FreeLookCam::IsMouseOverUI(screenPos)) return true;
    engine::RaycastHit hit;
    // World objects shown in the UI's space (layer 23) take the tap unless tagged to let it by.
    if (engine::Physics::Raycast(UiCamera->ScreenPointToRay(screenPos), hit, kTapDistance, 1 << kLayerUiBlock) &&
        hit.collider && !hit.collider->CompareTag("UiIgnore")) {
        engine::LogDebug("world tap: taken by " + hit.collider->name() + " on the UI camera's layer 23");
        return true;
    }
    const engine::Ray ray = MainCamera->ScreenPointToRay(screenPos);
    PlayController* player = PlayController::Instance();
    if (engine::Physics::Raycast(ray, hit, kTapDistance, 1 << kLayerNpc)) {
        if (BaseController* npc = ControllerInParents(hit))
            if (TapNpc(*npc)) return true;
    }
    if (engine::Physics::Raycast(ray, hit, kTapDistance, 1 << kLayerRemotePlayer)) {
        BaseController* other = ControllerInParents(hit);
        // Without a controller or its components there is nobody to address, but the tap still
        // ends here and does not walk the player to the ground behind.
        if (!other || !other->components) return true;
        // An enemy player is attacked and has the record opened as well; other players get the
        // record alone.
        if (player && other->AllianceType() == ::AllianceType::EnemyCharacter) player->ClickEnemy(other);
        // The main screen asks the server for the player's record and opens its target frame.
        if (const BaseAttrInfo* attr = other->BaseAttr())
            PostUi(kShowBaseInfoById, int32_t(attr->cid));
        else
            engine::LogWarning("world tap: player " + other->FighterID + " has no attribute record");
        return true;
    }
    if (_canClickMonster && engine::Physics::Raycast(ray, hit, kTapDistance, 1 << kLayerMonster)) {
        BaseController* monster = ControllerInParents(hit);
        // A friendly monster is not made a target, yet it takes the tap, so the player does not
        // walk to the ground behind it.
        if (monster && player && monster->AllianceType() != ::AllianceType::FriendMonster) player->ClickEnemy(monster);
        return true;
    }
    // Unlike the rays above, this one has no length limit, so distant ground can still be tapped.
    if (engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, 1 << kLayerGround)) {
        // The player's own setting, the permission that ShowJoyStick switches and a live player
        // must all be there before a tap moves anyone.
        if (!Pad_SystemSetData::Instance().ClickGroundMove || !_canClickMove || !player) {
            engine::LogDebug("ground tap: walking by taps is off");
            return false;
        }
        WalkTo(*player, hit.point);
    }
    return false;
}

void WorldManager::WalkTo(PlayController& player, engine::Vector3 point) {
    CORV_HOTFIX_HOOK(void, "__WorldManager__WalkTo_Object_Object_Void__Delegate", this, &player, point);
    AImgr* ai = player.aiMgr();
    if (!ai) return;
    // Whatever the player was doing is ended first, so the new move does not compete with it.
    ai->stop();
    // The move goes to where the walk toward the point ends: a point in a wall would leave the
    // act waiting for ever short of it (the game hands over the tapped point itself).
    BaseController* vehicle = player.GetVehicle();
    // A mounted player moves with the vehicle, so the walk is measured from the vehicle's
    // position.
    const engine::Vector3 from = (vehicle ? vehicle : &player)->Position();
    // The walk is planned on the ground plane from x and z alone; the height of the tapped point
    // is not used.
    const engine::Vector2 end = ai->GetWalkableEnd({from.x, from.z}, {point.x, point.z});
    ai->doAct(std::make_unique<AIActMoveTo>(end.x, end.y));
    ++groundMoves;
}

bool WorldManager::TapNpc(BaseController& npc) {
    CORV_HOTFIX_HOOK(bool, "__WorldManager__TapNpc_BaseController_Boolean__Delegate", this, &npc);
    constexpr uint16_t kShowPadNpcTwo = 39009;
    const RoleInfo* role = PlayerManager::characterInfo;
    // In this battle type NPCs take the tap without any reaction.
    if (role && role->PlayerBattleType == 7) return true;
    // FighterID is text; atoi gives 0 when it does not start with a number.
    const int npcId = std::atoi(npc.FighterID.c_str());
    // The NPC's kind is its config row's (an NPC the server adds has none: kind 6).
    const auto* npcs = LoadConfigManager::NpcContainer;
    const T_base_npc* row = npcs ? npcs->dict.Get(npcId) : nullptr;
    const int32_t type = row ? row->TYPE : 6;
    // Such an NPC takes the tap and does nothing, so the ground behind it is not walked to.
    if (!npc.BaseAttr() || type == 7 || type == 9) return true;
    // Sent before the distance is looked at, so this kind opens its panel from afar; the steps
    // below still follow.
    if (type == 20) PostUi(kShowPadNpcTwo, true, NpcTalkType::TALK_TYPE_COPYMAP);
    PlayController* player = PlayController::Instance();
    // An act in progress is ended before the distance test, so talking to a near NPC stops it just
    // as walking to a far one does.
    if (player)
        if (AImgr* ai = player->aiMgr(); ai && ai->running()) {
            PostUi(MainGuiEvents::StopAutoGame);
            ai->stop();
        }
    if (!player) return true;
    const engine::Vector3 a = player->Position(), b = npc.Position();
    const float dx = a.x - b.x, dz = a.z - b.z;
    // The squared distance on the ground is compared, with height ignored: 9 stands for 3 units.
    // Offsets of 2 and 2 give 8 and the NPC opens at once; 3 and 0 give 9 and the player walks.
    if (dx * dx + dz * dz >= 9) {
        // The auto-play walks there (across maps when needed) and opens the NPC's function.
        if (AImgr* ai = player->aiMgr())
            ai->doAct(std::make_unique<AIActCrossMapMove>(npcId, 0, 0, 0, 0, 0, std::string(), nullptr));
        return true;
    }
    // The configured list comes first; only an NPC that is not in it gets the ordinary talk.
    if (OpenNpcPanel(npcId)) return true;
    return OpenNpcTalk(npcId);
}

namespace {

bool ListsNpc(const std::string& finishNpcs, int npcId) {
    // Whole entries are compared, so 12 is not found in "112,123" as it would be by a plain text
    // search.
    const std::vector<std::string> ids = config::SplitKeep(finishNpcs, ',');
    return std::find(ids.begin(), ids.end(), std::to_string(npcId)) != ids.end();
}

}  // namespace

bool WorldManager::OpenNpcTalk(int npcId) {
    CORV_HOTFIX_HOOK(bool, "__WorldManager__OpenNpcTalk_Int32_Boolean__Delegate", nullptr, npcId);
    constexpr uint16_t kShowPadNpc = 39008, kOpenNPCFunOne = 39286, kOpenNPCFunFour = 39288;
    constexpr int kNpcDailyMission = 2;  // NpcFunType.NPC_DAILYMISSION
    const auto* npcs = LoadConfigManager::NpcContainer;
    const T_base_npc* row = npcs ? npcs->dict.Get(npcId) : nullptr;
    MissionData& missions = MissionData::Instance();
    const T_base_daily_task* special = MissionData::DailyTaskRow(missions.SpecialDailyTaskID);
    // Both rows are needed, whatever the NPC's kind, because the daily offer is tested first and
    // reads the special row. In the log an empty table name marks the row that was not found, and
    // false lets the tap go on to other layers.
    if (!row || !special) {
        engine::LogErrorF("npcshow:{};id:{} ;dalytaskshow:{};id:{}", row ? "T_base_npc" : "", npcId,
                          special ? "T_base_daily_task" : "", missions.SpecialDailyTaskID);
        return false;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // A ring-run NPC offers the substitute row while no ring run was done today.
    const int32_t offered = ListsNpc(special->FINISH_NPC_ID, npcId) && role && role->dailyRunTask == 0
                                ? missions.GetCanAcceptDailyTask(MissionData::DailyRunTask)
                                : 0;
    if (offered != 0) {
        // Stored before the messages go out, so their receivers can read the offered task; the
        // message itself carries the special task's id.
        missions.CacheDailyTask = offered;
        PostUi(kShowPadNpc, true);
        PostUi(kOpenNPCFunFour, npcId, NpcTalkType::TALK_TYPE_DOWN, missions.SpecialDailyTaskID, kNpcDailyMission);
    } else if (row->TASK_TYPE == 9 || row->TASK_TYPE == 10) {
        // These kinds open no panel here; a list for the row's DIFF_TYPE is requested from the
        // server instead.
        CServicesTask::SendGetWeiTuoTaskList(row->DIFF_TYPE, 0);
    } else if (row->TYPE == 14) {
        // The row's STYLE completes the link's name: a STYLE of 2 gives "openui_getmarry_2".
        if (PadHost::Linkfun) PadHost::Linkfun("openui_getmarry_" + std::to_string(row->STYLE), PadConst::OpenUiType::OPENTYPE_DEFAULT);
    } else {
        CorvEventFrame::UIManager::instance().isUI = false;
        // The panel is asked to show first, and the message that names the NPC follows.
        PostUi(kShowPadNpc, true);
        PostUi(kOpenNPCFunOne, npcId);
    }
    // Any branch uses up the tap, even one that only sent a request.
    return true;
}
