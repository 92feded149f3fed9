#pragma once
// Server-message handlers of instances: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <functional>
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/challenge_tower.pb.h"
#include "protocol/proto/instance.pb.h"

// What the instance NPC states and the boss revivals need of the map and its NPC manager above
// (set at start-up; the feature layer's own tests link without them, the handlers then do
// nothing).
struct InstanceLinks {
    inline static std::function<void(const Com::Message::S_INSTANCE_NPC_STATE&)> instanceNpcState;
    inline static std::function<void(const Com::Message::S_RELIVE_BOSS&)> reliveBoss;
    // The path grid's scale (grid units per world unit) the monster call turns its place by.
    inline static std::function<float()> gridScale;
    // The battle results' steps above this layer (the instance guide's installer sets them): the
    // map quit request, whether the map is a cut-scene map, whether the main player is dead, and
    // the revival request (type, flag).
    inline static std::function<void()> quitMap;
    inline static std::function<bool()> isCutSceneMap;
    inline static std::function<bool()> mainPlayerDead;
    inline static std::function<void(int32_t type, int32_t flag)> sendPlayerRevival;
    // The hero-trial data the results and the hero end page read: the trial being fought, the
    // last floor raised after a win, the entries left today.
    inline static std::function<int32_t()> curHeroId;
    inline static std::function<void(int32_t heroId)> updateLastFloor;
    inline static std::function<int32_t()> leftHeroEnterTimes;
    // The shown instance guide's current monster wave and kill numbers, which the auto-fight walks
    // to; false while no guide shows (either may be none while one does).
    inline static std::function<bool(const Com::Message::S_SYN_INS_MONS_SEQ*&, const Com::Message::S_SYN_INS_MONS_KILL_NUM*&)>
        instanceGuide;
};

namespace NetSocket::Handler {

class SReqInstanceDataHandler : public MessageHandlerOf<Com::Message::S_REQ_INSTANCE_DATA> {
public:
    void action() override;
};

class SInstanceNpcStateHandler : public MessageHandlerOf<Com::Message::S_INSTANCE_NPC_STATE> {
public:
    void action() override;
};

class SEnterInstanceHandler : public MessageHandlerOf<Com::Message::S_ENTER_INSTANCE> {
public:
    void action() override;
};

class SSynInsMonsReqHandler : public MessageHandlerOf<Com::Message::S_SYN_INS_MONS_SEQ> {
public:
    void action() override;
};

class SSynInsTimesHandler : public MessageHandlerOf<Com::Message::S_SYN_INS_TIMES> {
public:
    void action() override;
};

class SSynInsMonsKillNumHandler : public MessageHandlerOf<Com::Message::S_SYN_INS_MONS_KILL_NUM> {
public:
    void action() override;
};

class SSynInsTrackHandler : public MessageHandlerOf<Com::Message::S_SYN_INS_TRACK> {
public:
    void action() override;
};

class SBuyInsTimesHandler : public MessageHandlerOf<Com::Message::S_BUY_INS_TIMES> {
public:
    void action() override;
};

class SInstanceSweepHandler : public MessageHandlerOf<Com::Message::S_INSTANCE_SWEEP> {
public:
    void action() override;
};

class SGetCopyCardRewardHandler : public MessageHandlerOf<Com::Message::S_GET_INSTANCE_CARDREWARD> {
public:
    void action() override;
};

class SSynInstanceEffectHandler : public MessageHandlerOf<Com::Message::S_SYN_INSTANCE_EFFECT> {
public:
    void action() override;
};

class SReliveBossHandler : public MessageHandlerOf<Com::Message::S_RELIVE_BOSS> {
public:
    void action() override;
};

// The challenge tower's replies that write the instance data.
class SReqJctDataHandler : public MessageHandlerOf<Com::Message::S_REQ_JCT_DATA> {
public:
    void action() override;
};

class SSdJctHandler : public MessageHandlerOf<Com::Message::S_SD_JCT> {
public:
    void action() override;
};

class SSdJctAwardHandler : public MessageHandlerOf<Com::Message::S_GET_HOLD_REWARD> {
public:
    void action() override;
};

class SReqStopJctHandler : public MessageHandlerOf<Com::Message::S_STOP_JCT_SD> {
public:
    void action() override;
};

class SBuyJctNumHandler : public MessageHandlerOf<Com::Message::S_BUY_JCT_NUM> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> InstanceHandlerEntries();

}  // namespace NetSocket::Handler
