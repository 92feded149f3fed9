#pragma once
// Screen-dump lines of the animation and media components that show or sound something:
//
//   - animator state "attack" 0.50            (layer 0 state and its normalized time)
//   - audio "run" playing loop volume=0.80
//   - particles playing count=12
//   - timeline "Talk_1001" playing 1.20/5.00
//   - video "intro" playing 3.00
//
// Only active, enabled components that are playing (an animator with a controller) write a line.
// Installing these also installs the render components' lines (RenderDump) and those of the
// built-in UI controls (BuiltinUiDump).
namespace engine {

class MediaDump {
public:
    // Registers the hooks with the screen dump; call once at start-up (again after a reset).
    static void Install();
};

}  // namespace engine
