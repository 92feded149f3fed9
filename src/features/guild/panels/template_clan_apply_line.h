#pragma once
// One row of the guild's application list: the applicant's head, name, level, career and
// online state, with accept and refuse.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class HeadControl;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}
namespace Com::Message {
class GuildPlayerAppInvMsg;
}

class template_clan_apply_line : public engine::Behaviour {
public:
    using App = std::shared_ptr<Com::Message::GuildPlayerAppInvMsg>;

    void Awake() override;
    void Start() override;

    void Init();
    void SetData(App data);
    void UpdateData();
    void OnClickOk();
    void OnClickPass();

    App _data;

    engine::Ref<HeadControl> headicon;
    engine::Ref<UILabel> name, level, online, btn_pass_text, btn_ok_text;
    engine::Ref<UISprite> career;
    // The two buttons; their taps are bound here, as each copy of the row answers for itself.
    engine::Ref<engine::GameObject> btn_ok, btn_pass;
};
