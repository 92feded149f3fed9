#pragma once
// The map rules that handlers of the feature layers apply: the instance-war rooms, the corps
// battle's PK mode and the boss revival requests. The map subsystem sets them before main (the
// feature layers' own tests link without it; their handlers then do nothing).
#include <functional>

namespace Com::Message {
class S_ENTER_MSZC;
class S_SYN_MSZC_STEP;
class S_ENTER_MSZC_WAIT_ROOM;
class S_TRANSFER_CORPS_BATTLE;
class S_RELIVE_BOSS;
}  // namespace Com::Message

struct MapLinks {
    inline static std::function<void(const Com::Message::S_ENTER_MSZC&)> enterMszc;
    inline static std::function<void(const Com::Message::S_SYN_MSZC_STEP&)> synMszcStep;
    inline static std::function<void(const Com::Message::S_ENTER_MSZC_WAIT_ROOM&)> enterMszcWaitRoom;
    inline static std::function<void(const Com::Message::S_TRANSFER_CORPS_BATTLE&)> transferCorpsBattle;
    inline static std::function<void(const Com::Message::S_RELIVE_BOSS&)> reliveBoss;
    // The boss revival asks combat for the monsters' revival times (combat sets it at start-up).
    inline static std::function<void()> sendGetMonsterDeadTime;
};
