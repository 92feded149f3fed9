#pragma once
// One flower card of the give-flowers panel: icon, name and how many the bag holds; give opens the
// form for this flower, get-more follows the flower's link.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/social/FlowersData.h"

class UIButton;
class UILabel;
class UISprite;

class FlowersItem : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const FlowersInfo& flowersInfo, const msg_buddy& msg);

    engine::Ref<UISprite> flowersIcon;
    engine::Ref<UILabel> titleLabel, numLabel;
    engine::Ref<UIButton> GiveBtton, AddBtton;
    int32_t LinkId = 0, itemID = 0, num = 0;
    msg_buddy myfriendInfo;
};
