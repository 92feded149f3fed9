// The hooks the main player provides: its controller and movement part, its joystick and camera
// rig, its story steps and its drops, reached from the layers below; and what the player asks
// of the buffs, the death dialog and the tail data; what combat and the map read of the main
// player.
#include "world/player/PlayerLinks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ScreenCaptureHelp.h"
#include "config/DataBase.h"
#include "config/tables/T_base_tail.h"
#include "engine/object/GameObject.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBagEvents.h"
#include "features/bag/BagPacks.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/glove/Pad_GloveData.h"
#include "features/guild/GuildTaskHandlers.h"
#include "world/combat/MakeUpMgr.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleLinks.h"
#include "features/role/RoleInfo.h"
#include "features/tail/Pad_TailData.h"
#include "net/UpkeepHandlers.h"
#include "protocol/proto/combat_drop.pb.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/UIToolDeathTip.h"
#include "world/combat/WarningsManager.h"
#include "world/combat/WorldServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/entity/controller/BaseController.h"
#include "core/data/Const.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "ui/tips/TipServices.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/player/DropItemManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/player/PlayerDump.h"
#include "world/player/QorxJoystick.h"
#include "world/player/QorxJoystickInput.h"
#include "world/player/WorldManager.h"
#include "world/scene/DynamicSceneCollider.h"
#include "world/scene/MapManager.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/TaskTrigger.h"
#include "world/scene/TerrainWorldItem.h"
#include "world/scene/TerrainWorldManager.h"
#include "world/scene/WeatherManger.h"
#include "ui/UIToolTipManager.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/SkillEffectManager.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/AttributeInfo.h"
#include "session/LoginSession.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/ai/follower/FollowerAI.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/combat/SkillMgr.h"
#include "features/tutorial/TutorialHooks.h"
#include "config/GeneralValues.h"
#include "world/player/SkillUIButton.h"
#include "world/player/AutoGameManager.h"
#include "common/GameEvents.h"
#include "world/effects/audio/AudioManager.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/CServicesTeam.h"

namespace {

Locomotor* LocomotorOf(BaseController& bc) {
    return bc.components ? dynamic_cast<Locomotor*>(bc.components->locomotor.get()) : nullptr;
}

// The main player found from below: the states, the culling, the upkeep and the story steps.
void InstallMainPlayerLinks() {
    WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
    // The action states and the figure culling find the main player here.
    StateHooks::MainPlayer = []() -> BaseController* { return PlayController::Instance(); };
    CullingHooks::MainPlayerPosition = [](engine::Vector3& p) {
        PlayController* pc = PlayController::Instance();
        if (!pc) return false;
        p = pc->Position();
        return true;
    };
    // The worn-title lists reach the main player's head plate.
    RoleLinks::links().setMainPlayerTitles = [](const std::vector<int32_t>& ids) {
        PlayerManager* registry = PlayerManager::Instance();
        if (PlayController* pc = PlayController::Instance(); registry && pc) registry->SetTitleByID(pc, ids);
    };
    NetSocket::Handler::Upkeep::links().mainPlayerValid = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->IsValid();
    };
    // The main player's story steps reach the scene's task items and triggers.
    PlotHooks::TerrainTask = [](eTerrainTaskOp op, int taskID, const std::string& name) {
        TerrainWorldManager* t = TerrainWorldManager::Instance();
        if (!t) return;
        switch (op) {
            case eTerrainTaskOp::InitItem: t->TaskItems->InitItem(taskID, t->loadedSceneName); break;
            case eTerrainTaskOp::CheckSceneTrigger: {
                // The current map's rows only: "any map" would spawn another map's trigger models
                // into this scene, where no player can reach them at their own spot. The next map
                // entry creates that map's triggers.
                const MapManager* maps = MapManager::Instance();
                if (t->SceneTriggers) t->SceneTriggers->CheckSceneTrigger(taskID, maps ? maps->currentId : 0);
                break;
            }
            case eTerrainTaskOp::SetShowItem: t->TaskItems->SetShowItem(name, false); break;
            case eTerrainTaskOp::SetAllShow: t->TaskItems->SetAllShow(); break;
            case eTerrainTaskOp::RemoveSceneTrigger:
                if (t->SceneTriggers) t->SceneTriggers->RemoveSceneTrigger(taskID);
                break;
        }
    };
    // The gauntlet data: its switch hides the player's own gauntlet parts; a put-on, upgrade or
    // forge reply dresses the main player in the worn gauntlet's model at once.
    PlotHooks::GloveHidesSelfEffect = [] {
        const auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
        return glove && glove->HideSelfEffect();
    };
    Pad_GloveData::ShowMainGlove = [] {
        if (PlayController* pc = PlayController::Instance()) pc->ShowGlove();
    };
    // Only the gauntlet part changes: the rest of the look, the pets and the UI stay.
    Pad_GloveData::RefreshMainGlove = [] {
        PlayController* pc = PlayController::Instance();
        const auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
        if (pc && glove && pc->components && pc->components->equipModelMgr)
            pc->components->equipModelMgr->UpdateGlove(glove->GetEquipRightModelID(-1, -1));
    };
}

