#include "world/objects/ViewHandlers.h"

#include <string>
#include <vector>

#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_jump_point.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_scene_monster.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "features/marry/ChairManager.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "world/ai/AImgr.h"
#include "world/combat/CServicesBattle.h"
#include "hotfix/Hook.h"
#include "net/MessageHandler.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SceneBuffManager.h"
#include "world/objects/SummonManager.h"
#include "world/player/WorldManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

namespace NetSocket::Handler {

namespace {

using namespace Com::Message;

bool IsMainFighter(const std::string& fighterId) {
    if (fighterId.empty()) return false;
    if (fighterId == CServicesMap::MainFighterID()) return true;
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && fighterId == role->fighterId;
}

bool IsMainPlayerId(int32_t playerId) {
    const RoleInfo* role = PlayerManager::characterInfo;
    // A negative id is nobody's: it must not wrap onto a large own id.
    return role && playerId > 0 && uint32_t(playerId) == role->cid;
}

// Move types of S_SYN_PATH.
constexpr int32_t kWalk = 0;
constexpr int32_t kDelayedHit = 2;
constexpr int32_t kForcedPlacement = 6;
// The cloaking buff that riding removes.
constexpr int32_t kCloakingBuff = 970;

// Places any held fighter (the main player included) at the point; false when none holds it.
bool PlaceFighter(const std::string& id, int32_t x, int32_t y) {
    if (IsMainFighter(id)) {
        if (PlayController* player = PlayController::Instance()) {
            player->SetPosOnGround(engine::Vector3(static_cast<float>(x) / CServicesMap::kScale, 0,
                                                   static_cast<float>(y) / CServicesMap::kScale));
            return true;
        }
        return false;
    }
    bool held = false;
    if (auto* m = RemotePlayerManager::Instance()) held = m->SetPosition(id, x, y) || held;
    if (auto* m = MonsterManager::Instance()) held = m->SetPosition(id, x, y) || held;
    if (auto* m = PartnerManager::Instance()) held = m->SetPosition(id, x, y) || held;
    if (auto* m = SummonManager::Instance()) held = m->SetPosition(id, x, y) || held;
    if (held) return true;
    // Any other registered fighter (an NPC, a scene buff, a spawned object) goes to the ground there.
    PlayerManager* registry = PlayerManager::Instance();
    BaseController* const* other = registry ? registry->Recipients.Find(id) : nullptr;
    if (!other || !*other) return false;
    (*other)->SetPosOnGround(engine::Vector3(static_cast<float>(x) / CServicesMap::kScale, 0,
                                             static_cast<float>(y) / CServicesMap::kScale));
    return true;
}

void AddPlayerAndWalk(RemotePlayerManager& players, const PlayerDataMsg& msg, bool noteChair) {
    // The low-memory map filter stays off unless a script reads it in (InitNotSpwanMaps): every
    // map admits remote players.
    // A player the map filter refuses still counts as online: its view record, bed data and
    // chair follow all the same.
    players.AddPlayer(msg);
    players.AddViewPlayer(msg);
    // The player is online: its offline bed data, sleeping figure and bed figure go.
    PlayerFunData* fun = PlayerFunData::Current ? PlayerFunData::Current() : nullptr;
    if (fun) fun->RemoveBedData(msg.playerid());
    else players.RemoveRemoteBedPlayer(msg.playerid());
    if (noteChair) ChairManager::CreateInstance().CheckRemoterChairInfo(msg);
    // The walk the player is on continues toward its end point; a player standing at it is
    // handed that one point, which ends any walk still under way.
    const int32_t end[] = {msg.moveendposx(), msg.moveendposy()};
    players.SetPath(msg.fighterid(), end, kWalk);
}

void UpdateAlliances() {
    if (PlayerManager* registry = PlayerManager::Instance()) registry->UpdateControllersAllianceType();
}

void SettleNewcomers() {
    UpdateAlliances();
    if (ChairManager* chairs = ChairManager::Instance()) chairs->CheckRemoterChair();
}

}  // namespace

void SSynAroundDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynAroundDataHandler__action_Void__Delegate", this);
    BaseAction();
}

