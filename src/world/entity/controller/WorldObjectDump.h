#pragma once
// The world objects' lines of the screen dump's "world" section: every registered object in
// registry order with its fighter id, kind, action state, place and whether its model shows.
class WorldObjectDump {
public:
    // Once per process, after the map's own lines; a second call does nothing.
    static void Install();
};
