/*
 * Adds two yes/no tests, "state" and "link", to the engine's input conditions. Each compares its
 * single argument with the current name held by a live manager, and sets an error only when the
 * argument count is wrong.
 */
#include "app/LoginInputVerbs.h"

#include <string>
#include <vector>

#include "core/game/GameStepManager.h"
#include "engine/input/InputConditions.h"
#include "net/NetworkManager.h"
#include "net/NetworkState.h"

namespace app {
namespace {

// The comma expression runs Register while statics are initialised.
const bool kRegistered = (LoginInputVerbs::Register(), true);

}  // namespace

void LoginInputVerbs::Register() {
    engine::InputConditions::Register("state", [](const std::vector<std::string>& args, std::string* error) {
        if (args.size() != 1) {
            *error = "use: state NAME";
            return false;
        }
        const GameStepManager* steps = GameStepManager::Current();
        // Without a manager the answer is plain false with no error; the name must match exactly,
        // including case.
        return steps && ToString(steps->CurGameStepState) == args[0];
    });
    // The game link's state by its name (Connectted, Reconnecting, ...).
    engine::InputConditions::Register("link", [](const std::vector<std::string>& args, std::string* error) {
        if (args.size() != 1) {
            *error = "use: link STATE";
            return false;
        }
        const NetSocket::NetworkManager* nm = NetSocket::NetworkManager::Instance();
        return nm && NetSocket::NetworkStateName(nm->CurNetworkState) == args[0];
    });
}

}  // namespace app
