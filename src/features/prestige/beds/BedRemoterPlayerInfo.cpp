#include "features/prestige/beds/BedRemoterPlayerInfo.h"

#include <cstdint>
#include <string>

#include "features/prestige/BedInfo.h"

namespace {
// Bed points are given on a grid of 50 map units.
constexpr int32_t kBedPointGrid = 50;
}  // namespace

BedRemoterPlayerInfo::BedRemoterPlayerInfo(const BedInfo& bedInfo) {
    const auto& b = bedInfo.Bed;
    cid = uint32_t(b.playerid());
    // The same id the hand-over path gives, so that a sleeper never has two objects.
    WorldObjectInfo::fighterId = "bed_" + std::to_string(uint32_t(b.playerid()));
    BaseAttrInfo::fighterId = WorldObjectInfo::fighterId;
    name = b.playername();
    sex = uint32_t(b.gender());
    CAREER = b.career();
    camp = uint32_t(b.camp());
    bedId = b.bedid();
    const auto& facade = b.playerfacademsg();
    equips.assign(facade.equipidlist().begin(), facade.equipidlist().end());
    extEquips.assign(facade.extequipidlist().begin(), facade.extequipidlist().end());
    fashions.clear();
    starPrecious = facade.starprecious();
    posX = bedInfo.Posx * kBedPointGrid;
    posY = bedInfo.Posy * kBedPointGrid;
    pos = engine::Vector3(float(posX), 0, float(posY));
}
