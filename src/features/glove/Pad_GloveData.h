#pragma once
// The glove data object (registry field "GloveData"). Partial: the glove feature completes it
// (it fills the worn glove and the forge levels); so far the right-hand model of a glove.
#include <cstdint>
#include <string>
#include <vector>
#include <map>

#include "ui/PadData_base.h"

namespace Com::Message {
class S_BD_SKILL_UPGRADE;
class S_GET_SKILL_DATA;
}

class Pad_GloveData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // RIGHT_MODEL of the forge row (glove id, forge level); a negative id stands for the worn
    // glove, a negative level for the glove's current forge level; 0 without a row.
    int32_t GetEquipRightModelID(int32_t id, int32_t lvl);

    // A passive upgrade reply whose new row is a glove skill (category 5); the glove feature
    // applies it to its skill list.
    void HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg);
    // The gauntlet passives among the player's skill list (the skill-data reply).
    void HandleGetSkillData(const Com::Message::S_GET_SKILL_DATA& msg);

    // SHOW_ITEM of the forge row of the worn glove at its forge level; 0 without one.
    int32_t GetBagShowID() const;
    // The player hides the effect of their own glove.
    bool HideSelfEffect = false;

    int32_t equipGloveId = 0;              // the worn glove, 0 for none
    bool IsActive = false;                 // the glove system is open to the player
    int32_t CurEquipID() const { return equipGloveId; }
    std::map<int32_t, int32_t> forgeLevel;  // by glove id
    // The glove's numbered properties, keyed 1, 2, 3 ... by position.
    std::map<int32_t, int32_t> gloveLevel, gloveExp, forgeFailNum, talent, runePage, suitLvl;
    std::map<int32_t, std::vector<int32_t>> runeData;  // rune slot -> its numbers
    void UpdateLevel(const std::string& value);
    void UpdateExp(const std::string& value);
    void UpdateForge(const std::string& value);
    void UpdateForgeFailNum(const std::string& value);
    void UpdateTalent(const std::string& value);
    // Each ";" piece (slot 1, 2, ...) appends its numbers to that slot's list.
    void UpdateRuneData(const std::string& value);
    void UpdateRunePage(const std::string& value);
    void UpdateSuitLvl(const std::string& value);
};
