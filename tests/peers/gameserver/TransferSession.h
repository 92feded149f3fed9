#pragma once
// The game server's side of job transfer for the end-to-end tests and the demo (the transfer
// rows of assets/config): the role's transfer level and career in the login data (through
// FillLoginData), the lit stars as property 408 after map entry, the transfer check (7313 with
// S_CHECK_TRANSFER_FLAG), a star lit on request (7319 answered by 7320 echoing type, transfer
// level, step and star), the next transfer (7311 with S_TRANSFER_LEVEL), and every one of those
// requests recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/gameserver/LoginSession.h"

namespace peers {

class GameServerStandIn;

struct TransferSession {
    static constexpr int32_t kReqEnterMap = 2001, kSynPropertyNew = 4004, kStarKey = 408;
    static constexpr int32_t kTransferLevel = 7311, kTransferLevelReply = 7312;
    static constexpr int32_t kCheckTransferFlag = 7313, kCheckTransferFlagReply = 7314;
    static constexpr int32_t kTransferFirst = 7317;
    static constexpr int32_t kStar = 7319, kStarReply = 7320;

    struct Options {
        // The role's transfer level and transfer career at login (0, 0: not transferred).
        int32_t zzLevel = 0;
        int32_t zzCareer = 0;
        // The lit-star text of property 408 ("key;stars|..."), sent after map entry when not empty.
        std::string stars;
        // S_CHECK_TRANSFER_FLAG's flag (1: the transfer task is done).
        int32_t transferFlag = 1;
    };
    // The demo's role at transfer level 4 of career 11 with stars of its chart lit.
    static Options DemoStars();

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
    // The transfer level and career of options in the role's login record.
    static void FillLoginData(Com::Message::PlayerPropertyMsg& property, const Options& options);
    // The login role of DemoStars: at the level the main screen's transfer icon asks at transfer
    // level 4, its login record given the transfer level and career (after what it held).
    static constexpr int32_t kDemoRoleLevel = 50;
    static void DemoRole(LoginRoleExtras& role);
};

}  // namespace peers
