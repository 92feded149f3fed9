#pragma once
// The guild data a guild server message applies to.
class ClanData;

namespace NetSocket::Handler {

// The guild data of the session, null before the data objects exist; with a message name, a
// missing one is logged under it.
ClanData* GuildDataFor(const char* message = nullptr);

}  // namespace NetSocket::Handler
