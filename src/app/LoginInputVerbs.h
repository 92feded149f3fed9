#pragma once
// The scripted input's "login" verb, standing in for the login screens whose panels are not
// built yet; each calls what the panel's button would call:
//   login server [SERVERNO]   enter a server of the last login reply (default: the account's
//                             last server, as the wait panel's quick entry does)
//   login role INDEX          choose the role at INDEX of the role list
//   login enter               the role screen's enter button (the map step once the game
//                             server has accepted the login)
//   login join                what the world manager does when the world scene starts
//                             online: asks for the chosen role's data
// And the condition "state NAME": the game-step machine is in the stable or transition state
// NAME (Login, Charbuilder, Map, MapToMap ...), e.g. wait until state Charbuilder before the
// role screen's buttons, which do nothing while the step is still changing.
// Registered before main, so scripts may use them from their first line.
namespace app {

class LoginInputVerbs {
public:
    static void Register();
};

}  // namespace app