void SSynAroundDataHandler::BaseAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynAroundDataHandler__BaseAction_Void__Delegate", this);
    if (LoginSession::IsChangingMap || !_msg) return;
    if (WorldManager::MapObjectManagers) WorldManager::MapObjectManagers();
    if (CheckSimplePvp()) {
        // A one-against-one arena fight: the opponent is shown as the player it copies.
        if (RoleInfo* role = PlayerManager::characterInfo) role->pk_state = uint32_t(PKStateType::Whole);
        ProcessSimplePvpMonsters();
    } else {
        ProcessPlayers();
        ProcessMonsters();
        ProcessPartners();
        ProcessSummonMonsters();
        ProcessSceneBuffs();
        if (TeamListHpShow) TeamListHpShow();
    }
    // Friend or enemy of the newcomers and the chairs noted for them settle a second later, each
    // message on its own timer: a stream of syncs never holds back the first one's pass.
    TimerManager::Main().doOnce(1000, common::Action([] { SettleNewcomers(); }));
}

bool SSynAroundDataHandler::CheckSimplePvp() {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SSynAroundDataHandler__CheckSimplePvp_Boolean__Delegate", this);
    if (!_msg || _msg->monsterlist_size() != 1) return false;
    const MonsterDataMsg& m = _msg->monsterlist(0);
    return m.monsterid() == kArenaMonsterID && m.has_arenafacade() && m.arenafacade().level() > 0;
}

void SSynAroundDataHandler::ProcessSimplePvpMonsters() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynAroundDataHandler__ProcessSimplePvpMonsters_Void__Delegate", this);
    for (const auto& m : _msg->monsterlist()) {
        if (RemotePlayerManager* players = RemotePlayerManager::Instance(); players && !IsMainFighter(m.fighterid())) {
            // Without its config rows the opponent is not shown.
            if (std::shared_ptr<RemotePlayerInfo> record = TransformMsg(m, 0)) players->AddArenaPlayer(record);
        }
        if (OtherFithtId) OtherFithtId(m.fighterid());
    }
}

std::shared_ptr<RemotePlayerInfo> SSynAroundDataHandler::TransformMsg(const MonsterDataMsg& msg, int32_t index) {
    CORV_HOTFIX_HOOK(std::shared_ptr<RemotePlayerInfo>,
                     "__NetSocket_Handler_SSynAroundDataHandler__TransformMsg_MonsterDataMsg_Int32_RemotePlayerInfo__Delegate",
                     nullptr, msg, index);
    const auto* smTable = LoadConfigManager::SceneMonsterContainer;
    const auto* mTable = LoadConfigManager::MonsterContainer;
    const T_base_scene_monster* sm = smTable ? smTable->dict.Get(std::to_string(msg.objectid())) : nullptr;
    const T_base_monster* row = mTable ? mTable->dict.Get(std::to_string(msg.monsterid())) : nullptr;
    if (!sm || !row) {
        engine::LogWarningF("arena opponent {}: no scene-monster row {} or monster row {}, ignored", msg.fighterid(),
                            msg.objectid(), msg.monsterid());
        return nullptr;
    }
    auto record = std::make_shared<RemotePlayerInfo>();
    RemotePlayerInfo& p = *record;
    p.fighterId = msg.fighterid();
    p.BaseAttrInfo::fighterId = p.fighterId;
    p.isMonster = true;
    p.cid = uint32_t(index + msg.monsterid() + 1000);
    p.posX = msg.posx();
    p.posY = msg.posy();
    p.pos = engine::Vector3(float(p.posX), 0, float(p.posY));
    p.MOVE_SPEED = float(row->MOVER);
    if (!msg.has_arenafacade()) return record;
    const auto& look = msg.arenafacade();
    p.name = look.name();
    p.level = uint32_t(look.level());
    p.CAREER = look.career();
    p.sex = uint32_t(look.gender());
    p.HP = msg.hp();
    p.Max_HP = look.maxhp();
    if (look.has_playerfacademsg()) {
        // The image takes the equipment, fashion and positions of the player it copies, not its
        // titles, star figure or strengthen levels.
        const auto& f = look.playerfacademsg();
        p.equips.assign(f.equipidlist().begin(), f.equipidlist().end());
        p.SetEquipPosData(f.playerposinfomsglist());
        p.extEquips.assign(f.extequipidlist().begin(), f.extequipidlist().end());
        p.fashions.assign(f.fashionidlist().begin(), f.fashionidlist().end());
    }
    // Only pets of the third order and above come along.
    const auto* orders = LoadConfigManager::PetOrderContainer;
    for (const auto& pet : look.arenapetmap()) {
        const T_base_pet_order* o = orders ? orders->GetDataByBaseId(pet.value()) : nullptr;
        if (o && o->EQUAL_ORDER >= 3) p.UsePets.emplace_back(pet.key(), pet.value());
    }
    return record;
}

