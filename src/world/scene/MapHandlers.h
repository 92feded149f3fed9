#pragma once
// Handlers of map entry, the main player's server-set position, the PK mode and the map's
// player count.
#include <functional>

#include "net/IMessageHandler.h"
#include "protocol/proto/scene.pb.h"
#include "ui/MainGuiEvents.h"

struct PlayerMapInfo;

namespace NetSocket::Handler {

// The player is now in a map: the map manager keeps the data and, unless a change is running
// (which takes the data up when it ends), the entry processing starts the change.
class SEnterMap : public MessageHandlerOf<Com::Message::S_ENTER_MAP> {
public:
    void action() override;
    // The enter-map steps for the stored record, outside a map change.
    void BaseAction();

    // The entry processing of an enter-map message: the unfinished instance, the server map
    // id, the way back into an activity left at login, then the change to the map. The
    // handler passes fromEnterMapHandler; the end of a map change passes false (its re-entry
    // table also holds the tower instance).
    static void EntryProcessing(const PlayerMapInfo& info, bool fromEnterMapHandler);
    // The request back into the activity the role left when it logged in; true when one was
    // sent (the map change is then left to the server's answer).
    static bool ExitBattleHandler(int32_t battleType, bool fromEnterMapHandler);
    // The handler's own form: the enter-map message's way back.
    static bool ExitBattleHandler(int32_t battleType);
    // The rest of the entry unless ExitBattleHandler took it: position, battle type, the map
    // change, the minimap, the line and the skill-slot request.
    static void DoExitBattleHandler(const PlayerMapInfo& info, bool fromEnterMapHandler);
    // The handler's own form, for the stored enter-map record.
    static void DoExitBattleHandler();
    // The map-to-map state's own DoExitBattleHandler, run at the end of a change (the state sits
    // above this layer; its home sets it).
    static inline std::function<void(const PlayerMapInfo&)> MapToMapExitBattle;
    // Likewise the state's own DoDigongBoss at the end of a change.
    static inline std::function<bool(int32_t)> MapToMapDigongBoss;
    // Underground-boss maps open the instance guide's battle view; always true.
    static bool DoDigongBoss(int32_t mapId);
    // The same steps with the open-world restore of the caller's class (this handler's DoAct4
    // and DoAct5, or the map change's own): the one body of both DoDigongBoss.
    static bool DoDigongBoss(int32_t mapId, void (*act4)(), void (*act5)());
    // Put the main screen back into its open-world layout.
    static void DoAct4();
    static void DoAct5();
};

// The server sets the main player's position; ignored during a map change.
class SSynPosHandler : public MessageHandlerOf<Com::Message::S_SYN_POS> {
public:
    void action() override;
};

// The valid position the server assigns after a position check.
class SCheckPlayerPosHandler : public MessageHandlerOf<Com::Message::S_CHECK_PLAYER_POS> {
public:
    void action() override;
};

// The PK mode the server granted.
class SChangePKStateHandler : public MessageHandlerOf<Com::Message::S_CHANGE_PK_MODE> {
public:
    static constexpr auto kSetModeState = MainGuiEvents::SetModeState;
    void action() override;
};

// The number of players of a battle map, shown by the copy guide of the battle type 11 only.
class SSynMapPlayerNumHandler : public MessageHandlerOf<Com::Message::S_SYN_MAP_PLAYER_NUM> {
public:
    static constexpr uint16_t kOnSynMapPlayerNum = 39675;
    void action() override;
};

// The boss-transfer cool-down after its reset.
class SResetTransferTimeHandler : public MessageHandlerOf<Com::Message::S_RESET_TRANSFER_TIME> {
public:
    void action() override;
};

}  // namespace NetSocket::Handler
