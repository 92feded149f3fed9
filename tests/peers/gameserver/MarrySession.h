#pragma once
// The game server's side of marriage for the end-to-end tests and the demo. The role (9001, male)
// is married to 2002 "路人甲" (female) under marriage 12, or single when the options say so. The
// marriage info request is answered with that record; the base-player requests of purpose 105/106
// and the show-info request of show type 5 about 2002 are answered with her record (others go on
// to the sessions installed before). After the world's surroundings 2002 is shown again as the
// female mate with no chair. Install it after the world, role and chat sessions: it answers in
// front of them.
//
// Cues: the player's first position report after the surroundings (when `sweetOnFirstMove`), and
// the chat lines "#sweet" (the mate invites to sit together), "#divorce" (the mate asks for a
// divorce), "#box" (the mate bought the player a box), "#boxask" (the mate asks for a box) and
// "#entryask" (the mate asks for an instance entry), "#offline" (the mate goes offline: her record
// of purpose 106 is pushed with online 0 and every later answer about her says so), "#team" (the
// couple's team of two, the player leading) and "#teammate" (the same team, the mate leading).
//
// Sitting: agreeing (flag 1) is answered with the sit reply and the couple's broadcast
// "12_<chair>" naming both fighters; standing up (flag 3) with its reply and "12_0". A proposal is
// accepted (answer type 1), an acceptance answered with type 3; the day schedule lists three slots
// (time ids 0-2) and a booking is granted; C_PARTNER_INFO lists one fighting partner. Every request
// of these families is recorded with its bytes, in order.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace peers {

class GameServerStandIn;

class MarrySession {
public:
    static constexpr int32_t kGetInfo = 8901, kGetInfoReply = 8902, kRequest = 8903, kAccept = 8905,
                             kDivorcer = 8912, kDivorceRequest = 8915, kDivorcerHandle = 8916,
                             kHandleRequest = 8917, kDivorcerHandleReply = 8919, kGetSchedule = 8933,
                             kGetScheduleReply = 8934, kDoSchedule = 8935, kDoScheduleReply = 8936,
                             kInvitation = 8937, kSweet = 8938, kSweetReply = 8939, kDoSweet = 8940,
                             kUp = 8911, kChair = 8942, kChairCall = 8944, kBuyBox = 8945,
                             kBuyBoxReply = 8946, kGetBox = 8947, kGetBoxReply = 8948, kSelectAwd = 8950,
                             kInsBuy = 8952, kInsBuyReply = 8953, kDoSweetReply = 8954, kSynSweet = 8955,
                             kShop = 8906, kPartnerInfo = 11035, kPartnerInfoReply = 11036;
    static constexpr int32_t kSelectBase = 4013, kSelectBaseReply = 4014, kShowInfo = 8422,
                             kShowInfoReply = 8423, kSendChat = 7001, kSynPos = 2004, kReqAround = 2013,
                             kAroundData = 2005, kEnterView = 2006;
    static constexpr int32_t kTeamData = 5202, kTeamId = 89, kTeamLevel = 50;
    static constexpr int32_t kMarryId = 12, kMateId = 2002, kChairType = 2, kShowType = 5;
    static constexpr const char* kMateName = "路人甲";
    static constexpr const char* kMateFighter = "p_2002";
    // The one fighting partner: instance id, config id, level.
    static constexpr int32_t kPartnerId = 501, kPartnerConfigId = 1, kPartnerLevel = 3;
    // Server seconds of the marriage: 2 days before the session's clock.
    static constexpr int32_t kMarriedAgo = 2 * 86400;

    struct Options {
        bool married = true;
        bool sweetOnFirstMove = true;
    };
    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock, Options options);
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock);
    // The mate's invitation to sit together, for tests that push it themselves.
    static void SendSweet(GameServerStandIn& server);
};

}  // namespace peers