void SSynAroundDataHandler::ProcessPlayers() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynAroundDataHandler__ProcessPlayers_Void__Delegate", this);
    RemotePlayerManager* players = RemotePlayerManager::Instance();
    if (!players) return;
    for (const auto& p : _msg->playerlist()) {
        if (IsMainFighter(p.fighterid())) continue;
        AddPlayerAndWalk(*players, p, true);
    }
}

// Each kind goes to the manager the map's world brought; a kind without one is skipped.
void SSynAroundDataHandler::ProcessMonsters() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynAroundDataHandler__ProcessMonsters_Void__Delegate", this);
    if (MonsterManager* monsters = MonsterManager::Instance())
        for (const auto& m : _msg->monsterlist()) monsters->AddMonster(m, false);
}

void SSynAroundDataHandler::ProcessPartners() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynAroundDataHandler__ProcessPartners_Void__Delegate", this);
    if (PartnerManager* partners = PartnerManager::Instance())
        for (const auto& p : _msg->partnerlist()) partners->AddPartner(p);
}

void SSynAroundDataHandler::ProcessSummonMonsters() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynAroundDataHandler__ProcessSummonMonsters_Void__Delegate", this);
    if (SummonManager* summons = SummonManager::Instance())
        for (const auto& s : _msg->summonmonsterlist()) summons->AddSummon(s);
}

void SSynAroundDataHandler::ProcessSceneBuffs() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynAroundDataHandler__ProcessSceneBuffs_Void__Delegate", this);
    if (SceneBuffManager* buffs = SceneBuffManager::Instance())
        for (const auto& b : _msg->scenebufflist()) buffs->AddSceneBuff(b);
}

void SSomeBodyEnterView::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyEnterView__action_Void__Delegate", this);
    if (LoginSession::IsChangingMap || !_msg->has_playermsg()) return;
    const PlayerDataMsg& p = _msg->playermsg();
    if (IsMainPlayerId(p.playerid()) || IsMainFighter(p.fighterid())) return;
    AddPlayerAndWalk(RemotePlayerManager::CreateInstance(), p, false);
    UpdateAlliances();
    if (SSynAroundDataHandler::TeamListHpShow) SSynAroundDataHandler::TeamListHpShow();
}

void SSomeBodyLeaveView::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyLeaveView__action_Void__Delegate", this);
    const std::string& id = _msg->fighterid();
    // A monster is hidden and kept for a while: it may come back into view.
    if (auto* m = MonsterManager::Instance()) m->LeaveHide(id);
    if (ChairManager* chairs = ChairManager::Instance()) chairs->CheckRemoveChair(id);
    if (auto* m = RemotePlayerManager::Instance()) {
        m->OnRemotePlayerLeave(id);
        m->RemoveViewPlayer(id);
    }
    if (auto* m = PartnerManager::Instance()) m->OnPartnerLeave(id);
    if (auto* m = SummonManager::Instance()) m->OnSummonLeave(id);
    if (auto* m = SceneBuffManager::Instance()) m->RemoveScenebuff(id);
}

void SRemoveAroundDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRemoveAroundDataHandler__action_Void__Delegate", this);
    // Chairs of players who left go first; summons and view records stay (the leave-view
    // message takes those).
    if (ChairManager* chairs = ChairManager::Instance())
        chairs->CheckRemoveChair(std::vector<std::string>(_msg->fighterid().begin(), _msg->fighterid().end()));
    for (const std::string& id : _msg->fighterid()) {
        if (auto* m = MonsterManager::Instance()) m->LeaveHide(id);
        if (auto* m = RemotePlayerManager::Instance()) m->OnRemotePlayerLeave(id);
        if (auto* m = SceneBuffManager::Instance()) m->RemoveScenebuff(id);
        if (auto* m = PartnerManager::Instance()) m->OnPartnerLeave(id);
    }
}

std::span<const int32_t> SSynPath::WholePoints(const S_SYN_PATH& msg) {
    CORV_HOTFIX_HOOK(std::span<const int32_t>, "__NetSocket_Handler_SSynPath__WholePoints_Object_List__Delegate",
                     nullptr, &msg);
    const int n = msg.path_size();
    if (n % 2 != 0)
        engine::LogWarningF("S_SYN_PATH of {} with an odd number of values ({}), last one left out", msg.fighterid(), n);
    return {msg.path().data(), static_cast<size_t>(n - n % 2)};
}

void SSynPath::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPath__action_Void__Delegate", this);
    if (_msg->movetype() == kWalk)
        DoType0();
    else
        DoTypeElse();
}

void SSynPath::DoType0() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPath__DoType0_Void__Delegate", this);
    const std::string& id = _msg->fighterid();
    // The main player's own path comes back from the server.
    if (!PlayerManager::characterInfo || IsMainFighter(id)) return;
    const std::span<const int32_t> path = WholePoints(*_msg);
    if (auto* m = RemotePlayerManager::Instance()) m->SetPath(id, path, kWalk);
    if (auto* m = MonsterManager::Instance()) m->SetPath(id, path, kWalk);
    if (auto* m = PartnerManager::Instance()) m->SetPath(id, path, kWalk);
    if (auto* m = SummonManager::Instance()) m->SetPath(id, path, kWalk);
}

void SSynPath::DoTypeElse() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPath__DoTypeElse_Void__Delegate", this);
    const std::string& id = _msg->fighterid();
    const int32_t type = _msg->movetype();
    // A walk (0) is no forced move: only its own step handles it.
    if (type <= kWalk || type > kForcedPlacement) {
        engine::LogDebug("S_SYN_PATH of " + id + " with move type " + std::to_string(type) + ", no forced move, ignored");
        return;
    }
    // The other types use the first point only.
    const std::span<const int32_t> path = WholePoints(*_msg);
    if (path.empty()) {
        engine::LogWarningF("S_SYN_PATH of {} (move type {}) without a point, ignored", id, type);
        return;
    }
    if (type == kForcedPlacement) {
        PlaceFighter(id, path[0], path[1]);
        return;
    }
    // Any registered fighter can be thrown; an id the registry lacks (or whose object is gone) is not.
    PlayerManager* registry = PlayerManager::Instance();
    BaseController* const* held = registry ? registry->Recipients.Find(id) : nullptr;
    BaseController* fighter = held ? *held : nullptr;
    if (!fighter || !fighter->gameObject()) return;
    const engine::Vector2 target{static_cast<float>(path[0]) / CServicesMap::kScale,
                                 static_cast<float>(path[1]) / CServicesMap::kScale};
    if (type == kDelayedHit) {
        // Played when the attacker's hit lands on it, dropped when none comes in time.
        if (delayedHitMove) delayedHitMove(id, _msg->atkfighterid(), target);
        return;
    }
    fighter->HandleHitMove(target);
}

void SSetMonsterPositon::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSetMonsterPositon__action_Void__Delegate", this);
    if (auto* m = MonsterManager::Instance()) m->SetPosition(_msg->monsterfighterid(), _msg->posx(), _msg->posy());
}

