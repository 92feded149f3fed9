#pragma once
// One full forging red-dot check: the dots of the five pages, in page order.
#include "features/equip/BuildEquipLeftRed.h"

class BuildEquipRed {
public:
    BuildEquipLeftRed UpLevelRed;
    BuildEquipLeftRed StrongeRed;
    BuildEquipLeftRed InlayRed;
    BuildEquipLeftRed LianHuaRed;
    BuildEquipLeftRed HuanCaiRed;
};
