/*
 * Adds one line about the main player's auto-play to the screen dump. Install() registers Write()
 * with the dump hooks; when called, Write() reads the player's manager, follows the current act
 * down through its nested sub-acts and has Describe() name each one. Nothing here changes the
 * manager.
 */
#include "world/ai/AIDump.h"

#include <string>

#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "hotfix/Hook.h"
#include "world/ai/AIActDoMission.h"
#include "world/ai/AImgr.h"

namespace {

// The act's short name and, for a fight its target, for a task act its task.
std::string Describe(const BaseAI* a) {
    if (auto* m = dynamic_cast<const AIActDoMission*>(a)) {
        // The game task row is tried first, then the daily task row; an act holding neither prints
        // id 0.
        const int32_t id = m->gtConf() ? m->gtConf()->GAME_TASK_ID : m->dtConf() ? m->dtConf()->DAILY_TASK_ID : 0;
        return "domission " + std::to_string(id);
    }
    if (dynamic_cast<const AIActAutoGame*>(a)) return "autofight";
    if (dynamic_cast<const AIActKillMon*>(a)) return "killmon";
    if (auto* k = dynamic_cast<const AIActKillTarget*>(a)) return "killtarget " + (k->fighterID().empty() ? "-" : k->fighterID());
    if (auto* m = dynamic_cast<const AIActMoveTo*>(a))
        return "move " + engine::DumpWriter::Num(m->_posX) + "," + engine::DumpWriter::Num(m->_posY);
    if (dynamic_cast<const AIActCrossMapMove*>(a)) return "crossmap";
    if (dynamic_cast<const AIActFollow*>(a)) return "follow";
    if (dynamic_cast<const AIActDoPickItem*>(a)) return "pick";
    if (dynamic_cast<const AIActGatherMoveTo*>(a)) return "gather";
    if (dynamic_cast<const AIActEnterLevel*>(a)) return "enterlevel";
    return "act";
}

void Write(engine::DumpWriter& w) {
    const AImgr* ai = AImgr::MajorAI();
    if (!ai) return;
    std::string line = "ai ";
    line += ai->running() ? "run" : ai->IsPausing() ? "pause" : "stop";
    const BaseAI* a = ai->CurrentAct();
    if (!a) line += " idle";
    // Goes one level down per turn, to the sub-act of an act that has them; an act of another kind
    // ends the chain. At most 8 levels are printed.
    for (int depth = 0; a && depth < 8; ++depth) {
        line += depth ? " > " : " ";
        line += Describe(a);
        const auto* multi = dynamic_cast<const BaseMultiActAI*>(a);
        a = multi ? multi->curSubAct() : nullptr;
    }
    line += " stacked " + std::to_string(ai->StackSize());
    w.Line(line);
}

}  // namespace

void AIDump::Install() {
    CORV_HOTFIX_HOOK(void, "__AIDump__Install_Void__Delegate", nullptr);
    // Keeps a repeated Install() from adding the section again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DumpHooks::AddSection("world", 0, &Write);
}
