#pragma once
// The transformation panel's UI messages; the panel registers Initial to MaxValue.
#include <cstdint>

enum class PadTransformEvents : uint16_t {
    Initial = 39628,
    UpdateDetail = 39629,
    UpdateItems = 39630,        // Pad_TransformData::TransData*
    UpdateTalentUpLvl = 39631,  // const T_base_transform_skill* of the new level
    UpdateTalentBuy = 39632,
    UpdateTalentReset = 39633,
    UpdateZDSkillUpLvl = 39634,  // int base skill id
    UpdateProperty = 39635,
    UpdateProcificy = 39636,
    OpenChild = 39637,  // int tab
    UpdateData = 39638,
    UpdataEquip = 39639,
    MaxValue = 39649,
};
