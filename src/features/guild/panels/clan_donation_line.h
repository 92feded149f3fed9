#pragma once
// One row of the guild contribution ranking: rank, member and total contribution, on
// alternating backgrounds.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
namespace engine {
class GameObject;
}
namespace Com::Message {
class GuildPlayerMsg;
}

class clan_donation_line : public engine::Behaviour {
public:
    void SetData(const std::shared_ptr<Com::Message::GuildPlayerMsg>& member, int index);

    engine::Ref<UILabel> rank, memberName, value;
    engine::Ref<engine::GameObject> bg1, bg2;
};
