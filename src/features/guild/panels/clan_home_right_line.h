#pragma once
// One member row of the guild home page: name, level, career, position, contribution, join and
// offline times. A tap on another member's row asks the server for that player's record, whose
// answer opens the main screen's member menu.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Com::Message {
class GuildPlayerMsg;
}
class UILabel;
class UISprite;
class UIToggle;

class clan_home_right_line : public engine::Behaviour {
public:
    void Awake() override;
    void SetData(std::shared_ptr<Com::Message::GuildPlayerMsg> data);
    void SetIndex(int32_t index);
    void UpdateData();
    void _setAFKtime(const std::string& time);
    void OnToggleLine();

    // --- bound in the template ---
    engine::Ref<UISprite> icon;
    engine::Ref<UILabel> NameLab;
    engine::Ref<UILabel> level;
    engine::Ref<UISprite> job;
    engine::Ref<UILabel> position;
    engine::Ref<UILabel> dedication;
    engine::Ref<UILabel> addtime;
    engine::Ref<UILabel> online;
    engine::Ref<UISprite> bg;

    // --- state ---
    std::shared_ptr<Com::Message::GuildPlayerMsg> _data;
};
