#pragma once
// Handlers of the scene messages the map subsystem applies itself.
#include <functional>
#include <memory>

#include "common/CorvEventFrame/MsgParams.h"
#include "net/IMessageHandler.h"
#include "protocol/proto/scene.pb.h"

namespace NetSocket::Handler {

// Back from an instance: the map is entered again, the auto-play stops, the in-instance guide
// closes, the main screen comes back, the instance is forgotten and the role's instance flags and
// head plate are reset. Each step is its own method so that a script can replace one alone.
class SQuitMapHandler : public MessageHandlerOf<Com::Message::S_QUIT_MAP> {
public:
    // Run once when the next quit-map message is handled, then emptied.
    inline static std::function<void()> QuitMapAc;
    // The camp war's leave step, run once at the next map quit (the camp war arms it).
    inline static std::function<void()> LeaveCampWarAc;
    // Stops the main player's auto-play; the auto-play home sets it.
    inline static std::function<void()> StopMainAI;
    void action() override;
    void BaseAction();

private:
    void DoAct1();
    void DoAct2();
    void DoAct3();
    void DoAct4();
    void DoAct5();
    void DoAct6();
};

// Answer to a transfer: tidies the main screen, asks for the surroundings again where the
// player stayed in its map, keeps the boss-transfer cool-down; owns the transfer continuation.
class SMapTransferHandler : public MessageHandlerOf<Com::Message::S_MAP_TRANSFER> {
public:
    // Run once one second after the next map change has finished, then emptied.
    inline static std::function<void()> actionBack;
    // Never written, and no operation reads it.
    static constexpr bool TestOff = false;
    static constexpr int TypeMapIdList[] = {1, 3, 6, 8};
    static constexpr int TypeNpcIdList[] = {0, 4};
    static constexpr int TypeSceneMonsterIdList[] = {7};

    // The one-value message DoAct1 posts; DoSwitch and the boss-map case post it again with
    // other ids and values (the boss map's timer keeps it until it fires).
    using TempMsg = std::shared_ptr<MsgOneParam<bool>>;

    void action() override;
    void BaseAction();
    static int GetTypeObjIDTransferType(int type);

private:
    TempMsg DoAct1();
    void DoSwitch(TempMsg tempMsg);
    void DoType0();
    void DoType1(TempMsg tempMsg);
    void DoType236();
    void DoType7();
    void DoType8();
    void DoType9();
    void Do2v2Pvp();
};

}  // namespace NetSocket::Handler
