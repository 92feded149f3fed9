#pragma once
// The game server's side of the prestige and the beds for the end-to-end tests and the demo (the
// realm and bed rows of assets/config): the login data carries the role's realm, prestige points
// and bed list; the realm level-up answers with the next realm (up to the top demo realm), the bed
// level-up with the group's next bed, the bed choice is echoed, the daily reward marks the day's
// flag, and the offline-bed request lists two sleepers. Every request is recorded with its bytes.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Com::Message {
class PlayerPropertyMsg;
}

namespace peers {

class GameServerStandIn;

class PrestigeSession {
public:
    static constexpr int32_t kWuxunUplevel = 7201, kWuxunUplevelReply = 7202, kBedUplevel = 7203,
                             kBedUplevelReply = 7204, kBedUsed = 3574, kBedUsedReply = 3575, kDailyReward = 7205,
                             kDailyRewardReply = 7206, kOfflineBed = 3568, kOfflineBedReply = 3569;
    // The role at login: realm 1 of the demo's three, prestige points, the first bed of group 1 in use.
    static constexpr int32_t kRealmId = 1, kTopRealm = 3, kRealmExp = 100, kPrestige = 5000;
    static constexpr int32_t kBedGroup = 1, kBedId = 1;
    // Bit 17 of the daily flag word: today's prestige reward taken.
    static constexpr int32_t kDailyRewardFlag = 1 << 17;
    // The two sleepers of the offline-bed answer.
    static constexpr int32_t kSleeperA = 7101, kSleeperB = 7102;
    static constexpr const char* kSleeperAName = "沉睡者甲";
    static constexpr const char* kSleeperBName = "沉睡者乙";

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        std::vector<Request> Of(int32_t id) {
            std::lock_guard<std::mutex> g(lock);
            std::vector<Request> out;
            for (const Request& r : requests)
                if (r.id == id) out.push_back(r);
            return out;
        }
    };

    using PropertyFill = std::function<void(Com::Message::PlayerPropertyMsg&)>;
    // The login data's fill with the role's realm, prestige and beds added after `before`'s own.
    static PropertyFill FillLoginData(PropertyFill before = {});
    static std::shared_ptr<Record> Install(GameServerStandIn& server);
};

}  // namespace peers
