#pragma once
// The card data object (registry field "CardData"). Partial: the card feature completes it;
// so far the passive upgrade reply of a card skill.
#include "ui/PadData_base.h"

namespace Com::Message {
class S_BD_SKILL_UPGRADE;
}

class Pad_CardData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // A passive upgrade reply whose new row is a card skill (category 4).
    void HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg);
};
