// Start-up wiring of the main player, its joystick and camera rig, the drops and the auto-run
// driver: the hooks through which the layers below reach them.
#include "core/game/StartupServices.h"

#include "common/ScreenCaptureHelp.h"
#include "config/DataBase.h"
#include "config/tables/T_base_tail.h"
#include "core/game/LoadingPad.h"
#include "core/system/SystemManager.h"
#include "engine/object/GameObject.h"
#include "features/bag/BagPacks.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/shop/ShopHandlers.h"
#include "features/mainui/Pad_MainGUI.h"
#include "session/CharInfo.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/tail/Pad_TailData.h"
#include "features/task/MissionData.h"
#include "net/UpkeepHandlers.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/item_records.pb.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "ui/GUIManager.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "world/ai/AImgr.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/combat/CServicesTask.h"
#include "world/combat/CombatServices.h"
#include "world/entity/controller/WorldServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/objects/MonsterManager.h"
#include "world/player/DropItemManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/player/PlayerDump.h"
#include "world/player/WorldManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/DynamicSceneCollider.h"

namespace {

// Gives null when the controller has no components, holds no locomotor, or holds one of another
// type, since dynamic_cast turns a null or unrelated pointer into null. The hooks below test the
// result and skip the movement, so they accept any controller.
Locomotor* LocomotorOf(BaseController& bc) {
    return bc.components ? dynamic_cast<Locomotor*>(bc.components->locomotor.get()) : nullptr;
}

// Each lambda asks for its singleton or role when it is called and captures nothing. That lets the
// hooks be installed before a player exists and stay valid when the player object is replaced, so
// do not cache an instance outside a lambda.
void InstallPlayer() {
    PlayerHooks::MonsterCount = []() -> int {
        const MonsterManager* m = MonsterManager::Instance();
        // -1 means that there is no monster manager, which keeps it apart from 0, a manager with
        // no monsters.
        return m ? int(m->Count()) : -1;
    };
    PlayerHooks::CameraYaw = []() -> float {
        const FreeLookCam* rig = FreeLookCam::Instance();
        // The yaw is the camera's world rotation about y. Without a rig or a camera it reads 0,
        // which a caller cannot tell from a real yaw of 0.
        return rig && rig->m_Cam ? rig->m_Cam->eulerAngles().y : 0.0f;
    };
    WorldObjectHooks::RemovePlotBuff = [] {
        if (PlayController* p = PlayController::Instance()) p->RemovePlotBuff();
    };
    StateHooks::PlayHandSpeed = [](float speed) {
        if (PlayController* p = PlayController::Instance()) p->PlayHandSpeend(speed);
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
        // Picks the speed type from the flag: smooth true gives Smooth, false gives Uniform. A
        // controller without a Locomotor is not shifted, and IsShifting then answers false for it.
        if (Locomotor* loco = LocomotorOf(bc))
            loco->ShiftToTargetPosition(target, seconds, nullptr, {}, smooth ? eShiftSpeedType::Smooth : eShiftSpeedType::Uniform);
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
        // The skill check is added or removed on every call, the joystick check only when joystick
        // is true. A caller that added with joystick true must also remove with it true; removing
        // with false takes away the skill check and leaves the joystick check in place.
        if (add) {
            p->AddCheckCurBuffStateWhenUseSkill();
            if (joystick) p->AddCheckCurBuffStateWhenJoystickMove();
        } else {
            p->RemoveCheckCurBuffStateWhenUseSkill();
            if (joystick) p->RemoveCheckCurBuffStateWhenJoystickMove();
        }
    };
    StateHooks::CrawlStep = [](BaseController& bc) {
        // The step is ordered before the message, so the position sent is the one read after
        // ForceMoveTo has been called. The message goes out even when the controller has no
        // Locomotor, in which case it reports the unchanged position.
        if (Locomotor* loco = LocomotorOf(bc)) loco->ForceMoveTo(bc.Forward(), bc.GetFinalMoveSpeed());
        bc.SendMoveMsg(bc.Position(), false, false, false, 0);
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
        // The empty Ref is spelled out so that both branches have the same type; callers must test
        // it before use.
        return wm ? wm->MainCamera : engine::Ref<engine::Camera>();
    };
    FighterRegistryHooks::MajorDead = [](const std::string& killerName) {
        // Only the killer's name comes from the caller; the numbers and the last, empty text are
        // fixed for deaths reported through this hook.
        if (PlayController* p = PlayController::Instance()) p->MajorDead(1, 0, 0, killerName, std::string());
    };
    NetSocket::Handler::Upkeep::links().stopAutoGameOnDead = [] {
        if (PlayController* p = PlayController::Instance()) p->SetAutoGameOnDead(false);
    };
    NetSocket::Handler::CombatDrops::links().relive = [](const Com::Message::S_PLAYER_REVIVAL& msg) {
        if (PlayController* p = PlayController::Instance()) p->Relive(msg.posx(), msg.posy());
    };
    NetSocket::Handler::GuildTasks::links().acceptExp = [](int32_t chuanAction) {
        // The role's two state fields are written before the main player is stopped and the
        // transfer is requested. Role and player are tested separately, so either part can run
        // without the other.
        if (RoleInfo* role = PlayerManager::characterInfo) {
            role->AcceptExpState = 1;
            role->ActionState = chuanAction;
        }
        if (PlayController* p = PlayController::Instance())
            if (Locomotor* loco = p->locomotor()) loco->StopWithoutDone();
        // Stands outside both tests, so the transfer is requested even when there is no role or no
        // main player.
        CServicesMap::Transfer(29, 6, 0, 0, 0, false);
    };
    // A handed-in task's reward and a new main task reach the role. The reward's items come
    // with the server's bag update.
    MissionLinks::ApplyReward = [](const Com::Message::RewardMsg& r) {
        // Each amount is applied only when it is above zero, so a currency the reward does not
        // contain causes no change call. A reward with exp 500, money 20 and both diamond amounts
        // 0 makes two calls: OnExpChange with 500 and OnMoneyChange for gold with 20. Without a
        // role the whole reward is skipped here.
        RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return;
        if (r.exp() > 0) role->OnExpChange(r.exp(), false);
        if (r.binddiamond() > 0) role->OnMoneyChange(MoneyType::bndyb, r.binddiamond());
        if (r.diamond() > 0) role->OnMoneyChange(MoneyType::yb, r.diamond());
        if (r.money() > 0) role->OnMoneyChange(MoneyType::gold, r.money());
    };
    MissionLinks::MainTaskAccepted = [](int32_t taskId) {
        if (RoleInfo* role = PlayerManager::characterInfo) {
            // The id is stored first, so that SetMenuAuthority runs with the new task already on
            // the role.
            role->cur_mission_id = taskId;
            role->SetMenuAuthority();
        }
    };
    MissionLinks::StoryMilestone = [](int32_t level, const std::string& key, const std::string& step) {
        PlatformSdkManager* sdk = PlatformSdkManager::Instance();
        // The role counts only while a main player controller exists; otherwise it is treated as
        // null and nothing is recorded.
        const RoleInfo* role = PlayController::Instance() ? PlayerManager::characterInfo : nullptr;
        if (!sdk || !role) return;
        // The point is recorded at any level, but key and step are filled in only when the role's
        // level equals the milestone exactly. For a milestone of 30, a role at 30 sends both
        // texts, while a role at 29 or 31 sends two empty ones.
        const bool atLevel = int32_t(role->level) == level;
        sdk->InlandGameRecordPoint(std::to_string(role->UserId), atLevel ? key : "", atLevel ? step : "");
    };
    MissionLinks::EventPoint = [](const std::string& name, const std::string& key, const std::string& value) {
        PlatformSdkManager::SDKEventPoint(name, key, value);
    };
    MissionLinks::RunLink = [](const std::string& link) {
        // The link handler is itself a hook, so a link that arrives before it has been set is
        // ignored.
        if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::NODE);
    };
    MissionLinks::CheckAppTip = [] {
        if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->CheckAppTip();
    };
    // The task gates and the daily titles read the role; the entries the account's role list.
    MissionLinks::RoleLevelAndLoginDays = []() -> std::pair<int32_t, int32_t> {
        const RoleInfo* role = PlayerManager::characterInfo;
        // Both branches name the pair type because a conditional expression cannot take bare
        // braces. Without a role the answer is level 0 and 0 login days.
        return role ? std::pair<int32_t, int32_t>{int32_t(role->level), role->Playloginday} : std::pair<int32_t, int32_t>{0, 0};
    };
    Pad_MainGUI::AccountRoleOf = [](int cid) -> const CharInfo* {
        SystemManager* sm = SystemManager::instance;
        if (!sm) return nullptr;
        // The first entry with a matching cid wins. The pointer refers to an element of mCharList,
        // so the caller does not own it and must not keep it after the list changes.
        for (const CharInfo& c : sm->mCharList)
            if (c.cid == cid) return &c;
        return nullptr;
    };
    Pad_MainGUI::LoadingShown = [] {
        const LoadingPad* pad = LoadingPad::Instance();
        // A loading pad that exists but is not loading counts as not shown, so existence alone is
        // not enough.
        return pad && pad->CheckIsLoading();
    };
    MissionLinks::DailyProgress = [](int32_t type) -> int32_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return 0;
        // Maps a task type to the role's counter for it. Types 9, 10 and 17 share one return and
        // give 0, and type 11 reads a weekly counter although the hook is named for daily
        // progress. A type without a case falls to dailyExpTask: type 3, for example, returns that
        // count and not 0, so a new type with its own counter needs its own case.
        switch (type) {
            case 2: return role->dailyLiLianTask;
            case 5: return role->dailyWabaoTask;
            case 8: return role->dailyRunTask;
            // The entrust and predict counts are not kept on the role yet.
            case 9:
            case 10:
            case 17: return 0;
            case 11: return role->weekRunTask;
            case 62: return role->dailyCampWarTask;
            default: return role->dailyExpTask;
        }
    };
    // The goal texts count items in the bags, read the role's experience points and hand in
    // finished daily tasks.
    MissionLinks::ItemCount = [](int32_t itemId) -> int64_t { return BagPacks::Instance().GetItemCount(itemId); };
    MissionLinks::RoleSkexp = []() -> int32_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? role->skexp : 0;
    };
    MissionLinks::RoleCareer = []() -> int32_t {
        const RoleInfo* role = PlayerManager::characterInfo;
        return role ? int32_t(role->CAREER) : 0;
    };
    MissionLinks::SubmitDailyTask = [](int32_t taskId, int32_t finish) { CServicesTask::SendSubmitDailyTask(taskId, finish); };
    // A shop purchase's reply reaches the bag, which runs the purchasing panel's answer.
    NetSocket::Handler::ShopLinks::ShopBought = [](int32_t itemId, int32_t num) {
        BagPacks::Instance().OnShopBuyBackCall(itemId, num);
    };
    PlayerHooks::AddAllComboSet = [](int career, uint32_t guid) {
        // The combo system is tested at each call; while it is null the request is dropped and not
        // kept for later.
        if (WorldServices::ComboSystem) WorldServices::ComboSystem->AddAllComboSet(career, guid);
    };
    PlayerHooks::TailUplvlModel = [] {
        const Pad_TailData* tail = PadDataManager::Get<Pad_TailData>("TailData");
        // Either step can end the lookup: no tail data, or tail data that has no row to give. Both
        // cases answer model id 0.
        const T_base_tail* row = tail ? tail->GetTailUplvlData() : nullptr;
        return row ? int(row->MODEL_ID) : 0;
    };
    // The server's tail level (role property 36) goes to the tail data, which dresses the
    // main player in the new level's tail.
    Pad_TailData::UpdateMainPlayerTail = [](int32_t modelId) {
        PlayController* player = PlayController::Instance();
        // Every link down to the model manager is tested. If one is null the model change is
        // skipped here and is not stored for a later try.
        if (player && player->components && player->components->equipModelMgr)
            player->components->equipModelMgr->UpdateTail(modelId);
    };
    // Only the number is used; the receiver's text and third argument are ignored. If there is no
    // tail data object when the property arrives, the value is dropped.
    NetSocket::Handler::SSynPropertyNewHandler::SetReceiver(36, [](int32_t value, const std::string&, int32_t) {
        if (Pad_TailData* tail = PadDataManager::Get<Pad_TailData>("TailData")) tail->SetTailLevel(value);
    });
}

