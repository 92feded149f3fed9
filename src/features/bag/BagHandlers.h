/*
 * Declares one handler class for each server message, binding a protobuf type to an action()
 * override through MessageHandlerOf. The base holds the parsed message as _msg, and the overrides
 * pass its contents on to the bag, storage or role data. The forge and potion classes have the
 * same shape but no compiled behaviour beyond their hook.
 */
#pragma once
// Handlers of the bag and warehouse messages, the drug slots and the forge replies.
#include <functional>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/equip.pb.h"
#include "protocol/proto/forge.pb.h"

namespace NetSocket::Handler {

using namespace Com::Message;

class SGetBackPackListHandler : public MessageHandlerOf<S_GET_BACKPACK_LIST> { public: void action() override; };
class STidyBackPackHandler : public MessageHandlerOf<S_TIDY_BACKPACK> { public: void action() override; };
// Carries the new number of open cells; a negative number is ignored.
class SOpenBackPackGridHandler : public MessageHandlerOf<S_OPEN_BACKPACK_GRID> { public: void action() override; };
class SSynPlayerBackPackHandler : public MessageHandlerOf<S_SYN_PLAYER_BACKPACK> { public: void action() override; };
class SSynPlayerBackPackDeleteHandler : public MessageHandlerOf<S_SYN_PLAYER_BACKPACK_DELETE> {
public:
    void action() override;
    // Does the removal for action() behind a second hook; it does nothing when no message is set.
    void DoAction();
};
// Applied through a different BagPacks method than the message above, and it also notifies the
// gauntlet UI.
class SSynPlayerBackPackPartHandler : public MessageHandlerOf<S_SYN_PLAYER_BACKPACK_PART> { public: void action() override; };
// Handled exactly like the storage list that follows: both replace nothing in BagPacks and go to
// ItemData.
class STidyStorageHandler : public MessageHandlerOf<S_TIDY_STORAGE> { public: void action() override; };
class SStorageGetBackPackListHandler : public MessageHandlerOf<S_STORAGE_GET_BACKPACK_LIST> { public: void action() override; };
class SStorageOpenHandler : public MessageHandlerOf<S_STORAGE_OPEN> { public: void action() override; };
// Needs a main role and a size of at least 0; otherwise neither the size nor the UI changes.
class SStorageBuyHandler : public MessageHandlerOf<S_STORAGE_BUY> { public: void action() override; };
class SGetBloodPoolNumHandler : public MessageHandlerOf<S_GET_BLOODPOOL_NUM> { public: void action() override; };
// The worn-equipment messages (the equipment sits below the bag, whose store applies them).
class SEquipmentGetListHandler : public MessageHandlerOf<S_EQUIPMENT_GET_LIST> { public: void action() override; };
class SSynPlayerEquipHandler : public MessageHandlerOf<S_SYN_PLAYER_EQUIP> { public: void action() override; };
class SEquipmentPutOnHandler : public MessageHandlerOf<S_EQUIPMENT_PUT_ON> { public: void action() override; };
// Holds a list of pack ids, so one message can cover several pieces.
class SEquipmentDueHandler : public MessageHandlerOf<S_EQUIPMENT_DUE> { public: void action() override; };
// The registry entries of the worn-equipment messages (id, handler class, factory).
std::span<const HandlerEntry> BagEquipHandlerEntries();

// Behaviour of these comes from the hot-fix scripts only.
class SShowDrugInfoHandler : public MessageHandlerOf<S_SHOW_DRUG_INFO> { public: void action() override; };
class SPutDrugHandler : public MessageHandlerOf<S_PUT_DRUG> { public: void action() override; };
class SForgeUpLevelHandler : public MessageHandlerOf<S_FORGE_UPLEVEL> { public: void action() override; };
class SShowForgeInfoHandler : public MessageHandlerOf<S_SHOW_FORGE_INFO> { public: void action() override; };
class SResetForgeHandler : public MessageHandlerOf<S_RESET_FORGE> { public: void action() override; };
class SForgeFusionHandler : public MessageHandlerOf<S_FORGE_FUSION> { public: void action() override; };
class SForgeStartHandler : public MessageHandlerOf<S_FORGE_START> { public: void action() override; };
// The words of the class name and of its message type come in a different order, so search for
// both when tracing this reply.
class SForgeGetRewardHandler : public MessageHandlerOf<S_GET_FORGE_REWARD> { public: void action() override; };

}  // namespace NetSocket::Handler
