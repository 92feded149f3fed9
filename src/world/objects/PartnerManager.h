#pragma once
// The partners in view, by fighter id. Partial: what the view and movement messages need.
#include <cstdint>
#include <string>

#include "world/objects/FighterTable.h"

namespace Com::Message {
class PartnerDataMsg;
}

struct PartnerInfo : WorldObjectInfo {
    int32_t objectId = 0;
    int32_t hp = 0, maxHp = 0;
    std::string ownerId;
};

class PartnerManager : public FighterTable<PartnerManager, PartnerInfo> {
public:
    PartnerInfo* AddPartner(const Com::Message::PartnerDataMsg& msg);
};