// What the player asks of the buffs, the camp mark and the death dialog.
void InstallCombatReads() {
    // The buff part: the player's skill buff of a type, make-up buffs.
    PlayerHooks::SkillBuffId = [](PlayController& pc, int buffType) {
        return pc.components && pc.components->buffmgr ? pc.components->buffmgr->GetSkillBuffId(buffType) : 0;
    };
    PlotHooks::RemoveAllMakeUpBuff = [](PlayController& pc) {
        if (pc.components && pc.components->buffmgr) pc.components->buffmgr->RemoveAllMakeUpBuff();
    };
    // A camp chosen: its mark plays on the main player.
    NetSocket::Handler::SSelectCampHandler::PlayCampEffect = [] {
        if (PlayController* me = PlayController::Instance())
            SkillEffectManager::PlayGroundEffect("zhengying", "effect_root", me, false);
    };
    // A VIP purchase: the main player's VIP name.
    RoleLinks::links().setMainVipName = [](uint32_t vipEndTime, bool remove) {
        if (PlayerManager* players = PlayerManager::Instance())
            players->SetVipName(PlayController::Instance(), int(vipEndTime), remove);
    };
    // The death dialog: revival in place, or at the birth point (also after its countdown).
    PlayerHooks::ShowDeathTip = [](const std::string& atkerName) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDeathTip([] { CServicesBattle::SendPlayerRevival(1, 0); },
                               [] { CServicesBattle::SendPlayerRevival(2, 0); }, atkerName, 0);
    };
    UIToolDeathTip::ShowJoyStick = &WorldManager::ShowJoyStick;
}

