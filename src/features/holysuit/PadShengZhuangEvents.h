#pragma once
// UI message ids of the holy-suit panel. Kept in the holy-suit home's low layer so that the data
// object, the replies and the pages above share one source of the numbers.
#include <cstdint>

enum class PadShengZhuangEvents : uint16_t {
    Initial = 40359,
    SetCurrentToggle = 40360,  // int page (ForgeEnum); the firework panel's BuyRes has the same id
    OnPutOnEquipment = 40361,
    OnPutOnSignetEquipment = 40362,  // worn item, server position
    UpdateCurnSuitData = 40363,
    UpdateFasionState = 40364,
    PlayerSuccEff = 40365,
    UpdateStrongEquip = 40366,
    UpdateFenJieBagData = 40367,
    UpdateShengHunData = 40368,
    UpdateItemNum = 40369,
    UpdateStrongSignetEquip = 40370,
    OpenFuYinStrengthen = 40371,  // server position
    OpenFenJie = 40372,
    OpenShengHun = 40373,
    OpenStrengthen = 40374,  // server position (the holy-suit page's strengthen view)
    UpdateSignetBagItems = 40375,
    UpdateBagItems = 40376,
    MaxValue = 40377,
};
