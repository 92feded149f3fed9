#pragma once
// The game server's side of the demo world for the end-to-end tests and the demo: map entry,
// map and line changes and transfers into the demo maps of assets/config (two 3D maps and a
// texture map; the rows below are the same as those tables'). Install() after the login
// session: its map entry replaces the login session's.
#include <cstdint>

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
    static constexpr MapRow kMaps[] = {{1, 3, 1000, 1000}, {2, 2, 250, 750}, {3, 1, 500, 500}};
    static constexpr NpcRow kNpcs[] = {{1001, 1, 1075, 1000}, {2001, 2, 725, 700}, {2002, 2, 1200, 425}};

    static void Install(GameServerStandIn& server);
};

}  // namespace peers
