/*
 * Keeps a record and a controller for each summon and drives them from messages and the frame
 * update. AddSummon fills a SummonInfo, Spawn makes and registers the controller, and SpawnPartner
 * reads the config row, links the owner and requests the model; OnLoadAssetSuccess then places the
 * summon and starts it. Manager and controller share one record, so a point stored by SetPosition
 * or HandleSyncMove is seen by both. The record's FollowerType decides placing, moving and the
 * enemy check. Summons of the main player send their position out, while those of others walk the
 * paths relayed to them.
 */
#include "world/objects/SummonManager.h"

#include <charconv>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_summon.h"
#include "config/tables/T_base_transform.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "session/LoginSession.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/SkillProcess.h"
#include "world/combat/SkillReleaseInfo.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/objects/ControllerManagerSteps.h"
#include "world/objects/FollowerSynPos.h"
#include "world/objects/ObjectRegistry.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"
#include "world/scene/CServicesMap.h"

CORV_TYPE(SummonController, BaseController);

// Does nothing without components. The link is a plain pointer, so OnLeave has to clear it before
// the summon goes.
void BaseController::SetPartner(SummonController* pc) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetPartner_SummonController_Void__Delegate", this, pc);
    if (components) components->summon = pc;
}
CORV_TYPE(SummonManager, engine::Behaviour, engine::Field("ControllerParent", &SummonManager::ControllerParent));

namespace {

constexpr int kSummonLayer = 11;
// Model types of a summon row.
constexpr int32_t kModelOfRow = 1, kModelOfOwnerJob = 2, kModelOfWornTransform = 3;

// Reads a comma-separated list and keeps the positions: a part that is not wholly a number in
// range becomes 0 instead of being dropped. "101,,x7,205" gives 101, 0, 0, 205. Spaces before a
// number also make it 0, since from_chars does not skip them. An empty text gives an empty list.
std::vector<int32_t> ParseSkillList(const std::string& text) {
    std::vector<int32_t> ids;
    size_t start = 0;
    // The start may equal the size once, so a trailing comma yields a last empty part: "7," gives
    // 7, 0.
    while (!text.empty() && start <= text.size()) {
        // When no comma is left, find returns npos and the minimum turns it into the end of the
        // text.
        const size_t end = std::min(text.find(',', start), text.size());
        int32_t id = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, id);
        ids.push_back(ec == std::errc() && ptr == text.data() + end ? id : 0);
        start = end + 1;
    }
    return ids;
}

bool IsMainPlayer(const BaseController* bc) { return bc && bc->ObType == eObjectType::MajorCharacter; }

}  // namespace

// --- the record

void SummonInfo::SetValues(const Com::Message::SummonMonsterDataMsg& msg, const std::string& skillList) {
    // Serves new records and refreshed ones alike, so whatever is not assigned here keeps its
    // earlier value on a refresh.
    CORV_HOTFIX_HOOK(void, "__SummonInfo__SetValues_SummonMonsterDataMsg_String_Void__Delegate", this, msg, skillList);
    fighterId = msg.fighterid();
    SummonId = msg.objectid();
    objectId = msg.objectid();
    posX = msg.posx();
    posY = msg.posy();
    hp = msg.hp();
    maxHp = msg.maxhp();
    ownerId = msg.ownerid();
    // The owner's name and the summon's own word ("<owner>的宝宝").
    std::string owner;
    const RoleInfo* role = PlayerManager::characterInfo;
    // The main player's name comes from its own role record; other owners are looked up among the
    // remote players.
    if (role && ownerId == role->fighterId) {
        owner = role->name;
    } else if (const RemotePlayerManager* players = RemotePlayerManager::Instance()) {
        if (const RemotePlayerInfo* p = players->Find(ownerId)) owner = p->name;
    }
    // With an unknown owner the name is left alone: empty in a new record, the earlier one after a
    // refresh.
    if (!owner.empty()) name = owner + common::GameTexts::Language("SummonName", std::to_string(SummonId));
    // An empty list text leaves the earlier skills in place and does not clear them.
    if (!skillList.empty()) SummonSkillIds = ParseSkillList(skillList);
}

// --- the summon

