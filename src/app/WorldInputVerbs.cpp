#include "app/WorldInputVerbs.h"

#include <charconv>
#include <optional>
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

std::optional<float> Number(const std::string& w) {
    float v = 0;
    auto [p, e] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (e != std::errc() || p != w.data() + w.size()) return std::nullopt;
    return v;
}

// Tilting the phone: the gyroscope's rotation rate (radians per second about x, y and z),
// held until the next reading ("gyro 0 0 0" holds the phone still again).
bool Gyro(const std::vector<std::string>& args, std::string* error) {
    std::optional<float> r[3];
    for (size_t k = 0; k < 3 && k < args.size(); ++k) r[k] = Number(args[k]);
    if (args.size() != 3 || !r[0] || !r[1] || !r[2]) {
        *error = "use: gyro RX RY RZ (radians per second)";
        return false;
    }
    engine::Input::SimulateGyro({*r[0], *r[1], *r[2]});
    return true;
}

const bool kRegistered = (WorldInputVerbs::Register(), true);

}  // namespace

void WorldInputVerbs::Register() {
    engine::InputCommands::Register("world", World);
    engine::InputCommands::Register("gyro", Gyro);
}

}  // namespace app