// The controller and its movement part reached from the states, the culling and the connection.
void InstallMovementLinks() {
    PlayerHooks::CameraYaw = []() -> float {
        const FreeLookCam* rig = FreeLookCam::Instance();
        return rig && rig->m_Cam ? rig->m_Cam->eulerAngles().y : 0.0f;
    };
    // The skill aiming shapes turn with the camera too.
    WarningsManager::CameraYaw = PlayerHooks::CameraYaw;
    // The weather effects ride on the camera rig.
    WeatherEffect::CameraRig = [] {
        const FreeLookCam* rig = FreeLookCam::Instance();
        return rig ? rig->gameObject() : engine::Ref<engine::GameObject>();
    };
    WorldObjectHooks::RemovePlotBuff = [] {
        if (PlayController* p = PlayController::Instance()) p->RemovePlotBuff();
    };
    StateHooks::PlayHandSpeed = [](float speed) {
        if (PlayController* p = PlayController::Instance()) p->PlayHandSpeend(speed);
    };
    WorldObjectHooks::SetMainAngle = [](int32_t angle) {
        if (PlayController* p = PlayController::Instance()) p->Angle = angle;
    };
    WorldObjectHooks::MainPlayerCollecting = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->ContainsCaiJi;
    };
    CullingHooks::ShieldTimeLineMove = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->ShieldTimeLineMove;
    };
    StateHooks::ShiftTo = [](BaseController& bc, engine::Vector3 target, float seconds, bool smooth) {
        if (Locomotor* loco = LocomotorOf(bc))
            loco->ShiftToTargetPosition(target, seconds, nullptr, {}, smooth ? eShiftSpeedType::Smooth : eShiftSpeedType::Uniform);
    };
    StateHooks::ShiftToFacing = [](BaseController& bc, engine::Vector3 target, float seconds, bool smooth) {
        if (Locomotor* loco = LocomotorOf(bc))
            loco->ShiftToTargetPosition(target, seconds, nullptr, target,
                                        smooth ? eShiftSpeedType::Smooth : eShiftSpeedType::Uniform);
    };
    StateHooks::IsShifting = [](BaseController& bc) {
        const Locomotor* loco = LocomotorOf(bc);
        return loco && loco->IsShifting();
    };
    StateHooks::PushMainPlayer = [](engine::Vector3 dir, float speed) {
        if (PlayController* p = PlayController::Instance()) p->ForceChangePosition(dir, speed);
    };
    StateHooks::BuffStateChecks = [](bool add, bool joystick) {
        PlayController* p = PlayController::Instance();
        if (!p) return;
        if (add) {
            p->AddCheckCurBuffStateWhenUseSkill();
            if (joystick) p->AddCheckCurBuffStateWhenJoystickMove();
        } else {
            p->RemoveCheckCurBuffStateWhenUseSkill();
            if (joystick) p->RemoveCheckCurBuffStateWhenJoystickMove();
        }
    };
    StateHooks::CrawlStep = [](BaseController& bc) {
        if (Locomotor* loco = LocomotorOf(bc)) loco->ForceMoveTo(bc.Forward(), bc.GetFinalMoveSpeed());
        bc.SendMoveMsg(bc.Position(), true, false, false, 0);
    };
    WorldObjectHooks::StopAutoMove = [](BaseController& bc) {
        if (Locomotor* loco = LocomotorOf(bc)) loco->StopAutoMoveDoAction();
    };
    PlayerManagerHooks::IsCombatStats = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->_isCombatStats;
    };
    PlayerManagerHooks::MainCamera = []() -> engine::Ref<engine::Camera> {
        const WorldManager* wm = WorldManager::Instance();
        return wm ? wm->MainCamera : engine::Ref<engine::Camera>();
    };
    FighterRegistryHooks::MajorDead = [](const std::string& killerName) {
        if (PlayController* p = PlayController::Instance()) p->MajorDead(1, 0, 0, killerName, std::string());
    };
    NetSocket::Handler::Upkeep::links().stopAutoGameOnDead = [] {
        if (PlayController* p = PlayController::Instance()) p->SetAutoGameOnDead(false);
    };
    NetSocket::Handler::CombatDrops::links().relive = [](const Com::Message::S_PLAYER_REVIVAL& msg) {
        if (PlayController* p = PlayController::Instance()) p->Relive(msg.posx(), msg.posy());
    };
}

// The combo sets and the tail the player wears.
// The main player's auto-play as the map's transfers and panels drive it.
void InstallMapAutoPlay() {
    MapManager::StopAutoPlay = [] {
        if (PlayController* p = PlayController::Instance())
            if (AImgr* ai = p->aiMgr()) ai->stop();
    };
    MapManager::AutoPlayRunning = [] {
        PlayController* p = PlayController::Instance();
        AImgr* ai = p ? p->aiMgr() : nullptr;
        return ai && ai->running();
    };
    MapManager::DropMainTargets = [] {
        if (PlayController* me = PlayController::Instance()) me->OnMainPlayerPkStateChanged();
    };
    MapManager::CrossMapMoveTo = [](int32_t map, int32_t x, int32_t y) {
        if (AImgr* ai = AImgr::MajorAI())
            ai->doAct(std::make_unique<AIActCrossMapMove>(0, map, x, y, 0, 0, std::string(), nullptr));
    };
}

// The world's light, which the terrain turns to its scene's and the dump reports.
void InstallWorldLight() {
    TerrainWorldManager::DirLight = [] {
        const WorldManager* world = WorldManager::Instance();
        return world ? world->DirLight : engine::Ref<engine::GameObject>();
    };
}

