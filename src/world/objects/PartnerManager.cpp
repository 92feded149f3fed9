/*
 * Turns server announcements of partners into game objects, ties each to its owner, drives them
 * per frame and takes them out again. AddPartner stores a record, Spawn builds and registers a
 * controller for it, and SpawnPartner fills the attributes and asks for the model.
 * OnLoadAssetSuccess then marks the controller initialised, and until that flag is set its update
 * does nothing. Manager and controller share one record, and the tie to the owner is kept on both
 * sides: master on the partner, partner on the owner. An owner that is not registered yet is noted
 * in waitToSetParentFighterIDs until SetPartnerParent runs for it.
 */
#include "world/objects/PartnerManager.h"

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_partner.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "session/LoginSession.h"
#include "world/combat/ServerSynControllerManagerHelper.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/objects/ControllerManagerSteps.h"
#include "world/objects/FollowerSynPos.h"
#include "world/objects/ObjectRegistry.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

CORV_TYPE(PartnerController, BaseController);

// Sets only the owner's half of the tie; the partner's own components->master is set by the
// caller, and the two must stay in step. Without components the call changes nothing.
void BaseController::SetPartner(PartnerController* pc) {
    CORV_HOTFIX_HOOK(void, "__BaseController__SetPartner_PartnerController_Void__Delegate", this, pc);
    if (components) components->partner = pc;
}
CORV_TYPE(PartnerManager, engine::Behaviour, engine::Field("ControllerParent", &PartnerManager::ControllerParent));

namespace {
constexpr int kPartnerLayer = 11;
}

// --- the partner

void PartnerController::Awake() {
    CORV_HOTFIX_HOOK(void, "__PartnerController__Awake_Void__Delegate", this);
    BaseController::Awake();
    // OnDestroy has to remove exactly this event and method binding, so a change here needs the
    // same change there; otherwise the event would still point at a destroyed controller.
    GameEvents::AddGameEvent(eGameEventTypes::PartnerEnterBattleState,
                             GameCallBack<>::Bind<&PartnerController::EnterBattleState>(this));
}

void PartnerController::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PartnerController__OnDestroy_Void__Delegate", this);
    GameEvents::RemoveGameEvent(eGameEventTypes::PartnerEnterBattleState,
                                GameCallBack<>::Bind<&PartnerController::EnterBattleState>(this));
    BaseController::OnDestroy();
}

// Each call restarts the window instead of adding to it: casts at 10.0 and 12.0 keep the partner
// in battle until just after 15.0, not 16.0.
void PartnerController::EnterBattleState() {
    CORV_HOTFIX_HOOK(void, "__PartnerController__EnterBattleState_Void__Delegate", this);
    isInBattleState = true;
    preBattleStateTime = engine::Time().time();
}

// The comparison is strict, so with a last cast at 10.0 the state still holds at exactly 13.0 and
// ends on the first update after it. UpdateController is what calls this, so the flag does not
// expire while the model is still missing.
void PartnerController::CheckExitBattleState() {
    CORV_HOTFIX_HOOK(void, "__PartnerController__CheckExitBattleState_Void__Delegate", this);
    if (isInBattleState && engine::Time().time() > preBattleStateTime + kBattleStateSeconds) isInBattleState = false;
}

// True also proves that components and master are both set, which UpdateController relies on when
// it reads the master without a check of its own. A partner still waiting for its owner gives
// false.
bool PartnerController::MasterIsMainPlayer() const {
    CORV_HOTFIX_HOOK(bool, "__PartnerController__MasterIsMainPlayer_Boolean__Delegate", this);
    const BaseController* master = components ? components->master : nullptr;
    return master && master->ObType == eObjectType::MajorCharacter;
}

