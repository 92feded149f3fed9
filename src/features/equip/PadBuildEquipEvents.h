#pragma once
// UI message ids of the forging panel, and the ones the forging replies post to the holy-suit
// and G-hua panels. Kept in the forging data's layer so that the setters and the panels above
// share one source of the numbers.
#include <cstdint>

enum class PadBuildEquipEvents : uint16_t {
    Initial = 39753,
    SetCurrnItemPosData = 39754,
    SetBesetState = 39755,
    SetStoneUpLevelData = 39756,
    SetStoneCuiQuData = 39757,
    SetHuanCaiData = 39758,
    SetCurrentToggle = 39759,
    ExtraProData = 39760,
    SelectEquip = 39761,
    PlayerSuccEff = 39762,
    PlayOpenEqpSuccEff = 39763,
    SetEquipXiLian = 39764,
    MaxValue = 39774,
};

// The two holy-suit panel messages the strengthen reply posts.
enum class PadShengZhuangStrongEvents : uint16_t {
    UpdateStrongEquip = 40366,
    UpdateStrongSignetEquip = 40370,
};

// The G-hua panel messages the forging replies post.
enum class PadGhuaForgeEvents : uint16_t {
    UpdateNewPro = 39776,
    SetHuanCaiData = 39778,
    SetEquipGhua = 39779,
};
