#pragma once
// The partners in view, by fighter id. Partial: what the view and movement messages need.
#include "world/objects/FighterTable.h"

namespace Com::Message {
class PartnerDataMsg;
}

using PartnerInfo = CompanionInfo;

class PartnerManager : public FighterTable<PartnerManager, PartnerInfo> {
public:
    PartnerInfo* AddPartner(const Com::Message::PartnerDataMsg& msg);
};
