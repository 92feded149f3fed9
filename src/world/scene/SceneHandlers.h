#pragma once
// Handlers of the scene messages the map subsystem applies itself.
#include <functional>

#include "net/IMessageHandler.h"
#include "protocol/proto/scene.pb.h"

namespace NetSocket::Handler {

// Back from an instance: position reports are allowed again and the map is entered.
class SQuitMapHandler : public MessageHandlerOf<Com::Message::S_QUIT_MAP> {
public:
    // Run once when the next quit-map message is handled, then emptied.
    inline static std::function<void()> QuitMapAc;
    void action() override;
};

// Answer to a transfer: tidies the main screen, asks for the surroundings again where the
// player stayed in its map, keeps the boss-transfer cool-down; owns the transfer continuation.
class SMapTransferHandler : public MessageHandlerOf<Com::Message::S_MAP_TRANSFER> {
public:
    // Run once one second after the next map change has finished, then emptied.
    inline static std::function<void()> actionBack;
    inline static bool TestOff = false;
    static constexpr int TypeMapIdList[] = {1, 3, 6, 8};
    static constexpr int TypeNpcIdList[] = {0, 4};
    static constexpr int TypeSceneMonsterIdList[] = {7};

    void action() override;
    void BaseAction();
    static int GetTypeObjIDTransferType(int type);

private:
    void DoAct1();
    void DoSwitch();
    void DoType0();
    void DoType1();
    void Do2v2Pvp();
};

}  // namespace NetSocket::Handler
