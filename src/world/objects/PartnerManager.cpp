#include "world/objects/PartnerManager.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_partner.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "features/role/RoleInfo.h"
#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/combat/ServerSynControllerManagerHelper.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/entity/controller/Components.h"
#include "world/objects/ObjectRegistry.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/objects/FollowerSynPos.h"
#include "world/objects/ControllerManagerSteps.h"
#include "world/player/PlayController.h"

CORV_TYPE(PartnerController, BaseController);
CORV_TYPE(PartnerManager, engine::Behaviour, engine::Field("ControllerParent", &PartnerManager::ControllerParent));

namespace {
constexpr int kPartnerLayer = 11;
}

// --- the partner

void PartnerController::Awake() {
    BaseController::Awake();
    GameEvents::AddGameEvent(eGameEventTypes::PartnerEnterBattleState,
                             GameCallBack<>::Bind<&PartnerController::EnterBattleState>(this));
}

void PartnerController::OnDestroy() {
    GameEvents::RemoveGameEvent(eGameEventTypes::PartnerEnterBattleState,
                                GameCallBack<>::Bind<&PartnerController::EnterBattleState>(this));
    BaseController::OnDestroy();
}

void PartnerController::EnterBattleState() {
    isInBattleState = true;
    preBattleStateTime = engine::Time().time();
}

void PartnerController::CheckExitBattleState() {
    if (isInBattleState && engine::Time().time() > preBattleStateTime + kBattleStateSeconds) isInBattleState = false;
}

bool PartnerController::MasterIsMainPlayer() const {
    const BaseController* master = components ? components->master : nullptr;
    return master && master->ObType == eObjectType::MajorCharacter;
}

void PartnerController::SpawnPartner(std::shared_ptr<PartnerInfo> record, int32_t partnerId, int32_t style) {
    info = std::move(record);
    const auto* table = LoadConfigManager::PartnerContainer;
    if (const T_base_partner* row = table ? table->dict.Get(partnerId) : nullptr) info->NormalSkillid = row->ATTACK_ID;
    info->PartnerId = partnerId;
    ObType = eObjectType::Partner;
    FighterID = info->fighterId;
    partnerID = partnerId;
    MainObject = gameObject();
    CacheTrans = transform();
    SetPosOnGround(float(info->posX), float(info->posY));
    InitComponents();
    PlayerManager* registry = PlayerManager::Instance();
    if (BaseController* owner = registry ? registry->GetRecipient(info->ownerId) : nullptr) {
        components->master = owner;
        owner->SetPartner(this);
        allianceType = owner->ObType == eObjectType::MajorCharacter ? AllianceType::MajorPartner : AllianceType::OthersPartner;
    }
    auto attr = std::make_shared<BaseAttrInfo>();
    attr->fighterId = info->fighterId;
    attr->HP = info->hp;
    attr->Max_HP = info->maxHp > 0 ? info->maxHp : info->hp;
    attr->ownerid = info->ownerId;
    // "<owner>的伙伴"; unnamed while its owner is a remote player not yet in the world.
    std::string ownerName;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && info->ownerId == role->fighterId) {
        ownerName = role->name;
    } else if (const RemotePlayerManager* players = RemotePlayerManager::Instance()) {
        if (const RemotePlayerInfo* p = players->Find(info->ownerId)) ownerName = p->name;
    }
    if (!ownerName.empty()) attr->name = ownerName + common::GameTexts::Language("Marry", "PartnerName");
    ownAttr = attr;
    if (components->attr)
        components->attr->SetKindAttr<CompanionInfo>(components->attr->partnerinfo, info.get(), attr.get(), true);
    if (characterGene) {
        engine::Ref<BaseController> self(this);
        characterGene->CreateBaseModel(style, false, CacheTrans,
                                       [self](bool ok, int, engine::Ref<engine::GameObject> model, const std::string&) {
                                           if (auto* pc = dynamic_cast<PartnerController*>(self.get()))
                                               pc->OnLoadAssetSuccess(ok, std::move(model));
                                       });
    }
}

