#include "app/WorldInputVerbs.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputCommands.h"
#include "engine/render/Camera.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/WorldManager.h"

namespace app {
namespace {

// The finger of a world tap: above the ones scripts hold with "touch".
constexpr int kFinger = 9;
// Aimed at the body's middle, not its feet (the hit box stands on the ground).
constexpr float kBodyMiddle = 1.0f;

bool World(const std::vector<std::string>& args, std::string* error) {
    if (args.size() != 2 || args[0] != "tap") {
        *error = "use: world tap FIGHTERID";
        return false;
    }
    WorldManager* world = WorldManager::Instance();
    engine::Ref<engine::Camera> camera = world ? world->MainCamera : engine::Ref<engine::Camera>();
    if (!camera) {
        *error = "world tap: no map camera";
        return false;
    }
    PlayerManager* players = PlayerManager::Instance();
    BaseController* target = players ? players->GetObjectByFighterID(args[1]) : nullptr;
    if (!target) {
        *error = "world tap: no fighter " + args[1] + " in view";
        return false;
    }
    engine::Vector3 at = target->Position();
    at.y += kBodyMiddle;
    const engine::Vector3 screen = camera->WorldToScreenPoint(at);
    if (screen.z <= 0) {
        *error = "world tap: fighter " + args[1] + " is behind the camera";
        return false;
    }
    engine::LogInfoF("world tap {} at {:.0f},{:.0f}", args[1], screen.x, screen.y);
    engine::Input::SimulateTouchBegin(kFinger, {screen.x, screen.y});
    engine::Input::SimulateTouchEnd(kFinger);
    return true;
}

const bool kRegistered = (WorldInputVerbs::Register(), true);

}  // namespace

void WorldInputVerbs::Register() { engine::InputCommands::Register("world", World); }

}  // namespace app
