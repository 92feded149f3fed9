#pragma once
// The main player's lines of the "world" dump section: where it stands and what it does, the
// joystick, the camera rig, the drops on the ground and the auto-run driver.
namespace engine {
class DumpWriter;
}

class PlayerDump {
public:
    // Once per process; a second call does nothing.
    static void Install();
    static void Write(engine::DumpWriter& w);
};