void InstallPlayerLooks() {
    // The item tip's model view dresses the main player as it looks now; the model sub types
    // and the faster-mount list are the game constants'.
    TipServices::Get().mainPlayerLook = []() -> std::optional<ModelEquipInfo> {
        BaseController* me = BaseController::MainCharacter;
        if (!me || !me->components || !me->components->equipModelMgr) return std::nullopt;
        return me->components->equipModelMgr->GetRightModelStyle();
    };
    TipServices::Get().showsModelSubtype = [](int subType) {
        return std::find(Const::ShowModelSubtype.begin(), Const::ShowModelSubtype.end(), subType) !=
               Const::ShowModelSubtype.end();
    };
    TipServices::Get().tipAnimationSpeedModels = [] {
        const GameConst* gc = GameServices::GameConst;
        return gc ? gc->UIToolTipAnimationSpeeds() : std::vector<int32_t>{};
    };
    PlayerHooks::AddAllComboSet = [](int career, uint32_t guid) {
        if (WorldServices::ComboSystem) WorldServices::ComboSystem->AddAllComboSet(career, guid);
    };
    PlayerHooks::TailUplvlModel = [] {
        const Pad_TailData* tail = PadDataManager::Get<Pad_TailData>("TailData");
        const T_base_tail* row = tail ? tail->GetTailUplvlData() : nullptr;
        return row ? int(row->MODEL_ID) : 0;
    };
    // A weapon loaded while a vehicle buff holds the player is its held prop (the controller
    // itself checks the buff).
    EquipModelMgr::MainWeaponLoaded = [](BaseController& owner, engine::Ref<engine::GameObject> weapon) {
        if (PlayController* player = PlayController::Instance(); player && player == &owner)
            player->InitHandAnimator(weapon);
    };
    // The server's tail level (role property 36) goes to the tail data, which dresses the
    // main player in the new level's tail.
    Pad_TailData::UpdateMainPlayerTail = [](int32_t modelId) {
        PlayController* player = PlayController::Instance();
        // Before the character's model is built, its first look takes the level's tail itself.
        if (player && player->characterGene && player->components && player->components->equipModelMgr)
            player->components->equipModelMgr->UpdateTail(modelId);
    };
}

void InstallJoystickAndCamera() {
    PadHost::ShowJoyStick = [](bool show) { WorldManager::ShowJoyStick(show); };
    PadHost::SetMainCameraCullingMask = [](int mask) {
        if (FreeLookCam* rig = FreeLookCam::Instance())
            if (auto cam = rig->camera()) cam->cullingMask = mask;
    };
    PadHost::SetMainCameraMask = [](const std::vector<std::string>& layers, bool show) {
        if (FreeLookCam* rig = FreeLookCam::Instance()) rig->SetMainCameraMask(layers, show);
    };
    PadHost::OpenCloseProtectFromWall = [](bool on) {
        if (FreeLookCam* rig = FreeLookCam::Instance()) rig->OpenCloseProtectFromWall(on);
    };
    DynamicSceneCollider::changeView = [](const DynamicSceneCollider::ChangeView& v) {
        FreeLookCam* rig = FreeLookCam::Instance();
        if (!rig) return;
        rig->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW,
                               std::make_shared<CamSmChangeViewParam>(v.x, v.y, v.distance, v.time, 0, false,
                                                                      rig->DefaultPivotLocalPosition));
    };
    DynamicSceneCollider::smoothToDefault = [](float time) {
        if (FreeLookCam* rig = FreeLookCam::Instance()) rig->SmoothToDefalt(time);
    };
    ScreenCaptureHelp::Services shots;
    shots.playerYaw = []() -> std::optional<float> {
        const PlayController* p = PlayController::Instance();
        if (!p || !p->CacheTrans) return std::nullopt;
        return p->CacheTrans->localEulerAngles().y;
    };
    shots.freeCamera = []() -> std::optional<ScreenCaptureHelp::CameraState> {
        const FreeLookCam* rig = FreeLookCam::Instance();
        if (!rig || !rig->m_Pivot) return std::nullopt;
        ScreenCaptureHelp::CameraState c;
        c.pitch = rig->m_Pivot->eulerAngles().x;
        c.yaw = rig->transform()->localEulerAngles().y;
        c.distance = rig->CurCameraDist;
        c.defaultPivot = rig->DefaultPivotLocalPosition;
        return c;
    };
    shots.changeView = [](const ScreenCaptureHelp::ViewParam& v) {
        if (FreeLookCam* rig = FreeLookCam::Instance())
            rig->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW,
                                   std::make_shared<CamSmChangeViewParam>(v.pitch, v.yaw, v.distance, v.turnTime,
                                                                          v.minAngleSpeed, v.fashionShow, v.pivot));
    };
    shots.showUI = [](bool show) {
        if (GUIManager* gui = GUIManager::Instance(); gui && gui->gameObject()) gui->gameObject()->SetActive(show);
    };
    ScreenCaptureHelp::SetServices(std::move(shots));
    StateHooks::PlayCameraCurve = [](int curve) {
        if (FreeLookCam* rig = FreeLookCam::Instance()) rig->PlayCameraCurve(curve);
    };
    FreeLookCam::GetCameraCurve = [](int id) -> const CameraCurve* {
        const DataBase* db = LoginSession::database();
        return db ? db->GetCameraCurve(id) : nullptr;
    };
    StateHooks::CameraStayFollow = [] {
        if (FreeLookCam* rig = FreeLookCam::Instance())
            rig->ChangeFollowState(FSMCameraState::FSM_CAMERASTAYFOLLOW,
                                   std::make_shared<CamStayFollowParam>(0.2f, 4, 0.7f, 0.15f));
    };
}

