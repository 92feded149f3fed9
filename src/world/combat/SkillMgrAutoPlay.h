#pragma once
// What the skill part reads and sets of the main player's auto-play: the main screen's
// auto-fight switch and the kill-target lock.
struct SkillMgrAutoPlay {
    static bool AutoFight();
    static bool TargetKill();
    static void SetTargetKill(bool value);
};
