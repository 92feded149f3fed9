#pragma once
// One guild skill on the skill page: its icon at the learned level, the tab's level frame and
// a red mark when it can be raised now.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class Clan_Skill;
class UILabel;
class UISprite;
class UIToggle;
struct T_base_guild_skill;
namespace engine {
class GameObject;
}

class template_skill_icon : public engine::Behaviour {
public:
    void Awake() override;

    void SetData(const T_base_guild_skill* data, engine::Ref<Clan_Skill> skill, int type);
    void UpdateData();
    const T_base_guild_skill* Data() const {
        CORV_HOTFIX_HOOK(const T_base_guild_skill*, "__template_skill_icon__Data_Object__Delegate", this);
        return _data;
    }
    void CheckRed(bool isShow);
    void OnClickIcon();
    // The icon's selection toggle, when it has one.
    engine::Ref<UIToggle> Toggle() const;

    engine::Ref<engine::GameObject> RedPoint;
    engine::Ref<UISprite> icon, levelBg;
    engine::Ref<UILabel> level;
    int _type = 0;
    const T_base_guild_skill* _data = nullptr;
    engine::Ref<Clan_Skill> _skill;
};