// Reads PartnerId from the record, so SpawnPartner has to write that field before calling this.
void PartnerController::InitBcInfo(PartnerInfo& record) {
    CORV_HOTFIX_HOOK(void, "__PartnerController__InitBcInfo_PartnerInfo_Void__Delegate", this, record);
    ObType = eObjectType::Partner;
    FighterID = record.fighterId;
    partnerID = record.PartnerId;
    MainObject = gameObject();
    CacheTrans = transform();
    SetPosOnGround(float(record.posX), float(record.posY));
}

// Order matters here: the config row first, then identity and components, then the owner, the
// attributes, and the model last. A null record leaves the controller untouched.
void PartnerController::SpawnPartner(std::shared_ptr<PartnerInfo> record) {
    CORV_HOTFIX_HOOK(void, "__PartnerController__SpawnPartner_PartnerInfo_Void__Delegate", this, record);
    if (!record) return;
    // The parameter is empty after the move, so everything below reads the record through info.
    info = std::move(record);
    // The partner's config row is the record's object id (its partner id field is not read).
    const int32_t partnerId = info->objectId;
    const auto* table = LoadConfigManager::PartnerContainer;
    const T_base_partner* row = table ? table->dict.Get(partnerId) : nullptr;
    const int32_t style = row ? row->STYLE : 0;
    if (row) info->NormalSkillid = row->ATTACK_ID;
    info->PartnerId = partnerId;
    InitBcInfo(*info);
    // From here on components is used without a null check, so this call must stay ahead of the
    // owner lookup and the attribute part.
    InitComponents();
    PlayerManager* registry = PlayerManager::Instance();
    // Ties both directions at once when the owner is already registered. Otherwise master stays
    // null, which Spawn in the manager checks afterwards to put the partner on the waiting list.
    if (BaseController* owner = registry ? registry->GetRecipient(info->ownerId) : nullptr) {
        components->master = owner;
        owner->SetPartner(this);
        allianceType = owner->ObType == eObjectType::MajorCharacter ? AllianceType::MajorPartner : AllianceType::OthersPartner;
    }
    // For the health maximum below, hp 80 with maxHp 200 gives 80 of 200, while hp 80 with maxHp 0
    // gives 80 of 80.
    auto attr = std::make_shared<BaseAttrInfo>();
    attr->fighterId = info->fighterId;
    attr->HP = info->hp;
    // A record without a maximum keeps the partner's bar whole rather than dividing by 0.
    attr->Max_HP = info->maxHp > 0 ? info->maxHp : info->hp;
    attr->ownerid = info->ownerId;
    // "<owner>的伙伴"; unnamed while its owner is a remote player not yet in the world.
    std::string ownerName;
    // The main player's name comes from its role record; the remote players are searched when the
    // owner is someone else or no role is loaded.
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && info->ownerId == role->fighterId) {
        ownerName = role->name;
    } else if (const RemotePlayerManager* players = RemotePlayerManager::Instance()) {
        if (const RemotePlayerInfo* p = players->Find(info->ownerId)) ownerName = p->name;
    }
    if (!ownerName.empty()) attr->name = ownerName + common::GameTexts::Language("Marry", "PartnerName");
    // The attribute part receives raw pointers, so ownAttr and info must go on holding the
    // attributes and the record for as long as that part uses them.
    ownAttr = attr;
    if (components->attr)
        components->attr->SetPartnerAttribValue(info.get(), attr.get());
    // The row's speed is the partner's before its model is asked for.
    if (row) attr->MOVE_SPEED = float(row->MOVE_SPEED);
    // The model is requested even without a config row, with style 0. The callback keeps a Ref to
    // the controller instead of a bare this, because the answer comes through a callback, and the
    // cast is checked before use.
    if (characterGene) {
        engine::Ref<BaseController> self(this);
        characterGene->CreateBaseModel(style, false, CacheTrans,
                                       [self](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
                                           if (auto* pc = dynamic_cast<PartnerController*>(self.get()))
                                               pc->OnLoadAssetSuccess(ok, id, std::move(model), bind);
                                       });
    }
}

