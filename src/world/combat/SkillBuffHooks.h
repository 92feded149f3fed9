#pragma once
// What the skill-buff message reaches above the combat layer: the main screen's buff row, the
// head displays and the remote players' buff lists. Start-up sets the links.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BuffSkill;

struct SkillBuffHooks {
    // The main screen's buff row (null without a main screen).
    static inline std::function<std::vector<std::shared_ptr<BuffSkill>>*()> MainScreenBuffRow;
    // A buff of the listed ids changed: the head displays refresh.
    static inline std::function<void(const std::vector<int>& buffIds)> HeadDisplaysChanged;
    // A remote player's record lists the buff (once).
    static inline std::function<void(const std::string& fighterId, int buffId)> RemotePlayerBuff;
    // The main player's head shows the buff it has just got.
    static inline std::function<void(const std::string& fighterId, int buffId)> ShowHeadBuff;
    // An object that goes invisible drops its floating head texts.
    static inline std::function<void(const std::string& fighterId)> RemoveHeadTexts;
};
