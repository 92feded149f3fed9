#pragma once
// The game server's side of the login road, for the end-to-end tests and the demo: the role
// list on the game-server login, the role's data, the map entry, heartbeat and reconnection
// replies. Install() scripts a stand-in with all of them; the Send* calls let a test script
// one reply its own way.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Com::Message {
class PlayerPropertyMsg;
class C_SELECT_GENDER;
}

namespace peers {

class GameServerStandIn;

// What a test may add to the role's data: its guild and its current main task (none by
// default, as the demo's role has).
struct LoginRoleExtras {
    int32_t guildId = 0;
    std::string guildName;
    int32_t mainTaskId = 0;
    // The role's level in the login data (a role created in the session has its creation's).
    int32_t level = 12;
    // The role's VIP level in the login data (0: no VIP).
    int32_t vipLevel = 0;
    // The role's bound diamonds and gold when set; otherwise the login data carries what the
    // server's record of the role holds (BagSession::Held).
    int64_t boundDiamonds = 0;
    int32_t money = 0;
    // The role's energy (none when 0).
    int32_t energy = 0;
    // The blood pool the role holds (FightSession::Options::bloodPool refills from the same).
    int32_t bloodPool = 0;
    // The hit points the role enters with, of the login's 500 (0: all of them; the fight
    // session's Options::startHp holds the same).
    int32_t hp = 0;
    // The talent points the role holds (TransformSession::Options::talentPoints holds the same).
    int32_t talentPoints = 0;
    // The role's career and sex in the login data (a role created in the session replaces them
    // and the name with its own).
    int32_t career = 1;
    int32_t gender = 0;
    // A new account: the game-server login lists no role, so the client opens the creation page.
    bool noRoles = false;
    // The attribute points the server has granted the role (none placed yet).
    int32_t attributePoints = 0;
    // The titles the role wears at login.
    std::vector<int32_t> titles;
    // The login data carries the server clock's time (the client's server time until the next
    // heartbeat answer); otherwise it carries none.
    bool withServerTime = false;
    int64_t serverTimeMs = 0;
    // How long before the server clock's now the role was made, in seconds, as the role list
    // says (0: the list gives no creation time).
    int32_t createdAgo = 0;
    // The server's opening moment in the login data (milliseconds; 0: none).
    int64_t openServerDateMs = 0;
    // The server id of the pet the role has fighting (0: none).
    int32_t petUseId = 0;
    // The mount the role rides (0: none).
    int32_t useMountId = 0;
    // The offline auto-play time the role holds, in seconds (none when 0).
    int32_t offlineTime = 0;
    // The emoticon packs the role owns: pack type and end time in server seconds (0: for good).
    std::vector<std::pair<int32_t, int32_t>> memes;
    // Further records a session puts into the role's property message (none when unset).
    std::function<void(Com::Message::PlayerPropertyMsg&)> fillProperty;
};

class LoginSession {
public:
    // Milliseconds since the epoch, for the heartbeat replies.
    using ServerClock = std::function<int64_t()>;

    static constexpr int64_t kUserId = 501;
    static constexpr int64_t kPlayerId = 9001;
    // A role created on an account that already has its role.
    static constexpr int64_t kCreatedPlayerId = 9002;
    static constexpr int32_t kMapId = 1;
    // The role's fighter id and move speed (map units per second: 6 world units).
    static constexpr const char* kFighterId = "f_9001";
    static constexpr int32_t kMoveSpeed = 150;
    // The role's maximum hit points in the login data (the team data's record of it holds the same).
    static constexpr int32_t kMaxHp = 500;

    using RoleExtras = LoginRoleExtras;

    // The account's role, and the level a role created in the session starts at (its creation
    // answer's and its login data's).
    static constexpr const char* kRoleName = "英雄";
    static constexpr int32_t kCreatedLevel = 1;
    // Whether a creation under this name is taken (the account's own role's name is not).
    static bool CreationTaken(const std::string& name) { return name != kRoleName; }

    static void Install(GameServerStandIn& server, ServerClock clock, RoleExtras extras = {});
    // A session that follows the role a creation request makes: after the scripts installed
    // before (the creation answer among them), `created` runs for a creation that is taken.
    static void OnRoleCreated(GameServerStandIn& server,
                              std::function<void(GameServerStandIn&, const Com::Message::C_SELECT_GENDER&)> created);

    // The login reply with one role, "英雄" at level 12 (none with `withRole` false).
    // createTime: the role's creation in Unix seconds (0: none given).
    static void SendRoleList(GameServerStandIn& server, bool withRole = true, int32_t createTime = 0);
    // The answer to a role creation: the new role under playerId with the asked name, career
    // and sex at kCreatedLevel; the name of the existing role is refused as taken (result 1).
    static void SendCreatedRole(GameServerStandIn& server, const std::string& name, int32_t career, int32_t gender,
                                int64_t playerId = kPlayerId);
    static void SendHeartbeatReply(GameServerStandIn& server, int64_t serverTimeMs);
    // The role's data: the role of the list (or the named one, under playerId) with the extras.
    static void SendLoginData(GameServerStandIn& server, const RoleExtras& extras = {}, const std::string& name = {},
                              int64_t playerId = kPlayerId);
    static void SendEnterMap(GameServerStandIn& server);
    static void SendReconnectionReply(GameServerStandIn& server);
};

}  // namespace peers
