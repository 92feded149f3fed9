/*
 * Starts each membership record with an empty guild message instead of a null pointer.
 */
#include "features/guild/GuildInfoData.h"

#include "protocol/proto/guild.pb.h"

// make_shared needs the complete GuildMsg type, which the header only forward-declares.
GuildInfoData::GuildInfoData() : baseData(std::make_shared<Com::Message::GuildMsg>()) {}
