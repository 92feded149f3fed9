#pragma once
// The game server's side of the demo world's life around the player, on top of MapSession:
// the surroundings of map 1 (a monster and another player near the spawn point) answer the
// first around-data request; the first position report after it "kills" the monster, which
// drops money and an item for the player; each pick request is granted and the drops go.
// It keeps the world's monsters alive (Life): with respawn on, a monster killed comes back at its
// spot after its row's respawn time, and another map's spots show their monsters when the player
// gets there. It records the moves it receives (paths and positions) for the tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace peers {

class GameServerStandIn;

class WorldSession {
public:
    struct Monster {
        const char* fighterId;
        int32_t monsterId, posX, posY;
    };
    struct Player {
        const char* fighterId;
        const char* name;
        int32_t career, posX, posY;
        int32_t hp, maxHp;  // as the player's records say (the world's and the team's)
    };
    static constexpr Monster kMonster{"m_1001", 1001, 1100, 1000};
    // The scene-monster row the demo world's monster stands for: the wolf king (row 1102 of
    // the demo's scene monsters, at the monster's spot), whom the demo's main task 90010 sends
    // the player to fight.
    static constexpr int32_t kMainTaskMonster = 1102;
    // The first other player is not at full health: his plate's bar, where it shows, tells his share.
    static constexpr Player kPlayer{"p_2002", "路人甲", 1, 950, 1050, 420, 500};
    // Comes into view after the surroundings (the first player is shown again with it, as the
    // server does when a player's record changes).
    static constexpr Player kNewcomer{"p_2003", "路人乙", 1, 250, 250, 100, 100};
    // The main player's tail level (a row of the demo tail table), synchronised as a role
    // property when the map's surroundings are first asked for.
    static constexpr int32_t kTailLevel = 11;
    // The drops of the kill: money and one item.
    static constexpr const char* kDropIds[] = {"d_1", "d_2"};

    // What the session saw: every path (flat x, y points, map units) and position report.
    struct Record {
        std::vector<std::vector<int32_t>> paths;
        std::vector<std::pair<int32_t, int32_t>> positions;
        std::vector<std::string> picked;  // drop ids asked for
        bool dropped = false;
    };

    // The main player's own partner and summon (rows 2001 of the demo's partner and summon
    // tables), announced beside it with the surroundings when asked for.
    struct Follower {
        const char* fighterId;
        int32_t row, posX, posY, hp;
    };
    static constexpr Follower kPartner{"pa_9001", 2001, 1025, 1000, 80};
    static constexpr Follower kSummon{"s_9001", 2001, 975, 1000, 60};
    struct Options {
        int32_t sceneMonsterId = 0;  // 0: the monster's own row
        bool followers = false;
        // A monster killed comes back at its spot after its row's respawn time, as a new
        // fighter; the spots of the other maps show their monsters when the player is there.
        bool respawn = false;
    };

    // The monster spots of the demo's scene-monster table (t_base_scene_monster: the row, its
    // monster, map, spot in grid units and RELIVE_TIME in ms); the first is map 1's monster above.
    struct Spot {
        int32_t sceneMonsterId, monsterId, mapId, posX, posY, reliveMs;
    };
    static constexpr Spot kSpots[] = {{1102, 1001, 1, 1100, 1000, 0}, {1150, 1001, 2, 500, 750, 5500}};
    static constexpr int32_t kMonsterHp = 100;

    // The monsters alive in the world, shared by the sessions on top of this one (the fight's
    // blows, the tasks' kill counts). Every member is thread-safe.
    class Life {
    public:
        struct Monster {
            std::string fighterId;
            int32_t sceneMonsterId = 0, mapId = 0, hp = 0;
        };
        // The monster a blow lands on: the one named when it is alive, else the first alive on
        // the player's map; none when nothing lives there.
        bool Target(const std::string& named, Monster* out) const;
        // A blow's damage; returns the monster's hit points left (the monster as it is now in *hit).
        int32_t Hit(const std::string& fighterId, int32_t damage, Monster* hit);
        void SetHp(const std::string& fighterId, int32_t hp);
        // A monster's death, after its death went out: the kill listeners hear of it, and with
        // respawn on it comes back after its respawn time.
        void Died(GameServerStandIn& s, const Monster& dead);
        // Listeners of every kill (the scene-monster row of the dead).
        void OnKill(std::function<void(GameServerStandIn&, int32_t sceneMonsterId)> listener);
        // Experience the server grants the role beside a kill (a task's reward), through the
        // fight session that keeps the role's level.
        void SetExpGrant(std::function<void(GameServerStandIn&, int64_t)> grant);
        void GrantExp(GameServerStandIn& s, int64_t amount);
        // The role's level as the fight session keeps it (0 without one).
        void SetLevelOf(std::function<int32_t()> level);
        int32_t RoleLevel() const;
        int32_t PlayerMap() const;
        // How many monsters came back so far.
        int32_t Respawns() const;

        struct State;
        explicit Life(std::shared_ptr<State> state) : state_(std::move(state)) {}

    private:
        friend class WorldSession;
        std::shared_ptr<State> state_;
    };
    // The life of the world on this server (none before the first LifeFor or Install); LifeFor
    // makes a plain one (map 1's monster, no respawn) when there is none, which Install takes on.
    static std::shared_ptr<Life> LifeOf(const GameServerStandIn& server);
    static std::shared_ptr<Life> LifeFor(GameServerStandIn& server);

    // Installs MapSession too (with its greeting); returns the record, filled on the server
    // thread (read it once the client is done).
    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    // The same with the monster standing for another scene-monster row (a boss row, say).
    static std::shared_ptr<Record> Install(GameServerStandIn& server, int32_t sceneMonsterId);
    static std::shared_ptr<Record> Install(GameServerStandIn& server, Options options);
};

}  // namespace peers
