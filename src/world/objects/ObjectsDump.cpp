/*
 * Writes one line for each remote player, partner and summon into the "world" section of the dump.
 * Install registers Write once; when the section is written, Write reads the managers as they are
 * at that moment and changes nothing. A manager that does not exist adds no lines.
 */
#include "world/objects/ObjectsDump.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "hotfix/Hook.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/objects/FishMgr.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SummonManager.h"

namespace {

// Puts a comma before each id but the first: 3 and 7 give "3,7". An empty list gives "none", so
// the field never vanishes from the line.
std::string Joined(const std::vector<int32_t>& ids) {
    std::string s;
    for (int32_t id : ids) s += (s.empty() ? "" : ",") + std::to_string(id);
    return s.empty() ? "none" : s;
}

void Write(engine::DumpWriter& w) {
    if (const RemotePlayerManager* players = RemotePlayerManager::Instance()) {
        for (const auto& [id, rp] : players->RemotePlayerControllers) {
            const RemotePlayerInfo* p = rp ? rp->info() : nullptr;
            // A controller without its record has nothing to report and is left out.
            if (!p) continue;
            std::string line = "remote " + id + " " + p->name + " level " + std::to_string(p->level) + " buffs " +
                               Joined(p->ShowBuffList);
            // Sleep may be known from the record or from the object's state; either is enough.
            if (p->sleeping || rp->ObState == ObjectState::Sleep) line += " asleep";
            if (rp->IsDead) line += " dead";
            // A bench id or a fish id alone counts as fishing. The bench object is reported apart
            // from its id, so a line without "on its bench" tells that the object is not there.
            if (const auto* fish = rp->components ? dynamic_cast<const FishMgr*>(rp->components->finishManger.get())
                                                  : nullptr;
                fish && (fish->bechId != 0 || fish->fishid != 0)) {
                line += " fishing";
                if (fish->bechObj) line += " on its bench";
                if (fish->fishid != 0) line += " with a fish";
            }
            // The look's parts that come from the player's record rather than its items.
            if (const EquipModelMgr* look = rp->components ? rp->components->equipModelMgr.get() : nullptr) {
                if (look->_showWingsStyle) line += " wing " + std::to_string(look->_showWingsStyle);
                if (look->_showTailStyle) line += " tail " + std::to_string(look->_showTailStyle);
                if (look->_showGloveStyle) line += " glove " + std::to_string(look->_showGloveStyle);
            }
            // The parts its model wears now, by model id.
            if (rp->characterGene && rp->isSpawnedModel) {
                std::vector<int32_t> parts;
                for (int id : rp->characterGene->partIds()) parts.push_back(id);
                // Sorted so that the same set of parts gives the same line, whatever order the
                // model keeps them in.
                std::sort(parts.begin(), parts.end());
                line += " wears " + Joined(parts);
            }
            w.Line(line);
        }
    }
    if (const PartnerManager* partners = PartnerManager::Instance())
        for (const auto& [id, info] : partners->PartnerInfos)
            if (info) w.Line("partner " + id + " of " + info->ownerId);
    // The follow kind is written as its number, and a name only when the record has one.
    if (const SummonManager* summons = SummonManager::Instance())
        for (const auto& [id, info] : summons->SummonInfos)
            if (info) {
                std::string line = "summon " + id + " of " + info->ownerId + " follow " +
                                   std::to_string(int(info->FollowerType));
                if (!info->name.empty()) line += " named " + info->name;
                w.Line(line);
            }
}

}  // namespace

void ObjectsDump::Install() {
    CORV_HOTFIX_HOOK(void, "__ObjectsDump__Install_Void__Delegate", nullptr);
    // The flag keeps a second call from adding the section's lines twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // After the object lines of the same section.
    engine::DumpHooks::AddSection("world", 0, &Write);
}
