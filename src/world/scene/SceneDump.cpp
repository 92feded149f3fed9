/*
 * Writes the state of the loaded map as lines of text for the engine's dump. Install hooks it up
 * once: Write becomes the "world" section, and small lambdas add lines for single components such
 * as drawn lines, sound triggers, view volumes and switches. Write reads the managers directly,
 * going from map ids and grid to scene, PK mode, safe areas, effects, triggers, weather and light.
 * Managers that may be absent are tested first and their lines left out. The helpers at the top
 * turn enum values and lists into short words.
 */
#include "world/scene/SceneDump.h"

#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/Astar.h"
#include "world/scene/BoxColliderTrigger.h"
#include "world/scene/MapManager.h"
#include "world/scene/SvrMapConfig.h"
#include "world/scene/TaskTrigger.h"
#include "world/scene/TerrainEffectManager.h"
#include "world/scene/TerrainTriggerManager.h"
#include "world/scene/TerrainWorldManager.h"
#include "world/scene/TextureMapManager.h"
#include "world/scene/TriggerOnce.h"
#include "world/scene/ViewVolumeTrigger.h"
#include "world/scene/WeatherManger.h"

namespace {

const char* KindName(eSceneTerrainType t) {
    switch (t) {
        case eSceneTerrainType::Texture: return "texture";
        case eSceneTerrainType::Terrain: return "3d";
        default: return "none";
    }
}

// There is no default case, so a value outside the listed ones falls through to the "?" below.
const char* EffectTypeName(eSceneEffectType t) {
    switch (t) {
        case eSceneEffectType::Delivery: return "delivery";
        case eSceneEffectType::JumpPoint: return "jump";
        case eSceneEffectType::AreaWall: return "wall";
        case eSceneEffectType::SceneDynamic: return "particle";
        case eSceneEffectType::HomeDelivery: return "home";
    }
    return "?";
}

// How many of the entries are there and how many of those are hidden.
template <class T, class Hidden>
std::string Affected(const std::vector<engine::Ref<T>>& list, Hidden hidden) {
    // Empty references count in neither number. A list of five with one empty reference and two
    // hidden objects gives "2/4".
    int present = 0, off = 0;
    for (const auto& r : list) {
        if (!r) continue;
        ++present;
        if (hidden(*r)) ++off;
    }
    return std::to_string(off) + "/" + std::to_string(present);
}

// Only an animation switch has its clip name printed. A type without a word of its own keeps its
// number, so the dump still tells such switches apart.
std::string SwitchKind(const TriggerOnce& t) {
    if (t.triggerType == eTriggerType::Animation) return "animation " + engine::DumpWriter::Quote(t.clip);
    if (t.triggerType == eTriggerType::Particle) return "particle";
    if (t.triggerType == TriggerOnce::kObjects) return "objects";
    return "kind " + std::to_string(static_cast<int32_t>(t.triggerType));
}

// Gives an empty string when the table is not loaded or has no such row, so callers can append the
// result without a test.
std::string MapName(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    const T_base_map* row = maps ? maps->dict.Get(id) : nullptr;
    return row ? row->MININAME : std::string();
}

}  // namespace

