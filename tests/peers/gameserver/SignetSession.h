#pragma once
// The game server's side of the signets for the end-to-end tests and the demo, on top of the
// bag and forging sessions: the demo role wears three signets, keeps three signets and a stack
// of ShengYuan stones in its signet bag and two holy-soul stacks in its main bag (all given to
// the bag session's lists through BagLayout), and after the map entry the numbered property sync names
// the holy souls used (key 240) and the ShengYuan points (key 242). A signet breakdown deletes
// the known pieces it names and answers with the new points and the breakdown reply; the use of
// a holy soul (the bag session answers the stack) raises its used count in a new key-240 sync;
// the strengthen of a signet slot is the forging session's answer (level + 1, its experience).
// Installed after those sessions, whose answers it extends; it records every signet request it
// sees.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/gameserver/BagSession.h"

namespace peers {

class GameServerStandIn;

class SignetSession {
public:
    static constexpr int32_t kReqEnterMap = 2001, kSynPropertyNew = 4004, kFuYinDescompose = 5513,
                             kFuYinDescomposeReply = 5515, kStrong = 5903, kUseBackPackItem = 6009;
    static constexpr int32_t kHolySoulKey = 240, kShengYuanKey = 242;
    static constexpr int32_t kShengYuan = 30;
    // The first and last signet slots (the strengthen of these is a signet's).
    static constexpr int32_t kFirstSlot = 120, kLastSlot = 130;

    struct Worn {
        BagSession::Stack stack;
        int32_t slot;
    };
    static constexpr Worn kWorn[] = {{{801, 150001, 1}, 120}, {{802, 150002, 1}, 121}, {{803, 150011, 1}, 126}};
    static constexpr BagSession::Stack kSignetBag[] = {
        {811, 150003, 1}, {812, 150004, 1}, {813, 150012, 1}, {816, 142150, 3}};
    // Holy souls belong in the main bag: a signet breakdown never offers them.
    static constexpr BagSession::Stack kHolySouls[] = {{814, 142140, 3}, {815, 142141, 2}};
    // ShengYuan of one piece of each item a breakdown takes (the EFFECT_VALUE of the demo rows).
    struct Yield {
        int32_t itemId, value;
    };
    static constexpr Yield kYields[] = {{150001, 10}, {150002, 10}, {150003, 10}, {150004, 10}, {150005, 10},
                                        {150011, 10}, {150012, 10}, {150013, 10}, {142140, 0},  {142141, 0},
                                        {142150, 10}};
    // Holy souls used at the start (key 240: "id,count;id,count").
    struct Used {
        int32_t itemId, count;
    };
    static constexpr Used kUsed[] = {{142140, 1}};

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    // The bag session's layout with the worn signets, the signet bag and the holy souls added.
    static BagSession::Layout BagLayout(BagSession::Layout base = {});
    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    // The key-240 text of the counts, in item id order.
    static std::string UsedText(const std::map<int32_t, int32_t>& used);
};

}  // namespace peers