void InstallDrops() {
    MapManager::PickAllDrops = [] {
        if (DropItemManager* drops = DropItemManager::Instance()) drops->AutoPickAllDropItem();
    };
    MapManager::ClearDrops = [] {
        if (DropItemManager* drops = DropItemManager::Instance()) drops->RemoveAllItem();
    };
    Locomotor::PickNearDrop = [](BaseController& bc) {
        DropItemManager* drops = DropItemManager::Instance();
        AImgr* ai = bc.components ? dynamic_cast<AImgr*>(bc.components->aiMgr.get()) : nullptr;
        if (!drops || !ai) return;
        // The auto-play's nearest-drop search (range 2): only where drops fly to the player and the bag has room.
        if (const std::optional<AIDropView> d = ai->GetNearestItemDrop(2)) {
            BaseController* v = bc.GetVehicle();
            drops->PickDropItem(d->DropID, (v ? v : &bc)->Position(), -1);
        }
    };
    using NetSocket::Handler::CombatDrops;
    CombatDrops::links().killDrop = [](const Com::Message::S_KILL_MONS_DROP& msg) {
        DropItemManager* drops = DropItemManager::Instance();
        if (!drops) return;
        for (const auto& rec : msg.droplist()) {
            auto d = std::make_shared<dropItem>();
            d->DropID = rec.dropid();
            d->ItemID = rec.id();
            d->Num = rec.num();
            d->Type = rec.type();
            d->FighterID = rec.fighterid();
            d->IsMine = msg.ismine();
            drops->AddDropItem(std::move(d));
        }
    };
    CombatDrops::links().fetchReward = [](const Com::Message::S_FETCH_KILL_MONS_REWARD& msg) {
        if (DropItemManager* drops = DropItemManager::Instance()) drops->FectchKillMonsReward(msg);
    };
    CombatDrops::links().removeDrop = [](const std::string& id) {
        if (DropItemManager* drops = DropItemManager::Instance()) drops->RemoveDropItem(id);
    };
}


// The settings' reads of the main player: its role view, the anger skill of its auto-play, the
// camera distance and the potion use each frame.
void InstallSettingsReads() {
    Pad_SystemSetData::links().role = [] {
        Pad_SystemSetData::RoleView v;
        const RoleInfo* r = PlayerManager::characterInfo;
        if (!r) return v;
        v.present = true;
        v.career = r->CAREER;
        v.sex = int32_t(r->sex);
        v.level = int32_t(r->level);
        v.vipLevel = r->viplvl;
        v.hp = r->HP;
        v.maxHp = r->Max_HP;
        v.gold = r->gold;
        if (PlayController* pc = PlayController::Instance()) {
            v.mainPlayer = true;
            v.dead = pc->ObState == ObjectState::Death;
        }
        return v;
    };
    // The anger skill of auto-play: only while the main player's auto-play runs.
    Pad_SystemSetData::links().autoPlayAnger = [](int32_t* skillId) {
        PlayController* player = PlayController::Instance();
        AImgr* ai = player ? player->aiMgr() : nullptr;
        if (!ai || !ai->running()) return false;
        if (skillId) *skillId = SkillMgr::GetAngrySkillID();
        return true;
    };
    Pad_SystemSetData::links().cameraDistance = [](float value) {
        if (FreeLookCam* cam = FreeLookCam::Instance()) cam->CameraSceneDraw(value);
    };
    // The potion use of the settings runs each frame while the main player exists.
    PlayerManagerHooks::FrameServices = [] {
        if (PlayController::Instance()) Pad_SystemSetData::Instance().AutoUsePotion();
    };
}

}  // namespace

