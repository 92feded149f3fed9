#pragma once
// The map manager's copy of the last enter-map message.
#include <cstdint>

namespace Com::Message {
class S_ENTER_MAP;
}

struct PlayerMapInfo {
    int32_t UnfinishedIns = 0;
    int32_t MapID = 0;
    int32_t PosX = 0;
    int32_t PosY = 0;
    int32_t InstanceID = 0;
    int32_t BattleType = 0;
    int32_t Line = 0;

    void UpdateMapData(const Com::Message::S_ENTER_MAP& msg);
    // The map a position drag moves to: MapID only.
    void UpdateMapID(int32_t mapid);
};