bool SummonController::MasterIsMainPlayer() const {
    CORV_HOTFIX_HOOK(bool, "__SummonController__MasterIsMainPlayer_Boolean__Delegate", this);
    // A summon without a master counts as not belonging to the main player.
    return IsMainPlayer(components ? components->master : nullptr);
}

void SummonController::InitBcInfo(SummonInfo& record) {
    CORV_HOTFIX_HOOK(void, "__SummonController__InitBcInfo_SummonInfo_Void__Delegate", this, record);
    ObType = eObjectType::Summon;
    FighterID = record.fighterId;
    summonID = record.SummonId;
    MainObject = gameObject();
    CacheTrans = transform();
    // Puts the object at the message's point, in map units, before there is a model. InitPos may
    // move it to its master later.
    SetPosOnGround(float(record.posX), float(record.posY));
}

void SummonController::SpawnPartner(std::shared_ptr<SummonInfo> record) {
    CORV_HOTFIX_HOOK(void, "__SummonController__SpawnPartner_SummonInfo_Void__Delegate", this, record);
    // The controller shares the manager's record and makes no copy, so later changes through the
    // manager show up here.
    info = std::move(record);
    const auto* table = LoadConfigManager::SummonContainer;
    if (const T_base_summon* row = table ? table->dict.Get(info->SummonId) : nullptr) {
        const std::vector<int32_t> skills = ParseSkillList(row->SUMMON_SKILLLIST);
        // Only the first skill of the row is used as the normal one. 0 stands for none, and
        // UpdateChackEnemyTarget stops on it.
        info->NormalSkillid = skills.empty() ? 0 : skills.front();
        info->FollowerType = static_cast<eSummonFollowType>(row->SUMMON_FOLLOW);
        IsSummonSlefSearchNear = row->SUMMON_FOLLOW == 1;
        info->ModelType = row->SUMMON_TYPE;
    }
    // Sets CacheTrans, which is handed to the model builder below. InitComponents must follow
    // before the master is stored, because that writes into components.
    InitBcInfo(*info);
    InitComponents();
    PlayerManager* registry = PlayerManager::Instance();
    // If the owner is not registered yet, the summon goes on without a master and
    // OnLoadAssetSuccess hides it.
    if (BaseController* owner = registry ? registry->GetRecipient(info->ownerId) : nullptr) {
        components->master = owner;
        owner->SetPartner(this);
        allianceType = IsMainPlayer(owner) ? AllianceType::MajorPartner : AllianceType::OthersPartner;
    }
    auto attr = std::make_shared<BaseAttrInfo>();
    attr->fighterId = info->fighterId;
    attr->name = info->name;
    attr->HP = info->hp;
    // A message without a maximum takes the current value as the maximum: hp 300 with maxHp 0
    // gives a Max_HP of 300.
    attr->Max_HP = info->maxHp > 0 ? info->maxHp : info->hp;
    attr->ownerid = info->ownerId;
    const auto* rows = LoadConfigManager::SummonContainer;
    if (const T_base_summon* row = rows ? rows->dict.Get(info->SummonId) : nullptr) attr->MOVE_SPEED = float(row->MOVE_SPEED);
    // The member shares ownership of the attributes, so they outlive this method; the call below
    // gets plain pointers.
    ownAttr = attr;
    if (components->attr) components->attr->SetSummonAttribValue(info.get(), attr.get());
    if (!characterGene) return;
    engine::Ref<BaseController> self(this);
    // Holds a reference to the controller and reaches it through a checked cast; a null result
    // drops the loaded model.
    auto done = [self](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
        if (auto* sc = dynamic_cast<SummonController*>(self.get())) sc->OnLoadAssetSuccess(ok, id, std::move(model), bind);
    };
    const auto* modelRows = LoadConfigManager::SummonContainer;
    const T_base_summon* row = modelRows ? modelRows->dict.Get(info->SummonId) : nullptr;
    // A choice that cannot be served requests no model: type 2 without a master, for example, ends
    // in the last log line. OnLoadAssetSuccess is then not reached from here, so IsInitial is not
    // set and UpdateController skips the summon.
    if (info->ModelType == kModelOfRow && row) {
        characterGene->CreateBaseModel(row->MODEL_ID, false, CacheTrans, done);
    } else if (info->ModelType == kModelOfOwnerJob && components->master) {
        characterGene->CreatePlayerByJobAndSex(components->master->Carrer(), int(components->master->Sex()), false,
                                               CacheTrans, done);
    } else if (info->ModelType == kModelOfWornTransform) {
        // The worn transformation comes from a function that may be unset. Unset and 0 both mean
        // there is no look to show.
        const int32_t worn = CurEquipTransformID ? CurEquipTransformID() : 0;
        const auto* transforms = LoadConfigManager::TransformContainer;
        const T_base_transform* look = worn != 0 && transforms ? transforms->dict.Get(worn) : nullptr;
        if (look)
            characterGene->CreateBaseModel(look->MODEL_SHOW, false, CacheTrans, done);
        else
            engine::LogDebug("summon " + FighterID + ": no worn transformation " + std::to_string(worn) + " to show");
    } else {
        engine::LogDebug("summon " + FighterID + ": no model for model type " + std::to_string(info->ModelType));
    }
}