void PartnerController::OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__PartnerController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate", this, ok,
                     assetId, model, bindPoint);
    // A failed load leaves IsInitial as it was; while that is false, UpdateController returns
    // early, so the partner neither follows nor reports its cell.
    if (!ok) return;
    CoreModel = std::move(model);
    IsInitial = true;
    AddParticleShadow(1.0f);
    ModelReadyInit();
    // A model without an animator still runs the state graph (the follower walks in it).
    if (!AnimState) AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    if (sg) sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    // Only the main player's partner gets a follower AI, and the owner must already be tied when
    // the model arrives for this test to pass. The followAI check keeps a repeated load from
    // building a second one.
    if (MasterIsMainPlayer() && components && !components->followAI && WorldObjectHooks::MakeFollowerAI)
        WorldObjectHooks::MakeFollowerAI(*this);
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    // Another player's partner stays hidden while the settings hide others' partners.
    const BaseController* master = components ? components->master : nullptr;
    // A partner with no master yet is treated as another player's, since its owner cannot be told
    // apart here. When no switch is installed, the partner is shown.
    if ((!master || master->ObType == eObjectType::RemoteCharacter) && ShowOtherPartners && !ShowOtherPartners())
        OnShiedStateEnter();
}

void PartnerController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__PartnerController__UpdateController_Void__Delegate", this);
    if (!IsInitial) return;
    BaseController::UpdateController();
    const BaseController* master = components ? components->master : nullptr;
    // While the main player is dead, its partner neither follows nor reports. The report comes
    // after the AI step so that it sees where this frame's step left the partner.
    if (MasterIsMainPlayer() && !master->IsDead) {
        if (components->followAI) components->followAI->Update();
        SendSynPos(false);
    }
    // The height and the battle timeout run for every initialised partner, whoever its owner is.
    UpdateHeight(2.0f, 0);
    CheckExitBattleState();
}

void PartnerController::SendSynPos(bool skillMove) {
    CORV_HOTFIX_HOOK(void, "__PartnerController__SendSynPos_Boolean_Void__Delegate", this, skillMove);
    int32_t x = 0, y = 0;
    // TakeSynPos both decides whether a report is due and fills x and y, so the two values mean
    // something only when it returns true.
    if (TakeSynPos(*this, skillMove, x, y)) CServicesMap::SendPartnerSynPath(FighterID, x, y);
}

void PartnerController::OnLeave() {
    CORV_HOTFIX_HOOK(void, "__PartnerController__OnLeave_Void__Delegate", this);
    // The owner's link is dropped only if it still points at this partner. If the owner has since
    // been given another partner, that newer tie must survive this one leaving.
    if (BaseController* master = components ? components->master : nullptr)
        if (master->components && master->components->partner == this) master->RemovePartner();
    UpDownNameTrans(false);
    RemoveFromScene();
}

// --- the manager

PartnerManager& PartnerManager::CreateInstance() {
    CORV_HOTFIX_HOOK(PartnerManager&, "__PartnerManager__CreateInstance_PartnerManager__Delegate", nullptr);
    if (_instance) return *_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("PartnerManager");
    engine::DontDestroyOnLoad(go);
    // Awake of the new component sets _instance, and the return below dereferences it, so the
    // component has to be added before that line.
    go->AddComponent<PartnerManager>();
    return *_instance;
}

void PartnerManager::DestroyInstance() {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__DestroyInstance_Void__Delegate", nullptr);
    // The pointer is not reset here; destroying the object runs OnDestroy, which disposes the
    // partners and clears it.
    if (_instance) engine::DestroyImmediate(_instance->gameObject());
}

void PartnerManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__Awake_Void__Delegate", this);
    _instance = this;
}

void PartnerManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__OnDestroy_Void__Delegate", this);
    // Partners are released while _instance is still set, so code reached during their removal can
    // still find the manager. The comparison below keeps an old manager from clearing the pointer
    // of a newer one.
    Dispose();
    if (_instance == this) _instance = nullptr;
}

