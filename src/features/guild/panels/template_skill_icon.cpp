/*
 * Shows one guild skill as a tappable icon. The skill page hands in a table row, itself and the
 * tab type through SetData, which stores them and draws the icon through UpdateData. Awake wires
 * the tap to OnClickIcon, which passes the stored row and type back to the page. Until a row is
 * set, drawing is skipped and a tap only makes the click sound.
 */
#include "features/guild/panels/template_skill_icon.h"

#include <array>
#include <string>

#include "config/tables/T_base_guild_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Clan_Skill.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using Icon = template_skill_icon;

CORV_TYPE(template_skill_icon, engine::Behaviour, Field("RedPoint", &Icon::RedPoint), Field("icon", &Icon::icon),
          Field("levelBg", &Icon::levelBg), Field("level", &Icon::level), Method("OnClickIcon", &Icon::OnClickIcon));

namespace {
// The level frame of each tab: junior, middle, senior.
constexpr std::array<const char*, 3> kLevelBg = {"初级等级底", "中级等级底", "高级等级底"};
}  // namespace

void template_skill_icon::Awake() {
    CORV_HOTFIX_HOOK(void, "__template_skill_icon__Awake_Void__Delegate", this);
    // Each copy answers its own tap.
    engine::Ref<Icon> self(this);
    // The handler holds a Ref and tests it before the call, so a tap that comes after the icon is
    // gone does nothing.
    UIEventListener::Get(gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickIcon();
    };
}

void template_skill_icon::SetData(const T_base_guild_skill* data, engine::Ref<Clan_Skill> skill, int type) {
    CORV_HOTFIX_HOOK(void, "__template_skill_icon__SetData_T_base_guild_skill_Clan_Skill_Int32_Void__Delegate", this,
                     data, skill, type);
    _data = data;
    _skill = skill;
    _type = type;
    // Types 0 to 2 pick a frame; another type is still stored in _type but leaves the frame as it
    // was.
    if (levelBg && type >= 0 && type < int(kLevelBg.size())) levelBg->SetSpriteName(kLevelBg[size_t(type)]);
    UpdateData();
}

void template_skill_icon::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_skill_icon__UpdateData_Void__Delegate", this);
    if (!_data) return;
    if (icon) {
        // The atlas goes in before the sprite name, and MakePixelPerfect comes last because it
        // takes its size from the sprite then set.
        if (GUIManager* ui = GUIManager::Instance()) icon->SetAtlas(ui->GetPreloadedAtlas("AllIcon_Atlas2"));
        icon->SetSpriteName(_data->ICON);
        icon->MakePixelPerfect();
    }
    clanpage::Text(level, "Lv." + std::to_string(_data->SKILL_LEVEL));
}

void template_skill_icon::CheckRed(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__template_skill_icon__CheckRed_Boolean_Void__Delegate", this, isShow);
    clanpage::Show(RedPoint, isShow);
}

void template_skill_icon::OnClickIcon() {
    CORV_HOTFIX_HOOK(void, "__template_skill_icon__OnClickIcon_Void__Delegate", this);
    if (_skill && _data) _skill->SetClickData(_data, _type);
    clanpage::ClickSound();
}

engine::Ref<UIToggle> template_skill_icon::Toggle() const {
    CORV_HOTFIX_HOOK(engine::Ref<UIToggle>, "__template_skill_icon__Toggle_Object__Delegate", this);
    return gameObject()->GetComponent<UIToggle>();
}