void PartnerController::OnLoadAssetSuccess(bool ok, engine::Ref<engine::GameObject> model) {
    if (!ok) return;
    CoreModel = std::move(model);
    IsInitial = true;
    AddParticleShadow(1.0f);
    ModelReadyInit();
    // A model without an animator still runs the state graph (the follower walks in it).
    if (!AnimState) AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    if (sg) sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    if (MasterIsMainPlayer() && components && !components->followAI && WorldObjectHooks::MakeFollowerAI)
        WorldObjectHooks::MakeFollowerAI(*this);
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    // Another player's partner stays hidden while the settings hide others' partners.
    const BaseController* master = components ? components->master : nullptr;
    if ((!master || master->ObType == eObjectType::RemoteCharacter) && ShowOtherPartners && !ShowOtherPartners())
        OnShiedStateEnter();
}

void PartnerController::UpdateController() {
    if (!IsInitial) return;
    BaseController::UpdateController();
    const BaseController* master = components ? components->master : nullptr;
    if (MasterIsMainPlayer() && !master->IsDead) {
        if (components->followAI) components->followAI->Update();
        SendSynPos(false);
    }
    UpdateHeight(2.0f, 0);
    CheckExitBattleState();
}

void PartnerController::SendSynPos(bool skillMove) {
    int32_t x = 0, y = 0;
    if (TakeSynPos(*this, skillMove, x, y)) CServicesMap::SendPartnerSynPath(FighterID, x, y);
}

void PartnerController::OnLeave() {
    if (BaseController* master = components ? components->master : nullptr)
        if (master->components && master->components->partner == this) master->RemovePartner();
    UpDownNameTrans(false);
    RemoveFromScene();
}

// --- the manager

PartnerManager& PartnerManager::CreateInstance() {
    if (_instance) return *_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("PartnerManager");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<PartnerManager>();
    return *_instance;
}

void PartnerManager::DestroyInstance() {
    if (_instance) engine::DestroyImmediate(_instance->gameObject());
}

void PartnerManager::Awake() { _instance = this; }

void PartnerManager::OnDestroy() {
    Dispose();
    if (_instance == this) _instance = nullptr;
}

bool PartnerController::OnShieldStateExit() {
    if (MasterIsMainPlayer() || !ShowOtherPartners || ShowOtherPartners()) return BaseController::OnShieldStateExit();
    return false;
}

PartnerInfo* PartnerManager::AddPartner(const Com::Message::PartnerDataMsg& msg) {
    if (msg.fighterid().empty()) {
        engine::LogWarning("partner without a fighter id, ignored");
        return nullptr;
    }
    // Others' partners are not taken in while the settings hide them.
    const RoleInfo* role = PlayerManager::characterInfo;
    if ((!role || msg.ownerid() != role->fighterId) && PartnerController::ShowOtherPartners &&
        !PartnerController::ShowOtherPartners())
        return nullptr;
    if (PartnerInfo* held = Find(msg.fighterid())) {
        // A refreshed announcement only updates the record.
        held->posX = msg.posx();
        held->posY = msg.posy();
        held->FillFrom(msg);
        return held;
    }
    auto record = std::make_shared<PartnerInfo>();
    PartnerInfos.Set(msg.fighterid(), record);
    PartnerInfo& info = *record;
    info.fighterId = msg.fighterid();
    info.posX = msg.posx();
    info.posY = msg.posy();
    info.FillFrom(msg);
    engine::Ref<engine::Transform> parent = ControllerParent ? ControllerParent : transform();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(info.fighterId, parent);
    go->SetLayer(kPartnerLayer);
    engine::Ref<PartnerController> pc = go->AddComponent<PartnerController>();
    pc->FighterID = info.fighterId;
    info.controller = pc;
    if (PlayerManager* registry = ObjectRegistry()) registry->AddRecipients(info.fighterId, pc.get());
    // The model and speed of its partner row.
    const auto* table = LoadConfigManager::PartnerContainer;
    // The partner's config row is the record's object id (its partner id field is not read).
    const T_base_partner* row = table ? table->dict.Get(msg.objectid()) : nullptr;
    if (!row) engine::LogWarningF("partner {}: no partner row {}", info.fighterId, msg.objectid());
    pc->SpawnPartner(record, msg.objectid(), row ? row->STYLE : 0);
    if (!pc->components || !pc->components->master) waitToSetParentFighterIDs.Set(info.fighterId, info.ownerId);
    if (row && pc->ownAttr) pc->ownAttr->MOVE_SPEED = float(row->MOVE_SPEED);
    return &info;
}