// Returning false refuses to leave the hidden state. The main player's own partner goes straight
// to the base behaviour, whatever the setting says.
bool PartnerController::OnShieldStateExit() {
    CORV_HOTFIX_HOOK(bool, "__PartnerController__OnShieldStateExit_Boolean__Delegate", this);
    if (MasterIsMainPlayer() || !ShowOtherPartners || ShowOtherPartners()) return BaseController::OnShieldStateExit();
    return false;
}

// Returns null for an announcement without an id or one the settings hide, otherwise the held or
// new record. The pointer is borrowed: the record can go away once OnPartnerLeave or Dispose has
// dropped it, so callers should not keep it.
PartnerInfo* PartnerManager::AddPartner(const Com::Message::PartnerDataMsg& msg) {
    CORV_HOTFIX_HOOK(PartnerInfo*, "__PartnerManager__AddPartner_PartnerDataMsg_PartnerInfo__Delegate", this, msg);
    if (msg.fighterid().empty()) {
        engine::LogWarning("partner without a fighter id, ignored");
        return nullptr;
    }
    // Others' partners are not taken in while the settings hide them.
    const RoleInfo* role = PlayerManager::characterInfo;
    // This test precedes the lookup, so while others' partners are hidden even an already held one
    // is not refreshed. Without role info, every partner counts as another player's.
    if ((!role || msg.ownerid() != role->fighterId) && PartnerController::ShowOtherPartners &&
        !PartnerController::ShowOtherPartners())
        return nullptr;
    // The existing controller is neither moved nor spawned again; only the stored values change.
    if (PartnerInfo* held = Find(msg.fighterid())) {
        // A refreshed announcement only updates the record.
        held->posX = msg.posx();
        held->posY = msg.posy();
        held->FillFrom(msg);
        return held;
    }
    auto record = std::make_shared<PartnerInfo>();
    // The record enters the map before Spawn, so a lookup by fighter id made during spawning
    // already finds it.
    PartnerInfos.Set(msg.fighterid(), record);
    PartnerInfo& info = *record;
    info.fighterId = msg.fighterid();
    info.posX = msg.posx();
    info.posY = msg.posy();
    info.FillFrom(msg);
    // Spawn reads the object id, owner and health from the record, so it must be filled completely
    // by this point.
    Spawn(record);
    return &info;
}

void PartnerManager::Spawn(std::shared_ptr<PartnerInfo> record) {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__Spawn_PartnerInfo_Void__Delegate", this, record);
    if (!record) return;
    PartnerInfo& info = *record;
    // Without an assigned ControllerParent the partners hang under the manager's own transform.
    engine::Ref<engine::Transform> parent = ControllerParent ? ControllerParent : transform();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(info.fighterId, parent);
    go->SetLayer(kPartnerLayer);
    engine::Ref<PartnerController> pc = go->AddComponent<PartnerController>();
    pc->FighterID = info.fighterId;
    // The record gets its controller and the registry its entry before SpawnPartner runs, so both
    // lookups work while the partner is being set up.
    info.controller = pc;
    if (PlayerManager* registry = ObjectRegistry()) registry->AddRecipients(info.fighterId, pc.get());
    // The model and speed of its partner row (the record's object id).
    const auto* table = LoadConfigManager::PartnerContainer;
    // A missing row is only logged. The partner still spawns, with model style 0, no normal attack
    // taken from a row and no speed set from one.
    if (!table || !table->dict.Get(info.objectId))
        engine::LogWarningF("partner {}: no partner row {}", info.fighterId, info.objectId);
    pc->SpawnPartner(record);
    // Only SpawnPartner knows whether the owner was found, so this check has to follow it. For
    // example, partner p7 of an absent owner a3 is noted as p7 to a3, and SetPartnerParent
    // resolves it when a3 arrives.
    if (!pc->components || !pc->components->master) waitToSetParentFighterIDs.Set(info.fighterId, info.ownerId);
}

