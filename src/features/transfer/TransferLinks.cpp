/*
 * Fills the function slots of TransferInstanceLinks with calls into the map layer, so the transfer
 * data can use them without depending on that layer. It must run before the slots are used.
 */
#include "features/transfer/TransferLinks.h"

#include <utility>

#include "features/role/Pad_TransferData.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"

void InstallTransferLinks() {
    TransferInstanceLinks::CurrentMapId = [] { return MapManager::ServerCurrentMapID; };
    TransferInstanceLinks::SendQuitMap = [] { CServicesMap::SendQuitMap(); };
    // Chained after whatever quit-map action is armed already; it runs once.
    TransferInstanceLinks::ChainQuitMapAc = [](std::function<void()> act) {
        using NetSocket::Handler::SQuitMapHandler;
        // The armed action is moved out before the slot is overwritten, and the new closure owns
        // it. Chaining A, then B, then C thus runs them in that order.
        std::function<void()> before = std::move(SQuitMapHandler::QuitMapAc);
        SQuitMapHandler::QuitMapAc = [before = std::move(before), act = std::move(act)] {
            if (before) before();
            if (act) act();
        };
    };
    TransferInstanceLinks::AddTaskCache = [](std::function<void()> act) { MapManager::AddTaskCache(std::move(act)); };
}
