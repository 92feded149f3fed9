/*
 * Finds the guild data object by its key for the message handlers.
 */
#include "features/guild/GuildHandlerData.h"

#include <string>

#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "ui/DataRedCheckCommonds.h"

namespace NetSocket::Handler {

ClanData* GuildDataFor(const char* message) {
    // An unset lookup and an object of another type both come out as null.
    auto* clan = DataRedCheckCommond::GameDataObject
                     ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                     : nullptr;
    if (!clan && message) engine::LogWarning(std::string(message) + ": no guild data to apply it to");
    return clan;
}

}  // namespace NetSocket::Handler