void SceneDump::Install() {
    CORV_HOTFIX_HOOK(void, "__SceneDump__Install_Void__Delegate", nullptr);
    // The flag makes a second call do nothing; otherwise the section and the component hooks would
    // be registered again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DumpHooks::AddSection("world", 0, &SceneDump::Write);
    // A panel's drawn line (the map panels' walked path): its point count and its two ends.
    engine::DumpHooks::Register<engine::LineRenderer>([](const engine::LineRenderer& r, engine::DumpWriter& w) {
        // An invisible line adds nothing to the dump, neither its materials nor its points.
        if (!r.isVisible()) return;
        for (const auto& m : r.sharedMaterials()) {
            if (!m) continue;
            // One line for each texture property with an offset, written before the point check
            // below, so a world-space line still shows its materials.
            for (const auto& [prop, offset] : m->textureOffsets())
                w.Line("material " + engine::DumpWriter::Quote(m->name()) + " " + prop +
                       " offset=" + engine::DumpWriter::Vec(offset));
        }
        // Only lines in local space get their points printed. The count check also protects
        // front() and back(), which need at least one point.
        if (r.useWorldSpace || r.positionCount() == 0) return;
        w.Line("line " + std::to_string(r.positionCount()) + " points " + engine::DumpWriter::Vec(r.positions.front()) +
               " .. " + engine::DumpWriter::Vec(r.positions.back()));
    });
    // The map scene's trigger components: the fountain sound, what a view volume holds hidden,
    // which way a switch goes.
    engine::DumpHooks::Register<BoxColliderTrigger>([](const BoxColliderTrigger& t, engine::DumpWriter& w) {
        if (!t.isActiveAndEnabled()) return;
        const auto* audio = Audio::AudioManager::Instance();
        // Asks for the same usage and sound name that BoxColliderTrigger declares, so the answer
        // is about that sound and not about one trigger; two active triggers print the same state.
        // Without an audio manager it reads as quiet.
        const bool playing =
            audio && audio->IsPersistSoundPlaying(BoxColliderTrigger::kUsage, BoxColliderTrigger::kAudioName);
        w.Line(std::string("sound trigger ") + engine::DumpWriter::Quote(BoxColliderTrigger::kAudioName) +
               (playing ? " playing" : " quiet"));
    });
    engine::DumpHooks::Register<ViewVolumeTrigger>([](const ViewVolumeTrigger& t, engine::DumpWriter& w) {
        if (!t.isActiveAndEnabled()) return;
        // Objects count as hidden by their own active flag, not by that of a parent, while
        // renderers count by their enabled flag. The two lists are therefore reported apart.
        w.Line("view volume objects " +
               Affected(t.AffectGos, [](const engine::GameObject& go) { return !go.activeSelf(); }) +
               " hidden, renderers " +
               Affected(t.AffectMeshes, [](const engine::MeshRenderer& r) { return !r.enabled(); }) + " off");
    });
    engine::DumpHooks::Register<TriggerOnce>([](const TriggerOnce& t, engine::DumpWriter& w) {
        if (!t.isActiveAndEnabled()) return;
        w.Line("switch " + SwitchKind(t) + (t.TurnOffFlag ? " off" : " on"));
    });
}

