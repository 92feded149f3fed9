#pragma once
// What the guide reaches above its own layer: auto-play, the cutscene timeline, the main
// player's XP and normal attack, the head texts, the arena info and the current map. Each home
// sets its entries in its own installer; an unset entry does nothing (answers 0 / false).
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

struct TutorialHooks {
    // Stops the main player's auto-play (the guide takes over).
    std::function<void()> stopAutoPlay;
    // Turns the main player's auto-play back on (the chapter show over, no guide shown).
    std::function<void()> resumeAutoPlay;
    // Queues an auto-play driver command (eAutoGameCommandType value).
    std::function<void(int32_t)> pushAutoGameCommand;
    // The combo command of a lesson step, released as the main player's skill use.
    std::function<void(const std::string&)> mainPlayerUseSkill;
    // Fills the main player's XP to the maximum and tells the main screen.
    std::function<void()> fillMainPlayerXp;
    // The main screen: its main-task arrow, and the reset of its right skill panel.
    std::function<void()> showMainMisArrow;
    std::function<void()> resetRightSkillPanel;
    // The main screen's normal attack by the real attack button (its skill button's id).
    std::function<void(engine::GameObject*)> normalAttack;
    // Shows or hides the head-text layer.
    std::function<void(bool)> showHeadTexts;
    // The cutscene timeline: resume after a lesson, end its combo section after a fault.
    std::function<void()> comboResume;
    std::function<void()> exceptOver;
    // The arena's guided flag and its info request (type 4, count 0).
    std::function<void()> guidePvp;
    // Plays a step's voice sound; and the camera step's sound.
    std::function<void(const std::string&)> playGuideSound;
    // Raises a skill button's events (press, drag over, drag out, drop, up) on a real button.
    std::function<void(engine::GameObject*, bool, bool, bool, bool, bool, engine::GameObject*)> invokeSkillButton;

    // The name of the bag slot that holds an item (empty when none does).
    std::function<std::string(int32_t)> bagItemName;
    // The new-skill notice of the tips layer for a step's skill ids ("_"-joined); done runs
    // when the notice ends.
    std::function<void(const std::string&, std::function<void()>)> playNewSkill;
    // Runs and clears the system manager's pending one-shot action.
    std::function<void()> runLowMemoryTips;

    static TutorialHooks& Get();
};
