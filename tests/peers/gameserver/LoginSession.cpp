#include "peers/gameserver/LoginSession.h"

#include <memory>
#include <mutex>
#include <utility>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {

constexpr int32_t kUserLogin = 1031, kUserLoginReply = 1032;
constexpr int32_t kSelectGender = 1003, kSelectGenderReply = 1004;
constexpr int32_t kReconnection = 1033, kReconnectionReply = 1034;
constexpr int32_t kUserRequestData = 1038, kUserRequestDataReply = 1039;
constexpr int32_t kReqEnterMap = 2001, kEnterMap = 2012;
constexpr int32_t kHeartBeat = 4021, kHeartBeatReply = 4022;
constexpr int32_t kBattleBigMap = 1;

}  // namespace

void LoginSession::Install(GameServerStandIn& server, ServerClock clock, RoleExtras extras) {
    // The money the login data gives the role is what the server's record of it holds.
    if (extras.money > 0 || extras.boundDiamonds > 0) {
        // The amounts go into the bag session's record and not straight into the login data,
        // because SendLoginData takes its balances from there. An amount of 0 leaves what the
        // record already holds. The lock ends with this block, before any script is registered.
        std::shared_ptr<BagSession::Held> held = BagSession::Of(server);
        std::lock_guard<std::mutex> g(held->lock);
        if (extras.money > 0) held->gold = extras.money;
        if (extras.boundDiamonds > 0) held->bound = extras.boundDiamonds;
    }
    // These two are copied out here because extras is moved from further down; the login script
    // must not reach back into it.
    const bool withRole = !extras.noRoles;
    const int32_t createdAgo = extras.createdAgo;
    server.OnFrame(kUserLogin, [withRole, createdAgo, clock](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        // The clock gives milliseconds and the list wants seconds. With the clock at 1,000,000,000
        // ms and createdAgo 3600, the role was made at 1,000,000 - 3600 = 996,400. A createdAgo of
        // 0 passes 0, which leaves the field out of the list.
        SendRoleList(s, withRole, createdAgo > 0 ? int32_t(clock() / 1000) - createdAgo : 0);
    });
    server.OnFrame(kHeartBeat, [clock](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        SendHeartbeatReply(s, clock());
    });
    // A role created in this session enters with its own name, career and sex at the level of
    // its creation answer; beside the account's role it has an id of its own.
    auto role = std::make_shared<RoleExtras>(std::move(extras));
    // The name of the role created in this session, empty until a creation is taken. The data
    // script and the creation script share it, and its emptiness decides which player id the login
    // data carries.
    auto created = std::make_shared<std::string>();
    // An account that lists a role keeps 9001 for it and gives the new one 9002; on an account
    // without roles the new one is 9001.
    const int64_t createdId = withRole ? kCreatedPlayerId : kPlayerId;
    server.OnFrame(kUserRequestData, [role, created, clock, createdId](GameServerStandIn& s,
                                                                        const GameServerStandIn::Frame&) {
        // Works on a copy, so the time stamped below belongs to this reply and the shared extras
        // stay as they were. With withServerTime set, each request reads the clock anew.
        RoleExtras now = *role;
        if (now.withServerTime) now.serverTimeMs = clock();
        SendLoginData(s, now, *created, created->empty() ? kPlayerId : createdId);
    });
    server.OnFrame(kReqEnterMap, [](GameServerStandIn& s, const GameServerStandIn::Frame&) { SendEnterMap(s); });
    server.OnFrame(kReconnection,
                   [](GameServerStandIn& s, const GameServerStandIn::Frame&) { SendReconnectionReply(s); });
    server.OnFrame(kSelectGender, [role, created, createdId](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SELECT_GENDER ask;
        // A creation request that cannot be parsed gets no answer and changes nothing.
        if (!ask.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        SendCreatedRole(s, ask.name(), ask.career(), ask.gender(), createdId);
        // SendCreatedRole has already sent the refusal for the existing role's name. Stopping here
        // keeps the shared name and extras on the old role, so later login data still describes
        // it.
        if (!CreationTaken(ask.name())) return;
        *created = ask.name();
        role->career = ask.career();
        role->gender = ask.gender();
        role->level = kCreatedLevel;
        // A new role belongs to no guild and holds no title yet.
        role->guildId = 0;
        role->guildName.clear();
        role->titles.clear();
    });
}

void LoginSession::OnRoleCreated(GameServerStandIn& server,
                                 std::function<void(GameServerStandIn&, const Com::Message::C_SELECT_GENDER&)> created) {
    // Must be called after Install: the script is read at this moment, and a creation answer
    // registered later would not be in the chain.
    GameServerStandIn::Script before = server.ScriptOf(kSelectGender);
    server.OnFrame(kSelectGender, [before, created = std::move(created)](GameServerStandIn& s,
                                                                        const GameServerStandIn::Frame& f) {
        // The creation answer goes out first, so whatever created sends reaches the client after
        // the new role is known. The frame is parsed again here because the earlier script passes
        // nothing on.
        if (before) before(s, f);
        Com::Message::C_SELECT_GENDER ask;
        if (ask.ParseFromArray(f.payload.data(), int(f.payload.size())) && CreationTaken(ask.name())) created(s, ask);
    });
}

void LoginSession::SendCreatedRole(GameServerStandIn& server, const std::string& name, int32_t career, int32_t gender,
                                   int64_t playerId) {
    Com::Message::S_SELECT_GENDER reply;
    // The same test as in Install and OnRoleCreated, so the answer sent and the state kept agree
    // on whether the name was taken.
    if (!CreationTaken(name)) {
        reply.set_rlt(1);
        server.SendMessage(kSelectGenderReply, reply);
        return;
    }
    reply.set_rlt(0);
    auto* role = reply.mutable_rolemsg();
    // The message field is 32 bits wide, so the id is narrowed; 9001 and 9002 both fit.
    role->set_playerid(int32_t(playerId));
    role->set_name(name);
    role->set_level(kCreatedLevel);
    role->set_career(career);
    role->set_gender(gender);
    server.SendMessage(kSelectGenderReply, reply);
}

void LoginSession::SendRoleList(GameServerStandIn& server, bool withRole, int32_t createTime) {
    Com::Message::S_USER_LOGIN_NEW reply;
    reply.set_userid(kUserId);
    reply.set_connectionflag(3);
    // Without a role the reply still carries the user id and the flag, with an empty role list.
    if (!withRole) {
        server.SendMessage(kUserLoginReply, reply);
        return;
    }
    auto* role = reply.add_rolelist();
    role->set_playerid(kPlayerId);
    role->set_name(kRoleName);
    // Level and career are fixed in the list; the values in the extras reach the client with the
    // role's data.
    role->set_level(12);
    role->set_career(1);
    if (createTime > 0) role->set_createtime(createTime);
    server.SendMessage(kUserLoginReply, reply);
}

void LoginSession::SendHeartbeatReply(GameServerStandIn& server, int64_t serverTimeMs) {
    Com::Message::S_HEARTBEAT_CHECK reply;
    reply.set_servertime(serverTimeMs);
    server.SendMessage(kHeartBeatReply, reply);
}

void LoginSession::SendLoginData(GameServerStandIn& server, const RoleExtras& extras, const std::string& name,
                                 int64_t playerId) {
    Com::Message::S_USER_REQUEST_DATA_NEW reply;
    auto* property = reply.mutable_logindata()->mutable_playerpropertymsg();
    property->set_playerid(playerId);
    property->set_name(name.empty() ? kRoleName : name);
    property->set_mapid(kMapId);
    property->set_fighterid(kFighterId);
    property->set_career(extras.career);
    property->set_gender(extras.gender);
    property->set_level(extras.level);
    property->set_guildid(extras.guildId);
    property->set_guildname(extras.guildName);
    property->set_attributepoint(extras.attributePoints);
    // The balances are the server's record of them (the bag session's): the money syncs that
    // follow the map entry then carry no gain.
    int64_t gold = 0, bound = 0, diamonds = 0;
    {
        // The three balances are copied under the lock in a block of its own, so the lock is free
        // again before the reply is built and sent.
        std::shared_ptr<BagSession::Held> held = BagSession::Of(server);
        std::lock_guard<std::mutex> g(held->lock);
        gold = held->gold;
        bound = held->bound;
        diamonds = held->diamonds;
    }
    // The record holds 64-bit amounts and these fields take 32, so balances have to stay at or
    // below 2,147,483,647. Diamonds travel in the VIP part of the message, not in the property.
    property->set_binddiamond(int32_t(bound));
    property->set_money(int32_t(gold));
    reply.mutable_logindata()->mutable_vipmsg()->set_diamond(int32_t(diamonds));
    if (extras.energy > 0) property->set_energy(extras.energy);
    if (extras.bloodPool > 0) property->set_bloodpool(extras.bloodPool);
    for (int32_t title : extras.titles) property->add_titleidlist(title);
    if (extras.petUseId > 0) property->set_petuseid(extras.petUseId);
    if (extras.useMountId > 0) property->set_usemountid(extras.useMountId);
    // Runs after the property's own fields are set, so a session can add to them or overwrite
    // them. The fighter and extension parts are filled later and are out of its reach.
    if (extras.fillProperty) extras.fillProperty(*property);
    if (extras.serverTimeMs > 0) reply.mutable_logindata()->mutable_otherdatamsg()->set_servertime(extras.serverTimeMs);
    if (extras.openServerDateMs > 0)
        reply.mutable_logindata()->mutable_otherdatamsg()->set_openserverdate(extras.openServerDateMs);
    auto* fighter = reply.mutable_logindata()->mutable_fighterproperty();
    // An hp of 0 means full: the role enters with 500 of 500, while an hp of 120 gives 120 of 500.
    fighter->set_hp(extras.hp > 0 ? extras.hp : LoginSession::kMaxHp);
    fighter->set_maxhp(LoginSession::kMaxHp);
    fighter->set_mp(200);
    fighter->set_maxmp(200);
    // The armour a worn gauntlet shows on the main screen.
    fighter->set_armorvalue(300);
    fighter->set_armorvaluemax(300);
    fighter->set_movespeed(kMoveSpeed);
    reply.mutable_logindata()->set_gametaskid(extras.mainTaskId);
    if (extras.vipLevel > 0) reply.mutable_logindata()->mutable_playerext()->set_viplevel(extras.vipLevel);
    if (extras.talentPoints > 0) reply.mutable_logindata()->mutable_playerext()->set_zzskillpoint(extras.talentPoints);
    if (extras.offlineTime > 0) reply.mutable_logindata()->mutable_playerext()->set_offlinetime(extras.offlineTime);
    for (const auto& [type, end] : extras.memes) {
        Com::Message::IntIntMapMsg* pack = reply.mutable_logindata()->mutable_playerext()->add_memes();
        pack->set_key(type);
        pack->set_value(end);
    }
    // The warehouse opens with the cells the bag session serves.
    reply.mutable_logindata()->mutable_playerext()->set_storagesize(BagSession::kStorageSize);
    server.SendMessage(kUserRequestDataReply, reply);
}

void LoginSession::SendEnterMap(GameServerStandIn& server) {
    Com::Message::S_ENTER_MAP enter;
    enter.set_mapid(kMapId);
    enter.set_posx(100);
    enter.set_posy(100);
    enter.set_battletype(kBattleBigMap);
    server.SendMessage(kEnterMap, enter);
}

void LoginSession::SendReconnectionReply(GameServerStandIn& server) {
    // The player is where the client left it: on the big map of the map entry.
    Com::Message::S_USER_RECONNECTION reply;
    // The same map and battle type as SendEnterMap sends; if one changes, the other has to follow.
    reply.set_mapid(kMapId);
    reply.set_battletype(kBattleBigMap);
    server.SendMessage(kReconnectionReply, reply);
}

}  // namespace peers