void SStartJump::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartJump__action_Void__Delegate", this);
    if (IsMainFighter(_msg->fighterid())) {
        const T_base_jump_pointContainer* points = LoadConfigManager::Jump_pointContainer;
        const T_base_jump_point* point = points ? points->dict.Get(_msg->jumpid()) : nullptr;
        if (!point) {
            engine::LogWarningF("S_JUMP_BEGIN: no jump point {}", _msg->jumpid());
        } else if (PlayController* player = PlayController::Instance()) {
            player->JumpToPos(*point);
            // Auto-play does not path while the player flies across (set once the jump has started).
            if (AImgr* ai = player->aiMgr()) ai->SetJumpData(*point);
        }
    }
    // A remote player of that id stops its walk (none for the main player's own id).
    if (auto* m = RemotePlayerManager::Instance()) m->HandleStartRemoteJump(_msg->fighterid(), _msg->jumpid());
}

void SEndJump::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEndJump__action_Void__Delegate", this);
    if (!_msg->has_playermsg()) return;
    const PlayerDataMsg& p = _msg->playermsg();
    if (RemotePlayerManager* players = RemotePlayerManager::Instance()) players->HandleEndRemoteJump(p, _msg->jumpid());
}

void SSleepHnadler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSleepHnadler__action_Void__Delegate", this);
    if (IsMainFighter(_msg->fighterid())) return;
    RemotePlayerManager* players = RemotePlayerManager::Instance();
    if (!players) return;
    players->SwitchSleep(_msg->fighterid(), _msg->sleeping(), _msg->bedid());
}

void SMountOperationHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMountOperationHandler__action_Void__Delegate", this);
    // Any state above 0 rides (the mount shows), 0 is on foot; a negative one is only stored.
    const int32_t state = _msg->mountstate();
    if (IsMainFighter(_msg->fighterid())) {
        if (RoleInfo* role = PlayerManager::characterInfo) role->mountState = state;
        // Getting on ends the main player's cloaking: the server is asked to take the buff off.
        if (state == 1)
            if (PlayController* player = PlayController::Instance(); player && player->ContainsCloakingBuff())
                CServicesBattle::SendRemoveBuff(_msg->fighterid(), kCloakingBuff);
        return;
    }
    if (RemotePlayerManager* players = RemotePlayerManager::Instance())
        players->updateRemotePlayerMountState(_msg->fighterid(), state);
}

void SSynPlayerStyle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerStyle__action_Void__Delegate", this);
    RemotePlayerManager* players = RemotePlayerManager::Instance();
    if (!players) return;
    const int32_t wear = _msg->flag() & 0xFF;
    const int32_t kind = (_msg->flag() >> 8) & 0xFF;
    const bool putOn = wear == 1;
    if (_msg->pos() != 0) players->UpdateEquipPosStrong(_msg->pos(), putOn ? 1 : 0, _msg->stronglevel(), _msg->fighterid());
    if (kind == kTitleKind)
        players->UpdataTitle(_msg->id(), putOn, _msg->fighterid());
    else
        players->UpdateRemotePlayerStyle(_msg->id(), putOn, _msg->fighterid(), kind);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {2003, "SSynPath", &MakeHandler<SSynPath>},
    {2005, "SSynAroundDataHandler", &MakeHandler<SSynAroundDataHandler>},
    {2006, "SSomeBodyEnterView", &MakeHandler<SSomeBodyEnterView>},
    {2007, "SSomeBodyLeaveView", &MakeHandler<SSomeBodyLeaveView>},
    {2008, "SRemoveAroundDataHandler", &MakeHandler<SRemoveAroundDataHandler>},
    {2027, "SSetMonsterPositon", &MakeHandler<SSetMonsterPositon>},
    {2101, "SSynPlayerStyle", &MakeHandler<SSynPlayerStyle>},
    {2502, "SStartJump", &MakeHandler<SStartJump>},
    {2503, "SEndJump", &MakeHandler<SEndJump>},
    {3048, "SSleepHnadler", &MakeHandler<SSleepHnadler>},
    {4602, "SMountOperationHandler", &MakeHandler<SMountOperationHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
