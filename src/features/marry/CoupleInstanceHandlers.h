#pragma once
// Handlers of the couple and team instances replies and pushes. The instance's end time, entry
// count, entry, boss health and stage sequence reach no other part of the client: their actions
// are the patch slot alone. The couple-gift reply settles the end of the couple instance.
#include <memory>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/couple_instance.pb.h"

struct T_base_common_reward;
namespace Com::Message {
class S_BATTLE_RESULT;
}

namespace NetSocket::Handler {

class SMarryInsInfoHandler : public MessageHandlerOf<Com::Message::S_MARRY_INS_INFO> { public: void action() override; };
class SMarrySynInsTimesHandler : public MessageHandlerOf<Com::Message::S_MARRY_SYN_INS_TIMES> { public: void action() override; };
class SMarryEnterInsHandler : public MessageHandlerOf<Com::Message::S_MARRY_ENTER_INS> { public: void action() override; };
class SMarrySynBossHpHandler : public MessageHandlerOf<Com::Message::S_MARRY_SYN_BOSS_HP> { public: void action() override; };
class SMarryInsSeqHandler : public MessageHandlerOf<Com::Message::S_MARRY_INS_SEQ> { public: void action() override; };
class SMarryInstanceAwdStarHandler : public MessageHandlerOf<Com::Message::S_MARRY_INSTANCE_SP_AWD> { public: void action() override; };

// The couple-gift choice's outcome: the end panel shows the kept battle result, with the double
// reward merged into its drops when both chose the same gift.
class SMarrySelectAwdHandler : public MessageHandlerOf<Com::Message::S_GET_MARRY_INSTANCE_SP_AWD> {
public:
    void action() override;
    void BaseAction();
    // The choice failed (reply 3, or the choice page's time ran out); nothing after a double reward.
    static void FailAciton();
    static void DoType0();
    static void DoType2();
    // Merges the reward row's items into the kept result's drops.
    static void DoType3(const ::T_base_common_reward* reward);
    static void DoType4();

private:
    // The end panel's message holder, made by DoType2 and spent by DoType4.
    static inline std::shared_ptr<Com::Message::S_BATTLE_RESULT> endHolder_;
};
class SCopyMapCntHandler : public MessageHandlerOf<Com::Message::S_MARRY_INS_BUY> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> CoupleInstanceHandlerEntries();

}  // namespace NetSocket::Handler
