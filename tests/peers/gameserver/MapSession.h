#pragma once
// The game server's side of the demo world for the end-to-end tests and the demo: map entry,
// map and line changes and transfers into the demo maps of assets/config (two 3D maps, a
// texture map and a fourth map on the first map's land; the rows below are the same as those
// tables'). Install() after the login
// session: its map entry replaces the login session's. At the first around-data request of
// the map the server greets the player with a system prompt (the demo prompt text with two
// "%s").
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class MapSession {
public:
    struct MapRow {
        int32_t mapId, lines, spawnX, spawnY;
    };
    struct NpcRow {
        int32_t npcId, mapId, transferX, transferY;
    };
    static constexpr MapRow kMaps[] = {{1, 3, 1000, 1000}, {2, 2, 250, 750}, {3, 1, 500, 500}, {4, 1, 1000, 1000}};
    static constexpr NpcRow kNpcs[] = {{1001, 1, 1075, 1000}, {2001, 2, 725, 700}, {2002, 2, 1200, 425},
                                        {1003, 1, 975, 960}};

    static constexpr int32_t kGreetingPromptId = 9001;
    static constexpr const char* kGreetingValues = "Zhang,300";

    // afterGreeting runs once, right after the greeting is queued; laterAround at every later
    // around-data request, with the map the player is on.
    static void Install(GameServerStandIn& server, std::function<void(GameServerStandIn&)> afterGreeting = {},
                        std::function<void(GameServerStandIn&, int32_t mapId)> laterAround = {});
    // The greeting alone, for a session that answers the around-data request itself.
    static void SendGreeting(GameServerStandIn& server);

    // Where the server holds the player: a map entry another session sent (a battle map, the
    // arena) moves it there, so the around-data answers and a later entry start from that map.
    static void Entered(GameServerStandIn& server, int32_t mapId, int32_t x, int32_t y);
    static int32_t MapOf(GameServerStandIn& server);
    // The map and point the server holds the player at, to take it back there later.
    struct Spot {
        int32_t mapId = 1, x = 0, y = 0;
    };
    static Spot SpotOf(GameServerStandIn& server);
    // The role's PK mode as the server granted it (C_CHANGE_PK_MODE, confirmed by S_CHANGE_PK_MODE
    // for modes 0 to 4; another mode is refused with the error notice of code 2021).
    static int32_t PkModeOf(GameServerStandIn& server);
};

}  // namespace peers
