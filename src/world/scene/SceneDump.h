#pragma once
// The "world" section of the screen dump: the map the player is in, its line and scene, the
// walk grid, the PK mode, the safe area and the scene effects. Start-up installs it.
namespace engine {
class DumpWriter;
}

class SceneDump {
public:
    // Once per process; a second call does nothing.
    static void Install();
    static void Write(engine::DumpWriter& w);
};