void SummonController::OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__SummonController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate", this, ok,
                     assetId, model, bindPoint);
    // After a failed load IsInitial is left alone, and UpdateController does no work until it is
    // set.
    if (!ok) return;
    CoreModel = std::move(model);
    IsInitial = true;
    InitPos();
    // Its name plate, once it has a name.
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    // A model without an animator still runs the state graph (the follower walks in it).
    if (!AnimState) AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    if (sg) sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    // The follower AI is made just for the main player's summons, since others get their way from
    // relayed paths. The test on followAI keeps a second model load from making another.
    if (MasterIsMainPlayer() && info && info->FollowerType != eSummonFollowType::NoAI && components &&
        !components->followAI && WorldObjectHooks::MakeFollowerAI)
        WorldObjectHooks::MakeFollowerAI(*this);
    // Without its owner in the world a summon stays hidden.
    if (!components || !components->master) OnShiedStateEnter();
}

void SummonController::InitPos() {
    CORV_HOTFIX_HOOK(void, "__SummonController__InitPos_Void__Delegate", this);
    if (!info) return;
    BaseController* master = components ? components->master : nullptr;
    switch (info->FollowerType) {
        case eSummonFollowType::NoAI:
            // This kind sits on its master. For the main player's it is also lifted by 0.4 and
            // reported at once; for a remote master the lift comes with UpdatePos.
            if (master) {
                SetSelfPosition(master->Position());
                if (IsMainPlayer(master)) {
                    SetPosOnGroundWithHeight(0.4f);
                    SendSynPos(false);
                }
            }
            break;
        case eSummonFollowType::Follow:
            // A follower shows floating head texts and its health bar.
            if (Health::Displays && Health::Displays->HasHeadTexts()) Health::Displays->AddHeadHudText(*this);
            if (components && components->health) components->health->UpdateUI(0);
            ModelReadyInit();
            break;
        case eSummonFollowType::NoFollow:
            // A standing copy wears its master's equipment looks.
            if (master && components && components->equipModelMgr) {
                if (IsMainPlayer(master))
                    components->equipModelMgr->SummonRefreshEquips(master->FighterID);
                else
                    components->equipModelMgr->RemoterRefreshSummonEquips(master->FighterID);
            }
            ModelReadyInit();
            break;
    }
}

void SummonController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__SummonController__UpdateController_Void__Delegate", this);
    if (!IsInitial) return;
    BaseController::UpdateController();
    BaseController* master = components ? components->master : nullptr;
    if (master) {
        if (IsMainPlayer(master)) {
            // The AI runs before UpdatePos, so the height and the position sent belong to this
            // frame's step.
            if (components->followAI) components->followAI->Update();
            UpdatePos(master, true);
        } else {
            UpdatePos(master, false);
        }
    }
    const float now = engine::Time().time();
    // The time is stored before the check runs, so checks start at least kEnemyCheckGap apart,
    // however high the frame rate. This also goes on for a summon without a master.
    if (now - chackEnemyTime >= kEnemyCheckGap) {
        chackEnemyTime = now;
        UpdateChackEnemyTarget();
    }
}

