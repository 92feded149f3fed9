#pragma once
// One row of the give-flowers panel's friend picker: head, career, name, level and intimacy; a tap
// chooses the friend.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/social/SocialData.h"

class HeadControl;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class tempGiveFriend : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const msg_buddy& data);
    void OnClick();

    engine::Ref<UISprite> Bg;
    engine::Ref<HeadControl> HeadIcon;
    engine::Ref<UISprite> Carr;
    engine::Ref<UILabel> Name, Lvl, Love;
    engine::Ref<engine::GameObject> IconBg;
    msg_buddy MyBuddy;
    int64_t FriendCid = 0;
};
