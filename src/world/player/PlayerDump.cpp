/*
 * Gives scripts a test of the main player's position and writes the state around that player as
 * lines of text. The script condition registers itself during static initialization, while the
 * dump parts wait for Install, which hands Write and an orbit camera printer to the dump hooks.
 * Write then pulls from the live singletons each time it runs and keeps nothing between runs. A
 * singleton that does not exist just leaves its lines out, so a missing line means a missing
 * object.
 */
#include "world/player/PlayerDump.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/input/InputConditions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/player/AutoGameManager.h"
#include "world/player/DropItemManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/player/QiqiuJingTouXuanZhuan.h"
#include "world/player/QorxJoystick.h"
#include "world/player/QorxJoystickInput.h"
#include "world/player/WorldManager.h"
#include "world/scene/Astar.h"
#include "world/scene/MapManager.h"

namespace {

// The whole word must be a number: "12x" stops parsing at the x and is refused, and so is an empty
// word. On such a partial match out has already been written, so callers must go by the return
// value.
bool Number(const std::string& word, float* out) {
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
    return ec == std::errc() && p == word.data() + word.size();
}

// "player near X Z R [STATE]": the main player stands within R world units of (X, Z) on the
// ground plane, in that action state when one is named ("idle", "run"); "player away X Z R
// [STATE]": farther than R from it. What a demo says of where the player went is checked by it.
bool PlayerWhere(const std::vector<std::string>& args, std::string* error) {
    float x = 0, z = 0, r = 0;
    // The size check has to come first, because the later tests index args up to 3.
    if ((args.size() != 4 && args.size() != 5) || (args[0] != "near" && args[0] != "away") || !Number(args[1], &x) ||
        !Number(args[2], &z) || !Number(args[3], &r)) {
        *error = "use: player near|away X Z RADIUS [STATE]";
        return false;
    }
    const PlayController* p = PlayController::Instance();
    // No player, or one still loading, makes both near and away false. The error stays untouched
    // here, since the condition is well formed and merely not met.
    if (!p || !p->IsInitial) return false;
    const engine::Vector3 at = p->Position();
    // One comparison serves both words. With X 10, Z 10, R 5 and the player at (13, 14) the
    // distance is exactly 5, so near holds and away fails: the edge belongs to near.
    if ((std::hypot(at.x - x, at.z - z) <= r) != (args[0] == "near")) return false;
    return args.size() == 4 || (p->sg && p->sg->CurrentStateName() == args[4]);
}

// Conditions are checked when a script loads, before start-up runs.
const bool kConditionRegistered = engine::InputConditions::Register("player", PlayerWhere);

}  // namespace

void PlayerDump::Install() {
    CORV_HOTFIX_HOOK(void, "__PlayerDump__Install_Void__Delegate", nullptr);
    // Without this flag a second call would register the section and the orbit printer again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DumpHooks::AddSection("world", 0, &PlayerDump::Write);
    // An orbit camera: where it stands around its target (the bearing from the target, degrees
    // from the world's forward axis) and which way the last swipe turns it.
    engine::DumpHooks::Register<QiqiuJingTouXuanZhuan>([](const QiqiuJingTouXuanZhuan& o, engine::DumpWriter& w) {
        // The target is needed for both the offset and the name, so a camera without one prints
        // nothing.
        if (!o.isActiveAndEnabled() || !o.qiqiu) return;
        const engine::Vector3 d = o.transform()->position() - o.qiqiu->position();
        // x goes before z so that 0 lies on the forward axis and the angle grows toward +x. A
        // camera at offset (-3, 0) gives -90, which the next step turns into 270.
        float bearing = std::atan2(d.x, d.z) * 180 / 3.14159265f;
        if (bearing < 0) bearing += 360;
        const char* dir = o.eTouchDirection == eTouchDirectionType::Right  ? "right"
                          : o.eTouchDirection == eTouchDirectionType::Left ? "left"
                                                                           : "none";
        w.Line("orbit around " + o.qiqiu->name() + " bearing " + engine::DumpWriter::Num(bearing) +
               " swipe " + dir);
    });
}

