#pragma once
// Server-message handlers of battle results: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <functional>
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/battle_result.pb.h"

namespace NetSocket::Handler {

class SBattleResultHandler : public MessageHandlerOf<Com::Message::S_BATTLE_RESULT> {
public:
    void action() override;
    // The branch of the player's battle type, then every open tip closes.
    void BaseAction();
    void DoAction();
    // The branches the battle types select, and the ones reached through them.
    void DoMultIns();
    void DoZLDT();
    void DoShenjiBoss();
    void DoFuyinJindi();
    void DoJct();
    void DoFeif();
    void DoHeoTest();
    void Pvp1v1();
    void Pvp3v3();
    void Pvp3v3Trans();
    void DoYuaGuBoss();
    void DoGoddess();
    void DoCrossBoss();
    void DoDefailt();
    // Every open panel closes and the main screen's area is reset.
    static void DisableOtherPanel();
    // Branches no battle type selects, kept callable (the multi-player result, the sealing tower).
    void DoPvp();
    void DoFengYingBoss();
    // Inside the couple instance the marriage keeps the result until the couple gift is
    // settled; set by the marriage's links.
    static inline std::function<void(const Com::Message::S_BATTLE_RESULT&)> KeepMarryResult;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> BattleResultHandlerEntries();

}  // namespace NetSocket::Handler
