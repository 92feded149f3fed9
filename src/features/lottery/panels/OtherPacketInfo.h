#pragma once
// One row of the red-packet grab tip: a grabbed share's player (head, career, name, level) and
// the amount that player got.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class HeadControl;
class UILabel;
class UISprite;
namespace Com::Message {
class getPacketMsg;
}

class OtherPacketInfo : public engine::Behaviour {
public:
    void InitOtherPacketInfo(const Com::Message::getPacketMsg& msg);

    // Set by the template.
    engine::Ref<HeadControl> head;
    engine::Ref<UISprite> carrSprite;
    engine::Ref<UILabel> nameLabel, levelLabel, moneyLabel;
};