// What combat reads of the main player's control and tells it.
void InstallPlayerCombatLinks() {
    CombatWorldLinks::MainPlayer = []() -> BaseController* { return PlayController::Instance(); };
    CombatWorldLinks::ServerMoveEndPos = [](const BaseController& bc) -> std::optional<engine::Vector2> {
        const auto* walk = bc.components ? dynamic_cast<const Locomotor*>(bc.components->locomotor.get()) : nullptr;
        return walk ? std::optional<engine::Vector2>(walk->ServerMoveEndPos()) : std::nullopt;
    };
    CombatWorldLinks::IsMainPlayerPartner = [](const std::string& id) {
        const PlayController* pc = PlayController::Instance();
        return pc && pc->IsPlayerPartner(id);
    };
    CombatWorldLinks::MainPlayerAutoGame = [] {
        const PlayController* pc = PlayController::Instance();
        return pc && pc->IsAutoGame();
    };
    CombatWorldLinks::XpValueEnough = [](const BaseController& bc) {
        const auto* pc = dynamic_cast<const PlayController*>(&bc);
        return pc && pc->CheckXpValueEnough();
    };
    CombatWorldLinks::MarkInCombat = [](float seconds) {
        if (PlayController* pc = PlayController::Instance()) pc->MarkInCombat(seconds);
    };
    CombatWorldLinks::LookAtWhileMoving = [] {
        if (!QorxJoystickInput::IsJoyStickMoving) return;
        if (PlayController* pc = PlayController::Instance()) pc->LookAtWhenAttacking();
    };
    CombatWorldLinks::AutoFightList = []() -> const std::vector<SkillBtnContainer*>* {
        const PlayController* pc = PlayController::Instance();
        return pc ? &pc->AutoFightList : nullptr;
    };
}

// What the map, its handlers and its panels read of the main player and tell it.
void InstallPlayerMapLinks() {
    using L = MapWorldLinks;
    auto placed = []() -> PlayController* {
        PlayController* p = PlayController::Instance();
        return p && p->CacheTrans ? p : nullptr;
    };
    L::HasMainPlayer = [] { return PlayController::Instance() != nullptr; };
    L::MainPlayerCanSendSynPos = [](bool can) {
        if (PlayController* p = PlayController::Instance()) p->CanSendSynPos = can;
    };
    L::MainPlayerPosition = [placed]() -> std::optional<engine::Vector3> {
        const PlayController* p = placed();
        return p ? std::optional<engine::Vector3>(p->Position()) : std::nullopt;
    };
    L::MainVehiclePosition = [placed]() -> std::optional<engine::Vector3> {
        PlayController* p = placed();
        if (!p) return std::nullopt;
        BaseController* v = p->GetVehicle();
        return (v && v->CacheTrans ? v : static_cast<BaseController*>(p))->Position();
    };
    L::MainPlayerMoving = [placed] {
        const PlayController* p = placed();
        return p && (p->ObState == ObjectState::Run || p->ObState == ObjectState::Attack);
    };
    L::MainPlayerWalk = [placed](const std::vector<MapGrid>*& path, int& index) {
        const PlayController* p = placed();
        const Locomotor* loco = p ? p->locomotor() : nullptr;
        if (!loco) return false;
        path = loco->Path();
        index = loco->PickIndex();
        return true;
    };
    L::MainPlayerYaw = [placed]() -> std::optional<float> {
        PlayController* p = placed();
        if (!p) return std::nullopt;
        BaseController* v = p->GetVehicle();
        return (v && v->CacheTrans ? v : static_cast<BaseController*>(p))->CacheTrans->localEulerAngles().y;
    };
    L::MainPlayerMapShadow = [](bool show) {
        PlayController* p = PlayController::Instance();
        if (!p) return;
        // A shadow it already has is replaced, not leaked.
        p->RemoveShadow();
        if (show) p->AddParticleShadow(2);
    };
    L::MainCamera = []() -> engine::Camera* {
        FreeLookCam* rig = FreeLookCam::Instance();
        return rig ? rig->camera().get() : nullptr;
    };
    L::MainCameraTo2DMap = [](bool to2D) {
        FreeLookCam* rig = FreeLookCam::Instance();
        if (!rig) return;
        if (engine::Ref<engine::Camera> cam = rig->camera())
            cam->clearFlags = to2D ? engine::CameraClearFlags::Depth : engine::CameraClearFlags::Skybox;
        if (to2D) rig->SmoothTo2DMapView();
        else rig->SmoothToDefalt(0.1f);
    };
    L::MainPlayerHasParts = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->components;
    };
    L::FollowerState = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->FollowerState();
    };
    L::IsFollower = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->IsFollower;
    };
    L::RemovePlotBuff = [] {
        if (PlayController* p = PlayController::Instance()) p->RemovePlotBuff();
    };
    L::DragPos = [](int32_t map, int32_t x, int32_t y, bool isServerDrag) {
        if (PlayController* p = PlayController::Instance()) p->DragPos(map, x, y, isServerDrag);
    };
    L::SendSynPos = [](bool force, int movetype) {
        if (PlayController* p = PlayController::Instance()) p->SendSynPos(force, movetype);
    };
    L::InRange = [](engine::Vector3 point, int range) {
        PlayController* p = PlayController::Instance();
        return p && p->IsInRange(point, range);
    };
    L::NearPos = [](const std::vector<std::string>& points) {
        PlayController* p = PlayController::Instance();
        return p ? p->GetNearPos(points) : engine::Vector3{};
    };
    L::LookAt = [](engine::Vector3 target) {
        if (PlayController* p = PlayController::Instance()) p->LookAtTargePos(target);
    };
    L::SetInFishArea = [](bool fish) {
        if (PlayController* p = PlayController::Instance()) p->SetIsInFishArea(fish);
    };
    L::ShowHiddenMount = [] {
        if (PlayController* p = PlayController::Instance())
            if (p->MountState == eMountState::HideMount) p->ShowMount(false);
    };
    L::SetJoystickMoving = [](bool moving) {
        if (QorxJoystick* pad = QorxJoystick::Instance()) pad->isJoystickMoving = moving;
    };
    L::AllowWorldClicks = [] {
        if (WorldManager* world = WorldManager::Instance()) {
            world->SetCanClickMonster(true);
            world->SetCanClickMove(true);
        }
    };
}

