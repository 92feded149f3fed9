#pragma once
// One task row of the freight panel: the task's values as last drawn, the bag item picked for it
// and the row's widgets.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"

class GuiBagItem;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

struct GuildFreightItem {
    std::vector<int32_t> Item;      // the task's five values
    int32_t PlayerBackpackID = 0;   // the bag item picked, 0 when none
    int32_t ItemID = 0;             // the item shown
    int32_t index = 0;              // the task's number in requests
    int32_t ItemNum = 0;            // count needed
    int32_t HaveNum = 0;            // count held
    int32_t State = 0;
    int32_t AwardID = 0;
    engine::Ref<GuiBagItem> FreightItem;
    engine::Ref<engine::GameObject> CompleteMask;
    engine::Ref<UILabel> StateText;
    engine::Ref<UIButton> FreightItemBtn;
};
