#pragma once
// The summoned monsters in view, by fighter id. Partial: what the view and movement
// messages need.
#include <cstdint>
#include <string>

#include "world/objects/FighterTable.h"

namespace Com::Message {
class SummonMonsterDataMsg;
}

struct SummonInfo : WorldObjectInfo {
    int32_t objectId = 0;
    int32_t hp = 0, maxHp = 0;
    std::string ownerId;
};

class SummonManager : public FighterTable<SummonManager, SummonInfo> {
public:
    SummonInfo* AddSummon(const Com::Message::SummonMonsterDataMsg& msg);
};