void PartnerManager::ControlOtherPartner(bool show) {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__ControlOtherPartner_Boolean_Void__Delegate", this, show);
    if (show) return;
    // OnPartnerLeave removes entries from the map being walked, so the ids are copied first and
    // the removals happen after the loop.
    std::vector<std::string> leaving;
    for (const auto& [id, info] : PartnerInfos) {
        BaseController* pc = info ? info->controller.get() : nullptr;
        // Partners whose components are not initialised yet are passed over and stay in the world.
        if (!pc || !pc->IsCompInitialed_get()) continue;
        const BaseController* master = pc->components ? pc->components->master : nullptr;
        if (!master || master->ObType == eObjectType::RemoteCharacter) leaving.push_back(id);
    }
    for (const std::string& id : leaving) OnPartnerLeave(id);
}

bool PartnerManager::OnPartnerLeave(std::string_view fighterId) {
    CORV_HOTFIX_HOOK(bool, "__PartnerManager__OnPartnerLeave_String_Boolean__Delegate", this, fighterId);
    PartnerInfo* info = Find(fighterId);
    if (!info) return false;
    // The record lets go of the controller first, so later lookups no longer reach it, while the
    // local Ref holds it through the rest of the removal.
    engine::Ref<BaseController> bc = std::exchange(info->controller, {});
    if (auto* pc = dynamic_cast<PartnerController*>(bc.get())) {
        // The registry entry is removed only if it still belongs to this controller; another
        // object registered under the same id keeps its place.
        if (PlayerManager* registry = PlayerManager::Instance())
            if (registry->GetRecipient(pc->FighterID) == pc) registry->RemoveRecipients(pc->FighterID);
        pc->OnLeave();
    }
    waitToSetParentFighterIDs.Remove(std::string(fighterId));
    // This can free the record, so info must not be used after it. The result is true when an
    // entry was actually removed.
    return PartnerInfos.Remove(std::string(fighterId));
}

void PartnerManager::SetPartnerParent(BaseController* parent) {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__SetPartnerParent_BaseController_Void__Delegate", this, parent);
    if (!parent) return;
    // The id is copied out and the loop left before the entry is removed. One call ties one
    // partner: with p1 and p2 both waiting for the same owner, the first in map order is taken and
    // the other stays listed.
    std::string partnerId;
    for (const auto& [partner, owner] : waitToSetParentFighterIDs)
        if (owner == parent->FighterID) {
            partnerId = partner;
            break;
        }
    if (partnerId.empty()) return;
    if (PartnerInfo* info = Find(partnerId))
        if (auto* pc = dynamic_cast<PartnerController*>(info->controller.get())) {
            if (pc->components) pc->components->master = parent;
            parent->SetPartner(pc);
        }
    // The entry goes even if the partner's record or controller has disappeared meanwhile, so a
    // stale id cannot block the next one waiting for this owner.
    waitToSetParentFighterIDs.Remove(partnerId);
}

void PartnerManager::Update() {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__Update_Void__Delegate", this);
    // Records without a controller are skipped; controllers without a loaded model are called but
    // return at once.
    for (auto& [id, info] : PartnerInfos)
        if (BaseController* bc = info ? info->controller.get() : nullptr) bc->UpdateController();
}

void PartnerManager::HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__HandleSynReleaseSkill_S_SYNC_RELEASE_SKILL_Void__Delegate", this, msg);
    // Others' partners are replayed only while the main player has a partner of its own.
    const BaseController* me = BaseController::MainCharacter;
    const BaseController* mine = me && me->components ? me->components->partner.get() : nullptr;
    // The main player's own partner is left out of the replay, so a cast relayed under its id is
    // not played here.
    if (!mine || msg.attackid() == mine->FighterID) return;
    PartnerInfo* info = Find(msg.attackid());
    if (BaseController* partner = info ? info->controller.get() : nullptr)
        ServerSynControllerManagerHelper::HandleSynReleaseSkill(partner, msg, false);
}

