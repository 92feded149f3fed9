#pragma once
// A row of the social panel's relation lists (friends, enemies, blacklist, friend requests,
// recent contacts): head, career, name, level, intimacy or hatred, online look, unread dot and,
// for friends, the give-flowers button. A tap opens the private chat with the player.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/social/SocialData.h"

class HeadControl;
class Pad_SocialInfo;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class tempFriend : public engine::Behaviour {
public:
    // UpdateLove's "no value": the row shows its own record's value.
    static constexpr int kNoLove = -999;

    engine::Ref<Pad_SocialInfo> social;
    engine::Ref<UISprite> Bg;
    engine::Ref<HeadControl> HeadIcon;
    engine::Ref<UISprite> Carr;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> Lvl;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<engine::GameObject> IconBg;
    engine::Ref<UILabel> Love;
    engine::Ref<UISprite> GiveFlowersBtn;
    // The very record the relation data object holds (shared, never copied by the row).
    std::shared_ptr<msg_buddy> MyBuddy;
    int FriendCid = 0;
    int _type = 0;

    // At creation: the click bindings of the background, the head and the flowers button.
    void Awake() override;

    void SetInfo(std::shared_ptr<msg_buddy> data, int type);
    void UpdateLove(int love);
    void SetOnlineState();
    void Select();
    void UnSelect();
    void OnClick(engine::Ref<engine::GameObject> go);
    void OnClickHead(engine::Ref<engine::GameObject> go);
    void OnClickGiveFlowers(engine::Ref<engine::GameObject> go);
};