bool PartnerManager::OnPartnerLeave(std::string_view fighterId) {
    PartnerInfo* info = Find(fighterId);
    if (!info) return false;
    engine::Ref<BaseController> bc = std::exchange(info->controller, {});
    if (auto* pc = dynamic_cast<PartnerController*>(bc.get())) {
        if (PlayerManager* registry = PlayerManager::Instance())
            if (registry->GetRecipient(pc->FighterID) == pc) registry->RemoveRecipients(pc->FighterID);
        pc->OnLeave();
    }
    waitToSetParentFighterIDs.Remove(std::string(fighterId));
    return PartnerInfos.Remove(std::string(fighterId));
}

void PartnerManager::SetPartnerParent(BaseController* parent) {
    if (!parent) return;
    std::string partnerId;
    for (const auto& [partner, owner] : waitToSetParentFighterIDs)
        if (owner == parent->FighterID) {
            partnerId = partner;
            break;
        }
    if (partnerId.empty()) return;
    if (PartnerInfo* info = Find(partnerId))
        if (BaseController* pc = info->controller.get()) {
            if (pc->components) pc->components->master = parent;
            parent->SetPartner(pc);
        }
    waitToSetParentFighterIDs.Remove(partnerId);
}

void PartnerManager::Update() {
    for (auto& [id, info] : PartnerInfos)
        if (BaseController* bc = info ? info->controller.get() : nullptr) bc->UpdateController();
}

void PartnerManager::HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg) {
    // Others' partners are replayed only while the main player has a partner of its own.
    const BaseController* me = BaseController::MainCharacter;
    const BaseController* mine = me && me->components ? me->components->partner.get() : nullptr;
    if (!mine || msg.attackid() == mine->FighterID) return;
    PartnerInfo* info = Find(msg.attackid());
    if (BaseController* partner = info ? info->controller.get() : nullptr)
        ServerSynControllerManagerHelper::HandleSynReleaseSkill(partner, msg, false);
}

void PartnerManager::PlayerDie(const Com::Message::S_PARTNER_DEAD& msg) {
    PartnerInfo* info = Find(msg.figherid());
    if (auto* pc = info ? dynamic_cast<PartnerController*>(info->controller.get()) : nullptr) pc->OnPartnerDead();
}

void PartnerManager::Relive(const Com::Message::S_SOMEBODY_REVIVAL& msg) {
    PartnerInfo* info = Find(msg.figherid());
    if (auto* pc = info ? dynamic_cast<PartnerController*>(info->controller.get()) : nullptr)
        pc->OnPartnerRelive(msg.posx(), msg.posy());
}

void PartnerController::OnPartnerDead() { OnDeath(1, 0, std::string()); }

void PartnerController::OnPartnerRelive(int32_t x, int32_t y) {
    BaseRelive();
    SetPosOnGround(float(x), float(y));
    RefreshShiedShow();
}

bool PartnerManager::SetPosition(std::string_view fighterId, int32_t x, int32_t y) {
    PartnerInfo* info = Find(fighterId);
    if (!info) return false;
    info->posX = x;
    info->posY = y;
    info->path.clear();
    if (BaseController* bc = info->controller.get()) bc->SetPosOnGround(float(x), float(y));
    return true;
}

bool PartnerManager::SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType) {
    PartnerInfo* info = Find(fighterId);
    if (!info) return false;
    info->path.assign(path.begin(), path.end());
    info->moveType = moveType;
    HandleSyncMove(fighterId, path);
    return true;
}

void PartnerManager::HandleSyncMove(std::string_view fighterId, std::span<const int32_t> path) {
    PartnerInfo* info = Find(fighterId);
    BaseController* bc = info ? info->controller.get() : nullptr;
    if (!bc || path.size() < 2) return;
    if (const PlayController* me = PlayController::Instance(); me && me->IsPlayerPartner(bc->FighterID)) return;
    WalkRelayedPath(*bc, path);
}

void PartnerManager::Dispose() {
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