void PartnerManager::PlayerDie(const Com::Message::S_PARTNER_DEAD& msg) {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__PlayerDie_S_PARTNER_DEAD_Void__Delegate", this, msg);
    // An unknown fighter id or a record without a controller makes the message a no-op.
    PartnerInfo* info = Find(msg.figherid());
    if (auto* pc = info ? dynamic_cast<PartnerController*>(info->controller.get()) : nullptr) pc->OnPartnerDead();
}

void PartnerManager::Relive(const Com::Message::S_SOMEBODY_REVIVAL& msg) {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__Relive_S_SOMEBODY_REVIVAL_Void__Delegate", this, msg);
    PartnerInfo* info = Find(msg.figherid());
    if (auto* pc = info ? dynamic_cast<PartnerController*>(info->controller.get()) : nullptr)
        pc->OnPartnerRelive(msg.posx(), msg.posy());
}

void PartnerController::OnPartnerDead() {
    CORV_HOTFIX_HOOK(void, "__PartnerController__OnPartnerDead_Void__Delegate", this);
    OnDeath(1, 0, std::string());
}

void PartnerController::OnPartnerRelive(int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(void, "__PartnerController__OnPartnerRelive_Int32_Int32_Void__Delegate", this, x, y);
    BaseRelive();
    SetPosOnGround(float(x), float(y));
    RefreshShiedShow();
}

// Unlike HandleSyncMove, this also moves the main player's own partner. True means the record was
// found and updated, even if it has no controller to place.
bool PartnerManager::SetPosition(std::string_view fighterId, int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(bool, "__PartnerManager__SetPosition_String_Int32_Int32_Boolean__Delegate", this, fighterId, x, y);
    PartnerInfo* info = Find(fighterId);
    if (!info) return false;
    info->posX = x;
    info->posY = y;
    // The stored path led from the old place, so it is dropped together with the old position.
    info->path.clear();
    if (BaseController* bc = info->controller.get()) bc->SetPosOnGround(float(x), float(y));
    return true;
}

bool PartnerManager::SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType) {
    CORV_HOTFIX_HOOK(bool, "__PartnerManager__SetPath_String_List_Int32_Boolean__Delegate", this, fighterId, path,
                     moveType);
    PartnerInfo* info = Find(fighterId);
    if (!info) return false;
    // The span only views the caller's memory, so the record takes its own copy. It is stored for
    // the main player's partner too, although HandleSyncMove will not walk it, and the result is
    // still true.
    info->path.assign(path.begin(), path.end());
    info->moveType = moveType;
    HandleSyncMove(fighterId, path);
    return true;
}

void PartnerManager::HandleSyncMove(std::string_view fighterId, std::span<const int32_t> path) {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__HandleSyncMove_String_List_Void__Delegate", this, fighterId, path);
    PartnerInfo* info = Find(fighterId);
    BaseController* bc = info ? info->controller.get() : nullptr;
    // A path with 0 or 1 numbers starts no walk, though SetPath has already stored it.
    if (!bc || path.size() < 2) return;
    // Without a PlayController no partner can be recognised as the player's own, so the relayed
    // path is walked.
    if (const PlayController* me = PlayController::Instance(); me && me->IsPlayerPartner(bc->FighterID)) return;
    WalkRelayedPath(*bc, path);
}

void PartnerManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__PartnerManager__Dispose_Void__Delegate", this);
    // Repeats the steps of OnPartnerLeave instead of calling it, because that would remove entries
    // from the map during this loop. The maps are emptied afterwards in one go, so a second call
    // finds nothing to do.
    for (auto& [id, info] : PartnerInfos) {
        if (!info) continue;
        engine::Ref<BaseController> bc = std::exchange(info->controller, {});
        auto* pc = dynamic_cast<PartnerController*>(bc.get());
        if (!pc) continue;
        if (PlayerManager* registry = PlayerManager::Instance())
            if (registry->GetRecipient(id) == pc) registry->RemoveRecipients(id);
        pc->OnLeave();
    }
    PartnerInfos.Clear();
    waitToSetParentFighterIDs.Clear();
}
