#pragma once
// Requests of the challenge tower, the hero trial and the instances' pet play: each fills its
// message from the arguments, in field order, and sends it. Fields the caller leaves at their
// defaults stay off the wire.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Com::Message {
class PetPlayMsg;
}  // namespace Com::Message

class CServicesJct {
public:
    // The pet queues of play types: record i of ids goes out as play type types[i] with its
    // (pet, position) pairs. A null list is absent (no types: no records either), which is
    // not the same as an empty one; records without a type of their own are left out, logged.
    static void SendPetPlay(const std::vector<int32_t>* types, int32_t optype,
                            const std::vector<Com::Message::PetPlayMsg>* ids);
    static void SendInitHeroData();
    static void SendBuyHeroCnt(int32_t cnt);
    static void SendSweepHero(const std::vector<int32_t>& ids);
    static void SendEnterHero(int32_t id);
    static void SendEnterNextHero(int32_t id);
    static void SendGetHeroAchivementAwd(int32_t id);
    static void SendExchangeHeroAchivement(int32_t type, const std::vector<std::pair<int32_t, int32_t>>& items);
    static void SendGetHeroCardReward(int32_t pos);
    static void SendGetHeroRank(int32_t type);
    static void SendReqJctData();
    static void SendEnterJct();
    static void SendEnterNextjct();
    static void SendSdJct();
    static void SendGoOnJct();
    static void SendOpenJctSt(const std::string& fighterID);
    static void SendGetGift(int32_t type, int32_t id);
    static void SendStopSweep();
    static void SendBuyJctNum();
};