// View changes asked for by scene colliders and by the screenshot tool both end in
// ChangeFollowState with the same state and parameter type, so a change to CamSmChangeViewParam
// affects both. As in InstallPlayer, the rig is looked up at each call, and requests made without
// one do nothing.
void InstallJoystickAndCamera() {
    PadHost::ShowJoyStick = [](bool show) { WorldManager::ShowJoyStick(show); };
    // Overwrites the whole mask, so layers not set in the given value stop being drawn.
    // SetMainCameraMask below takes layer names and a show flag instead.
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
        // The arguments are positional: v.x and v.y take the places that the screenshot hook below
        // fills with pitch and yaw. A collider has no minimum angle speed, fashion-show flag or
        // pivot of its own, so it passes 0, false and the rig's default pivot.
        rig->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW,
                               std::make_shared<CamSmChangeViewParam>(v.x, v.y, v.distance, v.time, 0, false,
                                                                      rig->DefaultPivotLocalPosition));
    };
    DynamicSceneCollider::smoothToDefault = [](float time) {
        if (FreeLookCam* rig = FreeLookCam::Instance()) rig->SmoothToDefalt(time);
    };
    // Collects the screenshot tool's callbacks in a local object, which SetServices receives as a
    // whole further down. A new callback has to be assigned before that call.
    ScreenCaptureHelp::Services shots;
    shots.playerYaw = []() -> std::optional<float> {
        const PlayController* p = PlayController::Instance();
        // An empty optional tells the caller that there is no player to face, which a yaw of 0
        // could not express.
        if (!p || !p->CacheTrans) return std::nullopt;
        return p->CacheTrans->localEulerAngles().y;
    };
    shots.freeCamera = []() -> std::optional<ScreenCaptureHelp::CameraState> {
        const FreeLookCam* rig = FreeLookCam::Instance();
        if (!rig || !rig->m_Pivot) return std::nullopt;
        ScreenCaptureHelp::CameraState c;
        // Pitch and yaw come from different transforms: pitch is the pivot's world x angle, yaw
        // the rig's own local y angle. Reading both from one transform would lose one of the two
        // turns.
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
    // The object is moved from here, so shots must not be read or extended after this line.
    ScreenCaptureHelp::SetServices(std::move(shots));
    StateHooks::PlayCameraCurve = [](int curve) {
        if (FreeLookCam* rig = FreeLookCam::Instance()) rig->PlayCameraCurve(curve);
    };
    FreeLookCam::GetCameraCurve = [](int id) -> const CameraCurve* {
        // The curve pointer is borrowed from the database. It is null when no database is bound,
        // and callers have to allow for that.
        const DataBase* db = SystemManager::database();
        return db ? db->GetCameraCurve(id) : nullptr;
    };
    StateHooks::CameraStayFollow = [] {
        // A fresh parameter object is built for each request, so no state is carried over from an
        // earlier follow.
        if (FreeLookCam* rig = FreeLookCam::Instance())
            rig->ChangeFollowState(FSMCameraState::FSM_CAMERASTAYFOLLOW,
                                   std::make_shared<CamStayFollowParam>(0.2f, 4, 0.7f, 0.15f));
    };
}