void SceneDump::Write(engine::DumpWriter& w) {
    CORV_HOTFIX_HOOK(void, "__SceneDump__Write_DumpWriter_Void__Delegate", nullptr, &w);
    const MapManager* maps = MapManager::Instance();
    // Id 0 is the value before a map is entered. The whole section is then left out, weather and
    // light included.
    if (!maps || maps->currentId == 0) return;
    using engine::DumpWriter;
    // The manager's map id and the server's are stored separately, so both are printed and a
    // difference between them can be seen.
    w.Line("map " + std::to_string(maps->currentId) + " line " + std::to_string(maps->currentLine) + " server map " +
           std::to_string(MapManager::ServerCurrentMapID) + (maps->isCopyMap ? " copy" : ""));
    const SvrMapConfig& grid = SvrMapConfig::Instance();
    w.Line("grid block " + std::to_string(grid.LastblockConfigID) + " " + std::to_string(Astar::_col) + "x" +
           std::to_string(Astar::_row) + " cells, " + std::to_string(maps->MapWidth) + "x" +
           std::to_string(maps->MapHeight) + " units");
    if (const TerrainWorldManager* t = TerrainWorldManager::Instance()) {
        // Shared by the two scene kinds below. The loaded scene's name wins, and the table's name
        // stands in while that is empty; a missing terrain root is marked.
        auto threeD = [t] {
            return std::to_string(t->CurTerrainSceneMapID) + " " +
                   (t->loadedSceneName.empty() ? MapName(t->CurTerrainSceneMapID) : t->loadedSceneName) +
                   (t->terrainRootGo ? "" : " (no root)");
        };
        std::string scene = std::string("scene ") + KindName(t->CurSceneTerrainType);
        if (t->CurSceneTerrainType == eSceneTerrainType::Terrain && t->CurTerrainSceneMapID != 0) scene += " " + threeD();
        // A texture map can be current while a 3D scene id is still set, so both may share one
        // line. With texture map 30 of 2048x1024 shown and 3D map 12 behind it, the line reads
        // "scene texture 30", the name, "shown 2048x1024, 3d 12", the scene name and "kept".
        if (t->CurSceneTerrainType == eSceneTerrainType::Texture) {
            scene += " " + std::to_string(t->CurTextureSceneMapID) + " " + MapName(t->CurTextureSceneMapID);
            const TextureMapManager* tm = TextureMapManager::Instance();
            if (tm && tm->IsShowTextureMap)
                scene += " shown " + std::to_string(tm->MapWidth) + "x" + std::to_string(tm->MapHeight);
            if (t->CurTerrainSceneMapID != 0) scene += ", 3d " + threeD() + " kept";
        }
        if (t->sceneCameraEffect != eSceneCameraEffectType::None)
            scene += " camera effect " + std::to_string(static_cast<int>(t->sceneCameraEffect));
        w.Line(scene);
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // The map manager's PK mode stands next to the one in the player's own data, so a mismatch
    // shows. A dash means there is no character data yet.
    w.Line("pk map " + std::to_string(maps->PkMode) + " player " + (role ? std::to_string(role->pk_state) : "-"));
    w.Line(std::string("safe area ") + (maps->IsInSaveArea() ? "inside" : "outside") + ", " +
           std::to_string(maps->SafeTyArea.size()) + " on the map");
    if (const TerrainWorldManager* t = TerrainWorldManager::Instance()) {
        for (const auto& e : t->TerrainEffectMgr->SceneEffectList) {
            std::string line = std::string("effect ") + EffectTypeName(e->EffectType) + " \"" + e->SceneEffectName +
                               "\" at " + DumpWriter::Num(e->Position.x) + "," + DumpWriter::Num(e->Position.y);
            // An effect with an object is shown or hidden by that object's active flag. Without
            // one, LoadFailed separates a load that ended with nothing from one still under way.
            if (e->CacheGo) line += e->CacheGo->activeSelf() ? " shown" : " hidden";
            else line += e->LoadFailed ? " (no object)" : " loading";
            w.Line(line);
        }
        if (const size_t n = t->TerrainTriggerMgr->mapTriggerDict.size(); n > 0)
            w.Line("map triggers " + std::to_string(n));
        if (t->SceneTriggers && t->SceneTriggers->AllSceneTrigger.Count() > 0) {
            std::string ids;
            // Each id brings its own leading space, so ids 3 and 7 give "scene triggers 3 7".
            for (const auto& [id, trigger] : t->SceneTriggers->AllSceneTrigger) ids += " " + std::to_string(id);
            w.Line("scene triggers" + ids);
        }
    }
    if (const WeatherManger* weather = WeatherManger::Instance()) {
        static const char* const states[] = {"none", "day", "night", "dawn", "dusk"};
        // The state is an index into the names above, so their order must follow the enum's
        // values: 2 prints "night". The cast to an unsigned type turns a negative value into a
        // huge one, so the single bound check covers both ends and prints "?".
        const auto s = static_cast<size_t>(weather->WeatherState());
        w.Line(std::string("weather ") + (s < std::size(states) ? states[s] : "?") + " blend " +
               DumpWriter::Num(weather->blendRatio) + " darkness " + DumpWriter::Num(weather->tempDarkness) +
               " bloom " + DumpWriter::Num(weather->bloomThreshold) + "/" + DumpWriter::Num(weather->bloomIntensity));
    }
    // DirLight is tested before it is called. When it is unset or yields no light, the reference
    // is empty and the line is left out.
    if (const engine::Ref<engine::GameObject> light =
            TerrainWorldManager::DirLight ? TerrainWorldManager::DirLight() : engine::Ref<engine::GameObject>()) {
        const engine::Vector3 e = light->transform()->eulerAngles();
        w.Line("light " + DumpWriter::Num(e.x) + "," + DumpWriter::Num(e.y) + "," + DumpWriter::Num(e.z));
    }
}
