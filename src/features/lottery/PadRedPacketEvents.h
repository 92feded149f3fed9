#pragma once
// UI messages of the red-packet panel. The panel registers for every id from Initial to
// MaxValue.
#include <cstdint>

enum class PadRedPacketEvents : uint16_t {
    Initial = 39372,
    ShowRolePacketPanel = 39373,     // bool: turn to the player's own packets
    ShowReceivePacketPanel = 39374,
    ShowRobPacketPanel = 39375,      // kind, instance id, flag: a slot's grab or record
    ShowRedpacketInfo = 39376,       // a server list arrived
    ReceivePacket = 39377,
    UpdateMyRedPacket = 39378,       // the sent kinds changed
    SendPadRacketBack = 39379,       // the player's own packet went out
    GetRedPacket = 39380,            // const S_GET_REDPACKET*: a grab's result
    MaxValue = 39389,
};