// Links the drop messages, the monsters and the auto-run driver to the drop manager. A kill
// message adds drops, PickNearDrop asks for the nearest one to be picked up, and the remove
// message takes a drop away by its id. Messages that arrive while there is no drop manager are
// ignored.
void InstallDrops() {
    DropItemManager::MonsterPlace = [](const std::string& id) -> std::optional<DropItemManager::MonsterWhere> {
        MonsterManager* m = MonsterManager::Instance();
        const MonsterInfo* info = m ? m->Find(id) : nullptr;
        if (!info) return std::nullopt;
        DropItemManager::MonsterWhere w;
        // Turns the record's grid position into world units, with the height left at 0. The cast
        // to float comes before the division so that the fraction is kept: a posX of one and a
        // half times kScale gives 1.5.
        w.recordPos = engine::Vector3(float(info->posX) / CServicesMap::kScale, 0, float(info->posY) / CServicesMap::kScale);
        // recordPos is filled for any monster found, but controllerPos is set only here, so
        // readers must check hasController before using it. The controller's position can differ
        // from the record's.
        if (info->controller) {
            w.hasController = true;
            w.controllerPos = info->controller->Position();
        }
        return w;
    };
    Locomotor::PickNearDrop = [](BaseController& bc) {
        DropItemManager* drops = DropItemManager::Instance();
        if (!drops) return;
        // The auto-play's nearest-drop search (range 2) over the drop manager.
        if (const dropItem* d = drops->GetNearestDropItem(2, 1, nullptr)) {
            // When the controller has a vehicle, the vehicle's position is sent for the pick-up in
            // place of the controller's own.
            BaseController* v = bc.GetVehicle();
            drops->PickDropItem(d->DropID, (v ? v : &bc)->Position(), -1);
        }
    };
    using NetSocket::Handler::CombatDrops;
    CombatDrops::links().killDrop = [](const Com::Message::S_KILL_MONS_DROP& msg) {
        DropItemManager* drops = DropItemManager::Instance();
        if (!drops) return;
        for (const auto& rec : msg.droplist()) {
            // Each record gets its own object, because the manager takes over the shared pointer
            // in AddDropItem. Reusing one object across the loop would make all entries show the
            // last record.
            auto d = std::make_shared<dropItem>();
            d->DropID = rec.dropid();
            d->ItemID = rec.id();
            d->Num = rec.num();
            d->Type = rec.type();
            d->FighterID = rec.fighterid();
            // Ownership is stated once for the whole message, so all drops of one kill share the
            // same value, unlike the fields above, which come from the single record.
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

}  // namespace

// Runs the player dump's install and then the three hook groups. The groups assign different hooks
// and read no game object while installing, so they do not depend on each other's order.
// Installing again assigns the same hooks anew.
void StartupServices::InstallWorld() {
    PlayerDump::Install();
    InstallPlayer();
    InstallJoystickAndCamera();
    InstallDrops();
}
