#pragma once
// One guild row of the guild list: logo, name, leader and the leader's sex, level and head
// count, and the join application (a mark once applied).
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Com::Message {
class GuildMsg;
}
class UILabel;
class UISprite;
class UITexture;

class create_clan_line : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void Init();
    void SetData(std::shared_ptr<Com::Message::GuildMsg> data, int32_t index);
    void UpdateData(int32_t index);
    void UpdateApply();
    void OnClickApply();

    // --- bound in the template ---
    engine::Ref<UISprite> bg;
    engine::Ref<UISprite> icon;
    engine::Ref<UILabel> clanname;
    engine::Ref<UISprite> sex;
    engine::Ref<UILabel> playername;
    engine::Ref<UILabel> clanlevel;
    engine::Ref<UILabel> num;
    engine::Ref<UILabel> btn_apply_text;
    engine::Ref<engine::GameObject> btn_apply;
    engine::Ref<UITexture> applyed;

    // --- state ---
    std::shared_ptr<Com::Message::GuildMsg> _data;

private:
    bool _started = false;
    bool _textureLoaded = false;
};
