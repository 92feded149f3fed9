#include "peers/gameserver/MarrySessionPartner.h"

#include <algorithm>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/MarrySession.h"
#include "protocol/proto/partner.pb.h"

namespace peers {

namespace {
using Frame = GameServerStandIn::Frame;
constexpr int32_t kTopLevel = 10;

// The skills the demo partners learn at level 1 (LEARN_SKILL of their level-1 growth rows in
// assets/config t_base_partner_pro.csv): config id, skill id.
struct FirstSkill {
    int32_t partner, skill;
};
constexpr FirstSkill kFirstSkills[] = {{11, 3101}, {21, 3201}};

// An activation carries what the partner knows at level 1; a partner without such a row none.
void AddFirstSkills(Com::Message::S_PARTNER_UPLEVEL& reply, int32_t configId, int32_t instanceId) {
    for (const FirstSkill& f : kFirstSkills) {
        if (f.partner != configId) continue;
        Com::Message::PlayerPartnerSkillMsg* skill = reply.add_partnerskilllist();
        skill->set_skillid(f.skill);
        skill->set_level(1);
        skill->set_partnerid(instanceId);
    }
}
}  // namespace

std::shared_ptr<MarrySessionPartner::Record> MarrySessionPartner::Install(GameServerStandIn& server,
                                                                        ServerClock clock) {
    (void)clock;
    auto record = std::make_shared<Record>();
    // MarrySession's fighting partner is known from the start.
    record->partners[MarrySession::kPartnerId] = {MarrySession::kPartnerConfigId, MarrySession::kPartnerLevel};
    auto keep = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    server.OnFrame(kUpLevel, [record, keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_PARTNER_UPLEVEL req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_PARTNER_UPLEVEL reply;
        reply.set_type(req.type());
        reply.set_playerpartnerid(req.playerpartnerid());
        {
            std::lock_guard<std::mutex> g(record->lock);
            if (req.type() == 1) {
                const int32_t instance = kInstanceBase + req.playerpartnerid();
                record->partners[instance] = {req.playerpartnerid(), 1};
                reply.set_partnerid(instance);
                reply.set_partnerlevel(1);
                AddFirstSkills(reply, req.playerpartnerid(), instance);
            } else {
                auto& p = record->partners[req.partnerid()];
                if (p.first == 0) p = {req.playerpartnerid(), 1};
                // The auto flag raises to the top at once; a plain press one level.
                p.second = req.flag() == 1 ? kTopLevel : std::min(p.second + 1, kTopLevel);
                reply.set_partnerid(req.partnerid());
                reply.set_partnerlevel(p.second);
            }
        }
        reply.set_partnerexp(0);
        s.SendMessage(kUpLevelReply, reply);
    });
    server.OnFrame(kCall, [record, keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_PARTNER_CALL req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        int32_t configId = 0;
        {
            std::lock_guard<std::mutex> g(record->lock);
            auto it = record->partners.find(req.partnerid());
            if (it != record->partners.end()) configId = it->second.first;
        }
        if (configId == 0) return;  // an unknown instance: the server stays silent
        Com::Message::S_PARTNER_CALL reply;
        reply.set_partnerid(req.partnerid());
        reply.set_playerpartnerid(configId);
        reply.set_partnerfightstatus(req.status());
        s.SendMessage(kCallReply, reply);
    });
    return record;
}

}  // namespace peers
