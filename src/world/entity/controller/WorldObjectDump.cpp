/*
 * Adds a section to the screen dump that lists the registered world objects as text. Install
 * registers Write once, and the dump calls it with a writer; Write walks the player registry and
 * uses KindName and StateName to turn enum values into words. It only reads the world.
 */
#include "world/entity/controller/WorldObjectDump.h"

#include <string>

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/scene/MapManager.h"

namespace {

const char* KindName(eObjectType t) {
    switch (t) {
        case eObjectType::MajorCharacter: return "main";
        case eObjectType::RemoteCharacter: return "player";
        case eObjectType::Monster: return "monster";
        case eObjectType::Npc: return "npc";
        case eObjectType::DropItem: return "drop";
        case eObjectType::Mount: return "mount";
        case eObjectType::Elf: return "elf";
        case eObjectType::Partner: return "partner";
        case eObjectType::SceneBuff: return "scenebuff";
        case eObjectType::Summon: return "summon";
        case eObjectType::Chair: return "chair";
        default: return "other";
    }
}

// The table is indexed by the enum's number, so its order must match ObjectState: 3 gives "Run"
// and 20 gives "Sit". A value of 21 or more gives "?", and so does a negative one, which becomes a
// huge size_t.
const char* StateName(ObjectState s) {
    static const char* const names[] = {"Born",   "Relive",   "Idle",       "Run",          "FunnyIdle",   "Attack",
                                        "Death",  "UnderAttack", "Dizziness", "Frozen",      "Petrifaction", "Fishing",
                                        "Talk",   "Paxing",   "Zhuangsi",   "Zhongdu",      "SkillWarning", "Youyong",
                                        "Cloaking", "Sleep",  "Sit"};
    const auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : "?";
}

void Write(engine::DumpWriter& w) {
    const MapManager* maps = MapManager::Instance();
    const PlayerManager* registry = PlayerManager::Instance();
    // Without an entered map or a registry the section gets no lines, not even a count.
    if (!maps || maps->currentId == 0 || !registry) return;
    // Null entries are counted here but skipped below, so fewer object lines than this number may
    // follow.
    w.Line("objects " + std::to_string(registry->Recipients.size()));
    for (const auto& [id, bc] : registry->Recipients) {
        if (!bc) continue;
        const engine::Vector3 p = bc->Position();
        // Only x and z are printed; the height is left out.
        std::string line = "object " + id + " " + KindName(bc->ObType) + " state " + StateName(bc->ObState) + " at " +
                           engine::DumpWriter::Num(p.x) + "," + engine::DumpWriter::Num(p.z);
        if (!bc->CoreModel) line += " model none";
        else line += bc->CoreModel->activeInHierarchy() ? " model shown" : " model hidden";
        w.Line(line);
    }
}

}  // namespace

void WorldObjectDump::Install() {
    CORV_HOTFIX_HOOK(void, "__WorldObjectDump__Install_Void__Delegate", nullptr);
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DumpHooks::AddSection("world", 0, &Write);
}