// The team reads and moves the main player: its follow-distance rule, the walk after the leader
// and the follower flag.
void InstallTeamFollowLinks() {
    Pad_TeamData::MainPlayerPosition = []() -> std::optional<engine::Vector3> {
        PlayController* pc = PlayController::Instance();
        if (!pc) return std::nullopt;
        return pc->Position();
    };
    Pad_TeamData::StopMainPlayerForTeam = [](bool onlyWhileAiRuns) {
        PlayController* pc = PlayController::Instance();
        if (!pc) return;
        AImgr* ai = pc->aiMgr();
        if (onlyWhileAiRuns && !(ai && ai->running())) return;
        if (pc->IsAutoGame()) {
            // The main screen stops its auto-play itself, with its button and tips.
            PostUi(Pad_TeamData::kStopAutoGame);
        } else if (ai) {
            ai->stop();
        }
        if (pc->sg) pc->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    };
    Pad_TeamData::MoveMainPlayerTo = [](const engine::Vector3& target) {
        PlayController* pc = PlayController::Instance();
        if (Locomotor* loco = pc ? pc->locomotor() : nullptr) loco->MoveTo(engine::Vector2{target.x, target.z});
    };
    Pad_TeamData::StopMainPlayerMove = [] {
        PlayController* pc = PlayController::Instance();
        if (Locomotor* loco = pc ? pc->locomotor() : nullptr) loco->StopWithoutDone();
    };
    CServicesTeam::SetIsFollower = [](bool follower) {
        if (PlayController* pc = PlayController::Instance()) pc->IsFollower = follower;
    };
}

