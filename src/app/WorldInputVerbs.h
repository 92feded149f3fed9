#pragma once
// The scripted input's world verbs: "world", a tap on a world object where the player sees it:
//   world tap FIGHTERID   taps the screen point of that fighter (a monster, player or NPC)
//                         as the map camera shows it; the world's own tap handling then picks
//                         what lies under the point, as a finger on the screen would
// Fails the script when the fighter is not in view or no map camera exists.
// And "gyro RX RY RZ", the phone turned at that rate (radians per second), the gyroscope
// reading held until the next "gyro".
// Registered before main, so scripts may use it from their first line.
namespace app {

class WorldInputVerbs {
public:
    static void Register();
};

}  // namespace app
