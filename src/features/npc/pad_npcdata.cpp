/*
 * Collects the level ranges of one type of NPC row into a map keyed by the id as text, then draws
 * at random among the ids whose range holds a player's level. The pick reads just what the
 * gathering call has stored, so it returns an empty string until GetUPLevelInfo has run with the
 * NPC table loaded. Scripts reach both through static functions that look the registered data
 * object up again on each call.
 */
#include "features/npc/pad_npcdata.h"

#include <random>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_npc.h"
#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<pad_npcdata> kRegistration("_npcData");
}  // namespace

void pad_npcdata::GetUPLevelInfo() {
    CORV_HOTFIX_HOOK(void, "__pad_npcdata__GetUPLevelInfo_Void__Delegate", this);
    const auto* npcs = LoadConfigManager::NpcContainer;
    // Without the table the map keeps what it had, and a later call can still fill it.
    if (!npcs) return;
    for (const auto& [id, row] : npcs->dict)
        if (row->TYPE == kUnderPalaceType) UPLevelInterval.TryAdd(std::to_string(id), {row->MIN_LVL, row->MAX_LVL});
}

std::string pad_npcdata::GetUnderPalaceID(uint32_t playerlvl) const {
    CORV_HOTFIX_HOOK(std::string, "__pad_npcdata__GetUnderPalaceID_UInt32_String__Delegate", this, playerlvl);
    // Widened to 64 bits because comparing a uint32_t with an int32_t converts the signed side: a
    // bound of -1 would turn into 4294967295.
    const int64_t level = playerlvl;
    std::vector<std::string> fits;
    for (const auto& [key, range] : UPLevelInterval) {
        const int64_t lo = range[0], hi = range[1];
        // For level 12, [-1, 30] and [10, 12] fit, while [10, -1] and [13, 20] do not.
        if ((lo < 0 || lo <= level) && hi >= 0 && hi >= level) fits.push_back(key);
    }
    if (fits.empty()) return {};
    std::mt19937 gen{std::random_device{}()};
    // The distribution includes both ends, hence size() - 1; on an empty list that would wrap
    // around, so the check above has to come first.
    return fits[std::uniform_int_distribution<size_t>(0, fits.size() - 1)(gen)];
}

namespace {

// Only the downloaded scripts gather the level ranges and pick an underground-palace NPC: they
// reach the registry's NPC data object through the static-call door of the type's name.
class pad_npcdataDoor : public engine::Object {};

pad_npcdata* DoorData(const char* op) {
    pad_npcdata* d = PadDataManager::Get<pad_npcdata>("_npcData");
    if (!d) engine::LogErrorF("pad_npcdata door: no NPC data object for {}", op);
    return d;
}

void ScriptGetUPLevelInfo() {
    if (pad_npcdata* d = DoorData("GetUPLevelInfo")) d->GetUPLevelInfo();
}

std::string ScriptGetUnderPalaceID(uint32_t playerlvl) {
    const pad_npcdata* d = DoorData("GetUnderPalaceID");
    return d ? d->GetUnderPalaceID(playerlvl) : std::string();
}

}  // namespace

CORV_TYPE_NAMED(pad_npcdataDoor, engine::Object, "pad_npcdata",
                engine::StaticMethod("GetUPLevelInfo", &ScriptGetUPLevelInfo),
                engine::StaticMethod("GetUnderPalaceID", &ScriptGetUnderPalaceID));