void InstallPlayerLinks() {
    InstallTeamFollowLinks();
    // The escort's end gives the main player its walking speed back.
    NetSocket::Handler::GuildTasks::links().endEscortSpeed = [] {
        if (PlayController* player = PlayController::Instance())
            player->ChangePlayerSpeend(eAffectSpeedType::DartcarEnd);
    };
    // A guide step's voice, a persistent sound of the usage "Guild".
    TutorialHooks::Get().playGuideSound = [](const std::string& name) {
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
            audio->PlayPersistSoundWithName("Guild", name, false, false);
    };
    // The guide's auto-play commands, its combo release and its lesson XP.
    TutorialHooks::Get().pushAutoGameCommand = [](int32_t type) {
        GameEvents::TriggerCheckEvent<eAutoGameCommandType>(eGameEventTypes::PushAutoGameCommand,
                                                            static_cast<eAutoGameCommandType>(type));
    };
    TutorialHooks::Get().mainPlayerUseSkill = [](const std::string& cmd) {
        GameEvents::TriggerCheckEvent<int, bool, std::string, engine::Vector2>(eGameEventTypes::MainPlayerUseSkill, 0,
                                                                               false, cmd, engine::Vector2{0, 0});
    };
    TutorialHooks::Get().fillMainPlayerXp = [] {
        RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return;
        // The game constants' value (-1 when the general table lacks it), as the rest of the
        // combo rules read it.
        const GameConst* gc = GameServices::GameConst;
        role->XpValue = gc ? gc->XpMaxValue() : -1;
        GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUpdateXpValue, int(role->XpValue));
    };
    TutorialHooks::Get().invokeSkillButton = [](engine::GameObject* go, bool press, bool over, bool out, bool drop,
                                                bool up, engine::GameObject* target) {
        if (!go) return;
        auto btn = go->GetComponent<SkillUIButton>();
        if (!btn) return;
        const int id = btn->SkillButtonID;
        engine::Ref<engine::GameObject> t(target);
        if (press) btn->OnBtnPressed.Raise(id);
        if (over && t) btn->OnBtnDragOver.Raise(id, t);
        if (out && t) btn->OnBtnDragOut.Raise(id, t);
        if (drop && t) btn->OnBtnDrop.Raise(id, t);
        if (up) btn->OnBtnUp.Raise(id, false);
    };
    // What the bag's updates ask of the drops and of the main player's look.
    BagPacksHooks::ReduceDropAutoTime = [] {
        if (DropItemManager* d = DropItemManager::Instance()) d->ReduceAutoTime();
    };
    BagPacksHooks::RefreshMainLook = [](bool strengthenChain) {
        PlayController* me = PlayController::Instance();
        if (!me || !me->IsCompInitialed_get() || !me->components || !me->components->equipModelMgr) return;
        me->components->equipModelMgr->RefreshEquips();
        if (strengthenChain && me->characterGene) me->characterGene->ControlModelFlow();
    };
    // A forging reply: the main player's model flow (and make-up parts) or its character model alone.
    BuildEquipHooks::RefreshMainModelFlow = [] {
        PlayController* me = PlayController::Instance();
        if (!me || !me->IsCompInitialed_get()) return;
        me->ControlModelFlow();
        if (MakeUpMgr* makeUp = MakeUpMgr::Of(me)) makeUp->ControllFlow();
    };
    BuildEquipHooks::RefreshMainCharacterModelFlow = [] {
        PlayController* me = PlayController::Instance();
        if (me && me->characterGene) me->characterGene->ControlModelFlow();
    };
    // The main player's look changed: the bag panel dresses its role model again and the main
    // screen's mount button follows.
    EquipModelMgr::OnMainLookRefreshed = [] {
        PostUi(uint16_t(PadBagEvents::RefreshPadBagModel));
        PostUi(MainGuiEvents::UpdateHorseBtn);
    };
    // The first worn piece that carries a pet: the bag puts its pet on the body again.
    EquipModelMgr::RefreshFollowPetEquip = [] {
        BagPacks& bag = BagPacks::Instance();
        for (const auto& [id, item] : bag.EquipmentPackIndexs)
            if (item && item->PetId >= 1) {
                bag.UpdateEquipmentOnBody(item->PlayerBackpackID, true);
                return;
            }
    };
    BagPacksHooks::MainPlayerLook = []() -> std::optional<BagPacksHooks::MainLook> {
        BaseController* me = BaseController::MainCharacter;
        if (!me || !me->components || !me->components->equipModelMgr) return std::nullopt;
        BagPacksHooks::MainLook look;
        look.styles = me->components->equipModelMgr->GetRightModelStyle();
        look.plotForbidsWeapon = me->components->buffmgr && me->components->buffmgr->PlotForbid;
        return look;
    };
    // After a fighter-attribute sync the main player's attribute part takes the record and its
    // life bar redraws.
    RoleLinks::links().refreshPlayerAttributes = [] {
        PlayController* me = PlayController::Instance();
        RoleInfo* role = PlayerManager::characterInfo;
        if (!me || !role || !me->components || !me->components->attr) return;
        me->components->attr->SetPlayerAttribValue(role);
        if (me->components->health) me->components->health->UpdateUI(0);
    };
    InstallSettingsReads();
    PlayerDump::Install();
    InstallMainPlayerLinks();
    InstallCombatReads();
    InstallPlayerCombatLinks();
    InstallPlayerMapLinks();
    InstallMovementLinks();
    InstallPlayerLooks();
    InstallJoystickAndCamera();
    InstallDrops();
    InstallWorldLight();
    InstallMapAutoPlay();
}
