#include "world/objects/PartnerManager.h"

#include "protocol/proto/scene_records.pb.h"

PartnerInfo* PartnerManager::AddPartner(const Com::Message::PartnerDataMsg& msg) {
    PartnerInfo* p = PlaceFrom(msg, "partner");
    if (p) p->FillFrom(msg);
    return p;
}
