#pragma once
// The scripted input's conditions of the login road (the screens themselves take taps):
// the condition "state NAME": the game-step machine is in the stable or transition state
// NAME (Login, Charbuilder, Map, MapToMap ...), e.g. wait until state Charbuilder before the
// role screen's buttons, which do nothing while the step is still changing.
// And "link STATE": the game link is in that state (Connectted, Reconnecting, ...).
// Registered before main, so scripts may use them from their first line.
namespace app {

class LoginInputVerbs {
public:
    static void Register();
};

}  // namespace app