void SummonController::UpdatePos(BaseController* owner, bool isSelf) {
    CORV_HOTFIX_HOOK(void, "__SummonController__UpdatePos_BaseController_Boolean_Void__Delegate", this, owner, isSelf);
    if (!owner || !info) return;
    const ObjectState s = owner->ObState;
    // While the owner is in another state, such as idle, the summon is neither moved nor reported
    // from here.
    if (s != ObjectState::Run && s != ObjectState::Attack && s != ObjectState::Paxing) return;
    // A follower gets just its height here; its way over the ground comes from the AI or a relayed
    // path. A NoFollow summon matches neither branch and stays put.
    if (info->FollowerType == eSummonFollowType::Follow) {
        UpdateHeight(1.0f, 0);
        if (isSelf) SendSynPos(false);
    } else if (info->FollowerType == eSummonFollowType::NoAI) {
        // This kind has no movement of its own and is set onto its owner again in each such frame,
        // then lifted by 0.4.
        SetSelfPosition(owner->Position());
        SetPosOnGroundWithHeight(0.4f);
        if (isSelf) SendSynPos(false);
    }
}

void SummonController::UpdateChackEnemyTarget() {
    CORV_HOTFIX_HOOK(void, "__SummonController__UpdateChackEnemyTarget_Void__Delegate", this);
    // Only summons that sit on their master go on, and only with a normal skill. Whose summon it
    // is does not matter here.
    if (!info || info->FollowerType != eSummonFollowType::NoAI || !IsValid() || !BaseController::MainCharacter ||
        info->NormalSkillid == 0)
        return;
    // The release info is kept in a local because the damage call below takes its configuration
    // from it.
    PooledRelease sr = SkillManager::GetSkillReleaseInfo(info->NormalSkillid, false, false);
    if (!sr) return;
    SkillProcess::CalculateDamageResult(this, std::string(), info->NormalSkillid, sr->SkReleaseCfg, Position(), nullptr,
                                        engine::Vector2(0, 0), 0, 0);
}

void SummonController::SendSynPos(bool skillMove) {
    CORV_HOTFIX_HOOK(void, "__SummonController__SendSynPos_Boolean_Void__Delegate", this, skillMove);
    int32_t x = 0, y = 0;
    // TakeSynPos decides whether there is something to report and fills in the point. A false
    // result sends nothing, so UpdatePos can call this in each frame.
    if (TakeSynPos(*this, skillMove, x, y)) CServicesMap::SendSummonSynPath(FighterID, x, y);
}

void SummonController::OnLeave() {
    CORV_HOTFIX_HOOK(void, "__SummonController__OnLeave_Void__Delegate", this);
    // The master may have a newer summon by now, so its link is cleared only if it still names
    // this one.
    if (BaseController* master = components ? components->master : nullptr)
        if (master->components && master->components->summon == this) master->components->summon = nullptr;
    RemoveSkillEffect();
    // The model goes back to its pool with its name anchor at the normal height.
    UpDownNameTrans(false);
    RemoveFromScene();
}

void SummonController::OnSummonDead() {
    CORV_HOTFIX_HOOK(void, "__SummonController__OnSummonDead_Void__Delegate", this);
    // Only plays the death. The controller and its record stay in the manager until OnSummonLeave,
    // so OnPartnerRelive can bring the same summon back.
    OnDeath(1, kDeathEffect, "");
}

void SummonController::OnPartnerRelive(int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(void, "__SummonController__OnPartnerRelive_Int32_Int32_Void__Delegate", this, x, y);
    // The summon is brought back to life first, then put at the given point in map units, and last
    // its hiding is worked out again.
    BaseRelive();
    SetPosOnGround(float(x), float(y));
    RefreshShiedShow();
}

bool SummonController::OnShieldStateExit() {
    CORV_HOTFIX_HOOK(bool, "__SummonController__OnShieldStateExit_Boolean__Delegate", this);
    // The main player's summons may always leave the hidden state. For others the display setting
    // decides, and an unset setting counts as "show"; false keeps the summon hidden.
    if (MasterIsMainPlayer() || !ShowOtherSummons || ShowOtherSummons()) return BaseController::OnShieldStateExit();
    return false;
}