void PlayerDump::Write(engine::DumpWriter& w) {
    CORV_HOTFIX_HOOK(void, "__PlayerDump__Write_DumpWriter_Void__Delegate", nullptr, &w);
    const MapManager* maps = MapManager::Instance();
    // A map id of 0 leaves the whole section empty, even if some of the singletons below already
    // exist.
    if (!maps || maps->currentId == 0) return;
    using engine::DumpWriter;
    if (const PlayController* p = PlayController::Instance()) {
        const engine::Vector3 at = p->Position();
        std::string line = "player " + (p->FighterID.empty() ? std::string("-") : p->FighterID);
        if (!p->IsInitial) {
            line += " loading";
        } else {
            // The pair in brackets is the position times Astar::Scale, cut toward zero, so both
            // 0.9 and -0.9 print as 0.
            line += " at " + DumpWriter::Num(at.x) + "," + DumpWriter::Num(at.z) + " (" +
                    std::to_string(int(at.x * Astar::Scale)) + "," + std::to_string(int(at.z * Astar::Scale)) +
                    ") state " + (p->sg ? p->sg->CurrentStateName() : std::string("-"));
            line += std::string(p->IsInBattleState() ? " battle" : "") + " syn pos " + std::to_string(p->synPosCount);
            // A model without a tail adds no word, which keeps it distinct from a tail that is
            // hidden.
            if (p->characterGene)
                if (const auto tail = p->characterGene->GetModelByModelPositionType(eModelPositionType::Tail))
                    line += tail->activeInHierarchy() ? " tail shown" : " tail hidden";
        }
        w.Line(line);
    }
    if (const QorxJoystick* j = QorxJoystick::Instance())
        w.Line(std::string("joystick ") + (QorxJoystickInput::IsJoyStickMoving ? "moving" : "idle") +
               (j->gameObject() && j->gameObject()->activeInHierarchy() ? "" : " hidden"));
    if (const WorldManager* wm = WorldManager::Instance())
        w.Line("ground taps " + std::to_string(wm->groundMoves) + (wm->CanClickMove() ? "" : " (off)"));
    // A rig without a pivot prints tilt 0, the same as a level camera.
    if (const FreeLookCam* rig = FreeLookCam::Instance())
        w.Line("camera state " + std::to_string(int(rig->CurrentState())) + " distance " +
               DumpWriter::Num(rig->CurCameraDist) + " tilt " +
               DumpWriter::Num(rig->m_Pivot ? rig->m_Pivot->localEulerAngles().x : 0) + " yaw " +
               DumpWriter::Num(rig->transform()->localEulerAngles().y));
    if (const DropItemManager* drops = DropItemManager::Instance()) {
        w.Line("drops " + std::to_string(drops->DropItems.Count()) + ", picks asked " +
               std::to_string(drops->pickRequests));
        for (const auto& [id, c] : drops->DropItems) {
            // Entries without an item are skipped here but still counted above, so the total can
            // exceed the drop lines that follow.
            if (!c || !c->dpitem) continue;
            w.Line("drop " + id + " item " + std::to_string(c->dpitem->ItemID) + " at " + DumpWriter::Num(c->dpitem->x) +
                   "," + DumpWriter::Num(c->dpitem->y) + (c->IsFlyingToPlayer() ? " flying" : "") +
                   (c->isShowHeadDisplay ? " named" : "") + (c->tuoweiGuid != 0 ? " trail" : ""));
        }
    }
    if (const AutoGameManager* a = GameServices::AutoGame)
        w.Line(std::string("auto-run ") + (a->IsAutoRunGame ? "on" : "off") + ", " + std::to_string(a->commands.size()) +
               " queued");
}
