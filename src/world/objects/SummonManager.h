#pragma once
// The summoned monsters in view, by fighter id. Partial: what the view and movement
// messages need.
#include "world/objects/FighterTable.h"

namespace Com::Message {
class SummonMonsterDataMsg;
}

using SummonInfo = CompanionInfo;

class SummonManager : public FighterTable<SummonManager, SummonInfo> {
public:
    SummonInfo* AddSummon(const Com::Message::SummonMonsterDataMsg& msg);
};