// --- the manager

SummonManager& SummonManager::CreateInstance() {
    CORV_HOTFIX_HOOK(SummonManager&, "__SummonManager__CreateInstance_SummonManager__Delegate", nullptr);
    return CreateKeptManager(_instance, "SummonManager");
}

void SummonManager::DestroyInstance() {
    CORV_HOTFIX_HOOK(void, "__SummonManager__DestroyInstance_Void__Delegate", nullptr);
    DestroyKeptManager(_instance);
}

void SummonManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__SummonManager__Awake_Void__Delegate", this);
    _instance = this;
}

void SummonManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__SummonManager__OnDestroy_Void__Delegate", this);
    // Disposes while Instance() still returns this manager, so code run by the leaving summons can
    // reach it.
    Dispose();
    if (_instance == this) _instance = nullptr;
}

SummonInfo* SummonManager::Find(std::string_view fighterId) const {
    CORV_HOTFIX_HOOK(SummonInfo*, "__SummonManager__Find_String_SummonInfo__Delegate", this, fighterId);
    const auto* held = SummonInfos.Find(std::string(fighterId));
    // The pointer does not own the record. It must not be kept past the summon's removal, which
    // drops the manager's share.
    return held && *held ? held->get() : nullptr;
}

SummonController* SummonManager::GetController(std::string_view fighterId) const {
    CORV_HOTFIX_HOOK(SummonController*, "__SummonManager__GetController_String_SummonController__Delegate", this,
                     fighterId);
    const auto* sc = SummonControllers.Find(std::string(fighterId));
    return sc ? sc->get() : nullptr;
}

SummonInfo* SummonManager::AddSummon(const Com::Message::SummonMonsterDataMsg& msg) {
    CORV_HOTFIX_HOOK(SummonInfo*, "__SummonManager__AddSummon_SummonMonsterDataMsg_SummonInfo__Delegate", this, msg);
    if (msg.fighterid().empty()) {
        engine::LogWarning("summon without a fighter id, ignored");
        return nullptr;
    }
    const auto* table = LoadConfigManager::SummonContainer;
    const T_base_summon* row = table ? table->dict.Get(msg.objectid()) : nullptr;
    // The row is checked before the held record, so a message with an unknown object id changes
    // nothing, not even on a refresh.
    if (!row) {
        engine::LogWarningF("summon {}: no summon row {}, ignored", msg.fighterid(), msg.objectid());
        return nullptr;
    }
    // The controller is not told: its place and its attributes stay as they were until something
    // else changes them.
    if (SummonInfo* held = Find(msg.fighterid())) {
        // A refreshed announcement only updates the record.
        held->SetValues(msg, row->SUMMON_SKILLLIST);
        return held;
    }
    auto record = std::make_shared<SummonInfo>();
    record->SetValues(msg, row->SUMMON_SKILLLIST);
    // The record is stored before Spawn, so code reached while the controller is set up can find
    // it by id. The map's share also keeps the returned pointer alive.
    SummonInfos.Set(record->fighterId, record);
    Spawn(record);
    return record.get();
}

void SummonManager::Spawn(const std::shared_ptr<SummonInfo>& record) {
    CORV_HOTFIX_HOOK(void, "__SummonManager__Spawn_SummonInfo_Void__Delegate", this, record);
    engine::Ref<SummonController> sc = MakeControllerObject<SummonController>(*this, record->fighterId, kSummonLayer);
    SummonControllers.Set(record->fighterId, sc);
    // The record points to the controller, and SpawnPartner gives the controller the record, so
    // either can be reached from the other.
    record->controller = sc;
    if (PlayerManager* registry = ObjectRegistry()) {
        // An older entry under this id is taken out first, so it cannot stand beside the new
        // controller.
        registry->RemoveRecipients(record->fighterId);
        registry->AddRecipients(record->fighterId, sc.get());
    }
    // Comes last, because it may ask for the model straight away and by then the maps and the
    // registry should name this controller.
    sc->SpawnPartner(record);
}

