#include "world/scene/SceneHandlers.h"

#include <string>

#include "engine/Log.h"
#include "net/MessageHandler.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

namespace NetSocket::Handler {

void SQuitMapHandler::action() {
    engine::LogInfo("Server Msg, Quit Map Msg , MapID Is" + std::to_string(_msg->mapid()));
    PlayController::CanSendSynPos = true;
    CServicesMap::SendEnterMap(_msg->mapid());
}

void SMapTransferHandler::action() {
    switch (_msg->type()) {
        case 6:
            CServicesMap::SendReqAroundData();
            break;
        case 0:
        case 7:
        case 8:
        case 9:
            if (CServicesMap::transferTargetOnCurrentMap) CServicesMap::SendReqAroundData();
            break;
        default:
            // Kinds 1 to 5 ask for nothing; other values are not transfer kinds.
            if (_msg->type() < 0 || _msg->type() > 9)
                engine::LogWarningF("S_MAP_TRANSFER of unknown kind {}, ignored", _msg->type());
            break;
    }
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {2018, "SMapTransferHandler", &MakeHandler<SMapTransferHandler>},
    {2016, "SQuitMapHandler", &MakeHandler<SQuitMapHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
