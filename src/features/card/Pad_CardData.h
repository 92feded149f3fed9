#pragma once
// The card data object (registry field "CardData"). Partial: the card feature completes it;
// so far the passive upgrade reply of a card skill and the card skills of the skill-data reply.
#include "ui/PadData_base.h"
#include <map>
#include <string>
#include <vector>

namespace Com::Message {
class S_BD_SKILL_UPGRADE;
class S_BD_SKILL_RESET;
class S_GET_SKILL_DATA;
}

class Pad_CardData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // A passive upgrade reply whose new row is a card skill (category 4).
    void HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg);
    // The card skills' reset reply (type 4): the returned points become the card skill points,
    // the card pages are told and the player sees the reset.
    void HandleResetBdSkill(const Com::Message::S_BD_SKILL_RESET& msg);

    // The card skills (passive rows of category 4) of the skill-data reply, into SkillData;
    // every other entry is ignored.
    void HandleGetSkillData(const Com::Message::S_GET_SKILL_DATA& msg);

    // Learnt card skills: base skill id -> the skill row id of its level.
    std::map<int32_t, int32_t> SkillData;

    // The card book's numbered properties.
    int32_t CurExp = 0;
    int32_t playerLvl = 0, skillPoint = 0, cardExp = 0;
    std::vector<int32_t> typeExp, targetReceive;
    std::map<int32_t, int32_t> cardLevels;  // card id -> level
    void UpdateTypeExp(const std::string& value);
    // A rise outside the login shows the level-up tip and the card level-up effect.
    void UpdatePlayerLvl(int32_t value, int32_t type);
    void UpdateSkillPoint(int32_t value);
    // A rise outside the login shows the experience gain.
    void UpdateCardExp(int32_t value, int32_t type);
    void UpdataCardLevel(const std::string& value);
    void UpdateTargetReceive(const std::string& value);
};
