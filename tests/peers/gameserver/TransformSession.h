#pragma once
// The game server's side of the transformations for the end-to-end tests and the demo (the
// transformation rows of assets/config): the role's transformations in the login data (the role
// owns transformation 1 at star 0, nothing equipped; with `wornSpecial` it also owns the special
// transformation at its top star and full proficiency and wears it), answers to the transformation requests
// 11050 to 11064, to the passive-skill upgrades (6303: the next row of the skill's base, a top
// level refused; a talent takes a point, the points synced) and to the card-skill and talent
// resets (6305 types 4 and 6, the talents' for its cost item), and every one of those requests
// recorded with its bytes.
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

struct TransformSession {
    static constexpr int32_t kUpLevel = 11050, kEquip = 11052, kAdvance = 11054, kSkillUpLevel = 11056,
                             kBuyPoint = 11058, kResetPoint = 11060, kSynShulian = 11062, kShulianAward = 11064,
                             kBdUpgrade = 6303, kBdReset = 6305;
    // The owned transformation, its star at login, and the other transformation of the rows.
    static constexpr int32_t kOwned = 1, kOwnedStar = 0, kOther = 2;
    static constexpr int32_t kOwnedTalent = 2, kOwnedProficiency = 30;
    // The talents' reset type, the item it takes (the cost row 51 of the extra constants) and the
    // error notice of an upgrade without a talent point.
    static constexpr int32_t kTalentReset = 6, kTalentResetItem = 142180, kNoTalentPoint = 6304;

    // The special transformation of the anger button (the demo's constant 1724), its top star and
    // the proficiency that fills that star.
    static constexpr int32_t kSpecial = 101, kSpecialStar = 1, kSpecialProficiency = 200;
    struct Options {
        bool wornSpecial = false;
        // The talent points the role holds (the login's LoginRoleExtras::talentPoints).
        int32_t talentPoints = 0;
    };

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    static std::shared_ptr<Record> Install(GameServerStandIn& server, Options options);
    // The transformation records of the role's login data.
    static void FillLoginData(Com::Message::PlayerPropertyMsg& property);
    // The same records for the options' transformations, as a login data fill.
    static std::function<void(Com::Message::PlayerPropertyMsg&)> LoginDataFill(Options options);
};

}  // namespace peers