bool SummonManager::OnSummonLeave(std::string_view fighterId) {
    CORV_HOTFIX_HOOK(bool, "__SummonManager__OnSummonLeave_String_Boolean__Delegate", this, fighterId);
    // An own copy of the id, since the view may point into the record or the key that is erased
    // below.
    const std::string id(fighterId);
    engine::Ref<SummonController>* held = SummonControllers.Find(id);
    if (!held) return false;
    // The found pointer leads into the map, so the reference is copied to keep the controller at
    // hand while it leaves and its entry is erased.
    engine::Ref<SummonController> sc = *held;
    if (PlayerManager* registry = PlayerManager::Instance())
        if (sc && registry->GetRecipient(id) == sc.get()) registry->RemoveRecipients(id);
    // The registry lets go before this and the maps after it, so the summon leaves while its
    // record can still be found.
    if (sc) sc->OnLeave();
    SummonInfos.Remove(id);
    SummonControllers.Remove(id);
    return true;
}

void SummonManager::SummonDeath(std::string_view fighterId, std::string_view killerId) {
    CORV_HOTFIX_HOOK(void, "__SummonManager__SummonDeath_String_String_Void__Delegate", this, fighterId, killerId);
    // The death plays the same whoever killed it.
    if (SummonController* sc = GetController(fighterId)) sc->OnSummonDead();
}

void SummonManager::HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__SummonManager__HandleSynReleaseSkill_S_SYNC_RELEASE_SKILL_Void__Delegate", this, msg);
    // A release by the main player's own summon is not replayed from the message; other summons go
    // through the shared helper.
    if (SummonController* summon = GetController(msg.attackid()); summon && !summon->MasterIsMainPlayer())
        ServerSynControllerManagerHelper::HandleSynReleaseSkill(summon, msg, false);
}

void SummonManager::HandleSyncMove(std::string_view fighterId, std::span<const int32_t> path) {
    CORV_HOTFIX_HOOK(void, "__SummonManager__HandleSyncMove_String_List_Void__Delegate", this, fighterId, path);
    SummonController* sc = GetController(fighterId);
    // Relayed paths are refused for summons that sit on their master and for the main player's
    // own, whose movement is worked out here.
    if (!sc || !sc->info || sc->info->FollowerType == eSummonFollowType::NoAI || sc->MasterIsMainPlayer()) return;
    if (path.size() < 2) return;
    // The path is a flat list of x and y, and its last pair is the goal: 10, 20, 30, 40 stores 30
    // and 40. The record thus holds the end point while the model is still walking there.
    sc->info->posX = path[path.size() - 2];
    sc->info->posY = path[path.size() - 1];
    WalkRelayedPath(*sc, path);
}

bool SummonManager::SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType) {
    CORV_HOTFIX_HOOK(bool, "__SummonManager__SetPath_String_List_Int32_Boolean__Delegate", this, fighterId, path,
                     moveType);
    SummonInfo* info = Find(fighterId);
    if (!info) return false;
    // The given path must not be a view of info->path itself, because assign may not read from the
    // vector it fills.
    info->path.assign(path.begin(), path.end());
    info->moveType = moveType;
    HandleSyncMove(fighterId, path);
    // True means the record is known. HandleSyncMove may still have refused to walk the path, for
    // instance for the main player's summon.
    return true;
}

bool SummonManager::SetPosition(std::string_view fighterId, int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(bool, "__SummonManager__SetPosition_String_Int32_Int32_Boolean__Delegate", this, fighterId, x, y);
    SummonInfo* info = Find(fighterId);
    if (!info) return false;
    info->posX = x;
    info->posY = y;
    // The stored waypoints belong to the way before the jump and no longer fit the new point.
    info->path.clear();
    if (SummonController* sc = GetController(fighterId)) sc->SetPosOnGround(float(x), float(y));
    return true;
}

void SummonManager::Update() {
    CORV_HOTFIX_HOOK(void, "__SummonManager__Update_Void__Delegate", this);
    UpdateControllers(SummonControllers);
}

void SummonManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__SummonManager__Dispose_Void__Delegate", this);
    // The controllers leave while both maps are still filled; only then are the records and the
    // references dropped.
    LeaveAll(SummonControllers);
    SummonInfos.Clear();
    SummonControllers.Clear();
}
