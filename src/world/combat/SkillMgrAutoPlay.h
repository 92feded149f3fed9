#pragma once
// What the skill part reads and sets of the main player's auto-play: the main screen's
// auto-fight switch and the kill-target lock. The auto-play sits above this layer; start-up
// sets the links.
#include <functional>
#include <string>

struct SkillMgrAutoPlay {
    struct Links {
        std::function<bool()> autoFight;
        std::function<bool()> targetKill;
        std::function<void(bool)> setTargetKill;
        // The mission's kill act turns to this fighter (when that act is running).
        std::function<void(const std::string&)> changeKillTarget;
    };
    static Links& links();
    static bool AutoFight();
    static bool TargetKill();
    static void SetTargetKill(bool value);
    static void ChangeKillTarget(const std::string& fighterId);
};
